// Dialtext: the program's modal box for a few lines of text and a row of
// push buttons. The caller holds the record, prepares it, adds buttons and
// lines, runs it (once or again) and destroys it. The box centres itself,
// shows at most 16 lines at a time and scrolls through the rest with the
// cursor keys, the page keys and the mouse.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/byte_string.h"
#include "kit/dialogs/dialog.h"
#include "kit/input/command_processor.h"
#include "kit/windows/frame.h"
#include "support/colour_sets.h"
#include "support/record_list.h"

namespace support {

struct DialtextButton {
  base::Str<30> text;  // "&" before the hot letter
  bool isDefault = false;
  std::uint8_t command = 0;
};

struct DialtextLine {
  std::uint8_t attr = 0;  // fixed when the line is added
  bool centred = false;
  base::Str<65> text;
};

enum DialtextLayout : std::uint8_t { ButtonsBelow = 0 };

// Columns between the edge of the line area and a left-aligned line, and
// between the frame and the line area.
extern const std::uint8_t LineIndent;
extern const std::uint8_t BoxMargin;

inline constexpr int kDialtextMaxButtons = 5;
inline constexpr int kDialtextMaxRows = 16;

// Every field is set by the operations below, never by the caller.
struct Dialtext {
  std::uint8_t buttonCount = 0;
  std::uint8_t rows = 0;  // asked for (0: as needed), then 0..16 once built
  std::uint8_t contentWidth = 0;
  std::uint8_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;            // interior; 0: centre
  std::uint8_t left = 0, top = 0, right = 0, bottom = 0;  // the line area
  std::array<DialtextButton, kDialtextMaxButtons> buttons{};
  DialtextLayout layout = ButtonsBelow;
  bool listFull = false;
  bool opened = false;
  bool scrollBar = false;
  std::optional<kit::CommandProcessor> commands;
  kit::Dialog dialog;
  std::optional<kit::Frame> barHolder;  // invisible frame carrying the scroll bar
  RecordList lines;
  base::Str<80> title;
  DialtextLine pending;
  WindowColourSet colours{};
  DialogColourSet dlgColours{};
};

void DialtextInit(std::uint8_t x, std::uint8_t y, std::uint8_t rows, std::string_view title,
                  DialtextLayout layout, Dialtext& d);
void DialtextSetBoxKind(std::uint8_t kind, Dialtext& d);
// 0xFF leaves the colour (or monochrome) attribute as it is.
void DialtextSetColours(std::uint8_t colourAttr, std::uint8_t monoAttr, Dialtext& d);
// Ignored once the box has 5 buttons.
void DialtextAddButton(std::string_view text, bool isDefault, std::uint8_t command, Dialtext& d);
void DialtextAddLine(std::string_view text, Dialtext& d);
void DialtextAddCentredLine(std::string_view text, Dialtext& d);
// Builds the box on first use and runs it; the low byte of the command it
// ended with (5 when the box could not be built).
std::uint8_t DialtextRun(Dialtext& d);
void DialtextDone(Dialtext& d);
// Builds and draws the box.
void DialtextOpen(Dialtext& d);
// The report of a box whose dialog holds an error; nothing otherwise.
void DialtextFatalReport(Dialtext& d);

// The number of lines the box holds.
std::int32_t DialtextLineCount(const Dialtext& d);
// Draws lines from..to in the line area, from its top row.
void DialtextDrawLines(Dialtext& d, std::int32_t from, std::int32_t to);
// The box's keys (Up, Down, PgUp, PgDn, Home, End, the held mouse button,
// Space, Esc) and their commands.
std::span<const kit::KeyBinding> DialtextKeys();
// Binds them in the shared dialog key set.
void DialtextBindKeys(Dialtext& d);
// The bar of the box (null without one).
kit::ScrollBar* DialtextBar(const Dialtext& d);

}  // namespace support
