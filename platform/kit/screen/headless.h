// The headless backend: the kit runs on a virtual screen and a virtual
// clock, with no terminal. It is the program's test seam: the tests' script
// of keys and mouse actions derives from it, and code that runs before the
// kit is started draws on a quiet one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "base/clock.h"
#include "kit/screen/backend.h"

namespace kit {

struct HeadlessSetup {
  int rows = 25;
  bool colour = true;
  bool mouse = true;
  // A heap budget in bytes for the run (none: the machine's memory).
  std::optional<std::size_t> heapBudget = std::nullopt;
  // Limits of a scripted run, which catch loops.
  std::int64_t timeLimitMs = 24LL * 3600 * 1000;
  std::uint64_t pollLimit = 20'000'000;
};

// Thrown when the program waits for input that the headless run cannot
// give.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessSetup setup = {}) : setup_(setup) {}

  // Sets the heap budget of the setup.
  void Open() override;
  ScreenInfo Info() override;
  // Nothing to show.
  void Present(const ScreenBuffer&, const CursorState&, const PointerState&,
               Presentation) override {}
  // No input: a poll that does not wait finds nothing; one that waits
  // throws ScriptExhausted.
  std::optional<InputEvent> Poll(Wait wait) override;
  base::Clock& GetClock() override { return clock_; }
  // Silent: the tone's time passes on the virtual clock.
  void Beep(int hz, int ms) override;
  // Throws ProgramExit.
  [[noreturn]] void ExitProgram(int code) override;

 protected:
  const HeadlessSetup& setup() const { return setup_; }
  base::VirtualClock& clock() { return clock_; }

 private:
  HeadlessSetup setup_;
  base::VirtualClock clock_;
};

}  // namespace kit
