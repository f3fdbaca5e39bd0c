/*
 * Exercises windows, frames, hot spots and scroll bars on a headless screen, reading back
 * characters and attributes cell by cell. A typical test starts a session, calls Init with the
 * interior's corners, adds headers, spots, bars or a shadow to the frame, and then draws. Frame
 * positions lie one cell outside the interior given to Init. Tests of erasing and moving paint a
 * backdrop first and compare whole-screen snapshots, so a single cell left behind fails them.
 * Mouse tests queue a drag, take the press, and let the window consume the rest.
 */
#include "kit/windows/window.h"

#include <gtest/gtest.h>

#include <string>

#include "base/heap.h"
#include "kit/input/mouse.h"
#include "kit/screen/crt.h"
#include "kit/windows/frame.h"
#include "kit/windows/init_status.h"
#include "kit/windows/scroll_arrows.h"
#include "kit/windows/scroll_bar.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

// Fills the screen with a pattern so that save-under shows.
void Backdrop() {
  // Neighbouring cells get different letters, so an image put back one row or column off shows up.
  // Attribute 0x80 also differs from the shadow's 0x08, which lets tests tell shadowed cells from
  // untouched ones.
  for (int r = 1; r <= ScreenRows(); ++r)
    for (int c = 1; c <= 80; ++c)
      Screen().Put(r, c, static_cast<std::uint8_t>('a' + (r + c) % 26), 0x80);
}

// Cells come row by row, 80 to a row, so screen cell (row, col) is element (row - 1) * 80 + col -
// 1.
std::vector<Cell> Snapshot() { return Screen().Save(Rect{1, 1, 80, ScreenRows()}); }

// Two raw windows on the backdrop, b overlapping a's lower right; screen0
// is the backdrop before either is drawn.
class OverlappingWindows : public ::testing::Test {
 protected:
  // The snapshot has to come after the backdrop and before any Draw, since tests compare against
  // it once both windows are erased. The frames are 4..31 x 4..13 for a and 19..51 x 7..16 for b,
  // so they share columns 19..31 of rows 7..13.
  void SetUp() override {
    Backdrop();
    screen0 = Snapshot();
    ASSERT_TRUE(a.Init(5, 5, 30, 12, KitWindowColours(), WinOptRaw));
    ASSERT_TRUE(b.Init(20, 8, 50, 15, KitWindowColours(), WinOptRaw));
  }

  // Declared before the windows: members are destroyed in reverse order, so both windows go while
  // the session still exists.
  HeadlessSession run;
  std::vector<Cell> screen0;
  Window a, b;
};

TEST(WindowFrame, CharactersInKitOrderAroundTheInterior) {
  HeadlessSession run;
  struct Case {
    FrameChars chars;
    const char* top;
    const char* bottom;
  } cases[] = {
      {kDoubleFrame, "\xC9\xCD\xCD\xCD\xBB", "\xC8\xCD\xCD\xCD\xBC"},
      {kSingleFrame, "\xDA\xC4\xC4\xC4\xBF", "\xC0\xC4\xC4\xC4\xD9"},
  };
  for (const Case& c : cases) {
    Window w;
    // A three by two interior puts the frame at columns 10..14 and rows 5..8, just large enough to
    // show corners, top, bottom and both sides.
    ASSERT_TRUE(w.Init(11, 6, 13, 7, KitWindowColours(), WinOptRaw));
    w.GetFrame().SetChars(c.chars);
    w.Draw();
    EXPECT_EQ(run.rowText(5, 10, 14), c.top);
    EXPECT_EQ(run.rowText(8, 10, 14), c.bottom);
    // Elements 6 and 7 of the frame characters are the left and the right side.
    EXPECT_EQ(run.cell(6, 10), c.chars[6]);
    EXPECT_EQ(run.cell(7, 14), c.chars[7]);
    EXPECT_EQ(run.attr(5, 10), 0x3F);  // pair 2
    EXPECT_EQ(run.attr(6, 11), 0x30);  // interior in pair 0
    w.Done();
  }
}

