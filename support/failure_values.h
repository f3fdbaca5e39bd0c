// The second half of the reports that windows print when the kit cannot
// build them: the kit's status values, the free memory and a warning when
// it runs low, then the prompt for a key.
#pragma once

#include <cstdint>

namespace support {

// Below this many free bytes the report warns the user.
inline constexpr std::int32_t kLowMemoryBytes = 80000;

// Writes at the cursor of the text window, each line ending with CR LF:
// "Fehlerwerte:", InitStatus, the raw error, the free heap (all free
// blocks together) with an empty line after it, the warning when less
// than kLowMemoryBytes are free, and " <Taste>".
void WriteFailureValues(std::uint16_t initStatus, std::uint16_t rawError);

// The text window of the reports: (1, 1)-(60, 19), cleared in attribute
// 0x0F.
void OpenReportWindow();
// Clears the report window and makes the text window the whole screen.
void CloseReportWindow();

}  // namespace support
