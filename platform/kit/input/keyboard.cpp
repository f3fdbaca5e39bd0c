/*
 * Takes key words from the shared key buffer, pumping or waiting for backend input when needed,
 * and builds key words from characters. KeyPressed pumps on each call, while KeyOrButtonWaiting
 * pumps only when the clock's millisecond has changed and otherwise looks at what is already
 * queued. The scan table supplies the high byte for printable characters, Ctrl letters and Alt
 * letters.
 */
#include "kit/input/keyboard.h"

#include <cctype>
#include <cstdint>
#include <deque>
#include <limits>

#include "kit/input/event_queues.h"
#include "kit/input/input.h"
#include "kit/input/mouse.h"
#include "kit/screen/active_backend.h"
#include "kit/screen/backend.h"

namespace kit {
namespace {

using detail::KeyBuffer;
std::deque<detail::BufferedKey>& Buffer() { return KeyBuffer(); }

// The millisecond in which KeyOrButtonWaiting last asked the terminal.
std::int64_t lastAskedMs = std::numeric_limits<std::int64_t>::min();

// Scan codes of the US layout for printable ASCII 0x20..0x7E.
constexpr std::uint8_t kScan[95] = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33,
    0x0C, 0x34, 0x35,                                                              // ' '../
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,                    // 0..9
    0x27, 0x27, 0x33, 0x0D, 0x34, 0x35, 0x03,                                      // :..@
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // A..M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // N..Z
    0x1A, 0x2B, 0x1B, 0x07, 0x0C, 0x29,                                            // [..`
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // a..m
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // n..z
    0x1A, 0x2B, 0x1B, 0x29};                                                       // {..~

}  // namespace

bool KeyPressed() {
  detail::PumpInput();
  return !Buffer().empty();
}

// The buffer is checked first, so a key already waiting is returned without polling the backend or
// presenting the screen.
std::uint16_t ReadKey() {
  while (Buffer().empty()) detail::WaitForInput();
  std::uint16_t w = Buffer().front().word;
  Buffer().pop_front();
  return w;
}

// KeyPressed pumps on each pass, so keys arriving during the flush are dropped too; mouse events
// stay in their own queue.
void FlushKeyboard() {
  while (KeyPressed()) Buffer().pop_front();
}

bool KeyOrButtonPressed() { return KeyPressed() || ButtonPressPending(); }

bool KeyOrButtonWaiting() {
  const std::int64_t now = ActiveBackend().GetClock().NowMs();
  if (now != lastAskedMs) {
    lastAskedMs = now;
    detail::PumpInput();
  }
  // ButtonPressQueued only scans the queue; ButtonPressPending would pump again and defeat the
  // once-per-millisecond limit.
  return !Buffer().empty() || detail::ButtonPressQueued();
}

void WaitForKeyOrMouseEvent() {
  detail::PumpInput();
  while (Buffer().empty() && !MouseEventPending()) detail::WaitForInput();
}

std::uint16_t KeyWordForChar(std::uint8_t ch) {
  // 'A' is 0x41, so index 33 gives scan code 0x1E and the word 0x1E41.
  if (ch >= 0x20 && ch <= 0x7E) return static_cast<std::uint16_t>(kScan[ch - 0x20] << 8 | ch);
  // Enter, Tab and Backspace also lie in the Ctrl-letter range below, so they are settled first:
  // 0x0D gives 0x1C0D here, where the formula would give 0x320D.
  switch (ch) {
    case 0x0D: return KeyEnter;
    case 0x0A: return KeyCtrlJ;
    case 0x09: return KeyTab;
    case 0x08: return KeyBackspace;
    case 0x1B: return KeyEsc;
    default: break;
  }
  // Control characters borrow the scan code of their letter: 0x03 uses that of 'c' and gives
  // 0x2E03.
  if (ch >= 0x01 && ch <= 0x1A)
    return static_cast<std::uint16_t>(kScan['a' - 0x20 + ch - 1] << 8 | ch);
  return ch;
}

std::uint16_t AltKeyWord(char letter) {
  auto c = static_cast<unsigned char>(letter);
  // The character byte stays 0 and case does not matter: 'h' and 'H' both give 0x2300.
  if (std::isalpha(c)) return static_cast<std::uint16_t>(kScan[std::tolower(c) - 0x20] << 8);
  if (c >= '1' && c <= '9') return static_cast<std::uint16_t>((0x78 + (c - '1')) << 8);
  if (c == '0') return 0x8100;
  return 0;
}

void ResetKeyboard() {
  Buffer().clear();
  // Forgetting the last millisecond makes the next KeyOrButtonWaiting pump even if the clock has
  // not moved since.
  lastAskedMs = std::numeric_limits<std::int64_t>::min();
}

}  // namespace kit
