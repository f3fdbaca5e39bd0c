// Start and end of the window kit, and the exit from deep inside the
// program.
#pragma once

#include "kit/screen/backend.h"

namespace kit {

// Starts the kit on backend (which must outlive the run) and resets every
// kit global, so that each run starts afresh. A running kit is shut down
// first. While it runs, Esc stops a write that waits for the printer.
void Startup(Backend& backend);
// Closes the backend (the terminal is restored). Nothing when not started.
void Shutdown();
bool Started();

// Ends the program with code: the backend is closed first. Headless runs
// throw ProgramExit instead.
[[noreturn]] void Terminate(int code);

}  // namespace kit
