// The archive window's own command numbers: its buttons and keys.
#pragma once

#include "kit/input/command_numbers.h"

namespace browser {

inline constexpr kit::Command CmdExtract = 201;      // " &Entpacken ", Enter, the first pass
inline constexpr kit::Command CmdMark = 203;         // " &Markiere "
inline constexpr kit::Command CmdLeave = 204;        // " &Abbruch "
inline constexpr kit::Command CmdUnmark = 206;       // " &Demarkiere "
inline constexpr kit::Command CmdViewEntry = 210;    // " &Zeigen ", F3
inline constexpr kit::Command CmdSearchAgain = 211;  // F6

// The window's controls, numbered in the order the dialog adds them.
inline constexpr int ArchiveListField = 0;
inline constexpr int ArchiveSizeField = 1;
inline constexpr int EntryCountField = 2;
inline constexpr int PackedField = 3;
inline constexpr int RatioField = 4;
inline constexpr int CrcField = 5;
inline constexpr int ExtractButton = 6;
inline constexpr int ViewButton = 7;
inline constexpr int MarkButton = 8;
inline constexpr int UnmarkButton = 9;
inline constexpr int LeaveButton = 10;

}  // namespace browser
