#include "support/program_dir.h"

#include <string>

#include "dos/system.h"
#include "support/path_helpers.h"

namespace support {

base::PathString GetProgramDir() {
  const std::string path = dos::Sys().ParamStr(0);
  const std::size_t dirEnd = path.find_last_of("\\:");
  base::PathString dir(dirEnd == std::string::npos ? std::string_view()
                                                   : std::string_view(path).substr(0, dirEnd + 1));
  NoTrailingBackslash(dir);
  return dir;
}

}  // namespace support
