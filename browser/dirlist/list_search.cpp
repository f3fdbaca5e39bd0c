/*
 * Finds list entries by a part of their name. GotoListEntry, called by the list, puts a typed
 * character into DirSearchText, lets AskDirSearchText edit it and passes the result to
 * SearchDirList, which moves the bar. DirSearchText outlives the call, so a later dialog without a
 * typed character starts with the last text.
 */
#include "dirlist/list_search.h"

#include <string>

#include "base/upper_case.h"
#include "dirlist/browser_controls.h"
#include "dirlist/browser_state.h"
#include "dirlist/dir_list.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/shared_key_sets.h"
#include "support/box_kind.h"
#include "support/busy_walk.h"
#include "support/message_box.h"
#include "support/text_dialog.h"
#include "support/text_helpers.h"

namespace browser {

void BuildDirSearchDialog(kit::Dialog& dialog, base::Str<40>& text, std::uint16_t helpIndex) {
  dialog.FieldOptionsOn(kit::FieldOptsEntry | kit::FieldClearOnFirstChar);
  // A single character is taken as just typed in the list: after "R", typing "E" must give "RE". A
  // longer text is an old one, which the first key may replace.
  if (text.size() == 1) dialog.FieldOptionsOff(kit::FieldClearOnFirstChar);
  dialog.AddStringField("Suchen nach", 2, 3, "X", 3, 3, 30, 30, helpIndex, text);
  dialog.AddPushButton("&Suchen", 6, 7, 8, kit::CmdButton1, true);
  dialog.AddPushButton("&Abbruch", 6, 20, 9, kit::CmdButton2, false);
}

bool AskDirSearchText(base::Str<40>& text, std::string_view header, std::uint16_t helpIndex) {
  const base::Str<60> shownHeader = header;
  support::TextDialogTexts texts;
  texts.top = 9;
  texts.bottom = 15;
  texts.header = shownHeader;
  texts.initFailure = "Fehler beim Initialisieren des Such-Dialogs!";
  texts.initCause = "M\x94gliche Ursache: Zu wenig Speicher...";
  texts.empty = "Suchstring ist leer...";
  texts.error = {"Interner Fehler beim Aufruf des Such-Dialogs!",
                 "M\x94glicher Fehler: Zu wenig Speicher..."};
  return support::RunTextDialog(
      texts, [&](kit::Dialog& d) { BuildDirSearchDialog(d, text, helpIndex); },
      [&] { return text.empty(); });
}

// Entry numbers go straight to DirAt, so count must not exceed DirCount.
void SearchDirList(std::string_view textArg, bool again, std::uint32_t count) {
  const support::BusyWalk walk({.header = DirListHeader()});
  base::Str<40> key(textArg);
  base::UpCaseInPlace(key);
  std::uint32_t start = 1;
  // With the bar on entry 12 the search goes on at 13, so the same hit is not found twice. It does
  // not wrap around to the top.
  if (again && DirPickList) start = DirPickList->Current() + 1;
  const support::WalkHit found = walk.Find(start, count, 1, [&](std::uint32_t i) {
    // Works on a copy, so the list keeps its spelling. The parent entry is compared like the
    // others: "z" also hits its "zurück".
    base::FileName name = DirAt(i).Name;
    base::UpCaseInPlace(name);
    return name.view().find(key.view()) != std::string_view::npos;
  });
  walk.RestoreHeader();
  walk.End();
  // A stopped search leaves the bar where it was and shows no message.
  if (!found.stopped) {
    const std::string shown = support::InGuillemets(key.view());
    if (found.entry != 0) {
      if (DirPickList) support::ShowFoundEntry(*DirPickList, found.entry);
    } else if (again) {
      support::ShowMessage(shown, "wurde nicht mehr gefunden!", "", "", support::BoxBlue);
    } else {
      support::ShowMessage("Kein Eintrag mit", shown, "auffindbar!", "", support::BoxBlue);
    }
  }
}

bool GotoListEntry(kit::PickList& list) {
  if (list.LastCommand() == kit::CmdChar) {
    // A character that the pick-list set binds is a list key, not a search
    // text: the archive window binds the grey '+' and '-' there for the
    // rest of the run, which makes '+' and '-' typed characters here too.
    const kit::KeyBytes key = kit::BytesOfKey(list.LastKey());
    if (kit::PickKeys().Find(key.view()).match == kit::KeySet::Match::Full) {
      list.SetLastCommand(kit::CmdNone);
      return false;
    }
    // Replaces the earlier search text even if the dialog is then cancelled.
    DirSearchText = std::string(1, static_cast<char>(kit::KeyChar(list.LastKey())));
  }
  if (AskDirSearchText(DirSearchText, " Gehe zu Eintrag ", 0))
    SearchDirList(DirSearchText, false, list.ItemCount());
  list.SetLastCommand(kit::CmdNone);
  return false;
}

}  // namespace browser
