#include "dirlist/browser_controls.h"

namespace browser {

std::optional<kit::Dialog> BrowserDialog;
kit::PickList* DirPickList = nullptr;
kit::Memo* DescriptionMemo = nullptr;
support::WindowColourSet BrowserColours;
support::DialogColourSet BrowserDialogColours;
support::WindowColourSet ListColours;

}  // namespace browser
