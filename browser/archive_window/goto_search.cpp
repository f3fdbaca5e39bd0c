/*
 * Searches the archive list for a text anywhere in the stored paths and moves the bar to the hit.
 * AskGotoText runs the shared text dialog with the fields from BuildGotoDialog, and
 * SearchArchiveList then walks the entries. Path and text are brought to the same form, upper case
 * with backslashes, before they are compared. A walk that the user stops ends without a message.
 */
#include "archive_window/goto_search.h"

#include <algorithm>
#include <string>

#include "archive_window/archive_globals.h"
#include "archive_window/list_lines.h"
#include "base/upper_case.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "support/box_kind.h"
#include "support/busy_walk.h"
#include "support/file_helpers.h"
#include "support/message_box.h"
#include "support/question_box.h"
#include "support/text_dialog.h"
#include "support/text_helpers.h"

namespace browser {
namespace {

constexpr std::uint32_t kStride = 20;

// The stored path of entry n in upper case with '\', when it may be a hit:
// every LZH entry, and ZIP entries that are files.
bool SearchableName(const ArchiveState& state, std::uint32_t n, base::PathString& out) {
  const ArchiveMember* m = state.Members.At(n);
  // A missing member and any other kind are passed over, and out then keeps its former content;
  // read it only after a true.
  if (!m || m->Kind() != support::AttrFile) return false;
  out = SlashToBackslash(m->Name());
  base::UpCaseInPlace(out);
  return true;
}

}  // namespace

// A single character usually comes from the key that opened the dialog: after "r", typing "ead"
// gives "read". A longer text is left from an earlier search, and there the first character typed
// replaces it.
void BuildGotoDialog(kit::Dialog& dialog, base::Str<40>& text, std::uint16_t helpIndex) {
  dialog.FieldOptionsOn(kit::FieldOptsEntry | kit::FieldClearOnFirstChar);
  // After a typed character, typing goes on behind it.
  if (text.size() == 1) dialog.FieldOptionsOff(kit::FieldClearOnFirstChar);
  dialog.AddStringField("Suchen nach", 2, 3, "XXXXXXXXXXXX", 2, 15, 12, 12, helpIndex, text);
  dialog.AddPushButton("&Suchen", 5, 3, 8, kit::CmdButton1, true);
  dialog.AddPushButton("&Abbruch", 5, 13, 9, kit::CmdButton2, false);
  dialog.AddPushButton("&Hilfe", 5, 25, 7, kit::CmdButton3, false);
}

bool AskGotoText(base::Str<40>& text, std::uint16_t helpIndex) {
  support::TextDialogTexts texts;
  texts.bottom = 15;
  texts.header = " Gehe zu Listeneintrag ";
  texts.initFailure = "Init-Fehler des Such-Dialogs!";
  texts.empty = "Eingabefeld ist leer...";
  texts.help = {"Es kann nach einem beliebigen Eintrag in der",
                "Dateiliste (nicht gesperrte Eintr\x84ge) gesucht",
                "werden. Wurde eine \x9A"
                "bereinstimmung gefunden,",
                "so springt der Auswahlbalken an diese Stelle."};
  texts.error = {"Fehler beim Aufbau des Such-Dialogs!",
                 "M\x94glichste Ursache: Zu wenig Speicher..."};
  // Both lambdas hold text by reference, so the emptiness test sees what was typed into the field
  // and not the text from before the dialog.
  return support::RunTextDialog(
      texts, [&](kit::Dialog& d) { BuildGotoDialog(d, text, helpIndex); },
      [&] { return text.empty(); });
}

void SearchArchiveList(const ArchiveState& state, kit::PickList& list, std::string_view text,
                       std::uint8_t searchMode) {
  // The names are compared with '/' read as '\', and so is the text: a
  // path typed as the panel shows it is found.
  base::Str<40> wanted = SlashToBackslash(base::Str<40>(text).view()).view();
  // Asked on every entry: the terminal at most once a millisecond.
  const support::BusyWalk walk({.header = ArchiveListHeader(list),
                                .ask = support::AskYesNo,
                                .waiting = kit::KeyOrButtonWaiting,
                                .busyCursor = true});
  // The names are in upper case, so without this a lower-case text would match nothing.
  // "docs/read" becomes "DOCS\READ" and is found in "src/Docs/Readme.txt", compared as
  // "SRC\DOCS\README.TXT".
  base::UpCaseInPlace(wanted);

  // A negative count would turn into a huge unsigned one; it is taken as an empty list.
  const auto count = static_cast<std::uint32_t>(std::max(state.EntryCount, 0));
  // Entries count from 1. With the bar on 7 the next search starts at 8, so the present hit is not
  // found again; with the bar on the last entry start lies past count.
  const std::uint32_t start = searchMode == SearchFromFirst ? 1 : list.Current() + 1;
  base::PathString name;
  // One buffer serves all entries. The && matters: name is looked into only after SearchableName
  // has filled it for this entry.
  const support::WalkHit found = walk.Find(start, count, kStride, [&](std::uint32_t n) {
    return SearchableName(state, n, name) &&
           name.view().find(wanted.view()) != std::string_view::npos;
  });
  walk.RestoreHeader();
  // After a stop the rest of the list is unread, so "not found" would be a claim nobody checked.
  if (!found.stopped) {
    if (found.entry != 0) {
      support::ShowFoundEntry(list, found.entry);
    } else {
      // The message shows the text as it was compared, in upper case and with backslashes.
      const std::string quoted = support::InGuillemets(wanted.view());
      if (searchMode == SearchFromNext)
        support::ShowMessage(quoted, "wurde nicht mehr gefunden!", "", "", support::BoxBlue);
      else
        support::ShowMessage("Es wurde kein Eintrag mit", quoted + " gefunden!", "", "",
                             support::BoxBlue);
    }
  }
  walk.End();
}

}  // namespace browser
