// The older methods through the extraction driver: real archives extracted
// to files, damaged and crafted members, cancellation and missing memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_explode.h"
#include "archive/zip/zip_extract.h"
#include "archive/zip/zip_handlers.h"
#include "base/heap.h"
#include "common/test_support.h"
#include "dos/system.h"
#include "scaffold/test_config.h"
#include "zip_old_test_support.h"

namespace {

namespace fs = std::filesystem;
using zip_old_testing::BitWriter;
using zip_old_testing::LocalMember;

class ZipOldExtractTest : public ::testing::Test {
 protected:
  ZipOldExtractTest() {
    fs::create_directories(tmp_ / "c" / "OUT");
    system_ = std::make_unique<dos::ScopedSystem>(dos::TestConfig({{'C', tmp_ / "c"}}));
    archive::ArchiveOptionsClear(archive::ArcOptKeepPaths | archive::ArcOptPassComment);
    archive::ArchiveSetTargetDir("C:\\OUT");
  }
  ~ZipOldExtractTest() override {
    archive::ZipSetProgressHandler(nullptr);
    base::ResetHeapControls();
  }

  // Extracts every member of the archive; the archive error word after it.
  std::uint16_t Extract(const std::string& zip) {
    testing_support::WriteFileBytes(tmp_ / "c" / "A.ZIP", zip);
    std::size_t heapBefore = base::HeapInUse();
    archive::ZipOpen("C:\\A.ZIP");
    std::uint16_t code = archive::ArchiveError;
    if (code == 0) {
      archive::FileSpecList all;
      archive::FileSpecListInit(all);
      archive::ZipExtractMatching(all);
      code = archive::ArchiveError;
      archive::ZipClose();
    }
    EXPECT_EQ(base::HeapInUse(), heapBefore);
    return code;
  }

  // The extracted file of a member, found whatever the host's case.
  std::optional<std::string> Output(const std::string& name) {
    for (const auto& e : fs::directory_iterator(tmp_ / "c" / "OUT")) {
      std::string host = e.path().filename().string();
      if (std::equal(host.begin(), host.end(), name.begin(), name.end(),
                     [](char a, char b) { return std::toupper(a) == std::toupper(b); }))
        return testing_support::ReadFileBytes(e.path());
    }
    return std::nullopt;
  }