TEST(WindowFrame, HeadersAtTheSixPositions) {
  HeadlessSession run;
  Window w;
  ASSERT_TRUE(w.Init(11, 6, 30, 8, KitWindowColours(), WinOptRaw));  // frame columns 10..31
  Frame& f = w.GetFrame();
  f.AddHeader("TL", HeaderTopLeft);
  f.AddHeader("TC", HeaderTopCentre);
  // The last two arguments are the header's own colours, the second being the one used on a
  // monochrome screen. Headers added without them take pair 3.
  f.AddHeader("TR", HeaderTopRight, 0x4E, 0xF0);
  f.AddHeader("BL", HeaderBottomLeft);
  f.AddHeader("BC", HeaderBottomCentre);
  f.AddHeader("BR", HeaderBottomRight);
  w.Draw();
  // The side has 20 cells, columns 11..30. A centred header of two starts (20 - 2) / 2 = 9 cells
  // in, at column 20, which leaves seven line characters on either side.
  EXPECT_EQ(run.rowText(5, 10, 31),
            "\xDATL\xC4\xC4\xC4\xC4\xC4\xC4\xC4TC\xC4\xC4\xC4\xC4\xC4\xC4\xC4TR\xBF");
  EXPECT_EQ(run.rowText(9, 10, 31),
            "\xC0"
            "BL\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
            "BC\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
            "BR\xD9");
  EXPECT_EQ(run.attr(5, 11), 0x3E);  // pair 3
  EXPECT_EQ(run.attr(5, 29), 0x4E);  // its own colours
  EXPECT_EQ(run.attr(5, 13), 0x3F);
}

TEST(WindowFrame, HeaderTextChangesRedrawTheSide) {
  HeadlessSession run;
  Window w;
  ASSERT_TRUE(w.Init(11, 6, 20, 8, KitWindowColours(), WinOptRaw));  // top side columns 11..20
  // An empty header shows nothing but takes index 0, which the SetHeaderText calls below refer to.
  w.GetFrame().AddHeader("", HeaderTopLeft);
  w.Draw();
  w.GetFrame().SetHeaderText(0, " Lese 123 ");
  EXPECT_EQ(run.rowText(5, 11, 20), " Lese 123 ");
  // The new text is four cells shorter than the old, so those cells must go back to the line
  // character. No Draw is called in between: setting the text repaints the side by itself.
  w.GetFrame().SetHeaderText(0, " Lese ");
  EXPECT_EQ(run.rowText(5, 11, 20), " Lese \xC4\xC4\xC4\xC4");
  // Longer than the side: cut at its end, keeping the start, corner kept.
  w.GetFrame().SetHeaderText(0, " Datei: C:\\A\\VERY\\LONG\\NAME.TXT ");
  EXPECT_EQ(run.rowText(5, 10, 21), "\xDA Datei: C:\xBF");
}

