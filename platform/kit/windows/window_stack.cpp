#include "kit/windows/window_stack.h"

#include <algorithm>
#include <vector>

#include "kit/windows/window.h"

namespace kit {

struct WindowStackAccess {
  static void Lift(Window& w) {
    w.image_ = Screen().Save(w.FrameRect());
    w.RestoreUnder();
  }
  static void PutBack(Window& w) {
    w.SaveUnder();
    Screen().Restore(w.FrameRect(), w.image_);
    w.image_.clear();
    w.frame_.DrawShadow();
  }
};

namespace {

std::vector<Window*>& Stack() {
  static std::vector<Window*> stack;
  return stack;
}

}  // namespace

void ResetWindows() { Stack().clear(); }

namespace detail {

void PushWindow(Window& w) {
  RemoveWindow(w);
  Stack().push_back(&w);
}

void RemoveWindow(Window& w) {
  auto& s = Stack();
  s.erase(std::remove(s.begin(), s.end(), &w), s.end());
}

bool IsTopWindow(const Window& w) { return !Stack().empty() && Stack().back() == &w; }

void WithWindowsAboveLifted(Window& w, const std::function<void()>& change) {
  auto& s = Stack();
  auto it = std::find(s.begin(), s.end(), &w);
  if (it == s.end()) {
    change();
    return;
  }
  std::vector<Window*> above(it + 1, s.end());
  for (auto a = above.rbegin(); a != above.rend(); ++a) WindowStackAccess::Lift(**a);
  // The windows go back on also when change throws (a window's drawing
  // may end by an exception that its owner catches).
  struct PutBackAbove {
    std::vector<Window*>& windows;
    ~PutBackAbove() {
      for (Window* a : windows) WindowStackAccess::PutBack(*a);
    }
  } putBack{above};
  change();
}

}  // namespace detail
}  // namespace kit
