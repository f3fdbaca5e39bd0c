#include "base/linked_list.h"

namespace base {

void DeleteNode(DoubleNode* node) {
  if (!node) return;
  // The charge is stored in the node, so it must be read before the delete.
  std::size_t charge = node->HeapCharge();
  delete node;
  ReleaseHeap(charge);
}

void DoubleList::Append(DoubleNode* node) {
  node->prev_ = tail_;
  node->next_ = nullptr;
  if (tail_) {
    tail_->next_ = node;
  } else {
    head_ = node;
  }
  tail_ = node;
  ++count_;
}

void DoubleList::Remove(DoubleNode* node) {
  if (node->prev_) {
    node->prev_->next_ = node->next_;
  } else {
    head_ = node->next_;
  }
  if (node->next_) {
    node->next_->prev_ = node->prev_;
  } else {
    tail_ = node->prev_;
  }
  node->next_ = node->prev_ = nullptr;
  --count_;
}

void DoubleList::Done() {
  DoubleNode* n = head_;
  while (n) {
    DoubleNode* next = n->next_;
    DeleteNode(n);
    n = next;
  }
  head_ = tail_ = nullptr;
  count_ = 0;
}

}  // namespace base
