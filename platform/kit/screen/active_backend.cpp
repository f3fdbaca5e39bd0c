#include "kit/screen/active_backend.h"

#include "kit/screen/headless.h"
#include "kit/screen/pointer.h"
#include "kit/screen/screen.h"

namespace kit {
namespace {

// The one owner of the active backend; every other module asks for it.
Backend*& Active() {
  static Backend* backend = nullptr;
  return backend;
}

}  // namespace

Backend& ActiveBackend() {
  Backend*& active = Active();
  if (!active) {
    // Code that runs before any start gets a quiet headless screen.
    static HeadlessBackend fallback;
    fallback.Open();
    active = &fallback;
  }
  return *active;
}

bool BackendActive() { return Active() != nullptr; }

void PresentScreen(Presentation how) {
  ActiveBackend().Present(Screen(), Cursor(), Pointer(), how);
}

namespace detail {
void SetActiveBackend(Backend* backend) { Active() = backend; }
}  // namespace detail

}  // namespace kit
