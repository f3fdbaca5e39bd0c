#include "kit/kit.h"

#include <cstdlib>

#include "base/heap.h"
#include "kit/input/help_request.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/active_backend.h"
#include "kit/screen/crt.h"
#include "kit/screen/screen.h"
#include "kit/windows/init_status.h"
#include "kit/windows/scroll_arrows.h"
#include "kit/windows/window_stack.h"

namespace kit {

void Startup(Backend& backend) {
  if (BackendActive()) Shutdown();
  detail::SetActiveBackend(&backend);
  base::ResetHeapControls();
  backend.Open();
  ScreenInfo info = backend.Info();
  ResetScreen(info.rows, info.colour);
  ResetCrt();
  ResetKeyboard();
  ResetMouse(info.mouse);
  ResetScrollArrows();
  SetHelpProcedure(nullptr);
  ResetWindows();
  SetInitStatus(InitOk);
  ResetSharedKeySets();
}

void Shutdown() {
  if (!BackendActive()) return;
  Backend& b = ActiveBackend();
  detail::SetActiveBackend(nullptr);
  b.Close();
}

bool Started() { return BackendActive(); }

void Terminate(int code) {
  Backend& b = ActiveBackend();
  b.ExitProgram(code);
  std::abort();  // a backend that returns from ExitProgram
}

}  // namespace kit
