#include "archive/zip/zip_utf8_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using archive::ZipUtf8NameToCp437;

TEST(ZipUtf8NameTest, ConversionTable) {
  struct Case {
    const char* utf8;
    std::string cp437;
  } cases[] = {
      {"README.TXT", "README.TXT"},      // ASCII as it is
      {"dir/sub\\x.c", "dir/sub\\x.c"},  // separators kept
      {"Gr\xC3\xB6\xC3\x9F"
       "e.txt",
       "Gr\x94\xE1"
       "e.txt"},                                                 // ö ß
      {"\xC3\x84\xC3\x96\xC3\x9C\xC3\xA9", "\x8E\x99\x9A\x82"},  // Ä Ö Ü é
      {"\xC2\xA0\xC2\xB0\xCE\xB1", "\xFF\xF8\xE0"},              // no-break space, °, α
      {"\xE2\x95\x90\xE2\x96\x88", "\xCD\xDB"},                  // box drawing ═ █
      {"\xE2\x82\xAC"
       "5.txt",
       "_5.txt"},                         // € is not in 437
      {"\xF0\x9F\x98\x80.png", "_.png"},  // four bytes, one '_'
      // Glyphs that stand on control bytes are not taken as those bytes.
      {"\xE2\x98\xBA\xE2\x8C\x82\xE2\x99\xAA", "___"},  // ☺ ⌂ ♪
      // Each byte of a malformed sequence is a '_' of its own.
      {"a\xFF"
       "b",
       "a_b"},                  // a byte no sequence starts with
      {"a\xC3", "a_"},          // cut at the end
      {"\xC3(x", "_(x"},        // lead without continuation
      {"\x80\x80", "__"},       // lone continuations
      {"\xC0\xAF", "__"},       // overlong '/'
      {"\xED\xA0\x80", "___"},  // a surrogate
      {"\xE2\x82", "__"},       // a three-byte sequence cut short
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZipUtf8NameToCp437(c.utf8), c.cp437) << c.utf8;
  }
}

}  // namespace
