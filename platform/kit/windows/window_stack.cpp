#include "kit/windows/window_stack.h"

#include <algorithm>
#include <vector>

namespace kit {

namespace {

std::vector<StackedWindow*>& Stack() {
  static std::vector<StackedWindow*> stack;
  return stack;
}

}  // namespace

void ResetWindows() { Stack().clear(); }

namespace detail {

void PushWindow(StackedWindow& w) {
  RemoveWindow(w);
  Stack().push_back(&w);
}

void RemoveWindow(StackedWindow& w) {
  auto& s = Stack();
  s.erase(std::remove(s.begin(), s.end(), &w), s.end());
}

bool IsTopWindow(const StackedWindow& w) { return !Stack().empty() && Stack().back() == &w; }

void WithWindowsAboveLifted(StackedWindow& w, const std::function<void()>& change) {
  auto& s = Stack();
  auto it = std::find(s.begin(), s.end(), &w);
  if (it == s.end()) {
    change();
    return;
  }
  std::vector<StackedWindow*> above(it + 1, s.end());
  for (auto a = above.rbegin(); a != above.rend(); ++a) (*a)->LiftOff();
  // The windows go back on also when change throws (a window's drawing
  // may end by an exception that its owner catches).
  struct PutBackAbove {
    std::vector<StackedWindow*>& windows;
    ~PutBackAbove() {
      for (StackedWindow* a : windows) a->PutBack();
    }
  } putBack{above};
  change();
}

}  // namespace detail
}  // namespace kit