TEST(WindowFrame, CloseMarkAndDragSpotPrecedenceAndShadow) {
  HeadlessSession run;
  Backdrop();
  Window w;
  ASSERT_TRUE(w.Init(11, 6, 30, 10, KitWindowColours(), WinOptDialog));  // frame 10..31 x 5..11
  Frame& f = w.GetFrame();
  // Two headers overlap on purpose. The brackets take columns 12..14 and the later one puts its
  // mark over the blank at column 13, in a colour of its own.
  f.AddHeaderAt("[ ]", HeaderTopLeft, 2, 0, 0x3F, 0x70);
  f.AddHeaderAt("\xFE", HeaderTopLeft, 3, 0, 0x3E, 0x70);
  // The spot covers columns 12..14 of the top side, counted from the corner at column 10. It is
  // added before the drag spot that spans the whole side, and a click on these three cells must
  // still answer SpotClose.
  f.AddHotSpot(HotSpot{Corner::TopLeft, 2, 0, 3, 1, SpotClose});
  f.AddTopSideHotSpot(SpotDrag);
  f.AddHotSpot(HotSpot{Corner::BottomRight, 0, 0, 1, 1, SpotResize});
  w.AddShadow();
  // Read before Draw, because this cell lies in the shadow's bottom row and is compared
  // afterwards: a shadow changes the attribute only.
  std::uint8_t under = run.cell(12, 20);
  w.Draw();
  EXPECT_EQ(run.rowText(5, 10, 15), "\xDA\xC4[\xFE]\xC4");
  struct Probe {
    int row, col;
    std::uint8_t code;
  } probes[] = {{5, 12, SpotClose}, {5, 14, SpotClose},   {5, 11, SpotDrag}, {5, 15, SpotDrag},
                {5, 31, SpotDrag},  {11, 31, SpotResize}, {6, 12, SpotNone}, {4, 12, SpotNone}};
  for (const Probe& p : probes)
    EXPECT_EQ(w.HotSpotAt(p.row, p.col), p.code) << p.row << "," << p.col;
  // Shadow: two columns right (rows 6..12), one row below (columns 12..33).
  EXPECT_EQ(run.attr(6, 32), 0x08);
  EXPECT_EQ(run.attr(12, 33), 0x08);
  EXPECT_EQ(run.attr(12, 12), 0x08);
  EXPECT_EQ(run.attr(12, 11), 0x80);
  EXPECT_EQ(run.attr(5, 32), 0x80);
  EXPECT_EQ(run.cell(12, 20), under);  // keeps its character
}

TEST_F(OverlappingWindows, SaveUnderAndEraseInLifoOrder) {
  a.AddShadow();
  b.AddShadow();
  a.SetExplodeDelay(5);
  a.Draw();
  a.WriteAt(1, 1, "window a", 0x1F);
  // Taken after a's text is written, so erasing b has to bring back that text and a's shadow as
  // well as its frame.
  auto screen1 = Snapshot();
  b.Draw();
  EXPECT_TRUE(b.IsCurrent());
  b.Erase();
  EXPECT_FALSE(b.IsCurrent());
  EXPECT_EQ(Snapshot(), screen1);
  a.Erase();
  EXPECT_EQ(Snapshot(), screen0);
}

TEST_F(OverlappingWindows, ErasingACoveredWindowKeepsTheOneAbove) {
  a.Draw();
  b.Draw();
  b.WriteAt(1, 1, "window b", 0x1F);
  // When b was drawn it covered part of a. If erasing b later put those cells of a back, the final
  // comparison with the backdrop would fail.
  a.Erase();
  EXPECT_EQ(run.rowText(8, 20, 27), "window b");
  EXPECT_EQ(run.cell(6, 6), screen0[5 * 80 + 5].ch);  // a's place shows the backdrop
  b.Erase();
  EXPECT_EQ(Snapshot(), screen0);
}

// Init reports its outcome in four places that must agree: the return value, the global
// InitStatus, the window's own RawError, and Created. The coordinates are the interior's, so with
// a frame an interior starting at column 1 is already refused, while the frameless window may fill
// all 80 x 25 cells.
TEST(WindowLifecycle, InitStatusAndRawError) {
  HeadlessSession run;
  struct Case {
    Rect r;
    std::uint32_t options;
    std::uint16_t status;
  } cases[] = {
      {{10, 5, 20, 8}, WinOptRaw, InitOk},
      {{20, 5, 10, 8}, WinOptRaw, InitBadCoords},   // x1 > x2
      {{10, 8, 20, 5}, WinOptRaw, InitBadCoords},   // y1 > y2
      {{1, 5, 20, 8}, WinOptRaw, InitBadCoords},    // frame left of column 1
      {{10, 5, 80, 8}, WinOptRaw, InitBadCoords},   // frame right of column 80
      {{10, 2, 20, 25}, WinOptRaw, InitBadCoords},  // frame below the screen
      {{1, 1, 80, 25}, WinOptDefault, InitOk},      // no frame: the whole screen
  };
  for (const Case& c : cases) {
    Window w;
    bool ok = w.Init(c.r.x1, c.r.y1, c.r.x2, c.r.y2, KitWindowColours(), c.options);
    EXPECT_EQ(ok, c.status == InitOk);
    EXPECT_EQ(InitStatus(), c.status);
    EXPECT_EQ(w.RawError(), c.status);
    EXPECT_EQ(w.Created(), ok);
  }
  {
    // The budget is too small for the window's storage. It ends with this block, so the Init after
    // it can succeed and show that the global status is set afresh.
    base::ScopedHeapBudget budget(100);
    Window w;
    EXPECT_FALSE(w.Init(10, 5, 20, 8, KitWindowColours(), WinOptRaw));
    EXPECT_EQ(InitStatus(), InitOutOfMemory);
    EXPECT_EQ(w.RawError(), InitOutOfMemory);
  }
  Window ok;
  EXPECT_TRUE(ok.Init(10, 5, 20, 8, KitWindowColours(), WinOptRaw));
  EXPECT_EQ(InitStatus(), InitOk);  // a later success clears a stale 8
}

