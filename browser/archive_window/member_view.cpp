// " &Zeigen " (F3): the member under the bar, extracted to the temporary
// directory under its bare name, shown in the viewer and deleted again.
#include "archive_window/member_view.h"

#include <algorithm>
#include <cstdint>

#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive_window/archive_globals.h"
#include "archive_window/extract_choice.h"
#include "archive_window/extract_error_report.h"
#include "archive_window/extract_handlers.h"
#include "archive_window/progress_window.h"
#include "archive_window/temp_dir.h"
#include "dos/system.h"
#include "kit/screen/screen.h"
#include "support/box_kind.h"
#include "support/drive_helpers.h"
#include "support/file_helpers.h"
#include "support/message_box.h"
#include "support/path_helpers.h"
#include "support/window_openers.h"
#include "viewer/viewer.h"

namespace browser {

namespace {

// Runs the view with ExtractTarget as the temporary directory.
void ViewInto(ArchiveState& state, std::uint32_t item) {
  archive::FileSpecListFree(ExtractSpecList);
  archive::FileSpecListInit(ExtractSpecList);
  const ExtractChoice choice = ChooseForView(state, item);
  const char drive = ExtractTarget.empty() ? ' ' : ExtractTarget[0];
  if (!support::DriveHasRoom(
          drive, static_cast<std::int32_t>(std::min<std::uint64_t>(choice.bytes, 0x7FFFFFFF)))) {
    support::ShowMessage8(
        "Die Kapazit\x84t des Tempor\x84rlaufwerks", support::QuotedShortPath(ExtractTarget, 40),
        "ist nicht ausreichend, Pfad ung\x81ltig", "oder kein Schreibzugriff!", " ",
        "Datei kann nicht entpackt und betrachtet werden!", "", "", support::BoxRed);
    return;
  }

  OpenProgressWindow(1, state.Path, ExtractTarget, choice.bytes, state.Progress);
  archive::ArchiveOptionsClear(archive::ArcOptKeepPaths | archive::ArcOptPassComment);
  archive::ArchiveSetTargetDir(ExtractTarget);
  const bool started = RunExtraction(state, choice, nullptr);
  // What the engine made of the member is the view's own file, also if the
  // run ends before it is deleted.
  if (!CurrentOutputName.empty()) (void)dos::Sys().RemoveAtEnd(CurrentOutputName);
  CloseProgressWindow(state.Progress);

  const bool failed = ReportExtractError(CurrentOutputName);
  // Only a file this view wrote is shown and deleted: the confirm handler
  // never lets a view replace an existing file.
  if (!started) return;
  ExtractTarget = CurrentOutputName;
  if (!failed && support::FileExists(ExtractTarget)) {
    const std::uint8_t delay = support::ExplodeDelay;
    support::ExplodeDelay = 0;
    ViewFile(1, 1, 80, static_cast<std::uint8_t>(kit::ScreenRows() - 1), false, true,
             ExtractTarget);
    support::ExplodeDelay = delay;
  }
  // Also after an error: what the engine kept of the member is the view's
  // own temporary file.
  support::DeleteFileForced(ExtractTarget);
}

}  // namespace

void ViewArchiveEntry(ArchiveState& state) {
  const base::PathString kept = ExtractTarget;
  const std::uint32_t item = ArchivePickList ? ArchivePickList->Current() : 0;
  if (item == 0) return;
  base::PathString temp = GetTempDir();
  support::AddTrailingBackslash(temp);
  state.OverwriteAll = false;
  state.Cancelled = false;
  ExtractTarget = temp;
  ViewInto(state, item);
  ExtractTarget = kept;
}

}  // namespace browser
