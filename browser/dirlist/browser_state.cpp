/*
 * Gives storage to the state the browser's modules share, with FILES.BBS listed by default.
 */
#include "dirlist/browser_state.h"

namespace browser {

base::PathString CurrentDir;
base::PathString RootDir;
base::PathString ProgramDir;
std::uint8_t HideFilesBbs = 0;
base::Str<40> EntryText;
base::Str<20> SizeText;
base::Str<40> DirSearchText;

}  // namespace browser
