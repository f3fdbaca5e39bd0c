// Time for the screen and input layer: milliseconds since an arbitrary
// start, pauses, and the PC timer tick (18.2 per second) that the mouse's
// auto-repeat counts.
//
// Every wait of the program goes through one Clock, so tests can run on a
// virtual clock on which a pause costs no real time.
#pragma once

#include <cstdint>

namespace base {

// Length of one timer tick in microseconds (65536 / 1193182 s).
inline constexpr std::int64_t kTickMicros = 54925;

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the clock's start.
  virtual std::int64_t NowMs() = 0;
  // Pauses for ms milliseconds (nothing for ms <= 0).
  virtual void Delay(std::int64_t ms) = 0;

  // Timer ticks since the clock's start.
  std::int64_t Ticks() { return NowMs() * 1000 / kTickMicros; }
  // The time at which tick t begins, in milliseconds (rounded up).
  static std::int64_t TickStartMs(std::int64_t t) { return (t * kTickMicros + 999) / 1000; }
};

// Real time from the system's monotonic clock.
class SteadyClock final : public Clock {
 public:
  SteadyClock();
  std::int64_t NowMs() override;
  void Delay(std::int64_t ms) override;

 private:
  std::int64_t startUs_;
};

// Time that moves only when told: Delay advances it at once.
class VirtualClock final : public Clock {
 public:
  std::int64_t NowMs() override { return now_; }
  void Delay(std::int64_t ms) override {
    if (ms > 0) now_ += ms;
  }
  // Moves the time forward to t (never back).
  void AdvanceTo(std::int64_t t) {
    if (t > now_) now_ = t;
  }
  void Reset() { now_ = 0; }

 private:
  std::int64_t now_ = 0;
};

}  // namespace base
