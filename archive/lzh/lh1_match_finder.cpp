/*
 * Finds the longest match in a circular window through binary search trees. An insertion links the
 * position and leaves its match in the shared state in one walk. The trees must be initialised
 * first, and a position must be deleted before its slot is inserted again, since insertion
 * overwrites its links.
 */
#include "archive/lzh/lh1_match_finder.h"

namespace archive {

std::uint8_t Lh1Text[kLh1WindowSize + kLh1MaxMatch - 1];
Lh1TreeState Lh1Tree;

namespace {

// p's parent takes q (already linked up to it) as its child in p's place;
// p leaves the trees.
void ReplaceNode(Lh1TreeState& t, std::uint16_t p, std::uint16_t q) {
  const std::uint16_t up = t.parent[p];
  if (t.right[up] == p) {
    t.right[up] = q;
  } else {
    t.left[up] = q;
  }
  t.parent[p] = kLh1None;
}

}  // namespace

void Lh1InitTree() {
  // A root uses just its right link, because every insertion starts there with cmp at 1.
  for (int i = kLh1WindowSize + 1; i <= kLh1WindowSize + 256; ++i) Lh1Tree.right[i] = kLh1None;
  for (int i = 0; i <= kLh1WindowSize; ++i) Lh1Tree.parent[i] = kLh1None;
}

void Lh1InsertNode(std::uint16_t r) {
  Lh1TreeState& t = Lh1Tree;
  const std::uint8_t* key = &Lh1Text[r];
  std::uint16_t p = static_cast<std::uint16_t>(kLh1WindowSize + 1 + key[0]);
  int cmp = 1;
  t.left[r] = kLh1None;
  t.right[r] = kLh1None;
  t.matchLength = 0;
  for (;;) {
    if (cmp >= 0) {
      if (t.right[p] == kLh1None) {
        t.right[p] = r;
        t.parent[r] = p;
        return;
      }
      p = t.right[p];
    } else {
      if (t.left[p] == kLh1None) {
        t.left[p] = r;
        t.parent[r] = p;
        return;
      }
      p = t.left[p];
    }
    // The root already fixed the first byte, so comparing starts at the second.
    int i = 1;
    for (; i < kLh1MaxMatch; ++i) {
      cmp = key[i] - Lh1Text[p + i];
      if (cmp != 0) break;
    }
    // The mask handles wrapping: r = 10 and p = 4090 give 16 - 1 = 15.
    const auto position = static_cast<std::uint16_t>(((r - p) & (kLh1WindowSize - 1)) - 1);
    if (i > t.matchLength) {
      t.matchPosition = position;
      t.matchLength = static_cast<std::uint16_t>(i);
      if (i >= kLh1MaxMatch) break;
    } else if (i == t.matchLength && position < t.matchPosition) {
      // Of equally long matches the nearest wins.
      t.matchPosition = position;
    }
  }
  // p agrees in all 60 bytes: r takes its place.
  t.parent[r] = t.parent[p];
  t.left[r] = t.left[p];
  t.right[r] = t.right[p];
  t.parent[t.left[p]] = r;
  t.parent[t.right[p]] = r;
  ReplaceNode(t, p, r);
}

void Lh1DeleteNode(std::uint16_t p) {
  Lh1TreeState& t = Lh1Tree;
  if (t.parent[p] == kLh1None) return;
  std::uint16_t q;
  if (t.right[p] == kLh1None) {
    q = t.left[p];
  } else if (t.left[p] == kLh1None) {
    q = t.right[p];
  } else {
    // With two children, the last node in order of the left subtree replaces p; it has no right
    // child, so its own left subtree can move up into its old place.
    q = t.left[p];
    if (t.right[q] != kLh1None) {
      while (t.right[q] != kLh1None) q = t.right[q];
      t.right[t.parent[q]] = t.left[q];
      t.parent[t.left[q]] = t.parent[q];
      t.left[q] = t.left[p];
      t.parent[t.left[p]] = q;
    }
    t.right[q] = t.right[p];
    t.parent[t.right[p]] = q;
  }
  t.parent[q] = t.parent[p];
  ReplaceNode(t, p, q);
}

}  // namespace archive
