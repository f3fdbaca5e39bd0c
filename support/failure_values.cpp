/*
 * Writes the closing half of a fatal-error report into a small text window. The caller opens the
 * window, prints its own heading, has the values written, waits for a key and closes the window
 * again.
 */
#include "support/failure_values.h"

#include <string>

#include "base/heap.h"
#include "kit/screen/crt.h"
#include "kit/screen/screen.h"

namespace support {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kEmptyLine = "\n\r";

void Line(std::string_view text) {
  kit::Write(text);
  kit::Write(kLineEnd);
}

}  // namespace

void WriteFailureValues(std::uint16_t initStatus, std::uint16_t rawError) {
  // Read once, so the printed figure and the warning agree; exactly 80000 bytes gives no warning.
  const std::int32_t freeBytes = base::MemAvail();
  Line("Fehlerwerte:");
  Line("  InitStatus     : " + std::to_string(initStatus));
  Line("  RawError       : " + std::to_string(rawError));
  Line("  Freier Speicher: " + std::to_string(freeBytes) + " Bytes");
  kit::Write(kEmptyLine);
  if (freeBytes < kLowMemoryBytes) {
    Line("Sie haben zu wenig Speicher frei, um einen");
    Line("sicheren Programmablauf zu gew\x84hrleisten!");
    kit::Write(kEmptyLine);
    Line("Beenden Sie das Programm SOFORT, bevor ein");
    Line("unkontrollierbarer Datenverlust eintritt!");
    kit::Write(kEmptyLine);
  }
  Line(" <Taste>");
}

void OpenReportWindow() {
  kit::SetTextAttr(0x0F);
  kit::SetTextWindow(1, 1, 60, 19);
  kit::ClrScr();
}

void CloseReportWindow() {
  // Cleared while the small window is still set, so only the report's area is blanked.
  kit::ClrScr();
  kit::SetTextWindow(1, 1, kit::ScreenCols(), kit::ScreenRows());
}

}  // namespace support
