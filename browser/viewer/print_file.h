// Printing the whole shown file to LPT1, behind a wait box.
#pragma once

#include <string_view>

namespace browser {

// Copies fileName byte for byte to the printer device while a red wait box
// says so, holds the box for 666 ms and closes it. Nothing is reported,
// whether or not the copy succeeded.
void PrintWholeFile(std::string_view fileName);

}  // namespace browser
