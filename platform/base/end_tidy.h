// What a run has made outside and must not leave when it ends, kept ready
// for a signal handler: each entry is a file (a name in a folder held open
// by its descriptor) or an empty folder to remove (by path, with a note to
// print when it is not empty). Removing them takes unlinkat, rmdir and
// write alone, so it may run in a signal handler, also while the program
// is changing the list.
#pragma once

#include <string_view>

namespace base {

// Which files an entry is; a tidy of some kinds leaves the others.
enum TidyKind : unsigned {
  TidyNewFile = 1,      // a new file still being written
  TidyReplacement = 2,  // a replacement still being written, beside the file it replaces
  TidyKeptCopy = 4,     // a replaced file kept for an erase of its replacement
  TidyTemporary = 8,    // a temporary file of the program's own
  TidyAllFiles = 15,
};

// Adds the file `name` of the folder held open as dirFd, for owner (an
// opaque tag). Returns the entry's handle for TidyDrop; -1 when the name
// is too long to be kept (such an entry is not tidied).
int TidyAddFile(const void* owner, int dirFd, std::string_view name, TidyKind kind);
// Forgets an entry (-1 is ignored); the file stays.
void TidyDrop(int handle);
// Forgets every entry in the folder held as dirFd (before it is closed).
void TidyDropFolder(int dirFd);
// Forgets every entry of owner, folders included.
void TidyDropOwner(const void* owner);

// Adds an empty folder to remove after the files; when it is not empty,
// `note` is written to standard error. One per owner; a new one replaces
// the old. Returns false when path or note is too long.
bool TidySetFolder(const void* owner, std::string_view path, std::string_view note);
void TidyDropFolderOf(const void* owner);

// Removes the files of the given kinds (of owner; of every owner when
// owner is null) and forgets their entries; with folders, then removes the
// folder entries too. Async-signal-safe. Returns true when a folder was
// left because it was not empty.
bool TidyNow(const void* owner, unsigned kinds, bool folders);

}  // namespace base
