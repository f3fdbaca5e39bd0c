/*
 * Moves backend events into the key buffer or the mouse state, either without waiting or after one
 * poll that may block and is followed by the same non-waiting pump.
 */
#include "kit/input/input.h"

#include "kit/input/event_queues.h"
#include "kit/screen/active_backend.h"

namespace kit::detail {
namespace {

void Route(const InputEvent& e) {
  if (e.isMouse)
    ReceiveMouse(e.mouse);
  else
    PushKey(e.key);
}

}  // namespace

void PumpInput() {
  Backend& b = ActiveBackend();
  PresentScreen(Presentation::IfDue);
  // The cap lets the call return even when events keep arriving as fast as they are taken.
  for (int i = 0; i < 256; ++i) {
    std::optional<InputEvent> e = b.Poll(Wait::None());
    if (!e) break;
    Route(*e);
  }
  GenerateRepeats();
}

void WaitForInput() {
  Backend& b = ActiveBackend();
  PresentScreen(Presentation::Now);
  std::optional<std::int64_t> due = NextRepeatDue();
  std::optional<InputEvent> e = b.Poll(due ? Wait::Until(*due) : Wait::Block());
  if (e) Route(*e);
  PumpInput();
}

}  // namespace kit::detail
