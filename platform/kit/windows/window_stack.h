// The windows on the screen, bottom to top. Taking a window off or moving
// it when others lie above it lifts those first and puts them back after.
#pragma once

#include <functional>

namespace kit {

// A window as the stack handles it: taken off the screen with its image
// kept, and put back.
class StackedWindow {
 public:
  virtual void LiftOff() = 0;
  virtual void PutBack() = 0;

 protected:
  ~StackedWindow() = default;
};

// Forgets every window (kit start).
void ResetWindows();

namespace detail {
void PushWindow(StackedWindow& w);
void RemoveWindow(StackedWindow& w);
bool IsTopWindow(const StackedWindow& w);
// Lifts the windows above w (their screen images kept), runs change on w,
// then puts them back.
void WithWindowsAboveLifted(StackedWindow& w, const std::function<void()>& change);
}  // namespace detail

}  // namespace kit
