// The windows on the screen, bottom to top.
#pragma once

namespace kit {

// Forgets every window (kit start).
void ResetWindows();

}  // namespace kit
