// The terminal backend: shows the virtual screen on a terminal through
// ncurses (wide characters, the code-page-437 glyphs, the 16 PC colours or
// monochrome attributes) and reads keys and xterm mouse reports.
//
// A terminal smaller than 80 x 25, or output that is not a terminal, is a
// screen conflict: a short German report on standard error and exit code 1,
// with the terminal untouched. The terminal is restored on every way out:
// Shutdown, Terminate, the end of the process, and SIGTERM, SIGHUP and
// SIGINT (which end the program with 255, as Ctrl-Break does, through
// std::quick_exit: handlers registered by at_quick_exit run). SIGPIPE is
// ignored: a write to a pipe without a reader fails instead.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "kit/screen/backend.h"

namespace kit {

// Exit codes
inline constexpr int ExitReport = 1;   // after a report, and the screen conflict
inline constexpr int ExitBreak = 255;  // Ctrl-Break

class TerminalBackend : public Backend {
 public:
  TerminalBackend();
  ~TerminalBackend() override;

  void Open() override;
  ScreenInfo Info() override { return info_; }
  void Close() override;
  void Present(const ScreenBuffer& screen, const CursorState& cursor, const PointerState& pointer,
               Presentation how) override;
  std::optional<InputEvent> Poll(Wait wait) override;
  base::Clock& GetClock() override;
  void Beep(int hz, int ms) override;
  [[noreturn]] void ExitProgram(int code) override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  ScreenInfo info_;
};

}  // namespace kit