TEST(WindowLifecycle, NeverCreatedWindowCanBeErasedAndDestroyed) {
  HeadlessSession run;
  Backdrop();
  auto screen0 = Snapshot();
  Window w;
  // x1 is greater than x2, so Init fails. Each later call, including the second Done, must then
  // leave the screen alone.
  EXPECT_FALSE(w.Init(40, 5, 30, 8, KitWindowColours(), WinOptRaw));
  w.Draw();
  w.Erase();
  w.Done();
  w.Done();
  EXPECT_EQ(Snapshot(), screen0);
  EXPECT_FALSE(w.IsCurrent());
}

TEST(WindowLifecycle, ChargesTheHeapUntilDone) {
  HeadlessSession run;
  // Measured after the session has started, so its own allocations belong to the baseline. The
  // inner block ends without calling Done; the destructor has to give back the window and its
  // header.
  std::size_t before = base::HeapInUse();
  {
    Window w;
    ASSERT_TRUE(w.Init(10, 5, 20, 8, KitWindowColours(), WinOptRaw));
    w.GetFrame().AddHeader("x", HeaderTopCentre);
    EXPECT_GT(base::HeapInUse(), before);
  }
  EXPECT_EQ(base::HeapInUse(), before);
}

TEST(WindowMouse, DragMovesTheScreenImageWithinTheLimits) {
  HeadlessSession run;
  Backdrop();
  auto screen0 = Snapshot();
  Window w;
  ASSERT_TRUE(w.Init(11, 6, 30, 10, KitWindowColours(), WinOptDialog));  // frame 10..31 x 5..11
  w.GetFrame().AddTopSideHotSpot(SpotDrag);
  w.AddShadow();
  w.SetMoveLimits(1, 2, 80, 25);
  w.Draw();
  // Written straight to the screen, not by a content redraw. Finding it again after the drag shows
  // that moving carries the window's cells along.
  w.WriteAt(2, 3, "program text", 0x1E);
  // Grab the top side at (5, 20); move 3 rows up and 4 columns right, then
  // far up: the frame stops at row 2.
  run.drag({{5, 20}, {2, 24}, {1, 24}});
  // The press is taken from the queue here; HandleFrameMouse then follows the rest of the drag and
  // returns the code of the spot that was grabbed.
  MouseEvent press = WaitMouseEvent();
  ASSERT_EQ(press.kind, MouseEventKind::Press);
  EXPECT_EQ(w.HandleFrameMouse(), SpotDrag);
  EXPECT_EQ(w.FrameRect(), (Rect{14, 2, 35, 8}));
  EXPECT_EQ(w.Interior(), (Rect{15, 3, 34, 7}));
  EXPECT_EQ(run.rowText(4, 17, 28), "program text");
  EXPECT_EQ(run.attr(4, 17), 0x1E);
  EXPECT_EQ(run.attr(9, 20), 0x08);                       // shadow moved along
  EXPECT_EQ(run.cell(11, 12), screen0[10 * 80 + 11].ch);  // old place restored
  EXPECT_EQ(run.attr(11, 12), 0x80);
  w.Erase();
  EXPECT_EQ(Snapshot(), screen0);
}

