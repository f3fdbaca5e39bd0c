/*
 * Composes the viewer's status line and header texts and fits an existing pager window with its
 * shadow, marks, mouse spots, move limits and scroll bars. DressViewerWindow does the fitting and
 * calls the two text functions; its statusLine flag decides which of the texts carries the F1 hint
 * and how far down the window may move.
 */
#include "viewer/viewer_frame.h"

#include <string>

#include "kit/screen/colour_set.h"
#include "kit/screen/screen.h"
#include "kit/windows/frame.h"
#include "kit/windows/scroll_arrows.h"
#include "support/frame_marks.h"
#include "support/name_column.h"
#include "support/status_line.h"
#include "support/window_openers.h"

namespace browser {
namespace {

constexpr std::uint8_t kZoomMark = 0xF2;  // ≥
constexpr std::uint8_t kVerticalSlider = 0x12;
constexpr std::uint8_t kHorizontalSlider = 0x1D;
constexpr std::uint8_t kTrack = 0xB1;
// The horizontal bar leaves room for the frame's left part of the bottom side.
constexpr int kHorizontalBarStart = 17;

}  // namespace

// Each key name stands between two \x01 bytes. The literals are split where a name begins with a
// hexadecimal digit, as in F1, Ctrl P and ESC, which would otherwise be read as part of the
// escape.
base::String255 ViewerStatusText(std::string_view fileName) {
  std::string text = " ";
  text += support::NameExtOfPath(fileName, 0).view();
  text +=
      " \xB3 \x01"
      "F1\x01 Hilfe   \x01S\x01 Suchen   ";
  text +=
      "\x01W\x01 weitersuchen  \x01"
      "Ctrl P\x01 drucken  \x01"
      "ESC\x01 Ende";
  return base::String255(text);
}

base::String255 ViewerHeader(std::string_view fileName, bool statusLine) {
  base::String255 header(statusLine ? " Datei: " : " <F1> Hilfe    Datei: ");
  header += fileName;
  header += " ";
  return header;
}

void DressViewerWindow(kit::CommandWindow& window, bool zoomMarker, bool statusLine,
                       std::string_view fileName, const support::WindowColourSet& colours) {
  window.SetExplodeDelay(support::ExplodeDelay);
  window.AddShadow();
  kit::Frame& frame = window.GetFrame();
  support::AddFrameMarks(frame, kit::SpotClose, colours);
  frame.AddTopSideHotSpot(kit::SpotDrag);
  if (zoomMarker) {
    const char mark[] = {static_cast<char>(kZoomMark), '\0'};
    frame.AddHeaderAt(mark, kit::HeaderBottomRight, 0, 0, kit::ColourByte(colours, kit::PairHeader),
                      kit::MonoByte(colours, kit::PairHeader));
    // Lies on the same corner cell as the mark, so a click on the mark gives the resize spot; the
    // two offsets must stay equal.
    frame.AddHotSpot(kit::HotSpot{kit::Corner::BottomRight, 0, 0, 1, 1, kit::SpotResize});
  }
  if (statusLine) {
    // Keeps the last screen row free for the status line: on 25 rows the window may reach row 24,
    // without a status line row 25.
    window.SetMoveLimits(1, 2, kit::ScreenCols(), kit::ScreenRows() - 1);
    support::ShowStatusLine(ViewerStatusText(fileName));
  } else {
    window.SetMoveLimits(1, 2, kit::ScreenCols(), kit::ScreenRows());
  }
  frame.AddHeader(ViewerHeader(fileName, statusLine), kit::HeaderTopCentre);
  frame.SetArrows(kit::kTriangleArrows);
  frame.AddScrollBar(kit::Side::Right, 1, 1, 0, 0, kVerticalSlider, kTrack);
  frame.AddScrollBar(kit::Side::Bottom, kHorizontalBarStart, 1, 0, 0, kHorizontalSlider, kTrack);
}

}  // namespace browser
