// Code page 437: the glyph of every byte, and conversion to and from UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// The Unicode code point of the glyph that byte b shows on a PC text screen.
// The control range shows its glyphs (0x01 is U+263A, 0x7F is U+2302);
// byte 0 is a blank cell and maps to U+0020.
char32_t Cp437ToUnicode(std::uint8_t b);

// The byte whose glyph is c. Printable ASCII maps to itself, and so do the
// code points U+0000..U+001F and U+007F. Returns false when no byte shows c.
bool UnicodeToCp437(char32_t c, std::uint8_t& b);

// Appends the UTF-8 form of code point c to out.
void AppendUtf8(std::string& out, char32_t c);

// Bytes of code page 437 as UTF-8 text, glyph by glyph.
std::string Cp437ToUtf8(std::string_view bytes);

// UTF-8 text as code page 437 bytes. A malformed sequence or a character
// without a byte makes the result false; out then holds '?' in its place.
bool Utf8ToCp437(std::string_view utf8, std::string& out);

// Decodes one UTF-8 character at s[i], advancing i. Returns false (and
// advances one byte) on a malformed sequence.
bool DecodeUtf8(std::string_view s, std::size_t& i, char32_t& c);

}  // namespace base
