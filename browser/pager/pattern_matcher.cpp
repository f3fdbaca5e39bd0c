/*
 * Locates the first or last occurrence of a byte pattern in a span, in passes that get narrower:
 * 32 starts at a time, then 16, then one by one. The constructor picks the two pattern bytes to
 * screen by, and the const searches only read what it left. Each pass hands its stopping point to
 * the next through s or end, so no start is skipped. A start that passes a screen counts only once
 * MatchesAt has confirmed the whole pattern.
 */
#include "pager/pattern_matcher.h"

#include <algorithm>
#include <cstring>

#include "base/upper_case.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace browser {

// Masking comes before upper-casing, so a byte with its high bit set folds like its 7-bit twin:
// with mask 0x7F and ignoreCase, 0xE1 becomes 0x61 ('a') and then 0x41 ('A').
CompareTable MakeCompareTable(bool ignoreCase, std::uint8_t mask) {
  CompareTable t{};
  for (int b = 0; b < 256; ++b) {
    const auto masked = static_cast<std::uint8_t>(b & mask);
    t[static_cast<std::size_t>(b)] = ignoreCase ? base::UpCase(masked) : masked;
  }
  return t;
}

PatternMatcher::ByteSet PatternMatcher::SetOf(std::uint8_t patternByte) const {
  ByteSet set;
  for (int b = 0; b < 256; ++b)
    if (table_[static_cast<std::size_t>(b)] == patternByte)
      set.bytes[set.count++] = static_cast<std::uint8_t>(b);
  return set;
}

PatternMatcher::PatternMatcher(const CompareTable& table, std::span<const std::uint8_t> pattern)
    : table_(table), size_(std::min(pattern.size(), kMaxPattern)) {
  std::copy_n(pattern.begin(), size_, pattern_.begin());
  // An empty pattern leaves anchorSet_ empty, so Possible() is false and both searches return npos
  // before they read a byte.
  if (size_ == 0) return;
  std::array<std::size_t, 256> inverseSize{};
  // inverseSize[v] counts the text bytes that compare as v. Screening by a value with a small
  // count tends to leave fewer starts to verify.
  for (std::uint8_t v : table_) ++inverseSize[v];
  for (std::size_t i = 1; i < size_; ++i)
    if (inverseSize[pattern_[i]] < inverseSize[pattern_[anchor_]]) anchor_ = i;
  second_ = anchor_;
  // No count exceeds 256, so 257 lets the first byte other than the anchor win. Say A and B have
  // two text bytes each and 1 has one: for the pattern AB1 the anchor is index 2, index 0 is taken
  // at distance 2, and index 1 ties at distance 1 and loses.
  std::size_t best = 257, distance = 0;
  for (std::size_t i = 0; i < size_; ++i) {
    if (i == anchor_) continue;
    const std::size_t n = inverseSize[pattern_[i]];
    const std::size_t d = i > anchor_ ? i - anchor_ : anchor_ - i;
    if (n < best || (n == best && d > distance)) {
      best = n;
      distance = d;
      second_ = i;
    }
  }
  anchorSet_ = SetOf(pattern_[anchor_]);
  secondSet_ = SetOf(pattern_[second_]);
  for (std::size_t i = 0; i < anchorSet_.count; ++i) isAnchor_[anchorSet_.bytes[i]] = true;
  // A pattern byte that no text byte matches makes the pattern impossible.
  for (std::size_t i = 0; i < size_; ++i)
    if (inverseSize[pattern_[i]] == 0) anchorSet_.count = 0;
}

// Reads up to size_ bytes from start, so callers may pass only starts up to the text size minus
// size_.
bool PatternMatcher::MatchesAt(const std::uint8_t* start) const {
  for (std::size_t j = 0; j < size_; ++j)
    if (table_[start[j]] != pattern_[j]) return false;
  return true;
}

bool PatternMatcher::Vectored() const {
#if defined(__SSE2__)
  // The limit equals the length of values_ in both vector classes; raising it alone would let
  // their constructors write past the array.
  return anchorSet_.count <= kMaxVectorBytes && secondSet_.count <= kMaxVectorBytes;
#else
  return false;
#endif
}

