// The marks of a multiple-choice pick list: one bit per item, items
// numbered from 1, kept in machine words on the kit heap. Setting or
// clearing a bit and the count of marked items are O(1); the enumeration
// skips unmarked items a word at a time. A version number changes with
// every change of the marks, so that sums over them can be kept until then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

class PickSelection {
 public:
  PickSelection() = default;
  PickSelection(const PickSelection&) = delete;
  PickSelection& operator=(const PickSelection&) = delete;
  ~PickSelection();

  // Room for items 1..count. Growing charges the heap and may fail (false,
  // nothing changed); shrinking drops the marks beyond the new count.
  bool Resize(std::uint32_t count);
  std::uint32_t Capacity() const { return count_; }

  // Items outside 1..Capacity() are never marked; marking them does nothing.
  bool IsSelected(std::uint32_t item) const;
  void Select(std::uint32_t item);
  void Deselect(std::uint32_t item);
  void Toggle(std::uint32_t item);
  void Clear();
  std::uint32_t Count() const { return selected_; }
  // Changes whenever a mark is set or cleared.
  std::uint32_t Version() const { return version_; }

  // The first marked item, and the next one after item; 0 when there is none.
  std::uint32_t First() const { return Next(0); }
  std::uint32_t Next(std::uint32_t item) const;

 private:
  using Word = std::uint64_t;
  static constexpr std::uint32_t kBits = 64;

  std::vector<Word> words_;
  std::uint32_t count_ = 0;
  std::uint32_t selected_ = 0;
  std::uint32_t version_ = 0;
  std::size_t charged_ = 0;
};

}  // namespace kit
