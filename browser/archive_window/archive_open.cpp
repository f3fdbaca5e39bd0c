#include "archive_window/archive_open.h"

#include <string>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/lzh/lzh_reader.h"
#include "archive_window/archive_comment.h"
#include "archive_window/archive_globals.h"
#include "base/upper_case.h"
#include "support/box_kind.h"
#include "support/file_helpers.h"
#include "support/message_box.h"
#include "support/number_format.h"
#include "support/path_helpers.h"

namespace browser {
namespace {

// The texts that name the kind of archive.
struct KindTexts {
  std::string_view notFound;  // "Programm kann das ZIP-Archiv"
  std::string_view given;     // "Die angegebene ZIP-Datei"
  std::string_view invalid;   // "ist keine gültige ZIP-Datei!"
  std::string_view empty;     // "Keine Datei im ZIP-Archiv gefunden!"
  std::uint16_t notThisKind;  // the open code for a file of another kind
};
constexpr KindTexts kZipTexts = {"Programm kann das ZIP-Archiv", "Die angegebene ZIP-Datei",
                                 "ist keine g\x81ltige ZIP-Datei!",
                                 "Keine Datei im ZIP-Archiv gefunden!", archive::ErrNotZipArchive};
constexpr KindTexts kLzhTexts = {"Programm kann das LZH-Archiv", "Die angegebene LZH-Datei",
                                 "ist keine g\x81ltige LZH-Datei!",
                                 "Keine Datei im LZH-Archiv gefunden!", archive::ErrNotLzhArchive};

std::string QuotedPath(const ArchiveState& state) {
  return support::QuotedShortPath(state.Path, 40);
}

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
  state.Index.Clear();
  state.TotalSize = 0;
  CurrentOutputName.clear();
}

// Drops what a failed read had counted.
void ForgetEntries(ArchiveState& state) {
  state.Index.Clear();
  state.EntryCount = 0;
  state.TotalSize = 0;
  state.HasNonFiles = false;
  state.CountText.clear();
  ZipListCursor = nullptr;
  LzhListCursor = nullptr;
}

// Steps 2 to 4 of an opening: the file exists and the engine opened it.
bool OpenFile(ArchiveState& state, const KindTexts& texts, void (*open)(std::string_view)) {
  if (!support::FileExists(state.Path)) {
    support::ShowMessage(texts.notFound, QuotedPath(state), "nicht finden!", "", support::BoxRed);
    return false;
  }
  state.ArchiveSizeText = support::FormatNumber64(
      static_cast<std::uint32_t>(support::FileSizeOf(state.Path)), true, 11);
  open(state.Path);
  if (archive::ArchiveError == 0) return true;
  if (archive::ArchiveError == texts.notThisKind)
    support::ShowMessage(texts.given, QuotedPath(state), texts.invalid,
                         "Bearbeitung nicht m\x94glich!", support::BoxRed);
  else
    support::ShowMessage(texts.given, QuotedPath(state),
                         "kann nicht ge\x94"
                         "ffnet werden!",
                         "Ursache nicht bekannt!", support::BoxRed);
  return false;
}

// The message for a directory read that ended with code (modulo 10000).
void ReportReadError(std::uint16_t code, const KindTexts& texts) {
  switch (code) {
    case archive::ErrNoMemory:
      support::ShowMessage("Zu wenig Speicher zur Verwaltung", "des kompletten Archivs...", " ",
                           "Bearbeitung nicht m\x94glich!", support::BoxRed);
      break;
    case archive::ErrBadArchiveData:
      support::ShowMessage("Die gew\x84hlte Datei hat ein unbekanntes",
                           "Format, das nicht bearbeitet werden kann!", "", "", support::BoxRed);
      break;
    case archive::ErrNoEntryFound % 10000:
      support::ShowMessage(texts.empty, "", "", "", support::BoxRed);
      break;
    default:
      support::ShowMessage("Datei IO-Fehler beim Bearbeiten", "des Archiv-Inhaltes!",
                           "Archiv kann nicht bearbeitet werden!", "", support::BoxRed);
      break;
  }
}

}  // namespace

