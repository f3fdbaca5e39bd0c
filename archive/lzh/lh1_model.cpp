/*
 * Maintains an adaptive Huffman tree in parallel arrays ordered by frequency, with siblings side
 * by side. Loading must come first; each counted symbol then walks from its leaf to the root,
 * exchanging nodes where the order would break. When the root's count grows too large, the tree is
 * rebuilt from halved leaves.
 */
#include "archive/lzh/lh1_model.h"

#include <cstring>

namespace archive {

std::uint16_t Lh1Freq[Lh1NodeCount + 1];
std::uint16_t Lh1Son[Lh1NodeCount];
std::uint16_t Lh1Parent[Lh1NodeCount + Lh1SymbolCount];

namespace {

constexpr std::uint16_t kLeaf = Lh1NodeCount;  // son values from here on mark leaves

struct InitialModel {
  std::uint16_t freq[Lh1NodeCount + 1] = {};
  std::uint16_t son[Lh1NodeCount] = {};
  std::uint16_t parent[Lh1NodeCount + Lh1SymbolCount] = {};

  constexpr InitialModel() {
    for (int s = 0; s < Lh1SymbolCount; ++s) {
      freq[s] = 1;
      son[s] = static_cast<std::uint16_t>(s + kLeaf);
      parent[kLeaf + s] = static_cast<std::uint16_t>(s);
    }
    // Node 314 joins leaves 0 and 1 with frequency 2; the last node, 626, joins 624 and 625.
    for (int i = 0, j = Lh1SymbolCount; j < Lh1NodeCount; i += 2, ++j) {
      freq[j] = static_cast<std::uint16_t>(freq[i] + freq[i + 1]);
      son[j] = static_cast<std::uint16_t>(i);
      parent[i] = parent[i + 1] = static_cast<std::uint16_t>(j);
    }
    freq[Lh1NodeCount] = 0xFFFF;
    parent[Lh1Root] = 0;
  }
};

constexpr InitialModel kInitial;

}  // namespace

void Lh1LoadTree() {
  std::memcpy(Lh1Freq, kInitial.freq, sizeof Lh1Freq);
  std::memcpy(Lh1Son, kInitial.son, sizeof Lh1Son);
  std::memcpy(Lh1Parent, kInitial.parent, sizeof Lh1Parent);
}

void Lh1RebuildTree() {
  // The leaves, halved, to the bottom in their old order.
  int j = 0;
  for (int i = 0; i < Lh1NodeCount; ++i) {
    if (Lh1Son[i] >= kLeaf) {
      // Rounding up keeps a frequency of 1 at 1, so none reaches 0. Since j never passes i, no
      // unread node is overwritten.
      Lh1Freq[j] = static_cast<std::uint16_t>((Lh1Freq[i] + 1) / 2);
      Lh1Son[j] = Lh1Son[i];
      ++j;
    }
  }
  // Each inner node goes after every node of equal frequency.
  for (int i = 0, n = Lh1SymbolCount; n < Lh1NodeCount; i += 2, ++n) {
    std::uint16_t f = static_cast<std::uint16_t>(Lh1Freq[i] + Lh1Freq[i + 1]);
    // The scan needs no lower bound: f exceeds both children's frequencies, so it stops at node i
    // + 1 at the latest.
    int k = n - 1;
    while (f < Lh1Freq[k]) --k;
    ++k;
    std::size_t moved = static_cast<std::size_t>(n - k);
    std::memmove(&Lh1Freq[k + 1], &Lh1Freq[k], moved * sizeof Lh1Freq[0]);
    std::memmove(&Lh1Son[k + 1], &Lh1Son[k], moved * sizeof Lh1Son[0]);
    Lh1Freq[k] = f;
    Lh1Son[k] = static_cast<std::uint16_t>(i);
  }
  // The root is no node's child, so its parent stays 0, which ends the walk in Lh1BumpFrequency.
  for (int i = 0; i < Lh1NodeCount; ++i) {
    std::uint16_t k = Lh1Son[i];
    Lh1Parent[k] = static_cast<std::uint16_t>(i);
    if (k < kLeaf) Lh1Parent[k + 1] = static_cast<std::uint16_t>(i);
  }
}

void Lh1BumpFrequency(int s) {
  if (Lh1Freq[Lh1Root] & Lh1RebuildAt) Lh1RebuildTree();
  unsigned c = Lh1Parent[kLeaf + s];
  do {
    std::uint16_t f = Lh1Freq[c];
    if (f == Lh1Freq[c + 1]) {
      // Exchange c with the highest node of the same frequency, so that the
      // increment keeps the frequencies in ascending order.
      unsigned l = c + 1;
      while (Lh1Freq[l + 1] == f) ++l;
      // The frequencies are equal, so just the sons and their parent links move. In the initial
      // model symbol 0 goes from node 0 to 313, whose count becomes 2, and the walk continues at
      // its parent, 470.
      std::uint16_t i = Lh1Son[c];
      Lh1Parent[i] = static_cast<std::uint16_t>(l);
      if (i < kLeaf) Lh1Parent[i + 1] = static_cast<std::uint16_t>(l);
      std::uint16_t jj = Lh1Son[l];
      Lh1Son[l] = i;
      Lh1Parent[jj] = static_cast<std::uint16_t>(c);
      if (jj < kLeaf) Lh1Parent[jj + 1] = static_cast<std::uint16_t>(c);
      Lh1Son[c] = jj;
      c = l;
    }
    ++Lh1Freq[c];
    c = Lh1Parent[c];
  } while (c != 0);
}

}  // namespace archive
