#include "base/upper_case.h"

namespace base {
namespace {

constexpr CaseMap kDefault = {0x80, 0x9A, 0x45, 0x41, 0x8E, 0x41, 0x8F, 0x80,  // 80..87
                              0x45, 0x45, 0x45, 0x49, 0x49, 0x49, 0x8E, 0x8F,  // 88..8F
                              0x90, 0x92, 0x92, 0x4F, 0x99, 0x4F, 0x55, 0x55,  // 90..97
                              0x59, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,  // 98..9F
                              0x41, 0x49, 0x4F, 0x55, 0xA5, 0xA5};             // A0..A5

CaseMap g_map = kDefault;

}  // namespace

const CaseMap& DefaultCaseMap() { return kDefault; }
void SetCaseMap(const CaseMap& map) { g_map = map; }
const CaseMap& CurrentCaseMap() { return g_map; }

std::uint8_t UpCase(std::uint8_t b) {
  if (b >= 'a' && b <= 'z') return static_cast<std::uint8_t>(b - 0x20);
  // 0x87 reads entry 7 and gives 0x80; 0xA5 reads entry 37, the last one.
  if (b >= 0x80 && b <= 0xA5) return g_map[b - 0x80];
  return b;
}

// Not an inverse of UpCase: by the default map 0x83 goes up to 'A', which comes down as 'a'.
std::uint8_t LowCase(std::uint8_t b) {
  if (b >= 'A' && b <= 'Z') return static_cast<std::uint8_t>(b + 0x20);
  switch (b) {
    case 0x80: return 0x87;
    case 0x8E: return 0x84;
    case 0x8F: return 0x86;
    case 0x90: return 0x82;
    case 0x92: return 0x91;
    case 0x99: return 0x94;
    case 0x9A: return 0x81;
    case 0xA5: return 0xA4;
    default: return b;
  }
}

void UpCaseInPlace(char* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) s[i] = UpCase(s[i]);
}

void LowCaseInPlace(char* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) s[i] = LowCase(s[i]);
}

std::string UpCased(std::string_view s) {
  std::string out(s);
  UpCaseInPlace(out);
  return out;
}

}  // namespace base
