#include "kit/lists/command_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/input/help_request.h"
#include "kit/input/key_set.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/windows/frame.h"
#include "kit/windows/scroll_arrows.h"
#include "kit/windows/scroll_bar.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

struct ReadFailure {};

// Commands of the tiny window's keys: F2..F9 report an error each.
constexpr Command kReport = 60;

// A pager in small: draws one line, reports an error per command, records
// every mouse evaluation, and has its own recovery point around drawing
// and commands.
class TinyWindow : public CommandWindow {
 public:
  void DrawContents() override {
    ScopedHideMouse hide;
    ++draws;
    WriteAt(1, 1, "tiny", TextColour());
    if (failDraw) throw ReadFailure{};
  }
  void ProcessCommands() override {
    drawnAtStart = IsCurrent();
    ClearErrors();
    SetScrollRanges(0, 999, 0, 2147483646);
    try {
      Draw();
      HideCursorAtStart();
      for (;;) {
        const Command c = NextCommand();
        if (c == CmdEscape || c >= CmdFirstProgramCommand) break;
        if (c == CmdMouseClick || c == CmdMousePressed || c == CmdMouseMoved) {
          evaluations.push_back(EvaluateMouse(c));
          if (!evaluations.back().handled && evaluations.back().area >= 6 && c != CmdMouseMoved)
            break;
        }
        if (c >= kReport && c < kReport + codes.size()) ReportError(codes[c - kReport], "Fehler");
        if (ErrorCode() != 0) {
          SetLastCommand(CmdError);
          break;
        }
      }
    } catch (const ReadFailure&) {
      SetLastCommand(CmdError);
    }
    EndProcessing();
  }

  bool failDraw = false;
  bool drawnAtStart = true;
  int draws = 0;
  std::vector<std::uint16_t> codes;
  std::vector<MouseEvaluation> evaluations;
};

// Only the drawing is its own: the base's command loop.
class PlainWindow : public CommandWindow {
 public:
  void DrawContents() override {
    ScopedHideMouse hide;
    if (failDraw) throw ReadFailure{};
  }
  bool failDraw = false;
};

class CommandWindowTest : public ::testing::Test {
 protected:
  CommandWindowTest() {
    keys.Load(KeySetImage({SingleKey(KeyEsc, 4), SingleKey(KeyF1, CmdHelp),
                           SingleKey(KeyF2, kReport), SingleKey(KeyF3, kReport + 1),
                           SingleKey(KeyF4, kReport + 2), SingleKey(KeyF5, 50),
                           SingleKey(KeyF6, 210), SingleKey(MouseLeft, CmdMouseClick)}));
  }
  // The viewer's frame: interior (21,6)-(60,15), frame (20,5)-(61,16) with
  // a shadow, the close mark at the top left, dragging by the top side,
  // the resize corner, a vertical bar on the right and a horizontal one on
  // the bottom from 17 cells right of the left corner.
  template <class W>
  void Build(W& w) {
    SetScrollArrows(kTriangleArrows);
    ASSERT_TRUE(w.Init(21, 6, 60, 15, KitWindowColours(), WinOptPager | WinOptMouse, processor, 9));
    Frame& f = w.GetFrame();
    f.SetShadow(true);
    f.AddHotSpot(HotSpot{Corner::TopLeft, 2, 0, 3, 1, SpotClose});
    f.AddTopSideHotSpot(SpotDrag);
    f.AddHotSpot(HotSpot{Corner::BottomRight, 0, 0, 1, 1, SpotResize});
    f.AddScrollBar(Side::Right, 1, 1, 0, 0, 0x12, 0xB1);
    f.AddScrollBar(Side::Bottom, 17, 1, 0, 0, 0x1D, 0xB1);
  }

  HeadlessSession run;
  KeySet keys{260};
  CommandProcessor processor{keys, 260};
};

