/*
 * Tests ExistFile and CopyFile on drives C and D, which are folders in a temporary directory.
 * SetUp starts the system with a pointer to the fixture's fault table, so a test can add faults
 * afterwards and the next copy meets them. CopyFile works in a buffer supplied by the caller, and
 * its result names the step that failed.
 */
#include "kit/files/file_copy.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "dos/config.h"
#include "dos/faults.h"
#include "dos/system.h"
#include "kit/files/file_test.h"
#include "scaffold/test_config.h"

namespace kit {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

class KitFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tmp_ / "c" / "SUB");
    WriteFileBytes(tmp_ / "c" / "SRC.TXT", "0123456789abcdef");
    faults_.drives['D'].freeBytes = 10;
    fs::create_directories(tmp_ / "d");
    dos::Config config = dos::TestConfig({{'C', tmp_ / "c"}, {'D', tmp_ / "d"}});
    config.faults = &faults_;
    config.lpt1 = tmp_ / "lpt1.out";
    sys_.emplace(config);
  }
  std::uint8_t Copy(const std::string& from, const std::string& to, std::size_t size = 4) {
    buffer_.assign(size, 0);
    return CopyFile(from, to, buffer_.data(), size);
  }

  // Declaration order matters: sys_ is destroyed before the fault table and the directory it was
  // set up with.
  testing_support::TempDir tmp_;
  dos::Faults faults_;
  std::optional<dos::ScopedSystem> sys_;
  std::vector<char> buffer_;
};

TEST_F(KitFiles, ExistFileForPlainFilesOnly) {
  struct Case {
    std::string name;
    bool want;
  } cases[] = {
      {"C:\\SRC.TXT", true}, {"C:\\SUB", false},  {"C:\\", false},
      {"", false},           {"C:\\NONE", false}, {"Q:\\SRC.TXT", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ExistFile(c.name), c.want) << c.name;
}

TEST_F(KitFiles, CopyInBlocksOfTheBufferSize) {
  // Sixteen bytes through a buffer of 3 make five full blocks and a last one of a single byte.
  EXPECT_EQ(Copy("C:\\SRC.TXT", "C:\\SUB\\DST.TXT", 3), CopyOk);
  EXPECT_EQ(ReadFileBytes(tmp_ / "c" / "SUB" / "DST.TXT"), "0123456789abcdef");
  EXPECT_EQ(Copy("C:\\SRC.TXT", "LPT1"), CopyOk);
  EXPECT_EQ(ReadFileBytes(tmp_ / "lpt1.out"), "0123456789abcdef");
}

TEST_F(KitFiles, CopyReportsTheFailingStep) {
  EXPECT_EQ(Copy("C:\\NONE.TXT", "C:\\X.TXT"), CopySourceUnreadable);
  EXPECT_EQ(Copy("C:\\SUB", "C:\\X.TXT"), CopySourceUnreadable);
  EXPECT_EQ(Copy("C:\\SRC.TXT", "C:\\NODIR\\X.TXT"), CopyDestNotCreatable);
  // Blocks of 4 fit twice; the third would bring the file to 12 bytes.
  EXPECT_EQ(Copy("C:\\SRC.TXT", "D:\\X.TXT"), CopyWriteError);  // 10 bytes free
  // With the default 4-byte buffer the source takes several reads, so there is a second one to
  // fail.
  faults_.failNth.push_back({dos::HostOp::Read, "SRC.TXT", 2, EIO});
  EXPECT_EQ(Copy("C:\\SRC.TXT", "C:\\Y.TXT"), CopyReadError);
  // Assigning replaces the list, so the read fault does not reach this copy.
  faults_.failNth = {{dos::HostOp::SetTime, "T.TXT", 1, EPERM}};
  EXPECT_EQ(Copy("C:\\SRC.TXT", "C:\\T.TXT"), CopyTimeNotSettable);
  faults_.failNth = {{dos::HostOp::Close, "U.TXT", 1, EIO}};
  EXPECT_EQ(Copy("C:\\SRC.TXT", "C:\\U.TXT"), CopyDestNotClosable);
  // A null buffer of size 0 is refused before the destination is created.
  EXPECT_EQ(CopyFile("C:\\SRC.TXT", "C:\\Z.TXT", nullptr, 0), CopyReadError);
  EXPECT_FALSE(fs::exists(tmp_ / "c" / "Z.TXT"));
}

}  // namespace
}  // namespace kit
