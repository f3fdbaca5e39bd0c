/*
 * Feeds scripted mouse actions to the kit and checks the events, the key-like words made from
 * them, the button and position state, and the pointer overlay. Actions are idle items, so they
 * reach the kit only once a test waits for a key or mouse event.
 */
#include "kit/input/mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/input/keyboard.h"
#include "kit/screen/crt.h"
#include "kit/screen/pointer.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

// Collects the nonzero words up to the release that leaves no button down. Events without a word,
// such as moves with no button held, are skipped. Letting go of one button while the other is held
// does not end the loop, and a script lacking the final release would leave it waiting.
std::vector<std::uint16_t> WordsUntilRelease() {
  std::vector<std::uint16_t> words;
  for (;;) {
    MouseEvent e = WaitMouseEvent();
    if (std::uint16_t w = MouseEventWord(e)) words.push_back(w);
    if (e.kind == MouseEventKind::Release && e.buttons == 0) return words;
  }
}

TEST(Mouse, EventWordsFollowTheButtons) {
  HeadlessSession run;
  run.click(3, 4);
  EXPECT_EQ(WordsUntilRelease(), (std::vector<std::uint16_t>{MouseLeft}));
  EXPECT_EQ(MouseRow(), 3);
  EXPECT_EQ(MouseCol(), 4);

  run.click(5, 6, ButtonRight);
  EXPECT_EQ(WordsUntilRelease(), (std::vector<std::uint16_t>{MouseRight}));

  // The right button while the left is held: both. Moves count only while a
  // button is down.
  run.moveMouse(1, 1)
      .press(2, 2)
      .press(2, 2, ButtonRight)
      .moveMouse(2, 3)
      .release(ButtonRight)
      .release();
  EXPECT_EQ(WordsUntilRelease(), (std::vector<std::uint16_t>{MouseLeft, MouseBoth, MouseHeld}));
}

TEST(Mouse, HeldLeftButtonRepeatsEverySecondTick) {
  HeadlessSession run;
  run.press(10, 10).hold(1100).release();
  std::vector<std::uint16_t> words = WordsUntilRelease();
  // Guards words[0] and the unsigned size() - 1 below, which would wrap round on an empty vector.
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words[0], MouseLeft);
  // 1100 ms are 20 ticks: one repeat each time the count exceeds 1.
  EXPECT_EQ(words.size() - 1, 10u);
  for (std::size_t i = 1; i < words.size(); ++i) EXPECT_EQ(words[i], MouseHeld);
}

TEST(Mouse, WaitForButtonReleaseTakesEventsUpToTheRelease) {
  HeadlessSession run;
  run.drag({{5, 5}, {5, 6}, {6, 7}}).key(KeyEsc);
  EXPECT_FALSE(ButtonPressPending());  // idle items wait for a wait
  EXPECT_EQ(WaitMouseEvent().kind, MouseEventKind::Press);
  EXPECT_EQ(MouseButtons(), 1);
  EXPECT_TRUE(LeftPressedSinceLast());
  // Asking clears the mark, so one press is reported once even though the button is still down.
  EXPECT_FALSE(LeftPressedSinceLast());
  WaitForButtonRelease();
  // The wait has also used up the drag's moves, which is why the position is now that of the last
  // point, (6,7), while the Esc behind them is still to be read.
  EXPECT_FALSE(MouseEventPending());
  EXPECT_EQ(MouseButtons(), 0);
  EXPECT_EQ(MouseRow(), 6);
  EXPECT_EQ(MouseCol(), 7);
  EXPECT_EQ(ReadKey(), KeyEsc);
}

TEST(Mouse, WaitForKeyOrMouseEventConsumesNothing) {
  HeadlessSession run;
  run.click(2, 2).key(KeyEnter);
  WaitForKeyOrMouseEvent();
  EXPECT_TRUE(KeyOrButtonPressed());
  // Removes the press, since the wait above left it in the queue; without this the next wait would
  // return at once for the same event.
  ClearMouseEvents();
  EXPECT_FALSE(MouseEventPending());
  WaitForKeyOrMouseEvent();  // the release
  ClearMouseEvents();
  WaitForKeyOrMouseEvent();
  EXPECT_TRUE(KeyPressed());
}

TEST(Mouse, PointerIsAnOverlayShownAfterTheFirstEvent) {
  HeadlessSession run;
  FastWrite("A", 4, 4, 0x07);
  ShowMouse();
  // The first mask is ANDed with the cell and the second XORed: 0x0000 wipes the cell and 0x4F04
  // puts in character 0x04 with attribute 0x4F.
  SetTextPointer(0x0000, 0x4F04);
  EXPECT_FALSE(run.pointer().shown);  // no position reported yet
  run.moveMouse(4, 4).key(KeyEsc);
  ReadKey();
  EXPECT_TRUE(run.pointer().shown);
  EXPECT_EQ(run.shownCell(4, 4), (Cell{0x04, 0x4F}));
  EXPECT_EQ(run.cell(4, 4), 'A');  // the screen itself keeps its cell
  {
    ScopedHideMouse hidden;
    EXPECT_FALSE(run.pointer().shown);
  }
  EXPECT_TRUE(run.pointer().shown);
  HideMouse();
  HideMouse();
  ShowMouse();  // a flag, not a counter
  EXPECT_TRUE(run.pointer().shown);
}

TEST(Mouse, AbsentMouseDeliversNothing) {
  HeadlessSession run({.mouse = false});
  run.click(1, 1).key(KeyEsc);
  EXPECT_FALSE(MouseInstalled());
  // The click is discarded instead of holding up the script, so the Esc behind it still arrives.
  EXPECT_EQ(ReadKey(), KeyEsc);
  EXPECT_FALSE(MouseEventPending());
}

}  // namespace
}  // namespace kit
