/*
 * Checks the helpers that trim, complete, shorten, split and join DOS paths. The two backslash
 * helpers both change their argument and return the result, so each case looks at both. Shortening
 * replaces directories in the middle with a mark, and the splitting and joining tests pin down the
 * limits on parts and the placing of backslashes around that mark.
 */
#include "support/path_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace support {
namespace {

// The three bytes that stand in a shortened path for the parts left out.
const std::string kMark = "\xFA\xFA\xFA";

// Blanks go first and backslashes second, in one pass. In "D:\DIR \" the last character is no
// blank, so only the backslash goes and the blank before it stays. A root loses its backslash too.
TEST(NoTrailingBackslash, BlanksFirstThenBackslashes) {
  struct Case {
    std::string s, want;
  } cases[] = {
      {"D:\\DIR\\ ", "D:\\DIR"},
      {"D:\\DIR \\", "D:\\DIR "},
      {"D:\\DIR\\\\\\", "D:\\DIR"},
      {"D:\\", "D:"},
      {"\\", ""},
      {"  ", ""},
      {"D:\\DIR", "D:\\DIR"},
      {"", ""},
  };
  for (const auto& c : cases) {
    base::String255 s(c.s);
    EXPECT_EQ(NoTrailingBackslash(s).str(), c.want) << '"' << c.s << '"';
    EXPECT_EQ(s.str(), c.want) << "changed in place: \"" << c.s << '"';
  }
}

// Trailing blanks and backslashes are dropped before one backslash is added. If nothing is left,
// as with a lone backslash, the result stays empty.
TEST(AddTrailingBackslash, ExactlyOneBackslashExceptForTheRoot) {
  struct Case {
    std::string s, want;
  } cases[] = {
      {"", ""},
      {"\\", ""},
      {"D:", "D:\\"},
      {"D:\\DIR\\\\", "D:\\DIR\\"},
      {"D:\\DIR ", "D:\\DIR\\"},
      {"A", "A\\"},
  };
  for (const auto& c : cases) {
    base::PathString s(c.s);
    EXPECT_EQ(AddTrailingBackslash(s).str(), c.want) << '"' << c.s << '"';
    EXPECT_EQ(s.str(), c.want) << "changed in place: \"" << c.s << '"';
  }
}

// The deep path has 40 characters, so it is untouched at 40. At 39 SPIELE gives way to the mark,
// which makes 37; at 30 ABENTEUER goes as well, which makes 27. At 14 the file name loses
// characters from its front, and at 4 even the mark is cut. Trailing blanks and backslashes go
// even when the path would fit.
TEST(ShortenPath, WorkedExamples) {
  const std::string deep = "D:\\ARCHIV\\SPIELE\\ABENTEUER\\NEU\\DATEI.ZIP";
  struct Case {
    std::string path;
    int maxLen;
    std::string want;
  } cases[] = {
      {deep, 40, deep},
      {deep, 39, "D:\\ARCHIV\\" + kMark + "\\ABENTEUER\\NEU\\DATEI.ZIP"},
      {deep, 30, "D:\\ARCHIV\\" + kMark + "\\NEU\\DATEI.ZIP"},
      {deep, 20, "D:\\" + kMark + "\\DATEI.ZIP"},
      {deep, 14, "D:\\" + kMark + "ATEI.ZIP"},
      {deep, 10, "D:\\" + kMark + ".ZIP"},
      {deep, 6, "D:\\" + kMark},
      {deep, 4, "D:\\" + kMark.substr(0, 1)},
      {"\\DIR1\\DIR2\\DIR3\\FILE.TXT", 16, kMark + "\\FILE.TXT"},
      {"D:\\A\\", 10, "D:\\A"},
      {"D:\\A\\  ", 10, "D:\\A"},
      // Two parts: the first gives way to the mark.
      {"C:\\LANGERNAME\\DATEI.TXT", 16, "C:\\" + kMark + "\\DATEI.TXT"},
      // One part: it is blanked, and the bare drive gets the mark.
      {"C:\\SEHRLANGERNAME.TXT", 10, "C:\\" + kMark},
      // A part longer than 12 characters is cut when the path is split.
      {"C:\\A\\B\\SEHRLANGERNAME.TXT", 22, "C:\\A\\" + kMark + "\\SEHRLANGERNA"},
  };
  for (const auto& c : cases) {
    const LongPath got = ShortenPath(c.path, static_cast<std::uint8_t>(c.maxLen));
    EXPECT_EQ(got.str(), c.want) << c.path << " in " << c.maxLen;
    EXPECT_LE(got.size(), static_cast<std::size_t>(c.maxLen));
  }
}

// The second path has 23 parts, more than SplitPath keeps, and the third is a single part of 125
// characters after its drive. The lengths run from 0 to past the longest path, which has 127.
TEST(ShortenPath, NeverLongerThanAsked) {
  const std::string paths[] = {
      "D:\\ARCHIV\\SPIELE\\ABENTEUER\\NEU\\DATEI.ZIP",
      "\\A\\B\\C\\D\\E\\F\\G\\H\\I\\J\\K\\L\\M\\N\\O\\P\\Q\\R\\S\\T\\U\\V\\W",
      "X:" + std::string(125, 'N'),
      "RELATIV\\PFAD\\ZUR\\DATEI.TXT",
  };
  for (const auto& p : paths)
    for (int len = 0; len <= 130; ++len)
      EXPECT_LE(ShortenPath(p, static_cast<std::uint8_t>(len)).size(),
                static_cast<std::size_t>(len))
          << p << " in " << len;
}

// Parts are numbered from 1, so part[count] is the last one.
TEST(SplitPath, DriveAndPartsCutToTwentyOfTwelve) {
  PathParts p = SplitPath("D:\\ARCHIV\\SPIELE\\VERYLONGDIRECTORY\\X.ZIP");
  EXPECT_EQ(p.drive.str(), "D:");
  ASSERT_EQ(p.count, 4);
  EXPECT_EQ(p.part[1].str(), "ARCHIV");
  EXPECT_EQ(p.part[3].str(), "VERYLONGDIRE");
  EXPECT_EQ(p.part[4].str(), "X.ZIP");

  std::string many;
  // Builds 25 parts, A to Y; the last five, U to Y, are dropped.
  for (char c = 'A'; c <= 'Y'; ++c) many += std::string("\\") + c;
  p = SplitPath(many);
  EXPECT_TRUE(p.drive.empty());
  ASSERT_EQ(p.count, 20);
  EXPECT_EQ(p.part[1].str(), "A");
  EXPECT_EQ(p.part[20].str(), "T");
}

// The flag decides whether a backslash stands between the mark and the part after it. Without it
// the rest of a cut file name follows the mark directly, as in ShortenPath's result for 14
// columns.
TEST(JoinPath, SkipsEmptyPartsAndClosesUpTheMark) {
  PathParts p;
  p.drive = "D:";
  p.count = 4;
  p.part[1] = "";
  p.part[2] = kMark;
  p.part[3] = "";
  p.part[4] = "ATEI.ZIP";
  EXPECT_EQ(JoinPath(p, true).str(), "D:\\" + kMark + "\\ATEI.ZIP");
  EXPECT_EQ(JoinPath(p, false).str(), "D:\\" + kMark + "ATEI.ZIP");
  // With nothing after the mark, no backslash is left at the end.
  p.part[4] = "";
  EXPECT_EQ(JoinPath(p, false).str(), "D:\\" + kMark);
  // Without a drive the first part opens the path, with no backslash before it.
  p.drive = "";
  p.part[1] = "DIR";
  EXPECT_EQ(JoinPath(p, true).str(), "DIR\\" + kMark);
}

}  // namespace
}  // namespace support
