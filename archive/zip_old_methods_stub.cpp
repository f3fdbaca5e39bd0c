// Stand-ins for the decoders of methods 1 to 6 until they are written.
#include "archive/archive_error.h"
#include "archive/zip_old_methods.h"

namespace archive {

void ZipUnshrink() { ArchiveError = ErrEntryUnknownMethod; }
void ZipUnreduce() { ArchiveError = ErrEntryUnknownMethod; }
void ZipExplode() { ArchiveError = ErrEntryUnknownMethod; }

}  // namespace archive
