// The modal message box: up to four (eight) centred lines and one "&Ok"
// button, in the colours of a box kind. It returns once the user has
// acknowledged it with the button, Enter, Esc or the close mark.
#pragma once

#include <cstdint>
#include <string_view>

namespace support {

// Lines longer than 60 characters are cut; empty lines after the first are
// not shown (a line keeps its row when one before it is empty). When the
// box cannot be opened, nothing is shown.
void ShowMessage(std::string_view line1, std::string_view line2, std::string_view line3,
                 std::string_view line4, std::uint8_t kind);
void ShowMessage8(std::string_view line1, std::string_view line2, std::string_view line3,
                  std::string_view line4, std::string_view line5, std::string_view line6,
                  std::string_view line7, std::string_view line8, std::uint8_t kind);

// Start-up of the module; nothing to do.
void InitMessageBoxUnit();

}  // namespace support
