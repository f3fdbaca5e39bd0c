// The run's view of the DOS world: drives, current directories, arguments,
// environment, printer sink.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dos {

struct Config {
  std::map<char, std::filesystem::path> drives;  // upper-case letter -> absolute host root
  char currentDrive = 'C';
  std::map<char, std::string> currentDirs;    // DOS form "X:\DIR"; absent means the root
  std::vector<std::string> args;              // DOS form; ParamStr(1) is args[0]
  std::string programPath;                    // DOS form of the executable
  std::map<std::string, std::string> env;     // the DOS environment
  std::optional<std::filesystem::path> lpt1;  // host sink of the printer
  bool utcTimes = false;                      // packed times in UTC instead of local time
  bool removeTempDrive = false;               // T: was made for this run; tidy it at shutdown
};

}  // namespace dos
