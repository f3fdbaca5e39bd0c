// A doubly linked list of nodes that live on the checked heap.
#pragma once

#include <cstddef>
#include <utility>

#include "base/heap.h"

namespace base {

class DoubleList;

// A list node. Derive from it; the list destroys nodes through the virtual
// destructor and gives back the heap charge they were made with.
class DoubleNode {
 public:
  DoubleNode() = default;
  DoubleNode(const DoubleNode&) = delete;
  DoubleNode& operator=(const DoubleNode&) = delete;
  virtual ~DoubleNode() = default;

  DoubleNode* Next() const { return next_; }
  DoubleNode* Prev() const { return prev_; }
  std::size_t HeapCharge() const { return charge_; }

 private:
  friend class DoubleList;
  template <typename T, typename... Args>
  friend T* NewNode(std::size_t charge, Args&&... args);
  DoubleNode* next_ = nullptr;
  DoubleNode* prev_ = nullptr;
  std::size_t charge_ = 0;
};

// Makes a node charged with `charge` bytes; null when the heap refuses.
template <typename T, typename... Args>
T* NewNode(std::size_t charge, Args&&... args) {
  T* node = NewChecked<T>(charge, std::forward<Args>(args)...);
  if (node) node->charge_ = charge;
  return node;
}

// Destroys a node that is in no list and gives back its charge.
void DeleteNode(DoubleNode* node);

class DoubleList {
 public:
  DoubleList() = default;
  DoubleList(const DoubleList&) = delete;
  DoubleList& operator=(const DoubleList&) = delete;
  ~DoubleList() { Done(); }

  void Append(DoubleNode* node);
  // Unlinks node without destroying it.
  void Remove(DoubleNode* node);
  // Unlinks and destroys every node.
  void Done();

  DoubleNode* Head() const { return head_; }
  DoubleNode* Tail() const { return tail_; }
  std::size_t Count() const { return count_; }
  bool Empty() const { return head_ == nullptr; }

 private:
  DoubleNode* head_ = nullptr;
  DoubleNode* tail_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace base
