// DOS field matching of names against patterns.
#include "dos/find.h"

#include <string>

#include "dos/dos_names.h"

namespace dos {
namespace {

// A name as the 11 blank-padded characters of its two fields.
std::string Fields(std::string_view name, bool pattern) {
  std::string out(11, ' ');
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  // Only a pattern loses what follows a second dot: the extension of A.B.C is B in a pattern but
  // B.C in a name.
  if (pattern) {
    std::size_t dot2 = ext.find('.');
    if (dot2 != std::string_view::npos) ext = ext.substr(0, dot2);
  }
  auto fill = [&](std::string_view part, std::size_t at, std::size_t width) {
    for (std::size_t i = 0; i < width && i < part.size(); ++i) {
      if (pattern && part[i] == '*') {
        for (std::size_t j = i; j < width; ++j) out[at + j] = '?';
        return;
      }
      out[at + i] = part[i];
    }
  };
  fill(base, 0, 8);
  fill(ext, 8, 3);
  return out;
}

}  // namespace

bool MatchPattern(std::string_view pattern, std::string_view name) {
  std::string p = Fields(Fold(pattern), true);
  std::string n = Fields(Fold(name), false);
  // A question mark also matches the blank padding, so A?.TXT matches A.TXT as well as AB.TXT.
  for (std::size_t i = 0; i < 11; ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

}  // namespace dos
