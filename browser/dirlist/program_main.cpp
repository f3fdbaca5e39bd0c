// Placeholder until the start-up is built.
#include "dirlist/program_main.h"

#include <cstdio>

namespace browser {

int ProgramMain(int, char**) {
  std::fputs("filebrowser: the browser cannot start yet; its start-up is still being built.\n",
             stderr);
  return 1;
}

}  // namespace browser
