// The program's standard colour records for windows and dialogs.
//
// A colour record holds pairs of attribute bytes: pair k is byte 2k for
// colour screens and byte 2k + 1 for monochrome screens, in the window
// kit's order. Every window gets its own copy.
#pragma once

#include <cstdint>

#include "kit/screen/colour_set.h"

namespace support {

using WindowColourSet = kit::WindowColourSet;  // 31 pairs
using DialogColourSet = kit::DialogColourSet;  // 11 pairs

extern const WindowColourSet DefaultWindowColours;
extern const DialogColourSet DefaultDialogColours;

// Copies the standard record into the caller's.
void LoadWindowColours(WindowColourSet& colours);
void LoadDialogColours(DialogColourSet& dlgColours);

// Start-up of the colour-set module: the kit's mouse repeat threshold 1 (a held button repeats
// every second timer tick) and the triangle arrows on scroll bars.
void InitColourSetUnit();

}  // namespace support
