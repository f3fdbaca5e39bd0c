/*
 * Completes the output prefix with a separator so that names can be appended directly.
 */
#include "archive/target_dir.h"

namespace archive {

base::PathString ArchiveTargetDir;

void ArchiveSetTargetDir(std::string_view dir) {
  base::PathString d = dir;
  if (!d.empty() && d.back() != ':' && d.back() != '\\') d += '\\';
  ArchiveTargetDir = d;
}

}  // namespace archive