  testing_support::TempDir tmp_;
  std::unique_ptr<dos::ScopedSystem> system_;
};

fs::path Legacy(const char* name) { return testing_support::LegacyFixtureDir() / name; }

// What each member of a real archive holds, from `unzip -p` on the archive
// or, for a reduced member, on its twin in Zip.shrink.zip.
std::string Expected(const char* archive, const std::string& name, std::uint16_t method) {
  return zip_old_testing::UnzipMember(
      Legacy(method >= 2 && method <= 5 ? "Zip.shrink.zip" : archive), name);
}

const char* const kArchives[] = {"SHRUNK.ZIP",
                                 "Zip.shrink.zip",
                                 "Zip.reduce1.zip",
                                 "Zip.reduce2.zip",
                                 "Zip.reduce3.zip",
                                 "Zip.reduce4.zip",
                                 "imploding-4Kdict-2trees.zip",
                                 "imploding-8Kdict-3trees.zip"};

TEST_F(ZipOldExtractTest, RealArchivesExtractByteForByte) {
  FB_REQUIRE(testing_support::kLegacyFixtures);
  FB_REQUIRE("unzip");
  for (const char* name : kArchives) {
    SCOPED_TRACE(name);
    fs::remove_all(tmp_ / "c" / "OUT");
    fs::create_directory(tmp_ / "c" / "OUT");
    ASSERT_EQ(Extract(testing_support::ReadFileBytes(Legacy(name))), 0);
    for (const LocalMember& m : zip_old_testing::ReadLocalMembers(Legacy(name))) {
      SCOPED_TRACE(m.name);
      std::optional<std::string> got = Output(m.name);
      ASSERT_TRUE(got.has_value());
      std::string want = Expected(name, m.name, m.method);
      EXPECT_EQ(got->size(), want.size());
      EXPECT_TRUE(*got == want);
    }
  }
}

// Each member of methods 1 to 6, alone in an archive, with one byte of its
// compressed data changed: the CRC-32 or the decoder reports it; a member
// with a decoder error leaves no file.
TEST_F(ZipOldExtractTest, DamagedMembersEndWithBadCrcOrBadData) {
  FB_REQUIRE(testing_support::kLegacyFixtures);
  for (const char* name : kArchives) {
    for (const LocalMember& m : zip_old_testing::ReadLocalMembers(Legacy(name))) {
      if (m.method < 1 || m.method > 6) continue;
      for (int quarter : {1, 2, 3}) {
        SCOPED_TRACE(std::string(name) + " " + m.name + " at quarter " + std::to_string(quarter));
        LocalMember damaged = m;
        std::size_t at = damaged.data.size() * static_cast<std::size_t>(quarter) / 4;
        damaged.data[at] = static_cast<char>(damaged.data[at] ^ 0x5A);
        std::uint16_t code = Extract(zip_old_testing::MakeZip({damaged}));
        EXPECT_TRUE(code == archive::ErrEntryBadCrc || code == archive::ErrBadArchiveData) << code;
        EXPECT_EQ(Output(m.name).has_value(), code == archive::ErrEntryBadCrc);
      }
    }
  }
}

LocalMember Crafted(std::uint16_t method, std::uint16_t flags, std::string data) {
  LocalMember m;
  m.name = "CRAFTED.BIN";
  m.method = method;
  m.flags = flags;
  m.size = 1000;
  m.data = std::move(data);
  return m;
}

TEST_F(ZipOldExtractTest, DataBeyondTheTablesEndsWithBadDataAndNoFile) {
  // Shrink: four steps to 13 bits, then one more.
  BitWriter tooWide;
  tooWide.Put('A', 9);
  for (int size = 9; size <= 13; ++size) tooWide.Put(256, size).Put(1, size);
  tooWide.Put('B', 13);
  // Shrink: a code not defined whose previous code is not defined either.
  BitWriter endless;
  endless.Put('A', 9).Put(300, 9).Put(301, 9).Put(0, 9);
  // Reduce: the follower set of 255 claims 33 followers.
  BitWriter followers;
  followers.Put(33, 6);
  for (int i = 0; i < 40; ++i) followers.Put('F', 8);
  // Implode: 17 x 16 entries for the 256 literals.
  BitWriter literals;
  literals.Put(16, 8);
  for (int i = 0; i < 17; ++i) literals.Put(0xF7, 8);
  literals.Put(0, 32);
  struct Case {
    const char* what;
    LocalMember member;
  };
  const Case cases[] = {
      {"shrink code size beyond 13 bits", Crafted(1, 0, tooWide.Finish())},
      {"shrink chain beyond the stack", Crafted(1, 0, endless.Finish())},
      {"reduce follower count above 32", Crafted(2, 0, followers.Finish())},
      {"implode length table beyond its tree", Crafted(6, 4, literals.Finish())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Extract(zip_old_testing::MakeZip({c.member})), archive::ErrBadArchiveData);
    EXPECT_FALSE(Output("CRAFTED.BIN").has_value());
  }
}

bool Refuse(void*, std::int32_t, std::int32_t) { return false; }

// A progress handler that refuses ends every method with 2926 and no file;
// the decoders' own codes do not replace it.
TEST_F(ZipOldExtractTest, CancelledMembersLeaveNoFile) {
  FB_REQUIRE(testing_support::kLegacyFixtures);
  struct Case {
    const char* archive;
    const char* member;  // larger than one output block
  };
  const Case cases[] = {{"Zip.shrink.zip", "TEST.EXE"},
                        {"Zip.reduce1.zip", "TEST.EXE"},
                        {"Zip.reduce4.zip", "TEST.JPG"},
                        {"imploding-8Kdict-3trees.zip", "LICENSE.TXT"}};
  archive::ZipSetProgressHandler(&Refuse);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive);
    for (const LocalMember& m : zip_old_testing::ReadLocalMembers(Legacy(c.archive))) {
      if (m.name != c.member) continue;
      EXPECT_EQ(Extract(zip_old_testing::MakeZip({m})), archive::ErrCancelled);
      EXPECT_FALSE(Output(m.name).has_value());
    }
  }
}

