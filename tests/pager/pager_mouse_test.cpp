#include <gtest/gtest.h>

#include <string>

#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/windows/frame.h"
#include "kit/windows/scroll_bar.h"
#include "kit/windows/window.h"
#include "pager/pager_keys.h"
#include "pager/text_pager.h"
#include "pager_fixture.h"
#include "support/frame_marks.h"

namespace pager_test {
namespace {

using browser::TextPager;

// The viewer's window: frame (1, 1)-(80, 24), a close mark, the top side to
// drag, the corner to resize, a vertical bar on the right side and a
// horizontal one on the bottom side.
constexpr Geometry kViewer{2, 2, 79, 23};

class PagerMouse : public PagerTest {
 protected:
  PagerMouse() {
    browser::InitPagerUnit();
    std::string s;
    for (int i = 1; i <= 200; ++i) {
      std::string l = "line " + std::to_string(i) + " ";
      l.resize(60, '.');
      s += l + "\r\n";
    }
    name_ = Put("T.TXT", s);
  }

  TextPager& Viewer() {
    TextPager& p = Make(kViewer);
    p.ClearOptions(browser::PagerPageArrows);
    kit::Frame& f = p.GetFrame();
    f.UseKitArrows();
    support::AddFrameMarks(f, 10, p.Colours());
    f.AddTopSideHotSpot(7);
    f.AddHotSpot(kit::HotSpot{kit::Corner::BottomRight, 0, 0, 1, 1, 8});
    vbar = f.AddScrollBar(kit::Side::Right, 1, 1, 0, 0, 0x12, 0xB1);
    hbar = f.AddScrollBar(kit::Side::Bottom, 17, 1, 0, 0, 0x1D, 0xB1);
    p.OpenFile(name_);
    return p;
  }
  // Screen cells of the bars: the arrows and track cell i.
  std::pair<int, int> Up() const { return {vbar->Area().y1, vbar->Area().x1}; }
  std::pair<int, int> Down() const { return {vbar->Area().y2, vbar->Area().x1}; }
  std::pair<int, int> Left() const { return {hbar->Area().y1, hbar->Area().x1}; }
  std::pair<int, int> Right() const { return {hbar->Area().y1, hbar->Area().x2}; }
  std::pair<int, int> VTrack(int i) const { return {vbar->Area().y1 + 1 + i, vbar->Area().x1}; }
  std::pair<int, int> HTrack(int i) const { return {hbar->Area().y1, hbar->Area().x1 + 1 + i}; }
  void Click(std::pair<int, int> at) { run.click(at.first, at.second); }

  std::string name_;
  kit::ScrollBar* vbar = nullptr;
  kit::ScrollBar* hbar = nullptr;
};

TEST_F(PagerMouse, ArrowsScrollByLinesOrByPages) {
  struct Case {
    bool pageArrows;
    std::int32_t afterDown;
  } cases[] = {{false, 2}, {true, 22}};  // 22 rows: a page is 21 lines
  for (const Case& c : cases) {
    TextPager& p = Viewer();
    if (c.pageArrows) p.SetOptions(browser::PagerPageArrows);
    Click(Down());
    run.check([&] { EXPECT_EQ(p.TopLine(), c.afterDown); });
    Click(Up());
    run.check([&] { EXPECT_EQ(p.TopLine(), 1); });
    Click(Right());
    run.check([&] { EXPECT_EQ(p.HorizontalOffset(), 10); });
    Click(Left());
    run.key(kit::KeyEsc);
    EXPECT_EQ(p.Process(), kit::CmdEscape);
    EXPECT_EQ(p.HorizontalOffset(), 0);
    p.Erase();
  }
}

TEST_F(PagerMouse, AHeldButtonOnTheDownArrowRepeats) {
  TextPager& p = Viewer();
  const auto [row, col] = Down();
  run.press(row, col);
  run.hold(1000);
  run.release();
  run.key(kit::KeyEsc);
  EXPECT_EQ(p.Process(), kit::CmdEscape);
  // The press and about nine repeats in a second.
  EXPECT_GE(p.TopLine(), 9);
  EXPECT_LE(p.TopLine(), 12);
}

TEST_F(PagerMouse, TheVerticalTrackMovesToTheLineOfItsPosition) {
  for (const bool hex : {false, true}) {
    SCOPED_TRACE(hex ? "hex" : "text");
    TextPager& p = Viewer();
    if (hex) p.ToggleHex();
    const int cells = vbar->TrackCells();
    Click(VTrack(cells / 2));
    run.check([&] {
      std::int32_t v = vbar->ValueForTrackCell(cells / 2);
      if (hex) {
        v = p.RowStart(v + p.RowBytes() - 1);
        EXPECT_EQ(p.TopPos(), v);
        EXPECT_EQ(p.TopLine(), p.RowOf(v));
      } else {
        EXPECT_EQ(p.TopLine(), v / 62 + 1);
        EXPECT_EQ(p.TopPos(), v / 62 * 62);
      }
    });
    // The last cell: the end, its last line at the top.
    Click(VTrack(cells - 1));
    run.check([&] {
      EXPECT_EQ(p.TopLine(), p.LineCount());
      EXPECT_EQ(p.TopLine(), hex ? p.RowOf(p.LastPos()) : 201);
    });
    Click(VTrack(0));
    run.key(kit::KeyEsc);
    EXPECT_EQ(p.Process(), kit::CmdEscape);
    EXPECT_EQ(p.TopLine(), 1);
    EXPECT_EQ(p.TopPos(), 0);
    p.Erase();
  }
}

TEST_F(PagerMouse, TheHorizontalTrackSetsTheOffset) {
  TextPager& p = Viewer();
  Click(HTrack(20));
  run.key(kit::KeyEsc);
  EXPECT_EQ(p.Process(), kit::CmdEscape);
  EXPECT_EQ(p.HorizontalOffset(), hbar->ValueForTrackCell(20));
  EXPECT_GT(p.HorizontalOffset(), 0);
}

TEST_F(PagerMouse, FrameSpotsAndClicks) {
  // A click in the text and a button held over the close mark do nothing;
  // a click on the close mark ends the loop with the click.
  TextPager& p = Viewer();
  run.click(10, 30);
  run.press(10, 30);
  run.moveMouse(1, 5);
  run.hold(200);
  run.release();
  run.check([&] {
    EXPECT_EQ(p.TopLine(), 1);
    EXPECT_TRUE(p.IsCurrent());
  });
  run.click(1, 5);
  EXPECT_EQ(p.Process(), kit::CmdMouseClick);
  EXPECT_EQ(run.pending(), 1u);  // the release of that click
}

TEST_F(PagerMouse, TheTopSideDragsAndTheCornerResizes) {
  TextPager& p = Viewer();
  p.SetMoveLimits(1, 1, 80, 25);
  // Make room to move: the corner first pulls the window in.
  run.drag({{24, 80}, {20, 70}});
  run.check([&] {
    EXPECT_EQ(p.FrameRect(), (kit::Rect{1, 1, 70, 20}));
    EXPECT_EQ(p.TextWidth(), 68);  // redrawn at the new width
    EXPECT_EQ(Row(1, kViewer).substr(0, 6), "line 1");
  });
  run.drag({{1, 30}, {3, 35}});
  run.key(kit::KeyEsc);
  EXPECT_EQ(p.Process(), kit::CmdEscape);
  EXPECT_EQ(p.FrameRect(), (kit::Rect{6, 3, 75, 22}));
  EXPECT_EQ(run.rowText(4, 7, 12), "line 1");
}

}  // namespace
}  // namespace pager_test
