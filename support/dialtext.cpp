/*
 * Holds the record side of the text box: setting it up, collecting its buttons and lines, drawing
 * a range of lines and tearing it down. DialtextInit comes first, then the colours, then the
 * lines, because a line takes its attribute from the colour record at the moment it is added. The
 * lines live in a record list, and d.pending is the one buffer through which they go in and come
 * out.
 */
#include "support/dialtext.h"

#include <type_traits>

#include "kit/input/mouse.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/crt.h"
#include "kit/windows/scroll_bar.h"
#include "support/box_kind.h"

namespace support {

const std::uint8_t LineIndent = 2;
const std::uint8_t BoxMargin = 3;

static_assert(std::is_trivially_copyable_v<DialtextLine>, "lines are kept as records");

namespace {

// A \x escape swallows every hex digit after it; r and g are none, so each escape stays one byte.
constexpr std::string_view kListFullText = "Kein Speicher f\x81r weitere Eintr\x84ge!";

// Keeps the background half of an attribute: 0x4E gives 0x40.
std::uint8_t Upper(std::uint8_t attr) { return static_cast<std::uint8_t>(attr & 0xF0); }

void AddLine(std::string_view text, bool centred, Dialtext& d) {
  d.pending.attr = kit::PairAttr(d.colours, kit::PairPrompt);
  d.pending.centred = centred;
  d.pending.text = text;
  // Set once the notice below has gone in, so it is added once and later lines are dropped.
  if (d.listFull) return;
  if (RecordListAddReserved(&d.pending, d.lines)) return;
  // The notice takes the refused line's place and keeps its attribute and centring.
  d.pending.text = kListFullText;
  RecordListAdd(&d.pending, d.lines);
  d.listFull = true;
}

}  // namespace

// Leaves dialog, commands and barHolder alone; DialtextDone is what clears those.
void DialtextInit(std::uint8_t x, std::uint8_t y, std::uint8_t rows, std::string_view title,
                  DialtextLayout layout, Dialtext& d) {
  d.title = title.substr(0, 65);
  d.rows = rows;
  d.x1 = x;
  d.y1 = y;
  d.layout = layout;
  d.buttonCount = 0;
  d.contentWidth = 0;
  d.x2 = d.y2 = 0;
  d.left = d.top = d.right = d.bottom = 0;
  d.buttons.fill(DialtextButton{});
  d.listFull = d.opened = d.scrollBar = false;
  LoadWindowColours(d.colours);
  LoadDialogColours(d.dlgColours);
  kit::ColourByte(d.colours, kit::PairText) = 0x77;
  kit::ColourByte(d.colours, kit::PairFrame) = 0x7F;
  kit::ColourByte(d.colours, kit::PairHeader) = 0x70;
  kit::ColourByte(d.colours, kit::PairPrompt) = 0x30;
  // The shadow cell has to match the background around the button, so it follows the text pair:
  // 0x77 gives 0x70.
  kit::ColourByte(d.dlgColours, kit::DlgPairButtonShadow) =
      Upper(kit::ColourByte(d.colours, kit::PairText));
  kit::MonoByte(d.dlgColours, kit::DlgPairButtonShadow) =
      Upper(kit::MonoByte(d.colours, kit::PairText));
  RecordListInit(sizeof(DialtextLine), 1, d.lines);
}

void DialtextSetBoxKind(std::uint8_t kind, Dialtext& d) {
  BoxKindColours(d.colours, kind);
  BoxKindDialogColours(d.dlgColours, kind);
  // Worked out again after the patches, since the kind may have changed the text background.
  kit::ColourByte(d.dlgColours, kit::DlgPairButtonShadow) =
      Upper(kit::ColourByte(d.colours, kit::PairText));
}

void DialtextSetColours(std::uint8_t colourAttr, std::uint8_t monoAttr, Dialtext& d) {
  if (colourAttr != 0xFF) {
    kit::ColourByte(d.colours, kit::PairText) = colourAttr;
    kit::ColourByte(d.colours, kit::PairPrompt) = colourAttr;
    kit::ColourByte(d.dlgColours, kit::DlgPairButtonShadow) = Upper(colourAttr);
  }
  if (monoAttr != 0xFF) {
    kit::MonoByte(d.colours, kit::PairText) = monoAttr;
    kit::MonoByte(d.colours, kit::PairPrompt) = monoAttr;
    kit::MonoByte(d.dlgColours, kit::DlgPairButtonShadow) = Upper(monoAttr);
  }
}

void DialtextAddButton(std::string_view text, bool isDefault, std::uint8_t command, Dialtext& d) {
  if (d.buttonCount >= kDialtextMaxButtons) return;
  d.buttons[d.buttonCount] = DialtextButton{text, isDefault, command};
  ++d.buttonCount;
}

void DialtextAddLine(std::string_view text, Dialtext& d) { AddLine(text, false, d); }
void DialtextAddCentredLine(std::string_view text, Dialtext& d) { AddLine(text, true, d); }

std::int32_t DialtextLineCount(const Dialtext& d) {
  // A record size of 0 marks a list that was not set up, which counts as empty.
  return d.lines.recordSize == 0 ? 0 : d.lines.lastIndex - d.lines.firstIndex + 1;
}

kit::ScrollBar* DialtextBar(const Dialtext& d) {
  if (!d.barHolder || d.barHolder->ScrollBarCount() == 0) return nullptr;
  return d.barHolder->Bar(0);
}

void DialtextDrawLines(Dialtext& d, std::int32_t from, std::int32_t to) {
  for (std::int32_t i = from; i <= to; ++i) {
    // A line that can't be read leaves its row as it was.
    if (!RecordListGet(i, &d.pending, d.lines)) continue;
    const int row = d.top + static_cast<int>(i - from);
    kit::FastFill(d.contentWidth, ' ', row, d.left, d.pending.attr);
    base::Str<65> text = d.pending.text;
    const std::string_view v = text.view();
    // The first NUL in a line is cut out before drawing; the box width is measured without it too.
    if (const std::size_t nul = v.find('\0'); nul != std::string_view::npos) {
      text = base::Concat<65>(v.substr(0, nul), v.substr(nul + 1));
    }
    const int len = static_cast<int>(text.size());
    // With left 5 and contentWidth 24, a centred line of 10 starts at 5 + 7 = 12, a plain one at
    // 7.
    const int col = d.pending.centred ? d.left + (d.contentWidth - len) / 2 : d.left + LineIndent;
    kit::FastWrite(text, row, col, d.pending.attr);
  }
}

void DialtextDone(Dialtext& d) {
  RecordListDone(d.lines);
  kit::HideMouse();
  kit::ClearMouseEvents();
  d.barHolder.reset();
  d.dialog.Done();
  // The dialog was attached to this processor, so it is dropped only after dialog.Done.
  d.commands.reset();
  d.opened = false;
  if (kit::MouseInstalled()) kit::ShowMouse();
}

}  // namespace support
