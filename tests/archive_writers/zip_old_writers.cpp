/*
 * Packs bytes least significant bit first into the streams of three old ZIP methods without
 * compressing them. Each function fills its own LsbBits and returns what Finish gives.
 */
#include "archive_writers/zip_old_writers.h"

#include <cstdint>

namespace archive_test {
namespace {

// Values of 1 to 16 bits, least significant bit first.
class LsbBits {
 public:
  // The value must have no bits above the given count, or they would run into the next value.
  // Fewer than 8 bits wait between calls.
  void Put(std::uint32_t value, int bits) {
    acc_ |= value << fill_;
    fill_ += bits;
    while (fill_ >= 8) {
      out_ += static_cast<char>(acc_ & 0xFF);
      acc_ >>= 8;
      fill_ -= 8;
    }
  }
  std::string Finish() {
    if (fill_ > 0) out_ += static_cast<char>(acc_ & 0xFF);
    acc_ = 0;
    fill_ = 0;
    return out_;
  }

 private:
  std::string out_;
  std::uint32_t acc_ = 0;
  int fill_ = 0;
};

constexpr std::uint8_t kRunMark = 0x90;

}  // namespace

std::string ShrinkLiterals(const std::string& bytes) {
  LsbBits out;
  for (unsigned char b : bytes) out.Put(b, 9);
  return out.Finish();
}

std::string ReduceLiterals(const std::string& bytes) {
  LsbBits out;
  for (int set = 0; set < 256; ++set) out.Put(0, 6);
  for (unsigned char b : bytes) {
    out.Put(b, 8);
    if (b == kRunMark) out.Put(0, 8);
  }
  return out.Finish();
}

std::string ImplodeLiterals(const std::string& bytes) {
  LsbBits out;
  // Each tree: 64 codes of 6 bits, as four bytes of 16 lengths each.
  for (int tree = 0; tree < 2; ++tree) {
    out.Put(4 - 1, 8);
    // 15 << 4 | 5 is 0xF5: 16 codes of 6 bits. Four of them make 64 codes, which fill a 6-bit tree
    // exactly.
    for (int i = 0; i < 4; ++i) out.Put((16 - 1) << 4 | (6 - 1), 8);
  }
  for (unsigned char b : bytes) {
    out.Put(1, 1);
    out.Put(b, 8);
  }
  return out.Finish();
}

}  // namespace archive_test
