/*
 * Keeps the pointers in one array that doubles when full, charging the heap account before it
 * allocates. Only the array is owned, not the nodes.
 */
#include "archive_window/entry_index.h"

#include <cstring>
#include <new>

#include "base/heap.h"

namespace browser {

bool EntryIndex::Append(void* node) {
  if (count_ == capacity_) {
    // Capacities run 256, 512, 1024. Only the added slots are charged, so the charge always
    // matches capacity_, which Clear gives back.
    const std::uint32_t grown = capacity_ ? capacity_ * 2 : 256;
    if (!base::ChargeHeap(std::size_t(grown - capacity_) * kSlotCharge, "entry index"))
      return false;
    void** nodes = new (std::nothrow) void*[grown];
    if (!nodes) {
      base::ReleaseHeap(std::size_t(grown - capacity_) * kSlotCharge);
      return false;
    }
    if (count_) std::memcpy(nodes, nodes_, count_ * sizeof(void*));
    delete[] nodes_;
    nodes_ = nodes;
    capacity_ = grown;
  }
  nodes_[count_++] = node;
  return true;
}

void EntryIndex::Clear() {
  delete[] nodes_;
  nodes_ = nullptr;
  base::ReleaseHeap(std::size_t(capacity_) * kSlotCharge);
  count_ = capacity_ = 0;
}

}  // namespace browser
