// Sound and pauses, through the backend's clock so that tests pay no time.
#pragma once

#include <cstdint>

namespace kit {

// A tone of hz for ms milliseconds.
void Sound(int hz, int ms);
// The error sound: 700 Hz for 100 ms.
void ErrorSound();
// The kit's beep (BEL in teletype output, the default error procedure).
void KitBeep();

// Shows the screen, then pauses ms milliseconds.
void Delay(int ms);
// Milliseconds and timer ticks of the backend's clock.
std::int64_t NowMs();
std::int64_t TimerTicks();

}  // namespace kit
