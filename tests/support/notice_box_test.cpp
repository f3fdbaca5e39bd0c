#include "support/notice_box.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/input/keyboard.h"
#include "kit/screen/crt.h"
#include "scaffold/headless_session.h"
#include "support/box_kind.h"
#include "support/window_openers.h"

namespace support {
namespace {

// Without the opening animation, time on the virtual clock is the notice's own.
class NoticeTest : public ::testing::Test {
 protected:
  void SetUp() override { ExplodeDelay = 0; }
  // ExplodeDelay outlives the single test, so it is set to 5 again for whatever runs next in the
  // same program.
  void TearDown() override { ExplodeDelay = 5; }
};

// The time is rounded up to whole steps and at least one step is made: 0 ms stays 10, 25 ms stays
// 30, and 1000 ms is met exactly.
TEST_F(NoticeTest, StaysItsTimeInStepsOf10Ms) {
  struct Case {
    std::uint16_t ms;
    std::int64_t stays;
  } cases[] = {{0, 10}, {25, 30}, {1000, 1000}};
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    run.now().key('x');  // typed ahead: neither ends the notice nor stays behind
    const std::int64_t t0 = run.virtualTime();
    ShowNotice("Bitte warten", "", "", "", c.ms, false, BoxBlue);
    EXPECT_EQ(run.virtualTime() - t0, c.stays) << c.ms;
    EXPECT_FALSE(kit::KeyPressed());
    EXPECT_FALSE(run.contains("Bitte warten"));
    EXPECT_EQ(run.cursor().shape, kit::CursorShape::Normal);
  }
}

TEST_F(NoticeTest, CentredLinesInADoubleFrame) {
  kit::HeadlessSession run;
  // Two lines, the longest of 14: W = 18, frame (31, 10)-(49, 15).
  run.afterPolls(2).check([&] {
    EXPECT_EQ(run.cell(10, 31), 0xC9);
    EXPECT_EQ(run.cell(15, 49), 0xBC);
    // Inside the frame are columns 32 to 48, 17 in all. A text of 14 leaves one blank on the left
    // and two on the right; the text of 9 leaves four on each side and so starts at column 36.
    EXPECT_EQ(run.rowText(11, 32, 48), std::string(17, ' '));
    EXPECT_EQ(run.rowText(12, 33, 46), "Zweite Zeile ?");
    EXPECT_EQ(run.rowText(13, 36, 44), "Eins drei");
    EXPECT_EQ(run.attr(12, 33), 0x4E);
    EXPECT_EQ(run.rowText(14, 32, 48), std::string(17, ' '));
    EXPECT_EQ(run.cursor().shape, kit::CursorShape::Hidden);
  });
  // Queued after the check, so the box is examined first and Esc then ends the notice before its
  // 1000 ms are up.
  run.afterPolls(1).key(kit::KeyEsc);
  ShowNotice("", "Zweite Zeile ?", "Eins drei", "", 1000, true, BoxRed);
  EXPECT_FALSE(run.contains("Eins drei"));
}

TEST_F(NoticeTest, EndedEarlyByAKeyOrAClickWhenAllowed) {
  {
    kit::HeadlessSession run;
    run.at(300).key('a');
    ShowNotice("Hinweis", "", "", "", 1000, true, BoxBlue);
    // The session's clock starts at 0, so the absolute time equals the moment of the key.
    EXPECT_EQ(run.virtualTime(), 300);
    EXPECT_FALSE(kit::KeyPressed()) << "the key that ended it is dropped";
  }
  {
    kit::HeadlessSession run;
    run.at(300).key('a');
    ShowNotice("Hinweis", "", "", "", 1000, false, BoxBlue);
    EXPECT_EQ(run.virtualTime(), 1000) << "a key does not end it when not allowed";
  }
  {
    // After a click the notice waits for the release and for one more key
    // or click.
    kit::HeadlessSession run;
    run.at(200).click(12, 40);
    run.check([&] { EXPECT_TRUE(run.contains("Hinweis")); });
    run.key('b');
    ShowNotice("Hinweis", "", "", "", 1000, true, BoxBlue);
    EXPECT_EQ(run.pending(), 0u);
    EXPECT_FALSE(kit::KeyPressed());
    EXPECT_LT(run.virtualTime(), 1000);
  }
}

// The button of the click that led to the notice may still be down: its
// repeats and its release do not end the notice, a key or a new press does.
TEST_F(NoticeTest, AButtonHeldFromBeforeDoesNotEndIt) {
  struct Case {
    int releaseAt;
    int keyAt;  // 0: none
    std::int64_t ends;
  } cases[] = {{100, 0, 1000}, {600, 0, 1000}, {100, 500, 500}};
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    run.now().press(12, 40);
    run.at(c.releaseAt).release();
    if (c.keyAt) run.at(c.keyAt).key('a');
    ShowNotice("Sie sagten Ja.", "", "", "", 1000, true, BoxBlue);
    EXPECT_EQ(run.virtualTime(), c.ends) << c.releaseAt << " " << c.keyAt;
  }
}

TEST_F(NoticeTest, LinesAfterAFailedWindowAreHarmless) {
  kit::HeadlessSession run({.heapBudget = 100});
  run.key(kit::KeyEnter);  // for the report
  ShowNotice("Hinweis", "", "", "", 20, false, BoxBlue);
  EXPECT_EQ(run.pending(), 0u);
  EXPECT_EQ(run.rowText(13, 37, 43), "Hinweis") << "written on the screen all the same";
  EXPECT_EQ(run.beeps().size(), 1u);
}

}  // namespace
}  // namespace support
