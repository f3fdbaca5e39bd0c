/*
 * Counts milliseconds from construction on the monotonic clock, so changing the system's date or
 * time cannot make them jump.
 */
#include "base/clock.h"

#include <chrono>
#include <thread>

namespace base {
namespace {

std::int64_t SteadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SteadyClock::SteadyClock() : startUs_(SteadyMicros()) {}

// Truncates: 1999 elapsed microseconds give 1.
std::int64_t SteadyClock::NowMs() { return (SteadyMicros() - startUs_) / 1000; }

void SteadyClock::Delay(std::int64_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace base