namespace {

#if defined(__SSE2__)
// Compares 16 bytes at a time against the bytes of a set.
class VectorSet {
 public:
  explicit VectorSet(const std::uint8_t* bytes, std::size_t count) : count_(count) {
    for (std::size_t i = 0; i < count; ++i) values_[i] = _mm_set1_epi8(static_cast<char>(bytes[i]));
  }
  // Bit i: the byte at p + i is in the set.
  unsigned Bits(const std::uint8_t* p) const {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // values_[0] is used unconditionally, so the set must hold at least one byte. The searches
    // ensure this by returning early when Possible() is false, which covers an empty second set
    // too.
    __m128i hit = _mm_cmpeq_epi8(chunk, values_[0]);
    for (std::size_t i = 1; i < count_; ++i)
      hit = _mm_or_si128(hit, _mm_cmpeq_epi8(chunk, values_[i]));
    return static_cast<unsigned>(_mm_movemask_epi8(hit));
  }

 private:
  __m128i values_[6];
  std::size_t count_;
};
#endif

#if defined(__x86_64__)
bool HasWideVectors() {
  // The processor is asked once, on the first call. The functions built for AVX2 may run only
  // after this has returned true.
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}

// The 32-byte twin of VectorSet.
class WideVectorSet {
 public:
  __attribute__((target("avx2"))) WideVectorSet(const std::uint8_t* bytes, std::size_t count)
      : count_(count) {
    for (std::size_t i = 0; i < count; ++i)
      values_[i] = _mm256_set1_epi8(static_cast<char>(bytes[i]));
  }
  // Returns the compare vector, not a bit mask, so that the caller can AND two sets and extract
  // the bits once.
  __attribute__((target("avx2"))) __m256i Hits(const std::uint8_t* p) const {
    const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    __m256i hit = _mm256_cmpeq_epi8(chunk, values_[0]);
    for (std::size_t i = 1; i < count_; ++i)
      hit = _mm256_or_si256(hit, _mm256_cmpeq_epi8(chunk, values_[i]));
    return hit;
  }

 private:
  __m256i values_[6];
  std::size_t count_;
};
#else
bool HasWideVectors() { return false; }
#endif

}  // namespace

#if defined(__x86_64__)
__attribute__((target("avx2"))) std::size_t PatternMatcher::ScreenFirstWide(
    const std::uint8_t* base, std::size_t top, std::size_t& s) const {
  const WideVectorSet a(anchorSet_.bytes.data(), anchorSet_.count);
  const WideVectorSet b(secondSet_.bytes.data(), secondSet_.count);
  for (; s + 31 <= top; s += 32) {
    auto bits = static_cast<unsigned>(_mm256_movemask_epi8(
        _mm256_and_si256(a.Hits(base + s + anchor_), b.Hits(base + s + second_))));
    for (; bits; bits &= bits - 1) {
      const std::size_t at = s + static_cast<std::size_t>(__builtin_ctz(bits));
      if (MatchesAt(base + at)) return at;
    }
  }
  return npos;
}

__attribute__((target("avx2"))) std::size_t PatternMatcher::ScreenLastWide(const std::uint8_t* base,
                                                                           std::size_t& end) const {
  const WideVectorSet a(anchorSet_.bytes.data(), anchorSet_.count);
  const WideVectorSet b(secondSet_.bytes.data(), secondSet_.count);
  for (; end >= 32; end -= 32) {
    const std::size_t t = end - 32;
    auto bits = static_cast<unsigned>(_mm256_movemask_epi8(
        _mm256_and_si256(a.Hits(base + t + anchor_), b.Hits(base + t + second_))));
    // The highest bit goes first because the last occurrence is wanted. __builtin_clz is undefined
    // for 0, which the loop condition rules out.
    while (bits) {
      const unsigned i = 31u - static_cast<unsigned>(__builtin_clz(bits));
      if (MatchesAt(base + t + i)) return t + i;
      bits &= ~(1u << i);
    }
  }
  return npos;
}
#else
std::size_t PatternMatcher::ScreenFirstWide(const std::uint8_t*, std::size_t, std::size_t&) const {
  return npos;
}
std::size_t PatternMatcher::ScreenLastWide(const std::uint8_t*, std::size_t&) const { return npos; }
#endif

