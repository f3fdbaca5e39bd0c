#include "support/drive_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/test_support.h"
#include "dos/config.h"
#include "dos/faults.h"
#include "dos/system.h"
#include "scaffold/test_config.h"

namespace support {
namespace {

namespace fs = std::filesystem;

// Drive D: with a known free space, and a drive C: as the system finds it.
class DriveHasRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tmp_ / "c");
    fs::create_directories(tmp_ / "d");
    faults_.drives['D'].freeBytes = 5000;
    dos::Config config = dos::TestConfig({{'C', tmp_ / "c"}, {'D', tmp_ / "d"}});
    config.faults = &faults_;
    sys_.emplace(config);
  }
  fs::path Probe() const { return tmp_ / "d" / "$$$$$$$.$$$"; }

  testing_support::TempDir tmp_;
  dos::Faults faults_;
  std::optional<dos::ScopedSystem> sys_;
};

TEST_F(DriveHasRoomTest, WritableDriveByFreeSpace) {
  struct Case {
    char drive;
    std::int32_t needed;
    bool want;
  } cases[] = {
      {'D', 0, true},     {'D', 5000, true}, {'d', 4999, true},
      {'D', 5001, false}, {'D', -1, false},  {'D', INT32_MIN, false},
      {'C', 0, true},     {'X', 0, false},   {'1', 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DriveHasRoom(c.drive, c.needed), c.want) << c.drive << " " << c.needed;
    EXPECT_FALSE(fs::exists(Probe()));
    EXPECT_TRUE(fs::is_empty(tmp_ / "c"));
  }
}

TEST_F(DriveHasRoomTest, NotReadyOrWriteProtectedDrivesHaveNoRoom) {
  faults_.drives['D'].writeProtected = true;
  EXPECT_FALSE(DriveHasRoom('D', 0));
  faults_.drives['D'].writeProtected = false;
  faults_.drives['D'].notReady = true;
  EXPECT_FALSE(DriveHasRoom('D', 0));
  faults_.drives['D'].notReady = false;
  EXPECT_TRUE(DriveHasRoom('D', 0));
  EXPECT_FALSE(fs::exists(Probe()));
}

TEST_F(DriveHasRoomTest, AnExistingProbeFileSurvives) {
  testing_support::WriteFileBytes(Probe(), "user data");
  EXPECT_TRUE(DriveHasRoom('D', 100));
  EXPECT_FALSE(DriveHasRoom('D', 6000));
  EXPECT_EQ(testing_support::ReadFileBytes(Probe()), "user data");
}

}  // namespace
}  // namespace support
