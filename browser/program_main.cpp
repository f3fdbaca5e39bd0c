#include "browser/program_main.h"

#include <unistd.h>

#include <cstdlib>

#include "archive/lzh/lzh_handlers.h"
#include "archive/zip/zip_handlers.h"
#include "archive_window/archive_window.h"
#include "dirlist/browser_state.h"
#include "dirlist/browser_window.h"
#include "dos/launcher.h"
#include "dos/system.h"
#include "kit/kit.h"
#include "kit/screen/screen.h"
#include "kit/terminal/terminal.h"
#include "pager/pager_keys.h"
#include "support/backdrop.h"
#include "support/box_kind.h"
#include "support/colour_sets.h"
#include "support/file_helpers.h"
#include "support/message_box.h"
#include "support/mouse_glyph.h"
#include "support/path_helpers.h"
#include "support/program_dir.h"
#include "support/record_list.h"
#include "support/status_line.h"
#include "support/window_openers.h"
#include "viewer/viewer.h"

namespace browser {

namespace {

// The backdrop behind every window, for the whole run.
support::ScreenBackdrop BrowserBackdrop;

// The DOS world of the process, tidied (its private temporary drive) also
// when the program ends from deep inside: a screen conflict, a signal.
dos::System* g_processSystem = nullptr;

void TidyProcessSystem() {
  if (!g_processSystem) return;
  g_processSystem->Shutdown();
  g_processSystem = nullptr;
}

void StartModules() {
  support::InitColourSetUnit();
  support::InitUtilityUnit();
  support::InitWindowOpenerUnit();
  support::InitRecordListUnit();
  support::InitMouseGlyphUnit();
  support::InitMessageBoxUnit();
  InitPagerUnit();
  InitViewerUnit();
  archive::InitLzhUnit();
  archive::InitZipUnit();
  InitArchiveWindowUnit();
}

// The top directory from the first argument: a directory, else the current
// one; a path without drive goes on the program's drive.
void FixTopDirectory() {
  CurrentDir = dos::Sys().ParamStr(1);
  if (!support::IsDirectory(CurrentDir)) CurrentDir = dos::Sys().CurrentDir(0);
  support::NoTrailingBackslash(CurrentDir);
  ProgramDir = support::GetProgramDir();
  if (CurrentDir.size() < 2 || CurrentDir[1] != ':') {
    support::TrimChar(CurrentDir, '\\', support::TrimBoth);
    CurrentDir = base::Concat<79>(ProgramDir.view().substr(0, 2), CurrentDir);
  }
  RootDir = CurrentDir;
}

}  // namespace

int ProgramMain() {
  StartModules();
  if (dos::Sys().ParamCount() != 2) {
    support::ShowMessage("Illegal use! (nul pointer assign func PCount)",
                         "Please call only by invoked menu!", "", "", support::BoxRed);
    return 0;
  }
  support::ExplodeDelay = 1;
  support::OpenBackdrop(1, 1, 80, kit::ScreenRows(), BrowserBackdrop);
  support::PaintBackdrop(BrowserBackdrop);
  HideFilesBbs = 1;
  FixTopDirectory();
  RunBrowser();
  support::CloseBackdrop("", BrowserBackdrop);
  return 0;
}

int ProgramMain(int argc, char** argv) {
  dos::System system(dos::ConfigFromHostOrExit(argc, argv, environ));
  dos::System* previous = dos::InstallSystem(&system);
  g_processSystem = &system;
  std::atexit(TidyProcessSystem);
  std::at_quick_exit(TidyProcessSystem);
  kit::TerminalBackend terminal;
  kit::Startup(terminal);
  const int code = ProgramMain();
  kit::Shutdown();
  TidyProcessSystem();
  dos::InstallSystem(previous);
  return code;
}

}  // namespace browser
