// The frame of an extraction run that both drivers share: the directory is
// read again into a private list filtered by the caller's names, and the
// list's members are taken in order, each by the driver's own step, up to
// the first that leaves a nonzero ArchiveError, which stays as the run's
// result. Members extracted before it stay on disk.
#pragma once

#include "archive/archive_error.h"
#include "archive/member_patterns.h"
#include "dos/system.h"

namespace archive {

// Runs member(node) (a pointer to each node) over the list in order while ArchiveError is 0; it
// starts at 0, and the output folders are found once for the whole run.
template <typename List, typename Member>
void ArchiveExtractList(List& list, Member&& member) {
  dos::HoldFolders held;
  ArchiveError = 0;
  for (auto* node = list.head; node && ArchiveError == 0; node = node->next) member(node);
}

// Empties a private list (init), reads the open archive's directory into it
// with specs (read), extracts it when the read left 0 (extract) and frees
// it (release).
template <typename List>
void ArchiveExtractMatching(const FileSpecList& specs, void (*init)(List&),
                            void (*read)(List&, const FileSpecList&), void (*extract)(List&),
                            void (*release)(List&)) {
  List list;
  init(list);
  read(list, specs);
  if (ArchiveError == 0) extract(list);
  release(list);
}

}  // namespace archive