TEST(WindowMouse, AFrameLargerThanItsLimitsStaysOnThatAxis) {
  HeadlessSession run;
  struct Case {
    Rect frame, limits, moved;
  } cases[] = {
      // 24 rows in the 23 rows 2..24: no row move, columns as usual.
      {{1, 1, 60, 24}, {1, 2, 80, 24}, {6, 1, 65, 24}},
      // 80 columns in 79: no column move; rows as usual.
      {{1, 3, 80, 10}, {2, 2, 80, 25}, {1, 8, 80, 15}},
  };
  for (const Case& c : cases) {
    Window w;
    // InitOnFrame takes the corners of the frame itself, not those of the interior.
    ASSERT_TRUE(w.InitOnFrame(c.frame.x1, c.frame.y1, c.frame.x2, c.frame.y2, KitWindowColours(),
                              WinOptDialog));
    w.SetMoveLimits(c.limits.x1, c.limits.y1, c.limits.x2, c.limits.y2);
    w.Draw();
    // Asks for five columns and five rows more. On an axis where the frame does not fit its limits
    // the position stays, even if it lies outside them, as row 1 does in the first case.
    w.MoveTo(c.frame.x1 + 5, c.frame.y1 + 5);
    EXPECT_EQ(w.FrameRect(), c.moved);
    w.Done();
  }
}

// Writes the interior's current size as its contents, so the text on screen tells which size was
// drawn last.
class Pane : public Window {
 public:
  int redraws = 0;
  void DrawContents() override {
    ++redraws;
    WriteAt(1, 1, std::to_string(Interior().Width()) + "x" + std::to_string(Interior().Height()),
            0x1F);
  }
};

TEST(WindowMouse, ResizeFollowsTheCornerAndRedrawsContents) {
  HeadlessSession run;
  Backdrop();
  auto screen0 = Snapshot();
  Pane w;
  ASSERT_TRUE(w.Init(11, 6, 40, 15, KitWindowColours(), WinOptDialog));  // frame 10..41 x 5..16
  w.GetFrame().AddHotSpot(HotSpot{Corner::BottomRight, 0, 0, 1, 1, SpotResize});
  w.AddShadow();
  w.Draw();
  EXPECT_EQ(run.rowText(6, 11, 15), "30x10");
  // The first step grows the interior to 40 x 12. The second would leave 9 x 2, below the minimum,
  // so the corner stops at (9, 31) and does not follow the mouse to (8, 20).
  run.drag({{16, 41}, {18, 51}, {8, 20}});  // grow, then far too small
  WaitMouseEvent();
  EXPECT_EQ(w.HandleFrameMouse(), SpotResize);
  EXPECT_EQ(w.Interior(), (Rect{11, 6, 30, 8}));  // the minimum, 20 x 3
  EXPECT_EQ(run.rowText(6, 11, 14), "20x3");
  EXPECT_EQ(run.cell(9, 31), 0xD9);
  EXPECT_EQ(run.attr(16, 41), 0x80);  // the old corner shows the backdrop
  // One redraw for Draw and at least one for each of the two size changes.
  EXPECT_GE(w.redraws, 3);
  w.Erase();
  EXPECT_EQ(Snapshot(), screen0);
}

