// The default-extension rule for file names typed by the user.
#pragma once

#include <string_view>

#include "base/byte_string.h"

namespace kit {

// name with "." + ext appended when its last component has no extension
// (no '.' after the last '\' or ':'); an empty name stays empty.
base::PathString DefaultExtension(std::string_view name, std::string_view ext);

}  // namespace kit
