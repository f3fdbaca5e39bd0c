/*
 * Walks a file run by run from a line start until the matcher reports a hit, then works out the
 * hit's line. SearchFile picks the direction; each loop tries the stitched bytes at the boundary
 * and then the run itself, and after a miss tallies the run's CRs and saves its edge in a Carry.
 * RunReader comes in only after a hit. Each request for a run ends the validity of the one before,
 * so all work on a run is done first.
 */
#include "pager/text_search.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "pager/line_end_scan.h"

namespace browser {
namespace {

constexpr std::uint8_t kLF = 0x0A;
constexpr std::size_t npos = PatternMatcher::npos;

// The bytes of s whose masked value is CR.
std::int64_t CountLineEnds(std::span<const std::uint8_t> s, std::uint8_t mask) {
  return static_cast<std::int64_t>(CountCr(s.data(), s.size(), mask != 0xFF));
}

// The index of the last byte of s whose masked value is CR, or npos.
std::size_t LastLineEnd(std::span<const std::uint8_t> s, std::uint8_t mask) {
  const std::size_t i = FindCrBack(s.data(), s.size(), mask != 0xFF);
  // The scan answers the size when it finds no CR, so an empty span gives npos as well.
  return i == s.size() ? npos : i;
}

// Reads through the runs for the few looks a hit needs after the scan.
class RunReader {
 public:
  RunReader(const ByteRuns& runs, std::uint8_t mask) : runs_(runs), mask_(mask) {}

  std::uint8_t ByteAt(std::int32_t pos) const { return runs_(pos, false)[0] & mask_; }

  // The last CR in [from, to), or -1.
  std::int32_t LastLineEnd(std::int32_t from, std::int32_t to) const {
    while (to > from) {
      std::span<const std::uint8_t> run = runs_(to, true);
      // A backward run may begin before from, so only its last to - from bytes count. With from
      // 100, to 150 and a run of 80 bytes, n is 50, and a CR at index 10 of those lies at 110.
      const auto n = static_cast<std::int32_t>(std::min<std::size_t>(run.size(), to - from));
      run = run.last(static_cast<std::size_t>(n));
      if (const std::size_t i = browser::LastLineEnd(run, mask_); i != npos)
        return to - n + static_cast<std::int32_t>(i);
      to -= n;
    }
    return -1;
  }

 private:
  const ByteRuns& runs_;
  std::uint8_t mask_;
};

// The bytes just before a run boundary (or just after it, backwards) that a
// match across it may use: at most pattern length - 1.
class Carry {
 public:
  explicit Carry(std::size_t keep) : keep_(keep) {}
  std::size_t size() const { return size_; }
  const std::uint8_t* data() const { return bytes_.data(); }

  // Forwards: the last bytes of (carry + run).
  void KeepEndOf(std::span<const std::uint8_t> run) {
    if (run.size() >= keep_) {
      std::memcpy(bytes_.data(), run.data() + run.size() - keep_, keep_);
      size_ = keep_;
      return;
    }
    // Drops the oldest bytes that no longer fit: with keep_ 4, carry abc and run de, old is 2 and
    // the result is bcde.
    const std::size_t old = std::min(size_, keep_ - run.size());
    std::memmove(bytes_.data(), bytes_.data() + size_ - old, old);
    std::memcpy(bytes_.data() + old, run.data(), run.size());
    size_ = old + run.size();
  }
  // Backwards: the first bytes of (run + carry).
  void KeepStartOf(std::span<const std::uint8_t> run) {
    if (run.size() >= keep_) {
      std::memcpy(bytes_.data(), run.data(), keep_);
      size_ = keep_;
      return;
    }
    const std::size_t old = std::min(size_, keep_ - run.size());
    // The old bytes must move up before the run is copied in front of them: with keep_ 4, carry
    // cde and run ab, the result is abcd.
    std::memmove(bytes_.data() + run.size(), bytes_.data(), old);
    std::memcpy(bytes_.data(), run.data(), run.size());
    size_ = old + run.size();
  }

