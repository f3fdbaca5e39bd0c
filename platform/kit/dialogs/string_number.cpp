#include "kit/dialogs/string_number.h"

namespace kit {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool ReadHex(std::string_view digits, std::int32_t& v) {
  if (digits.empty()) return false;
  std::uint64_t n = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return false;
    n = n * 16 + static_cast<unsigned>(d);
    if (n > 0xFFFFFFFFu) return false;
  }
  v = static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
  return true;
}

bool ReadDecimal(std::string_view s, std::int32_t& v) {
  const bool negative = !s.empty() && s.front() == '-';
  if (negative) s.remove_prefix(1);
  if (s.empty()) return false;
  std::int64_t n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
    if (n > 0x80000000LL) return false;
  }
  if (negative) n = -n;
  if (n > 0x7FFFFFFFLL) return false;
  v = static_cast<std::int32_t>(n);
  return true;
}

}  // namespace

bool Str2Long(std::string_view s, std::int32_t& v) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty()) return false;
  if (s.back() == 'H' || s.back() == 'h') return ReadHex(s.substr(0, s.size() - 1), v);
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return ReadHex(s.substr(2), v);
  if (s.front() == '$') return ReadHex(s.substr(1), v);
  return ReadDecimal(s, v);
}

base::Str<4> HexWord(std::uint16_t w) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char text[4];
  for (int i = 3; i >= 0; --i) {
    text[i] = kDigits[w & 0xF];
    w = static_cast<std::uint16_t>(w >> 4);
  }
  return base::Str<4>(std::string_view(text, 4));
}

}  // namespace kit
