#include "dos/dos_names.h"

#include <cstdint>

#include "base/byte_string.h"
#include "base/cp437.h"
#include "base/upper_case.h"

namespace dos {

// On false, out keeps the characters converted so far, so its content counts only after true.
bool HostNameToCp437(std::string_view host, std::string& out) {
  out.clear();
  std::size_t i = 0;
  while (i < host.size()) {
    char32_t c;
    if (!base::DecodeUtf8(host, i, c)) return false;
    std::uint8_t b;
    if (!base::UnicodeToCp437(c, b) || b < 0x20 || b == 0x7F) return false;
    out.push_back(static_cast<char>(b));
  }
  return true;
}

std::string Cp437ToHostName(std::string_view cp437) { return base::Cp437ToUtf8(cp437); }

std::string Fold(std::string_view cp437) { return base::UpCased(cp437); }

bool IsValid83Char(unsigned char c) {
  if (c >= 0x80) return true;
  if (c < 0x21 || c > 0x7E) return false;
  for (char r : std::string_view("\"*+,./:;<=>?[\\]|"))
    if (c == static_cast<unsigned char>(r)) return false;
  return true;
}

bool IsValid83(std::string_view n) {
  // The first dot splits the name. A second one lands in the extension, where IsValid83Char
  // refuses it, so "A.B.C" fails; "README." fails for its empty extension.
  std::size_t dot = n.find('.');
  std::string_view base = n.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : n.substr(dot + 1);
  if (base.empty() || base.size() > 8) return false;
  if (dot != std::string_view::npos && (ext.empty() || ext.size() > 3)) return false;
  for (unsigned char c : base)
    if (!IsValid83Char(c)) return false;
  for (unsigned char c : ext)
    if (!IsValid83Char(c)) return false;
  return true;
}

bool HasWildcards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

bool HasReservedChar(std::string_view s) {
  // The bytes are taken as unsigned so that those from 0x80 up do not look negative and pass for
  // control bytes.
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7F) return true;
    for (char r : std::string_view("\"*/:<>?\\|"))
      if (c == static_cast<unsigned char>(r)) return true;
  }
  return false;
}

std::string_view StripTrailing(std::string_view c) {
  while (!c.empty() && (c.back() == '.' || c.back() == ' ')) c.remove_suffix(1);
  return c;
}

bool IsDotsOnly(std::string_view s) { return s.find_first_not_of('.') == std::string_view::npos; }

namespace {

// Each character of a host name as an 8.3 character, '_' when it has none.
std::string AliasChars(std::string_view host) {
  std::string out;
  std::size_t i = 0;
  while (i < host.size()) {
    char32_t c;
    std::uint8_t b = 0;
    // DecodeUtf8 has to move i forward on malformed input too, or this loop would not end.
    bool ok = base::DecodeUtf8(host, i, c) && base::UnicodeToCp437(c, b) && IsValid83Char(b);
    out.push_back(ok ? static_cast<char>(base::UpCase(b)) : '_');
  }
  return out;
}

}  // namespace

AliasStem MakeAliasStem(std::string_view host) {
  std::size_t start = host.find_first_not_of(". ");
  std::string_view name = start == std::string_view::npos ? std::string_view() : host.substr(start);
  std::size_t dot = name.rfind('.');
  AliasStem stem;
  std::string_view base = name.substr(0, dot);
  stem.base = AliasChars(base);
  if (stem.base.empty()) stem.base.push_back('_');
  if (stem.base.size() > 8) stem.base.resize(8);
  if (dot != std::string_view::npos) {
    std::string_view ext = name.substr(dot + 1);
    std::size_t i = 0;
    while (i < ext.size() && stem.ext.size() < 3) {
      char32_t c;
      std::uint8_t b = 0;
      if (base::DecodeUtf8(ext, i, c) && base::UnicodeToCp437(c, b) && IsValid83Char(b))
        stem.ext.push_back(static_cast<char>(base::UpCase(b)));
    }
  }
  return stem;
}

std::string AliasCandidate(const AliasStem& stem, unsigned n) {
  const std::string tail = base::Joined('~', std::to_string(n));
  std::size_t keep = tail.size() >= 8 ? 0 : 8 - tail.size();
  std::string out = stem.base.substr(0, keep) + tail;
  if (!stem.ext.empty()) base::AppendPieces(out, '.', stem.ext);
  return out;
}

bool LooksLikeAlias(std::string_view n) {
  std::size_t dot = n.find('.');
  std::string_view base = n.substr(0, dot);
  // The last tilde counts and needs at least one digit after it: "A~B~1" passes, "A~" does not.
  std::size_t tilde = base.rfind('~');
  if (tilde == std::string_view::npos || tilde + 1 >= base.size()) return false;
  for (char c : base.substr(tilde + 1))
    if (c < '0' || c > '9') return false;
  return true;
}

Device DeviceOf(std::string_view path) {
  if (!path.empty() && path.back() == ':') path.remove_suffix(1);
  // The longest device name has four characters, so longer paths are ruled out before folding;
  // "C:\NUL" is therefore no device.
  if (path.size() > 4) return Device::None;
  std::string f = Fold(path);
  if (f == "NUL") return Device::Nul;
  if (f == "PRN") return Device::Prn;
  if (f == "LPT1") return Device::Lpt1;
  if (f == "CON") return Device::Con;
  return Device::None;
}

}  // namespace dos
