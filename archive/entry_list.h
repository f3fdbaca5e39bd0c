// The entry lists that both directory readers build: singly linked nodes in
// the order read, appended at the tail, counted in 16 bits and freed whole
// by their holder. Each node is a heap block charged with the size of its
// record as the system lays it out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/heap.h"

namespace archive {

template <typename Entry>
struct EntryList {
  Entry* head = nullptr;
  Entry* tail = nullptr;
  std::uint16_t count = 0;
};

// Makes a node charged with `charge` bytes and links it at the tail; the
// caller fills it. Null (list unchanged) when the heap refuses it.
template <typename Entry>
Entry* EntryListAppendNode(EntryList<Entry>& list, std::size_t charge) {
  Entry* node = base::NewChecked<Entry>(charge);
  if (!node) return nullptr;
  node->next = nullptr;
  if (list.tail) {
    list.tail->next = node;
  } else {
    list.head = node;
  }
  list.tail = node;
  ++list.count;
  return node;
}

// Frees every node (each charged with `charge` bytes) and empties the head.
template <typename Entry>
void EntryListFreeNodes(EntryList<Entry>& list, std::size_t charge) {
  Entry* node = list.head;
  while (node) {
    Entry* next = node->next;
    base::DeleteChecked(node, charge);
    node = next;
  }
  list = EntryList<Entry>{};
}

}  // namespace archive
