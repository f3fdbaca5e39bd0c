#include "support/notice_box.h"

#include <array>

#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/crt.h"
#include "kit/screen/screen.h"
#include "kit/screen/sound.h"
#include "kit/windows/window.h"
#include "support/box_kind.h"
#include "support/message_lines.h"
#include "support/window_openers.h"

namespace support {
namespace {

constexpr int kStepMs = 10;

// With keyEnds: a waiting key ends the notice; so does a mouse event, and
// after a click the notice waits for the release, then for the next key or
// mouse event (and its release). Only a new press counts: the moves,
// repeats and release of a button still held from the click that led to
// the notice end nothing.
bool EndedByUser() {
  if (!kit::KeyPressed() && kit::MouseEventPending() && !kit::ButtonPressPending())
    kit::ClearMouseEvents();
  if (!kit::KeyPressed() && !kit::MouseEventPending()) return false;
  if (!kit::KeyPressed() && kit::LeftPressedSinceLast()) {
    kit::WaitForButtonRelease();
    kit::WaitForKeyOrMouseEvent();
    if (!kit::KeyPressed() && kit::MouseEventPending()) kit::WaitForButtonRelease();
  }
  return true;
}

}  // namespace

void ShowNotice(std::string_view line1, std::string_view line2, std::string_view line3,
                std::string_view line4, std::uint16_t timeMs, bool keyEnds, std::uint8_t kind) {
  const std::array<MessageLine, 4> lines = {line1, line2, line3, line4};
  WindowColourSet colours;
  LoadWindowColours(colours);
  BoxKindColours(colours, kind);

  const int n = CountShownLines(lines);
  const int w = LongestLine(lines) + 4;
  const int y1 = kit::ScreenRows() / 2 - n / 2 - 1;
  const kit::Rect frame{40 - w / 2, y1, w / 2 + 40, y1 + n + 3};
  kit::Window window;
  OP_RawW(window, frame.x1, frame.y1, frame.x2, frame.y2, "", colours);
  kit::HiddenCursor();
  kit::HideMouse();

  // Written from the rectangle, so that a window that could not be built
  // leaves nothing worse than these cells.
  const int innerX1 = frame.x1 + 1, innerWidth = frame.Width() - 2;
  const std::uint8_t attr = kit::PairAttr(colours, kit::PairText);
  int row = frame.y1 + 2;
  for (const MessageLine& line : lines) {
    if (line.empty()) continue;
    const int len = static_cast<int>(line.size());
    const int col = len >= innerWidth ? innerX1 : innerX1 + (innerWidth - len) / 2;
    kit::FastWrite(line, row++, col, attr);
  }

  kit::FlushKeyboard();
  kit::ClearMouseEvents();
  kit::LeftPressedSinceLast();  // only presses from now on count
  std::uint32_t elapsed = 0;
  kit::ShowMouse();
  bool ended = false;
  do {
    kit::Delay(kStepMs);
    elapsed += kStepMs;
    if (keyEnds) ended = EndedByUser();
  } while (!ended && elapsed < timeMs);

  kit::FlushKeyboard();
  kit::ClearMouseEvents();
  window.Done();
  kit::NormalCursor();
}

}  // namespace support
