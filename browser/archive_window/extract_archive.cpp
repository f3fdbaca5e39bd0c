// " &Entpacken ": the chosen members to a target the user gives.
#include "archive_window/extract_archive.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive_window/archive_globals.h"
#include "archive_window/extract_choice.h"
#include "archive_window/extract_error_report.h"
#include "archive_window/extract_handlers.h"
#include "archive_window/extract_target.h"
#include "archive_window/progress_window.h"
#include "support/box_kind.h"
#include "support/drive_helpers.h"
#include "support/message_box.h"

namespace browser {

namespace {

// The free space a drive is asked for: sums past 2 GiB ask for the most it
// can report.
std::int32_t NeededBytes(std::uint64_t bytes) {
  return static_cast<std::int32_t>(std::min<std::uint64_t>(bytes, 0x7FFFFFFF));
}

// Asks for the target until its drive has room; false when the user gave up.
bool SettleTarget(ArchiveState& state, const ExtractChoice& choice) {
  for (;;) {
    if (!AskExtractTarget(ExtractTarget, choice.files, state.EntryCount, state.OverwriteAll))
      return false;
    const char drive = ExtractTarget.empty() ? ' ' : ExtractTarget[0];
    if (support::DriveHasRoom(drive, NeededBytes(choice.bytes))) return true;
    support::ShowMessage("Die Kapazit\x84t von Laufwerk " + std::string(1, drive) + ": ist nicht",
                         "ausreichend, Ziel ist schreibgesch\x81tzt",
                         "bzw. Ihre Eingabe ist ung\x81ltig!", "Bitte anderes Ziel angeben!",
                         support::BoxRed);
  }
}

}  // namespace

void ExtractArchive(ArchiveState& state) {
  if (state.EntryCount <= 0) {
    support::ShowMessage("Im aktuellen Archiv sind keine Daten",
                         "vorhanden, die entpackt werden k\x94nnten!", "", "", support::BoxRed);
    return;
  }
  // The members are chosen by their place in the listing; the list of
  // names stays empty, so the engine offers every member.
  archive::FileSpecListFree(ExtractSpecList);
  archive::FileSpecListInit(ExtractSpecList);
  const ExtractChoice choice = ChooseForExtraction(state, ArchivePickList);
  state.OverwriteAll = false;
  state.Cancelled = false;
  if (!SettleTarget(state, choice)) return;

  OpenProgressWindow(choice.members, state.Path, ExtractTarget, choice.bytes, state.Progress);
  archive::ArchiveOptionsSet(archive::ArcOptKeepPaths);
  archive::ArchiveSetTargetDir(ExtractTarget);
  RunExtraction(state, choice, ArchivePickList);
  CloseProgressWindow(state.Progress);
  ReportExtractError(CurrentOutputName);
}

}  // namespace browser
