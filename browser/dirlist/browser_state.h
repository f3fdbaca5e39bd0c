// The state of the browser that several of its modules share: the shown and
// the top directory, the program's drive, and the texts of the browser's
// fields.
#pragma once

#include <cstdint>

#include "base/byte_string.h"

namespace browser {

// The directory shown; upper case from the browser's start on.
extern base::PathString CurrentDir;
// The top of the browsable tree, with one trailing backslash, upper case.
extern base::PathString RootDir;
// The directory of the program file; its drive letter and colon are used.
extern base::PathString ProgramDir;
// While 1, the file list leaves FILES.BBS out.
extern std::uint8_t HideFilesBbs;
// The texts of the "Eintrag" and size fields.
extern base::Str<40> EntryText;
extern base::Str<20> SizeText;
// The last text the directory list was searched for.
extern base::Str<40> DirSearchText;

}  // namespace browser
