// Placeholder until the viewer is built: viewing shows nothing.
#include "viewer/viewer.h"

namespace browser {

void ViewFile(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, bool, bool,
              std::string_view) {}

void InitViewerUnit() {}

}  // namespace browser
