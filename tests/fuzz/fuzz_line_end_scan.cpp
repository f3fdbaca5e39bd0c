// Arbitrary bytes for the line-end scan: FindCr, FindCrBack and CountCr,
// with both byte masks, from every start in the first 64 bytes and on
// prefixes of every length class, against a byte-by-byte walk. The bytes
// lie at the very end of their own allocation, so a vector read past the
// span is caught.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "fuzz_check.h"
#include "pager/line_end_scan.h"

namespace {

bool IsCr(std::uint8_t b, bool sevenBit) { return (sevenBit ? b & 0x7F : b) == 0x0D; }

void Check(const std::uint8_t* p, std::size_t n, bool sevenBit) {
  std::size_t first = n, last = n, count = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!IsCr(p[i], sevenBit)) continue;
    if (first == n) first = i;
    last = i;
    ++count;
  }
  FUZZ_CHECK(browser::FindCr(p, n, sevenBit) == first);
  FUZZ_CHECK(browser::FindCrBack(p, n, sevenBit) == last);
  FUZZ_CHECK(browser::CountCr(p, n, sevenBit) == count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = std::make_unique<std::uint8_t[]>(size ? size : 1);
  std::memcpy(bytes.get(), data, size);
  for (const bool sevenBit : {false, true}) {
    for (std::size_t start = 0; start <= size && start < 64; ++start) {
      const std::uint8_t* p = bytes.get() + start;
      const std::size_t n = size - start;
      Check(p, n, sevenBit);
      // Prefixes: short ones, and ones ending just before and after each
      // vector width.
      for (std::size_t len : {std::size_t{1}, std::size_t{2}, std::size_t{15}, std::size_t{16},
                              std::size_t{17}, std::size_t{31}, std::size_t{32}, std::size_t{33},
                              std::size_t{63}, std::size_t{64}, std::size_t{65}, n / 2, n - 1})
        if (len < n) Check(p, len, sevenBit);
    }
  }
  return 0;
}
