/*
 * Finds and counts the byte 0x0D by taking whole vectors while they fit and finishing with a byte
 * loop, which does most of the work alone where SSE2 is absent. The two searches report a miss as
 * n, so a caller compares the result with the length it passed.
 */
#include "pager/line_end_scan.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace browser {
namespace {

inline bool IsCr(std::uint8_t b, bool sevenBit) { return (sevenBit ? (b & 0x7F) : b) == 0x0D; }

#if defined(__SSE2__)
// The mask of the line ends among 16 bytes.
inline unsigned CrMask(const std::uint8_t* p, bool sevenBit) {
  // The load is unaligned, so p may be any address with 16 readable bytes.
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  if (sevenBit) v = _mm_and_si128(v, _mm_set1_epi8(0x7F));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(0x0D))));
}
#endif

}  // namespace

std::size_t FindCr(const std::uint8_t* p, std::size_t n, bool sevenBit) {
  if (!sevenBit) {
    const void* hit = std::memchr(p, 0x0D, n);
    return hit ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - p) : n;
  }
  std::size_t i = 0;
#if defined(__SSE2__)
  // Bit k of the mask stands for byte k, so the lowest set bit is the first hit: with i = 16 and m
  // = 8 the result is 19.
  for (; i + 16 <= n; i += 16)
    if (const unsigned m = CrMask(p + i, true))
      return i + static_cast<std::size_t>(__builtin_ctz(m));
#endif
  for (; i < n; ++i)
    if (IsCr(p[i], sevenBit)) return i;
  return n;
}

std::size_t FindCrBack(const std::uint8_t* p, std::size_t n, bool sevenBit) {
  std::size_t i = n;
#if defined(__SSE2__)
  // Vectors are taken from the end, which leaves the odd bytes at the front. With n = 20 the
  // vector covers p[4..20); a hit at p[10] sets bit 6, and 4 + 6 gives 10 again.
  for (; i >= 16; i -= 16)
    if (const unsigned m = CrMask(p + i - 16, sevenBit))
      return i - 16 + static_cast<std::size_t>(31 - __builtin_clz(m));
#endif
  while (i > 0) {
    --i;
    if (IsCr(p[i], sevenBit)) return i;
  }
  // Here i is 0, which would be a valid index, so a miss has to return n.
  return n;
}

#if defined(__SSE2__)
namespace {

// The line ends among n bytes, n a multiple of 64 and at most 255 * 64:
// four vectors a step, each lane's count kept bytewise until the sum.
template <bool SevenBit>
std::size_t CountCrBlocks(const std::uint8_t* p, std::size_t n) {
  const __m128i cr = _mm_set1_epi8(0x0D);
  const __m128i low = _mm_set1_epi8(0x7F);
  __m128i a0 = _mm_setzero_si128(), a1 = a0, a2 = a0, a3 = a0;
  for (std::size_t i = 0; i < n; i += 64) {
    __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 16));
    __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 32));
    __m128i v3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 48));
    if constexpr (SevenBit) {
      v0 = _mm_and_si128(v0, low);
      v1 = _mm_and_si128(v1, low);
      v2 = _mm_and_si128(v2, low);
      v3 = _mm_and_si128(v3, low);
    }
    // A match compares to 0xFF, which is -1, so subtracting it adds one to the lane. A lane grows
    // by at most one per step, hence the limit of 255 steps before it could wrap.
    a0 = _mm_sub_epi8(a0, _mm_cmpeq_epi8(v0, cr));
    a1 = _mm_sub_epi8(a1, _mm_cmpeq_epi8(v1, cr));
    a2 = _mm_sub_epi8(a2, _mm_cmpeq_epi8(v2, cr));
    a3 = _mm_sub_epi8(a3, _mm_cmpeq_epi8(v3, cr));
  }
  const __m128i zero = _mm_setzero_si128();
  // The sum against zero adds eight bytes into each 64-bit half; the two halves are joined below.
  const __m128i sums = _mm_add_epi64(_mm_add_epi64(_mm_sad_epu8(a0, zero), _mm_sad_epu8(a1, zero)),
                                     _mm_add_epi64(_mm_sad_epu8(a2, zero), _mm_sad_epu8(a3, zero)));
  return static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
         static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
}

}  // namespace
#endif

std::size_t CountCr(const std::uint8_t* p, std::size_t n, bool sevenBit) {
  std::size_t count = 0, i = 0;
#if defined(__SSE2__)
  constexpr std::size_t kRun = 255 * 64;
  while (n - i >= 64) {
    // Rounded down to whole 64-byte steps: 200 bytes left give a run of 192, and the last 8 go to
    // the byte loop.
    const std::size_t run = std::min(kRun, (n - i) & ~std::size_t{63});
    count += sevenBit ? CountCrBlocks<true>(p + i, run) : CountCrBlocks<false>(p + i, run);
    i += run;
  }
#endif
  for (; i < n; ++i) count += IsCr(p[i], sevenBit);
  return count;
}

}  // namespace browser
