// The virtual text screen: 80 x ScreenRows cells, each a code-page-437
// byte and a PC attribute byte (background * 16 + foreground), written as
// the program once wrote video memory. Backends only present it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
  std::uint16_t Word() const { return static_cast<std::uint16_t>(attr << 8 | ch); }
};

// A rectangle of screen cells, columns x1..x2 and rows y1..y2, from 1.
struct Rect {
  int x1 = 1, y1 = 1, x2 = 1, y2 = 1;
  int Width() const { return x2 - x1 + 1; }
  int Height() const { return y2 - y1 + 1; }
  bool Contains(int row, int col) const { return row >= y1 && row <= y2 && col >= x1 && col <= x2; }
  bool Empty() const { return x2 < x1 || y2 < y1; }
  bool operator==(const Rect&) const = default;
};

class ScreenBuffer {
 public:
  static constexpr int kCols = 80;
  explicit ScreenBuffer(int rows = 25);

  int Rows() const { return rows_; }
  int Cols() const { return kCols; }
  bool Inside(int row, int col) const {
    return row >= 1 && row <= rows_ && col >= 1 && col <= kCols;
  }
  // The cell at (row, col), both from 1; must be inside.
  Cell& At(int row, int col) { return cells_[Index(row, col)]; }
  const Cell& At(int row, int col) const { return cells_[Index(row, col)]; }
  // Sets a cell when it is inside the screen.
  void Put(int row, int col, std::uint8_t ch, std::uint8_t attr);
  void Fill(const Rect& r, std::uint8_t ch, std::uint8_t attr);
  // Copies the cells of r (clipped to the screen) out, and back in.
  std::vector<Cell> Save(const Rect& r) const;
  void Restore(const Rect& r, const std::vector<Cell>& cells);
  // Bumped by every change; backends use it to skip unchanged frames.
  std::uint64_t Version() const { return version_; }
  void Touch() { ++version_; }

 private:
  std::size_t Index(int row, int col) const {
    return static_cast<std::size_t>(row - 1) * kCols + static_cast<std::size_t>(col - 1);
  }
  int rows_;
  std::vector<Cell> cells_;
  std::uint64_t version_ = 0;
};

// The screen of the running kit.
ScreenBuffer& Screen();

inline constexpr int ScreenCols() { return ScreenBuffer::kCols; }
// Rows of the screen: at least 25, fixed when the kit starts.
int ScreenRows();

// The colour test: true on a colour screen. Every colour or monochrome
// choice goes through it.
bool ColourScreen();
inline std::uint8_t ColorMono(std::uint8_t colour, std::uint8_t mono) {
  return ColourScreen() ? colour : mono;
}

// Blinking on: attribute bit 7 blinks and backgrounds are 0-7. Off: bit 7
// selects a bright background (0x80 shows dark grey).
void SetBlink(bool on);
bool BlinkOn();

// The video mode value: 3 on colour and 7 on monochrome screens, plus
// 0x100 with more than 25 rows. SetVideoMode (crt.h) sets it.
std::uint16_t CurrentVideoMode();

// The text cursor: where it stands and how it looks.
enum class CursorShape : std::uint8_t { Normal, Insert, Block, Hidden };
struct CursorState {
  int row = 1, col = 1;  // screen coordinates
  CursorShape shape = CursorShape::Normal;
};

// Where the cursor stands and how it looks; teletype output (crt.h) moves
// it.
CursorState Cursor();

namespace detail {
// Stores the video mode value only.
void StoreVideoMode(std::uint16_t mode);
CursorState& TextCursor();
}  // namespace detail

// Sets up the screen at kit start: rows, colour, blank cells in 0x07.
void ResetScreen(int rows, bool colour);

}  // namespace kit
