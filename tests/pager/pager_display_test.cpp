/*
 * Checks what the pager draws and where it stands: text and hex rows, colours, scrolling, the end
 * of the file, changes of mode and the scroll bar. Tests open bytes in a fresh pager, act on it
 * and read the screen back with Row, which counts from 1 inside a window of 40 by 5 cells unless a
 * test gives its own. Positions count bytes from 0, lines count from 1. A line count of 0 means
 * not yet learnt, a position of -1 no mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/screen/colour_set.h"
#include "kit/windows/frame.h"
#include "kit/windows/scroll_bar.h"
#include "pager/text_pager.h"
#include "pager_fixture.h"

namespace pager_test {
namespace {

using browser::TextPager;

class PagerDisplay : public PagerTest {};

std::string Lines(int n, const std::string& prefix = "Zeile ") {
  std::string s;
  for (int i = 1; i <= n; ++i) s += prefix + std::to_string(i) + "\r\n";
  return s;
}

TEST_F(PagerDisplay, OpenFileReportsAndResets) {
  std::filesystem::create_directory(Host("SUB"));
  Put("EMPTY.TXT", "");
  Put("FULL.TXT", "abc\r\n");
  struct Case {
    std::string name;
    std::uint16_t code;  // 0: opened
    // Can be true together with an error: an empty file is reported with 1000 and still opened.
    bool open;
  } cases[] = {
      {"C:\\MISSING.TXT", 2, false},
      {"C:\\SUB", 5, false},
      {"C:\\EMPTY.TXT", 1000, true},
      {"c:\\full.txt", 0, true},
  };
  for (const Case& c : cases) {
    errors.clear();
    TextPager& p = Make();
    p.OpenFile(c.name);
    if (c.code == 0) {
      EXPECT_TRUE(errors.empty()) << c.name;
      EXPECT_EQ(p.FileName(), "C:\\FULL.TXT");
      EXPECT_EQ(p.TopLine(), 1);
      EXPECT_EQ(p.LastPos(), 4);
    } else {
      ASSERT_EQ(errors.size(), 1u) << c.name;
      EXPECT_EQ(errors[0].first, c.code) << c.name;
      EXPECT_EQ(errors[0].second, c.code == 1000 ? "Datei ist leer"
                                                 : "Datei kann nicht ge\x94"
                                                   "ffnet werden");
      EXPECT_EQ(p.ErrorCode(), c.code) << "stays pending";
    }
    EXPECT_EQ(p.FileOpen(), c.open) << c.name;
  }
  // A new file forgets the marks and counts of the old one.
  TextPager& p = Open(Lines(50));
  p.Draw();
  p.GotoEnd(true);
  // The empty line after the last line end counts too. The count must be known here, or the 0
  // after the next open would prove nothing.
  ASSERT_EQ(p.LineCount(), 51);
  p.OpenFile("C:\\FULL.TXT");
  EXPECT_EQ(p.LineCount(), 0);
  EXPECT_EQ(p.TopPos(), 0);
  EXPECT_EQ(p.TopLine(), 1);
  EXPECT_EQ(p.Marker(3).pos, -1);
  EXPECT_EQ(p.BlockEnd().line, 0);
  EXPECT_EQ(p.FoundPos(), -1);
}

TEST_F(PagerDisplay, TextRows) {
  const std::string longLine = [] {
    std::string s;
    for (int i = 0; i < 3000; ++i) s += static_cast<char>('0' + i % 10);
    return s;
  }();
  TextPager& p = Open(
      "\tTab\r\nA\x1A"
      "B\nC\r\n" +
      longLine + "\r\nEnde");
  p.Draw();
  EXPECT_EQ(Row(1), "        Tab" + std::string(29, ' '));
  // A lone LF ends no line and takes a cell of its own; 1A is drawn as a blank.
  EXPECT_EQ(Row(2), "A B\nC" + std::string(35, ' '));
  EXPECT_EQ(Row(3), longLine.substr(0, 40));
  EXPECT_EQ(Row(4), "Ende" + std::string(36, ' '));
  EXPECT_EQ(Row(5), std::string(40, ' ')) << "past the end";
  p.ToggleOption(browser::PagerTabs);
  EXPECT_EQ(Row(1), "\tTab" + std::string(36, ' '));
  for (int offset : {5, 999}) {
    p.ScrollHome();
    p.ScrollRight(offset);
    EXPECT_EQ(p.HorizontalOffset(), offset);
    EXPECT_EQ(Row(3), longLine.substr(static_cast<std::size_t>(offset), 40)) << offset;
  }
  p.ScrollHome();
  EXPECT_EQ(p.HorizontalOffset(), 0);
}

// Rows in the found, block and text colours, with a marker digit in the
// first column, on colour and on monochrome screens.
void CheckRowColours(PagerTest& t, ProbePager& p, kit::HeadlessSession& run, bool colour) {
  (void)t;
  const kit::WindowColourSet& c = kit::KitWindowColours();
  // The monochrome attribute stands in the byte after the colour one.
  const auto pick = [&](int byte) { return colour ? c[byte] : c[byte + 1]; };
  // Lines "Zeile 1\r\n" .. start every 9 bytes.
  p.state().blockBegin = {9, 2};
  p.state().blockEnd = {27, 4};
  p.state().blockShown = true;
  p.state().foundPos = 27;
  p.state().markers[2] = {0, 1};
  p.state().markers[7] = {0, 1};
  p.DrawContents();
  EXPECT_EQ(run.cell(2, 2), '7') << "the highest marker";
  EXPECT_EQ(run.attr(2, 2), pick(32));
  EXPECT_EQ(run.rowText(2, 3, 10), "Zeile 1 ");
  EXPECT_EQ(run.attr(2, 3), pick(0));
  EXPECT_EQ(run.attr(3, 2), pick(30));
  EXPECT_EQ(run.attr(4, 41), pick(30));
  EXPECT_EQ(run.attr(5, 2), pick(10));
  EXPECT_EQ(run.attr(6, 2), pick(0));
}

TEST_F(PagerDisplay, RowColoursAndTheMarkerDigit) {
  ProbePager& p = Open(Lines(10));
  p.Draw();
  CheckRowColours(*this, p, run, true);
}

class MonoDisplay : public PagerTest {
 protected:
  MonoDisplay() : PagerTest(kit::HeadlessSetup{.colour = false}) {}
};

TEST_F(MonoDisplay, RowColoursAndTheMarkerDigit) {
  ProbePager& p = Open(Lines(10));
  p.Draw();
  CheckRowColours(*this, p, run, false);
}

TEST_F(PagerDisplay, HexRows) {
  std::string s;
  for (int i = 0; i < 18; ++i) s += static_cast<char>('A' + i);
  s += "\xC1\x0D";
  // Wide: 16 bytes a row, 75 columns; the last row of a 20-byte file.
  {
    const Geometry wide{2, 2, 79, 6};
    ProbePager& p = Open(s, wide);
    p.SetOptions(browser::PagerHex);
    p.Draw();
    EXPECT_EQ(Row(1, wide),
              "000000   41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50   ABCDEFGHIJKLMNOP   ");
    EXPECT_EQ(Row(2, wide),
              "000010   51 52 C1 0D" + std::string(39, ' ') + "QR\xC1\x0D" + std::string(15, ' '));
    EXPECT_EQ(Row(3, wide), std::string(78, ' '));
    p.ToggleSevenBit();
    // Seven bits touch the character column alone: C1 stays C1 among the hex digits but shows as A
    // on the right, and 0D shows as a dot.
    EXPECT_EQ(Row(2, wide),
              "000010   51 52 C1 0D" + std::string(39, ' ') + "QRA." + std::string(15, ' '));
  }
  // Narrow: 8 bytes a row, 40 columns, 5 position digits; shifted left.
  {
    const Geometry narrow{2, 2, 50, 6};
    ProbePager& p = Open(s, narrow);
    p.SetOptions(browser::PagerHex);
    p.Draw();
    EXPECT_TRUE(p.NarrowHex());
    EXPECT_EQ(Row(1, narrow), "00000  41 42 43 44 45 46 47 48  ABCDEFGH" + std::string(9, ' '));
    EXPECT_EQ(Row(3, narrow),
              "00010  51 52 C1 0D" + std::string(14, ' ') + "QR\xC1\x0D" + std::string(13, ' '));
    p.ScrollRight(7);
    EXPECT_EQ(Row(1, narrow), "41 42 43 44 45 46 47 48  ABCDEFGH" + std::string(16, ' '));
  }
}

TEST_F(PagerDisplay, NarrowRowsNeedASmallFileAndWindow) {
  // Both limits are tested from either side: 8-byte rows need a window of at most 50 columns and a
  // file of at most 0x7FFF8 bytes.
  struct Case {
    int width;
    std::int32_t size;
    int rowBytes;
  } cases[] = {{50, 0x7FFF8, 8}, {50, 0x7FFF9, 16}, {51, 100, 16}, {49, 100, 8}};
  for (const Case& c : cases) {
    ProbePager& p = Make({2, 2, 1 + c.width, 6});
    p.OpenFile(Put("T.TXT", std::string(static_cast<std::size_t>(c.size), 'x')));
    EXPECT_EQ(p.RowBytes(), c.rowBytes) << c.width << " " << c.size;
  }
}

TEST_F(PagerDisplay, ResizingAcrossTheNarrowWidthKeepsRowsWhole) {
  ProbePager& p = Open(std::string(1000, 'x'), {2, 2, 61, 6});
  p.ToggleHex();
  p.Draw();
  p.MoveToLine(10);  // 16-byte rows: position 144
  // Learns the count of 63 rows (1000 / 16 rounded up), so that the resize has one to convert.
  p.GotoEnd(true);
  p.MoveToLine(10);
  p.state().foundPos = p.TopPos();
  ASSERT_EQ(p.TopPos(), 144);
  p.ResizeTo(49, 7);  // 48 columns: 8-byte rows
  EXPECT_EQ(p.RowBytes(), 8);
  EXPECT_EQ(p.TopPos(), 144);
  // 144 / 8 + 1 = 19, and 1000 / 8 = 125 rows. The top is already a multiple of 8, so it can stay.
  EXPECT_EQ(p.TopLine(), 19);
  EXPECT_EQ(p.LineCount(), 125);
  EXPECT_EQ(p.FoundPos(), -1);
}

TEST_F(PagerDisplay, LineScrollingAndPaging) {
  ProbePager& p = Open(Lines(12));  // 12 lines and the empty one after them
  p.Draw();
  p.ScrollDown();
  EXPECT_EQ(p.TopLine(), 2);
  EXPECT_EQ(Row(1), "Zeile 2" + std::string(33, ' '));
  EXPECT_EQ(Row(5), "Zeile 6" + std::string(33, ' '));
  p.ScrollUp();
  EXPECT_EQ(p.TopLine(), 1);
  EXPECT_EQ(Row(1), "Zeile 1" + std::string(33, ' '));
  EXPECT_EQ(Row(5), "Zeile 5" + std::string(33, ' '));
  p.PageDown();
  // A page is one row less than the window, so the last row shown becomes the first: 1, 5, 9, 13.
  EXPECT_EQ(p.TopLine(), 5);
  p.PageDown();
  p.PageDown();
  EXPECT_EQ(p.TopLine(), 13);
  EXPECT_EQ(p.TopPos(), p.LastPos() + 1);
  p.PageDown();
  EXPECT_EQ(p.TopLine(), 13) << "nothing at the end";
  p.ScrollDown();
  EXPECT_EQ(p.LineCount(), 13) << "learnt at the end";
  p.PageUp();
  EXPECT_EQ(p.TopLine(), 9);
  EXPECT_EQ(Row(1), "Zeile 9" + std::string(33, ' '));
  p.GotoTop();
  EXPECT_EQ(p.TopLine(), 1);
  p.GotoEnd(false);
  // `false` puts the last line in the bottom row, 13 - 5 + 1 = 9; `true` puts it at the top.
  EXPECT_EQ(p.TopLine(), 9);
  EXPECT_EQ(Row(4), "Zeile 12" + std::string(32, ' '));
  p.GotoEnd(true);
  p.SetTop(0, 1);
  p.GotoEnd(true);
  EXPECT_EQ(p.TopLine(), 13);
  EXPECT_EQ(p.TopPos(), p.LastPos() + 1);
}

TEST_F(PagerDisplay, HexScrollingStopsAtTheLastRow) {
  ProbePager& p = Open(std::string(100, 'x'), {2, 2, 79, 6});  // 16-byte rows
  p.SetOptions(browser::PagerHex);
  p.Draw();
  for (int i = 0; i < 10; ++i) p.ScrollDown();
  // Row 7 starts at 96 and holds the last 4 bytes. Hex display has no empty row after the end as
  // text has, so ten steps stop here, and so does the second page down, which would reach row 9.
  EXPECT_EQ(p.TopPos(), 96);
  EXPECT_EQ(p.TopLine(), 7);
  p.GotoTop();
  p.PageDown();
  p.PageDown();
  EXPECT_EQ(p.TopPos(), 96);
  EXPECT_EQ(p.LineCount(), 7);
}

// Every way to the end puts a line start (a row start) at the top.
TEST_F(PagerDisplay, TheEndOfTheFileIsALineStart) {
  struct Case {
    std::string bytes;
    bool hex;
    std::int32_t top, line;
  } cases[] = {
      {"ab\r\ncd", false, 6, 3},  // the empty line after a last line of two bytes
      {"ab\r\nc", false, 4, 2},   // a last line of one byte is the last line
      {"ab\r\ncd\r\n", false, 8, 3},
      {"01234", true, 0, 1},  // one row: the top stays on it
      {std::string(40, 'x'), true, 32, 5},
  };
  for (const Case& c : cases) {
    ProbePager& p = Open(c.bytes);
    if (c.hex) p.ToggleHex();
    p.Draw();
    p.GotoEnd(true);
    EXPECT_EQ(p.TopPos(), c.top) << c.bytes;
    // In the last case the 40-column window gives 8-byte rows, so the last row starts at 32 and is
    // number 32 / 8 + 1 = 5.
    EXPECT_EQ(p.TopLine(), c.line) << c.bytes;
    p.SetTop(0, 1);
    p.MoveToLine(p.LineCount());
    EXPECT_EQ(p.TopPos(), c.top) << c.bytes;
    EXPECT_EQ(p.TopLine(), c.line) << c.bytes;
  }
}

TEST_F(PagerDisplay, ScrollEndShowsTheEndOfTheLongestLine) {
  std::string s =
      "kurz\r\n" + std::string(100000, 'y') + "Z\r\nmittel" + std::string(60, 'm') + "\r\n";
  ProbePager& p = Open(s);
  p.Draw();
  p.ScrollEnd();
  // The long line would need an offset of 100,001 - 40 = 99,961; 999 is the limit.
  EXPECT_EQ(p.HorizontalOffset(), 999);
  p.ScrollHome();
  p.ScrollDown();
  p.ScrollDown();
  p.ScrollEnd();
  // Only the rows in view count: the long line has scrolled off the top, and the longest one left
  // has 66 characters.
  EXPECT_EQ(p.HorizontalOffset(), 66 - 40);
  EXPECT_EQ(Row(1).substr(34), std::string(6, 'm'));
}

TEST_F(PagerDisplay, ToggleHexWalksFromTheNearerEnd) {
  const std::string s = Lines(3000);
  ProbePager& p = Open(s);
  p.Draw();
  p.GotoEnd(true);
  const std::int32_t count = p.LineCount();
  // Near the end: text to hex and back reads only the pages near the end.
  p.MoveToLine(count - 10);
  const std::int32_t top = p.TopPos();
  p.ToggleHex();
  EXPECT_EQ(p.TopPos(), top & ~15);
  // From here only the way back is logged; a walk from the start of the file would read page 0 and
  // break the check below.
  file->reads.clear();
  p.ToggleHex();
  // Back in text display the top is the line that holds the row start.
  const ReferenceLines ref{s, 0xFF};
  EXPECT_EQ(p.TopPos(), ref.Prev(top));
  EXPECT_EQ(p.TopLine(), count - 11);
  for (const Read& r : file->reads)
    EXPECT_GT(r.offset + static_cast<std::int64_t>(r.size), s.size() / 2);
  // Near the start: from the start.
  p.MoveToLine(20);
  p.ToggleHex();
  p.ToggleHex();
  EXPECT_EQ(p.TopLine(), 19);
  // The marks are forgotten by each change of display mode.
  p.state().markers[1] = {p.TopPos(), p.TopLine()};
  p.ToggleHex();
  EXPECT_EQ(p.Marker(1).pos, -1);
}

TEST_F(PagerDisplay, SevenBitForgetsTheTextCountOnly) {
  ProbePager& p = Open(
      "a\x8D"
      "b\r\nc\r\n");
  p.Draw();
  p.GotoEnd(true);
  // 8D is text here, giving two lines and the empty one after them. Masked to 0D it ends a line,
  // which makes the 4 further down.
  EXPECT_EQ(p.LineCount(), 3);
  p.ToggleHex();
  p.GotoEnd(true);
  EXPECT_EQ(p.LineCount(), 1);
  p.ToggleSevenBit();  // in hex: the hex count stays, the text one goes
  // Hex rows are cut by byte count, so the mask cannot change their number.
  EXPECT_EQ(p.LineCount(), 1);
  EXPECT_EQ(p.OtherLineCount(), 0);
  p.ToggleHex();
  p.GotoEnd(true);
  EXPECT_EQ(p.LineCount(), 4);
  p.state().markers[0] = {0, 1};
  p.ToggleSevenBit();
  EXPECT_EQ(p.LineCount(), 0);
  EXPECT_EQ(p.Marker(0).pos, -1);
  EXPECT_EQ(p.TopLine(), 1);
}

TEST_F(PagerDisplay, ScrollBarSliderFollowsTheTop) {
  ProbePager& p = Open(std::string(3 * 4096, 'x') + "\r\n" + Lines(200));
  p.GetFrame().AddScrollBar(kit::Side::Right, 1, 1, 0, 0, 0x12, 0xB1);
  p.Draw();
  p.SetScrollRanges();
  const kit::ScrollBar* bar = p.VerticalBar();
  ASSERT_NE(bar, nullptr);
  p.MoveToPos(6000);
  p.DrawContents();
  EXPECT_EQ(bar->Value(), p.TopPos());
  p.GotoEnd(true);
  p.DrawContents();
  // The top is now at LastPos() + 1, the empty line, but the slider stops at the last byte.
  EXPECT_EQ(bar->Value(), p.LastPos());
}

}  // namespace
}  // namespace pager_test
