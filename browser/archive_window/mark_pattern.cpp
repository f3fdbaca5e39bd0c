/*
 * Marks or unmarks the list entries whose file names match a wildcard pattern. AskMarkPattern lets
 * the user edit the shared MarkPattern, and RunMarkByPattern then applies it, restores the header
 * the walk wrote its place into and shows how many entries are marked. MarkByPattern does the walk
 * itself and expects the pattern in upper case.
 */
#include "archive_window/mark_pattern.h"

#include "archive_window/archive_globals.h"
#include "archive_window/list_lines.h"
#include "base/upper_case.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/screen/crt.h"
#include "support/box_kind.h"
#include "support/busy_walk.h"
#include "support/name_column.h"
#include "support/notice_box.h"
#include "support/number_format.h"
#include "support/question_box.h"
#include "support/text_dialog.h"
#include "support/text_helpers.h"
#include "support/wildcard.h"

namespace browser {
namespace {

// Every how many entries the walk shows its place and looks for a key.
constexpr std::uint32_t kStride = 20;

// A missing member yields an empty name, so the walk needs no case of its own for it.
std::string_view StoredName(const ArchiveState& state, std::uint32_t n) {
  const ArchiveMember* m = state.Members.At(n);
  return m ? m->Name() : std::string_view();
}

}  // namespace

void BuildMarkDialog(kit::Dialog& dialog, std::uint8_t markMode) {
  dialog.FieldOptionsOn(kit::FieldOptsEntry | kit::FieldClearOnFirstChar);
  // The field edits the global pattern directly, so the next dialog offers the last one again, for
  // marking and unmarking alike.
  dialog.AddStringField(
      markMode == MarkModeMark ? "&Suche & markiere Datei" : "&Suche und demarkiere Datei", 2, 5,
      "XXXXXXXXXXXX", 3, 5, 12, 12, 0, MarkPattern);
  dialog.AddStaticText("(*.* = alles)", 3, 19);
  dialog.AddPushButton("&OK", 6, 3, 8, kit::CmdButton1, true);
  dialog.AddPushButton("&Abbruch", 6, 14, 9, kit::CmdButton2, false);
  dialog.AddPushButton("&Hilfe", 6, 26, 7, kit::CmdButton3, false);
}

bool AskMarkPattern(std::uint8_t markMode) {
  support::TextDialogTexts texts;
  texts.bottom = 16;
  texts.initFailure = "Init-Fehler des Markier-Dialogs!";
  texts.empty = "Suchstring ist leer...";
  texts.help = {
      "\x9A"
      "ber diesen Dialog k\x94nnen beliebige",
      "Dateien gesucht und (de)markiert werden.", "Erlaubt sind alle Wildcards wie * und ?.",
      "Beispiel-Eingabe: \xAF"
      "DATEI?1*.EX*\xAE"};
  texts.error = {"Fehler beim Aufbau des Dialogs!", "M\x94glicher Fehler: Zu wenig Speicher..."};
  texts.bindSpace = true;
  return support::RunTextDialog(
      texts, [markMode](kit::Dialog& d) { BuildMarkDialog(d, markMode); },
      [] { return MarkPattern.empty(); });
}

// Entries that do not match keep their state, so several patterns in a row add up.
void MarkByPattern(const ArchiveState& state, kit::PickList& list, std::string_view pattern,
                   std::uint8_t markMode) {
  const support::BusyWalk walk(
      {.header = ArchiveListHeader(list), .ask = support::AskYesNo, .busyCursor = true});
  const base::Str<40> upper = pattern;
  const auto count = static_cast<std::uint32_t>(std::max(state.EntryCount, 0));
  for (std::uint32_t i = 1; i <= count; ++i) {
    // True at 19, 39, 59 and so on; a list of fewer than 19 entries runs through without a
    // question. After a stop, the marks made so far remain.
    if (i % kStride == kStride - 1) {
      walk.ShowPlace(i);
      if (walk.StopAsked()) break;
    }
    // Only name and extension are compared: for "SRC/MAIN.C" the pattern meets "MAIN.C", whatever
    // the directory.
    base::FileName name = support::NameExtOfPath(SlashToBackslash(StoredName(state, i)), 0);
    // The matcher gets a fresh copy for each entry, and upper stays as it was.
    base::Str<40> p = upper;
    if (support::WildcardMatch(name, p, false) == 1) {
      if (markMode == MarkModeMark)
        list.Select(i);
      else
        list.Deselect(i);
    }
  }
  walk.End();
}

void RunMarkByPattern(ArchiveState& state, kit::PickList& list, std::uint8_t markMode) {
  // Works on a copy, so the dialog shows the pattern next time as it was typed.
  base::Str<40> pattern = MarkPattern;
  base::UpCaseInPlace(pattern);
  MarkByPattern(state, list, pattern, markMode);
  support::RestoreListHeader(ArchiveListHeader(list));
  list.Redraw();
  const std::int32_t count = state.EntryCount;
  // Counts all marks in the list, including those from before this run; the word form follows the
  // total number of entries.
  support::ShowNotice(
      base::Concat<80>("  ", support::FormatNumber64(list.SelectedCount(), true, 0), " von ",
                       support::FormatNumber(count, true, 0),
                       support::SingularPlural(count, " Eintrag ", " Eintr\x84gen "), "markiert  "),
      "", "", "", 1000, true, support::BoxBlue);
  // Drops keys pressed while the notice was up, which would otherwise act on the list.
  kit::FlushKeyboard();
  kit::HiddenCursor();
}

}  // namespace browser
