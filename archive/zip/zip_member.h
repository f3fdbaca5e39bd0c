// The ZIP member being extracted: its central header, which the decoders
// and the output ring read (sizes, method, flags).
#pragma once

#include "archive/zip/zip_records.h"

namespace archive {

extern ZipCentralHeader ZipCurrentHeader;

}  // namespace archive
