#include "support/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/screen/crt.h"

namespace support {

void ProgressBarInit(std::uint8_t x, std::uint8_t y, std::uint8_t width, std::uint8_t attr,
                     ProgressBar& b) {
  b = ProgressBar{x, y, width, attr};
}

void ProgressBarDraw(double percent, ProgressBar& b) {
  percent = std::clamp(percent, 0.0, 100.0);
  // Counts half cells: width 20 at 37.5 percent gives 15, seven full blocks and a half.
  const long halves = std::max(0L, std::lround(b.width / 50.0 * percent));
  std::string text(static_cast<std::size_t>(halves / 2), '\xDB');
  if (halves % 2) text += '\xDD';
  if (text.size() < b.width) text.resize(b.width, ' ');
  if (text.size() > 80) text.resize(80);
  kit::FastWrite(text, b.row, b.column, b.attr);
}

void ProgressBarReset(ProgressBar& b) { b = ProgressBar{}; }

}  // namespace support
