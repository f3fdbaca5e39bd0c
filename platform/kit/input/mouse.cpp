#include "kit/input/mouse.h"

#include <deque>

#include "kit/constants.h"
#include "kit/input/input.h"

namespace kit {
namespace {

struct MouseState {
  bool installed = true;
  bool visible = false;
  bool seen = false;  // a mouse event arrived, so the position is known
  int live_row = 1, live_col = 1;
  std::uint8_t live_buttons = 0;
  int row = 1, col = 1;
  std::uint8_t buttons = 0;
  std::deque<MouseEvent> queue;
  bool left_pressed = false;
  int threshold = 1;
  std::int64_t repeat_count = 0;
  std::int64_t last_tick = 0;
  std::uint16_t screen_mask = 0xFFFF;
  std::uint16_t cursor_mask = 0x7700;
  std::array<std::uint16_t, 3> cells{};
  bool cells_set = false;
};

MouseState& State() {
  static MouseState s;
  return s;
}

std::uint8_t BitOf(int button) { return button == ButtonRight ? 2 : 1; }

void Deliver(const MouseEvent& e) {
  MouseState& s = State();
  s.row = e.row;
  s.col = e.col;
  s.buttons = e.buttons;
}

}  // namespace

std::uint16_t MouseEventWord(const MouseEvent& e) {
  switch (e.kind) {
    case MouseEventKind::Press:
      if (e.buttons == 3) return MouseBoth;
      return e.button == ButtonRight ? MouseRight : MouseLeft;
    case MouseEventKind::Move:
    case MouseEventKind::Repeat: return e.buttons != 0 ? MouseHeld : 0;
    case MouseEventKind::Release: return 0;
  }
  return 0;
}

bool MouseInstalled() { return State().installed; }

void ShowMouse() {
  if (State().installed) State().visible = true;
}
void HideMouse() { State().visible = false; }
bool MouseVisible() { return State().visible; }

ScopedHideMouse::ScopedHideMouse() : was_visible_(MouseVisible()) { HideMouse(); }
ScopedHideMouse::~ScopedHideMouse() {
  if (was_visible_) ShowMouse();
}

void SetTextPointer(std::uint16_t screenMask, std::uint16_t cursorMask) {
  State().screen_mask = screenMask;
  State().cursor_mask = cursorMask;
}

PointerState Pointer() {
  const MouseState& s = State();
  PointerState p;
  p.shown = s.installed && s.visible && s.seen;
  p.row = s.live_row;
  p.col = s.live_col;
  p.screenMask = s.screen_mask;
  p.cursorMask = s.cursor_mask;
  return p;
}

void SetPointerCells(const std::array<std::uint16_t, 3>& cells) {
  State().cells = cells;
  State().cells_set = true;
}

void UsePointerCell(int index) {
  MouseState& s = State();
  if (!s.cells_set || index < 0 || index > 2) return;
  SetTextPointer(0x0000, s.cells[static_cast<std::size_t>(index)]);
}

int MouseRow() { return State().row; }
int MouseCol() { return State().col; }
std::uint8_t MouseButtons() { return State().buttons; }

bool MouseEventPending() {
  detail::PumpInput();
  return !State().queue.empty();
}

bool ButtonPressPending() {
  detail::PumpInput();
  for (const MouseEvent& e : State().queue)
    if (e.kind == MouseEventKind::Press) return true;
  return false;
}

std::optional<MouseEvent> ReadMouseEvent() {
  detail::PumpInput();
  MouseState& s = State();
  if (s.queue.empty()) return std::nullopt;
  MouseEvent e = s.queue.front();
  s.queue.pop_front();
  Deliver(e);
  return e;
}

MouseEvent WaitMouseEvent() {
  for (;;) {
    if (auto e = ReadMouseEvent()) return *e;
    detail::WaitForInput();
  }
}

void ClearMouseEvents() {
  detail::PumpInput();
  MouseState& s = State();
  if (!s.queue.empty()) Deliver(s.queue.back());
  s.queue.clear();
}

bool LeftPressedSinceLast() {
  detail::PumpInput();
  bool was = State().left_pressed;
  State().left_pressed = false;
  return was;
}

void WaitForButtonRelease() {
  MouseState& s = State();
  for (;;) {
    detail::PumpInput();
    while (!s.queue.empty()) {
      MouseEvent e = s.queue.front();
      s.queue.pop_front();
      Deliver(e);
      if (e.kind == MouseEventKind::Release && e.buttons == 0) return;
    }
    if (s.live_buttons == 0) {
      s.buttons = 0;
      return;
    }
    detail::WaitForInput();
  }
}

void SetMouseRepeatThreshold(int ticks) { State().threshold = ticks; }
int MouseRepeatThreshold() { return State().threshold; }

void ResetMouse(bool installed) {
  State() = MouseState{};
  State().installed = installed;
}

namespace detail {

void ReceiveMouse(const MouseInput& in) {
  MouseState& s = State();
  if (!s.installed) return;
  s.seen = true;
  s.live_row = in.row;
  s.live_col = in.col;
  MouseEvent e;
  e.row = in.row;
  e.col = in.col;
  e.button = in.button;
  switch (in.action) {
    case MouseAction::Press: {
      std::uint8_t bit = BitOf(in.button);
      if (s.live_buttons & bit) return;
      s.live_buttons |= bit;
      e.kind = MouseEventKind::Press;
      if (bit == 1) {
        s.left_pressed = true;
        s.repeat_count = 0;
        s.last_tick = ActiveBackend().GetClock().Ticks();
      }
      break;
    }
    case MouseAction::Release: {
      std::uint8_t bit = BitOf(in.button);
      if (!(s.live_buttons & bit)) return;
      s.live_buttons &= static_cast<std::uint8_t>(~bit);
      e.kind = MouseEventKind::Release;
      break;
    }
    case MouseAction::Move:
      // Plain movement only moves the pointer; with a button down it is an
      // event (the word 0xE700).
      if (s.live_buttons == 0) return;
      e.kind = MouseEventKind::Move;
      break;
  }
  e.buttons = s.live_buttons;
  e.seq = NextInputSequence();
  s.queue.push_back(e);
}

std::optional<std::uint64_t> FrontMouseSequence() {
  if (State().queue.empty()) return std::nullopt;
  return State().queue.front().seq;
}

void GenerateRepeats() {
  MouseState& s = State();
  if (!(s.live_buttons & 1)) return;
  std::int64_t t = ActiveBackend().GetClock().Ticks();
  s.repeat_count += t - s.last_tick;
  s.last_tick = t;
  if (s.repeat_count > s.threshold) {
    s.repeat_count = 0;
    if (s.queue.empty() || s.queue.back().kind != MouseEventKind::Repeat) {
      MouseEvent e;
      e.kind = MouseEventKind::Repeat;
      e.button = ButtonLeft;
      e.buttons = s.live_buttons;
      e.row = s.live_row;
      e.col = s.live_col;
      e.seq = NextInputSequence();
      s.queue.push_back(e);
    }
  }
}

std::optional<std::int64_t> NextRepeatDue() {
  const MouseState& s = State();
  if (!(s.live_buttons & 1)) return std::nullopt;
  std::int64_t needed = s.threshold + 1 - s.repeat_count;
  if (needed < 1) needed = 1;
  return base::Clock::TickStartMs(s.last_tick + needed);
}

}  // namespace detail

}  // namespace kit
