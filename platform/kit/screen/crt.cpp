/*
 * Teletype output and direct writes share one virtual screen. Teletype calls keep their attribute
 * and window in one static state and move the text cursor that the screen module owns. Write sends
 * line feeds and wraps through NewLine, which moves the cursor down or scrolls the window with
 * ScrollArea. Direct writes take position and attribute from the caller and leave cursor and
 * window alone.
 */
#include "kit/screen/crt.h"

#include <algorithm>
#include <vector>

#include "kit/screen/sound.h"

namespace kit {
namespace {

using detail::TextCursor;

struct CrtState {
  std::uint8_t attr = 0x07;
  Rect window{1, 1, 80, 25};
};

CrtState& State() {
  static CrtState s;
  return s;
}

// The column stays as it is; callers that want the left edge set it themselves. A cursor on or
// below the window's last row scrolls the window and keeps its row.
void NewLine(CrtState& s) {
  if (TextCursor().row < s.window.y2) {
    ++TextCursor().row;
  } else {
    ScrollArea(s.window, 1, s.attr);
  }
}

}  // namespace

std::uint8_t TextAttr() { return State().attr; }
void SetTextAttr(std::uint8_t attr) { State().attr = attr; }

void SetTextWindow(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > ScreenCols() || y2 > ScreenRows() || x1 > x2 || y1 > y2) return;
  CrtState& s = State();
  s.window = Rect{x1, y1, x2, y2};
  TextCursor().row = y1;
  TextCursor().col = x1;
}

Rect TextWindow() { return State().window; }

void ClrScr() {
  CrtState& s = State();
  Screen().Fill(s.window, ' ', s.attr);
  TextCursor().row = s.window.y1;
  TextCursor().col = s.window.x1;
}

void Write(std::string_view text) {
  CrtState& s = State();
  for (char c : text) {
    auto b = static_cast<std::uint8_t>(c);
    switch (b) {
      case 0x0D: TextCursor().col = s.window.x1; break;
      case 0x0A: NewLine(s); break;
      case 0x07: KitBeep(); break;
      default:
        Screen().Put(TextCursor().row, TextCursor().col, b, s.attr);
        // The wrap comes right after the last column is written, not before the next character. A
        // character at row 25, column 80 of a full 25-row window therefore scrolls at once and
        // leaves the cursor at (25, 1).
        if (++TextCursor().col > s.window.x2) {
          TextCursor().col = s.window.x1;
          NewLine(s);
        }
    }
  }
}

void WriteLn(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void GotoXY(int x, int y) {
  CrtState& s = State();
  // With a window starting at column 10, x = 3 gives screen column 12. A target outside the window
  // leaves the cursor where it was.
  int col = s.window.x1 + x - 1;
  int row = s.window.y1 + y - 1;
  if (x < 1 || y < 1 || col > s.window.x2 || row > s.window.y2) return;
  TextCursor().col = col;
  TextCursor().row = row;
}

int WhereX() { return TextCursor().col - State().window.x1 + 1; }
int WhereY() { return TextCursor().row - State().window.y1 + 1; }

void NormalCursor() { TextCursor().shape = CursorShape::Normal; }
void HiddenCursor() { TextCursor().shape = CursorShape::Hidden; }

void SetCursorType(int type) {
  if (type < 0 || type > 3) type = 0;
  TextCursor().shape = static_cast<CursorShape>(type);
}

void SetCursorPos(int row, int col) {
  if (!Screen().Inside(row, col)) return;
  TextCursor().row = row;
  TextCursor().col = col;
}

void FastWrite(std::string_view text, int row, int col, std::uint8_t attr) {
  ScreenBuffer& scr = Screen();
  if (row < 1 || row > scr.Rows()) return;
  for (char c : text) {
    if (col > ScreenCols()) break;
    // Put drops columns below 1 while col still counts them, so text starting at column -1 loses
    // its first two characters.
    scr.Put(row, col++, static_cast<std::uint8_t>(c), attr);
  }
}

void FastFill(int n, std::uint8_t ch, int row, int col, std::uint8_t attr) {
  for (int i = 0; i < n; ++i) Screen().Put(row, col + i, ch, attr);
}

void ChangeAttribute(int n, int row, int col, std::uint8_t attr) {
  ScreenBuffer& scr = Screen();
  for (int i = 0; i < n; ++i)
    if (scr.Inside(row, col + i)) scr.Put(row, col + i, scr.At(row, col + i).ch, attr);
}

void FastWriteSwitch(std::string_view text, int row, int col,
                     const std::array<std::uint8_t, 4>& attrs) {
  struct Switch {
    std::uint8_t byte, previous;
  };
  std::vector<Switch> stack;
  std::uint8_t attr = attrs[0];
  for (char c : text) {
    auto b = static_cast<std::uint8_t>(c);
    if (b >= 1 && b <= 3) {
      // Only the innermost open switch can be closed: 1 a 2 b 2 c 1 d shows a and c in attrs[1], b
      // in attrs[2] and d in attrs[0]. The sequence 1 2 1 opens a third level instead of closing
      // the first.
      if (!stack.empty() && stack.back().byte == b) {
        attr = stack.back().previous;
        stack.pop_back();
      } else {
        stack.push_back({b, attr});
        attr = attrs[b];
      }
      continue;
    }
    Screen().Put(row, col++, b, attr);
  }
}

int SwitchVisibleLength(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    auto b = static_cast<std::uint8_t>(c);
    return b < 1 || b > 3;
  }));
}

void ScrollArea(const Rect& area, int lines, std::uint8_t fillAttr) {
  ScreenBuffer& scr = Screen();
  Rect r{std::max(area.x1, 1), std::max(area.y1, 1), std::min(area.x2, ScreenCols()),
         std::min(area.y2, scr.Rows())};
  if (r.Empty() || lines == 0) return;
  if (lines > 0) {
    // Going down from the top, each row is read before it is overwritten. Writing through At does
    // not change the buffer's version; the Fill below does.
    for (int y = r.y1; y < r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) scr.At(y, x) = scr.At(y + 1, x);
    scr.Fill(Rect{r.x1, r.y2, r.x2, r.y2}, ' ', fillAttr);
  } else {
    for (int y = r.y2; y > r.y1; --y)
      for (int x = r.x1; x <= r.x2; ++x) scr.At(y, x) = scr.At(y - 1, x);
    scr.Fill(Rect{r.x1, r.y1, r.x2, r.y1}, ' ', fillAttr);
  }
}

void SetVideoMode(std::uint16_t mode) {
  detail::StoreVideoMode(mode);
  Screen().Fill(Rect{1, 1, ScreenCols(), ScreenRows()}, ' ', 0x07);
  SetTextWindow(1, 1, ScreenCols(), ScreenRows());
  GotoXY(1, 1);
}

// Takes the window's height from the current screen, so it has to run after ResetScreen when the
// row count changes.
void ResetCrt() {
  CrtState& s = State();
  s.attr = 0x07;
  s.window = Rect{1, 1, ScreenCols(), ScreenRows()};
  TextCursor() = CursorState{};
}

}  // namespace kit
