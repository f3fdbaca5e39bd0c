// What arrives from the backend, waiting to be read: the keyboard buffer,
// the mouse's state and event queue, and the arrival numbers that order keys
// and mouse events. The input pump fills them; the keyboard and the mouse
// read them.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "kit/screen/backend.h"

namespace kit {

enum class MouseEventKind : std::uint8_t { Press, Release, Move, Repeat };

struct MouseEvent {
  MouseEventKind kind = MouseEventKind::Move;
  int button = 0;            // the button that went down or up
  std::uint8_t buttons = 0;  // buttons down after the event (bit 0 left, bit 1 right)
  int row = 1, col = 1;
  std::uint64_t seq = 0;  // order of arrival among keys and mouse events
};

namespace detail {

// Numbers every key and mouse event in the order of arrival.
std::uint64_t NextInputSequence();

struct BufferedKey {
  std::uint16_t word;
  std::uint64_t seq;
};
std::deque<BufferedKey>& KeyBuffer();
void PushKey(std::uint16_t word);
bool KeyBuffered();
// Arrival number of the first waiting key.
std::optional<std::uint64_t> FrontKeySequence();

struct MouseState {
  bool installed = true;
  int liveRow = 1, liveCol = 1;
  std::uint8_t liveButtons = 0;
  int row = 1, col = 1;
  std::uint8_t buttons = 0;
  std::deque<MouseEvent> queue;
  bool leftPressed = false;
  int threshold = 1;
  std::int64_t repeatCount = 0;
  std::int64_t lastTick = 0;
  std::array<std::uint16_t, 3> cells{};
  bool cellsSet = false;
};
MouseState& Mouse();
void ReceiveMouse(const MouseInput& in);
// Arrival number of the first waiting event.
std::optional<std::uint64_t> FrontMouseSequence();
// A button press waits among the events already received.
bool ButtonPressQueued();
// Posts repeat events for a held left button as ticks pass.
void GenerateRepeats();
// When a wait must end for the next repeat, if a button is held.
std::optional<std::int64_t> NextRepeatDue();

}  // namespace detail
}  // namespace kit
