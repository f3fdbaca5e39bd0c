/*
 * Checks three pieces of global engine state: the option bits, the target directory and the error
 * word. Because they outlive a test, each test sets its own starting value and leaves zero or an
 * empty directory behind, so the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/target_dir.h"

namespace {

using namespace archive;

TEST(ArchiveOptionsTest, SetClearAndTestEveryGivenBit) {
  ArchiveOptions = 0;
  // An empty mask asks for no bit, so it is met even with no option set.
  EXPECT_TRUE(ArchiveOptionsTest(0));
  ArchiveOptionsSet(ArcOptKeepPaths);
  EXPECT_TRUE(ArchiveOptionsTest(ArcOptKeepPaths));
  EXPECT_FALSE(ArchiveOptionsTest(ArcOptKeepPaths | ArcOptPassComment));
  ArchiveOptionsSet(ArcOptPassComment);
  EXPECT_TRUE(ArchiveOptionsTest(0x0003));
  ArchiveOptionsClear(ArcOptKeepPaths);
  EXPECT_EQ(ArchiveOptions, ArcOptPassComment);
  EXPECT_FALSE(ArchiveOptionsTest(0x0003));
  ArchiveOptionsClear(0xFFFF);
  EXPECT_EQ(ArchiveOptions, 0);
}

TEST(ArchiveTargetDirTest, BackslashIsAppendedUnlessEmptyDriveOrPresent) {
  // The result holds at most 79 characters, and the cut comes before the check for a backslash: 78
  // letters plus "\XYZ" keep their own backslash, while 79 letters leave no room for one.
  const std::string long79 = std::string(78, 'A') + "B";  // 79th character not '\' or ':'
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"D:", "D:"},
      {"C:\\ZIPS", "C:\\ZIPS\\"},
      {"C:\\ZIPS\\", "C:\\ZIPS\\"},
      {"ZIPS", "ZIPS\\"},
      {long79, long79},
      {long79 + "CDE", long79},
      {std::string(78, 'A'), std::string(78, 'A') + "\\"},
      {std::string(78, 'A') + "\\XYZ", std::string(78, 'A') + "\\"},
  };
  for (const auto& c : cases) {
    ArchiveSetTargetDir(c.in);
    EXPECT_EQ(ArchiveTargetDir.str(), c.out) << c.in;
  }
  ArchiveSetTargetDir("");
}

TEST(ArchiveErrorTest, TheWordKeepsItsCodeUntilWritten) {
  ArchiveError = ErrEntryBadCrc;
  EXPECT_EQ(GetArchiveError(), 19962);
  EXPECT_EQ(GetArchiveError(), 19962);
  ArchiveError = 0;
}

}  // namespace
