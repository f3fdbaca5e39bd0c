/*
 * Reports long list work in the first header of the list's frame and lets the user break it off.
 * Constructing a BusyWalk sets the status line, the header and, if asked for, the busy cursor. End
 * undoes the cursor and the status line but not the header, which needs RestoreHeader.
 */
#include "support/busy_walk.h"

#include "base/byte_string.h"
#include "kit/screen/active_backend.h"
#include "kit/screen/colour_set.h"
#include "support/mouse_glyph.h"
#include "support/number_format.h"
#include "support/status_line.h"

namespace support {
namespace {

// The header the list's frame gets first.
constexpr int kHeader = 0;

}  // namespace

void ShowBusyHeader(const ListHeader& header, std::string_view text) {
  if (header.frame) header.frame->SetHeaderColours(kHeader, 0x4E, 0xF0);
  SetBusyHeaderText(header, text);
}

void SetBusyHeaderText(const ListHeader& header, std::string_view text) {
  if (!header.frame) return;
  header.frame->SetHeaderText(kHeader, text);
  kit::PresentScreen(kit::Presentation::IfDue);
}

// Colours go first because SetBusyHeaderText also presents the screen. Without a colour record the
// text alone comes back.
void RestoreListHeader(const ListHeader& header) {
  if (header.frame && header.colours)
    header.frame->SetHeaderColours(kHeader, kit::ColourByte(*header.colours, kit::PairHeader),
                                   kit::MonoByte(*header.colours, kit::PairHeader));
  SetBusyHeaderText(header, header.text);
}

void ShowFoundEntry(kit::PickList& list, std::uint32_t n) {
  list.SetCurrent(n);
  // Entry 20 puts 15 at the top and so stands sixth; entry 5 has too few before it and becomes the
  // top row itself.
  list.SetFirstVisible(n > 5 ? n - 5 : n);
}

BusyWalk::BusyWalk(const BusyWalkSetup& setup) : setup_(setup) {
  if (setup_.busyCursor) MouseCursorBusy();
  ShowStatusLine(" ...\x01Taste\x01/\x01MausClick\x01 unterbricht!");
  ShowBusyHeader(setup_.header, " Suche Eintrag... ");
}

void BusyWalk::ShowPlace(std::uint32_t n) const {
  SetBusyHeaderText(setup_.header,
                    base::Concat<60>(" Suche Eintrag... (", FormatNumber64(n, true, 0), ") "));
}

bool BusyWalk::StopAsked() const {
  return AskOnKeyPress("  Listensuche abbrechen?  ", setup_.ask, setup_.waiting);
}

void BusyWalk::End() const {
  kit::FlushKeyboard();
  if (setup_.busyCursor) MouseCursorNormal();
  RestoreStatusLine();
}

}  // namespace support
