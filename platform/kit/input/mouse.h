// The mouse: presence, the pointer (an overlay with show/hide), button
// state, the queue of events, and the auto-repeat of a held left button.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "kit/input/event_queues.h"
#include "kit/screen/backend.h"
#include "kit/screen/pointer.h"

namespace kit {

// Mouse words, looked up in key sets like keys
inline constexpr std::uint16_t MousePressed = 0xE800;  // a button went down
inline constexpr std::uint16_t MouseHeld = 0xE700;     // moved or held with a button down
inline constexpr std::uint16_t MouseLeft = 0xEF00;
inline constexpr std::uint16_t MouseRight = 0xEE00;
inline constexpr std::uint16_t MouseBoth = 0xED00;

// The word a press looks up first (0xEF00, 0xEE00 or 0xED00 when the
// second button went down while the first was held), and 0xE700 for a move
// or a repeat with a button down; 0 for events that give no command.
std::uint16_t MouseEventWord(const MouseEvent& e);

bool MouseInstalled();

// The pointer: a visible flag (show and hide do not count), drawn only
// after the first mouse event.
void ShowMouse();
void HideMouse();
bool MouseVisible();
// Hides the pointer for a scope and restores the previous state.
class ScopedHideMouse {
 public:
  ScopedHideMouse();
  ScopedHideMouse(const ScopedHideMouse&) = delete;
  ScopedHideMouse& operator=(const ScopedHideMouse&) = delete;
  ~ScopedHideMouse();

 private:
  bool wasVisible_;
};

// The pointer cells of a command processor: 0 normal, 1 while a window is
// dragged, 2 while it is resized. UsePointerCell applies one as the text
// pointer (screen mask 0) when cells were set.
void SetPointerCells(const std::array<std::uint16_t, 3>& cells);
void UsePointerCell(int index);

// Position of the last mouse event handed to the program (screen, from 1).
int MouseRow();
int MouseCol();
// Buttons down as far as the program has read the events.
std::uint8_t MouseButtons();

bool MouseEventPending();
bool ButtonPressPending();
// Takes the next event, without waiting.
std::optional<MouseEvent> ReadMouseEvent();
// Waits for the next mouse event and takes it.
MouseEvent WaitMouseEvent();
void ClearMouseEvents();
// The left button went down since the last call.
bool LeftPressedSinceLast();
// Waits until no button is down, taking the events up to the release.
void WaitForButtonRelease();

// Ticks a held left button must exceed before a repeat event (start: 1).
void SetMouseRepeatThreshold(int ticks);
int MouseRepeatThreshold();

// Back to the start state (kit start).
void ResetMouse(bool installed);

}  // namespace kit
