#include "archive_window/extract_error_report.h"

#include <string>

#include "archive/archive_error.h"
#include "support/box_kind.h"
#include "support/message_box.h"
#include "support/path_helpers.h"

namespace browser {

namespace {

constexpr std::string_view kHeading = "Entpack-Fehler!";

ExtractErrorMessage Failure(std::string_view line3, std::string_view line4 = "") {
  return {{kHeading, " ", line3, line4}, support::BoxRed};
}

}  // namespace

std::optional<ExtractErrorMessage> ExtractErrorFor(std::uint16_t code,
                                                   std::string_view outputName) {
  switch (code % 10000) {
    case 0: return std::nullopt;
    case 3:
      return Failure(
          "R\x81"
          "ckmeldung: Pfad nicht gefunden!");
    case 15: return Failure("Ziel-Laufwerk existiert nicht!");
    case 101: return Failure("Ziel-Laufwerk ist voll!");
    case 152: return Failure("Laufwerk nicht bereit!");
    case 8: return Failure("Zu wenig Speicher um den", "Archiv-Inhalt zu bearbeiten!");
    case 9964:
      return Failure(
          "Datei m\x94glicherweise besch\x84"
          "digt",
          "oder keine g\x81ltige Archiv-Datei!");
    case 9906: return Failure("...keine Dateien gefunden!");
    case 2926: return ExtractErrorMessage{{"...Abbruch durch User!", "", "", ""}, support::BoxBlue};
    case 9960: return Failure("Unbekannte Komprimierungsmethode!");
    case 9963: return Failure("Ausgabe- bzw. Zieldatei kann", "nicht erzeugt werden!");
    case 9962: {
      const std::string at =
          "Fehler bei \xAF" + support::ShortenPath(outputName, 40).str() + "\xAE";
      return ExtractErrorMessage{{kHeading,
                                  "Archiv/Archiv-Datei ist besch\x84"
                                  "digt!",
                                  at, "Ung\x81ltige/unkorrekte Checksumme (CRC)"},
                                 support::BoxRed};
    }
    default:
      return ExtractErrorMessage{
          {"Entpack IO-Fehler!", " ", "Ursache unbekannt!", "Archiv kann nicht entpackt werden!"},
          support::BoxRed};
  }
}

bool ReportExtractError(std::string_view outputName) {
  const auto message = ExtractErrorFor(archive::GetArchiveError(), outputName);
  if (!message) return false;
  const auto& l = message->lines;
  support::ShowMessage(l[0], l[1], l[2], l[3], message->kind);
  return true;
}

}  // namespace browser
