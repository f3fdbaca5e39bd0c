#include "support/status_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/kit.h"
#include "kit/screen/crt.h"
#include "kit/screen/screen.h"
#include "kit/windows/scroll_arrows.h"
#include "scaffold/headless_session.h"
#include "support/colour_sets.h"
#include "support/wait_key.h"

namespace support {
namespace {

// Attributes of a row as runs: from column, attribute (to the next run).
struct AttrRun {
  int from;
  std::uint8_t attr;
};

void ExpectAttrs(const kit::HeadlessSession& run, int row, const std::vector<AttrRun>& runs,
                 const std::string& what) {
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const int to = i + 1 < runs.size() ? runs[i + 1].from - 1 : 80;
    for (int col = runs[i].from; col <= to; ++col)
      ASSERT_EQ(run.attr(row, col), runs[i].attr) << what << ", column " << col;
  }
}

std::string Padded(const std::string& visible) {
  return visible + std::string(80 - visible.size(), ' ');
}

TEST(ShowStatusLine, BottomRowWithSwitchedAttributes) {
  struct Case {
    std::string text;
    bool colour;
    std::string row;
    std::vector<AttrRun> attrs;
  } cases[] = {
      {" \001ESC\001 Abbruch", true, Padded(" ESC Abbruch"), {{1, 0x30}, {2, 0x3E}, {5, 0x30}}},
      {" \001ESC\001 Abbruch", false, Padded(" ESC Abbruch"), {{1, 0x70}}},
      {" \001F1\001 Hilfe", true, Padded(" F1 Hilfe"), {{1, 0x30}, {2, 0x3E}, {4, 0x30}}},
      {" \002F1\002 Hilfe", false, Padded(" F1 Hilfe"), {{1, 0x70}, {2, 0x7F}, {4, 0x70}}},
      {" \003F1\003 Hilfe", true, Padded(" F1 Hilfe"), {{1, 0x30}, {2, 0x3F}, {4, 0x30}}},
      // Switches nest: the same byte again brings back the one before.
      {"\001A\002B\002C\001D", true, Padded("ABCD"), {{1, 0x3E}, {2, 0x31}, {3, 0x3E}, {4, 0x30}}},
      // An unclosed switch holds to the end of the row, blanks included.
      {"X\003Y", true, Padded("XY"), {{1, 0x30}, {2, 0x3F}}},
      {"X\001Y", false, Padded("XY"), {{1, 0x70}}},
      {"", true, Padded(""), {{1, 0x30}}},
      // Wider than the screen: cut at the last column.
      {std::string(100, 'W'), true, std::string(80, 'W'), {{1, 0x30}}},
  };
  for (const auto& c : cases) {
    kit::HeadlessSession run({.rows = 30, .colour = c.colour});
    InitUtilityUnit();
    kit::FastFill(80, 'z', 29, 1, 0x07);
    ShowStatusLine(c.text);
    EXPECT_EQ(run.rowText(30), c.row) << c.text;
    ExpectAttrs(run, 30, c.attrs, c.text);
    EXPECT_EQ(run.rowText(29), std::string(80, 'z')) << c.text;
    EXPECT_EQ(run.cursor().row, 1) << "the cursor does not move";
    EXPECT_EQ(run.cursor().col, 1) << "the cursor does not move";
  }
}

TEST(ShowStatusLine, KeepsThePaddedLine) {
  kit::HeadlessSession run;
  InitUtilityUnit();
  ShowStatusLine(" \001F1\001 Hilfe");
  EXPECT_EQ(CurStatusLine.str(), " \001F1\001 Hilfe" + std::string(71, ' '));
  EXPECT_EQ(PrevStatusLine.str(), "");
}

TEST(RestoreStatusLine, TheTwoKeptLinesChangePlaces) {
  kit::HeadlessSession run;
  InitUtilityUnit();
  ShowStatusLine("\001eins\001");
  ShowStatusLine("zwei");
  RestoreStatusLine();
  EXPECT_EQ(run.rowText(25), Padded("eins"));
  EXPECT_EQ(run.attr(25, 1), 0x3E);
  EXPECT_EQ(run.attr(25, 5), 0x30);
  RestoreStatusLine();
  EXPECT_EQ(run.rowText(25), Padded("zwei"));
  RestoreStatusLine();
  EXPECT_EQ(run.rowText(25), Padded("eins"));

  // Only two lines are kept: after three, two restores show the inner one.
  ShowStatusLine("A");
  ShowStatusLine("B");
  ShowStatusLine("C");
  RestoreStatusLine();
  EXPECT_EQ(run.rowText(25), Padded("B"));
  RestoreStatusLine();
  EXPECT_EQ(run.rowText(25), Padded("C"));

  // After start-up both lines are empty.
  InitUtilityUnit();
  RestoreStatusLine();
  EXPECT_EQ(run.rowText(25), Padded(""));
}

TEST(WaitKey, DropsTypedAheadKeysAndIgnoresTheMouse) {
  kit::HeadlessSession run;
  run.now().type("ab");  // typed before the call
  run.click(5, 5);       // a mouse button does not end the wait
  run.type("c");
  run.now().type("d");  // typed at once after it
  run.type("e");
  WaitKey();
  EXPECT_EQ(run.pending(), 1u) << "the key c was waited for, d dropped after it";
  EXPECT_EQ(kit::KeyChar(kit::ReadKey()), 'e');
}

TEST(InitColourSetUnit, RepeatThresholdAndTriangleArrows) {
  kit::HeadlessSession run;
  kit::SetMouseRepeatThreshold(5);
  kit::SetScrollArrows(kit::kPlainArrows);
  InitColourSetUnit();
  EXPECT_EQ(kit::MouseRepeatThreshold(), 1);
  EXPECT_EQ(kit::ScrollArrows(), (kit::ScrollArrowChars{0x11, 0x10, 0x1E, 0x1F}));
}

}  // namespace
}  // namespace support
