#include "dialtext.h"
#include "failure_values.h"
#include "kit/screen/crt.h"
#include "kit/windows/init_status.h"
#include "wait_key.h"

namespace support {

void DialtextFatalReport(Dialtext& d) {
  const std::uint16_t raw_error = d.dialog.RawError();
  if (raw_error == 0 && kit::InitStatus() == 0) return;
  OpenReportWindow();
  kit::Write("Schwerer Dialogbox-Fehler (Local-ID: Dialtext) !\r\n");
  kit::Write("M\x94gliche Fehler:\r\n");
  kit::Write("  - Falsche/ung\x81ltige Fensterkoordinaten!\r\n");
  kit::Write("  - zu wenig Speicher f\x81r Fensterverwaltung!\r\n\n\r");
  WriteFailureValues(kit::InitStatus(), raw_error);
  WaitKey();
  CloseReportWindow();
}

}  // namespace support
