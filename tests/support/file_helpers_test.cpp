#include "support/file_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "base/heap.h"
#include "common/test_support.h"
#include "dos/config.h"
#include "dos/faults.h"
#include "dos/find.h"
#include "dos/system.h"
#include "scaffold/test_config.h"
#include "support/program_dir.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

// Drives C: and D: in a temporary folder, with a printer sink.
class FileHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tmp_ / "c");
    fs::create_directories(tmp_ / "d" / "TOOLS");
    WriteFileBytes(tmp_ / "d" / "README.TXT", "hello");
    // At 200000 bytes this file is far larger than the 1000-byte heap used later, so copying it
    // there takes many blocks.
    WriteFileBytes(tmp_ / "d" / "TOOLS" / "BIG.DAT", std::string(200000, 'x'));
    Start();
  }
  void Start() {
    // The old system is ended before the next is created, so a test can call Start again in
    // mid-course. The folders and their files are kept.
    sys_.reset();
    dos::Config config = dos::TestConfig({{'C', tmp_ / "c"}, {'D', tmp_ / "d"}});
    config.faults = &faults_;
    config.lpt1 = tmp_ / "lpt1.out";
    sys_.emplace(config);
  }
  fs::path D(const std::string& name) const { return tmp_ / "d" / name; }

  testing_support::TempDir tmp_;
  dos::Faults faults_;
  std::optional<dos::ScopedSystem> sys_;
};

TEST(EntryKindOfAttr, DirectoryBeforeVolumeBeforeFile) {
  // Bit 0x10 wins over 0x08, so 0x18 is a directory, and 0x08 wins over the remaining bits, so
  // 0x28 is a volume label. Read-only, hidden and system bits (0x07) still mean a file.
  struct Case {
    std::uint8_t attr;
    AttrKind want;
  } cases[] = {
      {0x30, AttrDirectory}, {0x10, AttrDirectory}, {0x18, AttrDirectory}, {0x08, AttrVolume},
      {0x28, AttrVolume},    {0x20, AttrFile},      {0x00, AttrFile},      {0x07, AttrFile},
  };
  for (const auto& c : cases) EXPECT_EQ(EntryKindOfAttr(c.attr), c.want) << int(c.attr);
}

