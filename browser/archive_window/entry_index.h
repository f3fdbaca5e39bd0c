// The index of an open archive's entry list: one node pointer per entry,
// built in the walk that counts the entries, so that entry n is reached in
// one step instead of n - 1 links.
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive/lzh/lzh_entry_list.h"
#include "archive/zip/zip_directory.h"

namespace browser {

class EntryIndex {
 public:
  // The heap charge of one slot: a far pointer.
  static constexpr std::size_t kSlotCharge = 4;

  EntryIndex() = default;
  EntryIndex(const EntryIndex&) = delete;
  EntryIndex& operator=(const EntryIndex&) = delete;
  ~EntryIndex() { Clear(); }

  // Appends the next node of the walk; false (index unchanged) when the
  // heap refuses the room.
  bool Append(void* node);
  void Clear();
  std::uint32_t Count() const { return count_; }

  // Entry n (from 1); null outside 1..Count().
  archive::ZipEntry* Zip(std::uint32_t n) const { return static_cast<archive::ZipEntry*>(At(n)); }
  archive::LzhEntry* Lzh(std::uint32_t n) const { return static_cast<archive::LzhEntry*>(At(n)); }

 private:
  void* At(std::uint32_t n) const { return n == 0 || n > count_ ? nullptr : nodes_[n - 1]; }

  void** nodes_ = nullptr;
  std::uint32_t count_ = 0;
  std::uint32_t capacity_ = 0;
};

}  // namespace browser
