#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/lzh/lh5_decode.h"
#include "archive/lzh/lh5_encoder.h"
#include "archive/lzh/lh5_work.h"
#include "archive/lzh/lzh_extract.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/lzh/lzh_member.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/target_dir.h"
#include "archive_writers/lzh_builder.h"
#include "base/heap.h"
#include "dos/system.h"
#include "lh5_test_data.h"
#include "lh5_test_io.h"
#include "lzh_drive.h"

namespace archive {
namespace {

namespace fs = std::filesystem;
namespace ts = testing_support;

using lh5_test::Pack;
using lh5_test::Packed;

std::vector<std::int32_t> g_done;
int g_cancelAt = 0;
bool Progress(void*, std::int32_t done, std::int32_t total) {
  g_done.push_back(done);
  EXPECT_GT(total, 0);
  return static_cast<int>(g_done.size()) != g_cancelAt;
}

class Lh5ExtractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLzhUnit();
    ArchiveOptions = 0;
    ArchiveError = 0;
    g_done.clear();
    g_cancelAt = 0;
  }
  void TearDown() override {
    LzhClose();
    InitLzhUnit();
    ArchiveOptions = 0;
    ArchiveSetTargetDir("");
    base::ResetHeapControls();
  }

  std::uint16_t Extract(const std::string& archiveBytes) {
    drive_.Put("A.LZH", archiveBytes);
    fs::remove_all(drive_.Host("OUT"));
    LzhOpen("C:\\A.LZH");
    if (ArchiveError != 0) return ArchiveError;
    FileSpecList specs;
    FileSpecListInit(specs);
    ArchiveSetTargetDir("C:\\OUT");
    ArchiveOptionsSet(ArcOptKeepPaths);
    LzhExtractMatching(specs);
    const std::uint16_t code = ArchiveError;
    LzhClose();
    return code;
  }
  std::string Out(const std::string& name) const {
    return ts::ReadFileBytes(drive_.Host("OUT") / name);
  }
  bool OutExists(const std::string& name) const { return fs::exists(drive_.Host("OUT") / name); }

  lzh_test::Drive drive_;
};

TEST_F(Lh5ExtractTest, MembersOfMakeLzhAndOfOurCompressor) {
  auto inputs = lh5_test::RoundTripInputs();
  // Ours, at both header levels, with the stored attribute and time.
  std::vector<lzh_test::Member> members;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    members.push_back(Packed(inputs[i].name, inputs[i].bytes, static_cast<int>(i % 2)));
    members.back().attribute = i == 0 ? 0x21 : 0x20;
  }
  ASSERT_EQ(Extract(lzh_test::Build(members)), 0);
  for (const auto& in : inputs) EXPECT_TRUE(Out(in.name) == in.bytes) << in.name;
  std::uint8_t attr = 0;
  ASSERT_EQ(dos::Sys().GetAttr("C:\\OUT\\" + std::string(inputs[0].name), attr), 0);
  EXPECT_EQ(attr, 0x21);
  ASSERT_EQ(dos::Sys().GetAttr("C:\\OUT\\" + std::string(inputs[1].name), attr), 0);
  EXPECT_EQ(attr, 0x20);
  dos::File f("C:\\OUT\\" + std::string(inputs[1].name));
  ASSERT_EQ(f.Open(dos::kOpenRead), 0);
  dos::Packed t;
  ASSERT_EQ(f.GetTime(t), 0);
  EXPECT_EQ(t.time, members[1].time);
  EXPECT_EQ(t.date, members[1].date);
  f.Close();

  // make-lzh's, at both header levels.
  FB_REQUIRE(testing_support::kMakeLzh);
  for (int level : {0, 1}) {
    std::string cmd =
        "TZ=UTC " + ts::MakeLzhCommand() + " " + ts::ShellQuote(drive_.Host("M.LZH").string());
    for (const auto& in : inputs) {
      ts::WriteFileBytes(drive_.Host("src") / in.name, in.bytes);
      cmd += " -lh5-:" + std::to_string(level) + ":" + in.name + "=" +
             ts::ShellQuote((drive_.Host("src") / in.name).string());
    }
    ASSERT_EQ(ts::RunCommand(cmd + " >/dev/null 2>&1"), 0);
    ASSERT_EQ(Extract(ts::ReadFileBytes(drive_.Host("M.LZH"))), 0) << level;
    for (const auto& in : inputs) EXPECT_TRUE(Out(in.name) == in.bytes) << in.name << " " << level;
  }
}

