/*
 * Hands queued mouse events to the program and keeps two views of the mouse apart. The live
 * position and buttons change as input is received, while the delivered ones, which MouseRow,
 * MouseCol and MouseButtons report, change as events leave the queue. The functions that inspect
 * or drain the queue pump input first, so they also see what has just arrived.
 */
#include "kit/input/mouse.h"

#include <deque>

#include "kit/input/event_queues.h"
#include "kit/input/input.h"

namespace kit {
namespace {

using detail::MouseState;

MouseState& State() { return detail::Mouse(); }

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
  if (State().installed) detail::SetPointerVisible(true);
}
void HideMouse() { detail::SetPointerVisible(false); }
bool MouseVisible() { return detail::PointerVisible(); }

// The old state is saved before hiding. A nested scope saves false, so only the outermost one
// shows the pointer again.
ScopedHideMouse::ScopedHideMouse() : wasVisible_(MouseVisible()) { HideMouse(); }
ScopedHideMouse::~ScopedHideMouse() {
  if (wasVisible_) ShowMouse();
}

void SetPointerCells(const std::array<std::uint16_t, 3>& cells) {
  State().cells = cells;
  State().cellsSet = true;
}

void UsePointerCell(int index) {
  MouseState& s = State();
  if (!s.cellsSet || index < 0 || index > 2) return;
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
  return detail::ButtonPressQueued();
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
  // Delivering the newest event leaves position and buttons as if the whole queue had been read.
  if (!s.queue.empty()) Deliver(s.queue.back());
  s.queue.clear();
}

// The flag is set when the press is received, not when its event is read, so draining the queue
// does not reset it.
bool LeftPressedSinceLast() {
  detail::PumpInput();
  bool was = State().leftPressed;
  State().leftPressed = false;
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
      // Returning at once leaves events that follow the final release in the queue for the next
      // reader.
      if (e.kind == MouseEventKind::Release && e.buttons == 0) return;
    }
    // The queue is empty here, so with no live button no release is left to wait for, for example
    // after ClearMouseEvents has taken it. The delivered buttons are brought into line before
    // returning.
    if (s.liveButtons == 0) {
      s.buttons = 0;
      return;
    }
    detail::WaitForInput();
  }
}

void SetMouseRepeatThreshold(int ticks) { State().threshold = ticks; }
int MouseRepeatThreshold() { return State().threshold; }

void ResetMouse(bool installed) {
  // A fresh state also drops queued events, the pointer cells and the repeat threshold; installed
  // is set afterwards because its default is true.
  State() = MouseState{};
  State().installed = installed;
  detail::ResetPointer();
}

}  // namespace kit
