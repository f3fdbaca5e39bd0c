// The codes and texts with which the pager's commands prompt and report.
// Codes below 10000 stay pending in the window and end the command loop
// with 5; codes from 10000 on are only shown.
#pragma once

#include <cstdint>
#include <string_view>

namespace browser {

// Prompts: code, text, and the longest answer the prompt asks for.
inline constexpr std::uint16_t PagerPromptLine = 39000;
inline constexpr std::string_view PagerPromptLineText = "Zeilennummer: ";
inline constexpr std::uint8_t PagerPromptLineMax = 6;
inline constexpr std::uint16_t PagerPromptOptions = 39001;
inline constexpr std::string_view PagerPromptOptionsText = "Optionen: ";
inline constexpr std::uint8_t PagerPromptOptionsMax = 5;
inline constexpr std::uint16_t PagerPromptOutput = 39002;
inline constexpr std::string_view PagerPromptOutputText = "Name der Ausgabedatei: ";
inline constexpr std::uint16_t PagerPromptNewFile = 39004;
inline constexpr std::string_view PagerPromptNewFileText = "Neue Datei: ";
inline constexpr std::uint8_t PagerPromptNameMax = 79;
inline constexpr std::uint16_t PagerPromptSearch = 39010;
inline constexpr std::string_view PagerPromptSearchText = "Suchstring: ";
inline constexpr std::uint8_t PagerPromptSearchMax = 30;

// Errors beyond those of opening and reading the file.
inline constexpr std::uint16_t PagerNoSuchFile = 10002;
inline constexpr std::string_view PagerTextNoSuchFile = "Datei nicht gefunden";
// Output errors are this plus the I/O result.
inline constexpr std::uint16_t PagerOutputError = 10000;
inline constexpr std::string_view PagerTextWriteError = "Fehler beim Schreiben der Datei";
inline constexpr std::string_view PagerTextCloseError =
    "Fehler beim Schlie\xE1"
    "en der Datei";
inline constexpr std::uint16_t PagerConsoleOutput = 17101;
inline constexpr std::string_view PagerTextConsoleOutput = "Datei kann nicht angezeigt werden";
inline constexpr std::uint16_t PagerNotFound = 27100;
inline constexpr std::string_view PagerTextNotFound = "Suchstring nicht gefunden";
inline constexpr std::uint16_t PagerBadNumber = 27102;
inline constexpr std::string_view PagerTextBadNumber = "Unzul\x84ssige Zahl";

}  // namespace browser
