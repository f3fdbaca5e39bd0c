/*
 * Routes tones, pauses and clock readings to the active backend.
 */
#include "kit/screen/sound.h"

#include "kit/screen/active_backend.h"

namespace kit {

void Sound(int hz, int ms) { ActiveBackend().Beep(hz, ms); }
void ErrorSound() { Sound(700, 100); }
void KitBeep() { Sound(800, 100); }

void Delay(int ms) {
  // Now rather than IfDue: the frame must be out before the pause begins.
  PresentScreen(Presentation::Now);
  ActiveBackend().GetClock().Delay(ms);
}

std::int64_t NowMs() { return ActiveBackend().GetClock().NowMs(); }
std::int64_t TimerTicks() { return ActiveBackend().GetClock().Ticks(); }

}  // namespace kit
