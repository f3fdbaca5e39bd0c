// Start and end of the window kit, the exit from deep inside the program,
// and the kit's small globals (scroll arrows, help procedure).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "kit/screen/backend.h"

namespace kit {

// Starts the kit on backend (which must outlive the run) and resets every
// kit global, so that each run starts afresh. A running kit is shut down
// first.
void Startup(Backend& backend);
// Closes the backend (the terminal is restored). Nothing when not started.
void Shutdown();
bool Started();

// Thrown by the headless backend where the program would end.
struct ProgramExit {
  int code;
};
// Ends the program with code: the backend is closed first. Headless runs
// throw ProgramExit instead.
[[noreturn]] void Terminate(int code);

// The kit's scroll-bar arrow characters: left, right, up, down. Frames take
// a copy when they are made.
using ScrollArrowChars = std::array<std::uint8_t, 4>;
inline constexpr ScrollArrowChars kPlainArrows = {0x1B, 0x1A, 0x18, 0x19};
inline constexpr ScrollArrowChars kTriangleArrows = {0x11, 0x10, 0x1E, 0x1F};
ScrollArrowChars ScrollArrows();
void SetScrollArrows(const ScrollArrowChars& arrows);

// The help request calls the installed help procedure with the topic; with
// none installed it does nothing.
using HelpProcedure = std::function<void(std::uint16_t topic)>;
void SetHelpProcedure(HelpProcedure proc);
void RequestHelp(std::uint16_t topic);

}  // namespace kit
