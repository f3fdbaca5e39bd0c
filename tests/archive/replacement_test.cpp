// A member that replaces an existing file: the old file is lost only to a
// complete new one, on every path of both drivers.
#include <gtest/gtest.h>

#include <cerrno>

#include "archive_writers/lzh_builder.h"
#include "archive_writers/zip_builder.h"
#include "lh5_test_io.h"
#include "scaffold/fault_host.h"
#include "watched_target.h"

namespace archive_test {
namespace {

class ReplacementTest : public WatchedTargetTest {
 protected:
  // Restarts the drives with the given faults.
  void WithFaults(dos::Faults f) {
    faults_ = std::move(f);
    sys_.reset();
    Start(dos::MakeFaultHost(config_, faults_));
  }
  dos::Faults faults_;
};

std::string Repeated(std::size_t size) {
  std::string s;
  while (s.size() < size) s += "abcdefgh";
  s.resize(size);
  return s;
}

// The size cuts the member's last match short: the match is clipped.
TEST_F(ReplacementTest, ALastMatchIsClippedToTheMemberSize) {
  const std::string full = Repeated(512);
  lzh_test::Member m = lh5_test::Packed("OUT\\OLD.TXT", full);
  m.name = "OLD.TXT";
  m.originalSize = 500;
  m.crc = lzh_test::Crc16(full.substr(0, 500));
  archive::ArchiveSetTargetDir("C:\\OUT");
  EXPECT_EQ(RunLzh(lzh_test::Build({m})), 0);
  EXPECT_EQ(Read(Out("OLD.TXT")), full.substr(0, 500));
  EXPECT_EQ(Changes(), std::vector<std::string>{"~c/OUT/OLD.TXT"});
}

TEST_F(ReplacementTest, AFailureAfterTheOutputWasMadeKeepsTheOldFile) {
  const std::string text = Repeated(3000);
  lzh_test::Member damaged = lh5_test::Packed("OLD.TXT", text);
  damaged.data.replace(damaged.data.size() / 2, 40, std::string(40, '\xFF'));
  ZipBuilder badDeflate;
  BuiltMember bad = Stored("OLD.TXT", text);
  bad.method = 8;
  bad.data = std::string(20, '\xFF');
  badDeflate.members.push_back(bad);
  ZipBuilder stored;
  stored.members.push_back(Stored("OLD.TXT", text));
  // Renames: the old file to a hidden name, then the new file to its name.
  const dos::FailNth firstRename{dos::HostOp::Rename, "*.NEW", 1, EIO};
  const dos::FailNth secondRename{dos::HostOp::Rename, "OLD.TXT", 1, EIO};
  struct Case {
    const char* what;
    bool lzh;
    std::string archive;
    std::vector<dos::FailNth> faults;
    std::uint16_t code;
  };
  const Case cases[] = {
      {"damaged -lh5-", true, lzh_test::Build({damaged}), {}, archive::ErrBadArchiveData},
      {"damaged deflate", false, badDeflate.Build(), {}, archive::ErrBadArchiveData},
      {"-lh5-, first rename",
       true,
       lzh_test::Build({lh5_test::Packed("OLD.TXT", text)}),
       {firstRename},
       dos::kGeneralFailure},
      {"-lh5-, second rename",
       true,
       lzh_test::Build({lh5_test::Packed("OLD.TXT", text)}),
       {secondRename},
       dos::kGeneralFailure},
      {"-lh0-, second rename",
       true,
       lzh_test::Build({lzh_test::Stored("OLD.TXT", text)}),
       {secondRename},
       dos::kGeneralFailure},
      {"stored, second rename", false, stored.Build(), {secondRename}, dos::kGeneralFailure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dos::Faults f;
    f.failNth = c.faults;
    WithFaults(f);
    EXPECT_EQ(c.lzh ? RunLzh(c.archive) : RunZip(c.archive), c.code);
    EXPECT_EQ(Read(Out("OLD.TXT")), kOldBytes);
    EXPECT_EQ(Changes(), std::vector<std::string>{});
  }
}

// Once a member is settled, nothing but its file is left where it went: no
// hidden copy of the file it replaced stays for the rest of the run.
TEST_F(ReplacementTest, AFinishedMemberLeavesNoCopyOfTheReplacedFile) {
  const std::string text = Repeated(3000);
  ZipBuilder stored;
  stored.members.push_back(Stored("OLD.TXT", text));
  const struct {
    const char* what;
    bool lzh;
    std::string archive;
  } cases[] = {
      {"stored", false, stored.Build()},
      {"-lh5-", true, lzh_test::Build({lh5_test::Packed("OLD.TXT", text)})},
      {"-lh0-", true, lzh_test::Build({lzh_test::Stored("OLD.TXT", text)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(Out("OLD.TXT"), kOldBytes);
    archive::ArchiveSetTargetDir("C:\\OUT");
    EXPECT_EQ(c.lzh ? RunLzh(c.archive) : RunZip(c.archive), 0);
    EXPECT_EQ(Read(Out("OLD.TXT")), text);
    EXPECT_EQ(Changes(), std::vector<std::string>{"~c/OUT/OLD.TXT"});
  }
}

}  // namespace
}  // namespace archive_test
