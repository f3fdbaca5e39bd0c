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
  for (; i >= 16; i -= 16)
    if (const unsigned m = CrMask(p + i - 16, sevenBit))
      return i - 16 + static_cast<std::size_t>(31 - __builtin_clz(m));
#endif
  while (i > 0) {
    --i;
    if (IsCr(p[i], sevenBit)) return i;
  }
  return n;
}

std::size_t CountCr(const std::uint8_t* p, std::size_t n, bool sevenBit) {
  std::size_t count = 0, i = 0;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8(0x0D);
  const __m128i low = _mm_set1_epi8(sevenBit ? 0x7F : static_cast<char>(0xFF));
  // Up to 255 blocks add their matches bytewise before the sum is taken.
  while (i + 16 <= n) {
    __m128i acc = _mm_setzero_si128();
    const std::size_t blocks = std::min<std::size_t>((n - i) / 16, 255);
    for (std::size_t b = 0; b < blocks; ++b, i += 16) {
      const __m128i v =
          _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), low);
      acc = _mm_sub_epi8(acc, _mm_cmpeq_epi8(v, cr));
    }
    const __m128i sums = _mm_sad_epu8(acc, _mm_setzero_si128());
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  }
#endif
  for (; i < n; ++i) count += IsCr(p[i], sevenBit);
  return count;
}

}  // namespace browser
