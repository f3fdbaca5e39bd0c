/*
 * Keeps the waiting keys and the mouse state in function-local statics and turns raw mouse input
 * into queued events. Keys and mouse events draw their numbers from one counter, so comparing the
 * two front numbers tells which arrived first. ReceiveMouse updates the live position and buttons
 * before it queues an event, and GenerateRepeats then adds events for a held left button from the
 * same state. NextRepeatDue uses the same tick count to tell a wait when to end.
 */
#include "kit/input/event_queues.h"

#include "base/clock.h"
#include "kit/screen/active_backend.h"
#include "kit/screen/pointer.h"

namespace kit::detail {
namespace {

std::uint8_t BitOf(int button) { return button == ButtonRight ? 2 : 1; }

}  // namespace

// The first number is 1, so the default 0 of a MouseEvent marks one not yet numbered.
std::uint64_t NextInputSequence() {
  static std::uint64_t seq = 0;
  return ++seq;
}

std::deque<BufferedKey>& KeyBuffer() {
  static std::deque<BufferedKey> keys;
  return keys;
}

void PushKey(std::uint16_t word) { KeyBuffer().push_back({word, NextInputSequence()}); }
bool KeyBuffered() { return !KeyBuffer().empty(); }

std::optional<std::uint64_t> FrontKeySequence() {
  if (KeyBuffer().empty()) return std::nullopt;
  return KeyBuffer().front().seq;
}

MouseState& Mouse() {
  static MouseState s;
  return s;
}

void ReceiveMouse(const MouseInput& in) {
  MouseState& s = Mouse();
  if (!s.installed) return;
  PlacePointer(in.row, in.col);
  s.liveRow = in.row;
  s.liveCol = in.col;
  MouseEvent e;
  e.row = in.row;
  e.col = in.col;
  e.button = in.button;
  switch (in.action) {
    case MouseAction::Press: {
      std::uint8_t bit = BitOf(in.button);
      // A press of a button already down is dropped, so it neither queues twice nor restarts the
      // repeat count.
      if (s.liveButtons & bit) return;
      s.liveButtons |= bit;
      e.kind = MouseEventKind::Press;
      if (bit == 1) {
        s.leftPressed = true;
        s.repeatCount = 0;
        s.lastTick = ActiveBackend().GetClock().Ticks();
      }
      break;
    }
    case MouseAction::Release: {
      std::uint8_t bit = BitOf(in.button);
      if (!(s.liveButtons & bit)) return;
      s.liveButtons &= static_cast<std::uint8_t>(~bit);
      e.kind = MouseEventKind::Release;
      break;
    }
    case MouseAction::Move:
      // Plain movement only moves the pointer; with a button down it is an
      // event (the word 0xE700).
      if (s.liveButtons == 0) return;
      e.kind = MouseEventKind::Move;
      break;
  }
  // Read after the switch has changed liveButtons: the release of the last button carries 0, which
  // WaitForButtonRelease looks for.
  e.buttons = s.liveButtons;
  e.seq = NextInputSequence();
  s.queue.push_back(e);
}

std::optional<std::uint64_t> FrontMouseSequence() {
  if (Mouse().queue.empty()) return std::nullopt;
  return Mouse().queue.front().seq;
}

bool ButtonPressQueued() {
  for (const MouseEvent& e : Mouse().queue)
    if (e.kind == MouseEventKind::Press) return true;
  return false;
}

void GenerateRepeats() {
  MouseState& s = Mouse();
  if (!(s.liveButtons & 1)) return;
  std::int64_t t = ActiveBackend().GetClock().Ticks();
  s.repeatCount += t - s.lastTick;
  s.lastTick = t;
  // With threshold 1 and a press at tick 100, the count is 1 at tick 101 and 2 at tick 102, where
  // the first repeat is posted.
  if (s.repeatCount > s.threshold) {
    s.repeatCount = 0;
    // A repeat still waiting at the back is not doubled, so a slow reader finds no pile of them;
    // the count restarts either way.
    if (s.queue.empty() || s.queue.back().kind != MouseEventKind::Repeat) {
      MouseEvent e;
      e.kind = MouseEventKind::Repeat;
      e.button = ButtonLeft;
      e.buttons = s.liveButtons;
      e.row = s.liveRow;
      e.col = s.liveCol;
      e.seq = NextInputSequence();
      s.queue.push_back(e);
    }
  }
}

std::optional<std::int64_t> NextRepeatDue() {
  const MouseState& s = Mouse();
  if (!(s.liveButtons & 1)) return std::nullopt;
  // The count must exceed the threshold, hence the + 1: threshold 1, count 0 and lastTick 100 give
  // tick 102.
  std::int64_t needed = s.threshold + 1 - s.repeatCount;
  if (needed < 1) needed = 1;
  return base::Clock::TickStartMs(s.lastTick + needed);
}

}  // namespace kit::detail
