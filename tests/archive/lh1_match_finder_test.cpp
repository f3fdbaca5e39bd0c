#include "archive/lzh/lh1_match_finder.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace {

using archive::Lh1Text;
using archive::Lh1Tree;

// Agreeing bytes of the strings at a and b, up to 60.
int Common(int a, int b) {
  int k = 0;
  while (k < archive::kLh1MaxMatch && Lh1Text[a + k] == Lh1Text[b + k]) ++k;
  return k;
}

int Distance(int r, int p) { return ((r - p) & (archive::kLh1WindowSize - 1)) - 1; }

// Every insertion is checked against all positions in the trees: the same
// longest length, a position that has it, and the very position when it is
// the only one. Positions are inserted in order, some deleted again on the
// way (deleting one that is not in a tree changes nothing).
void CheckAgainstBruteForce(const std::string& data, unsigned seed) {
  for (std::size_t i = 0; i < sizeof Lh1Text; ++i) {
    Lh1Text[i] = static_cast<std::uint8_t>(i < data.size() ? data[i] : 0);
  }
  archive::Lh1InitTree();
  std::set<int> inTree;
  std::mt19937 rng(seed);
  for (int r = 0; r < archive::kLh1WindowSize; ++r) {
    int best = 0;
    std::set<int> bestAt;
    for (int p : inTree) {
      int k = Common(r, p);
      if (k > best) {
        best = k;
        bestAt.clear();
      }
      if (k == best && k > 0) bestAt.insert(p);
    }
    archive::Lh1InsertNode(static_cast<std::uint16_t>(r));
    ASSERT_EQ(Lh1Tree.matchLength, best) << "at " << r;
    if (best > 0) {
      bool found = false;
      for (int p : bestAt) found = found || Distance(r, p) == Lh1Tree.matchPosition;
      ASSERT_TRUE(found) << "at " << r;
    }
    if (best == archive::kLh1MaxMatch) {
      ASSERT_EQ(bestAt.size(), 1u);
      inTree.erase(*bestAt.begin());  // replaced by r
      EXPECT_EQ(Lh1Tree.parent[*bestAt.begin()], archive::kLh1None);
    }
    inTree.insert(r);
    if (rng() % 5 == 0) {
      int p = static_cast<int>(rng() % static_cast<unsigned>(r + 1));
      archive::Lh1DeleteNode(static_cast<std::uint16_t>(p));
      inTree.erase(p);
      EXPECT_EQ(Lh1Tree.parent[p], archive::kLh1None);
    }
  }
}

TEST(Lh1MatchFinder, AgainstBruteForce) {
  std::mt19937 rng(7);
  std::string threeLetters, runs, text;
  for (int i = 0; i < archive::kLh1WindowSize + 60; ++i)
    threeLetters += static_cast<char>('a' + rng() % 3);
  while (runs.size() < archive::kLh1WindowSize + 60u)
    runs += std::string(1 + rng() % 90, static_cast<char>('x' + rng() % 2));
  const char* words[] = {"the ", "archive ", "member ", "window ", "match ", "tree "};
  while (text.size() < archive::kLh1WindowSize + 60u) text += words[rng() % 6];
  CheckAgainstBruteForce(threeLetters, 1);
  CheckAgainstBruteForce(runs, 2);
  CheckAgainstBruteForce(text, 3);
}

TEST(Lh1MatchFinder, NearestOfEqualMatchesAndDeletion) {
  // Strings at 0, 10, 20 and 30; the one at 20 agrees with both earlier
  // ones in three bytes, and the nearer one wins.
  std::string data = "abcD......abcF......abcE......abcF";
  for (std::size_t i = 0; i < sizeof Lh1Text; ++i) {
    Lh1Text[i] = static_cast<std::uint8_t>(i < data.size() ? data[i] : 0);
  }
  archive::Lh1InitTree();
  archive::Lh1InsertNode(0);
  EXPECT_EQ(Lh1Tree.matchLength, 0);
  archive::Lh1InsertNode(10);
  EXPECT_EQ(Lh1Tree.matchLength, 3);
  EXPECT_EQ(Lh1Tree.matchPosition, 9);
  archive::Lh1InsertNode(20);
  EXPECT_EQ(Lh1Tree.matchLength, 3);
  EXPECT_EQ(Lh1Tree.matchPosition, 9);
  // Deleting a position that is in no tree changes nothing; deleting 10
  // takes its four-byte match away from 30.
  archive::Lh1DeleteNode(5);
  archive::Lh1DeleteNode(10);
  archive::Lh1InsertNode(30);
  EXPECT_EQ(Lh1Tree.matchLength, 3);
  EXPECT_EQ(Lh1Tree.matchPosition, 9);
}

}  // namespace