TEST(ScrollBars, SlidersArrowsAndParts) {
  HeadlessSession run;
  SetScrollArrows(kTriangleArrows);
  Window w;
  ASSERT_TRUE(
      w.Init(11, 6, 40, 15, KitWindowColours(), WinOptListControl));  // frame 10..41 x 5..16
  ScrollBar* v = w.GetFrame().AddScrollBar(Side::Right, 1, 1, 1, 11, 0x12, 0xB1);
  // Offsets 17 and 1 from the ends of the bottom side give columns 27..40: an arrow at each end
  // and twelve cells of track, 28..39.
  ScrollBar* h = w.GetFrame().AddScrollBar(Side::Bottom, 17, 1, 0, 999, 0x1D, 0xB1);
  ASSERT_TRUE(v && h);
  w.Draw();
  EXPECT_EQ(v->Area(), (Rect{41, 6, 41, 15}));  // ten cells: eight of track
  EXPECT_EQ(run.cell(6, 41), 0x1E);
  EXPECT_EQ(run.cell(15, 41), 0x1F);
  EXPECT_EQ(run.cell(16, 27), 0x11);
  EXPECT_EQ(run.cell(16, 40), 0x10);
  struct Case {
    std::int32_t value;
    // Seven steps of track stand for a range of ten: value 2 is 0.7 steps in and shows in cell 1,
    // value 6 is 3.5 steps in and shows in cell 4. Values outside 1..11 count as the nearer end.
    int cell;
  } cases[] = {{1, 0}, {11, 7}, {6, 4}, {2, 1}, {-5, 0}, {99, 7}};
  for (const Case& c : cases) {
    // Setting the value repaints the bar. The whole track is read back, so a slider left at its
    // old place is caught too.
    v->SetValue(c.value);
    EXPECT_EQ(v->SliderCell(), c.cell) << c.value;
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(run.cell(7 + i, 41), i == c.cell ? 0x12 : 0xB1) << c.value << " " << i;
  }
  // Value 6 puts the slider in cell 4, row 7 + 4 = 11; the parts below are told apart relative to
  // that row.
  v->SetValue(6);
  EXPECT_EQ(v->PartAt(6, 41), BarPart::FirstArrow);
  EXPECT_EQ(v->PartAt(8, 41), BarPart::TrackBefore);
  EXPECT_EQ(v->PartAt(11, 41), BarPart::Slider);
  EXPECT_EQ(v->PartAt(14, 41), BarPart::TrackAfter);
  EXPECT_EQ(v->PartAt(15, 41), BarPart::LastArrow);
  EXPECT_EQ(v->ValueForTrackCell(7), 11);
  EXPECT_EQ(h->SliderCell(), 0);
  h->SetValue(999);
  EXPECT_EQ(run.cell(16, 39), 0x1D);
}

TEST(ScrollBars, BarOfAnInvisibleHolderFrameDrawsAlone) {
  HeadlessSession run;
  Backdrop();
  // A frame without a window, given by its own corners. It only places the bar, which covers rows
  // 6..11 of column 40.
  Frame holder(Rect{20, 5, 40, 12});
  holder.SetChars(kInvisibleFrame);
  ScrollBar* bar = holder.AddScrollBar(Side::Right, 1, 1, 1, 30, 0x12, 0xB1);
  ASSERT_NE(bar, nullptr);
  bar->Draw();
  EXPECT_EQ(run.cell(6, 40), 0x18);  // the plain arrows the frame copied
  EXPECT_EQ(run.cell(7, 40), 0x12);
  EXPECT_EQ(run.cell(5, 20), 'a' + 25 % 26);  // the frame itself is not drawn
  // The bar takes its place from the frame: ten columns to the right puts it in column 50, and the
  // highest value puts the slider in the last track cell, row 10.
  holder.MoveTo(30, 5);
  bar->SetValue(30);
  EXPECT_EQ(run.cell(10, 50), 0x12);
}

TEST(WindowFrame, SeparatorAndExtendedFrame) {
  HeadlessSession run;
  Window w;
  ASSERT_TRUE(w.Init(15, 9, 65, 16, KitWindowColours(), WinOptRaw));
  w.GetFrame().SetChars(kDoubleFrame);
  // Counted from the frame's top row: 8 + 3 = 11. Its ends join the double sides to a single line.
  w.GetFrame().AddSeparator(3);
  // Adds three rows under the frame, moving its bottom from 17 to 20.
  ASSERT_TRUE(w.ExtendFrameBelow(3));
  w.Draw();
  EXPECT_EQ(run.rowText(11, 14, 16), "\xC7\xC4\xC4");
  EXPECT_EQ(run.cell(11, 66), 0xB6);
  EXPECT_EQ(w.FrameRect(), (Rect{14, 8, 66, 20}));
  EXPECT_EQ(run.cell(20, 14), 0xC8);
}

