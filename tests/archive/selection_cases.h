// The cases both drivers' selection tests run over three members: OK.TXT,
// one whose name is too long to be written, ZZ.TXT.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/archive_error.h"

namespace archive_test {

struct SelectionCase {
  std::vector<bool> answers;  // of the select handler, member by member
  std::uint16_t error;
  std::vector<std::string> written;  // also the confirmed ones
  std::size_t asked;                 // up to the member that stops the run
};

inline const std::vector<SelectionCase>& SelectionCases() {
  static const std::vector<SelectionCase> cases = {
      {{false, false, true}, 0, {"ZZ.TXT"}, 3},
      {{true, false, false}, 0, {"OK.TXT"}, 3},
      {{true, false, true}, 0, {"OK.TXT", "ZZ.TXT"}, 3},
      {{true, true, true}, archive::ErrEntryCreateFailed, {"OK.TXT"}, 2},
      {{false, true, true}, archive::ErrEntryCreateFailed, {}, 2},
  };
  return cases;
}

}  // namespace archive_test
