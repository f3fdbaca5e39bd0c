/*
 * Checks how DressViewerWindow fits out a command window: header, corner mark, scroll bars, status
 * line and the limits for moving and resizing. A bare window stands in for the viewer's pager, so
 * no file is read. The session is created before the window, which is then drawn on its screen.
 * Tests that change the frame draw it first, queue a drag and an Esc, and call Process, which
 * works through that queue and returns on the Esc.
 */
#include "viewer/viewer_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/input/command_processor.h"
#include "kit/input/key_set.h"
#include "kit/input/keyboard.h"
#include "kit/lists/command_window.h"
#include "kit/pager_keys_fixture.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/screen.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"
#include "support/colour_sets.h"
#include "support/status_line.h"
#include "support/window_openers.h"

namespace browser {
namespace {

const std::string kName = "D:\\V\\A.TXT";
const std::string kStatus =
    " A.TXT \xB3 F1 Hilfe   S Suchen   W weitersuchen  Ctrl P drucken  ESC Ende";

// A bare command window on the viewer's frame rectangle, dressed as the
// viewer dresses its pager.
class DressedWindow {
 public:
  DressedWindow(kit::Rect frame, bool zoomMarker, bool statusLine, std::string_view name = kName)
      : keys_(260, kit::KeySetImage(kit_testing::PagerBindings())), commands_(keys_, 260) {
    // This is a copy, so the monochrome change below stays with this window. Init and the dressing
    // get the same set, which keeps text and frame in matching colours.
    support::WindowColourSet colours = support::DefaultWindowColours;
    kit::MonoByte(colours, kit::PairBlock) = 0xF0;
    // Init takes the interior, one cell inside the frame on all sides: the frame (1, 1)-(80, 24)
    // gives (2, 2)-(79, 23).
    EXPECT_TRUE(window.Init(frame.x1 + 1, frame.y1 + 1, frame.x2 - 1, frame.y2 - 1, colours,
                            kit::WinOptPager, commands_, 9));
    DressViewerWindow(window, zoomMarker, statusLine, name, colours);
  }
  kit::CommandWindow window;

