/*
 * Checks two functions that lay out DOS file names, one given a full path and one a bare name.
 * Each test runs a table of inputs with a mode byte and compares the whole returned string, so
 * padding blanks count too.
 */
#include "support/name_column.h"

#include <gtest/gtest.h>

#include <string>

namespace support {
namespace {

// Only what follows the last backslash or colon counts, so the dot in the directory X.Y starts no
// extension. Mode 1 pads the name to eight columns and the extension, dot included, to four.
TEST(NameExtOfPath, JoinedOrInColumns) {
  struct Case {
    std::string path;
    int mode;
    std::string want;
  } cases[] = {
      {"D:\\DOS\\COMMAND.COM", 1, "COMMAND .COM"},
      {"D:\\DOS\\COMMAND.COM", 0, "COMMAND.COM"},
      {"D:\\DOS\\README", 0, "README"},
      {"D:\\DOS\\README", 1, "README      "},
      {"D:README.TXT", 0, "README.TXT"},
      {"C:\\X.Y\\LONGERNAME.TEXT", 0, "LONGERNA.TEX"},  // 8 and 4 characters
      {"C:\\X.Y\\A.B.C", 1, "A       .B.C"},            // the name ends at the first dot
      {"C:\\DIR\\", 0, ""},
      {"C:\\DIR\\.PROFILE", 1, "        .PRO"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NameExtOfPath(c.path, static_cast<std::uint8_t>(c.mode)).str(), c.want)
        << c.path << " mode " << c.mode;
}

// The entries "." and ".." stay at the left instead of being split at their dot. Mode 0 gives
// small letters; 1, 2 and 255 give capitals.
TEST(FormatNameColumn, TwelveColumnsInTheAskedCase) {
  struct Case {
    std::string name;
    int caseMode;
    std::string want;
  } cases[] = {
      {"AUTOEXEC.BAT", 2, "AUTOEXEC.BAT"},
      {"CONFIG.SYS", 2, "CONFIG  .SYS"},
      {"README", 2, "README      "},
      {".", 2, ".           "},
      {"..", 1, "..          "},
      {"AUTOEXEC.BAT", 0, "autoexec.bat"},
      {"Config.Sys", 1, "CONFIG  .SYS"},
      {"A.B", 255, "A       .B  "},
      // Lower case keeps letters that have no small form, and turns the
      // capitals of code page 437 into their small letters.
      {"\x8E\x99\x9A\x90\x92\x8F\x80\xA5.\xE1", 0, "\x84\x94\x81\x82\x91\x86\x87\xA4.\xE1  "},
      {"\x84RGER.TXT", 1, "\x8ERGER   .TXT"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNameColumn(c.name, static_cast<std::uint8_t>(c.caseMode)).str(), c.want)
        << c.name << " mode " << c.caseMode;
}

}  // namespace
}  // namespace support
