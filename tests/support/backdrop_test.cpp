/*
 * Checks a backdrop through opening, painting and closing by reading the screen, pointer, cursor
 * and virtual clock of a headless run. The same ScreenBackdrop goes through the three calls in
 * this order, and the state after closing is compared with the one set up before opening.
 */
#include "support/backdrop.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/screen/crt.h"
#include "kit/screen/screen.h"
#include "scaffold/headless_session.h"

namespace support {
namespace {

TEST(Backdrop, PaintedRowByRowAndWipedAtTheEnd) {
  struct Case {
    bool colour;
    std::uint8_t ch, attr, pointerAttr, messageAttr;
  } cases[] = {{true, ' ', 0x80, 0x4F, 0x0E}, {false, 0xB0, 0x70, 0x07, 0x07}};
  for (const Case& c : cases) {
    kit::HeadlessSession run({.rows = 30, .colour = c.colour});
    // 0x1E differs from the 0x07 that is expected after opening, so the check at the end can tell
    // a restored attribute from one left over.
    kit::SetTextAttr(0x1E);
    kit::FastWrite("alt", 1, 1, 0x1E);
    ScreenBackdrop b;
    OpenBackdrop(1, 1, 80, kit::ScreenRows(), b);
    EXPECT_FALSE(run.blink()) << "bright backgrounds while the backdrop lives";
    EXPECT_EQ(kit::TextAttr(), 0x07);
    EXPECT_EQ(run.rowText(1, 1, 3), "   ") << "the screen is cleared";
    const std::int64_t t0 = run.virtualTime();
    PaintBackdrop(b);
    EXPECT_EQ(run.virtualTime() - t0, 30 * 5) << "a 5 ms pause after each row";
    for (int row = 1; row <= 30; ++row) {
      ASSERT_EQ(run.rowText(row), std::string(80, static_cast<char>(c.ch))) << row;
      ASSERT_EQ(run.attr(row, 80), c.attr) << row;
    }
    EXPECT_TRUE(kit::MouseVisible());
    EXPECT_EQ(run.pointer().screenMask, 0x0000);
    // The shift binds tighter than the or: 0x4F gives 0x4F04, and 0x07 gives 0x0704.
    EXPECT_EQ(run.pointer().cursorMask, c.pointerAttr << 8 | 0x04);

    run.now().key('x');  // waiting when the backdrop closes: dropped
    const std::int64_t t1 = run.virtualTime();
    CloseBackdrop("Auf Wiedersehen", b);
    EXPECT_EQ(run.virtualTime() - t1, 30 * 5);
    EXPECT_TRUE(run.blink());
    EXPECT_FALSE(kit::MouseVisible());
    // The message has 15 characters; the sixteenth column must be blank again, which a leftover
    // 0xB0 of the second case would fail.
    EXPECT_EQ(run.rowText(1, 1, 16), "Auf Wiedersehen ");
    EXPECT_EQ(run.attr(1, 1), c.messageAttr);
    EXPECT_EQ(run.rowText(30), std::string(80, ' '));
    EXPECT_EQ(run.attr(30, 1), 0x07);
    EXPECT_EQ(run.cursor().row, 2) << "the message ends with a line end";
    EXPECT_EQ(kit::TextAttr(), 0x1E) << "the attribute found at the start";
    EXPECT_EQ(kit::CurrentVideoMode(), b.savedVideoMode);
    EXPECT_FALSE(kit::KeyPressed());
  }
}

TEST(Backdrop, PartOfTheScreenAndAnEmptyMessage) {
  kit::HeadlessSession run({.mouse = false});
  ScreenBackdrop b;
  // The corners are column 11, row 3 and column 20, row 5. The attributes read below lie on either
  // side of the left, right and bottom edges, so an area shifted by one cell fails.
  OpenBackdrop(11, 3, 20, 5, b);
  PaintBackdrop(b);
  EXPECT_EQ(run.rowText(2), std::string(80, ' '));
  EXPECT_EQ(run.attr(3, 10), 0x07);
  EXPECT_EQ(run.attr(3, 11), 0x80);
  EXPECT_EQ(run.attr(5, 20), 0x80);
  EXPECT_EQ(run.attr(5, 21), 0x07);
  EXPECT_EQ(run.attr(6, 15), 0x07);
  EXPECT_FALSE(kit::MouseVisible());
  CloseBackdrop("", b);
  for (int row = 1; row <= 25; ++row) ASSERT_EQ(run.rowText(row), std::string(80, ' ')) << row;
  EXPECT_EQ(run.cursor().row, 1) << "nothing written";
  EXPECT_EQ(run.cursor().col, 1);
}

}  // namespace
}  // namespace support
