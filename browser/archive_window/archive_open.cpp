/*
 * Opens an archive into an ArchiveState and closes it again, for either kind through its
 * ArchiveKindCalls table. OpenArchive resets the state, checks and opens the file, reads the
 * directory into the global listing and builds the member records from it. Results of the engine's
 * calls arrive in the global ArchiveError, and each failure past the choice of kind shows a
 * message box. Open becomes true only after the last step, and CloseArchive relies on it to decide
 * whether there is anything to free.
 */
#include "archive_window/archive_open.h"

#include <string>

#include "archive/archive_error.h"
#include "archive_window/archive_globals.h"
#include "archive_window/archive_kinds.h"
#include "base/upper_case.h"
#include "support/box_kind.h"
#include "support/file_helpers.h"
#include "support/message_box.h"
#include "support/number_format.h"
#include "support/path_helpers.h"

namespace browser {
namespace {

std::string QuotedPath(const ArchiveState& state) {
  return support::QuotedShortPath(state.Path, 40);
}

// Resets the state for a new archive but frees no listing. An archive that is still open has to be
// closed first, because with Open cleared CloseArchive would no longer free it.
void StartOpening(std::string_view path, std::uint8_t kind, ArchiveState& state) {
  state.Kind = kind;
  state.OverwriteAll = false;
  state.Cancelled = false;
  state.HasNonFiles = false;
  state.Path = path;
  base::UpCaseInPlace(state.Path);
  state.Open = false;
  state.EntryCount = 0;
  state.CountText.clear();
  state.MarkedText.clear();
  state.PackedText.clear();
  state.RatioText.clear();
  state.CrcText.clear();
  state.EntryName.clear();
  state.Members.Clear();
  state.TotalSize = 0;
  CurrentOutputName.clear();
}

// Drops what a failed read had counted.
void ForgetEntries(ArchiveState& state) {
  state.Members.Clear();
  state.EntryCount = 0;
  state.TotalSize = 0;
  state.HasNonFiles = false;
  state.CountText.clear();
  ZipListCursor = nullptr;
  LzhListCursor = nullptr;
}

// Steps 2 to 4 of an opening: the file exists and the engine opened it.
bool OpenFile(ArchiveState& state, const ArchiveKindCalls& kind) {
  // Checked before the engine is called, so a missing file gets its own message instead of the one
  // for an unknown cause.
  if (!support::FileExists(state.Path)) {
    support::ShowMessage(kind.notFound, QuotedPath(state), "nicht finden!", "", support::BoxRed);
    return false;
  }
  state.ArchiveSizeText = support::FormatNumber64(
      static_cast<std::uint32_t>(support::FileSizeOf(state.Path)), true, 11);
  kind.open(state.Path);
  if (archive::ArchiveError == 0) return true;
  // A file of another kind is told apart from other open errors by the code in the table.
  if (archive::ArchiveError == kind.notThisKind)
    support::ShowMessage(kind.given, QuotedPath(state), kind.invalid,
                         "Bearbeitung nicht m\x94glich!", support::BoxRed);
  else
    support::ShowMessage(kind.given, QuotedPath(state),
                         "kann nicht ge\x94"
                         "ffnet werden!",
                         "Ursache nicht bekannt!", support::BoxRed);
  return false;
}

// The message for a directory read that ended with code (modulo 10000).
void ReportReadError(std::uint16_t code, const ArchiveKindCalls& kind) {
  switch (code) {
    case archive::ErrNoMemory:
      support::ShowMessage("Zu wenig Speicher zur Verwaltung", "des kompletten Archivs...", " ",
                           "Bearbeitung nicht m\x94glich!", support::BoxRed);
      break;
    case archive::ErrBadArchiveData:
      support::ShowMessage("Die gew\x84hlte Datei hat ein unbekanntes",
                           "Format, das nicht bearbeitet werden kann!", "", "", support::BoxRed);
      break;
    // The constant is reduced like the code passed in; unreduced it could not match if it is 10000
    // or more.
    case archive::ErrNoEntryFound % 10000:
      support::ShowMessage(kind.empty, "", "", "", support::BoxRed);
      break;
    default:
      support::ShowMessage("Datei IO-Fehler beim Bearbeiten", "des Archiv-Inhaltes!",
                           "Archiv kann nicht bearbeitet werden!", "", support::BoxRed);
      break;
  }
}

}  // namespace

// Adds to Members, TotalSize and HasNonFiles without resetting them, so it relies on StartOpening
// having cleared them. On false, some records may already exist, and the caller has to drop them.
bool CountEntries(ArchiveState& state, const ArchiveKindCalls& kind) {
  if (!kind.buildMembers(state.Members)) return false;
  state.EntryCount = static_cast<std::int32_t>(state.Members.Count());
  for (std::uint32_t n = 1; n <= state.Members.Count(); ++n) {
    const ArchiveMember& m = *state.Members.At(n);
    // Never true for LZH members, directories included, since their kind is always AttrFile.
    if (m.Kind() != support::AttrFile) state.HasNonFiles = true;
    state.TotalSize += m.OriginalSize();
  }
  state.CountText = support::FormatNumber(state.EntryCount, true, 11);
  return true;
}

bool CountZipEntries(ArchiveState& state) { return CountEntries(state, ZipKindCalls); }
bool CountLzhEntries(ArchiveState& state) { return CountEntries(state, LzhKindCalls); }

bool OpenArchive(std::string_view path, std::uint8_t kind, ArchiveState& state) {
  StartOpening(path, kind, state);
  const ArchiveKindCalls* calls = KindCallsOf(kind);
  // For an unknown kind the state is already reset, and the call fails without a message. A
  // failure in OpenFile returns before the listing is read, so there is none to free.
  if (!calls || !OpenFile(state, *calls)) return false;
  calls->readListing();
  // Copied before further engine calls can change ArchiveError. The remainder drops the
  // ten-thousands: 10005 and 5 both give 5.
  std::uint16_t code = archive::ArchiveError % 10000;
  // Records are built only after a read without error; running out of memory here is reported like
  // the engine's own shortage.
  if (code == 0 && !CountEntries(state, *calls)) code = archive::ErrNoMemory;
  if (code == 0) {
    state.Open = true;
    return true;
  }
  ReportReadError(code, *calls);
  archive::FileSpecListFree(ExtractSpecList);
  calls->freeListing();
  calls->close();
  // Open was never set, so a later CloseArchive will not free the listing a second time.
  ForgetEntries(state);
  return false;
}

bool OpenZipArchive(std::string_view path, ArchiveState& state) {
  return OpenArchive(path, ArchiveKindZip, state);
}

bool OpenLzhArchive(std::string_view path, ArchiveState& state) {
  return OpenArchive(path, ArchiveKindLzh, state);
}

namespace {

// Also runs when nothing was open, so it touches only the state and the cursors, never the engine.
void FinishClosing(ArchiveState& state) {
  state.EntryCount = 0;
  state.ArchiveSizeText.clear();
  state.Open = false;
  state.Members.Clear();
  state.TotalSize = 0;
  ZipListCursor = nullptr;
  LzhListCursor = nullptr;
}

}  // namespace

// The kind must be the one the archive was opened with, because state.Kind is not consulted. A
// second call finds Open false and merely resets the fields again.
void CloseArchive(ArchiveState& state, const ArchiveKindCalls& kind) {
  state.Path.clear();
  if (state.Open) {
    archive::FileSpecListFree(ExtractSpecList);
    kind.freeListing();
    kind.close();
  }
  FinishClosing(state);
}

void CloseZipArchive(ArchiveState& state) { CloseArchive(state, ZipKindCalls); }
void CloseLzhArchive(ArchiveState& state) { CloseArchive(state, LzhKindCalls); }

}  // namespace browser
