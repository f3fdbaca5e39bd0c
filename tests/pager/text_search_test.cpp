#include "pager/text_search.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "reference_search.h"

namespace browser {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs of random length out of a scratch buffer that every call overwrites,
// so a search that holds on to an old run reads wrong bytes.
class ChoppyRuns {
 public:
  ChoppyRuns(const Bytes& file, unsigned seed, std::size_t maxRun)
      : file_(file), rng_(seed), maxRun_(maxRun) {}
  std::span<const std::uint8_t> operator()(std::int32_t pos, bool backward) {
    const auto size = static_cast<std::int32_t>(file_.size());
    const auto k = static_cast<std::int32_t>(1 + rng_() % maxRun_);
    const std::int32_t from = backward ? std::max(0, pos - k) : pos;
    const std::int32_t to = backward ? pos : std::min(size, pos + k);
    EXPECT_TRUE(0 <= from && from < to && to <= size) << pos << " " << backward;
    scratch_.assign(file_.begin() + from, file_.begin() + to);
    return scratch_;
  }

 private:
  const Bytes& file_;
  std::mt19937 rng_;
  std::size_t maxRun_;
  Bytes scratch_;
};

using pager_test::ReferenceLineStarts;

TEST(TextSearchTest, RunsAndStitchesAgreeWithTheByteWalk) {
  std::mt19937 rng(77);
  const Bytes alphabet = {'a', 'A', 'b', 0x0D, 0x0A, 0x8D, 0x8A, 0x84, 0x8E, 0x82, 'E'};
  for (int round = 0; round < 4000; ++round) {
    Bytes file(1 + rng() % 400);
    const std::size_t letters = 2 + rng() % (alphabet.size() - 1);
    for (auto& b : file) b = alphabet[rng() % letters];
    SearchQuery query;
    const bool ignoreCase = rng() % 2;
    query.mask = rng() % 2 ? 0xFF : 0x7F;
    query.table = MakeCompareTable(ignoreCase, query.mask);
    query.backward = rng() % 2;
    query.rowBytes = rng() % 4 == 0 ? (rng() % 2 ? 8 : 16) : 0;
    query.last = static_cast<std::int32_t>(file.size()) - 1;
    const std::size_t len = 1 + rng() % std::min<std::size_t>(30, file.size());
    const std::size_t at = rng() % (file.size() - len + 1);
    Bytes pattern(len);
    for (std::size_t j = 0; j < len; ++j) pattern[j] = query.table[file[at + j]];
    query.pattern = pattern;

    SearchFrom from;
    if (query.rowBytes) {
      const auto rows = static_cast<std::int32_t>(file.size() / query.rowBytes + 1);
      const auto row = static_cast<std::int32_t>(rng() % rows);
      from = {row * query.rowBytes, row + 1};
    } else {
      const std::vector<SearchFrom> starts = ReferenceLineStarts(file, query.mask);
      from = starts[rng() % starts.size()];
    }
    ChoppyRuns runs(file, static_cast<unsigned>(round), 1 + rng() % 64);
    const auto fast = SearchFile(std::ref(runs), query, from);
    const auto ref = pager_test::ReferenceSearchFile(file, query, from);
    ASSERT_EQ(fast.has_value(), ref.has_value()) << "round " << round;
    if (fast) {
      ASSERT_EQ(*fast, *ref) << "round " << round << " match " << ref->match << " start "
                             << ref->lineStart << " line " << ref->line;
    }
  }
}

// The line of a hit, forwards the line of the last byte, backwards that of
// the first byte, in a table of small files.
TEST(TextSearchTest, HitLinesFollowTheLineEnds) {
  struct Case {
    const char* file;
    const char* pattern;
    bool backward;
    SearchFrom from;
    SearchHit hit;
  } cases[] = {
      {"ab\r\ncd\r\nef", "cd", false, {0, 1}, {4, 4, 2}},
      {"ab\r\ncd\r\nef", "d\r\ne", false, {0, 1}, {5, 8, 3}},  // last byte on line 3
      {"ab\r\ncd\r\nef", "d\r\n", false, {0, 1}, {5, 4, 2}},   // the LF ends line 2
      {"ab\r\r\ncd", "\r\n", false, {0, 1}, {3, 3, 2}},        // CR CR LF: an empty line
      {"ab\r\ncd\r\nef", "cd", true, {10, 3}, {4, 4, 2}},
      {"ab\r\ncd\r\nef", "\ncd", true, {10, 3}, {3, 4, 2}},  // the LF after the CR is skipped
      {"\nab\rcd", "ab", true, {6, 2}, {1, 0, 1}},           // a leading LF is no line end
      {"ab\r\r", "ab", true, {4, 3}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    const std::string_view f(c.file), p(c.pattern);
    const Bytes file(f.begin(), f.end()), pattern(p.begin(), p.end());
    SearchQuery query;
    query.table = MakeCompareTable(false, 0xFF);
    query.pattern = pattern;
    query.backward = c.backward;
    query.last = static_cast<std::int32_t>(file.size()) - 1;
    ChoppyRuns runs(file, 1, 3);
    EXPECT_EQ(SearchFile(std::ref(runs), query, c.from), std::optional<SearchHit>(c.hit))
        << c.file << " / " << c.pattern;
    EXPECT_EQ(pager_test::ReferenceSearchFile(file, query, c.from), std::optional<SearchHit>(c.hit))
        << c.file << " / " << c.pattern;
  }
}

}  // namespace
}  // namespace browser
