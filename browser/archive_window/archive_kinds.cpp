/*
 * Fills one table of texts and engine calls for each archive kind, so that opening, counting and
 * closing need no branches of their own. The captureless lambdas bind the engine calls to the
 * global listings, which is why only one archive of a kind can be held at a time.
 */
#include "archive_window/archive_kinds.h"

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/lzh/lzh_reader.h"
#include "archive_window/archive_comment.h"
#include "archive_window/archive_globals.h"
#include "archive_window/archive_state.h"

namespace browser {
namespace {

template <typename Entry>
bool BuildMembers(Entry* head, Entry*& cursor, ArchiveMembers& members) {
  // When Append fails, the cursor stays on the refused entry and the records made so far remain;
  // OpenArchive clears both.
  for (cursor = head; cursor; cursor = cursor->next)
    if (!members.Append(ArchiveMember::Of(*cursor))) return false;
  return true;
}

}  // namespace

const ArchiveKindCalls ZipKindCalls = {
    "Programm kann das ZIP-Archiv",
    "Die angegebene ZIP-Datei",
    "ist keine g\x81ltige ZIP-Datei!",
    "Keine Datei im ZIP-Archiv gefunden!",
    archive::ErrNotZipArchive,
    archive::ZipOpen,
    [] {
      archive::ArchiveOptionsSet(archive::ArcOptPassComment);
      // The option and the handler must be in place before ZipReadDirectory, during which the
      // comment is handed over.
      archive::ZipSetCommentHandler(ShowArchiveComment);
      archive::ZipEntryListInit(ZipListing);
      archive::ZipReadDirectory(ZipListing, ExtractSpecList);
    },
    [](ArchiveMembers& members) { return BuildMembers(ZipListing.head, ZipListCursor, members); },
    [] { archive::ZipEntryListFree(ZipListing); },
    archive::ZipClose,
};

const ArchiveKindCalls LzhKindCalls = {
    "Programm kann das LZH-Archiv",
    "Die angegebene LZH-Datei",
    "ist keine g\x81ltige LZH-Datei!",
    "Keine Datei im LZH-Archiv gefunden!",
    archive::ErrNotLzhArchive,
    archive::LzhOpen,
    [] {
      // The option may still be set from an earlier ZIP whose handler did not run.
      archive::ArchiveOptionsClear(archive::ArcOptPassComment);
      archive::LzhEntryListInit(LzhListing);
      archive::LzhReadDirectory(LzhListing, ExtractSpecList);
    },
    [](ArchiveMembers& members) { return BuildMembers(LzhListing.head, LzhListCursor, members); },
    [] { archive::LzhEntryListFree(LzhListing); },
    archive::LzhClose,
};

const ArchiveKindCalls* KindCallsOf(std::uint8_t kind) {
  switch (kind) {
    case ArchiveKindZip: return &ZipKindCalls;
    case ArchiveKindLzh: return &LzhKindCalls;
    default: return nullptr;
  }
}

}  // namespace browser
