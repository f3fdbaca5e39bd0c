// The directory list: the entries of the shown directory, a parent entry
// while it lies below the top directory, then the subdirectories, then the
// files, each group sorted by name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_string.h"

namespace browser {

inline constexpr std::size_t kMaxDirEntries = 1501;

inline constexpr std::uint8_t EntryFile = 0;
inline constexpr std::uint8_t EntryDirectory = 1;  // also the parent entry

struct DirEntry {
  base::FileName Name;
  std::uint8_t Kind = EntryFile;
};

// Indexed from 1 through DirAt.
using DirTable = std::array<DirEntry, kMaxDirEntries>;
// The heap charge of the table: 1501 records of 14 bytes.
inline constexpr std::size_t kDirTableBytes = kMaxDirEntries * 14;

// The name of the parent entry: " ◄◄◄ zurück ".
inline constexpr std::string_view ParentEntryName =
    " \x11\x11\x11 zur\x81"
    "ck ";

extern DirTable* DirList;
extern std::uint16_t DirCount;

inline DirEntry& DirAt(std::size_t i) { return (*DirList)[i - 1]; }
inline bool IsParentEntry(const DirEntry& e) {
  return e.Kind == EntryDirectory && e.Name == ParentEntryName;
}

// CurrentDir, a backslash and the entry's name, never cut: a caller that
// finds it longer than 79 characters refuses it, since a cut path would
// name another file.
std::string EntryPath(const DirEntry& e);

// Reads the directory dir (with or without trailing backslash, cut to 79)
// into DirList and its FILES.BBS into the description index. The caller
// sets the list's item count afterwards.
void ReadDirectory(std::string_view dir);

// The message shown when a directory holds more entries than the list.
void ShowTooManyEntries();

}  // namespace browser
