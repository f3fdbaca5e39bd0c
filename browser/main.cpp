// Entry of the program. The browser's start-up is not built yet; until it
// is, the program says so and ends with a failure code.
#include <cstdio>

int main() {
  std::fputs("filebrowser: the browser cannot start yet; its start-up is still being built.\n",
             stderr);
  return 1;
}
