/*
 * Tries TMP, TEMP and the program's directory in turn, an empty value counting as unset, for
 * callers that append their own backslash.
 */
#include "archive_window/temp_dir.h"

#include "dos/system.h"
#include "support/path_helpers.h"
#include "support/program_dir.h"

namespace browser {

base::PathString GetTempDir() {
  base::PathString dir = dos::Sys().GetEnv("TMP");
  if (dir.empty()) dir = dos::Sys().GetEnv("TEMP");
  if (dir.empty()) dir = support::GetProgramDir();
  support::NoTrailingBackslash(dir);
  return dir;
}

}  // namespace browser
