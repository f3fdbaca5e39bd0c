#include "kit/kit.h"

#include <algorithm>
#include <cstdlib>

#include "base/heap.h"
#include "dos/device_wait.h"
#include "kit/input/event_queues.h"
#include "kit/input/help_request.h"
#include "kit/input/input.h"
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
namespace {

// A write that waits for the printer stops on Esc, which is taken; other
// keys stay for the program. The poll of the backend also lets the terminal
// end the program on a pending signal.
bool StopDeviceWait() {
  if (!BackendActive()) return false;
  detail::PumpInput();
  auto& keys = detail::KeyBuffer();
  auto esc = std::find_if(keys.begin(), keys.end(),
                          [](const detail::BufferedKey& k) { return k.word == KeyEsc; });
  if (esc == keys.end()) return false;
  keys.erase(esc);
  return true;
}

}  // namespace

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
  dos::SetDeviceStopTest(StopDeviceWait);
}

void Shutdown() {
  if (!BackendActive()) return;
  Backend& b = ActiveBackend();
  detail::SetActiveBackend(nullptr);
  dos::SetDeviceStopTest(nullptr);
  b.Close();
}

bool Started() { return BackendActive(); }

void Terminate(int code) {
  Backend& b = ActiveBackend();
  b.ExitProgram(code);
  std::abort();  // a backend that returns from ExitProgram
}

}  // namespace kit
