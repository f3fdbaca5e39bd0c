/*
 * Draws the close mark on a window frame and later recognises a click on it. The two halves meet
 * in the hot spot code: only a mark added with kit::SpotClose is found by the click test.
 */
#include "support/frame_marks.h"

#include "kit/input/mouse.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/frame.h"

namespace support {

void AddFrameMarks(kit::Frame& frame, std::uint8_t code, const WindowColourSet& colours) {
  frame.AddHeaderAt("[ ]", kit::HeaderTopLeft, 2, 0, kit::ColourByte(colours, kit::PairFrame),
                    kit::MonoByte(colours, kit::PairFrame));
  // Added after the brackets because it covers their blank middle cell.
  frame.AddHeaderAt("\xFE", kit::HeaderTopLeft, 3, 0, kit::ColourByte(colours, kit::PairHeader),
                    kit::MonoByte(colours, kit::PairHeader));
  frame.AddHotSpot(kit::HotSpot{kit::Corner::TopLeft, 2, 0, 3, 1, code});
}

bool CloseMarkClicked(kit::Command command, const kit::Window& window, CloseMarkSteps steps) {
  if (command != kit::CmdMouseClick && command != kit::CmdMousePressed) return false;
  if (window.HotSpotUnderMouse() != kit::SpotClose) return false;
  // Waiting comes before clearing, so that events arriving up to the release are dropped too.
  if (steps.waitRelease) kit::WaitForButtonRelease();
  if (steps.dropEvents) kit::ClearMouseEvents();
  return true;
}

}  // namespace support
