// The keyboard buffer. Keys are 16-bit key words (scan code * 256 +
// character); the names of the words are in constants.h.
#pragma once

#include <cstdint>
#include <optional>

#include "kit/constants.h"

namespace kit {

// A key waits in the buffer (does not wait itself).
bool KeyPressed();
// Waits for a key and returns its word.
std::uint16_t ReadKey();
// Reads and drops every waiting key.
void FlushKeyboard();
// A key or a mouse button press waits.
bool KeyOrButtonPressed();
// Waits until a key or a mouse event waits (consumes nothing).
void WaitForKeyOrMouseEvent();

// The character byte and the scan code of a key word.
inline std::uint8_t KeyChar(std::uint16_t word) { return static_cast<std::uint8_t>(word & 0xFF); }
inline std::uint8_t KeyScan(std::uint16_t word) { return static_cast<std::uint8_t>(word >> 8); }
// The word a PC keyboard gives for a typed code-page-437 character: the
// scan code of its key on a US layout (0 for characters typed otherwise).
std::uint16_t KeyWordForChar(std::uint8_t ch);
// The word of Alt and a letter or digit (0 when there is none).
std::uint16_t AltKeyWord(char letter);

// Empties the buffer (kit start).
void ResetKeyboard();

namespace detail {
void PushKey(std::uint16_t word);
bool KeyBuffered();
// Arrival number of the first waiting key.
std::optional<std::uint64_t> FrontKeySequence();
}  // namespace detail

}  // namespace kit
