// Opens the ZIP archive named on the command line (a host path below $HOME,
// which is drive C:) in the archive window on the terminal, as the browser
// does when the user chooses it, and ends with 0 when the window is left.
#include <cstdio>
#include <string>

#include "archive/lzh/lzh_handlers.h"
#include "archive/zip/zip_handlers.h"
#include "archive_window/archive_open.h"
#include "archive_window/archive_state.h"
#include "archive_window/archive_window.h"
#include "dos/system.h"
#include "kit/kit.h"
#include "kit/screen/screen.h"
#include "kit/terminal/terminal.h"
#include "support/colour_sets.h"
#include "support/status_line.h"
#include "support/window_openers.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string archive = dos::Sys().HostToDos(argv[1]);
  if (archive.empty()) return 2;
  kit::TerminalBackend terminal;
  kit::Startup(terminal);
  support::InitColourSetUnit();
  support::InitUtilityUnit();
  archive::InitZipUnit();
  archive::InitLzhUnit();
  browser::InitArchiveWindowUnit();
  support::ExplodeDelay = 1;
  kit::SetBlink(false);

  static browser::ArchiveState state;
  if (browser::OpenZipArchive(archive, state)) browser::RunArchiveWindow(1, state);
  browser::CloseZipArchive(state);
  kit::Shutdown();
  return 0;
}
