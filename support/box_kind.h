// Box kinds: the colour scheme of every box, applied over the standard
// colour records.
#pragma once

#include <cstdint>

#include "support/colour_sets.h"

namespace support {

enum BoxKind : std::uint8_t {
  BoxGrey = 0,
  BoxStandard = 1,  // the standard colours, black on cyan; also any kind above 4
  BoxGreen = 2,
  BoxRed = 3,   // errors and questions
  BoxBlue = 4,  // information
};

// Overwrites the bytes of the record that the kind recolours; kind 1 and
// kinds above 4 change nothing.
void BoxKindColours(WindowColourSet& colours, std::uint8_t kind);

// The same for a dialog record; kinds 0, 1 and above 4 change nothing.
void BoxKindDialogColours(DialogColourSet& dlgColours, std::uint8_t kind);

}  // namespace support
