#include "support/dialtext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "base/heap.h"
#include "kit/dialogs/dialog.h"
#include "kit/dialogs/push_button.h"
#include "kit/input/command_processor.h"
#include "kit/input/keyboard.h"
#include "kit/input/shared_key_sets.h"
#include "kit/windows/scroll_bar.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"
#include "support/box_kind.h"

namespace support {
namespace {

// The remainder and the three digits keep the text at exactly 9 characters, as in "Zeile 007". The
// buffer of 16 is then large enough, and the text fills columns 36-44 of a centred box.
std::string LineText(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "Zeile %03d", i % 1000);
  return buf;
}

// A box as every caller builds it: centred, rows as needed, buttons below.
void Fill(Dialtext& d, int lines, std::uint8_t kind = BoxStandard) {
  DialtextInit(0, 0, 0, " Titel ", ButtonsBelow, d);
  // The kind comes before the lines because a line keeps the colours in force when it was added;
  // LinesColoursCentringAndCuts relies on the same rule.
  DialtextSetBoxKind(kind, d);
  for (int i = 1; i <= lines; ++i) DialtextAddLine(LineText(i), d);
}

TEST(Dialtext, GeometryByTheNumberOfLines) {
  struct Case {
    int lines;
    int rows;
    bool bar;
    kit::Rect interior;
  } cases[] = {
      // No lines: content width 4, an interior of 10 x 3 and only the button row.
      {0, 0, false, {36, 12, 45, 14}},
      {16, 16, false, {31, 4, 49, 22}},
      // One line more than fits: a scroll bar, and the box one column wider.
      {17, 16, true, {31, 4, 50, 22}},
      {300, 16, true, {31, 4, 50, 22}},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    Dialtext d;
    Fill(d, c.lines);
    run.check([&] {
      EXPECT_EQ(d.dialog.Interior(), c.interior) << c.lines;
      EXPECT_EQ(d.rows, c.rows) << c.lines;
      EXPECT_EQ(d.scrollBar, c.bar) << c.lines;
      const kit::Rect& in = c.interior;
      EXPECT_EQ(run.cell(in.y1 - 1, in.x1 - 1), 0xDA) << c.lines;
      EXPECT_EQ(run.cell(in.y2 + 1, in.x2 + 1), 0xD9) << c.lines;
      EXPECT_EQ(run.rowText(in.y1 - 1, in.x1 + 1, in.x1 + 3), "[\xFE]") << c.lines;
      // The button row, then a blank row, at the bottom of the interior.
      EXPECT_TRUE(run.rowText(in.y2 - 1, in.x1, in.x2).find("   Ok   ") != std::string::npos)
          << c.lines;
      if (c.lines > 0) {
        EXPECT_EQ(run.rowText(in.y1, 36, 44), LineText(1)) << c.lines;
        EXPECT_EQ(run.rowText(in.y1 + 15, 36, 44), LineText(16)) << c.lines;
        EXPECT_EQ(run.attr(in.y1, 34), 0x30) << "the line area in pair 6";
      }
      const int barCol = 47;
      if (c.bar) {
        EXPECT_EQ(run.cell(4, barCol), 0x1E);
        EXPECT_EQ(run.cell(19, barCol), 0x1F);
        int sliders = 0;
        for (int row = 5; row <= 18; ++row) {
          const std::uint8_t ch = run.cell(row, barCol);
          EXPECT_TRUE(ch == 0x12 || ch == 0xB1) << row;
          sliders += ch == 0x12;
        }
        EXPECT_EQ(sliders, 1);
        EXPECT_EQ(DialtextBar(d)->Value(), 16);
      }
      if (!c.bar && c.lines > 0) {
        EXPECT_EQ(run.cell(4, barCol), ' ');
      }
    });
    run.key(kit::KeyEsc);
    EXPECT_EQ(DialtextRun(d), kit::CmdEscape);
    DialtextDone(d);
    EXPECT_EQ(run.cell(c.interior.y1 - 1, c.interior.x1 - 1), ' ') << "the box is gone";
  }
}

TEST(Dialtext, ScrollingByKeysTrackAndArrows) {
  kit::HeadlessSession run;
  Dialtext d;
  Fill(d, 300);
  // Line area: rows 4-19, text from column 36; bar in column 47.
  auto shows = [&](int first, int value, const char* after) {
    // The arguments are captured by value because the check runs later, inside DialtextRun, when
    // this call has long returned. The session and the box outlive the queue and may be captured
    // by reference.
    run.check([&, first, value, after] {
      EXPECT_EQ(run.rowText(4, 36, 44), LineText(first)) << after;
      EXPECT_EQ(run.rowText(19, 36, 44), LineText(first + 15)) << after;
      EXPECT_EQ(DialtextBar(d)->Value(), value) << after;
    });
  };
  // With 16 visible rows, the last page of 300 lines starts at 300 - 15 = 285.
  run.key(kit::KeyEnd);
  shows(285, 300, "End");
  run.key(kit::KeyHome);
  shows(1, 1, "Home");
  run.key(kit::KeyPgDn);
  shows(17, 17, "PgDn");
  run.key(kit::KeyDown);
  shows(18, 18, "Down");
  run.click(11, 47);  // the track, 7 rows below the bar's top: line 161
  // The line chosen on the track becomes the last one shown, so the first is 161 - 15 = 146. The
  // bar value is neither of the two.
  shows(146, 153, "track");
  run.click(4, 47);  // up arrow
  shows(145, 152, "up arrow");
  run.click(19, 47);  // down arrow
  shows(146, 153, "down arrow");
  run.key(kit::KeyPgUp);
  shows(130, 136, "PgUp");
  run.click(5, 47);  // the first track row: the first page
  shows(1, 1, "top of the track");
  run.click(18, 47);  // the last track row: the last page
  shows(285, 300, "bottom of the track");
  run.key(kit::KeyUp).key(kit::KeyUp);
  // Two steps up take the first line from 285 to 283 while the bar value stays at 300. The first
  // line shown therefore cannot be worked out from the bar value.
  shows(283, 300, "Up");
  run.type(" ");  // Space does nothing
  shows(283, 300, "Space");
  run.key(kit::KeyEsc);
  EXPECT_EQ(DialtextRun(d), kit::CmdEscape);
  DialtextDone(d);
}

TEST(Dialtext, DraggedBoxScrollsAtItsNewPlaceAndAHeldArrowRepeats) {
  kit::HeadlessSession run;
  Dialtext d;
  Fill(d, 300);
  // The frame (30, 3)-(51, 23) dragged 10 columns left and one row down.
  run.drag({{3, 40}, {4, 30}});
  run.key(kit::KeyPgDn);
  run.check([&] {
    EXPECT_EQ(d.dialog.FrameRect(), (kit::Rect{20, 4, 41, 24}));
    // The line area is kept in absolute screen positions, which have to move with the frame: left
    // 34 - 10 = 24, top 4 + 1 = 5, bottom 19 + 1 = 20. With the old values, PgDn would draw the
    // lines outside the moved box.
    EXPECT_EQ(d.left, 24);
    EXPECT_EQ(d.top, 5);
    EXPECT_EQ(d.bottom, 20);
    EXPECT_EQ(run.rowText(5, 26, 34), LineText(17));
    EXPECT_EQ(run.rowText(20, 26, 34), LineText(32));
    EXPECT_EQ(run.cell(5, 37), 0x1E) << "the bar moved along";
    EXPECT_EQ(run.cell(20, 37), 0x1F);
    EXPECT_EQ(DialtextBar(d)->Value(), 17);
  });
  // Held on the down arrow, the box goes on scrolling with the repeats.
  run.press(20, 37).hold(600).release();
  // The queued check fills this in during DialtextRun, so it means nothing before that call
  // returns.
  int first = 0;
  // The text starts at column 26 and "Zeile " takes six cells, which leaves the three digits in
  // columns 32-34.
  run.check([&] { first = std::stoi(run.rowText(5, 32, 34)); });
  run.key(kit::KeyEsc);
  EXPECT_EQ(DialtextRun(d), kit::CmdEscape);
  EXPECT_GT(first, 19);
  DialtextDone(d);
  EXPECT_EQ(run.cell(4, 20), ' ');
}

TEST(Dialtext, EndedByKeysButtonsAndTheCloseMark) {
  struct Case {
    const char* what;
    bool buttons;
    std::function<void(kit::HeadlessSession&)> act;
    std::uint8_t result;
  } cases[] = {
      {"Esc", true, [](kit::HeadlessSession& r) { r.key(kit::KeyEsc); }, 4},
      {"Enter on the default button", true, [](kit::HeadlessSession& r) { r.key(kit::KeyEnter); },
       201},
      {"hot letter", true, [](kit::HeadlessSession& r) { r.type("n"); }, 202},
      {"Alt and the hot letter", true, [](kit::HeadlessSession& r) { r.key(kit::AltKeyWord('N')); },
       202},
      {"Tab and Enter", true,
       [](kit::HeadlessSession& r) { r.key(kit::KeyTab).key(kit::KeyEnter); }, 202},
      {"Enter on the Ok of a box without buttons", false,
       [](kit::HeadlessSession& r) { r.key(kit::KeyEnter); }, 4},
      {"a command the kit ends dialogs with", true,
       [](kit::HeadlessSession& r) { r.key(kit::KeyF2); }, 47},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    {
      // The processor is gone before the box runs, but the two keys stay bound because they are
      // stored in the shared key set and not in the processor.
      kit::CommandProcessor p(kit::DialogKeys(), 330);
      ASSERT_TRUE(p.AddKey(kit::KeyTab, kit::CmdNextField));
      ASSERT_TRUE(p.AddKey(kit::KeyF2, kit::CmdDialogEnd47));
    }
    Dialtext d;
    Fill(d, 3, BoxRed);
    // A box without added buttons supplies its own Ok, whose result 4 is the same as that of Esc.
    // A caller that must tell them apart has to add a button.
    if (c.buttons) {
      // Neither button is marked as the default, so the first one takes that part, which is why
      // plain Enter gives 201.
      DialtextAddButton(" &Ja ", false, 201, d);
      DialtextAddButton(" &Nein ", false, 202, d);
    }
    c.act(run);
    EXPECT_EQ(DialtextRun(d), c.result) << c.what;
    DialtextDone(d);
  }
}

TEST(Dialtext, CloseMarkEndsOnlyAfterTheButtonIsReleased) {
  kit::HeadlessSession run;
  Dialtext d;
  Fill(d, 3);
  DialtextAddButton(" &Ja ", true, 201, d);
  // 3 lines of 9: interior (31, 10)-(49, 15); the close mark at row 9, columns 32-34.
  run.press(9, 33).wait(200);
  run.check(
      [&] { EXPECT_TRUE(run.contains("Zeile 002")) << "still open while the button is down"; });
  run.release();
  EXPECT_EQ(DialtextRun(d), kit::CmdEscape);
  // The box consumes the release itself, so no stray mouse event is left for whatever the caller
  // does next.
  EXPECT_EQ(run.pending(), 0u);
  DialtextDone(d);
  EXPECT_FALSE(run.contains("Zeile 002"));
}

TEST(Dialtext, KeysTypedAheadAreDroppedAndItsBindingsStay) {
  kit::HeadlessSession run;
  Dialtext d;
  Fill(d, 3);
  DialtextAddButton(" &Ja ", true, 201, d);
  DialtextAddButton(" &Nein ", false, 202, d);
  // This key is already waiting when the box starts, unlike the queued "n". Had it been kept,
  // Enter would have pressed the default button and the result would be 201.
  run.now().key(kit::KeyEnter);
  run.type("n");
  EXPECT_EQ(DialtextRun(d), 202) << "the Enter typed ahead did not answer the box";
  // Run again: the built box, with the focus where it was left.
  run.key(kit::KeyEnter);
  // Enter goes to the focused button before the default one: the hot letter had moved the focus to
  // the second button, so the result is 202 and not 201.
  EXPECT_EQ(DialtextRun(d), 202);
  DialtextDone(d);

  // The box's keys hold for every later dialog on the shared set.
  kit::Dialog later;
  ASSERT_TRUE(later.Init(20, 5, 60, 10, kit::KitWindowColours(), kit::KitDialogColours(),
                         kit::WinOptDialog));
  // This is a new processor for an unrelated dialog, but it uses the same key set that the box
  // extended.
  kit::CommandProcessor p(kit::DialogKeys(), 330);
  later.AttachProcessor(p);
  later.AddPushButton("&Ok", 2, 2, 8, 201, true);
  struct Case {
    std::uint16_t key;
    kit::Command command;
  } keys[] = {{kit::KeyUp, 247},   {kit::KeyDown, 248}, {kit::KeyPgUp, 249},
              {kit::KeyPgDn, 250}, {kit::KeyHome, 251}, {kit::KeyEnd, 252}};
  for (const Case& k : keys) {
    run.key(k.key);
    EXPECT_EQ(later.Process(), k.command) << std::hex << k.key;
  }
}

TEST(Dialtext, ButtonsDefaultRulesAndPlaces) {
  struct Case {
    // With no mark the first button is the default, and with exactly one mark it is the marked
    // one. With two or more marks it is the first button again, even if that one is unmarked. The
    // sixth button of the last case is dropped.
    std::vector<bool> marked;
    std::vector<bool> defaults;
  } cases[] = {
      {{false, false}, {true, false}},
      {{false, true}, {false, true}},
      {{false, true, true}, {true, false, false}},
      {{true, true, true, true, true, true}, {true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    Dialtext d;
    Fill(d, 1);
    DialtextAddLine(std::string(40, '-'), d);
    for (std::size_t i = 0; i < c.marked.size(); ++i)
      DialtextAddButton("&B" + std::to_string(i), c.marked[i], static_cast<std::uint8_t>(201 + i),
                        d);
    run.key(kit::KeyEsc);
    run.check([&] {
      // The count is asserted first because the loop below dereferences a field for each expected
      // button.
      ASSERT_EQ(d.dialog.FieldCount(), static_cast<int>(c.defaults.size()));
      for (std::size_t i = 0; i < c.defaults.size(); ++i)
        EXPECT_EQ(d.dialog.Field(static_cast<int>(i))->IsDefaultButton(), c.defaults[i]) << i;
    });
    DialtextRun(d);
    DialtextDone(d);
  }
  // Two buttons of width 4: a row of 11 in an interior of 50 (columns 16-65),
  // from dialog column (49 - 11) div 2 + 1 = 20.
  kit::HeadlessSession run;
  Dialtext d;
  Fill(d, 0);
  DialtextAddLine(std::string(40, '-'), d);
  DialtextAddButton(" &Ja ", true, 201, d);
  DialtextAddButton(" N&o ", false, 202, d);
  run.check([&] {
    EXPECT_EQ(d.dialog.Interior().x1, 16);
    // Dialog column 20 is screen column 16 + 20 - 1 = 35. The 11 columns are two buttons of 4 with
    // a gap of 3, whose first cell holds the shadow of the left button.
    EXPECT_EQ(run.rowText(13, 35, 45), " Ja \xDC   No ");
  });
  run.key(kit::KeyEsc);
  DialtextRun(d);
  DialtextDone(d);
}

TEST(Dialtext, ButtonRowWiderThanTheBoxStartsAtItsFirstColumn) {
  kit::HeadlessSession run;
  Dialtext d;
  Fill(d, 0);  // an interior of 10 columns (36-45) for a row of 13
  DialtextAddButton(" &Ja ", true, 201, d);
  DialtextAddButton(" &Nein ", false, 202, d);
  // The centring formula would give (9 - 13) div 2 + 1 = -1, so the row is held at the first
  // interior column, 36. The second button runs past the interior but still answers to its letter.
  run.check([&] { EXPECT_EQ(run.rowText(13, 36, 39), " Ja "); });
  run.type("n");
  EXPECT_EQ(DialtextRun(d), 202);
  DialtextDone(d);
}

TEST(Dialtext, LinesColoursCentringAndCuts) {
  kit::HeadlessSession run;
  Dialtext d;
  DialtextInit(0, 0, 0, std::string(70, 'T'), ButtonsBelow, d);
  EXPECT_EQ(d.title.size(), 65u);
  DialtextAddLine("grau", d);
  DialtextSetBoxKind(BoxRed, d);
  DialtextAddCentredLine("rot", d);
  DialtextSetColours(0x1F, 0xFF, d);
  // The explicit length 5 is needed because a plain literal would end at the NUL and pass just
  // "ab".
  DialtextAddLine(std::string("ab\0cd", 5), d);
  DialtextAddLine(std::string(70, 'x'), d);
  // Content width 65 + 4: the widest box, 75 columns inside (3-77).
  run.check([&] {
    // The width is 65 + 4 + 6 = 75 columns, and four lines plus 3 give the seven rows 10-16.
    EXPECT_EQ(d.dialog.Interior(), (kit::Rect{3, 10, 77, 16}));
    EXPECT_EQ(run.rowText(10, 8, 11), "grau");
    // The first line keeps its standard colour although the kind and the colours were changed
    // after it was added.
    EXPECT_EQ(run.attr(10, 6), 0x30);
    EXPECT_EQ(run.rowText(11, 39, 41), "rot") << "centred: left + (69 - 3) div 2";
    EXPECT_EQ(run.attr(11, 39), 0x4E);
    EXPECT_EQ(run.rowText(12, 8, 12), "abcd ") << "drawn without its NUL";
    EXPECT_EQ(run.attr(12, 8), 0x1F);
    EXPECT_EQ(run.rowText(13, 8, 73), std::string(65, 'x') + " ");
    EXPECT_EQ(run.attr(15, 4), 0x1F) << "the interior in pair 0 as set";
  });
  run.key(kit::KeyEsc);
  DialtextRun(d);
  DialtextDone(d);
}

TEST(Dialtext, RefusedLineIsReplacedOnceAndLaterLinesDropped) {
  kit::HeadlessSession run;
  Dialtext d;
  Fill(d, 2);
  // The cap makes the next line fail: "drei" is replaced by the notice about missing memory, and
  // "vier" is dropped without a second notice.
  base::CapMaxAvail(10240);
  DialtextAddLine("drei", d);
  DialtextAddLine("vier", d);
  // Memory is available again, yet the next line is still dropped, so the refusal is remembered by
  // the box. The count stays at two lines plus the notice, 3.
  base::CapMaxAvail(std::nullopt);
  DialtextAddLine("f\x81nf", d);
  EXPECT_EQ(DialtextLineCount(d), 3);
  run.check([&] {
    EXPECT_TRUE(run.contains("Kein Speicher f\x81r weitere Eintr\x84ge!"));
    EXPECT_FALSE(run.contains("vier"));
    EXPECT_FALSE(run.contains("f\x81nf"));
  });
  run.key(kit::KeyEsc);
  DialtextRun(d);
  DialtextDone(d);
}

TEST(Dialtext, FailureReportAndARunThatCannotUseTheBox) {
  struct Case {
    std::uint8_t x;
    bool smallHeap;
    std::string values;
    bool warning;
  } cases[] = {{0, true, "8", true}, {70, false, "8100", false}};
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    Dialtext d;
    DialtextInit(c.x, 0, 0, "", ButtonsBelow, d);
    DialtextAddLine("Eine Zeile", d);
    std::optional<base::ScopedHeapBudget> budget;
    if (c.smallHeap) budget.emplace(base::HeapInUse() + 100);
    run.check([&] {
      EXPECT_EQ(run.rowText(1, 1, 48), "Schwerer Dialogbox-Fehler (Local-ID: Dialtext) !");
      EXPECT_EQ(run.rowText(2, 1, 16), "M\x94gliche Fehler:");
      EXPECT_EQ(run.rowText(3, 1, 41), "  - Falsche/ung\x81ltige Fensterkoordinaten!");
      EXPECT_EQ(run.rowText(4, 1, 44), "  - zu wenig Speicher f\x81r Fensterverwaltung!");
      EXPECT_EQ(run.rowText(5, 1, 60), std::string(60, ' '));
      EXPECT_EQ(run.rowText(6, 1, 12), "Fehlerwerte:");
      EXPECT_EQ(run.rowText(7, 1, 19 + static_cast<int>(c.values.size())),
                "  InitStatus     : " + c.values);
      EXPECT_EQ(run.rowText(8, 1, 19 + static_cast<int>(c.values.size())),
                "  RawError       : " + c.values);
      EXPECT_EQ(run.rowText(11, 1, 42) == "Sie haben zu wenig Speicher frei, um einen", c.warning);
    });
    run.key(kit::KeyEnter);
    EXPECT_EQ(DialtextRun(d), kit::CmdError);
    EXPECT_TRUE(run.beeps().empty()) << "the report makes no sound";
    EXPECT_EQ(run.rowText(1, 1, 60), std::string(60, ' '));
    DialtextDone(d);
    EXPECT_EQ(run.pending(), 0u);
  }
}

}  // namespace
}  // namespace support
