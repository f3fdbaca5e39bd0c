/*
 * Checks the text conversions around numbers and file names: parsing decimal and hexadecimal
 * input, printing a word as hex, and adding an extension where none is given.
 */
#include "kit/dialogs/string_number.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/files/default_extension.h"

namespace kit {
namespace {

TEST(Str2Long, DecimalAndHexadecimalForms) {
  // Hexadecimal input may fill all 32 bits, so FFFFFFFFH reads as -1, while decimal input must fit
  // the signed range and 2147483648 fails. Trailing blanks are accepted, leading ones are not. A
  // prefix and a suffix together, as in 0x10h, are refused.
  struct Case {
    std::string s;
    bool ok;
    std::int32_t v;
  } cases[] = {
      {"10H", true, 16},
      {"10h", true, 16},
      {"0x1F", true, 31},
      {"0X1f", true, 31},
      {"$FF", true, 255},
      {"FFh", true, 255},
      {"FFFFFFFFH", true, -1},
      {"100000000H", false, 0},
      {"123", true, 123},
      {"123  ", true, 123},
      {"0", true, 0},
      {"-42", true, -42},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"99999999999", false, 0},
      {" 12", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"12a", false, 0},
      {"1 2", false, 0},
      {"H", false, 0},
      {"0x", false, 0},
      {"$", false, 0},
      {"-", false, 0},
      {"0x10h", false, 0},
      {"1G", false, 0},
  };
  for (const auto& c : cases) {
    // 777 is none of the expected values, so it shows that a failed conversion leaves the output
    // untouched.
    std::int32_t v = 777;
    EXPECT_EQ(Str2Long(c.s, v), c.ok) << '"' << c.s << '"';
    EXPECT_EQ(v, c.ok ? c.v : 777) << '"' << c.s << '"';
  }
}

TEST(HexWord, FourUpperCaseDigits) {
  EXPECT_EQ(HexWord(0).str(), "0000");
  EXPECT_EQ(HexWord(0xAF).str(), "00AF");
  EXPECT_EQ(HexWord(0xBEEF).str(), "BEEF");
  EXPECT_EQ(HexWord(0xFFFF).str(), "FFFF");
}

TEST(DefaultExtension, OnlyANameWithoutExtensionGetsOne) {
  // Only a dot after the last backslash counts, so TEXTE.ALT in the path does not stop BLOCK from
  // getting .TXT. A bare final dot counts as an extension, and an empty name stays empty.
  struct Case {
    std::string name, want;
  } cases[] = {
      {"BLOCK", "BLOCK.TXT"},
      {"BLOCK.DOC", "BLOCK.DOC"},
      {"BLOCK.", "BLOCK."},
      {"", ""},
      {"C:\\TEXTE.ALT\\BLOCK", "C:\\TEXTE.ALT\\BLOCK.TXT"},
      {"D:BLOCK", "D:BLOCK.TXT"},
      {"C:\\DIR\\A.B", "C:\\DIR\\A.B"},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultExtension(c.name, "TXT").str(), c.want) << c.name;
}

}  // namespace
}  // namespace kit
