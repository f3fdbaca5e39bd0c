// The private temporary drive T: of a run.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace dos {

// Makes "<parent>/filebrowser.XXXXXX" (mode 0700); the parent is the first
// of TMPDIR, TMP, TEMP and /tmp that is an absolute existing folder.
std::optional<std::filesystem::path> MakePrivateTempDir(
    const std::map<std::string, std::string>& hostEnv);

}  // namespace dos
