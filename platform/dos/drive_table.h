// The drive table: which drive holds a host path, and its DOS form.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace dos {

// The drive whose root is the longest prefix of an absolute, resolved host
// path (the lower letter on a tie); 0 when none holds it. rest receives the
// path below the root.
char DriveHolding(const std::map<char, std::filesystem::path>& drives,
                  const std::filesystem::path& host, std::filesystem::path* rest = nullptr);

}  // namespace dos
