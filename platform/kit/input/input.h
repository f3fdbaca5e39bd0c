// The kit's input pump: polls the backend and sorts what arrives into the
// keyboard buffer and the mouse event queue.
#pragma once

#include <cstdint>

namespace kit::detail {

// Takes everything the backend has without waiting.
void PumpInput();
// Shows the screen, then waits until at least one event arrived (or the
// held mouse button's next repeat came due).
void WaitForInput();

}  // namespace kit::detail
