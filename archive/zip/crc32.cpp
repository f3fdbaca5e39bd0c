#include "archive/zip/crc32.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(FB_PORTABLE)
#include <immintrin.h>

#include "archive/crc_folding.h"
#define FB_CRC32_FOLDING 1
#endif

namespace archive {
namespace {

// Table k gives the CRC of a byte followed by k zero bytes, so sixteen
// bytes are processed with sixteen independent look-ups (slicing by 16).
// The result equals the byte-at-a-time update with table 0.
constexpr int kSlices = 16;
struct SlicedTables {
  std::uint32_t t[kSlices][256];
  SlicedTables() {
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][i] = c;
    }
    for (std::uint32_t i = 0; i < 256; ++i) {
      for (int k = 1; k < kSlices; ++k) t[k][i] = t[0][t[k - 1][i] & 0xFF] ^ (t[k - 1][i] >> 8);
    }
  }
};

const SlicedTables& Tables() {
  static const SlicedTables tables;
  return tables;
}

}  // namespace

const std::array<std::uint32_t, 256>& Crc32Table() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> a{};
    std::memcpy(a.data(), Tables().t[0], sizeof(Tables().t[0]));
    return a;
  }();
  return table;
}

namespace {

void SlicedUpdate(std::uint32_t& crc, const std::uint8_t* p, std::size_t count) {
  const auto& t = Tables().t;
  std::uint32_t c = crc;
  auto le32 = [](const std::uint8_t* q) {
    return std::uint32_t(q[0]) | std::uint32_t(q[1]) << 8 | std::uint32_t(q[2]) << 16 |
           std::uint32_t(q[3]) << 24;
  };
  while (count >= 16) {
    // Little-endian assembly keeps the result independent of the host order.
    const std::uint32_t a = c ^ le32(p);
    const std::uint32_t b = le32(p + 4);
    const std::uint32_t d = le32(p + 8);
    const std::uint32_t e = le32(p + 12);
    c = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][a >> 24] ^
        t[11][b & 0xFF] ^ t[10][(b >> 8) & 0xFF] ^ t[9][(b >> 16) & 0xFF] ^ t[8][b >> 24] ^
        t[7][d & 0xFF] ^ t[6][(d >> 8) & 0xFF] ^ t[5][(d >> 16) & 0xFF] ^ t[4][d >> 24] ^
        t[3][e & 0xFF] ^ t[2][(e >> 8) & 0xFF] ^ t[1][(e >> 16) & 0xFF] ^ t[0][e >> 24];
    p += 16;
    count -= 16;
  }
  while (count--) c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
  crc = c;
}

#ifdef FB_CRC32_FOLDING

constexpr std::uint32_t kPoly32 = 0x04C11DB7;  // x^32 + this, normal bit order

const FoldConstants& Constants32() {
  static const FoldConstants kc(kPoly32, 32);
  return kc;
}

// count >= 64.
__attribute__((target("pclmul,sse2"))) void FoldedUpdate(std::uint32_t& crc, const std::uint8_t* p,
                                                         std::size_t count) {
  std::uint8_t last[16];
  FoldBlocks(crc, p, count, Constants32(), last);
  std::uint32_t c = 0;
  SlicedUpdate(c, last, 16);
  SlicedUpdate(c, p, count);
  crc = c;
}

bool HasFolding() {
  static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
  return has;
}

// The same folding on processors that multiply in both halves of a 256-bit
// register at once: four such registers take 128 bytes per step, each
// moving its two blocks 1024 bits forward, which halves the multiplications'
// share of the time. At the end the eight blocks are folded into one in
// their order in the data, as the four of FoldedUpdate are.
struct WideFoldConstants {
  std::uint64_t by1024[4];  // both halves: x^(1024+64), x^1024
  WideFoldConstants() {
    by1024[0] = by1024[2] = FoldConstant(1024 + 64, kPoly32, 32);
    by1024[1] = by1024[3] = FoldConstant(1024, kPoly32, 32);
  }
};

#define FB_CRC32_WIDE __attribute__((target("vpclmulqdq,avx2,pclmul,sse2")))

FB_CRC32_WIDE inline __m256i LoadWide(const std::uint8_t* q) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
}

FB_CRC32_WIDE inline __m256i FoldWide(__m256i y, __m256i k) {
  return _mm256_xor_si256(_mm256_clmulepi64_epi128(y, k, 0x00),
                          _mm256_clmulepi64_epi128(y, k, 0x11));
}

// count >= 256.
FB_CRC32_WIDE void WideFoldedUpdate(std::uint32_t& crc, const std::uint8_t* p, std::size_t count) {
  const FoldConstants& kc = Constants32();
  static const WideFoldConstants kw;
  const __m256i k1024 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kw.by1024));
  const __m128i k128 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kc.by128));
  // The register's value enters as the first four bytes of the data.
  __m256i y0 = _mm256_xor_si256(LoadWide(p),
                                _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(crc))));
  __m256i y1 = LoadWide(p + 32);
  __m256i y2 = LoadWide(p + 64);
  __m256i y3 = LoadWide(p + 96);
  p += 128;
  count -= 128;
  while (count >= 128) {
    y0 = _mm256_xor_si256(FoldWide(y0, k1024), LoadWide(p));
    y1 = _mm256_xor_si256(FoldWide(y1, k1024), LoadWide(p + 32));
    y2 = _mm256_xor_si256(FoldWide(y2, k1024), LoadWide(p + 64));
    y3 = _mm256_xor_si256(FoldWide(y3, k1024), LoadWide(p + 96));
    p += 128;
    count -= 128;
  }
  __m128i x = _mm256_castsi256_si128(y0);
  for (const __m128i b : {_mm256_extracti128_si256(y0, 1), _mm256_castsi256_si128(y1),
                          _mm256_extracti128_si256(y1, 1), _mm256_castsi256_si128(y2),
                          _mm256_extracti128_si256(y2, 1), _mm256_castsi256_si128(y3),
                          _mm256_extracti128_si256(y3, 1)})
    x = _mm_xor_si128(Fold(x, k128), b);
  while (count >= 16) {
    x = _mm_xor_si128(Fold(x, k128), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    p += 16;
    count -= 16;
  }
  std::uint8_t last[16];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(last), x);
  std::uint32_t c = 0;
  SlicedUpdate(c, last, 16);
  SlicedUpdate(c, p, count);
  crc = c;
}

#undef FB_CRC32_WIDE

bool HasWideFolding() {
  static const bool has =
      HasFolding() && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("vpclmulqdq");
  return has;
}

#endif

}  // namespace

void Crc32Update(std::uint32_t& crc, const void* buffer, std::size_t count) {
  const auto* p = static_cast<const std::uint8_t*>(buffer);
#ifdef FB_CRC32_FOLDING
  if (count >= 256 && HasWideFolding()) {
    WideFoldedUpdate(crc, p, count);
    return;
  }
  if (count >= 64 && HasFolding()) {
    FoldedUpdate(crc, p, count);
    return;
  }
#endif
  SlicedUpdate(crc, p, count);
}

}  // namespace archive
