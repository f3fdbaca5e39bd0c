/*
 * Checks a wildcard matcher that answers 1 for a match, 0 for none and 255 when the name itself
 * contains a wildcard. WildcardMatch works on whole strings and can fold case, in which case it
 * changes its arguments. MatchFrom does the matching from chosen positions in both strings.
 */
#include "support/wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace support {
namespace {

TEST(WildcardMatch, StarQuestionMarkAndPlainCharacters) {
  struct Case {
    std::string name, pattern;
    int want;
  } cases[] = {
      {"README", "*.*", 0},  // the pattern's dot needs a dot in the name
      {"README.TXT", "*.*", 1},
      {"README.TXT", "*.TXT", 1},
      {"README.TXT", "R?ADME.*", 1},
      {"README.TXT", "R?DME.*", 0},
      {"README.TXT", "RE?DME.*", 1},
      {"README.TXT", "*", 1},
      {"README.TXT", "*.T", 0},
      {"README.TXT", "*.T??", 1},  // '?' also matches past the end
      {"README.TXT", "README.TXT?", 1},
      {"README.TXT", "README.TX", 0},
      {"AB", "AB?", 1},
      {"AB", "A??", 1},
      {"AB", "A", 0},
      {"AB", "?", 0},
      {"ABC", "A*C", 1},
      {"ABC", "A*B", 0},
      {"ABC", "**C", 1},
      {"ABC", "*B*", 1},
      {"", "", 1},
      {"", "*", 1},
      {"", "?", 1},
      {"", "*?*", 1},
      {"", "A", 0},
      {"ANYTHING", "", 1},  // an empty pattern matches every name
      {"A*B", "*", 255},
      {"A?", "A?", 255},
      {"DATEN\\A.ZIP", "*\\A.ZIP", 1},
  };
  for (const auto& c : cases) {
    // Fresh copies for each case, because WildcardMatch takes strings it may rewrite.
    base::String255 name(c.name), pattern(c.pattern);
    EXPECT_EQ(WildcardMatch(name, pattern, true), c.want) << c.name << " ~ " << c.pattern;
  }
}

TEST(WildcardMatch, WithoutCaseBothStringsTurnUpperCase) {
  base::String255 name("readme.txt"), pattern("*.TXT");
  // With case kept, the small "txt" does not equal "TXT", and the name must come back unchanged.
  EXPECT_EQ(WildcardMatch(name, pattern, true), 0);
  EXPECT_EQ(name.str(), "readme.txt");

  base::String255 pat2("*.tXt");
  EXPECT_EQ(WildcardMatch(name, pat2, false), 1);
  EXPECT_EQ(name.str(), "README.TXT");
  EXPECT_EQ(pat2.str(), "*.TXT");

  // The country case map takes part: \x84 is the small a-umlaut.
  base::String255 umlaut("m\x84rz"), upper("M\x8ERZ");
  // Folding turns \x84 into \x8E, so the two names meet; a map for plain ASCII letters alone would
  // leave them different.
  EXPECT_EQ(WildcardMatch(umlaut, upper, false), 1);

  // A name with wildcards is left as it is.
  base::String255 wild("a*"), any("x");
  EXPECT_EQ(WildcardMatch(wild, any, false), 255);
  // The answer 255 comes without any folding, so the pattern keeps its small x as well.
  EXPECT_EQ(wild.str(), "a*");
  EXPECT_EQ(any.str(), "x");
}

TEST(WildcardMatch, ManyStarsAnswerWithoutBacktrackingForever) {
  base::String255 name(std::string(60, 'A'));
  // The name has no B, so the answer is 0, but a matcher that retries every split of 60 letters
  // among the stars would practically never finish.
  base::String255 pattern("*A*A*A*A*A*A*A*A*A*A*A*A*A*B");
  EXPECT_EQ(WildcardMatch(name, pattern, true), 0);
  base::String255 full(std::string(255, 'A'));
  // 127 stars, A, 126 stars and B make 255 characters, the full length of a String255.
  base::String255 stars(std::string(127, '*') + "A" + std::string(126, '*') + "B");
  EXPECT_EQ(WildcardMatch(full, stars, true), 0);
  std::string aThenB(254, 'A');
  aThenB += 'B';
  base::String255 ends(aThenB);
  // The last B takes the name's last character, the single A takes one letter, and the stars share
  // the other 253.
  EXPECT_EQ(WildcardMatch(ends, stars, true), 1);
}

TEST(MatchFrom, StartsAtTheGivenPositions) {
  struct Case {
    std::string name, pattern;
    // Positions count from 1, and one past the end means nothing is left. For "QQ*C" at 3 only
    // "*C" is matched, against "BC" from position 2. With the name used up at 4, a pattern also at
    // its end matches, but a remaining "C" does not.
    std::size_t i, j;
    int want;
  } cases[] = {
      {"XXABC", "ABC", 3, 1, 1}, {"XXABC", "ABC", 1, 1, 0}, {"ABC", "QQ*C", 2, 3, 1},
      {"ABC", "ABC", 4, 4, 1},   {"ABC", "ABC", 4, 3, 0},   {"ABC", "", 2, 1, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchFrom(c.name, c.pattern, c.i, c.j), c.want)
        << c.name << "@" << c.i << " ~ " << c.pattern << "@" << c.j;
}

}  // namespace
}  // namespace support
