#include "kit/kit.h"

#include <cstdlib>
#include <memory>

#include "base/heap.h"
#include "kit/screen/headless.h"
#include "kit/windows/init_status.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/windows/window_stack.h"

namespace kit {
namespace {

struct KitState {
  Backend* backend = nullptr;
  ScrollArrowChars arrows = kPlainArrows;
  HelpProcedure help;
};

KitState& State() {
  static KitState s;
  return s;
}

}  // namespace

Backend& ActiveBackend() {
  KitState& s = State();
  if (!s.backend) {
    // Code that runs before any start gets a quiet headless screen.
    static HeadlessBackend fallback;
    Startup(fallback);
  }
  return *s.backend;
}

void Startup(Backend& backend) {
  if (State().backend) Shutdown();
  KitState& s = State();
  s.backend = &backend;
  base::ResetHeapControls();
  backend.Open();
  ScreenInfo info = backend.Info();
  ResetScreen(info.rows, info.colour);
  ResetCrt();
  ResetKeyboard();
  ResetMouse(info.mouse);
  s.arrows = kPlainArrows;
  s.help = nullptr;
  ResetWindows();
  SetInitStatus(InitOk);
  ResetSharedKeySets();
}

void Shutdown() {
  KitState& s = State();
  if (!s.backend) return;
  Backend* b = s.backend;
  s.backend = nullptr;
  b->Close();
}

bool Started() { return State().backend != nullptr; }

void Terminate(int code) {
  Backend& b = ActiveBackend();
  b.ExitProgram(code);
  std::abort();  // a backend that returns from ExitProgram
}

ScrollArrowChars ScrollArrows() { return State().arrows; }
void SetScrollArrows(const ScrollArrowChars& arrows) { State().arrows = arrows; }

void SetHelpProcedure(HelpProcedure proc) { State().help = std::move(proc); }
void RequestHelp(std::uint16_t topic) {
  if (State().help) State().help(topic);
}

}  // namespace kit
