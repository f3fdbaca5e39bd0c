#include "pager/pattern_matcher.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/upper_case.h"
#include "reference_search.h"

namespace browser {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t npos = PatternMatcher::npos;

// Every (text byte, pattern byte) pair against the rule upper(t AND mask) = p
// (with case ignored) or t AND mask = p, in long runs so that the vector
// paths of both directions decide.
TEST(PatternMatcherTest, EveryBytePairComparesByTheMaskAndCaseRule) {
  for (const std::uint8_t mask : {std::uint8_t{0xFF}, std::uint8_t{0x7F}}) {
    for (const bool ignoreCase : {false, true}) {
      const CompareTable table = MakeCompareTable(ignoreCase, mask);
      for (int p = 0; p < 256; ++p) {
        const Bytes pattern{static_cast<std::uint8_t>(p)};
        const PatternMatcher m(table, pattern);
        for (int t = 0; t < 256; ++t) {
          const auto masked = static_cast<std::uint8_t>(t & mask);
          const bool equal = (ignoreCase ? base::UpCase(masked) : masked) == p;
          const Bytes text(40, static_cast<std::uint8_t>(t));
          ASSERT_EQ(m.FindFirst(text), equal ? 0 : npos)
              << "mask " << int(mask) << " U " << ignoreCase << " t " << t << " p " << p;
          ASSERT_EQ(m.FindLast(text), equal ? 39 : npos)
              << "mask " << int(mask) << " U " << ignoreCase << " t " << t << " p " << p;
        }
      }
    }
  }
}

// Random texts over small alphabets (case pairs, accented letters, line ends,
// high bytes), patterns of 1..30 bytes cut from the text or made up, at every
// alignment of the span: the matcher equals the byte-by-byte rule.
TEST(PatternMatcherTest, AgreesWithTheReferenceOnRandomTexts) {
  std::mt19937 rng(1234);
  const Bytes alphabets[] = {
      {'a', 'b'},
      {'a', 'A', 'b', 0x84, 0x8E, 0xE1},
      {'e', 'E', 0x82, 0x88, 0x89, 0x8A, 0x90, 0xC5, 'x'},
      {'i', 'I', 0x8B, 0x8C, 0x8D, 0xA1, 0xC9, 0x0D, 0x0A},
  };
  for (int round = 0; round < 3000; ++round) {
    const Bytes& alpha = alphabets[rng() % std::size(alphabets)];
    Bytes text(rng() % 300);
    for (auto& b : text) b = alpha[rng() % alpha.size()];
    const bool ignoreCase = rng() % 2;
    const std::uint8_t mask = rng() % 2 ? 0xFF : 0x7F;
    const CompareTable table = MakeCompareTable(ignoreCase, mask);
    const std::size_t len = 1 + rng() % 30;
    Bytes pattern(len);
    if (text.size() >= len && rng() % 4) {
      const std::size_t at = rng() % (text.size() - len + 1);
      for (std::size_t j = 0; j < len; ++j) pattern[j] = table[text[at + j]];
    } else {
      for (auto& b : pattern) b = table[alpha[rng() % alpha.size()]];
    }
    const PatternMatcher m(table, pattern);
    const std::size_t skip = text.empty() ? 0 : rng() % std::min<std::size_t>(text.size(), 17);
    const std::span<const std::uint8_t> span(text.data() + skip, text.size() - skip);
    ASSERT_EQ(m.FindFirst(span), pager_test::ReferenceFindFirst(table, pattern, span))
        << "round " << round;
    ASSERT_EQ(m.FindLast(span), pager_test::ReferenceFindLast(table, pattern, span))
        << "round " << round;
  }
}

TEST(PatternMatcherTest, APatternByteThatNothingMatchesIsImpossible) {
  // In 7-bit display no text byte compares as 0xC1, and with case ignored no
  // text byte compares as 'a'.
  const Bytes high{0xC1}, lower{'a'}, text{0xC1, 'a', 'A'};
  EXPECT_FALSE(PatternMatcher(MakeCompareTable(false, 0x7F), high).Possible());
  EXPECT_FALSE(PatternMatcher(MakeCompareTable(true, 0xFF), lower).Possible());
  EXPECT_EQ(PatternMatcher(MakeCompareTable(true, 0xFF), lower).FindFirst(text), npos);
  EXPECT_EQ(PatternMatcher(MakeCompareTable(false, 0x7F), Bytes{'A'}).FindFirst(text), 0u);
}

}  // namespace
}  // namespace browser
