/*
 * Builds the text box from the prepared record and draws it for the first time. DialtextOpen
 * measures the lines, settles the buttons and the number of rows, and derives every coordinate
 * from these before it creates the dialog. Scroll bar, frame marks and buttons are then added to
 * that dialog, and drawing comes last. If the dialog can't be created, d.opened stays false.
 */
#include <algorithm>

#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/kit.h"
#include "kit/screen/screen.h"
#include "kit/windows/frame.h"
#include "kit/windows/scroll_arrows.h"
#include "kit/windows/scroll_bar.h"
#include "kit/windows/window.h"
#include "support/dialtext.h"
#include "support/frame_marks.h"
#include "support/window_openers.h"

namespace support {
namespace {

// The keys the box binds in the shared dialog key set; they stay there for
// every later dialog on that set.
constexpr kit::KeyBinding kBoxKeys[] = {
    kit::SingleKey(kit::KeyUp, 247),
    kit::SingleKey(kit::KeyDown, 248),
    kit::SingleKey(kit::KeyPgUp, 249),
    kit::SingleKey(kit::KeyPgDn, 250),
    kit::SingleKey(kit::KeyHome, 251),
    kit::SingleKey(kit::KeyEnd, 252),
    kit::SingleKey(kit::MouseHeld, 253),
    kit::SingleKey(0x0020, 254),
    kit::SingleKey(kit::KeyEsc, kit::CmdEscape),
};

// Must agree with DialtextDrawLines, which cuts out one NUL: a text of 12 bytes with a NUL in it
// counts as 11.
int MeasuredLength(const DialtextLine& line) {
  const int n = static_cast<int>(line.text.size());
  return line.text.view().find('\0') != std::string_view::npos ? n - 1 : n;
}

// Leaves the box with at least one button and exactly one default. When none or several are
// marked, the first button becomes the default.
void SettleButtons(Dialtext& d) {
  if (d.buttonCount == 0) DialtextAddButton("   &Ok   ", true, kit::CmdEscape, d);
  const auto begin = d.buttons.begin(), end = begin + d.buttonCount;
  const auto marked =
      std::count_if(begin, end, [](const DialtextButton& b) { return b.isDefault; });
  if (marked == 1) return;
  for (auto it = begin; it != end; ++it) it->isDefault = false;
  d.buttons[0].isDefault = true;
}

void AddScrollBar(Dialtext& d, std::int32_t lines) {
  kit::SetScrollArrows(kit::kTriangleArrows);
  // The frame lies one cell outside the line area, so its right side, which carries the bar, falls
  // in the column after d.right.
  d.barHolder.emplace(kit::Rect{d.left - 1, d.top - 1, d.right + 1, d.bottom + 1}, d.colours);
  d.barHolder->SetChars(kit::kInvisibleFrame);
  d.barHolder->UseKitArrows();
  d.barHolder->AddScrollBar(kit::Side::Right, 1, 1, 1, lines, 0x12, 0xB1);
  // The bar's arrows and track as hot spots of the box's frame, in the
  // column BoxMargin + 1 left of its right side.
  kit::Frame& frame = d.dialog.GetFrame();
  const int dx = BoxMargin + 1;
  frame.AddHotSpot(kit::HotSpot{kit::Corner::TopRight, dx, 1, 1, 1, kit::SpotBoxUpArrow});
  // The track lies between the arrows: 16 rows give it rows 2 to 15. With one or two rows nothing
  // is left for it.
  if (d.rows > 2)
    frame.AddHotSpot(kit::HotSpot{kit::Corner::TopRight, dx, 2, 1, d.rows - 2, kit::SpotBoxTrack});
  frame.AddHotSpot(kit::HotSpot{kit::Corner::TopRight, dx, d.rows, 1, 1, kit::SpotBoxDownArrow});
}

void AddButtons(Dialtext& d, int interiorHeight) {
  int widths[kDialtextMaxButtons] = {};
  int rowWidth = 3 * (d.buttonCount - 1);
  for (int i = 0; i < d.buttonCount; ++i) {
    // The "&" takes no column, so every button text is expected to hold one: "   &Ok   " has 9
    // characters and a width of 8.
    widths[i] = static_cast<int>(d.buttons[i].text.size()) - 1;
    rowWidth += widths[i];
  }
  // A row wider than the box starts at its first column.
  int col = std::max(1, (d.x2 - d.x1 - rowWidth) / 2 + 1);
  // Buttons stand 3 columns apart: widths 8 and 12 make a row of 23, and with x2 - x1 = 49 they
  // start at columns 14 and 25.
  for (int i = 0; i < d.buttonCount; ++i) {
    const DialtextButton& b = d.buttons[i];
    d.dialog.AddPushButton(b.text, interiorHeight - 1, col, widths[i], b.command, b.isDefault, 0);
    col += widths[i] + 3;
  }
}

}  // namespace

std::span<const kit::KeyBinding> DialtextKeys() { return kBoxKeys; }

void DialtextBindKeys(Dialtext& d) {
  // Does nothing until DialtextOpen has created the processor.
  if (d.commands) d.commands->AddKeys(kBoxKeys);
}

void DialtextOpen(Dialtext& d) {
  const std::int32_t lines = DialtextLineCount(d);
  int longest = 0;
  for (std::int32_t i = 1; i <= lines; ++i)
    if (RecordListGet(i, &d.pending, d.lines))
      longest = std::max(longest, MeasuredLength(d.pending));
  d.contentWidth = static_cast<std::uint8_t>(longest + 2 * LineIndent);

  SettleButtons(d);

  // A request for 10 rows with 4 lines becomes 4; 0 or more than 16 becomes the line count, at
  // most 16; 5 rows with 40 lines stay 5 and scroll.
  if (d.rows > lines) d.rows = static_cast<std::uint8_t>(lines);
  if (d.rows == 0 || d.rows > kDialtextMaxRows)
    d.rows = static_cast<std::uint8_t>(std::min<std::int32_t>(lines, kDialtextMaxRows));
  d.scrollBar = d.rows < lines;

  // The extra column is the scroll bar's.
  const int w = d.contentWidth + 2 * BoxMargin + (d.scrollBar ? 1 : 0);
  // With 4 rows of text h is 7: the lines fill rows 1 to 4 and the buttons stand on row 6.
  const int h = d.rows + 3;
  // A width of 30 gives x1 = 26 and x2 = 55. A position other than 0 is taken as given.
  if (d.x1 == 0) d.x1 = static_cast<std::uint8_t>((80 - w) / 2 + 1);
  if (d.y1 == 0) d.y1 = static_cast<std::uint8_t>((kit::ScreenRows() - h) / 2 + 1);
  d.x2 = static_cast<std::uint8_t>(d.x1 + w - 1);
  d.y2 = static_cast<std::uint8_t>(d.y1 + h - 1);
  d.left = static_cast<std::uint8_t>(d.x1 + BoxMargin);
  d.top = d.y1;
  d.right = static_cast<std::uint8_t>(d.left + d.contentWidth - 1);
  d.bottom = static_cast<std::uint8_t>(d.top + d.rows - 1);

  if (!d.dialog.Init(d.x1, d.y1, d.x2, d.y2, d.colours, d.dlgColours, kit::WinOptDialtext)) {
    DialtextFatalReport(d);
    return;
  }
  d.dialog.AddShadow();
  d.dialog.GetFrame().AddHeader(d.title, kit::HeaderTopCentre);
  d.dialog.SetExplodeDelay(ExplodeDelay);
  d.dialog.SetMoveLimits(1, 2, 80, kit::ScreenRows());
  d.commands.emplace(kit::DialogKeys(), kDialogProcessorCapacity);
  d.dialog.AttachProcessor(*d.commands);
  // Needs d.commands, so it can't move above the emplace.
  DialtextBindKeys(d);

  if (d.scrollBar) AddScrollBar(d, lines);
  AddFrameMarks(d.dialog.GetFrame(), kit::SpotDialtextClose, d.colours);
  d.dialog.GetFrame().AddTopSideHotSpot(kit::SpotDrag);

  AddButtons(d, h);
  // Picks up an error the dialog has come to hold while its parts were added.
  DialtextFatalReport(d);

  SetMouseCursorColours(*d.commands, d.colours);
  d.opened = true;

  kit::HideMouse();
  d.dialog.Draw();
  // The bar lies over the box, so it is drawn after the dialog. Its value is the last line in
  // view, at first d.rows.
  if (kit::ScrollBar* bar = DialtextBar(d)) {
    bar->Draw();
    bar->SetValue(d.rows);
  }
  DialtextDrawLines(d, 1, d.rows);
}

}  // namespace support