bool CountZipEntries(ArchiveState& state) {
  for (ZipListCursor = ZipListing.head; ZipListCursor; ZipListCursor = ZipListCursor->next) {
    if (!state.Index.Append(ZipListCursor)) return false;
    ++state.EntryCount;
    const auto attr = static_cast<std::uint8_t>(ZipListCursor->header.externalAttributes & 0xFF);
    if (support::EntryKindOfAttr(attr) != support::AttrFile) state.HasNonFiles = true;
    state.TotalSize += ZipListCursor->header.uncompressedSize;
  }
  state.CountText = support::FormatNumber(state.EntryCount, true, 11);
  return true;
}

bool CountLzhEntries(ArchiveState& state) {
  for (LzhListCursor = LzhListing.head; LzhListCursor; LzhListCursor = LzhListCursor->next) {
    if (!state.Index.Append(LzhListCursor)) return false;
    ++state.EntryCount;
    state.TotalSize += LzhListCursor->header.originalSize;
  }
  state.CountText = support::FormatNumber(state.EntryCount, true, 11);
  return true;
}

bool OpenZipArchive(std::string_view path, ArchiveState& state) {
  StartOpening(path, ArchiveKindZip, state);
  if (!OpenFile(state, kZipTexts, archive::ZipOpen)) return false;
  archive::ArchiveOptionsSet(archive::ArcOptPassComment);
  archive::ZipSetCommentHandler(ShowArchiveComment);
  archive::ZipEntryListInit(ZipListing);
  archive::ZipReadDirectory(ZipListing, ExtractSpecList);
  std::uint16_t code = archive::ArchiveError % 10000;
  if (code == 0 && !CountZipEntries(state)) code = archive::ErrNoMemory;
  if (code == 0) {
    state.Open = true;
    return true;
  }
  ReportReadError(code, kZipTexts);
  archive::FileSpecListFree(ExtractSpecList);
  archive::ZipEntryListFree(ZipListing);
  archive::ZipClose();
  ForgetEntries(state);
  return false;
}

bool OpenLzhArchive(std::string_view path, ArchiveState& state) {
  StartOpening(path, ArchiveKindLzh, state);
  if (!OpenFile(state, kLzhTexts, archive::LzhOpen)) return false;
  archive::ArchiveOptionsClear(archive::ArcOptPassComment);
  archive::LzhEntryListInit(LzhListing);
  archive::LzhReadDirectory(LzhListing, ExtractSpecList);
  std::uint16_t code = archive::ArchiveError % 10000;
  if (code == 0 && !CountLzhEntries(state)) code = archive::ErrNoMemory;
  if (code == 0) {
    state.Open = true;
    return true;
  }
  ReportReadError(code, kLzhTexts);
  archive::FileSpecListFree(ExtractSpecList);
  archive::LzhEntryListFree(LzhListing);
  archive::LzhClose();
  ForgetEntries(state);
  return false;
}

namespace {

void FinishClosing(ArchiveState& state) {
  state.EntryCount = 0;
  state.ArchiveSizeText.clear();
  state.Open = false;
  state.Index.Clear();
  state.TotalSize = 0;
  ZipListCursor = nullptr;
  LzhListCursor = nullptr;
}

}  // namespace

void CloseZipArchive(ArchiveState& state) {
  state.Path.clear();
  if (state.Open) {
    archive::FileSpecListFree(ExtractSpecList);
    archive::ZipEntryListFree(ZipListing);
    archive::ZipClose();
  }
  FinishClosing(state);
}

void CloseLzhArchive(ArchiveState& state) {
  state.Path.clear();
  if (state.Open) {
    archive::FileSpecListFree(ExtractSpecList);
    archive::LzhEntryListFree(LzhListing);
    archive::LzhClose();
  }
  FinishClosing(state);
}

}  // namespace browser
