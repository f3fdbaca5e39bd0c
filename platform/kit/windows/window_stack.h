// The windows on the screen, bottom to top. Taking a window off or moving
// it when others lie above it lifts those first and puts them back after.
#pragma once

#include <functional>

namespace kit {

class Window;

// Forgets every window (kit start).
void ResetWindows();

namespace detail {
void PushWindow(Window& w);
void RemoveWindow(Window& w);
bool IsTopWindow(const Window& w);
// Lifts the windows above w (their screen images kept), runs change on w,
// then puts them back.
void WithWindowsAboveLifted(Window& w, const std::function<void()>& change);
}  // namespace detail

}  // namespace kit
