/*
 * Prints the German fatal-error text for a Dialtext box, followed by the shared status values, and
 * waits for a key before the report is cleared.
 */
#include "kit/screen/crt.h"
#include "kit/windows/init_status.h"
#include "support/dialtext.h"
#include "support/failure_values.h"
#include "support/wait_key.h"

namespace support {

void DialtextFatalReport(Dialtext& d) {
  const std::uint16_t rawError = d.dialog.RawError();
  // One nonzero value is enough for the report.
  if (rawError == 0 && kit::InitStatus() == 0) return;
  OpenReportWindow();
  kit::Write("Schwerer Dialogbox-Fehler (Local-ID: Dialtext) !\r\n");
  kit::Write("M\x94gliche Fehler:\r\n");
  kit::Write("  - Falsche/ung\x81ltige Fensterkoordinaten!\r\n");
  kit::Write("  - zu wenig Speicher f\x81r Fensterverwaltung!\r\n\n\r");
  WriteFailureValues(kit::InitStatus(), rawError);
  WaitKey();
  CloseReportWindow();
}

}  // namespace support