std::size_t PatternMatcher::FindFirst(std::span<const std::uint8_t> text) const {
  if (!Possible() || text.size() < size_) return npos;
  const std::uint8_t* base = text.data();
  const std::size_t top = text.size() - size_;  // the highest start
  // memchr compares raw bytes, so this path needs a pattern byte matched by exactly one text byte.
  // With size_ 1, top + 1 is the whole text length.
  if (size_ == 1 && anchorSet_.count == 1) {
    const void* hit = std::memchr(base, anchorSet_.bytes[0], top + 1);
    return hit ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - base) : npos;
  }
  std::size_t s = 0;
#if defined(__SSE2__)
  if (Vectored()) {
    // Whole vectors of starts: their anchor and second bytes lie inside
    // the text for every start up to top.
    if (HasWideVectors())
      if (const std::size_t at = ScreenFirstWide(base, top, s); at != npos) return at;
    const VectorSet a(anchorSet_.bytes.data(), anchorSet_.count);
    const VectorSet b(secondSet_.bytes.data(), secondSet_.count);
    // The bound keeps the loads inside the text: the last byte read is at most top + size_ - 1.
    // With 20 bytes of text and a pattern of 5, top is 15 and one round covers starts 0 to 15,
    // reading no further than index 19.
    for (; s + 15 <= top; s += 16) {
      for (unsigned bits = a.Bits(base + s + anchor_) & b.Bits(base + s + second_); bits;
           bits &= bits - 1) {
        const std::size_t at = s + static_cast<std::size_t>(__builtin_ctz(bits));
        if (MatchesAt(base + at)) return at;
      }
    }
  }
#endif
  // Takes the starts the vectors left, or all of them when the sets are too large. With top 49 the
  // wide pass covers 0 to 31, the 16-byte pass 32 to 47, and this loop 48 and 49.
  for (; s <= top; ++s)
    if (isAnchor_[base[s + anchor_]] && MatchesAt(base + s)) return s;
  return npos;
}

std::size_t PatternMatcher::FindLast(std::span<const std::uint8_t> text) const {
  if (!Possible() || text.size() < size_) return npos;
  const std::uint8_t* base = text.data();
  const std::size_t top = text.size() - size_;
#if defined(__GLIBC__)
  // memrchr is a GNU extension; elsewhere a one-byte pattern goes through the general screens
  // below.
  if (size_ == 1 && anchorSet_.count == 1) {
    const void* hit = memrchr(base, anchorSet_.bytes[0], top + 1);
    return hit ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - base) : npos;
  }
#endif
  // Starts below `end` are left to look at.
  std::size_t end = top + 1;
#if defined(__SSE2__)
  if (Vectored()) {
    if (HasWideVectors())
      if (const std::size_t at = ScreenLastWide(base, end); at != npos) return at;
    const VectorSet a(anchorSet_.bytes.data(), anchorSet_.count);
    const VectorSet b(secondSet_.bytes.data(), secondSet_.count);
    // Blocks are cut from the top down, so the short remainder lies at the start of the text. With
    // 50 starts the wide pass covers 18 to 49, this one 2 to 17, and the loop below 1 and 0.
    for (; end >= 16; end -= 16) {
      const std::size_t t = end - 16;
      for (unsigned bits = a.Bits(base + t + anchor_) & b.Bits(base + t + second_); bits;) {
        const unsigned i = 31u - static_cast<unsigned>(__builtin_clz(bits));
        if (MatchesAt(base + t + i)) return t + i;
        bits &= ~(1u << i);
      }
    }
  }
#endif
  // end is exclusive and unsigned, so it is tested before it is lowered; start 0 is still tried.
  while (end > 0) {
    --end;
    if (isAnchor_[base[end + anchor_]] && MatchesAt(base + end)) return end;
  }
  return npos;
}

}  // namespace browser
