// Where the running program file lives.
#pragma once

#include "base/byte_string.h"

namespace support {

// The directory of the running program file without trailing backslash
// ("D:" for a program in the root of D:).
base::PathString GetProgramDir();

}  // namespace support
