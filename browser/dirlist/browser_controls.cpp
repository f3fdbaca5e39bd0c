/*
 * Holds the shared window, controls and colours; the list and memo pointers are null outside a
 * run, which DirListHeader allows for.
 */
#include "dirlist/browser_controls.h"

namespace browser {

std::optional<kit::Dialog> BrowserDialog;
kit::PickList* DirPickList = nullptr;
kit::Memo* DescriptionMemo = nullptr;
support::WindowColourSet BrowserColours;
support::DialogColourSet BrowserDialogColours;
support::WindowColourSet ListColours;

support::ListHeader DirListHeader() {
  return {DirPickList ? &DirPickList->GetFrame() : nullptr, &ListColours, ""};
}

}  // namespace browser
