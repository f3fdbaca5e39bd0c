// File-spec lists: 8.3 wildcard specifications with an optional directory,
// used by the directory readers to select members. An empty list selects
// every member. The list owns its nodes and their directory copies; the
// caller owns the head and frees it with FileSpecListFree.
#pragma once

#include <string_view>

#include "base/byte_string.h"

namespace archive {

struct FileSpec {
  base::Str<67>* directory = nullptr;  // upper case, '\' separators; never null in a stored node
  base::Str<8> name;                   // '?' matches any character or none at the end
  base::Str<4> extension;              // at most 3 used, without the dot
  FileSpec* next = nullptr;
};

struct FileSpecList {
  FileSpec* head = nullptr;
  FileSpec* tail = nullptr;
};

// The three parts of a path: the directory up to and including the last '\'
// or ':' (at most 67 characters), the name up to the first '.' (at most 8),
// and the extension from that '.' on (at most 4, dot included). Characters
// beyond a limit are dropped.
struct SplitName {
  base::Str<67> directory;
  base::Str<8> name;
  base::Str<4> extension;
};
SplitName SplitPath(std::string_view path);

// Cut to 79 characters, '/' replaced by '\', upper-cased: the form in which
// specs and member names are compared.
base::PathString NormalizeSpecName(std::string_view name);

void FileSpecListInit(FileSpecList& list);
// Appends a node made from spec with its wildcards completed. False when no
// memory was left (ArchiveError is 8 when the directory copy failed).
bool FileSpecListAdd(std::string_view spec, FileSpecList& list);
// name must already be upper case with '\' separators.
bool FileSpecMatch(std::string_view name, const FileSpec& spec);
// True when the list is empty or any node matches.
bool FileSpecListMatch(std::string_view name, const FileSpecList& list);
void FileSpecListFree(FileSpecList& list);

}  // namespace archive
