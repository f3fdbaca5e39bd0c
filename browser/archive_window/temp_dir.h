// The temporary directory for archive comments and viewed members.
#pragma once

#include "base/byte_string.h"

namespace browser {

// TMP when set, else TEMP when set, else the program's directory; without
// a trailing backslash, at most 79 characters.
base::PathString GetTempDir();

}  // namespace browser