TEST_F(Lh5ExtractTest, ArchiveOfTheTimeAgreesWithLhasa) {
  FB_REQUIRE(testing_support::kLegacyFixtures);
  FB_REQUIRE("lhasa");
  const fs::path lzh = ts::LegacyFixtureDir() / "LH5.LZH";
  ASSERT_EQ(Extract(ts::ReadFileBytes(lzh)), 0);
  for (const char* name : {"TESTDAT1.TXT", "TESTDAT2.TXT", "TESTDAT3.TXT"}) {
    std::string theirs = ts::RunCapture("lhasa pq " + ts::ShellQuote(lzh.string()) + " " +
                                        lh5_test::LowerName(name));
    EXPECT_FALSE(theirs.empty());
    EXPECT_TRUE(Out(name) == theirs) << name;
  }
}

// What each failure leaves: its code, and the file kept or erased.
TEST_F(Lh5ExtractTest, FailureCodesAndWhatStays) {
  const std::string text = lh5_test::TextData(40000, 21);

  // A CRC-16 mismatch keeps the file with 9962.
  lzh_test::Member crc = Packed("CRC.TXT", text);
  crc.crc = static_cast<std::uint16_t>(*crc.crc + 1);
  EXPECT_EQ(Extract(lzh_test::Build({crc})), ErrBadCrc);
  EXPECT_TRUE(Out("CRC.TXT") == text);

  // An id whose 4th character is '5' but which is not -lh5-: 9960, no file.
  lzh_test::Member lz5 = Packed("LZ5.TXT", text);
  lz5.method = "-lz5-";
  EXPECT_EQ(Extract(lzh_test::Build({lz5})), ErrUnknownMethod);
  EXPECT_FALSE(OutExists("LZ5.TXT"));

  // Damaged data: 9964 and the file erased.
  lzh_test::Member bad = Packed("BAD.TXT", text);
  bad.data[2] = '\xFF';  // a code-length count of 31
  EXPECT_EQ(Extract(lzh_test::Build({bad})), ErrBadArchiveData);
  EXPECT_FALSE(OutExists("BAD.TXT"));

  // A last match beyond the original size is clipped to it; the CRC of
  // the whole match then fails: 9962, and the file of the original size
  // stays.
  const std::string runs = "abcdefgh" + std::string(100, 'z');
  lzh_test::Member longer = Packed("LONG.TXT", runs);
  longer.originalSize = static_cast<std::uint32_t>(runs.size() - 1);
  EXPECT_EQ(Extract(lzh_test::Build({longer})), ErrBadCrc);
  EXPECT_TRUE(Out("LONG.TXT") == runs.substr(0, runs.size() - 1));

  // A false progress answer: 2926, the file erased, the run ends there.
  LzhSetProgressHandler(Progress);
  g_cancelAt = 2;
  EXPECT_EQ(Extract(lzh_test::Build({Packed("STOP.TXT", text), Packed("NEXT.TXT", text)})),
            ErrCancelled);
  EXPECT_FALSE(OutExists("STOP.TXT"));
  EXPECT_FALSE(OutExists("NEXT.TXT"));

  // No work memory: 8 and no file.
  LzhSetProgressHandler(nullptr);
  const std::string mem = lzh_test::Build({Packed("MEM.TXT", text)});
  base::FailAllocationsAtLeast(kLh5WorkBytes);
  EXPECT_EQ(Extract(mem), ErrNoMemory);
  EXPECT_FALSE(OutExists("MEM.TXT"));
}

// Extended headers of types the reader does not keep stay counted in the
// packed size, so the decoder may read on into the next header; the
// original size ends the member all the same. Kept ones are taken off.
TEST_F(Lh5ExtractTest, ExtendedHeadersInThePackedSize) {
  const std::string a = lh5_test::TextData(30000, 23);
  const std::string b = lh5_test::BinaryData(20000, 24);
  lzh_test::Member first = Packed("A.TXT", a);
  first.ext = {std::string("\x41") + std::string(40, 'x'), std::string("\x40\x20\x00")};
  lzh_test::Member second = Packed("B.DAT", b);
  second.ext = {std::string("\x02") + "SUB\xFF"};
  ASSERT_EQ(Extract(lzh_test::Build({first, second})), 0);
  EXPECT_TRUE(Out("A.TXT") == a);
  EXPECT_TRUE(Out("SUB/B.DAT") == b);
}

TEST_F(Lh5ExtractTest, ProgressThroughTheHandler) {
  const std::string text = lh5_test::TextData(40000, 22);
  LzhSetProgressHandler(Progress);
  ASSERT_EQ(Extract(lzh_test::Build({Packed("P.TXT", text)})), 0);
  // Four calls at the multiples of 8192, one at the end; done grows by
  // whole ring slices and the last slice.
  ASSERT_EQ(g_done.size(), 5u);
  for (std::size_t i = 0; i + 1 < g_done.size(); ++i) {
    EXPECT_EQ(g_done[i] % 16384, 0);
    EXPECT_LE(g_done[i], g_done[i + 1]);
  }
  EXPECT_EQ(g_done.back(), 40000);
}

}  // namespace
}  // namespace archive
