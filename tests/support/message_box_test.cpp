#include "support/message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/input/keyboard.h"
#include "scaffold/headless_session.h"
#include "support/box_kind.h"
#include "support/colour_sets.h"
#include "support/window_openers.h"

namespace support {
namespace {

// On 25 rows a one-line box with a line of 10 characters has W = 14: the
// interior is columns 33-47 and rows 9-13, the frame one cell outside.
constexpr int kTop = 8, kLeft = 32, kRight = 48, kBottom = 14;

TEST(ShowMessage, EachBoxKindColoursTheBox) {
  struct Case {
    std::uint8_t kind;
    std::uint8_t text, frame, dot, buttonShadow;
  } cases[] = {
      {BoxGrey, 0x70, 0x7F, 0x70, 0x70},  {BoxStandard, 0x30, 0x3F, 0x3E, 0x30},
      {BoxGreen, 0x20, 0x2F, 0x2E, 0x20}, {BoxRed, 0x4E, 0x4F, 0x4E, 0x40},
      {BoxBlue, 0x1E, 0x1F, 0x1F, 0x10},  {7, 0x30, 0x3F, 0x3E, 0x30},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    run.check([&] {
      EXPECT_EQ(run.rowText(10, 35, 44), "Hallo Welt");
      EXPECT_EQ(run.attr(10, 35), c.text) << int(c.kind);
      EXPECT_EQ(run.attr(9, 34), c.text) << int(c.kind);
      EXPECT_EQ(run.cell(kTop, kLeft), 0xDA);
      EXPECT_EQ(run.attr(kTop, kLeft), c.frame) << int(c.kind);
      EXPECT_EQ(run.rowText(kTop, kLeft + 2, kLeft + 4), "[\xFE]");
      EXPECT_EQ(run.attr(kTop, kLeft + 2), c.frame) << int(c.kind);
      EXPECT_EQ(run.attr(kTop, kLeft + 3), c.dot) << int(c.kind);
      EXPECT_EQ(run.rowText(12, 36, 43), "   Ok   ");
      EXPECT_EQ(run.cell(12, 44), 0xDC);  // the button's shadow
      EXPECT_EQ(run.attr(12, 44), c.buttonShadow) << int(c.kind);
      EXPECT_EQ(run.attr(kBottom + 1, kLeft + 2), 0x08) << "the shadow below the frame";
    });
    run.key(kit::KeyEsc);
    ShowMessage("Hallo Welt", "", "", "", c.kind);
    EXPECT_EQ(run.cell(kTop, kLeft), ' ') << "the box is gone";
    EXPECT_EQ(run.pending(), 0u);
  }
}

TEST(ShowMessage, EmptyLineKeepsItsRowAndCountsNothing) {
  kit::HeadlessSession run;
  // n = 2: interior rows 9-14, "Drei" on dialog row 4, the button on row 5.
  run.check([&] {
    EXPECT_EQ(run.rowText(10, 38, 41), "Eins");
    EXPECT_EQ(run.rowText(11, 36, 44), std::string(9, ' '));
    EXPECT_EQ(run.rowText(12, 38, 41), "Drei");
    EXPECT_EQ(run.rowText(13, 36, 43), "   Ok   ");
    EXPECT_EQ(run.cell(15, 35), 0xC0) << "bottom-left corner";
  });
  run.key(kit::KeyEnter);
  ShowMessage("Eins", "", "Drei", "", BoxBlue);
}

TEST(ShowMessage, WidestBoxAndLinesCutTo60) {
  kit::HeadlessSession run;
  const std::string line(70, 'x');
  run.check([&] {
    // W = 64: the interior runs from column 8 to column 72.
    EXPECT_EQ(run.cell(8, 7), 0xDA);
    EXPECT_EQ(run.cell(8, 73), 0xBF);
    EXPECT_EQ(run.rowText(10, 8, 72), "  " + std::string(60, 'x') + "   ");
    EXPECT_EQ(run.rowText(12, 36, 43), "   Ok   ");
  });
  run.key(kit::KeyEsc);
  ShowMessage(line, "", "", "", BoxRed);
}

TEST(ShowMessage, ShortLinesKeepTheButtonInsideTheBox) {
  for (const char* text : {"A", "Abc", "Abcd"}) {
    kit::HeadlessSession run;
    run.check([&] {
      // Laid out as for a line of 4 characters: interior 36-44.
      EXPECT_EQ(run.cell(8, 35), 0xDA) << text;
      EXPECT_EQ(run.cell(8, 45), 0xBF) << text;
      EXPECT_EQ(run.rowText(12, 36, 43), "   Ok   ") << text;
      EXPECT_EQ(run.cell(12, 44), 0xDC) << text;
    });
    run.key(kit::KeyEsc);
    ShowMessage(text, "", "", "", BoxStandard);
  }
}

TEST(ShowMessage8, EightLinesAndTheirRows) {
  kit::HeadlessSession run;
  // n = 7 (line 5 empty): interior rows 6-16, line k on row 4 + k.
  run.check([&] {
    EXPECT_EQ(run.cell(5, 35), 0xDA);
    EXPECT_EQ(run.rowText(7, 39, 40), "L1");
    EXPECT_EQ(run.rowText(10, 39, 40), "L4");
    EXPECT_EQ(run.rowText(11, 36, 44), std::string(9, ' '));
    EXPECT_EQ(run.rowText(14, 39, 40), "L8");
    EXPECT_EQ(run.rowText(15, 36, 43), "   Ok   ")
        << "the button row follows from n, not from the rows used";
    EXPECT_EQ(run.cell(17, 35), 0xC0);
  });
  run.key(kit::KeyEnter);
  ShowMessage8("L1", "L2", "L3", "L4", "", "L6", "L7", "L8", BoxGreen);
}

TEST(ShowMessage, EndedByEachWayOfAcknowledging) {
  struct Case {
    const char* what;
    std::function<void(kit::HeadlessSession&)> act;
    std::size_t leftInScript;
  } cases[] = {
      {"Esc", [](kit::HeadlessSession& r) { r.key(kit::KeyEsc); }, 0},
      {"Enter", [](kit::HeadlessSession& r) { r.key(kit::KeyEnter); }, 0},
      {"Ctrl-M", [](kit::HeadlessSession& r) { r.key(kit::KeyCtrlM); }, 0},
      {"hot letter", [](kit::HeadlessSession& r) { r.type("o"); }, 0},
      // The button ends the box as it goes down; the release is the caller's.
      {"click on the button", [](kit::HeadlessSession& r) { r.click(12, 39); }, 1},
      // The close mark waits for the release.
      {"click on the close mark", [](kit::HeadlessSession& r) { r.click(kTop, kLeft + 3); }, 0},
      {"press, release on the close mark",
       [](kit::HeadlessSession& r) { r.press(kTop, kLeft + 2).wait(50).release(); }, 0},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    // Clicks elsewhere, other keys and a drag of the box go on.
    run.click(20, 5).type("x").key(kit::KeyTab).drag({{kTop, 40}, {kTop + 2, 40}});
    run.check([&] { EXPECT_TRUE(run.contains("Hallo Welt")) << c.what; });
    // The box moved down two rows: put it back so the cases share positions.
    run.drag({{kTop + 2, 40}, {kTop, 40}});
    c.act(run);
    ShowMessage("Hallo Welt", "", "", "", BoxBlue);
    EXPECT_FALSE(run.contains("Hallo Welt")) << c.what;
    EXPECT_EQ(run.pending(), c.leftInScript) << c.what;
  }
}

TEST(ShowMessage, KeysTypedAheadAreDropped) {
  kit::HeadlessSession run;
  run.now().key(kit::KeyEnter);  // typed before the box opened
  run.key(kit::KeyEsc);
  ShowMessage("Hallo Welt", "", "", "", BoxBlue);
  EXPECT_EQ(run.pending(), 0u) << "the Enter typed ahead did not answer the box";
  EXPECT_FALSE(kit::KeyPressed());
}

TEST(ShowMessage, NothingShownWhenTheBoxCannotBeOpened) {
  kit::HeadlessSession run({.heapBudget = 100});
  ShowMessage("Hallo Welt", "", "", "", BoxRed);
  EXPECT_FALSE(run.contains("Hallo Welt"));
  EXPECT_TRUE(run.beeps().empty());
}

}  // namespace
}  // namespace support
