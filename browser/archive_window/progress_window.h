// The progress window of an extraction or a member view: the archive, the
// target, "n von m" with the byte sum, the member now written and two
// bars, "Aktuell" for its bytes and "Gesamt" for the members started.
#pragma once

#include <cstdint>
#include <string_view>

#include "archive_window/progress_info.h"

namespace browser {

// Opens the window for files members of bytes bytes in all. When the kit
// cannot build it, a report is shown and a key awaited; the run then goes
// on without the window.
void OpenProgressWindow(std::int32_t files, std::string_view archive, std::string_view target,
                        std::uint64_t bytes, ProgressInfo& info);
// A member starts: counts it (an empty name counts nothing) and shows it.
void ProgressFileStarted(std::string_view name, ProgressInfo& info);
// done of total bytes of the member now written (both as the engine counts
// them, unsigned 32-bit).
void ProgressPercent(std::uint32_t done, std::uint32_t total, ProgressInfo& info);
void CloseProgressWindow(ProgressInfo& info);

}  // namespace browser
