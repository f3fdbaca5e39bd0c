// Arbitrary bytes for the pager's text search: a file, a pattern (taken
// from the file, so that hits happen, or as given) and the query's
// settings. The search over runs of fuzzed lengths, served from a scratch
// buffer that every call overwrites, must land where the byte-by-byte
// walk lands; the pattern matcher must agree with its reference on the
// whole file, forwards and backwards.
//
// Input: 4 bytes of settings, then the pattern's bytes (when given), then
// the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "pager/pattern_matcher.h"
#include "pager/reference_search.h"
#include "pager/text_search.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using browser::SearchFrom;

// Runs of lengths 1 to maxRun, chosen by a small generator, copied into a
// scratch buffer of exactly their size.
class Runs {
 public:
  Runs(const Bytes& file, std::uint32_t seed, std::int32_t maxRun)
      : file_(file), state_(seed | 1), maxRun_(maxRun) {}
  std::span<const std::uint8_t> operator()(std::int32_t pos, bool backward) {
    const auto size = static_cast<std::int32_t>(file_.size());
    state_ = state_ * 1103515245u + 12345u;
    const auto k =
        static_cast<std::int32_t>(1 + (state_ >> 8) % static_cast<std::uint32_t>(maxRun_));
    FUZZ_CHECK(backward ? pos >= 1 && pos <= size : pos >= 0 && pos < size);
    const std::int32_t from = backward ? std::max(0, pos - k) : pos;
    const std::int32_t to = backward ? pos : std::min(size, pos + k);
    scratch_ = Bytes(file_.begin() + from, file_.begin() + to);
    return scratch_;
  }

 private:
  const Bytes& file_;
  std::uint32_t state_;
  std::int32_t maxRun_;
  Bytes scratch_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const std::uint8_t flags = data[0], lengthByte = data[1], fromByte = data[2], runByte = data[3];
  const bool ignoreCase = flags & 1, sevenBit = flags & 2, backward = flags & 4;
  const bool fromFile = flags & 8;
  const int rowBytes = (flags >> 4) % 4 == 1 ? 8 : (flags >> 4) % 4 == 2 ? 16 : 0;
  std::span<const std::uint8_t> rest(data + 4, size - 4);
  const std::size_t given = fromFile ? 0 : std::min<std::size_t>(1 + lengthByte, rest.size() - 1);
  Bytes pattern(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(given));
  const Bytes file(rest.begin() + static_cast<std::ptrdiff_t>(given), rest.end());

  browser::SearchQuery query;
  query.mask = sevenBit ? 0x7F : 0xFF;
  query.table = browser::MakeCompareTable(ignoreCase, query.mask);
  query.backward = backward;
  query.rowBytes = rowBytes;
  query.last = static_cast<std::int32_t>(file.size()) - 1;
  if (fromFile) {
    // lengthByte + 1 bytes of the file, seen through the table.
    const std::size_t len = std::min<std::size_t>(1 + lengthByte, file.size());
    const std::size_t at = (std::size_t{fromByte} * 131) % (file.size() - len + 1);
    for (std::size_t j = 0; j < len; ++j) pattern.push_back(query.table[file[at + j]]);
  }
  query.pattern = pattern;

  SearchFrom from;
  if (rowBytes) {
    const auto rows =
        static_cast<std::int32_t>(file.size() / static_cast<std::size_t>(rowBytes) + 1);
    const std::int32_t row = fromByte % rows;
    from = {row * rowBytes, row + 1};
  } else {
    const std::vector<SearchFrom> starts = pager_test::ReferenceLineStarts(file, query.mask);
    from = starts[fromByte % starts.size()];
  }
  if (backward && from.pos == 0)
    from = rowBytes ? SearchFrom{static_cast<std::int32_t>(file.size()), 1}
                    : pager_test::ReferenceLineStarts(file, query.mask).back();
  if (rowBytes && backward && from.pos == static_cast<std::int32_t>(file.size()))
    from.line = static_cast<std::int32_t>(file.size() / static_cast<std::size_t>(rowBytes)) + 1;

  Runs runs(file, static_cast<std::uint32_t>(size) * 2654435761u, 1 + runByte % 64);
  const auto fast = browser::SearchFile(std::ref(runs), query, from);
  const auto ref = pager_test::ReferenceSearchFile(file, query, from);
  FUZZ_CHECK(fast == ref);

  // The matcher takes the first 255 bytes of a longer pattern.
  using browser::PatternMatcher;
  const std::span<const std::uint8_t> cut = std::span<const std::uint8_t>(pattern).first(
      std::min(pattern.size(), PatternMatcher::kMaxPattern));
  const PatternMatcher matcher(query.table, pattern);
  FUZZ_CHECK(matcher.FindFirst(file) == pager_test::ReferenceFindFirst(query.table, cut, file));
  FUZZ_CHECK(matcher.FindLast(file) == pager_test::ReferenceFindLast(query.table, cut, file));
  return 0;
}
