// Stand-in until the -lh5- decoder lands: every -lh5- member is refused as
// an unknown method, and no output file is made.
#include "archive/archive_error.h"
#include "archive/lh5_decode.h"

namespace archive {

void LzhExtractLh5(LzhEntry& /*node*/, const base::PathString& /*outputPath*/) {
  ArchiveError = ErrUnknownMethod;
}

}  // namespace archive
