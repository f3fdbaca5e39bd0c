/*
 * Cuts the program's own path, ParamStr(0), after its last backslash or colon and strips trailing
 * backslashes; with neither, the result is empty.
 */
#include "program_dir.h"

#include <string>

#include "dos/system.h"
#include "path_helpers.h"

namespace support {

base::PathString GetProgramDir() {
  const std::string path = dos::Sys().ParamStr(0);
  const std::size_t dir_end = path.find_last_of("\\:");
  base::PathString dir(dir_end == std::string::npos
                           ? std::string_view()
                           : std::string_view(path).substr(0, dir_end + 1));
  NoTrailingBackslash(dir);
  return dir;
}

}  // namespace support
