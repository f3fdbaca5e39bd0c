#include "archive/lzh/lzh_crc.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "archive_writers/lzh_builder.h"

namespace archive {
namespace {

TEST(LzhCrc, TableAndCheckValue) {
  EXPECT_EQ(LzhCrcTable[0], 0x0000);
  EXPECT_EQ(LzhCrcTable[1], 0xC0C1);
  EXPECT_EQ(LzhCrcTable[128], 0xA001);
  EXPECT_EQ(LzhCrcTable[255], 0x4040);
  EXPECT_EQ(LzhCrcUpdate(0, "123456789", 9), 0xBB3D);
  EXPECT_EQ(LzhCrcUpdate(0x1234, "", 0), 0x1234);
}

// The fast run gives what the byte rule gives, for every length around
// the slice and fold widths, for random lengths, from any start value and
// alignment, and when a block is split.
TEST(LzhCrc, SlicedRunMatchesByteRule) {
  std::mt19937 rng(7);
  std::string data(4155, '\0');
  for (char& c : data) c = static_cast<char>(rng());
  for (std::size_t n : {0u,  1u,  7u,  8u,   9u,   15u,  16u,  17u,  63u,   64u,
                        65u, 79u, 80u, 127u, 128u, 129u, 143u, 191u, 4096u, 4154u}) {
    for (std::uint16_t start : {std::uint16_t{0}, std::uint16_t{0xFFFF}, std::uint16_t{0x5A3C}}) {
      for (std::size_t at : {0u, 1u}) {
        std::uint16_t bytewise = start;
        for (std::size_t i = 0; i < n; ++i)
          bytewise = LzhCrcByte(bytewise, static_cast<std::uint8_t>(data[at + i]));
        EXPECT_EQ(LzhCrcUpdate(start, data.data() + at, n), bytewise)
            << "n=" << n << " start=" << start << " at=" << at;
      }
    }
  }
  // Random lengths from every start alignment within a cache line.
  for (int k = 0; k < 400; ++k) {
    const std::size_t at = rng() % 64, n = rng() % (data.size() - at);
    const auto start = static_cast<std::uint16_t>(rng());
    std::uint16_t bytewise = start;
    for (std::size_t i = 0; i < n; ++i)
      bytewise = LzhCrcByte(bytewise, static_cast<std::uint8_t>(data[at + i]));
    ASSERT_EQ(LzhCrcUpdate(start, data.data() + at, n), bytewise) << "n=" << n << " at=" << at;
  }
  std::uint16_t split = LzhCrcUpdate(LzhCrcUpdate(0, data.data(), 13), data.data() + 13, 4142);
  EXPECT_EQ(split, LzhCrcUpdate(0, data.data(), 4155));
  EXPECT_EQ(split, lzh_test::Crc16(data));
}

}  // namespace
}  // namespace archive
