#include "archive/lzh/lh1_model.h"

#include <gtest/gtest.h>

#include <random>

namespace archive {
namespace {

// Frequencies ascend, every inner node counts its two children, and the
// parent and leaf maps agree with the sons.
void ExpectConsistentTree() {
  for (int i = 0; i + 1 < Lh1NodeCount; ++i) {
    ASSERT_LE(Lh1Freq[i], Lh1Freq[i + 1]) << "node " << i;
  }
  ASSERT_EQ(Lh1Freq[Lh1NodeCount], 0xFFFF);
  int leaves = 0;
  for (int i = 0; i < Lh1NodeCount; ++i) {
    unsigned c = Lh1Son[i];
    if (c >= static_cast<unsigned>(Lh1NodeCount)) {
      ++leaves;
      ASSERT_EQ(Lh1Parent[c], i) << "leaf map of symbol " << c - Lh1NodeCount;
    } else {
      ASSERT_EQ(Lh1Parent[c], i);
      ASSERT_EQ(Lh1Parent[c + 1], i);
      ASSERT_EQ(Lh1Freq[i], Lh1Freq[c] + Lh1Freq[c + 1]) << "node " << i;
    }
  }
  EXPECT_EQ(leaves, Lh1SymbolCount);
  EXPECT_EQ(Lh1Parent[Lh1Root], 0);
}

TEST(Lh1Model, InitialModel) {
  Lh1LoadTree();
  ExpectConsistentTree();
  EXPECT_EQ(Lh1Freq[Lh1Root], 314);
  EXPECT_EQ(Lh1Son[0], 627);
  EXPECT_EQ(Lh1Son[314], 0);
  EXPECT_EQ(Lh1Son[Lh1Root], 624);
  EXPECT_EQ(Lh1Parent[627 + 313], 313);
}

// The root counts one per symbol up to 0x8000; the symbol after that
// rebuilds the tree (halving) before it is counted. The tree stays
// consistent through skewed input and the rebuild.
TEST(Lh1Model, UpdatesAndRebuildKeepTheTreeConsistent) {
  Lh1LoadTree();
  std::mt19937 rng(3);
  std::geometric_distribution<int> skewed(0.05);
  for (int k = 0; k < 0x8000 - 314; ++k) {
    Lh1BumpFrequency(skewed(rng) % Lh1SymbolCount);
    if (k % 4096 == 0) ExpectConsistentTree();
  }
  EXPECT_EQ(Lh1Freq[Lh1Root], 0x8000);
  ExpectConsistentTree();
  Lh1BumpFrequency(300);
  EXPECT_LT(Lh1Freq[Lh1Root], 0x4200);
  ExpectConsistentTree();
  for (int k = 0; k < 100000; ++k) Lh1BumpFrequency(static_cast<int>(rng() % 3) * 100);
  ExpectConsistentTree();
}

}  // namespace
}  // namespace archive
