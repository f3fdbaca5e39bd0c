// A private drive table for tests.
#pragma once

#include <filesystem>
#include <map>

#include "dos/config.h"

namespace dos {

// Drives mapped to the given host folders, current drive at its root, UTC
// times, an empty environment, no printer.
Config TestConfig(std::map<char, std::filesystem::path> drives, char currentDrive = 'C');

}  // namespace dos
