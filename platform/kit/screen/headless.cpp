/*
 * Stands in for a terminal: beeps advance a virtual clock, and calls that would wait or end the
 * program throw.
 */
#include "kit/screen/headless.h"

#include "base/heap.h"

namespace kit {

void HeadlessBackend::Open() {
  if (setup_.heapBudget) base::SetHeapBudget(setup_.heapBudget);
}

ScreenInfo HeadlessBackend::Info() { return ScreenInfo{setup_.rows, setup_.colour, setup_.mouse}; }

std::optional<InputEvent> HeadlessBackend::Poll(Wait wait) {
  // A timed wait throws too, even when its time has already come.
  if (wait.kind != Wait::Kind::None)
    throw ScriptExhausted("the program waits for input, and the script has nothing left");
  return std::nullopt;
}

void HeadlessBackend::Beep(int, int ms) { clock_.Delay(ms); }

void HeadlessBackend::ExitProgram(int code) { throw ProgramExit{code}; }

}  // namespace kit
