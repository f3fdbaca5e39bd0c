/*
 * Builds a drive table for tests, keyed by upper-case letters, where each root is made canonical
 * or, if that fails, kept as given.
 */
#include "scaffold/test_config.h"

#include <cctype>

namespace dos {

Config TestConfig(std::map<char, std::filesystem::path> drives, char currentDrive) {
  Config c;
  for (auto& [letter, root] : drives) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(root, ec);
    c.drives[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = ec ? root : p;
  }
  c.currentDrive = static_cast<char>(std::toupper(static_cast<unsigned char>(currentDrive)));
  c.utcTimes = true;
  return c;
}

}  // namespace dos
