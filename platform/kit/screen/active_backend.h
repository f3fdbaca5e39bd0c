// The active backend: the one the kit was started on, or a quiet headless
// one for code that runs before any start. Every module reaches the
// backend through here.
#pragma once

#include "kit/screen/backend.h"

namespace kit {

// The backend of the running kit (a headless one when none was started).
Backend& ActiveBackend();
// A backend is active: the kit was started, or the headless one stands in.
bool BackendActive();

namespace detail {
// Makes backend (which must outlive its use) the active one; nullptr: none.
void SetActiveBackend(Backend* backend);
}  // namespace detail
// Hands the screen, cursor and pointer to the backend.
void PresentScreen(Presentation how = Presentation::Now);

}  // namespace kit
