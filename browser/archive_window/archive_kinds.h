// What sets the two kinds of archive apart for the window: the texts that
// name the kind and the engine's calls for it. Opening, counting and
// closing are one routine each, which takes the table of its kind (the
// extraction's calls are with its handlers).
#pragma once

#include <cstdint>
#include <string_view>

#include "archive_window/archive_members.h"

namespace browser {

struct ArchiveKindCalls {
  // The texts that name the kind.
  std::string_view notFound;  // "Programm kann das ZIP-Archiv"
  std::string_view given;     // "Die angegebene ZIP-Datei"
  std::string_view invalid;   // "ist keine gültige ZIP-Datei!"
  std::string_view empty;     // "Keine Datei im ZIP-Archiv gefunden!"
  std::uint16_t notThisKind;  // the open code for a file of another kind

  // The engine's open; result in ArchiveError.
  void (*open)(std::string_view path);
  // Sets the comment option (and handler), empties the listing and reads
  // the directory into it with ExtractSpecList; result in ArchiveError.
  void (*readListing)();
  // Builds a record for every entry of the listing, walking it with its
  // cursor (which ends on none); false when the records get no memory.
  bool (*buildMembers)(ArchiveMembers& members);
  // Frees the listing and closes the archive.
  void (*freeListing)();
  void (*close)();
};

extern const ArchiveKindCalls ZipKindCalls;
extern const ArchiveKindCalls LzhKindCalls;

// The table of kind (ArchiveKindZip or ArchiveKindLzh); null for any other
// value, for which the routines do nothing.
const ArchiveKindCalls* KindCallsOf(std::uint8_t kind);

}  // namespace browser
