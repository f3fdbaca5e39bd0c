// Mouse commands of the pager: scroll-bar arrows and tracks, the frame's
// hot spots, clicks elsewhere.
#include <algorithm>
#include <cstdint>

#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/windows/frame.h"
#include "kit/windows/window.h"
#include "pager/text_pager.h"

namespace browser {

bool TextPager::HandleMouse(kit::Command command) {
  const kit::MouseEvaluation ev = EvaluateMouse(command);
  if (ev.handled) return false;  // the frame dragged or resized the window
  switch (ev.area) {
    case kit::MouseAreaNone:
      return (kit::Window::Options() & kit::WinOptEndOnAreaClick) &&
             (ev.item <= 7 || ev.item == kit::MouseItemOutside || ev.item == kit::MouseItemShadow);
    case kit::MouseAreaUpArrow:
      if (options_ & PagerPageArrows)
        PageUp();
      else
        ScrollUp();
      return false;
    case kit::MouseAreaDownArrow:
      if (options_ & PagerPageArrows)
        PageDown();
      else
        ScrollDown();
      return false;
    case kit::MouseAreaLeftArrow: ScrollLeft(10); return false;
    case kit::MouseAreaRightArrow: ScrollRight(10); return false;
    case kit::MouseAreaTrack:
      if (ev.item == kit::MouseItemLeftBar || ev.item == kit::MouseItemRightBar) {
        // The track maps to byte positions; in hexadecimal display to the
        // next row start at or after the position.
        std::int64_t p = ev.value;
        if (options_ & PagerHex) {
          p += RowBytes() - 1;
          p = p > INT32_MAX ? INT32_MAX : RowStart(static_cast<std::int32_t>(p));
        }
        if (p <= 0) {
          GotoTop();
        } else if (p >= state_.lastPos) {
          GotoEnd(true);
          DrawContents();
        } else {
          if (MoveToPos(static_cast<std::int32_t>(p))) DrawContents();
        }
      } else {
        state_.hOffset =
            static_cast<std::int16_t>(std::clamp<std::int32_t>(ev.value, 0, maxOffset_));
        DrawContents();
      }
      return false;
    default: return command != kit::CmdMouseMoved;  // a hot spot of the frame
  }
}

}  // namespace browser