 private:
  kit::KeySet keys_;
  kit::CommandProcessor commands_;
};

TEST(ViewerFrame, TheFileActionFormInColourAndMono) {
  struct Case {
    bool colour;
    std::uint8_t frame, header, status, statusKey;
  } cases[] = {{true, 0x3F, 0x3E, 0x30, 0x3E}, {false, 0x70, 0x70, 0x70, 0x70}};
  for (const Case& c : cases) {
    kit::HeadlessSession run({.colour = c.colour});
    support::ShowStatusLine("vorher");
    DressedWindow d({1, 1, 80, 24}, false, true);
    d.window.Draw();
    const std::string header = " Datei: " + kName + " ";
    // The header is centred on columns 2 to 79. Its 8 + 10 + 1 = 19 characters start at 2 + 59 / 2
    // = 31, with the division rounding down.
    const int headerCol = 2 + (78 - static_cast<int>(header.size())) / 2;
    EXPECT_EQ(run.rowText(1, headerCol, headerCol + static_cast<int>(header.size()) - 1), header);
    EXPECT_EQ(run.attr(1, headerCol), c.header);
    EXPECT_EQ(run.rowText(1, 1, 5), "\xDA\xC4[\xFE]");
    EXPECT_EQ(run.attr(1, 1), c.frame);
    EXPECT_EQ(run.cell(24, 80), 0xD9) << "no mark on the corner";
    // The scroll bars: right side rows 2..23, bottom side columns 18..79.
    EXPECT_EQ(run.cell(2, 80), 0x1E);
    EXPECT_EQ(run.cell(23, 80), 0x1F);
    EXPECT_EQ(run.cell(24, 18), 0x11);
    EXPECT_EQ(run.cell(24, 79), 0x10);
    EXPECT_EQ(run.cell(24, 17), 0xC4);
    EXPECT_EQ(run.cell(3, 80), 0x12) << "the slider at the top of its track";
    EXPECT_EQ(run.cell(4, 80), 0xB1);
    EXPECT_EQ(run.cell(24, 19), 0x1D);
    EXPECT_EQ(run.cell(24, 20), 0xB1);
    // Row 25 keeps the status line: the shadow below the frame is cut off.
    EXPECT_EQ(run.rowText(25, 1, static_cast<int>(kStatus.size())), kStatus);
    EXPECT_EQ(run.attr(25, 1), c.status);
    EXPECT_EQ(run.attr(25, 10), c.statusKey) << "F1 highlighted";
    EXPECT_EQ(run.attr(25, 40), c.status);
    // Dressing the window replaced the text on row 25 and must have kept the old one.
    EXPECT_EQ(support::PrevStatusLine.view().substr(0, 6), "vorher");
  }
}

TEST(ViewerFrame, HeadersFitCentredOrAreCutAtTheEndOfTheSide) {
  struct Case {
    std::string name;
    bool statusLine;
    std::string shown;  // columns 2..79 of row 1 from the header's start
    int col;
  } cases[] = {
      {"D:\\X", true, " Datei: D:\\X ", 2 + (78 - 13) / 2},
      {"D:\\X", false, " <F1> Hilfe    Datei: D:\\X ", 2 + (78 - 27) / 2},
      // " Datei: " + 79 characters + " " is 88: the first 78 are shown.
      {"D:\\" + std::string(76, 'N'), true, " Datei: D:\\" + std::string(67, 'N'), 2},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    DressedWindow d({1, 1, 80, 24}, false, c.statusLine, c.name);
    d.window.Draw();
    EXPECT_EQ(run.rowText(1, c.col, c.col + static_cast<int>(c.shown.size()) - 1), c.shown)
        << c.shown;
    EXPECT_EQ(run.cell(1, 80), 0xBF) << "the corner stays";
    // A header that fills the whole side also covers the columns of the close mark, but it must
    // leave both corners alone.
    if (c.col == 2) {
      EXPECT_EQ(run.cell(1, 1), 0xDA);
    }
  }
}

TEST(ViewerFrame, TheCommentFormResizesByItsCornerMark) {
  kit::HeadlessSession run;
  DressedWindow d({3, 2, 78, 23}, true, true);
  d.window.Draw();
  EXPECT_EQ(run.cell(23, 78), 0xF2);
  EXPECT_EQ(run.attr(23, 78), 0x3E) << "the header colours";
  EXPECT_EQ(run.attr(24, 10), 0x08) << "the shadow on row 24";
  EXPECT_EQ(run.cell(23, 77), 0x10) << "the bar ends before the corner";
  // The corner goes up three rows and left eight columns, while the top left corner of the frame
  // stays at column 3, row 2.
  run.drag({{23, 78}, {20, 70}}).key(kit::KeyEsc);
  d.window.Process();
  EXPECT_EQ(d.window.FrameRect(), (kit::Rect{3, 2, 70, 20}));
  EXPECT_EQ(run.cell(20, 70), 0xF2);
  EXPECT_EQ(run.cell(20, 69), 0x10);
  EXPECT_EQ(run.cell(19, 70), 0x1F);
  EXPECT_EQ(run.cell(23, 78), ' ') << "the old corner is gone";
}

TEST(ViewerFrame, MovingKeepsRow25ForTheStatusLineOnly) {
  struct Case {
    kit::Rect frame;
    bool statusLine;
    kit::Rect moved;
  } cases[] = {
      // Taller than the rows 2..24 it may use: it stays where it is.
      {{1, 1, 80, 24}, true, {1, 1, 80, 24}},
      {{3, 2, 78, 23}, true, {3, 3, 78, 24}},
      {{1, 1, 80, 24}, false, {1, 2, 80, 25}},
  };
  // The drag asks for five rows down. With a status line the 22-row frame has room for one, which
  // takes it to rows 3 to 24. Without a status line the 24-row frame may reach row 25 and so also
  // moves by one.
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    support::ShowStatusLine("Statuszeile");
    DressedWindow d(c.frame, false, c.statusLine);
    d.window.Draw();
    const int y = c.frame.y1;
    run.drag({{y, 40}, {y + 5, 40}}).key(kit::KeyEsc);
    d.window.Process();
    EXPECT_EQ(d.window.FrameRect(), c.moved) << c.statusLine;
    // Without a status line the frame's lower left corner takes over row 25, where the caller's
    // text stood.
    if (c.statusLine) {
      EXPECT_EQ(run.rowText(25, 1, 7), " A.TXT ");
      EXPECT_EQ(run.attr(25, 5), 0x30) << "no shadow on the status line";
    } else {
      EXPECT_EQ(run.cell(25, 1), 0xC0);
    }
  }
}

}  // namespace
}  // namespace browser