TEST_F(CommandWindowTest, ErrorClassesDecideWhatStaysPending) {
  TinyWindow w;
  Build(w);
  struct Reported {
    std::uint8_t module;
    std::uint16_t code;
    std::string text;
  };
  std::vector<Reported> shown;
  w.SetErrorProcedure([&](std::uint8_t module, std::uint16_t& code, std::string_view text) {
    shown.push_back({module, code, std::string(text)});
  });
  struct Case {
    std::uint16_t code;
    bool shown, pending;
  } cases[] = {
      {0, false, false},    {1, true, true},      {9999, true, true},    {10000, false, false},
      {10001, true, false}, {19906, true, false}, {20000, false, false}, {39999, true, false},
      {40000, false, true}, {40001, true, true},  {65535, true, true},
  };
  for (const Case& c : cases) {
    shown.clear();
    w.ReportError(c.code, "Fehler beim Lesen der Datei");
    EXPECT_EQ(shown.size(), c.shown ? 1u : 0u) << c.code;
    if (!shown.empty()) {
      EXPECT_EQ(shown[0].module, 9) << c.code;
      EXPECT_EQ(shown[0].code, c.code);
      EXPECT_EQ(shown[0].text, "Fehler beim Lesen der Datei");
    }
    EXPECT_EQ(w.ErrorCode(), c.pending ? c.code : 0) << c.code;
    EXPECT_EQ(w.TakeError(), c.pending ? c.code : 0);
    EXPECT_EQ(w.ErrorCode(), 0);
  }

  // In the loop: a shown error lets it go on, a pending one ends it with 5.
  w.codes = {10001, 2};
  shown.clear();
  run.keys({KeyF2, KeyF2, KeyF3});
  EXPECT_EQ(w.Process(), CmdError);
  EXPECT_EQ(w.TakeError(), 2);
  EXPECT_EQ(shown.size(), 3u);
  // Without a procedure of its own the window beeps.
  w.SetErrorProcedure({});
  const std::size_t beeps = run.beeps().size();
  w.ReportError(19960, "x");
  EXPECT_EQ(run.beeps().size(), beeps + 1);
}

TEST_F(CommandWindowTest, MouseEvaluationGivesArrowsTrackValuesFrameSpotsAndParts) {
  TinyWindow w;
  Build(w);
  struct Case {
    int row, col;
    MouseEvaluation expected;
  } cases[] = {
      {6, 61, {false, MouseAreaUpArrow, 0, 0}},
      {15, 61, {false, MouseAreaDownArrow, 0, 0}},
      {7, 61, {false, MouseAreaTrack, MouseItemRightBar, 0}},
      {10, 61, {false, MouseAreaTrack, MouseItemRightBar, 920350134}},  // cell 3 of 8, 64-bit
      {14, 61, {false, MouseAreaTrack, MouseItemRightBar, 2147483646}},
      {16, 37, {false, MouseAreaLeftArrow, 0, 0}},
      {16, 60, {false, MouseAreaRightArrow, 0, 0}},
      {16, 48, {false, MouseAreaTrack, MouseItemBottomBar, 476}},  // cell 10 of 22
      {16, 59, {false, MouseAreaTrack, MouseItemBottomBar, 999}},
      {10, 30, {false, MouseAreaNone, MouseItemInterior, 0}},
      {16, 20, {false, MouseAreaNone, 1, 0}},  // bottom-left corner
      {10, 20, {false, MouseAreaNone, 6, 0}},  // left side
      {16, 25, {false, MouseAreaNone, 5, 0}},  // bottom side, left of the bar
      {17, 40, {false, MouseAreaNone, MouseItemShadow, 0}},
      {10, 62, {false, MouseAreaNone, MouseItemShadow, 0}},
      {20, 5, {false, MouseAreaNone, MouseItemOutside, 0}},
  };
  for (const Case& c : cases) run.click(c.row, c.col);
  run.click(5, 23);  // the close mark ends the loop
  EXPECT_EQ(w.Process(), CmdMouseClick);
  ASSERT_EQ(w.evaluations.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const MouseEvaluation& e = w.evaluations[i];
    EXPECT_EQ(e, cases[i].expected) << cases[i].row << "," << cases[i].col << ": area " << e.area
                                    << " item " << e.item << " value " << e.value;
  }
  EXPECT_EQ(w.evaluations.back().area, SpotClose);

  // The frame drags and resizes itself; the loop goes on.
  w.evaluations.clear();
  run.drag({{5, 40}, {7, 43}}).drag({{18, 64}, {20, 70}}).key(KeyEsc);
  EXPECT_EQ(w.Process(), CmdEscape);
  ASSERT_EQ(w.evaluations.size(), 2u);
  EXPECT_TRUE(w.evaluations[0].handled);
  EXPECT_TRUE(w.evaluations[1].handled);
  EXPECT_EQ(w.Interior(), (Rect{24, 8, 69, 19}));
  EXPECT_EQ(w.EvaluateCell(8, 70).area, MouseAreaUpArrow);  // the bar moved along
}