 private:
  std::size_t keep_;
  std::size_t size_ = 0;
  std::array<std::uint8_t, PatternMatcher::kMaxPattern> bytes_{};
};

SearchHit HexHit(std::int32_t match, int rowBytes) {
  return {match, match - match % rowBytes, match / rowBytes + 1};
}

std::optional<SearchHit> SearchForward(const ByteRuns& runs, const SearchQuery& query,
                                       SearchFrom from, const PatternMatcher& matcher) {
  const auto m = static_cast<std::int32_t>(matcher.Size());
  const std::int32_t s = from.pos;
  // Widened to 64 bits so that the sum cannot overflow. With pos 98, a pattern of 5 bytes and last
  // 100, the end would be 102: no room.
  if (static_cast<std::int64_t>(s) + m - 1 > query.last) return std::nullopt;
  std::int64_t lineEnds = 0;  // CRs in [s, p)
  std::int32_t lastEnd = -1;  // the last of them
  Carry carry(static_cast<std::size_t>(m - 1));
  std::array<std::uint8_t, 2 * PatternMatcher::kMaxPattern> stitch{};
  for (std::int32_t p = s; p <= query.last;) {
    std::span<const std::uint8_t> run = runs(p, false);
    run =
        run.first(std::min<std::size_t>(run.size(), static_cast<std::size_t>(query.last - p) + 1));
    std::int32_t match = -1;
    if (carry.size() > 0) {
      const std::size_t head = std::min(run.size(), static_cast<std::size_t>(m - 1));
      std::memcpy(stitch.data(), carry.data(), carry.size());
      std::memcpy(stitch.data() + carry.size(), run.data(), head);
      const std::size_t i = matcher.FindFirst({stitch.data(), carry.size() + head});
      // A stitched match begins before p and so precedes any match in the run. With m 3, carry xa,
      // head bc and p 200, abc is at index 1 and match is 199.
      if (i != npos && i < carry.size()) match = p - static_cast<std::int32_t>(carry.size() - i);
    }
    if (match < 0) {
      if (const std::size_t i = matcher.FindFirst(run); i != npos)
        match = p + static_cast<std::int32_t>(i);
    }
    if (match >= 0) {
      if (query.rowBytes) return HexHit(match, query.rowBytes);
      // The line of the last byte q: after the last CR before q, unless q
      // is the LF of that CR's line end.
      const std::int32_t q = match + m - 1;
      // q is never before p: the carry holds at most m - 1 bytes, so a stitched match reaches into
      // the run. A CR at q itself is left out, as it ends the line q is on.
      const auto inRun = run.first(static_cast<std::size_t>(q - p));
      lineEnds += CountLineEnds(inRun, query.mask);
      const std::size_t k = LastLineEnd(inRun, query.mask);
      const std::int32_t c1 = k != npos ? p + static_cast<std::int32_t>(k) : lastEnd;
      const RunReader reader(runs, query.mask);
      if (c1 < 0) return SearchHit{match, s, from.line};
      std::int32_t c = c1;
      auto line = static_cast<std::int32_t>(from.line + lineEnds);
      if (c1 == q - 1 && reader.ByteAt(q) == kLF) {
        c = reader.LastLineEnd(s, c1);
        --line;
        if (c < 0) return SearchHit{match, s, line};
      }
      std::int32_t start = c + 1;
      if (reader.ByteAt(start) == kLF) ++start;
      return SearchHit{match, start, line};
    }
    if (const std::int64_t n = CountLineEnds(run, query.mask); n > 0) {
      lineEnds += n;
      lastEnd = p + static_cast<std::int32_t>(LastLineEnd(run, query.mask));
    }
    carry.KeepEndOf(run);
    p += static_cast<std::int32_t>(run.size());
  }
  return std::nullopt;
}

std::optional<SearchHit> SearchBackward(const ByteRuns& runs, const SearchQuery& query,
                                        SearchFrom from, const PatternMatcher& matcher) {
  const auto m = static_cast<std::int32_t>(matcher.Size());
  const std::int32_t s = from.pos;
  if (s < m) return std::nullopt;
  std::int64_t lineEnds = 0;  // CRs in [p, s)
  Carry carry(static_cast<std::size_t>(m - 1));
  std::array<std::uint8_t, 2 * PatternMatcher::kMaxPattern> stitch{};
  for (std::int32_t p = s; p > 0;) {
    std::span<const std::uint8_t> run = runs(p, true);
    run = run.last(std::min<std::size_t>(run.size(), static_cast<std::size_t>(p)));
    const std::int32_t runStart = p - static_cast<std::int32_t>(run.size());
    std::int32_t match = -1;
    if (carry.size() > 0) {
      const std::size_t tail = std::min(run.size(), static_cast<std::size_t>(m - 1));
      std::memcpy(stitch.data(), run.data() + run.size() - tail, tail);
      std::memcpy(stitch.data() + tail, carry.data(), carry.size());
      const std::size_t i = matcher.FindLast({stitch.data(), tail + carry.size()});
      // The match must reach past the tail into the carry; it then ends higher than any match in
      // the run. With m 3, tail xa and carry bc, i is 1 and match is p - 1.
      if (i != npos && i + static_cast<std::size_t>(m) > tail)
        match = p - static_cast<std::int32_t>(tail - i);
    }
    if (match < 0) {
      if (const std::size_t i = matcher.FindLast(run); i != npos)
        match = runStart + static_cast<std::int32_t>(i);
    }
    if (match >= 0) {
      if (query.rowBytes) return HexHit(match, query.rowBytes);
      // The line start: after the last CR before the first byte (one LF
      // after it skipped), or the start of the file.
      const std::size_t k =
          LastLineEnd(run.first(static_cast<std::size_t>(match - runStart)), query.mask);
      std::int32_t start = 0;
      std::int64_t ends = lineEnds;
      const RunReader reader(runs, query.mask);
      if (k != npos) {
        start = runStart + static_cast<std::int32_t>(k) + 1;
        ends += CountLineEnds(run.subspan(k + 1), query.mask);
      } else {
        // Counted before the reader asks for earlier bytes, which invalidates run. Without an
        // earlier CR, c is -1 and start becomes 0.
        ends += CountLineEnds(run, query.mask);
        const std::int32_t c = reader.LastLineEnd(0, runStart);
        start = c + 1;
      }
      if (start > 0 && reader.ByteAt(start) == kLF) ++start;
      return SearchHit{match, start, static_cast<std::int32_t>(from.line - ends)};
    }
    lineEnds += CountLineEnds(run, query.mask);
    carry.KeepStartOf(run);
    p = runStart;
  }
  return std::nullopt;
}

}  // namespace

std::optional<SearchHit> SearchFile(const ByteRuns& runs, const SearchQuery& query,
                                    SearchFrom from) {
  const PatternMatcher matcher(query.table, query.pattern);
  // An empty pattern must stop here: m - 1 would be negative and turn into a huge carry size.
  if (matcher.Size() == 0 || !matcher.Possible()) return std::nullopt;
  return query.backward ? SearchBackward(runs, query, from, matcher)
                        : SearchForward(runs, query, from, matcher);
}

}  // namespace browser
