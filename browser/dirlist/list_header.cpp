/*
 * Writes the first header of the list's frame and presents it; without a list the calls do
 * nothing.
 */
#include "dirlist/list_header.h"

#include "dirlist/browser_controls.h"
#include "kit/screen/active_backend.h"

namespace browser {

void SetListHeaderText(std::string_view text) {
  if (!DirPickList) return;
  DirPickList->GetFrame().SetHeaderText(0, text);
  kit::PresentScreen(kit::Presentation::IfDue);
}

// Colours go first, so that the text is presented in them.
void ListHeaderBusy(std::string_view text) {
  if (DirPickList) DirPickList->GetFrame().SetHeaderColours(0, 0x4E, 0xF0);
  SetListHeaderText(text);
}

void ListHeaderDone() {
  if (DirPickList) DirPickList->GetFrame().SetHeaderColours(0, ListColours[6], ListColours[7]);
  SetListHeaderText("");
}

}  // namespace browser
