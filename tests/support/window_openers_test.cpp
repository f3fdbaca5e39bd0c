/*
 * Opens windows and dialogs on a headless screen and checks their frames, colours, pointer cells
 * and failure paths. OpenDialogWindow prepares a dialog without drawing it, and OpenCommandDialog
 * adds a command processor that Process then uses. Both report failure by their result and
 * kit::InitStatus alone. OP_RawW draws at once, returns nothing, and on failure shows a report
 * that waits for a key, so its callers look at Created.
 */
#include "support/window_openers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/heap.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/crt.h"
#include "kit/screen/pointer.h"
#include "kit/windows/frame.h"
#include "kit/windows/init_status.h"
#include "scaffold/headless_session.h"
#include "support/box_kind.h"
#include "support/colour_sets.h"

namespace support {
namespace {

// The full colour set is loaded first, then BoxKindColours adapts it to the kind; the other order
// would let the load overwrite the kind's colours.
WindowColourSet Colours(std::uint8_t kind = BoxStandard) {
  WindowColourSet c;
  LoadWindowColours(c);
  BoxKindColours(c, kind);
  return c;
}

DialogColourSet DialogColours() {
  DialogColourSet c;
  LoadDialogColours(c);
  return c;
}

TEST(OpenDialogWindow, FrameMarksHeaderShadowDragSpotAndLimits) {
  struct Case {
    const char* header;
    int headers;  // the close mark brings two
  } cases[] = {{" Titel ", 3}, {"", 2}};
  for (const Case& c : cases) {
    // 30 rows instead of 25 show that the lower move limit follows the screen height.
    kit::HeadlessSession run({.rows = 30});
    kit::Dialog d;
    // The coordinates are those of the interior: the frame lies one cell outside, in columns 20 to
    // 61 and rows 8 to 16.
    ASSERT_TRUE(OpenDialogWindow(21, 9, 60, 15, c.header, d, Colours(BoxRed), DialogColours()));
    EXPECT_FALSE(d.IsCurrent()) << "not drawn yet";
    EXPECT_EQ(d.ExplodeDelay(), ExplodeDelay);
    EXPECT_EQ(d.GetFrame().HeaderCount(), c.headers) << c.header;
    // Row 1 is outside the limits, so the dialog cannot be moved onto the top line.
    EXPECT_EQ(d.MoveLimits(), (kit::Rect{1, 2, 80, 30}));
    // The close mark's spot lies before the drag spot on the top side.
    for (int col = 20; col <= 61; ++col) {
      // Columns 22 to 24 hold the three characters of the close mark. They must answer SpotClose
      // although the drag spot covers the whole top side, corners included.
      const std::uint8_t want = col >= 22 && col <= 24 ? kit::SpotClose : kit::SpotDrag;
      EXPECT_EQ(d.HotSpotAt(8, col), want) << col;
    }
    EXPECT_EQ(d.HotSpotAt(9, 30), kit::SpotNone);
    d.Draw();
    EXPECT_EQ(run.rowText(8, 20, 25), "\xDA\xC4[\xFE]\xC4");
    EXPECT_EQ(run.attr(8, 22), 0x4F);
    // The mark is yellow on red, while its brackets keep the bright white of 0x4F.
    EXPECT_EQ(run.attr(8, 23), 0x4E);
    EXPECT_EQ(run.attr(8, 24), 0x4F);
    if (*c.header) {
      EXPECT_EQ(run.rowText(8, 37, 43), " Titel ");
    }
    // Row 17 is the first one below the frame, whose bottom side is row 16.
    EXPECT_EQ(run.attr(17, 23), 0x08) << "shadow";
    d.Done();
  }
}

TEST(OpenDialogWindow, FailsSilentlyOnBadCoordinatesAndWithoutMemory) {
  {
    kit::HeadlessSession run;
    kit::Dialog d;
    // Columns count from 1, so x1 = 0 is refused although there is memory enough.
    EXPECT_FALSE(OpenDialogWindow(0, 9, 60, 15, "x", d, Colours(), DialogColours()));
    EXPECT_EQ(kit::InitStatus(), kit::InitBadCoords);
    EXPECT_FALSE(d.Created());
    // Done must also cope with a dialog that was never created.
    d.Done();
  }
  kit::HeadlessSession run({.heapBudget = 50});
  kit::Dialog d;
  std::optional<kit::CommandProcessor> commands;
  EXPECT_FALSE(OpenCommandDialog(21, 9, 60, 15, "x", d, commands, Colours(), DialogColours()));
  EXPECT_EQ(kit::InitStatus(), kit::InitOutOfMemory);
  EXPECT_FALSE(commands.has_value()) << "the processor stays unbuilt";
  // No beep and an untouched first cell show that no report appears here, unlike after a failed
  // OP_RawW.
  EXPECT_TRUE(run.beeps().empty());
  EXPECT_EQ(run.cell(1, 1), ' ');
}

TEST(OpenCommandDialog, AttachesAProcessorWithThePointerCells) {
  struct Case {
    bool colour, mouse;
    // The high byte is the attribute, the low byte the character: 0x4F04 is character 4 in bright
    // white on red, 0x0704 the same one in grey for monochrome.
    std::uint16_t firstCell;
    bool cellsSet;
  } cases[] = {{true, true, 0x4F04, true}, {false, true, 0x0704, true}, {true, false, 0, false}};
  for (const Case& c : cases) {
    kit::HeadlessSession run({.colour = c.colour, .mouse = c.mouse});
    kit::Dialog d;
    std::optional<kit::CommandProcessor> commands;
    ASSERT_TRUE(OpenCommandDialog(21, 9, 60, 15, "", d, commands, Colours(), DialogColours()));
    ASSERT_TRUE(commands.has_value());
    // The dialog holds the address of the object inside the optional, so that object has to stay
    // in place while the dialog uses it.
    EXPECT_EQ(d.Processor(), &*commands);
    EXPECT_EQ(&commands->Keys(), &kit::DialogKeys());
    EXPECT_EQ(commands->Capacity(), 330u);
    EXPECT_EQ((commands->Options() & kit::kProcessorPointerCells) != 0, c.cellsSet);
    if (c.cellsSet) {
      EXPECT_EQ(commands->PointerCell(0), c.firstCell);
      // The other cells keep the first one's attribute and change only the character: 0x4F04 leads
      // to 0x4F12 and 0x4FF1, 0x0704 to 0x0712 and 0x07F1.
      EXPECT_EQ(commands->PointerCell(1), (c.firstCell & 0xFF00) | 0x12);
      EXPECT_EQ(commands->PointerCell(2), (c.firstCell & 0xFF00) | 0xF1);
      // A zero screen mask wipes the cell under the pointer, so the cursor mask alone decides what
      // is seen.
      EXPECT_EQ(run.pointer().screenMask, 0x0000);
      EXPECT_EQ(run.pointer().cursorMask, c.firstCell) << "the first cell is applied at once";
    }
    run.key(kit::KeyEsc);
    EXPECT_EQ(d.Process(), kit::CmdEscape);
  }
}

TEST(OP_RawW, DoubleFrameEmptyHeaderAndShadow) {
  kit::HeadlessSession run;
  kit::Window w;
  OP_RawW(w, 30, 10, 50, 14, " Bitte warten ", Colours(BoxBlue));
  ASSERT_TRUE(w.Created());
  EXPECT_TRUE(w.IsCurrent());
  // Here the coordinates are those of the frame itself, so the interior is one cell smaller on
  // each side.
  EXPECT_EQ(w.Interior(), (kit::Rect{31, 11, 49, 13}));
  // 19 cells lie between the corners and the header takes 14; of the 5 left over, 2 go before it
  // and 3 behind.
  EXPECT_EQ(run.rowText(10, 30, 50), "\xC9\xCD\xCD Bitte warten \xCD\xCD\xCD\xBB");
  EXPECT_EQ(run.cell(14, 30), 0xC8);
  EXPECT_EQ(run.cell(14, 50), 0xBC);
  EXPECT_EQ(run.cell(12, 30), 0xBA);
  EXPECT_EQ(run.attr(12, 31), 0x1E);
  EXPECT_EQ(run.attr(15, 33), 0x08);
  // The frame ends at column 50, and the shadow reaches two columns further, to 52.
  EXPECT_EQ(run.attr(12, 52), 0x08);
  w.Done();
  EXPECT_EQ(run.cell(10, 30), ' ');

  kit::Window plain;
  OP_RawW(plain, 30, 10, 50, 14, "", Colours());
  EXPECT_EQ(plain.GetFrame().HeaderCount(), 1) << "an empty header all the same";
  EXPECT_EQ(run.rowText(10, 30, 50), "\xC9" + std::string(19, '\xCD') + "\xBB");
}

TEST(OP_RawW, FailureReportWaitsForAKeyAndLeavesTheWindowUncreated) {
  struct Case {
    // The warning depends on the free memory, not on the kind of error: 80000 bytes are just
    // enough to avoid it, 79999 are not.
    std::size_t freeBytes;
    int x1;
    std::string initStatus;
    bool warning;
  } cases[] = {
      {200, 2, "8", true},        // no memory for the window
      {80000, 0, "8100", false},  // bad coordinates, enough memory left
      {79999, 0, "8100", true},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    // Set after the session has taken its own memory, so that exactly freeBytes remain, the number
    // the report has to show.
    base::ScopedHeapBudget budget(base::HeapInUse() + c.freeBytes);
    kit::FastFill(80, 'z', 20, 1, 0x07);
    kit::Window w;
    run.now().key('a');  // typed ahead: dropped, the report waits for a new key
    // Queued before the call, because the report is already cleared away when OP_RawW returns.
    run.check([&] {
      EXPECT_EQ(run.rowText(1, 1, 52), "Schwerer Window-Fehler (Local-ID: OP_RawW, TQVWin) !");
      EXPECT_EQ(run.attr(1, 1), 0x0F);
      EXPECT_EQ(run.rowText(2, 1, 46), "Fehler: zu wenig Speicher/illegale Koordinaten");
      EXPECT_EQ(run.rowText(3, 1, 60), std::string(60, ' '));
      EXPECT_EQ(run.rowText(4, 1, 12), "Fehlerwerte:");
      EXPECT_EQ(run.rowText(5, 1, 30),
                "  InitStatus     : " + c.initStatus + std::string(11 - c.initStatus.size(), ' '));
      EXPECT_EQ(run.rowText(6, 1, 30),
                "  RawError       : " + c.initStatus + std::string(11 - c.initStatus.size(), ' '));
      const std::string freeLine = "  Freier Speicher: " + std::to_string(c.freeBytes) + " Bytes";
      EXPECT_EQ(run.rowText(7, 1, static_cast<int>(freeLine.size())), freeLine);
      if (c.warning) {
        EXPECT_EQ(run.rowText(9, 1, 42), "Sie haben zu wenig Speicher frei, um einen");
        EXPECT_EQ(run.rowText(10, 1, 41), "sicheren Programmablauf zu gew\x84hrleisten!");
        EXPECT_EQ(run.rowText(11, 1, 60), std::string(60, ' '));
        EXPECT_EQ(run.rowText(12, 1, 42), "Beenden Sie das Programm SOFORT, bevor ein");
        EXPECT_EQ(run.rowText(13, 1, 41), "unkontrollierbarer Datenverlust eintritt!");
        EXPECT_EQ(run.rowText(15, 1, 8), " <Taste>");
      } else {
        EXPECT_EQ(run.rowText(9, 1, 8), " <Taste>");
      }
      EXPECT_EQ(run.rowText(20), std::string(80, 'z')) << "the report stays in its window";
    });
    run.key(kit::KeyEnter);
    OP_RawW(w, c.x1, 10, 50, 14, "", Colours());
    // Both keys are gone: the early 'a' was dropped and Enter closed the report.
    EXPECT_EQ(run.pending(), 0u);
    ASSERT_EQ(run.beeps().size(), 1u);
    EXPECT_EQ(run.beeps()[0].hz, 700);
    EXPECT_EQ(run.beeps()[0].ms, 100);
    EXPECT_FALSE(w.Created());
    EXPECT_EQ(run.rowText(1, 1, 60), std::string(60, ' ')) << "the report is cleared away";
    // The report narrows the text window for itself, so the full screen must be set again
    // afterwards.
    EXPECT_EQ(kit::TextWindow(), (kit::Rect{1, 1, 80, 25}));
    // Writing where the window would be and destroying it are harmless.
    w.WriteAt(1, 1, "x", 0x1E);
    w.Done();
    w.Erase();
    EXPECT_EQ(run.rowText(20), std::string(80, 'z'));
  }
}

}  // namespace
}  // namespace support
