// A private folder for a fuzz target's drives.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz_support {

// Makes a fresh folder below the temporary directory, removed when the
// process ends; its name is kept in plain storage, which outlives every
// static object. Call it once, before the objects that use the folder.
inline std::filesystem::path PrivateFolder() {
  static char folder[4096];
  std::string tmpl = (std::filesystem::temp_directory_path() / "fb-fuzz-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) std::abort();
  std::snprintf(folder, sizeof folder, "%s", tmpl.c_str());
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
  return tmpl;
}

}  // namespace fuzz_support
