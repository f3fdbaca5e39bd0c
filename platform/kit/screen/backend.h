// What the kit needs of a backend: present the virtual screen, deliver
// keys and mouse events, keep time and sound a beep. The kit is
// single-threaded; it polls the backend whenever it tests or reads input.
#pragma once

#include <cstdint>
#include <optional>

#include "base/clock.h"
#include "kit/screen/pointer.h"
#include "kit/screen/screen.h"

namespace kit {

enum class MouseAction : std::uint8_t { Move, Press, Release };
inline constexpr int ButtonLeft = 1;
inline constexpr int ButtonRight = 2;

struct MouseInput {
  MouseAction action = MouseAction::Move;
  int button = 0;  // ButtonLeft or ButtonRight for Press and Release
  int row = 1, col = 1;
};

struct InputEvent {
  bool isMouse = false;
  std::uint16_t key = 0;
  MouseInput mouse;
  static InputEvent Key(std::uint16_t word) { return InputEvent{false, word, {}}; }
  static InputEvent Mouse(MouseInput m) { return InputEvent{true, 0, m}; }
};

// How long a poll may wait: not at all, until input arrives, or until the
// given time of the backend's clock at the latest.
struct Wait {
  enum class Kind : std::uint8_t { None, Block, Until };
  Kind kind = Kind::None;
  std::int64_t untilMs = 0;
  static Wait None() { return {}; }
  static Wait Block() { return {Kind::Block, 0}; }
  static Wait Until(std::int64_t t) { return {Kind::Until, t}; }
};

struct ScreenInfo {
  int rows = 25;
  bool colour = true;
  bool mouse = true;
};

// Present at once (before a wait or a pause), or only when the backend's
// refresh interval has passed (on polls, while the program works).
enum class Presentation : std::uint8_t { Now, IfDue };

class Backend {
 public:
  virtual ~Backend() = default;
  // Called by kit::Startup before anything else; the screen's size and
  // colour come from Info().
  virtual void Open() {}
  virtual ScreenInfo Info() = 0;
  // Called by kit::Shutdown: the backend gives back what it took (the
  // terminal is restored).
  virtual void Close() {}
  virtual void Present(const ScreenBuffer& screen, const CursorState& cursor,
                       const PointerState& pointer, Presentation how) = 0;
  virtual std::optional<InputEvent> Poll(Wait wait) = 0;
  virtual base::Clock& GetClock() = 0;
  virtual void Beep(int hz, int ms) = 0;
  // Ends the program with code after the backend is closed; a headless
  // backend throws ProgramExit instead.
  [[noreturn]] virtual void ExitProgram(int code) = 0;
};

// Thrown by the headless backend where the program would end.
struct ProgramExit {
  int code;
};

}  // namespace kit
