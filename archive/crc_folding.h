// Folding a reflected CRC with carry-less multiplication, shared by the ZIP
// CRC-32 and the LZH CRC-16 on x86-64. A 16-byte block A followed by D bits
// of data contributes A(x) * x^D to the remainder; with A split into its
// first and second 64 bits (L and H), A * x^D = L * x^(D+64) + H * x^D, and
// both powers may be taken modulo the polynomial. So a block is moved D bits
// forward by two multiplications and XORed into the block there, and the
// CRC of the whole equals the CRC of the last block and the bytes after it.
// The bit order is reflected, so each constant holds (x^(n-1) mod P) * x
// with the coefficient of x^(64-i) in bit i. Include only where
// <immintrin.h> is available.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

namespace archive {

// x^n modulo P = x^degree + poly (normal bit order, degree at most 32).
inline std::uint64_t PowerModP(unsigned n, std::uint32_t poly, unsigned degree) {
  const std::uint64_t top = std::uint64_t(1) << (degree - 1);
  const std::uint64_t mask = (top << 1) - 1;
  std::uint64_t r = 1;  // x^0
  for (unsigned i = 0; i < n; ++i) r = (r & top) ? ((r << 1) ^ poly) & mask : r << 1;
  return r;
}

inline std::uint64_t FoldConstant(unsigned n, std::uint32_t poly, unsigned degree) {
  const std::uint64_t g = PowerModP(n - 1, poly, degree) << 1;  // degree at most `degree`
  std::uint64_t c = 0;
  for (unsigned d = 1; d <= degree; ++d) {
    if ((g >> d) & 1) c |= std::uint64_t(1) << (64 - d);
  }
  return c;
}

struct FoldConstants {
  std::uint64_t by512[2];  // 4 blocks forward: x^(512+64), x^512
  std::uint64_t by128[2];  // 1 block forward: x^(128+64), x^128
  FoldConstants(std::uint32_t poly, unsigned degree)
      : by512{FoldConstant(512 + 64, poly, degree), FoldConstant(512, poly, degree)},
        by128{FoldConstant(128 + 64, poly, degree), FoldConstant(128, poly, degree)} {}
};

__attribute__((target("pclmul,sse2"))) inline __m128i Fold(__m128i x, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

// Folds p[0, n) into 16 bytes whose CRC from register 0, followed by the
// tail left in p[0, n) (n < 16), is the CRC of the whole. crc enters as the
// first bytes of the data. Entry: n >= 64.
__attribute__((target("pclmul,sse2"))) inline void FoldBlocks(std::uint32_t crc,
                                                              const std::uint8_t*& p,
                                                              std::size_t& n,
                                                              const FoldConstants& kc,
                                                              std::uint8_t (&last)[16]) {
  const __m128i k512 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kc.by512));
  const __m128i k128 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kc.by128));
  auto load = [](const std::uint8_t* q) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
  };
  __m128i x0 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
  __m128i x1 = load(p + 16);
  __m128i x2 = load(p + 32);
  __m128i x3 = load(p + 48);
  p += 64;
  n -= 64;
  // Four independent lanes keep the multiplier busy.
  while (n >= 64) {
    x0 = _mm_xor_si128(Fold(x0, k512), load(p));
    x1 = _mm_xor_si128(Fold(x1, k512), load(p + 16));
    x2 = _mm_xor_si128(Fold(x2, k512), load(p + 32));
    x3 = _mm_xor_si128(Fold(x3, k512), load(p + 48));
    p += 64;
    n -= 64;
  }
  __m128i x = _mm_xor_si128(Fold(x0, k128), x1);
  x = _mm_xor_si128(Fold(x, k128), x2);
  x = _mm_xor_si128(Fold(x, k128), x3);
  while (n >= 16) {
    x = _mm_xor_si128(Fold(x, k128), load(p));
    p += 16;
    n -= 16;
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(last), x);
}

}  // namespace archive
