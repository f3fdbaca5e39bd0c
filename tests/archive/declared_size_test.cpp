// A member never writes more than the size its header declares, nor more
// than the largest file the system holds.
#include <gtest/gtest.h>

#include "archive_writers/lzh_builder.h"
#include "archive_writers/zip_builder.h"
#include "lh5_test_io.h"
#include "scaffold/sink_host.h"
#include "watched_target.h"

namespace archive_test {
namespace {

class DeclaredSizeTest : public WatchedTargetTest {};

// A deflate stream of 'A' and then `matches` copies of 258 bytes.
std::string RunOfA(int matches) {
  DeflateWriter w;
  w.Bits(1, 1).Bits(1, 2).FixedLiteral('A');
  for (int i = 0; i < matches; ++i) w.FixedLiteral(285).FixedDistance(0);
  return w.FixedLiteral(256).Finish();
}

// A ZIP stream with more than it declares keeps the declared bytes with
// 19962, as a bad CRC keeps its file.
TEST_F(DeclaredSizeTest, AZipMemberStopsAtItsDeclaredSize) {
  struct Case {
    const char* what;
    std::uint16_t method;
    std::string data;
    std::string kept;
  };
  const Case cases[] = {
      {"stored", 0, "member data and more", "member"},
      {"deflated", 8, RunOfA(400), std::string(1000, 'A')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuiltMember m = Stored("BIG.BIN", c.kept);
    m.method = c.method;
    m.data = c.data;
    ZipBuilder b;
    b.members.push_back(m);
    EXPECT_EQ(RunZip(b.Build()), archive::ErrEntryBadCrc);
    EXPECT_EQ(Read(Out("BIG.BIN")), c.kept);
    EXPECT_EQ(Changes(), std::vector<std::string>{"+c/OUT/BIG.BIN"});
    std::filesystem::remove(Out("BIG.BIN"));
  }
}

// Past its packed data the -lh5- decoder has only its look-ahead: a
// stream that needs more bits is damaged, and neither its file nor the
// old one it replaces is changed.
TEST_F(DeclaredSizeTest, AnLh5MemberDoesNotDecodePastItsPackedData) {
  const std::string text(3000, 'x');
  struct Case {
    const char* what;
    std::string packed;
    std::uint32_t size;
  };
  const std::string whole = lh5_test::Pack(text);
  const Case cases[] = {
      {"seven packed bytes that claim 1 GiB", std::string(7, '\0'), 1u << 30},
      {"a real stream that claims more than it holds", whole, 1u << 20},
      {"a real stream cut short", whole.substr(0, whole.size() - 1), 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"NEW.TXT", "OLD.TXT"}) {
      lzh_test::Member m;
      m.method = "-lh5-";
      m.name = name;
      m.data = c.packed;
      m.originalSize = c.size;
      m.crc = lzh_test::Crc16(text);
      m.level = 1;
      EXPECT_EQ(RunLzh(lzh_test::Build({m})), archive::ErrBadArchiveData);
      EXPECT_EQ(Changes(), std::vector<std::string>{});
    }
  }
}

// A ZIP member that inflates past 2 GiB stops at the file cap with 101:
// the counters do not overflow, the partial file goes, the old one stays.
TEST_F(DeclaredSizeTest, AZipMemberEndsAtTheFileCap) {
  BuiltMember m = Stored("OLD.TXT", "");
  m.method = 8;
  m.data = RunOfA(0x7FFFFFFF / 258 + 2);
  m.size = 0xFFFFFFFFu;
  ZipBuilder b;
  b.members.push_back(m);
  auto host = std::make_unique<SinkHost>();
  SinkHost* sink = host.get();
  sys_.reset();
  Start(std::move(host));
  EXPECT_EQ(RunZip(b.Build()), dos::kWriteShort);
  EXPECT_EQ(sink->dropped, 0x7FFFFFFF);
  EXPECT_EQ(Changes(), std::vector<std::string>{});
  EXPECT_EQ(Read(Out("OLD.TXT")), kOldBytes);
}

// A member beyond the file cap of 2 GiB - 1 is refused before its file is
// made; sizes of 2^31 and more are not negative.
TEST_F(DeclaredSizeTest, AnLzhMemberBeyondTheFileCapLeavesNothing) {
  for (std::uint32_t size : {0x80000000u, 0xFFFFFFFFu}) {
    for (const char* method : {"-lh0-", "-lh1-", "-lh5-"}) {
      SCOPED_TRACE(std::string(method) + " " + std::to_string(size));
      for (const char* name : {"NEW.TXT", "OLD.TXT"}) {
        lzh_test::Member m = lzh_test::Stored(name, "");
        m.method = method;
        m.originalSize = size;
        m.crc = 0;
        EXPECT_EQ(RunLzh(lzh_test::Build({m})), archive::ErrWriteFailed);
        EXPECT_EQ(Changes(), std::vector<std::string>{});
      }
    }
  }
}

}  // namespace
}  // namespace archive_test
