/*
 * Drives the screen calls against a headless session and reads characters, attributes and cursor
 * back from it. The calls work on shared state (one screen, text window, text attribute and
 * cursor), so a test creates its session first and the order of calls matters. Write obeys the
 * text window and moves the cursor, while FastWrite takes a screen row and column and leaves the
 * cursor alone.
 */
#include "kit/screen/crt.h"

#include <gtest/gtest.h>

#include "kit/screen/screen.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

TEST(Screen, StartsBlankAndKnowsItsSize) {
  HeadlessSession run({.rows = 30, .colour = false});
  EXPECT_EQ(ScreenRows(), 30);
  EXPECT_EQ(ScreenCols(), 80);
  EXPECT_FALSE(ColourScreen());
  EXPECT_EQ(ColorMono(0x1E, 0x70), 0x70);
  EXPECT_EQ(CurrentVideoMode(), 0x107);
  EXPECT_EQ(run.rowText(30), std::string(80, ' '));
  EXPECT_EQ(run.attr(30, 80), 0x07);
  EXPECT_EQ(TextAttr(), 0x07);
}

TEST(Screen, SetVideoModeClearsAndResetsTextWindow) {
  HeadlessSession run;
  SetTextWindow(1, 1, 60, 19);
  SetTextAttr(0x1F);
  // Paints the window in 0x1F, so cell (5,5) reads 0x07 again only if the mode change clears it.
  ClrScr();
  SetVideoMode(3);
  EXPECT_EQ(run.attr(5, 5), 0x07);
  EXPECT_EQ(TextWindow(), (Rect{1, 1, 80, 25}));
  EXPECT_EQ(Cursor().row, 1);
  EXPECT_EQ(Cursor().col, 1);
}

TEST(Teletype, ReportInTextWindowWithLineEndsAndBell) {
  // The shape of the failure reports: a 60 x 19 window, CR LF and LF CR.
  HeadlessSession run;
  FastFill(80, 'x', 20, 1, 0x07);
  SetTextAttr(0x0F);
  SetTextWindow(1, 1, 60, 19);
  ClrScr();
  // The first two writes leave the cursor at row 3, column 1. LF CR then moves it to row 4, so row
  // 3 stays blank, and the third text ends with the cursor on row 5.
  Write("Line one\r\n");
  Write("Line two\a\r\n");
  Write("\n\r");  // LF CR after CR LF: an empty line
  Write("Line three\r\n");
  EXPECT_EQ(run.rowText(1, 1, 9), "Line one ");
  EXPECT_EQ(run.rowText(2, 1, 8), "Line two");
  EXPECT_EQ(run.rowText(3), std::string(80, ' '));
  EXPECT_EQ(run.rowText(4, 1, 10), "Line three");
  EXPECT_EQ(run.attr(1, 1), 0x0F);
  EXPECT_EQ(run.attr(1, 61), 0x07);  // outside the window
  EXPECT_EQ(run.cell(20, 1), 'x');   // untouched below it
  ASSERT_EQ(run.beeps().size(), 1u);
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 5);
}

TEST(Teletype, WrapsAtRightEdgeAndScrollsAtBottom) {
  HeadlessSession run;
  SetTextWindow(11, 3, 20, 5);
  SetTextAttr(0x17);
  ClrScr();
  Write("0123456789AB");  // wraps after ten columns
  EXPECT_EQ(run.rowText(3, 11, 20), "0123456789");
  EXPECT_EQ(run.rowText(4, 11, 12), "AB");
  // "row3" fills the window's last row. The next LF has no row left, so the ten digits drop out
  // and "AB" moves from row 4 to row 3.
  Write("\r\nrow3\r\nrow4");  // past the bottom: the window scrolls up
  EXPECT_EQ(run.rowText(3, 11, 12), "AB");
  EXPECT_EQ(run.rowText(4, 11, 14), "row3");
  EXPECT_EQ(run.rowText(5, 11, 14), "row4");
  EXPECT_EQ(run.cell(3, 10), ' ');
  EXPECT_EQ(run.attr(5, 20), 0x17);
  // Counts from the window's corner, column first: column 11 + 2 - 1 = 12, row 3 + 1 - 1 = 3.
  GotoXY(2, 1);
  EXPECT_EQ(Cursor().row, 3);
  EXPECT_EQ(Cursor().col, 12);
}

