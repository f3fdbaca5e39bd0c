/*
 * Checks the register of files and folders that are to be removed at the end. The tests create
 * real files in a temporary folder, register them by name against an open descriptor of that
 * folder, and look at what a tidy leaves on disk. Entries belong to an owner, which is just an
 * address, so the fixture and its other_ member serve as two owners.
 */
#include "base/end_tidy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/test_support.h"

namespace {

namespace fs = std::filesystem;

class EndTidyTest : public ::testing::Test {
 protected:
  // tmp_ is declared before fd_, so the folder exists by the time it is opened here.
  EndTidyTest() : fd_(::open(tmp_.path().c_str(), O_RDONLY | O_DIRECTORY)) {}
  ~EndTidyTest() override {
    // The entries refer to fd_, so those of both owners go before it is closed.
    base::TidyDropOwner(this);
    base::TidyDropOwner(&other_);
    ::close(fd_);
  }
  int Add(const std::string& name, base::TidyKind kind, const void* owner = nullptr) {
    testing_support::WriteFileBytes(tmp_ / name, name);
    return base::TidyAddFile(owner ? owner : this, fd_, name, kind);
  }
  bool Exists(const std::string& name) const { return fs::exists(tmp_ / name); }

  testing_support::TempDir tmp_;
  int fd_;
  int other_ = 0;
};

TEST_F(EndTidyTest, ATidyRemovesTheKindsAskedForOfItsOwnerAndForgetsThem) {
  Add("NEW.BIN", base::TidyNewFile);
  Add("KEPT.BIN", base::TidyKeptCopy);
  const int dropped = Add("DONE.BIN", base::TidyNewFile);
  Add("THEIRS.BIN", base::TidyNewFile, &other_);
  base::TidyDrop(dropped);
  EXPECT_FALSE(base::TidyNow(this, base::TidyKeptCopy, false));
  EXPECT_FALSE(Exists("KEPT.BIN"));
  EXPECT_TRUE(Exists("NEW.BIN"));
  base::TidyNow(this, base::TidyAllFiles, false);
  EXPECT_FALSE(Exists("NEW.BIN"));
  EXPECT_TRUE(Exists("DONE.BIN")) << "a dropped entry stays";
  EXPECT_TRUE(Exists("THEIRS.BIN")) << "another owner's entry stays";
  // Forgotten once tidied: a file made again under the name stays.
  testing_support::WriteFileBytes(tmp_ / "NEW.BIN", "again");
  base::TidyNow(this, base::TidyAllFiles, false);
  EXPECT_TRUE(Exists("NEW.BIN"));
  base::TidyNow(nullptr, base::TidyAllFiles, false);
  EXPECT_FALSE(Exists("THEIRS.BIN")) << "a tidy of every owner, as a signal makes it";
}

TEST_F(EndTidyTest, ManyEntriesAndTheFolderAfterThem) {
  std::vector<std::string> names;
  for (int i = 0; i < 200; ++i) names.push_back("F" + std::to_string(i));
  for (const auto& n : names) ASSERT_GE(Add(n, base::TidyTemporary), 0);
  // Registered without creating a file, since 300 characters are too long for a usual file name;
  // the refusal is -1.
  EXPECT_EQ(base::TidyAddFile(this, fd_, std::string(300, 'x'), base::TidyNewFile), -1);
  fs::create_directory(tmp_ / "T");
  ASSERT_TRUE(base::TidySetFolder(this, (tmp_ / "T").string(), ""));
  EXPECT_FALSE(base::TidyNow(this, base::TidyAllFiles, true));
  for (const auto& n : names) EXPECT_FALSE(Exists(n)) << n;
  EXPECT_FALSE(Exists("T"));

  fs::create_directory(tmp_ / "T");
  testing_support::WriteFileBytes(tmp_ / "T" / "USER.TXT", "extracted by the user");
  ASSERT_TRUE(base::TidySetFolder(this, (tmp_ / "T").string(), ""));
  // True reports that something could not be removed; the earlier tidies that removed everything
  // asked for returned false.
  EXPECT_TRUE(base::TidyNow(this, base::TidyAllFiles, true)) << "a folder that is not empty stays";
  EXPECT_TRUE(Exists("T/USER.TXT"));
}

}  // namespace