TEST_F(ZipOldExtractTest, TableWithoutMemoryEndsWithNoMemoryAndNoFile) {
  FB_REQUIRE(testing_support::kLegacyFixtures);
  // The shrink prefix table and the follower sets are the largest requests
  // of their members; the driver's buffers are smaller.
  const char* const archives[] = {"Zip.shrink.zip", "Zip.reduce2.zip"};
  for (const char* name : archives) {
    SCOPED_TRACE(name);
    LocalMember m = zip_old_testing::ReadLocalMembers(Legacy(name))[1];  // TEST.EXE
    base::FailAllocationsAtLeast(8194);
    EXPECT_EQ(Extract(zip_old_testing::MakeZip({m})), archive::ErrNoMemory);
    base::ResetHeapControls();
    EXPECT_FALSE(Output(m.name).has_value());
  }
}

}  // namespace

// Random imploded streams of every flag combination, their length tables
// complete, over- or under-full, through the driver and through the byte
// reader in memory: the same bytes and the same code, whether the member
// ends with its input or at a declared size in the middle of a copy.
TEST_F(ZipOldExtractTest, ImplodedMembersDecodeLikeTheByteReader) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 48; ++round) {
    SCOPED_TRACE(round);
    const std::uint16_t flags = static_cast<std::uint16_t>((round % 4) * 2);
    BitWriter w;
    for (int tree = (flags & 4) ? 0 : 1; tree < 3; ++tree) {
      const int n = tree == 0 ? 256 : 64;
      const int maxNibble = round % 3 == 0 ? 15 : 3 + round % 9;
      std::vector<int> bytes;
      for (int filled = 0; filled < n && bytes.size() < 256;) {
        int repeat = std::min(1 + static_cast<int>(rng() % 16), n - filled);
        if (round % 5 == 0 && filled + repeat > n / 2) break;  // entries left out
        bytes.push_back((repeat - 1) << 4 | static_cast<int>(rng() % (maxNibble + 1)));
        filled += repeat;
      }
      w.Put(static_cast<std::uint32_t>(bytes.size() - 1), 8);
      for (int b : bytes) w.Put(static_cast<std::uint32_t>(b), 8);
    }
    std::string data = w.Finish();
    for (int i = 0; i < 6000; ++i) data.push_back(static_cast<char>(rng()));
    const auto whole = zip_old_testing::DecodeInMemory(data, [&](zip_old_testing::MemoryStream& s) {
      return archive::ExplodeStream(s, flags, 0x7FFFFFFF);
    });
    for (std::size_t size : {whole.output.size(), whole.output.size() / 2}) {
      const auto ref = zip_old_testing::DecodeInMemory(data, [&](zip_old_testing::MemoryStream& s) {
        return archive::ExplodeStream(s, flags, static_cast<std::int32_t>(size));
      });
      const std::string kept = ref.output.substr(0, size);
      LocalMember m{
          "R.DAT", flags, 6, zip_old_testing::Crc32(kept), static_cast<std::uint32_t>(size), data};
      fs::remove_all(tmp_ / "c" / "OUT");
      fs::create_directory(tmp_ / "c" / "OUT");
      const std::uint16_t code = Extract(zip_old_testing::MakeZip({m}));
      if (ref.code != 0) {
        EXPECT_EQ(code, ref.code) << size;
        continue;
      }
      EXPECT_EQ(code, ref.output.size() > size ? archive::ErrEntryBadCrc : 0) << size;
      EXPECT_TRUE(Output("R.DAT") == kept) << size;
    }
  }
}
