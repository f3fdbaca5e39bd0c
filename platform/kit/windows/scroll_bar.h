// A scroll bar on one side of a frame: an arrow at each end and track
// cells between, one of which holds the slider.
#pragma once

#include <cstdint>

#include "kit/screen/colour_set.h"
#include "kit/screen/screen.h"
#include "kit/windows/scroll_arrows.h"

namespace kit {

// The sides of a frame.
enum class Side : std::uint8_t { Top, Bottom, Left, Right };

// The frame a bar lies on, as the bar reads it: where the frame is, whether
// it is on the screen, its colours and its arrows. The frame owns its bars
// and outlives them.
struct BarFrame {
  const Rect* bounds;
  const bool* onScreen;
  const WindowColourSet* colours;
  const ScrollArrowChars* arrows;
};

enum class BarPart : std::uint8_t { None, FirstArrow, TrackBefore, Slider, TrackAfter, LastArrow };

class ScrollBar {
 public:
  ScrollBar(const BarFrame& frame, Side side, int startOffset, int endOffset, std::int32_t min,
            std::int32_t max, std::uint8_t slider, std::uint8_t track);

  void SetRange(std::int32_t min, std::int32_t max);
  std::int32_t Min() const { return min_; }
  std::int32_t Max() const { return max_; }
  // Moves the slider (redrawn when the bar is on screen).
  void SetValue(std::int32_t v);
  std::int32_t Value() const { return value_; }

  // Paints arrows, track and slider where the frame now is.
  void Draw();
  bool Vertical() const;
  Side BarSide() const { return side_; }
  // The cells of the bar on the screen, arrows included.
  Rect Area() const;
  int Length() const;
  int TrackCells() const { return Length() - 2; }
  // The slider's track cell, from 0.
  int SliderCell() const;
  // Which part of the bar a screen cell is, and the value a track cell
  // stands for.
  BarPart PartAt(int row, int col) const;
  std::int32_t ValueForTrackCell(int cell) const;
  // Forgets that the bar was painted (its window left the screen).
  void Hide() { drawn_ = false; }

 private:
  void PutCell(int i, std::uint8_t ch, std::uint8_t attr) const;

  BarFrame frame_;
  Side side_;
  int start_, end_;
  std::int32_t min_, max_, value_;
  std::uint8_t slider_, track_;
  bool drawn_ = false;
};

}  // namespace kit