TEST(FastWrite, WritesGlyphsClipsAndLeavesCursor) {
  HeadlessSession run;
  GotoXY(5, 5);
  // Five bytes from column 78 find room for three, so "ab" is cut. It is added separately because
  // a and b are hex digits and would join the \xFF escape.
  FastWrite(std::string("\x01\x0A\xFF") + "ab", 2, 78, 0x4E);
  EXPECT_EQ(run.cell(2, 78), 0x01);
  EXPECT_EQ(run.cell(2, 79), 0x0A);
  EXPECT_EQ(run.cell(2, 80), 0xFF);
  EXPECT_EQ(run.cell(3, 1), ' ');  // no wrap
  EXPECT_EQ(run.attr(2, 80), 0x4E);
  EXPECT_EQ(Cursor().row, 5);
  EXPECT_EQ(Cursor().col, 5);
  FastWrite("zz", 26, 1, 0x07);  // below the screen: nothing
  ChangeAttribute(3, 2, 78, 0x08);
  EXPECT_EQ(run.cell(2, 78), 0x01);
  EXPECT_EQ(run.attr(2, 79), 0x08);
}

TEST(FastWriteSwitch, SwitchesNestAndSwitchBack) {
  HeadlessSession run;
  // Entry 0 is the colour without a switch; bytes 1 to 3 select entries 1 to 3. Repeating the byte
  // in force closes it and returns to the one around it: in the second case the second \x02 goes
  // from 0x31 back to 0x3E.
  const std::array<std::uint8_t, 4> set = {0x30, 0x3E, 0x31, 0x3F};
  struct Case {
    const char* text;
    const char* shown;
    std::vector<std::uint8_t> attrs;
  } cases[] = {
      {"a\x01"
       "b\x01"
       "c",
       "abc",
       {0x30, 0x3E, 0x30}},
      {"a\x01"
       "b\x02"
       "c\x02"
       "d\x01"
       "e",
       "abcde",
       {0x30, 0x3E, 0x31, 0x3E, 0x30}},
      {"\x03xy", "xy", {0x3F, 0x3F}},  // unclosed: stays in force
      {"\x01"
       "a\x02"
       "b\x01"
       "c",
       "abc",
       {0x3E, 0x31, 0x3E}},  // 1 inside 2 opens again
  };
  for (const Case& c : cases) {
    FastFill(80, ' ', 1, 1, 0x07);
    FastWriteSwitch(c.text, 1, 1, set);
    EXPECT_EQ(run.rowText(1, 1, static_cast<int>(c.attrs.size())), c.shown) << c.text;
    EXPECT_EQ(SwitchVisibleLength(c.text), static_cast<int>(c.attrs.size()));
    for (std::size_t i = 0; i < c.attrs.size(); ++i)
      EXPECT_EQ(run.attr(1, static_cast<int>(i) + 1), c.attrs[i]) << c.text << " column " << i + 1;
  }
}

TEST(ScrollArea, ScrollsOneRowUpAndDown) {
  HeadlessSession run;
  for (int r = 2; r <= 4; ++r) FastWrite(std::string(1, static_cast<char>('0' + r)), r, 5, 0x07);
  // The area is columns 5-6, rows 2-4. A positive count moves it up: 2 drops out, 3 and 4 rise,
  // and the freed bottom row takes the given attribute. A negative count does the reverse.
  ScrollArea(Rect{5, 2, 6, 4}, 1, 0x1E);
  EXPECT_EQ(run.rowText(2, 5, 5) + run.rowText(3, 5, 5) + run.rowText(4, 5, 5), "34 ");
  EXPECT_EQ(run.attr(4, 6), 0x1E);
  ScrollArea(Rect{5, 2, 6, 4}, -1, 0x70);
  EXPECT_EQ(run.rowText(2, 5, 5) + run.rowText(3, 5, 5) + run.rowText(4, 5, 5), " 34");
  EXPECT_EQ(run.attr(2, 5), 0x70);
}

TEST(Cursor, TypesAndShapes) {
  HeadlessSession run;
  HiddenCursor();
  EXPECT_EQ(run.cursor().shape, CursorShape::Hidden);
  NormalCursor();
  EXPECT_EQ(run.cursor().shape, CursorShape::Normal);
  SetCursorType(3);
  EXPECT_EQ(run.cursor().shape, CursorShape::Hidden);
  SetBlink(false);
  EXPECT_FALSE(run.blink());
}

}  // namespace
}  // namespace kit
