// Stand-ins until the extraction and the member view are built: both
// commands do nothing. Weak, so that the real ones take their place.
#include "archive_window/archive_extraction.h"

namespace browser {

[[gnu::weak]] void ExtractArchive(ArchiveState&) {}
[[gnu::weak]] void ViewArchiveEntry(ArchiveState&) {}

}  // namespace browser
