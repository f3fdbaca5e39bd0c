// Start-up: the run's DOS world from the host (drive table, the variable
// FILEBROWSER_DOS, the private T:, current directories, arguments, program
// path and environment).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "dos/config.h"

namespace dos {

// What FILEBROWSER_DOS asks for: a drive mapped (a path) or removed (no
// path), and the printer sink set or removed.
struct DosVariable {
  std::map<char, std::optional<std::filesystem::path>> drives;
  std::optional<std::optional<std::filesystem::path>> lpt1;
};

// "L=/abs/path;LPT1=/abs/path;Z=" -- false and a one-line reason on error.
bool ParseDosVariable(std::string_view value, DosVariable& out, std::string& error);

// Builds the run's Config. False (and the one line to print) when
// FILEBROWSER_DOS is wrong or T: cannot be made. notice: the one line that
// says what C: is when no home folder is known, else empty.
bool ConfigFromHost(int argc, char** argv, char** envp, Config& out, std::string& error,
                    std::string* notice = nullptr);

// As ConfigFromHost; on error prints the line on stderr and exits with 2. A
// notice is printed on stderr too.
Config ConfigFromHostOrExit(int argc, char** argv, char** envp);

}  // namespace dos