TEST(WindowFrame, HotSpotsAnchoredRightFollowTheFrame) {
  // A scroll bar's arrows and track as hot spots, four columns left of the
  // right side: first bar row, the rows between, the last bar row.
  HeadlessSession run;
  Window w;
  ASSERT_TRUE(w.Init(11, 6, 40, 15, KitWindowColours(), WinOptDialog));  // frame 10..41 x 5..16
  Frame& f = w.GetFrame();
  f.AddHotSpot(HotSpot{Corner::TopRight, 4, 1, 1, 1, SpotBoxUpArrow});
  // A height of -4 is taken from the frame's size: 12 rows less 4 leaves 8, rows 7..14, which ends
  // just above the down arrow.
  f.AddHotSpot(HotSpot{Corner::TopRight, 4, 2, 1, -4, SpotBoxTrack});
  f.AddHotSpot(HotSpot{Corner::BottomRight, 4, 1, 1, 1, SpotBoxDownArrow});
  struct Probe {
    int row, col;
    std::uint8_t code;
  } probes[] = {{6, 37, SpotBoxUpArrow},    {7, 37, SpotBoxTrack}, {14, 37, SpotBoxTrack},
                {15, 37, SpotBoxDownArrow}, {16, 37, SpotNone},    {10, 38, SpotNone}};
  for (const Probe& p : probes)
    EXPECT_EQ(w.HotSpotAt(p.row, p.col), p.code) << p.row << "," << p.col;
  w.MoveTo(20, 8);  // by +10, +3
  EXPECT_EQ(w.HotSpotAt(9, 47), SpotBoxUpArrow);
  EXPECT_EQ(w.HotSpotAt(18, 47), SpotBoxDownArrow);
}

TEST(WindowFrame, AlternativeCharactersAndHeaderColours) {
  HeadlessSession run({.colour = false});
  Window w;
  ASSERT_TRUE(w.Init(11, 6, 30, 8, KitWindowColours(), WinOptListControl));
  Frame& f = w.GetFrame();
  f.SetChars(kDoubleFrame);
  f.SetAltChars(kSingleFrame);
  f.AddHeader(" Lese ", HeaderTopLeft);
  w.Draw();
  EXPECT_EQ(run.cell(5, 10), 0xC9);
  EXPECT_EQ(run.attr(5, 10), 0x70);  // mono byte of pair 2
  // Switching the set repaints the frame at once and must keep the header.
  f.UseAltChars(true);
  EXPECT_EQ(run.cell(5, 10), 0xDA);
  EXPECT_EQ(run.rowText(5, 11, 16), " Lese ");
  // The session has no colour, so the second byte, 0xF0, is the one shown.
  f.SetHeaderColours(0, 0x4E, 0xF0);
  EXPECT_EQ(run.attr(5, 11), 0xF0);
}

TEST_F(OverlappingWindows, MovingACoveredWindowKeepsTheOneAbove) {
  a.AddShadow();
  a.Draw();
  a.WriteAt(1, 1, "a text", 0x1F);
  b.Draw();
  b.WriteAt(1, 1, "b text", 0x1F);
  // The frame goes to rows 15..24 and still meets b in rows 15 and 16, so the move has to work
  // beneath b. Erasing both afterwards proves that neither kept cells from a's old place.
  a.MoveTo(4, 15);
  EXPECT_EQ(run.rowText(16, 5, 10), "a text");
  EXPECT_EQ(run.rowText(8, 20, 25), "b text");
  b.Erase();
  a.Erase();
  EXPECT_EQ(Snapshot(), screen0);
}

}  // namespace
}  // namespace kit
