/*
 * Computes the CRC-16 by one of two routes with the same result: LzhCrcUpdate folds inputs of 64
 * bytes or more where the processor can, and sends the rest through the sliced tables. The folding
 * route also ends in SlicedUpdate, which reduces the folded block and takes in the tail.
 */
#include "archive/lzh/lzh_crc.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define FB_CRC16_FOLDING 1
#include "archive/crc_folding.h"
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
        // For example t[1][1] = LzhCrcTable[0xC1] ^ 0xC0 = 0x90C1 ^ 0x00C0 = 0x9001.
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
    // The CRC is 16 bits wide, so it touches just the first two of the eight bytes. Byte 0 has
    // seven bytes after it and uses slice 7, byte 7 uses slice 0.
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

// n >= 64.
__attribute__((target("pclmul,sse2"))) std::uint16_t FoldedUpdate(std::uint16_t crc,
                                                                  const std::uint8_t* p,
                                                                  std::size_t n) {
  static const FoldConstants kc(0x8005, 16);  // x^16 + 0x8005
  std::uint8_t last[16];
  FoldBlocks(crc, p, n, kc, last);
  // The old crc already went into FoldBlocks, so the folded block starts from 0.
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
