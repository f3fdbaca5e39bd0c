// The kit's test whether a name is an existing plain file.
#pragma once

#include <string_view>

namespace kit {

// False for an empty name, and, without asking DOS, for a name longer than
// 3 characters with ':' second whose drive letter is a phantom drive (one
// physical drive answering to another letter), so that DOS never asks for
// a diskette. Otherwise true when the attributes of name can be read and
// name is neither a directory nor a volume label.
bool ExistFile(std::string_view name);

}  // namespace kit
