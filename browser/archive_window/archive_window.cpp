// Placeholder until the archive window is built: archives do not open.
#include "archive_window/archive_window.h"

#include "archive_window/archive_open.h"

namespace browser {

bool OpenZipArchive(std::string_view, ArchiveState&) { return false; }
bool OpenLzhArchive(std::string_view, ArchiveState&) { return false; }
void CloseZipArchive(ArchiveState& state) { state = ArchiveState{}; }
void CloseLzhArchive(ArchiveState& state) { state = ArchiveState{}; }
void RunArchiveWindow(std::uint8_t, ArchiveState&) {}
void InitArchiveWindowUnit() {}

}  // namespace browser
