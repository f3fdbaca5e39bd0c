// The byte-by-byte rules that the pager's pattern matcher and text search
// must agree with: each walks the whole text in memory one start at a
// time, for tests, benchmarks and fuzz targets to compare against.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "pager/pattern_matcher.h"
#include "pager/text_search.h"

namespace pager_test {

inline constexpr std::size_t kNotFound = browser::PatternMatcher::npos;

// The first (last) start of pattern wholly inside text, comparing every
// text byte as table[b]; kNotFound when there is none.
inline std::size_t ReferenceFindFirst(const browser::CompareTable& table,
                                      std::span<const std::uint8_t> pattern,
                                      std::span<const std::uint8_t> text) {
  if (pattern.empty() || text.size() < pattern.size()) return kNotFound;
  for (std::size_t i = 0; i + pattern.size() <= text.size(); ++i) {
    std::size_t j = 0;
    while (j < pattern.size() && table[text[i + j]] == pattern[j]) ++j;
    if (j == pattern.size()) return i;
  }
  return kNotFound;
}

inline std::size_t ReferenceFindLast(const browser::CompareTable& table,
                                     std::span<const std::uint8_t> pattern,
                                     std::span<const std::uint8_t> text) {
  if (pattern.empty() || text.size() < pattern.size()) return kNotFound;
  for (std::size_t i = text.size() - pattern.size() + 1; i-- > 0;) {
    std::size_t j = 0;
    while (j < pattern.size() && table[text[i + j]] == pattern[j]) ++j;
    if (j == pattern.size()) return i;
  }
  return kNotFound;
}

// In hexadecimal display a hit's row is that of its first byte.
inline browser::SearchHit ReferenceHexHit(std::int32_t match, int rowBytes) {
  return {match, match - match % rowBytes, match / rowBytes + 1};
}

// SearchFile walked byte by byte over the whole file.
inline std::optional<browser::SearchHit> ReferenceSearchFile(std::span<const std::uint8_t> file,
                                                             const browser::SearchQuery& query,
                                                             browser::SearchFrom from) {
  const std::int64_t m = static_cast<std::int64_t>(
      std::min(query.pattern.size(), browser::PatternMatcher::kMaxPattern));
  if (m == 0) return std::nullopt;
  constexpr std::uint8_t kCR = 0x0D, kLF = 0x0A;
  auto at = [&](std::int64_t p) {
    return static_cast<std::uint8_t>(file[static_cast<std::size_t>(p)] & query.mask);
  };
  auto matchesAt = [&](std::int64_t start) {
    for (std::int64_t j = 0; j < m; ++j)
      if (query.table[file[static_cast<std::size_t>(start + j)]] !=
          query.pattern[static_cast<std::size_t>(j)])
        return false;
    return true;
  };
  if (!query.backward) {
    // Line tracking: a byte after a CR starts a line, unless it is an LF,
    // whose following byte starts it.
    std::int64_t line = from.line, lineStart = from.pos, tracked = from.pos;
    for (std::int64_t start = from.pos; start + m - 1 <= query.last; ++start) {
      if (!matchesAt(start)) continue;
      const std::int64_t q = start + m - 1;
      if (query.rowBytes) return ReferenceHexHit(static_cast<std::int32_t>(start), query.rowBytes);
      for (std::int64_t p = tracked + 1; p <= q; ++p) {
        const bool afterCR = at(p - 1) == kCR && at(p) != kLF;
        const bool afterCRLF = at(p - 1) == kLF && p - 2 >= 0 && at(p - 2) == kCR;
        if (afterCR || afterCRLF) {
          ++line;
          lineStart = p;
        }
      }
      tracked = q;
      return browser::SearchHit{static_cast<std::int32_t>(start),
                                static_cast<std::int32_t>(lineStart),
                                static_cast<std::int32_t>(line)};
    }
    return std::nullopt;
  }
  for (std::int64_t end = from.pos - 1; end - m + 1 >= 0; --end) {
    const std::int64_t start = end - m + 1;
    if (!matchesAt(start)) continue;
    if (query.rowBytes) return ReferenceHexHit(static_cast<std::int32_t>(start), query.rowBytes);
    std::int64_t p = start;
    while (p > 0 && at(p - 1) != kCR) --p;
    if (p > 0 && at(p) == kLF) ++p;
    std::int64_t line = from.line;
    for (std::int64_t b = from.pos - 1; b >= p; --b)
      if (at(b) == kCR) --line;
    return browser::SearchHit{static_cast<std::int32_t>(start), static_cast<std::int32_t>(p),
                              static_cast<std::int32_t>(line)};
  }
  return std::nullopt;
}

// Line starts as lines are walked (after CR, or after CR LF) with their
// numbers; the position after the file comes last with the number of the
// line it would start.
inline std::vector<browser::SearchFrom> ReferenceLineStarts(std::span<const std::uint8_t> f,
                                                            std::uint8_t mask) {
  std::vector<browser::SearchFrom> starts{{0, 1}};
  std::int32_t line = 1;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if ((f[i] & mask) != 0x0D) continue;
    std::size_t next = i + 1;
    if (next < f.size() && (f[next] & mask) == 0x0A) ++next;
    starts.push_back({static_cast<std::int32_t>(next), ++line});
  }
  if (starts.back().pos != static_cast<std::int32_t>(f.size()))
    starts.push_back({static_cast<std::int32_t>(f.size()), line});
  return starts;
}

}  // namespace pager_test
