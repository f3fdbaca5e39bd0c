/*
 * Fills a box with a fixed table of keys and swaps the status line around it. One local box goes
 * through init, box kind, lines, run and done, and its row count comes from the table.
 */
#include "viewer/viewer_help.h"

#include <cstdint>
#include <iterator>
#include <string_view>

#include "support/box_kind.h"
#include "support/dialtext.h"
#include "support/status_line.h"

namespace browser {
namespace {

// Code page 437 bytes: 0xB3 draws the column rule and 0xC5 the crossing, so both stay at index 11
// of their rows. Literals are split where a hex digit follows an escape, as with 0xE1 before "en",
// since the escape would swallow that letter.
constexpr std::string_view kHelpLines[] = {
    " Taste     \xB3  Funktion",
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4",
    " Ctrl P    \xB3 gesamten Text auf LPT 1 drucken",
    "           \xB3 Drucker vorher anschalten!",
    " Ctrl KP   \xB3 Block auf LPT1 drucken",
    "           \xB3 (Markieren mit F7 / F8)",
    "           \xB3 Drucker vorher anschalten!",
    " ESC       \xB3 Dateibetrachter schlie\xE1"
    "en",
    " Cursor    \xB3 Text nach oben/unten/",
    "           \xB3 links/rechts scrollen",
    " PgUp/PgDn \xB3 Text seitenweise bl\x84ttern",
    " Ctrl PgUp \xB3 zum Anfang des Textes",
    " Ctrl PgDn \xB3 zum Ende des Textes",
    " Alt H     \xB3 Hex-Mode / normale Darstellung",
    " S         \xB3 Text suchen",
    " W         \xB3 weitersuchen",
};

}  // namespace

void ViewerHelp() {
  support::ShowStatusLine(
      " \x01Return\x01/\x01"
      "ESC\x01 Ok");
  support::Dialtext box;
  support::DialtextInit(0, 0, static_cast<std::uint8_t>(std::size(kHelpLines)), " VIEW - Hilfe ",
                        support::ButtonsBelow, box);
  support::DialtextSetBoxKind(support::BoxGreen, box);
  for (std::string_view line : kHelpLines) support::DialtextAddLine(line, box);
  support::DialtextRun(box);
  support::DialtextDone(box);
  support::RestoreStatusLine();
}

}  // namespace browser