TEST_F(FileHelpers, FileExistsOnlyForPlainFiles) {
  struct Case {
    std::string name;
    bool want;
  } cases[] = {
      {"D:\\README.TXT", true},
      {"d:\\readme.txt", true},
      {"D:\\TOOLS\\BIG.DAT", true},
      {"D:\\TOOLS", false},
      {"D:\\", false},
      {"D:\\MISSING.TXT", false},
      {"", false},
      {"X:\\README.TXT", false},
      {"A:\\README.TXT", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExists(c.name), c.want) << c.name;
}

TEST_F(FileHelpers, IsDirectoryWithAndWithoutTrailingBackslash) {
  struct Case {
    // A trailing backslash, even one followed by a blank, does not change the answer, and a bare
    // drive such as "D:" counts as a directory.
    std::string path;
    bool want;
  } cases[] = {
      {"D:", true},
      {"D:\\", true},
      {"D:\\TOOLS\\", true},
      {"D:\\TOOLS", true},
      {"D:\\TOOLS\\ ", true},
      {"d:\\tools", true},
      {"D:\\README.TXT", false},
      {"D:\\MISSING", false},
      {"X:", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDirectory(c.path), c.want) << c.path;
}

TEST_F(FileHelpers, FileSizeOfTheFirstMatch) {
  // A size of 0 can mean no match or a directory, so it does not prove that a file is missing or
  // empty.
  struct Case {
    std::string name;
    std::int32_t want;
  } cases[] = {
      {"D:\\README.TXT", 5}, {"D:\\TOOLS\\BIG.DAT", 200000}, {"D:\\TOOLS\\*.DAT", 200000},
      {"D:\\TOOLS\\*.*", 0},  // "." comes first in a subdirectory
      {"D:\\*.TXT", 5},      {"D:\\MISSING.TXT", 0},         {"D:\\*.ZIP", 0},
      {"X:\\README.TXT", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FileSizeOf(c.name), c.want) << c.name;
  // With several matches, the first entry that the directory search finds.
  dos::FindRec first;
  ASSERT_EQ(dos::Sys().FindFirst("D:\\TOOLS\\*.*", dos::kAttrAny, first), dos::kOk);
  WriteFileBytes(D("TOOLS") / "ZZ.DAT", "12");
  ASSERT_EQ(dos::Sys().FindFirst("D:\\TOOLS\\*.DAT", dos::kAttrAny, first), dos::kOk);
  // Two files of 200000 and 2 bytes now match. The expected size comes from the same search
  // because the order of entries is not fixed by the test.
  EXPECT_EQ(FileSizeOf("D:\\TOOLS\\*.DAT"), first.size);
}

TEST_F(FileHelpers, DeleteFileForcedRemovesReadOnlyFiles) {
  ASSERT_EQ(dos::Sys().SetAttr("D:\\README.TXT", dos::kAttrReadOnly | dos::kAttrHidden), dos::kOk);
  EXPECT_TRUE(DeleteFileForced("D:\\README.TXT"));
  EXPECT_FALSE(fs::exists(D("README.TXT")));
  // A missing file counts as success: the result tells that no such file remains, not that one was
  // erased.
  EXPECT_TRUE(DeleteFileForced("D:\\MISSING.TXT"));

  // A file that cannot be erased stays, and that is reported.
  faults_.drives['D'].writeProtected = true;
  EXPECT_FALSE(DeleteFileForced("D:\\TOOLS\\BIG.DAT"));
  EXPECT_TRUE(fs::exists(D("TOOLS") / "BIG.DAT"));
}

TEST_F(FileHelpers, CopyFileBufferedToAFileAndToThePrinter) {
  // The read-only bit makes the attribute comparison below meaningful, and it also means that the
  // copy must be written before it receives its attributes.
  ASSERT_EQ(dos::Sys().SetAttr("D:\\TOOLS\\BIG.DAT", dos::kAttrArchive | dos::kAttrReadOnly),
            dos::kOk);
  EXPECT_TRUE(CopyFileBuffered("D:\\TOOLS\\BIG.DAT", "C:\\COPY.DAT"));
  EXPECT_EQ(ReadFileBytes(tmp_ / "c" / "COPY.DAT"), std::string(200000, 'x'));
  dos::FindRec from, to;
  ASSERT_EQ(dos::Sys().FindFirst("D:\\TOOLS\\BIG.DAT", dos::kAttrAny, from), dos::kOk);
  ASSERT_EQ(dos::Sys().FindFirst("C:\\COPY.DAT", dos::kAttrAny, to), dos::kOk);
  EXPECT_EQ(to.time, from.time);
  EXPECT_EQ(to.attr, from.attr);

  EXPECT_TRUE(CopyFileBuffered("D:\\README.TXT", "LPT1"));
  // The second copy is added after the first, since a printer has no earlier content to replace.
  EXPECT_TRUE(CopyFileBuffered("D:\\README.TXT", "LPT1"));
  EXPECT_EQ(ReadFileBytes(tmp_ / "lpt1.out"), "hellohello");
}

TEST_F(FileHelpers, CopyFileBufferedFailures) {
  EXPECT_FALSE(CopyFileBuffered("D:\\MISSING.TXT", "C:\\X.TXT"));
  EXPECT_FALSE(CopyFileBuffered("D:\\README.TXT", "C:\\NODIR\\X.TXT"));
  EXPECT_FALSE(CopyFileBuffered("D:\\README.TXT", "X:\\X.TXT"));
  {
    base::ScopedHeapBudget noHeap(0);
    EXPECT_FALSE(CopyFileBuffered("D:\\README.TXT", "C:\\X.TXT"));
  }
  EXPECT_FALSE(fs::exists(tmp_ / "c" / "X.TXT"));
  {
    // A small heap still copies, in smaller blocks.
    base::ScopedHeapBudget smallHeap(1000);
    EXPECT_TRUE(CopyFileBuffered("D:\\TOOLS\\BIG.DAT", "C:\\SMALL.DAT"));
    EXPECT_EQ(base::HeapInUse(), 0u);
  }
  EXPECT_EQ(fs::file_size(tmp_ / "c" / "SMALL.DAT"), 200000u);

  faults_.drives['C'].freeBytes = 1000;
  Start();
  EXPECT_FALSE(CopyFileBuffered("D:\\TOOLS\\BIG.DAT", "C:\\FULL.DAT"));
}

TEST_F(FileHelpers, ProgramDirWithoutTrailingBackslash) {
  struct Case {
    // A program in the root gives "D:" and not "D:\", so callers can append a backslash and a name
    // in either case.
    std::string program, want;
  } cases[] = {
      {"D:\\TOOLS\\FB.EXE", "D:\\TOOLS"},
      {"D:\\FB.EXE", "D:"},
      {"C:\\A\\B\\C\\FB.EXE", "C:\\A\\B\\C"},
  };
  for (const auto& c : cases) {
    dos::Config config = dos::TestConfig({{'C', tmp_ / "c"}, {'D', tmp_ / "d"}});
    config.programPath = c.program;
    // This system is created while the one from SetUp still exists, and it ends with each pass of
    // the loop, before the next program path is tried.
    dos::ScopedSystem scoped(config);
    EXPECT_EQ(GetProgramDir().str(), c.want) << c.program;
  }
}

}  // namespace
}  // namespace support
