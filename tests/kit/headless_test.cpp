/*
 * Drives kit code through a HeadlessSession, which feeds it scripted input and runs a virtual
 * clock. Each test queues its script first, because ReadKey blocks until the script delivers
 * something. Unmarked items are held back until the code really waits, so flushes and mere polls
 * do not use them up, while now(), afterPolls(), at() and when() tie an item to another trigger.
 * Kit state is global and starts afresh with each session, so a session must exist before the kit
 * is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/heap.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/kit.h"
#include "kit/screen/crt.h"
#include "kit/screen/sound.h"
#include "kit/windows/scroll_arrows.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

// A modal box's loop: drop type-ahead at every cycle, then wait for a key;
// Enter ends it. Returns the keys it took.
std::vector<std::uint16_t> ModalLoop() {
  std::vector<std::uint16_t> got;
  for (;;) {
    FlushKeyboard();
    std::uint16_t k = ReadKey();
    got.push_back(k);
    if (k == KeyEnter) break;
  }
  FlushKeyboard();
  return got;
}

TEST(HeadlessScript, IdleKeysSurviveTheFlushOfEveryCycle) {
  HeadlessSession run;
  run.type("ab").key(KeyF1).key(KeyEnter);
  EXPECT_EQ(ModalLoop(), (std::vector<std::uint16_t>{0x1E61, 0x3062, KeyF1, KeyEnter}));
  EXPECT_EQ(run.pending(), 0u);
}

TEST(HeadlessScript, TypeAheadMarkedNowIsDroppedByTheFlush) {
  HeadlessSession run;
  // now() covers only the item right after it: "xyz" arrives at the first flush and is lost, while
  // Enter is an idle item again. Were Enter dropped too, ModalLoop would have nothing to end it.
  run.now().type("xyz").key(KeyEnter);
  EXPECT_EQ(ModalLoop(), (std::vector<std::uint16_t>{KeyEnter}));
}

TEST(HeadlessScript, TypedCharactersBecomeKeyWords) {
  HeadlessSession run;
  run.type(std::string("A+\x84\r", 4));
  EXPECT_EQ(ReadKey(), 0x1E41);
  EXPECT_EQ(ReadKey(), KeyPlus);
  EXPECT_EQ(ReadKey(), 0x0084);
  EXPECT_EQ(ReadKey(), KeyEnter);
}

// A loop that only polls, as a search or an extraction does; it stops on a
// key and reports after how many polls.
int PollUntilKey(int limit) {
  for (int i = 1; i <= limit; ++i) {
    if (KeyPressed()) return i;
    Delay(10);
  }
  return -1;
}

TEST(HeadlessScript, PollTimeAndConditionTriggersReachPollingLoops) {
  HeadlessSession run;
  run.afterPolls(5).key(KeyEsc);
  EXPECT_EQ(PollUntilKey(100), 5);
  EXPECT_EQ(ReadKey(), KeyEsc);

  std::int64_t start = run.virtualTime();
  run.at(start + 200).key(KeyEsc);
  PollUntilKey(100);
  // The loop polls every 10 ms, so the key may be noticed a little after its due time; the upper
  // bound allows two such steps.
  EXPECT_GE(run.virtualTime(), start + 200);
  EXPECT_LT(run.virtualTime(), start + 220);
  // Takes the Esc out of the buffer; left there, it would end the next loop at "step 1".
  ReadKey();

  run.when([&] { return run.contains("step 7"); }).key(KeyEsc);
  for (int i = 1;; ++i) {
    FastWrite("step " + std::to_string(i), 1, 1, 0x07);
    if (KeyPressed()) break;
  }
  // Shows that the condition is tested at the poll right after the write: one poll later the row
  // would already read "step 8".
  EXPECT_EQ(run.rowText(1, 1, 6), "step 7");
}

TEST(HeadlessScript, IdleItemWaitsWhileTheProgramOnlyPolls) {
  HeadlessSession run;
  run.key(KeyEsc);
  EXPECT_EQ(PollUntilKey(50), -1);
  EXPECT_EQ(ReadKey(), KeyEsc);
}

TEST(HeadlessScript, WaitsAndChecksRunAtIdlePoints) {
  HeadlessSession run;
  std::vector<std::string> seen;
  run.key(KeyF1).wait(1000).check([&] { seen.push_back(run.rowText(1, 1, 4)); }).key(KeyEnter);
  EXPECT_EQ(ReadKey(), KeyF1);
  FastWrite("shown", 1, 1, 0x07);
  std::int64_t t = run.virtualTime();
  EXPECT_EQ(ReadKey(), KeyEnter);
  EXPECT_EQ(run.virtualTime(), t + 1000);
  EXPECT_EQ(seen, (std::vector<std::string>{"show"}));
}

TEST(HeadlessScript, ExhaustedScriptThrowsWithScreenDump) {
  HeadlessSession run;
  FastWrite("last screen", 3, 1, 0x07);
  try {
    ReadKey();
    FAIL() << "ReadKey returned without input";
  } catch (const ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("last screen"), std::string::npos);
  }
}

TEST(HeadlessScript, PollingLoopsAreCaughtByTheLimits) {
  // At 10 ms a poll the limit is reached after about 500 polls, far short of the million allowed.
  HeadlessSession run({.timeLimitMs = 5000});
  EXPECT_THROW(PollUntilKey(1'000'000), ScriptExhausted);
}

TEST(HeadlessRun, TerminateThrowsTheExitCode) {
  HeadlessSession run;
  try {
    Terminate(255);
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.code, 255);
  }
  EXPECT_EQ(run.exitCode(), 255);
}

TEST(HeadlessRun, SoundsAndDelaysCostOnlyVirtualTime) {
  HeadlessSession run;
  ErrorSound();
  Delay(1000);
  ASSERT_EQ(run.beeps().size(), 1u);
  EXPECT_EQ(run.beeps()[0].hz, 700);
  EXPECT_EQ(run.beeps()[0].ms, 100);
  EXPECT_EQ(run.virtualTime(), 1100);
  // A timer tick lasts 54925 microseconds, so 1100 ms give 1100000 / 54925 = 20 whole ticks.
  EXPECT_EQ(TimerTicks(), 1100 * 1000 / 54925);
}

TEST(HeadlessRun, StartupResetsTheKit) {
  {
    HeadlessSession first({.heapBudget = 1000});
    EXPECT_LE(base::MemAvail(), 1000);
    first.now().key(KeyEsc);
    // The poll moves the Esc from the script into the kit's own buffer, so the second session has
    // a leftover key to clear.
    KeyPressed();
    SetTextAttr(0x1F);
    FastWrite("old", 1, 1, 0x07);
    SetScrollArrows(kTriangleArrows);
  }
  HeadlessSession second;
  EXPECT_FALSE(KeyPressed());
  EXPECT_EQ(TextAttr(), 0x07);
  EXPECT_EQ(second.cell(1, 1), ' ');
  EXPECT_EQ(ScrollArrows(), kPlainArrows);
  EXPECT_GT(base::MemAvail(), 1000);
}

}  // namespace
}  // namespace kit
