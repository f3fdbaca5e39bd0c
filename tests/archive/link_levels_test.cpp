// Output paths below the target are never followed through a symbolic
// link; the target itself may lie behind one.
#include <gtest/gtest.h>

#include <algorithm>

#include "archive_writers/lzh_builder.h"
#include "archive_writers/zip_builder.h"
#include "scaffold/fault_host.h"
#include "watched_target.h"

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

// A folder below the target swapped for a link to the outside folder while
// a run writes into it: before a member is created (the next member of the
// run still goes into the folder held for it), or before a cancelled
// member is erased. The outside folder holds a file of the member's name.
TEST_F(LinkLevelsTest, AFolderSwappedForALinkDuringARunIsNotFollowed) {
  struct Case {
    const char* when;
    dos::HostOp op;
    int cancelAfter;  // progress calls before the cancel; -1 none
    std::uint16_t code;
    std::vector<std::string> keptInSub;  // files in the folder moved aside
  };
  const Case cases[] = {
      {"before the second member's create", dos::HostOp::Open, -1, 0, {"A.TXT", "B.TXT"}},
      {"before the cancelled member's erase", dos::HostOp::Unlink, 0, archive::ErrCancelled, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    std::filesystem::remove_all(Out("SUB"));
    std::filesystem::remove_all(Out("SUB~"));
    Write(tmp_ / "outside" / "B.TXT", "the outside folder's own\r\n");
    dos::Faults faults;
    dos::SwapFolder swap;
    swap.op = c.op;
    swap.glob = "B.TXT";
    swap.to = (tmp_ / "outside").string();
    swap.below = C("OUT").string();
    faults.swaps = {swap};
    sys_.reset();
    Start(dos::MakeFaultHost(config_, faults));
    g_log.cancelAfter = c.cancelAfter;
    ZipBuilder b;
    // A cancel comes at the first member's first progress call.
    if (c.cancelAfter < 0) b.members.push_back(Stored("SUB/A.TXT", "first"));
    b.members.push_back(Stored("SUB/B.TXT", std::string(100000, 'b')));
    EXPECT_EQ(RunZip(b.Build()), c.code);
    g_log.cancelAfter = -1;
    EXPECT_EQ(faults.swaps[0].swapped, Out("SUB").string()) << "the swap was made";
    for (const std::string& change : Changes())
      EXPECT_NE(change.substr(1, 8), "outside/") << change;
    EXPECT_EQ(Read(tmp_ / "outside" / "B.TXT"), "the outside folder's own\r\n");
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(Out("SUB~")))
      kept.push_back(e.path().filename().string());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, c.keptInSub);
  }
}

}  // namespace
}  // namespace archive_test
