/*
 * Converts between code page 437 and Unicode with two glyph tables, one for the bytes below 0x20
 * and one for those from 0x80; the bytes between are ASCII except 0x7F. The string conversions go
 * one character at a time through the single-character functions. Nothing here keeps state between
 * calls.
 */
#include "base/cp437.h"

#include <array>

namespace base {
namespace {

// Indexed by the byte itself; UnicodeToCp437 searches it backwards, so the position of an entry is
// its byte value.
constexpr std::array<char32_t, 32> kControlGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by the byte minus 0x80, e.g. 0xE1 is entry 0x61, U+00DF.
constexpr std::array<char32_t, 128> kHighGlyphs = {
    // 0x80
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5,
    // 0x90
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192,
    // 0xA0
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // 0xB0
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510,
    // 0xC0
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567,
    // 0xD0
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588,
    0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229,
    // 0xF0
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0};

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t b) {
  if (b < 0x20) return kControlGlyphs[b];
  if (b == 0x7F) return 0x2302;
  if (b < 0x80) return b;
  return kHighGlyphs[b - 0x80];
}

// Leaves b untouched when it returns false. Two code points can give the same byte: U+0001 and
// U+263A both become 0x01.
bool UnicodeToCp437(char32_t c, std::uint8_t& b) {
  if (c < 0x80) {
    b = static_cast<std::uint8_t>(c);
    return true;
  }
  if (c == 0x2302) {
    b = 0x7F;
    return true;
  }
  // Entry 0 is skipped because it holds U+0020, which the ASCII branch has already answered as
  // 0x20.
  for (std::size_t i = 1; i < kControlGlyphs.size(); ++i) {
    if (kControlGlyphs[i] == c) {
      b = static_cast<std::uint8_t>(i);
      return true;
    }
  }
  for (std::size_t i = 0; i < kHighGlyphs.size(); ++i) {
    if (kHighGlyphs[i] == c) {
      b = static_cast<std::uint8_t>(0x80 + i);
      return true;
    }
  }
  return false;
}

// Does no range check, so surrogates and values above U+10FFFF must be kept out by the caller.
// U+00E4 takes two bytes: 0xC0 | 3 and 0x80 | 0x24, giving C3 A4.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
  return out;
}

// Needs i < s.size(), as the lead byte is read unchecked. On failure c is not set, and i moves by
// one so that a caller's loop still ends.
bool DecodeUtf8(std::string_view s, std::size_t& i, char32_t& c) {
  auto at = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  std::uint8_t b0 = at(i);
  if (b0 < 0x80) {
    c = b0;
    ++i;
    return true;
  }
  std::size_t n;
  char32_t v;
  // Smallest value that needs this length; a smaller result is an overlong form, as C0 80 for
  // zero.
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    n = 1, v = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 2, v = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 3, v = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return false;
  }
  // The last continuation byte is at i + n, so it must lie inside the text before the loop reads
  // it.
  if (i + n >= s.size()) {
    ++i;
    return false;
  }
  for (std::size_t k = 1; k <= n; ++k) {
    if ((at(i + k) & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    v = (v << 6) | (at(i + k) & 0x3F);
  }
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
    ++i;
    return false;
  }
  c = v;
  i += n + 1;
  return true;
}

// Clears out first, so utf8 must not point into it. A valid character without a byte gives one
// '?', but a malformed sequence can give several: E2 82 at the end of the text gives two.
bool Utf8ToCp437(std::string_view utf8, std::string& out) {
  out.clear();
  bool ok = true;
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t c;
    std::uint8_t b;
    if (DecodeUtf8(utf8, i, c) && UnicodeToCp437(c, b)) {
      out += static_cast<char>(b);
    } else {
      out += '?';
      ok = false;
    }
  }
  return ok;
}

}  // namespace base
