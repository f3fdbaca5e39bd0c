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
    // The system gets a pointer to the faults, not a copy, so a test can change a drive later
    // without starting the system again.
    config.faults = &faults_;
    sys_.emplace(config);
  }
  fs::path Probe() const { return tmp_ / "d" / "$$$$$$$.$$$"; }

  testing_support::TempDir tmp_;
  dos::Faults faults_;
  // Declared last and so destroyed first, before the faults and the folder it uses. It is optional
  // because its configuration exists only once SetUp has run.
  std::optional<dos::ScopedSystem> sys_;
};

TEST_F(DriveHasRoomTest, WritableDriveByFreeSpace) {
  struct Case {
    char drive;
    // The limit is inclusive: with 5000 bytes free, 5000 fits and 5001 does not. A negative need
    // is refused although it is smaller than the free space.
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

// An existing probe file says nothing about the drive: a write-protected
// drive stays without room, a writable one is told by a probe of another
// private name, and every file that was there stays as it was.
TEST_F(DriveHasRoomTest, AnExistingProbeFileDoesNotMakeRoom) {
  testing_support::WriteFileBytes(Probe(), "user data");
  testing_support::WriteFileBytes(tmp_ / "d" / "$$$$$$$.$$0", "more user data");
  const auto before = testing_support::TreeSnapshot(tmp_.path());
  struct Case {
    bool writeProtected;
    bool notReady;
    bool want;
  } cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
  for (const auto& c : cases) {
    faults_.drives['D'].writeProtected = c.writeProtected;
    faults_.drives['D'].notReady = c.notReady;
    EXPECT_EQ(DriveHasRoom('D', 0), c.want) << c.writeProtected << c.notReady;
    EXPECT_EQ(testing_support::TreeSnapshot(tmp_.path()), before);
  }
  // With every private name taken the drive cannot be told writable.
  for (char k = '1'; k <= '9'; ++k)
    testing_support::WriteFileBytes(tmp_ / "d" / (std::string("$$$$$$$.$$") + k), "");
  faults_.drives['D'].writeProtected = false;
  faults_.drives['D'].notReady = false;
  EXPECT_FALSE(DriveHasRoom('D', 0));
}

}  // namespace
}  // namespace support
