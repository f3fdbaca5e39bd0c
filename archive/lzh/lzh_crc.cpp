#include "archive/lzh/lzh_crc.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define FB_CRC16_FOLDING 1
#endif

namespace archive {

namespace {

// Slice k advances the CRC of a byte by k further zero bytes.
struct SlicedTables {
  std::uint16_t t[8][256];
  constexpr SlicedTables() : t{} {
    for (unsigned i = 0; i < 256; ++i) t[0][i] = LzhCrcTable[i];
    for (int k = 1; k < 8; ++k) {
      for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t c = t[k - 1][i];
        t[k][i] = static_cast<std::uint16_t>(LzhCrcTable[c & 0xFF] ^ (c >> 8));
      }
    }
  }
};

constexpr SlicedTables kSliced;

std::uint16_t SlicedUpdate(std::uint16_t crc, const std::uint8_t* p, std::size_t n) {
  const auto& t = kSliced.t;
  std::uint32_t c = crc;
  while (n >= 8) {
    std::uint32_t lo = static_cast<std::uint32_t>(p[0] | (p[1] << 8)) ^ c;
    c = static_cast<std::uint32_t>(t[7][lo & 0xFF] ^ t[6][lo >> 8] ^ t[5][p[2]] ^ t[4][p[3]] ^
                                   t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]]);
    p += 8;
    n -= 8;
  }
  while (n--) c = LzhCrcTable[(c ^ *p++) & 0xFF] ^ (c >> 8);
  return static_cast<std::uint16_t>(c);
}

#ifdef FB_CRC16_FOLDING

// Folding with carry-less multiplication, as for the ZIP CRC: a 16-byte
// block A followed by D bits of data contributes A(x) * x^D to the
// remainder, and with A split into its first and second 64 bits (L and H),
// A * x^D = L * x^(D+64) + H * x^D, both powers taken modulo the
// polynomial. Each fold moves a block D bits forward by two
// multiplications; the CRC of the whole is that of the last block and the
// bytes after it. The bit order is reflected, so a constant holds
// (x^(n-1) mod P) * x with the coefficient of x^(64-i) in bit i.
std::uint64_t PowerModP(unsigned n) {
  // x^n modulo P = x^16 + 0x8005, in normal bit order.
  std::uint32_t r = 1;
  for (unsigned i = 0; i < n; ++i) r = (r & 0x8000u) ? ((r << 1) ^ 0x8005u) & 0xFFFFu : r << 1;
  return r;
}

std::uint64_t FoldConstant(unsigned n) {
  const std::uint64_t g = PowerModP(n - 1) << 1;  // degree at most 16
  std::uint64_t c = 0;
  for (unsigned d = 1; d <= 16; ++d) {
    if ((g >> d) & 1) c |= std::uint64_t(1) << (64 - d);
  }
  return c;
}

struct FoldConstants {
  std::uint64_t by512[2];  // 4 blocks forward: x^(512+64), x^512
  std::uint64_t by128[2];  // 1 block forward: x^(128+64), x^128
  FoldConstants()
      : by512{FoldConstant(512 + 64), FoldConstant(512)},
        by128{FoldConstant(128 + 64), FoldConstant(128)} {}
};

__attribute__((target("pclmul,sse2"))) inline __m128i Fold(__m128i x, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

// n >= 64.
__attribute__((target("pclmul,sse2"))) std::uint16_t FoldedUpdate(std::uint16_t crc,
                                                                  const std::uint8_t* p,
                                                                  std::size_t n) {
  static const FoldConstants kc;
  const __m128i k512 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kc.by512));
  const __m128i k128 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kc.by128));
  auto load = [](const std::uint8_t* q) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
  };
  // The register's value enters as the first two bytes of the data.
  __m128i x0 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(crc));
  __m128i x1 = load(p + 16);
  __m128i x2 = load(p + 32);
  __m128i x3 = load(p + 48);
  p += 64;
  n -= 64;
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
  std::uint8_t last[16];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(last), x);
  return SlicedUpdate(SlicedUpdate(0, last, 16), p, n);
}

bool HasFolding() {
  static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
  return has;
}

#endif

}  // namespace

std::uint16_t LzhCrcUpdate(std::uint16_t crc, const void* data, std::size_t n) {
  const auto* p = static_cast<const std::uint8_t*>(data);
#ifdef FB_CRC16_FOLDING
  if (n >= 64 && HasFolding()) return FoldedUpdate(crc, p, n);
#endif
  return SlicedUpdate(crc, p, n);
}

}  // namespace archive
