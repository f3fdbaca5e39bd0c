// The one helper through which tests that need something from outside the
// tree skip or run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/test_support.h"

namespace {

namespace fs = std::filesystem;
namespace ts = testing_support;

TEST(OutsideNeeds, AProgramOnPathOrOneLineThatNamesIt) {
  // An empty string means the need is met; anything else is the text that says what is missing.
  EXPECT_EQ(ts::MissingNeed("sh"), "");
  const std::string missing = ts::MissingNeed("fb-no-such-tool");
  EXPECT_EQ(missing, "needs 'fb-no-such-tool' on PATH, which is missing");
  EXPECT_EQ(missing.find('\n'), std::string::npos);
}

TEST(OutsideNeeds, SharedFolderAndWriterFollowWhatIsThere) {
  // The expected answer is worked out from the disk, so this test holds both on machines that have
  // the shared folder and on those that lack it.
  const fs::path fixtures = fs::path(FB_SHARED_DIR) / "fixtures" / "legacy";
  EXPECT_EQ(ts::MissingNeed(ts::kLegacyFixtures).empty(), fs::is_directory(fixtures));

  // The writer counts as present when its file and both Java tools are found; one missing part is
  // enough to report it.
  const bool writer = fs::is_regular_file(ts::SharedToolsDir() / "make-lzh") &&
                      !ts::FindTool("java").empty() && !ts::FindTool("javac").empty();
  const std::string missing = ts::MissingNeed(ts::kMakeLzh);
  EXPECT_EQ(missing.empty(), writer) << missing;
  if (!writer) {
    EXPECT_NE(missing.find("make-lzh"), std::string::npos) << missing;
  }
}

}  // namespace