TEST_F(CommandWindowTest, ExceptionFromDrawingLeavesTheKitConsistent) {
  const std::string before = run.dump();
  ShowMouse();
  {
    // A derived loop catches it at its own recovery point.
    TinyWindow w;
    Build(w);
    w.failDraw = true;
    EXPECT_EQ(w.Process(), CmdError);
    EXPECT_FALSE(w.drawnAtStart);  // the base did not draw before the loop
    EXPECT_TRUE(MouseVisible());
    EXPECT_TRUE(w.IsCurrent());
    EXPECT_EQ(run.rowText(6, 21, 24), "tiny");  // drawn as far as it got
    w.failDraw = false;
    run.key(KeyEsc);
    EXPECT_EQ(w.Process(), CmdEscape);
    EXPECT_EQ(w.draws, 1);  // already on screen: not drawn again
    w.Erase();
    EXPECT_EQ(run.dump(), before);
  }
  {
    // Through the base's loop it passes out of Process.
    PlainWindow w;
    Build(w);
    w.failDraw = true;
    EXPECT_THROW(w.Process(), ReadFailure);
    EXPECT_TRUE(MouseVisible());
    EXPECT_TRUE(w.IsCurrent());
    // Windows opened and closed above it still stack correctly.
    Window top;
    ASSERT_TRUE(top.Init(30, 8, 50, 12, KitWindowColours(), WinOptFramed));
    top.Draw();
    top.Erase();
    w.failDraw = false;
    run.key(KeyF5).key(KeyF6);
    EXPECT_EQ(w.Process(), 210);
    // A resize under another window that fails in the drawing puts that
    // window back over it.
    top.Draw();
    const std::string withTop = run.rowText(8, 29, 51);
    w.failDraw = true;
    EXPECT_THROW(w.ResizeTo(70, 20), ReadFailure);
    EXPECT_EQ(run.rowText(8, 29, 51), withTop);
    top.Erase();
    w.Erase();
    EXPECT_EQ(run.dump(), before);
  }
}

TEST_F(CommandWindowTest, BaseLoopEndsOnEscProgramCommandsExitSetAndFrameSpots) {
  PlainWindow w;
  Build(w);
  std::vector<std::uint16_t> topics;
  SetHelpProcedure([&](std::uint16_t t) { topics.push_back(t); });
  w.SetHelpTopic(7);
  run.key(KeyF1).key(KeyF5).key(KeyEsc);  // 50 is nothing yet
  EXPECT_EQ(w.Process(), CmdEscape);
  EXPECT_EQ(topics, (std::vector<std::uint16_t>{7}));
  w.SetExitCommand(50);
  run.key(KeyF5);
  EXPECT_EQ(w.Process(), 50);
  run.click(10, 30).click(5, 23);  // the interior does nothing, the close mark ends
  EXPECT_EQ(w.Process(), CmdMouseClick);
  w.OptionsOn(WinOptEndOnAreaClick);
  run.click(10, 30).click(20, 5);  // with 0x0200 a click outside ends too
  EXPECT_EQ(w.Process(), CmdMouseClick);
  SetHelpProcedure({});
}

TEST_F(CommandWindowTest, RangesSlidersAndOneRowScroll) {
  TinyWindow w;
  Build(w);
  w.Draw();
  w.SetScrollRanges(0, 999, 0, 1000);
  w.SetSliders(999, 500);
  EXPECT_EQ(w.VerticalBar()->Max(), 1000);
  EXPECT_EQ(w.HorizontalBar()->Max(), 999);
  EXPECT_EQ(run.cell(7 + 4, 61), 0x12);  // round(500 * 7 / 1000) = 4
  EXPECT_EQ(run.cell(16, 59), 0x1D);     // the last track cell
  w.ScrollInterior(-1);
  EXPECT_EQ(run.rowText(7, 21, 24), "tiny");
  EXPECT_EQ(run.rowText(6, 21, 24), "    ");
  w.HideCursorAtStart();
  EXPECT_EQ(run.cursor().shape, CursorShape::Hidden);
  EXPECT_EQ(run.cursor().row, 6);
  EXPECT_EQ(run.cursor().col, 21);
}

}  // namespace
}  // namespace kit
