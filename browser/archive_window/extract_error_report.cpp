/*
 * Translates the engine's last error code into a message box of four lines. ExtractErrorFor only
 * builds the message and shows nothing; ReportExtractError fetches the code, asks for the message
 * and displays it.
 */
#include "archive_window/extract_error_report.h"

#include <string>

#include "archive/archive_error.h"
#include "dos/codes.h"
#include "support/box_kind.h"
#include "support/message_box.h"
#include "support/path_helpers.h"

namespace browser {

namespace {

constexpr std::string_view kHeading = "Entpack-Fehler!";

// The usual failure: heading, blank line, one or two lines of text and a red box.
ExtractErrorMessage Failure(std::string_view line3, std::string_view line4 = "") {
  return {{kHeading, " ", line3, line4}, support::BoxRed};
}

}  // namespace

std::optional<ExtractErrorMessage> ExtractErrorFor(std::uint16_t code,
                                                   std::string_view outputName) {
  // Per-list and per-member codes count as their engine code (modulo 10000).
  switch (code % 10000) {
    // No message at all, which ReportExtractError passes on as false.
    case 0: return std::nullopt;
    case dos::kPathNotFound:
      return Failure(
          "R\x81"
          "ckmeldung: Pfad nicht gefunden!");
    case dos::kInvalidDrive: return Failure("Ziel-Laufwerk existiert nicht!");
    case archive::ErrWriteFailed: return Failure("Ziel-Laufwerk ist voll!");
    case dos::kNotReady: return Failure("Laufwerk nicht bereit!");
    case archive::ErrNoMemory:
      return Failure("Zu wenig Speicher um den", "Archiv-Inhalt zu bearbeiten!");
    case archive::ErrBadArchiveData:
      return Failure(
          "Datei m\x94glicherweise besch\x84"
          "digt",
          "oder keine g\x81ltige Archiv-Datei!");
    // The label is reduced like the switch value; a constant of 10000 or more could otherwise
    // never match.
    case archive::ErrNoEntryFound % 10000: return Failure("...keine Dateien gefunden!");
    // Giving up is the user's own choice, so it gets a blue box and no error heading.
    case archive::ErrCancelled:
      return ExtractErrorMessage{{"...Abbruch durch User!", "", "", ""}, support::BoxBlue};
    case archive::ErrUnknownMethod: return Failure("Unbekannte Komprimierungsmethode!");
    case archive::ErrEntryCreateFailed % 10000:
      return Failure("Ausgabe- bzw. Zieldatei kann", "nicht erzeugt werden!");
    // The one case that names the output file, with its path shortened to 40. The braces confine
    // the local string, since later labels may not jump past its initialisation.
    case archive::ErrBadCrc: {
      const std::string at = "Fehler bei " + support::QuotedShortPath(outputName, 40);
      return ExtractErrorMessage{{kHeading,
                                  "Archiv/Archiv-Datei ist besch\x84"
                                  "digt!",
                                  at, "Ung\x81ltige/unkorrekte Checksumme (CRC)"},
                                 support::BoxRed};
    }
    // Any code not listed above still produces a message, so a failure does not pass silently.
    default:
      return ExtractErrorMessage{
          {"Entpack IO-Fehler!", " ", "Ursache unbekannt!", "Archiv kann nicht entpackt werden!"},
          support::BoxRed};
  }
}

// Returns true when a box was shown. Call it after the run, while the engine still holds the error
// code of that run.
bool ReportExtractError(std::string_view outputName) {
  const auto message = ExtractErrorFor(archive::GetArchiveError(), outputName);
  if (!message) return false;
  const auto& l = message->lines;
  support::ShowMessage(l[0], l[1], l[2], l[3], message->kind);
  return true;
}

}  // namespace browser
