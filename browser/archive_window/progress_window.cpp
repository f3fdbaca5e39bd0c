/*
 * Shows how far an extraction has come, with all counters, texts, bars and the window kept in the
 * caller's ProgressInfo. OpenProgressWindow has to come first, as it resets the counts and sets up
 * the window and both bars. After that ProgressFileStarted advances the member count, and
 * ProgressPercent draws one bar from the bytes passed in and the other from that count.
 * CloseProgressWindow resets the bars, closes the window and puts the status line and the mouse
 * cursor back.
 */
#include "archive_window/progress_window.h"

#include <algorithm>
#include <string>

#include "base/heap.h"
#include "base/upper_case.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/crt.h"
#include "kit/screen/screen.h"
#include "kit/screen/sound.h"
#include "kit/windows/frame.h"
#include "kit/windows/init_status.h"
#include "kit/windows/window.h"
#include "support/box_kind.h"
#include "support/failure_values.h"
#include "support/mouse_glyph.h"
#include "support/number_format.h"
#include "support/path_helpers.h"
#include "support/status_line.h"
#include "support/wait_key.h"
#include "support/window_openers.h"

namespace browser {

namespace {

// Counted inside the window, unlike the bar positions below.
constexpr int kValueCol = 14;
constexpr std::uint8_t kBarCol = 27, kBarWidth = 36;
// Screen rows, which must follow the window: its interior starts at screen row 9, so the labels on
// interior rows 7 and 8 stand on screen rows 15 and 16.
constexpr std::uint8_t kCurrentBarRow = 15, kTotalBarRow = 16;

void Line(std::string_view text) {
  kit::Write(text);
  kit::Write("\r\n");
}

// The report over the screen when the window cannot be built.
void ReportWindowFailure(const kit::Window& window) {
  kit::ErrorSound();
  support::OpenReportWindow();
  Line("Schwerer Window-Fehler (Local-ID: Obj.OP_UPW, Main) !");
  Line("Fehler: zu wenig Speicher/illegale Koordinaten");
  Line("");
  // Read once, so that the figure printed and the low-memory advice below rest on the same value.
  const std::int32_t freeBytes = base::MemAvail();
  Line("Fehlerwerte:");
  Line("  InitStatus     : " + std::to_string(kit::InitStatus()));
  Line("  RawError       : " + std::to_string(window.RawError()));
  Line("  Freier Speicher: " + std::to_string(freeBytes) + " Bytes");
  Line("");
  if (freeBytes < support::kLowMemoryBytes) {
    Line("Sie haben zu wenig Speicher frei, um einen");
    Line("sicheren Programmablauf zu gew\x84hrleisten!");
    Line("");
    Line("Beenden Sie das Programm und entfernen Sie");
    Line("unn\x94tig geladene Programme!");
    Line("");
  }
  kit::Write(" <Taste>");
  support::WaitKey();
  support::CloseReportWindow();
}

void WriteInWindow(const ProgressInfo& info, int row, int col, std::string_view text,
                   std::uint8_t attr) {
  // A run whose window could not be built goes on, so text for it is dropped here and callers need
  // no test of their own.
  if (info.ProgressWindow.Created()) info.ProgressWindow.WriteAt(row, col, text, attr);
}

}  // namespace

void OpenProgressWindow(std::int32_t files, std::string_view archive, std::string_view target,
                        std::uint64_t bytes, ProgressInfo& info) {
  // The upper-casing works in place and the parameters are read-only views, hence the copies.
  base::PathString archiveName = archive;
  base::PathString targetName = target;
  base::UpCaseInPlace(archiveName);
  base::UpCaseInPlace(targetName);
  info.FileCount = files;
  info.FileNumber = 0;
  info.ArchiveText = support::ShortenPath(archiveName, 35);
  info.TargetText = support::ShortenPath(targetName, 35);
  // The fixed text takes 13 of the 30 characters SumText holds, which leaves 17 for the number
  // with its separators.
  info.SumText =
      " (\xE4 = " + support::FormatNumber64(static_cast<std::int64_t>(bytes), true, 0).str() +
      " Bytes)";

  support::LoadWindowColours(info.ProgressColours);
  support::BoxKindColours(info.ProgressColours, support::BoxBlue);
  info.ValueAttr = kit::ColorMono(0x1B, 0x0F);
  info.BarAttr = kit::ColorMono(0x8E, 0x7F);

  kit::Window& w = info.ProgressWindow;
  if (!w.Init(15, 9, 65, 16, info.ProgressColours, kit::WinOptRaw)) {
    ReportWindowFailure(w);
  } else {
    w.SetExplodeDelay(support::ExplodeDelay);
    w.GetFrame().AddHeader(" \xAE \xAE\xAE ENTPACKEN \xAF\xAF \xAF ", kit::HeaderTopCentre);
    w.GetFrame().SetChars(kit::kDoubleFrame);
    w.AddShadow();
    w.GetFrame().AddSeparator(3);
    kit::HideMouse();
    w.Draw();
    kit::ShowMouse();
  }

  kit::HiddenCursor();
  support::ShowStatusLine(" \x01Taste\x01/\x01MausClick\x01 unterbricht");
  const std::uint8_t labelAttr = kit::ColorMono(0x1E, 0x0F);
  const struct {
    int row;
    std::string_view text;
  } labels[] = {{1, "Archiv  :"}, {2, "Ziel    :"}, {4, "Datei   :"},
                {5, "Aktuell :"}, {7, "Aktuell"},   {8, "Gesamt"}};
  for (const auto& l : labels) WriteInWindow(info, l.row, 4, l.text, labelAttr);
  WriteInWindow(info, 1, kValueCol, info.ArchiveText, info.ValueAttr);
  WriteInWindow(info, 2, kValueCol, info.TargetText, info.ValueAttr);
  // The empty name only paints the fields: with 3 files the line starts "0 von 3", and FileNumber
  // stays 0 until the first real member.
  ProgressFileStarted("", info);

  support::ProgressBarInit(kBarCol, kCurrentBarRow, kBarWidth, info.BarAttr, info.CurrentBar);
  support::ProgressBarInit(kBarCol, kTotalBarRow, kBarWidth, info.BarAttr, info.TotalBar);
  support::ProgressBarDraw(0, info.CurrentBar);
  support::ProgressBarDraw(0, info.TotalBar);
  info.CurrentShown = info.TotalShown = 0;
  support::MouseCursorBusy();
}

void ProgressFileStarted(std::string_view name, ProgressInfo& info) {
  const base::PathString shown = name;
  if (!shown.empty()) ++info.FileNumber;
  WriteInWindow(info, 4, kValueCol,
                support::FormatNumber(info.FileNumber, true, 0).str() + " von " +
                    support::FormatNumber(info.FileCount, true, 0).str() + info.SumText.str(),
                info.ValueAttr);
  // Blanks the full 35 columns a shortened name can take; otherwise a short name would leave the
  // tail of a longer one standing.
  WriteInWindow(info, 5, kValueCol, std::string(35, ' '), info.ValueAttr);
  WriteInWindow(info, 5, kValueCol, support::ShortenPath(shown, 35), info.ValueAttr);
}

void ProgressPercent(std::uint32_t done, std::uint32_t total, ProgressInfo& info) {
  // A total of 0 would divide by zero, so the bar then stays as it is. The product needs 64 bits,
  // since done * 100 passes the 32-bit range from 42,949,673 bytes on. The division cuts:
  // 50,000,000 of 80,000,000 gives 62.
  if (total != 0)
    support::ProgressBarDraw(double(std::uint64_t{done} * 100 / total), info.CurrentBar);
  // Counts members started, not finished: the first of 4 shows 25 while it is still being written,
  // and 100 is reached as soon as the last one starts.
  if (info.FileCount > 0) {
    support::ProgressBarDraw(double(std::int64_t{info.FileNumber} * 100 / info.FileCount),
                             info.TotalBar);
  }
}

void CloseProgressWindow(ProgressInfo& info) {
  support::ProgressBarReset(info.CurrentBar);
  support::ProgressBarReset(info.TotalBar);
  info.ProgressWindow.Done();
  support::RestoreStatusLine();
  support::MouseCursorNormal();
}

}  // namespace browser
