#include "kit/lists/pick_selection.h"

#include <bit>

#include "base/heap.h"

namespace kit {

PickSelection::~PickSelection() { base::ReleaseHeap(charged_); }

bool PickSelection::Resize(std::uint32_t count) {
  const std::size_t words = (static_cast<std::size_t>(count) + kBits - 1) / kBits;
  const std::size_t bytes = words * sizeof(Word);
  if (bytes > charged_) {
    if (!base::ChargeHeap(bytes - charged_, "pick list marks")) return false;
  } else if (bytes < charged_) {
    base::ReleaseHeap(charged_ - bytes);
  }
  charged_ = bytes;
  if (count < count_) {
    // Drop the marks beyond the new end, counting them off.
    for (std::uint32_t i = Next(count); i != 0; i = Next(i)) {
      words_[(i - 1) / kBits] &= ~(Word{1} << ((i - 1) % kBits));
      --selected_;
      ++version_;
    }
  }
  words_.resize(words, 0);
  count_ = count;
  return true;
}

bool PickSelection::IsSelected(std::uint32_t item) const {
  if (item == 0 || item > count_) return false;
  return (words_[(item - 1) / kBits] >> ((item - 1) % kBits)) & 1;
}

void PickSelection::Select(std::uint32_t item) {
  if (item == 0 || item > count_ || IsSelected(item)) return;
  words_[(item - 1) / kBits] |= Word{1} << ((item - 1) % kBits);
  ++selected_;
  ++version_;
}

void PickSelection::Deselect(std::uint32_t item) {
  if (!IsSelected(item)) return;
  words_[(item - 1) / kBits] &= ~(Word{1} << ((item - 1) % kBits));
  --selected_;
  ++version_;
}

void PickSelection::Toggle(std::uint32_t item) {
  if (IsSelected(item))
    Deselect(item);
  else
    Select(item);
}

void PickSelection::Clear() {
  if (selected_ == 0) return;
  for (Word& w : words_) w = 0;
  selected_ = 0;
  ++version_;
}

std::uint32_t PickSelection::Next(std::uint32_t item) const {
  if (item >= count_) return 0;
  // Bit index of the item after `item` (items count from 1, bits from 0).
  std::size_t bit = item;
  std::size_t w = bit / kBits;
  Word word = words_[w] & (~Word{0} << (bit % kBits));
  for (;;) {
    if (word != 0) {
      const std::size_t found = w * kBits + static_cast<std::size_t>(std::countr_zero(word));
      return found < count_ ? static_cast<std::uint32_t>(found + 1) : 0;
    }
    if (++w >= words_.size()) return 0;
    word = words_[w];
  }
}

}  // namespace kit
