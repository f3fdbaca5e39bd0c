// Window frames: eight characters, headers at six positions, hot spots,
// separator lines, the shadow and scroll bars, all placed relative to the
// frame's rectangle so that they follow it when it moves or is resized.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/byte_string.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/screen.h"
#include "kit/windows/scroll_arrows.h"
#include "kit/windows/scroll_bar.h"

namespace kit {

// Hot-spot codes on window frames
inline constexpr std::uint8_t SpotNone = 0;
inline constexpr std::uint8_t SpotDrag = 7;
inline constexpr std::uint8_t SpotResize = 8;
inline constexpr std::uint8_t SpotClose = 10;
inline constexpr std::uint8_t SpotBoxUpArrow = 10;
inline constexpr std::uint8_t SpotBoxTrack = 11;
inline constexpr std::uint8_t SpotBoxDownArrow = 12;
inline constexpr std::uint8_t SpotDialtextClose = 13;

// Frame header positions
inline constexpr int HeaderTopLeft = 2;
inline constexpr int HeaderTopCentre = 3;
inline constexpr int HeaderTopRight = 4;
inline constexpr int HeaderBottomLeft = 5;
inline constexpr int HeaderBottomCentre = 6;
inline constexpr int HeaderBottomRight = 7;

// In the kit's order: top-left, bottom-left, top-right, bottom-right, top
// side, bottom side, left side, right side.
using FrameChars = std::array<std::uint8_t, 8>;
inline constexpr FrameChars kDoubleFrame = {0xC9, 0xC8, 0xBB, 0xBC, 0xCD, 0xCD, 0xBA, 0xBA};
inline constexpr FrameChars kSingleFrame = {0xDA, 0xC0, 0xBF, 0xD9, 0xC4, 0xC4, 0xB3, 0xB3};
inline constexpr FrameChars kInvisibleFrame = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

enum class Corner : std::uint8_t { TopLeft, TopRight, BottomLeft, BottomRight };

struct FrameHeader {
  base::String255 text;
  std::uint8_t colour = 0x3E, mono = 0x70;
  int position = HeaderTopCentre;  // 2..7
  // Left positions: columns from the left corner to the text (default 1);
  // right positions: from the text's end to the right corner (default 1);
  // centre: shift from the centred place (default 0). dy: rows inwards.
  int dx = 0, dy = 0;
};

// A hot spot: width x height cells, dx columns and dy rows inwards from a
// corner of the frame. A width or height of 0 or less means the frame's
// extent plus that value (0 = the whole side).
struct HotSpot {
  Corner anchor = Corner::TopLeft;
  int dx = 0, dy = 0, width = 1, height = 1;
  std::uint8_t code = 0;
};

class Frame {
 public:
  explicit Frame(Rect bounds = Rect{}, const WindowColourSet& colours = KitWindowColours());
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  ~Frame();
  // Back to a bare frame on bounds: no headers, hot spots, separators,
  // shadow or scroll bars; single-line characters; the kit's arrows.
  void Reset(const Rect& bounds, const WindowColourSet& colours);

  // The frame's own rectangle (its corners).
  Rect Bounds() const { return bounds_; }
  void SetBounds(const Rect& r);
  void MoveTo(int x1, int y1);

  const WindowColourSet& Colours() const { return colours_; }
  WindowColourSet& Colours() { return colours_; }
  void SetColours(const WindowColourSet& c) { colours_ = c; }

  void SetChars(const FrameChars& chars) { chars_ = chars; }
  const FrameChars& Chars() const { return chars_; }
  // A second set of characters (lists draw it while they have no focus).
  void SetAltChars(const FrameChars& chars) { altChars_ = chars; }
  void UseAltChars(bool on);
  bool UsingAltChars() const { return useAlt_; }

  // Headers, addressed by their order of creation. False when the heap
  // refuses the header.
  bool AddHeader(std::string_view text, int position);
  bool AddHeader(std::string_view text, int position, std::uint8_t colour, std::uint8_t mono);
  bool AddHeaderAt(std::string_view text, int position, int dx, int dy, std::uint8_t colour,
                   std::uint8_t mono);
  int HeaderCount() const { return static_cast<int>(headers_.size()); }
  const FrameHeader& Header(int i) const { return headers_.at(static_cast<std::size_t>(i)); }
  // Changing a header of a frame on screen redraws its side at once.
  void SetHeaderText(int i, std::string_view text);
  void SetHeaderColours(int i, std::uint8_t colour, std::uint8_t mono);

  bool AddHotSpot(const HotSpot& spot);
  // A hot spot over the whole top side.
  bool AddTopSideHotSpot(std::uint8_t code);
  // The code of the first-added hot spot that holds the cell; 0 for none.
  std::uint8_t HotSpotAt(int row, int col) const;
  Rect HotSpotRect(const HotSpot& spot) const;

  // A line across the frame, rowOffset rows below its top: ╟─╢.
  void AddSeparator(int rowOffset);

  // The standard shadow: two columns right of the frame and one row below,
  // keeping their characters, in pair 4.
  void SetShadow(bool on) { shadow_ = on; }
  bool HasShadow() const { return shadow_; }
  // The shadow's cells are cut to clip (the window's move limits).
  void SetShadowClip(const Rect& clip) { shadowClip_ = clip; }
  // The rectangle of frame and shadow together.
  Rect OuterRect() const;
  void DrawShadow() const;

  // The arrows of this frame's scroll bars: a copy of the kit's, taken
  // when the frame is made, when a scroll bar is added, or when told;
  // arrows set here stay.
  void SetArrows(const ScrollArrowChars& arrows) {
    arrows_ = arrows;
    ownArrows_ = true;
  }
  void UseKitArrows() {
    arrows_ = ScrollArrows();
    ownArrows_ = false;
  }
  const ScrollArrowChars& Arrows() const { return arrows_; }

  // A scroll bar on a side, from startOffset cells after the first corner
  // to endOffset cells before the second. Null when the heap refuses it.
  ScrollBar* AddScrollBar(Side side, int startOffset, int endOffset, std::int32_t min,
                          std::int32_t max, std::uint8_t slider, std::uint8_t track);
  int ScrollBarCount() const { return static_cast<int>(bars_.size()); }
  ScrollBar* Bar(int i) const { return bars_.at(static_cast<std::size_t>(i)).get(); }

  // Paints the frame characters, separators, headers and scroll bars.
  void Draw() const;
  // Repaints one side with its headers (and scroll bars on it).
  void DrawSide(Side side) const;
  // Set by the window while the frame is on screen.
  void SetOnScreen(bool on) { onScreen_ = on; }
  bool OnScreen() const { return onScreen_; }

  std::uint8_t FrameAttr() const { return PairAttr(colours_, PairFrame); }

 private:
  void DrawHeader(const FrameHeader& h) const;
  bool HeaderOnSide(const FrameHeader& h, Side side) const;

  Rect bounds_;
  WindowColourSet colours_;
  FrameChars chars_ = kSingleFrame;
  FrameChars altChars_ = kSingleFrame;
  bool useAlt_ = false;
  std::vector<FrameHeader> headers_;
  std::vector<HotSpot> spots_;
  std::vector<int> separators_;
  bool shadow_ = false;
  Rect shadowClip_{1, 1, 80, 200};
  ScrollArrowChars arrows_;
  bool ownArrows_ = false;
  std::vector<std::unique_ptr<ScrollBar>> bars_;
  std::size_t charged_ = 0;
  bool onScreen_ = false;
};

}  // namespace kit
