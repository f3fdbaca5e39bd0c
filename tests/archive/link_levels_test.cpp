// Output paths below the target are never followed through a symbolic
// link; the target itself may lie behind one.
#include <gtest/gtest.h>

#include "lzh_test_archive.h"
#include "watched_target.h"
#include "zip_builder.h"

namespace archive_test {
namespace {

class LinkLevelsTest : public WatchedTargetTest {};

TEST_F(LinkLevelsTest, MembersThroughALinkBelowTheTargetAreRefused) {
  const char* const names[] = {"LNK/x", "LNK/sub/y", "LNK/NEWDIR/", "lnk/sub/"};
  for (const char* name : names) {
    for (bool lzh : {false, true}) {
      SCOPED_TRACE(std::string(name) + (lzh ? " LZH" : " ZIP"));
      std::string stored = name;
      const std::string data = stored.back() == '/' ? "" : "written through the link";
      std::uint16_t code = 0;
      if (lzh) {
        for (char& c : stored) c = c == '/' ? '\\' : c;
        code = RunLzh(lzh_test::Build({lzh_test::Stored(stored, data)}));
      } else {
        ZipBuilder b;
        b.members.push_back(Stored(stored, data));
        code = RunZip(b.Build());
      }
      EXPECT_EQ(code, archive::ErrEntryCreateFailed);
      EXPECT_EQ(Changes(), std::vector<std::string>{});
      EXPECT_EQ(Read(Out("OLD.TXT")), kOldBytes);
    }
  }
}

TEST_F(LinkLevelsTest, ATargetBehindALinkIsFollowed) {
  std::filesystem::create_directory(tmp_ / "real");
  std::filesystem::create_directory_symlink(tmp_ / "real", C("TGT"));
  archive::ArchiveSetTargetDir("C:\\TGT");
  ZipBuilder b;
  b.members.push_back(Stored("a/b.txt", "in the real folder"));
  b.members.push_back(Stored("c/", ""));
  EXPECT_EQ(RunZip(b.Build()), 0);
  EXPECT_EQ(Changes(), (std::vector<std::string>{"+real/a", "+real/a/b.txt", "+real/c"}));
  EXPECT_EQ(Read(tmp_ / "real" / "a" / "b.txt"), "in the real folder");
}

}  // namespace
}  // namespace archive_test
