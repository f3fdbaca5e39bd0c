/*
 * Runs the modal loop of a Dialtext box, turning the dialog's commands into scrolling or into the
 * end of the box. The position p is the number of the text line on the bottom row, so the top row
 * shows p - rows + 1. Key and mouse steps change p freely; the loop then limits it and redraws
 * only if it moved.
 */
#include <algorithm>

#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/windows/frame.h"
#include "kit/windows/scroll_bar.h"
#include "support/dialtext.h"

namespace support {
namespace {

// The line area again after the box was dragged, from its frame.
void FollowFrame(Dialtext& d) {
  const kit::Rect f = d.dialog.FrameRect();
  d.left = static_cast<std::uint8_t>(f.x1 + BoxMargin + 1);
  d.top = static_cast<std::uint8_t>(f.y1 + 1);
  // The height comes from rows and not from the frame, so dragging keeps the number of visible
  // lines.
  d.bottom = static_cast<std::uint8_t>(d.top + d.rows - 1);
  d.right = static_cast<std::uint8_t>(f.x2 - BoxMargin - 2);
  if (!d.scrollBar || !d.barHolder) return;
  d.barHolder->SetBounds(kit::Rect{d.left - 1, d.top - 1, d.right + 1, d.bottom + 1});
  if (kit::ScrollBar* bar = DialtextBar(d)) bar->Draw();
}

// The line a click on the track stands for.
std::int32_t TrackLine(const Dialtext& d, std::int32_t lines) {
  const int row = kit::MouseRow();
  const int r = row - d.top;
  if (r == 1) return 1;
  if (r == d.rows - 2) return lines;
  const int lo = d.top + 1, hi = d.bottom - 1;
  if (hi <= lo) return 1;
  // With top 5, rows 10 (bottom 14) and 100 lines, a click on row 9 gives 99 * 4 / 7 = 56. The
  // test above keeps the divisor positive.
  return (lines - 1) * (std::clamp(row, lo, hi) - lo + 1) / (hi - lo);
}

// Mouse handling: true when the box ends (the close mark).
bool HandleMouse(Dialtext& d, std::int32_t& p, std::int32_t lines) {
  kit::ShowMouse();
  const std::uint8_t spot = d.dialog.HotSpotUnderMouse();
  kit::HideMouse();
  switch (spot) {
    case kit::SpotDrag: FollowFrame(d); break;
    case kit::SpotBoxUpArrow: --p; break;
    case kit::SpotBoxDownArrow: ++p; break;
    case kit::SpotBoxTrack: p = TrackLine(d, lines); break;
    case kit::SpotDialtextClose:
      // Release first, then clear, so that no event of this click is left for the next reader.
      kit::WaitForButtonRelease();
      kit::ClearMouseEvents();
      return true;
    default: break;
  }
  return false;
}

void ScrollTo(Dialtext& d, std::int32_t p, std::int32_t lines) {
  const std::int32_t first = p - d.rows + 1;
  if (kit::ScrollBar* bar = DialtextBar(d)) {
    double q = static_cast<double>(lines) / d.rows;
    if (q == 0) q = 1;
    // With 100 lines in 10 rows, first 46 gives 4.6 + 46 = 50.6, set as 50. Results up to 10 then
    // become 1 and those from 91 on become 100, so the bar reaches both its ends.
    double s = first / q + first;
    if (s <= d.rows) s = 1;
    if (s >= lines - d.rows + 1) s = lines;
    bar->SetValue(static_cast<std::int32_t>(s));
  }
  DialtextDrawLines(d, first, p);
}

bool IsButtonCommand(const Dialtext& d, kit::Command cmd) {
  for (int i = 0; i < d.buttonCount; ++i)
    if (d.buttons[i].command == cmd) return true;
  return false;
}

}  // namespace

std::uint8_t DialtextRun(Dialtext& d) {
  if (kit::MouseInstalled()) kit::HideMouse();
  if (!d.opened) DialtextOpen(d);
  // Below this test commands is used without another check.
  if (!d.opened || !d.commands) return kit::CmdError;
  const std::int32_t lines = DialtextLineCount(d);
  std::int32_t p = d.rows;
  for (;;) {
    kit::FlushKeyboard();
    kit::ClearMouseEvents();
    d.commands->AddKey(kit::KeyEsc, kit::CmdEscape);
    DialtextBindKeys(d);
    const kit::Command cmd = d.dialog.Process();
    const std::int32_t previous = p;
    bool ended = false;
    switch (cmd) {
      case 247: --p; break;
      case 248: ++p; break;
      case 249: p -= d.rows; break;
      case 250: p += d.rows; break;
      // The lower limit after the switch raises this to rows, which shows the first page.
      case 251: p = 1; break;
      case 252: p = lines; break;
      case kit::CmdMouseClick:
      case 253:
        if (HandleMouse(d, p, lines)) return kit::CmdEscape;
        break;
      case kit::CmdEnter:
      case kit::CmdEscape:
      case kit::CmdError:
      case kit::CmdDialogEnd47:
      case kit::CmdDialogEnd255: ended = true; break;
      default: ended = IsButtonCommand(d, cmd); break;
    }
    if (p < d.rows) p = d.rows;
    if (p > lines) p = lines;
    if (p != previous) ScrollTo(d, p, lines);
    if (ended) return static_cast<std::uint8_t>(cmd & 0xFF);
  }
}

}  // namespace support
