/*
 * Turns symbol frequencies into Huffman code lengths and codes in one pass over shared scratch
 * tables. Lh5MakeTree keeps the live nodes in a min-heap, joins the two rarest until one root is
 * left, has CountLengths turn leaf depths into a count per length, then deals out lengths and
 * codes. The heap, the links, the counts and the symbol order all lie in Lh5Work->enc, so the work
 * area must exist and each call writes over these tables.
 */
#include "archive/lzh/lh5_huffman.h"

#include <cstring>

#include "archive/lzh/lh5_work.h"

namespace archive {

namespace {

// Sifts heap entry i down: the smaller child goes up, the left one when
// both are equal.
void DownHeap(std::uint16_t* heap, int size, const std::uint16_t* freq, int i) {
  const std::uint16_t k = heap[i];
  int j;
  while ((j = 2 * i) <= size) {
    if (j < size && freq[heap[j]] > freq[heap[j + 1]]) ++j;
    if (freq[k] <= freq[heap[j]]) break;
    heap[i] = heap[j];
    i = j;
  }
  heap[i] = k;
}

// Counts the leaves below root by depth (deeper than 16 counted as 16) and
// makes the counts fill the code space exactly.
void CountLengths(int n, int root, std::uint16_t* count) {
  const Lh5EncodeTables& t = Lh5Work->enc;
  for (int i = 0; i <= kLh5MaxCodeBits; ++i) count[i] = 0;
  struct Item {
    std::uint16_t node;
    std::uint16_t depth;
  };
  Item stack[kLh5TreeSize];
  int top = 0;
  stack[top++] = {static_cast<std::uint16_t>(root), 0};
  while (top > 0) {
    Item it = stack[--top];
    if (it.node < n) {
      ++count[it.depth < kLh5MaxCodeBits ? it.depth : kLh5MaxCodeBits];
    } else {
      const auto d = static_cast<std::uint16_t>(it.depth + 1);
      stack[top++] = {t.right[it.node], d};
      stack[top++] = {t.left[it.node], d};
    }
  }
  std::uint32_t total = 0;
  for (int i = 1; i <= kLh5MaxCodeBits; ++i)
    total += static_cast<std::uint32_t>(count[i]) << (kLh5MaxCodeBits - i);
  // Each round lowers total by one and keeps the number of leaves: a 16-bit leaf is taken away,
  // and the deepest shorter leaf becomes an inner node with two leaves one level down, its own and
  // the one taken away.
  while (total > (1u << kLh5MaxCodeBits)) {
    --count[kLh5MaxCodeBits];
    for (int i = kLh5MaxCodeBits - 1; i > 0; --i) {
      if (count[i] != 0) {
        --count[i];
        count[i + 1] = static_cast<std::uint16_t>(count[i + 1] + 2);
        break;
      }
    }
    --total;
  }
}

}  // namespace

int Lh5MakeTree(int n, std::uint16_t* freq, std::uint8_t* len, std::uint16_t* code) {
  Lh5EncodeTables& t = Lh5Work->enc;
  std::uint16_t* heap = t.heap;
  std::memset(len, 0, static_cast<std::size_t>(n));
  int size = 0;
  for (int i = 0; i < n; ++i) {
    // The heap counts from 1, so the children of entry i are 2i and 2i + 1.
    if (freq[i] != 0) heap[++size] = static_cast<std::uint16_t>(i);
  }
  if (size < 2) {
    const int only = size == 1 ? heap[1] : 0;
    code[only] = 0;
    return only;
  }
  for (int i = size / 2; i >= 1; --i) DownHeap(heap, size, freq, i);

  std::uint16_t* order = t.sortOrder;
  int taken = 0;
  int next = n;
  do {
    const std::uint16_t a = heap[1];
    if (a < n) order[taken++] = a;
    heap[1] = heap[size--];
    DownHeap(heap, size, freq, 1);
    const std::uint16_t b = heap[1];
    if (b < n) order[taken++] = b;
    freq[next] = static_cast<std::uint16_t>(freq[a] + freq[b]);
    // The joined node takes over b's place at the top, so a round shrinks the heap by one node.
    heap[1] = static_cast<std::uint16_t>(next);
    DownHeap(heap, size, freq, 1);
    t.left[next] = a;
    t.right[next] = b;
    ++next;
  } while (size > 1);
  const int root = next - 1;

  std::uint16_t* count = t.lengthCount;
  CountLengths(n, root, count);
  int k = 0;
  for (int l = kLh5MaxCodeBits; l >= 1; --l) {
    // The rarest symbols were taken first and get the longest lengths. Only the counts matter
    // here, so lengths may differ from the depths in the tree.
    for (int c = count[l]; c > 0; --c) len[order[k++]] = static_cast<std::uint8_t>(l);
  }

  // Lengths 1, 2, 2 give start[1] = 0, start[2] = 0x8000 and the codes 0x0000, 0x8000, 0xC000. The
  // sums reach 0x10000, which needs more than 16 bits.
  std::uint32_t start[kLh5MaxCodeBits + 2];
  start[1] = 0;
  for (int l = 1; l <= kLh5MaxCodeBits; ++l)
    start[l + 1] = start[l] + (static_cast<std::uint32_t>(count[l]) << (kLh5MaxCodeBits - l));
  for (int i = 0; i < n; ++i) {
    if (len[i] != 0) {
      code[i] = static_cast<std::uint16_t>(start[len[i]]);
      start[len[i]] += 1u << (kLh5MaxCodeBits - len[i]);
    }
  }
  return root;
}

}  // namespace archive
