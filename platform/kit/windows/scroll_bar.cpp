/*
 * Turns a value in a range into a slider cell on one side of a frame, and a screen cell back into
 * a bar part or value. No screen position is stored: Area reads the frame's rectangle through
 * frame_ on demand, and the other geometry builds on it, so after the frame moves a new Draw is
 * enough.
 */
#include "kit/windows/scroll_bar.h"

#include <algorithm>

#include "kit/windows/scroll_arrows.h"

namespace kit {

ScrollBar::ScrollBar(const BarFrame& frame, Side side, int startOffset, int endOffset,
                     std::int32_t min, std::int32_t max, std::uint8_t slider, std::uint8_t track)
    : frame_(frame),
      side_(side),
      start_(startOffset),
      end_(endOffset),
      min_(min),
      max_(max),
      value_(min),
      slider_(slider),
      track_(track) {}

void ScrollBar::SetRange(std::int32_t min, std::int32_t max) {
  min_ = min;
  max_ = max;
  // Taking the larger end keeps clamp's bounds in order; with max below min the value becomes min.
  value_ = std::clamp(value_, min_, std::max(min_, max_));
  if (drawn_ || *frame_.onScreen) Draw();
}

void ScrollBar::SetValue(std::int32_t v) {
  value_ = std::clamp(v, min_, std::max(min_, max_));
  if (drawn_ || *frame_.onScreen) Draw();
}

bool ScrollBar::Vertical() const { return side_ == Side::Left || side_ == Side::Right; }

Rect ScrollBar::Area() const {
  Rect b = *frame_.bounds;
  if (Vertical()) {
    int col = side_ == Side::Right ? b.x2 : b.x1;
    return Rect{col, b.y1 + start_, col, b.y2 - end_};
  }
  int row = side_ == Side::Bottom ? b.y2 : b.y1;
  return Rect{b.x1 + start_, row, b.x2 - end_, row};
}

int ScrollBar::Length() const {
  Rect a = Area();
  return std::max(0, Vertical() ? a.Height() : a.Width());
}

int ScrollBar::SliderCell() const {
  int t = TrackCells();
  if (t <= 1 || max_ <= min_) return 0;
  // The distance between two 32-bit ends may not fit in 32 bits.
  std::int64_t span = static_cast<std::int64_t>(max_) - min_;
  std::int64_t off = static_cast<std::int64_t>(value_) - min_;
  // Adding half the span rounds to the nearest cell: range 0 to 100, 11 track cells, value 25
  // gives (500 + 100) / 200 = 3.
  return static_cast<int>((off * (t - 1) * 2 + span) / (2 * span));
}

std::int32_t ScrollBar::ValueForTrackCell(int cell) const {
  int t = TrackCells();
  if (t <= 1 || max_ <= min_) return min_;
  cell = std::clamp(cell, 0, t - 1);
  std::int64_t span = static_cast<std::int64_t>(max_) - min_;
  // Also rounded to the nearest: cell 3 in the same example gives (600 + 10) / 20 = 30, so a value
  // of 25 does not survive the round trip.
  return static_cast<std::int32_t>(min_ + (cell * span * 2 + (t - 1)) / (2 * (t - 1)));
}

BarPart ScrollBar::PartAt(int row, int col) const {
  Rect a = Area();
  if (!a.Contains(row, col)) return BarPart::None;
  int i = Vertical() ? row - a.y1 : col - a.x1;
  int n = Length();
  if (i == 0) return BarPart::FirstArrow;
  if (i == n - 1) return BarPart::LastArrow;
  int s = SliderCell();
  if (i - 1 < s) return BarPart::TrackBefore;
  if (i - 1 == s) return BarPart::Slider;
  return BarPart::TrackAfter;
}

void ScrollBar::PutCell(int i, std::uint8_t ch, std::uint8_t attr) const {
  Rect a = Area();
  if (Vertical())
    Screen().Put(a.y1 + i, a.x1, ch, attr);
  else
    Screen().Put(a.y1, a.x1 + i, ch, attr);
}

void ScrollBar::Draw() {
  int n = Length();
  // Two cells hold just the arrows; with fewer, nothing is painted.
  if (n < 2) return;
  const WindowColourSet& c = *frame_.colours;
  const ScrollArrowChars& arrows = *frame_.arrows;
  std::uint8_t arrowAttr = PairAttr(c, PairScrollArrows);
  PutCell(0, Vertical() ? arrows[2] : arrows[0], arrowAttr);
  PutCell(n - 1, Vertical() ? arrows[3] : arrows[1], arrowAttr);
  int s = SliderCell();
  for (int i = 0; i < n - 2; ++i)
    PutCell(i + 1, i == s ? slider_ : track_,
            PairAttr(c, i == s ? PairScrollSlider : PairScrollTrack));
  drawn_ = true;
}

}  // namespace kit
