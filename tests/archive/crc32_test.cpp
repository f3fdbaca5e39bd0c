/*
 * Checks Crc32Update against fixed values and against a byte-at-a-time reference. The reference
 * reads the engine's own table, so a wrong table could pass that comparison; the literal table
 * entries and checksums pin it from outside.
 */
#include "archive/zip/crc32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using archive::Crc32Update;

// Takes and returns the raw register without inverting it, as the update does; n = 0 gives c back.
// With c = 0xFFFFFFFF and the byte 0x61 the index is 0x9E.
std::uint32_t BytewiseCrc(const std::uint8_t* p, std::size_t n, std::uint32_t c) {
  const auto& t = archive::Crc32Table();
  while (n--) c = t[(c ^ *p++) & 0xFF] ^ (c >> 8);
  return c;
}

TEST(Crc32Test, StandardTableEntries) {
  const auto& t = archive::Crc32Table();
  EXPECT_EQ(t[0], 0u);
  EXPECT_EQ(t[1], 0x77073096u);
  // Index 128 has only its top bit set: seven shifts bring it down to 1, and the eighth leaves the
  // bare polynomial.
  EXPECT_EQ(t[128], 0xEDB88320u);
  EXPECT_EQ(t[255], 0x2D02EF8Du);
}

TEST(Crc32Test, KnownValuesWithCallerInversion) {
  struct Case {
    std::string data;
    std::uint32_t crc;
  } cases[] = {
      {"", 0x00000000u},
      {"a", 0xE8B7BE43u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
  };
  for (const auto& c : cases) {
    // The caller inverts at both ends. For the empty string the register stays all ones, and its
    // complement is the expected 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    Crc32Update(crc, c.data.data(), c.data.size());
    EXPECT_EQ(~crc, c.crc) << c.data;
  }
}

TEST(Crc32Test, NoInversionInsideTheUpdateAndZeroCountKeepsTheValue) {
  std::uint32_t crc = 0x12345678u;
  Crc32Update(crc, "x", 0);
  EXPECT_EQ(crc, 0x12345678u);
  std::uint32_t zero = 0;
  Crc32Update(zero, "\0\0\0\0", 4);  // zeros through a zero CRC stay zero
  EXPECT_EQ(zero, 0u);
}

// The update takes whole blocks at a time (table slices, or folding with
// carry-less multiplication where the processor has it); every length,
// start and register value gives what the byte-at-a-time rule gives.
TEST(Crc32Test, UpdateEqualsBytewiseAtEveryLengthAndSplit) {
  std::vector<std::uint8_t> data(1000);
  std::uint32_t x = 1;
  for (auto& b : data) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 16);
  for (std::size_t n = 0; n < 700; ++n) {
    for (std::uint32_t init : {0xFFFFFFFFu, 0u, 0x12345678u}) {
      std::uint32_t crc = init;
      // Offsets run from 3 to 15; the furthest read, n = 699 from offset 13, ends at 712 of the
      // 1000 bytes.
      Crc32Update(crc, data.data() + 3 + n % 13, n);  // unaligned starts
      ASSERT_EQ(crc, BytewiseCrc(data.data() + 3 + n % 13, n, init)) << n;
    }
  }
  std::uint32_t whole = 0xFFFFFFFFu;
  Crc32Update(whole, data.data(), data.size());
  std::uint32_t parts = 0xFFFFFFFFu;
  // The pieces cover 13 + 500 + 487 = 1000 bytes, with the register carried from call to call.
  Crc32Update(parts, data.data(), 13);
  Crc32Update(parts, data.data() + 13, 500);
  Crc32Update(parts, data.data() + 513, 487);
  EXPECT_EQ(whole, parts);
  EXPECT_EQ(whole, BytewiseCrc(data.data(), data.size(), 0xFFFFFFFFu));
}

}  // namespace
