// The private temporary drive T: of a run.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dos {

// The folders T: may be made in, in order: the absolute values of TMPDIR,
// TMP and TEMP, then /tmp; each once.
std::vector<std::string> TempDirCandidates(const std::map<std::string, std::string>& hostEnv);

// Makes "<parent>/filebrowser.XXXXXX" (mode 0700) in the first of the
// candidates that allows it. When none does: nothing, and error is one line
// that names each with the reason.
std::optional<std::filesystem::path> MakePrivateTempDir(const std::vector<std::string>& candidates,
                                                        std::string& error);

}  // namespace dos
