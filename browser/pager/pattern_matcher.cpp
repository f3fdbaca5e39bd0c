#include "pager/pattern_matcher.h"

#include <algorithm>
#include <cstring>

#include "base/upper_case.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace browser {

CompareTable MakeCompareTable(bool ignoreCase, std::uint8_t mask) {
  CompareTable t{};
  for (int b = 0; b < 256; ++b) {
    const auto masked = static_cast<std::uint8_t>(b & mask);
    t[static_cast<std::size_t>(b)] = ignoreCase ? base::UpCase(masked) : masked;
  }
  return t;
}

PatternMatcher::PatternMatcher(const CompareTable& table, std::span<const std::uint8_t> pattern)
    : table_(table), size_(std::min(pattern.size(), kMaxPattern)) {
  std::copy_n(pattern.begin(), size_, pattern_.begin());
  // The anchor: the pattern byte matched by the fewest text bytes; a byte
  // that nothing matches makes the pattern impossible.
  std::array<std::size_t, 256> inverseSize{};
  for (std::uint8_t v : table_) ++inverseSize[v];
  std::size_t best = 257;
  for (std::size_t i = 0; i < size_; ++i) {
    const std::size_t n = inverseSize[pattern_[i]];
    if (n < best) {
      best = n;
      anchor_ = i;
    }
  }
  if (size_ == 0 || best == 0) return;
  const std::uint8_t want = pattern_[anchor_];
  for (int b = 0; b < 256; ++b) {
    if (table_[static_cast<std::size_t>(b)] != want) continue;
    candidates_[candidateCount_++] = static_cast<std::uint8_t>(b);
    isCandidate_[static_cast<std::size_t>(b)] = true;
  }
}

bool PatternMatcher::MatchesAt(const std::uint8_t* start) const {
  for (std::size_t j = 0; j < size_; ++j)
    if (table_[start[j]] != pattern_[j]) return false;
  return true;
}

namespace {

#if defined(__SSE2__)
// The bits of the 16 bytes at p that equal one of the n candidate bytes.
inline unsigned CandidateBits(const __m128i* values, std::size_t n, const std::uint8_t* p) {
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  __m128i hit = _mm_cmpeq_epi8(chunk, values[0]);
  for (std::size_t i = 1; i < n; ++i) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(chunk, values[i]));
  return static_cast<unsigned>(_mm_movemask_epi8(hit));
}
#endif

}  // namespace

const std::uint8_t* PatternMatcher::NextCandidate(const std::uint8_t* from,
                                                  const std::uint8_t* to) const {
  if (from >= to) return nullptr;
  if (candidateCount_ == 1)
    return static_cast<const std::uint8_t*>(
        std::memchr(from, candidates_[0], static_cast<std::size_t>(to - from)));
#if defined(__SSE2__)
  if (candidateCount_ <= kMaxVectorBytes) {
    __m128i values[kMaxVectorBytes];
    for (std::size_t i = 0; i < candidateCount_; ++i)
      values[i] = _mm_set1_epi8(static_cast<char>(candidates_[i]));
    const std::uint8_t* p = from;
    for (; to - p >= 16; p += 16)
      if (const unsigned bits = CandidateBits(values, candidateCount_, p))
        return p + __builtin_ctz(bits);
    for (; p < to; ++p)
      if (isCandidate_[*p]) return p;
    return nullptr;
  }
#endif
  for (const std::uint8_t* p = from; p < to; ++p)
    if (isCandidate_[*p]) return p;
  return nullptr;
}

const std::uint8_t* PatternMatcher::PrevCandidate(const std::uint8_t* from,
                                                  const std::uint8_t* to) const {
  if (from >= to) return nullptr;
#if defined(__GLIBC__)
  if (candidateCount_ == 1)
    return static_cast<const std::uint8_t*>(
        memrchr(from, candidates_[0], static_cast<std::size_t>(to - from)));
#endif
#if defined(__SSE2__)
  if (candidateCount_ <= kMaxVectorBytes) {
    __m128i values[kMaxVectorBytes];
    for (std::size_t i = 0; i < candidateCount_; ++i)
      values[i] = _mm_set1_epi8(static_cast<char>(candidates_[i]));
    const std::uint8_t* p = to;
    for (; p - from >= 16; p -= 16)
      if (const unsigned bits = CandidateBits(values, candidateCount_, p - 16))
        return p - 16 + (31 - __builtin_clz(bits));
    while (p > from)
      if (isCandidate_[*--p]) return p;
    return nullptr;
  }
#endif
  for (const std::uint8_t* p = to; p > from;)
    if (isCandidate_[*--p]) return p;
  return nullptr;
}

std::size_t PatternMatcher::FindFirst(std::span<const std::uint8_t> text) const {
  if (!Possible() || text.size() < size_) return npos;
  const std::uint8_t* base = text.data();
  // Candidates for the anchor byte of a start in 0 .. size - pattern size.
  const std::uint8_t* to = base + (text.size() - size_) + anchor_ + 1;
  for (const std::uint8_t* c = base + anchor_; (c = NextCandidate(c, to)) != nullptr; ++c)
    if (MatchesAt(c - anchor_)) return static_cast<std::size_t>(c - anchor_ - base);
  return npos;
}

std::size_t PatternMatcher::FindLast(std::span<const std::uint8_t> text) const {
  if (!Possible() || text.size() < size_) return npos;
  const std::uint8_t* base = text.data();
  const std::uint8_t* from = base + anchor_;
  for (const std::uint8_t* to = base + (text.size() - size_) + anchor_ + 1;
       const std::uint8_t* c = PrevCandidate(from, to); to = c)
    if (MatchesAt(c - anchor_)) return static_cast<std::size_t>(c - anchor_ - base);
  return npos;
}

std::size_t PatternMatcher::ReferenceFindFirst(const CompareTable& table,
                                               std::span<const std::uint8_t> pattern,
                                               std::span<const std::uint8_t> text) {
  if (pattern.empty() || text.size() < pattern.size()) return npos;
  for (std::size_t i = 0; i + pattern.size() <= text.size(); ++i) {
    std::size_t j = 0;
    while (j < pattern.size() && table[text[i + j]] == pattern[j]) ++j;
    if (j == pattern.size()) return i;
  }
  return npos;
}

std::size_t PatternMatcher::ReferenceFindLast(const CompareTable& table,
                                              std::span<const std::uint8_t> pattern,
                                              std::span<const std::uint8_t> text) {
  if (pattern.empty() || text.size() < pattern.size()) return npos;
  for (std::size_t i = text.size() - pattern.size() + 1; i-- > 0;) {
    std::size_t j = 0;
    while (j < pattern.size() && table[text[i + j]] == pattern[j]) ++j;
    if (j == pattern.size()) return i;
  }
  return npos;
}

}  // namespace browser
