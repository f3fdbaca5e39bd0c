/*
 * Builds windows in a fixed sequence that stops at the first failed initialisation.
 * OpenCommandDialog runs OpenDialogWindow and goes on to the key processor and its pointer cells
 * only after success; OP_RawW works on its own and also draws. The dialog openers hand failure to
 * the caller as false, while OP_RawW returns nothing and shows the report itself. Dialogs and raw
 * windows alike read the shared ExplodeDelay at the moment they are opened.
 */
#include "support/window_openers.h"

#include <array>

#include "base/byte_string.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/crt.h"
#include "kit/screen/screen.h"
#include "kit/screen/sound.h"
#include "kit/windows/frame.h"
#include "kit/windows/init_status.h"
#include "kit/windows/window.h"
#include "support/failure_values.h"
#include "support/frame_marks.h"
#include "support/wait_key.h"

namespace support {

std::uint8_t ExplodeDelay = 5;

bool OpenDialogWindow(int x1, int y1, int x2, int y2, std::string_view header, kit::Dialog& dialog,
                      const WindowColourSet& colours, const DialogColourSet& dlgColours) {
  if (!dialog.Init(x1, y1, x2, y2, colours, dlgColours, kit::WinOptDialog)) return false;
  dialog.SetExplodeDelay(ExplodeDelay);
  kit::Frame& frame = dialog.GetFrame();
  if (!header.empty()) frame.AddHeader(header, kit::HeaderTopCentre);
  dialog.AddShadow();
  AddFrameMarks(frame, kit::SpotClose, colours);
  frame.AddTopSideHotSpot(kit::SpotDrag);
  dialog.SetMoveLimits(1, 2, 80, kit::ScreenRows());
  return true;
}

bool OpenCommandDialog(int x1, int y1, int x2, int y2, std::string_view header, kit::Dialog& dialog,
                       std::optional<kit::CommandProcessor>& commands,
                       const WindowColourSet& colours, const DialogColourSet& dlgColours) {
  if (!OpenDialogWindow(x1, y1, x2, y2, header, dialog, colours, dlgColours)) return false;
  // emplace destroys a processor that commands already holds before it builds the new one, so
  // references to the old one end here.
  commands.emplace(kit::DialogKeys(), kDialogProcessorCapacity);
  dialog.AttachProcessor(*commands);
  if (kit::MouseInstalled()) SetMouseCursorColours(*commands, colours);
  return true;
}

void SetMouseCursorColours(kit::CommandProcessor& commands, const WindowColourSet& colours) {
  if (!kit::MouseInstalled()) return;
  // A pointer cell holds the attribute in its high byte and the character in its low byte:
  // attribute 0x1F gives 0x1F00, and the first cell becomes 0x1F04.
  const std::uint16_t a = static_cast<std::uint16_t>(kit::PairAttr(colours, kit::PairPointer) << 8);
  commands.SetPointerCells({static_cast<std::uint16_t>(a | 0x04),
                            static_cast<std::uint16_t>(a | 0x12),
                            static_cast<std::uint16_t>(a | 0xF1)});
  commands.ApplyPointerCell(0);
  commands.OptionsOn(kit::kProcessorPointerCells);
}

namespace {

void RawWindowReport(const kit::Window& window) {
  kit::ErrorSound();
  OpenReportWindow();
  kit::Write("Schwerer Window-Fehler (Local-ID: OP_RawW, TQVWin) !\r\n");
  kit::Write("Fehler: zu wenig Speicher/illegale Koordinaten\r\n\n\r");
  WriteFailureValues(kit::InitStatus(), window.RawError());
  // The wait comes before the closing, so the text stays up until a key arrives.
  WaitKey();
  CloseReportWindow();
}

}  // namespace

void OP_RawW(kit::Window& window, int x1, int y1, int x2, int y2, std::string_view header,
             const WindowColourSet& colours) {
  const base::Str<80> title(header);
  if (!window.InitOnFrame(x1, y1, x2, y2, colours, kit::WinOptRaw)) {
    RawWindowReport(window);
    return;
  }
  window.SetExplodeDelay(ExplodeDelay);
  kit::Frame& frame = window.GetFrame();
  frame.AddHeader(title, kit::HeaderTopCentre);
  frame.SetChars(kit::kDoubleFrame);
  window.AddShadow();
  // The pointer is hidden while the window is drawn, so that pointer and drawing do not overwrite
  // each other's cells. The failure return lies above, which keeps hiding and showing paired.
  kit::HideMouse();
  window.Draw();
  kit::ShowMouse();
}

void InitWindowOpenerUnit() {}

}  // namespace support
