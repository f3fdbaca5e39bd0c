/*
 * Keeps the border of a rectangle with its headers, separators, hot spots and scroll bars, and
 * draws it on the virtual screen. Headers, hot spots and bars are charged to the heap count before
 * they are stored, and charged_ holds the sum to give back. Positions are worked out from bounds_
 * at each use, so a moved frame needs no update of its parts. Changes to a header, a separator or
 * the character set repaint at once only while onScreen_ is set; moving and resizing never
 * repaint. The shadow is a separate step that Draw leaves to the caller.
 */
#include "kit/windows/frame.h"

#include <algorithm>

#include "base/heap.h"
#include "kit/screen/active_backend.h"
#include "kit/screen/crt.h"
#include "kit/windows/scroll_arrows.h"
#include "kit/windows/scroll_bar.h"

namespace kit {
namespace {

// What each part of a frame charges to the heap.
constexpr std::size_t kHeaderCharge = 12;
constexpr std::size_t kHotSpotCharge = 10;
constexpr std::size_t kScrollBarCharge = 40;

bool IsTop(int position) { return position >= HeaderTopLeft && position <= HeaderTopRight; }

}  // namespace

Frame::Frame(Rect bounds, const WindowColourSet& colours)
    : bounds_(bounds), colours_(colours), arrows_(ScrollArrows()) {}

Frame::~Frame() { base::ReleaseHeap(charged_); }

// Destroys the bars, so pointers from AddScrollBar are invalid afterwards. Setting charged_ to 0
// after the release keeps the destructor from giving the same charge back twice.
void Frame::Reset(const Rect& bounds, const WindowColourSet& colours) {
  bars_.clear();
  headers_.clear();
  spots_.clear();
  separators_.clear();
  base::ReleaseHeap(charged_);
  charged_ = 0;
  bounds_ = bounds;
  colours_ = colours;
  chars_ = altChars_ = kSingleFrame;
  useAlt_ = false;
  shadow_ = false;
  shadowClip_ = Rect{1, 1, 80, 200};
  arrows_ = ScrollArrows();
  ownArrows_ = false;
  onScreen_ = false;
}

void Frame::SetBounds(const Rect& r) { bounds_ = r; }

// Corners are inclusive, hence the - 1: a width of 10 moved to x1 = 5 ends at x2 = 14.
void Frame::MoveTo(int x1, int y1) {
  int w = bounds_.Width(), h = bounds_.Height();
  bounds_ = Rect{x1, y1, x1 + w - 1, y1 + h - 1};
}

void Frame::UseAltChars(bool on) {
  if (useAlt_ == on) return;
  useAlt_ = on;
  if (onScreen_) Draw();
}

bool Frame::AddHeader(std::string_view text, int position) {
  return AddHeader(text, position, ColourByte(colours_, PairHeader),
                   MonoByte(colours_, PairHeader));
}

bool Frame::AddHeader(std::string_view text, int position, std::uint8_t colour, std::uint8_t mono) {
  // For a centred header dx shifts it from the middle, so 0; for the others it is the distance
  // from the corner column, so 1 keeps the corner visible.
  int dx = (position == HeaderTopCentre || position == HeaderBottomCentre) ? 0 : 1;
  return AddHeaderAt(text, position, dx, 0, colour, mono);
}

bool Frame::AddHeaderAt(std::string_view text, int position, int dx, int dy, std::uint8_t colour,
                        std::uint8_t mono) {
  if (position < HeaderTopLeft || position > HeaderBottomRight) position = HeaderTopCentre;
  // Charged before anything is stored, so a refusal leaves the frame as it was.
  if (!base::ChargeHeap(kHeaderCharge, "frame header")) return false;
  charged_ += kHeaderCharge;
  FrameHeader h;
  h.text = text;
  h.colour = colour;
  h.mono = mono;
  h.position = position;
  h.dx = dx;
  h.dy = dy;
  headers_.push_back(h);
  if (onScreen_) DrawHeader(headers_.back());
  return true;
}

void Frame::SetHeaderText(int i, std::string_view text) {
  // A bad index, negative ones included, throws std::out_of_range.
  FrameHeader& h = headers_.at(static_cast<std::size_t>(i));
  h.text = text;
  if (!onScreen_) return;
  // Repainting the whole side wipes what a longer old text left on the border. DrawSide passes
  // over headers with a dy, so such a header is drawn separately.
  DrawSide(IsTop(h.position) ? Side::Top : Side::Bottom);
  if (h.dy != 0) DrawHeader(h);
  PresentScreen(Presentation::IfDue);
}

void Frame::SetHeaderColours(int i, std::uint8_t colour, std::uint8_t mono) {
  FrameHeader& h = headers_.at(static_cast<std::size_t>(i));
  h.colour = colour;
  h.mono = mono;
  if (onScreen_) DrawHeader(h);
}

bool Frame::AddHotSpot(const HotSpot& spot) {
  if (!base::ChargeHeap(kHotSpotCharge, "hot spot")) return false;
  charged_ += kHotSpotCharge;
  spots_.push_back(spot);
  return true;
}

bool Frame::AddTopSideHotSpot(std::uint8_t code) {
  return AddHotSpot(HotSpot{Corner::TopLeft, 0, 0, 0, 1, code});
}

// A width or height of 0 or less is relative to the frame: 0 spans it all, -2 on a frame 40 wide
// gives 38. With a right anchor dx leads to the spot's left column, while with a bottom anchor dy
// leads to its lowest row: x2 = 40, dx = 4 and width 3 cover columns 36 to 38.
Rect Frame::HotSpotRect(const HotSpot& s) const {
  int w = s.width > 0 ? s.width : bounds_.Width() + s.width;
  int h = s.height > 0 ? s.height : bounds_.Height() + s.height;
  bool right = s.anchor == Corner::TopRight || s.anchor == Corner::BottomRight;
  bool bottom = s.anchor == Corner::BottomLeft || s.anchor == Corner::BottomRight;
  int x = right ? bounds_.x2 - s.dx : bounds_.x1 + s.dx;
  int y = bottom ? bounds_.y2 - s.dy - h + 1 : bounds_.y1 + s.dy;
  return Rect{x, y, x + w - 1, y + h - 1};
}

std::uint8_t Frame::HotSpotAt(int row, int col) const {
  // Where spots overlap, the one added first wins.
  for (const HotSpot& s : spots_)
    if (HotSpotRect(s).Contains(row, col)) return s.code;
  return SpotNone;
}

void Frame::AddSeparator(int rowOffset) {
  separators_.push_back(rowOffset);
  if (onScreen_) Draw();
}

Rect Frame::OuterRect() const {
  Rect r = bounds_;
  if (shadow_) {
    r.x2 += 2;
    r.y2 += 1;
  }
  return r;
}

// Recolours the cells and keeps their characters, so whatever lies beneath must be on the screen
// already. A frame over columns 10 to 20 and rows 5 to 8 shades columns 21 and 22 in rows 6 to 9,
// then columns 12 to 20 in row 9.
void Frame::DrawShadow() const {
  if (!shadow_) return;
  std::uint8_t a = PairAttr(colours_, PairShadow);
  const Rect& b = bounds_;
  auto shade = [&](int row, int col) {
    if (shadowClip_.Contains(row, col) && Screen().Inside(row, col)) {
      Screen().Put(row, col, Screen().At(row, col).ch, a);
    }
  };
  for (int y = b.y1 + 1; y <= b.y2 + 1; ++y) {
    shade(y, b.x2 + 1);
    shade(y, b.x2 + 2);
  }
  for (int x = b.x1 + 2; x <= b.x2; ++x) shade(b.y2 + 1, x);
}

// The frame owns the bar; the pointer returned lasts until Reset or destruction, and is null when
// the charge is refused. The bar is not drawn here.
ScrollBar* Frame::AddScrollBar(Side side, int startOffset, int endOffset, std::int32_t min,
                               std::int32_t max, std::uint8_t slider, std::uint8_t track) {
  if (!base::ChargeHeap(kScrollBarCharge, "scroll bar")) return nullptr;
  charged_ += kScrollBarCharge;
  // The bars share this one arrows_, so a refresh here reaches the earlier bars too.
  if (!ownArrows_) arrows_ = ScrollArrows();
  // The bar gets the addresses of this frame's members and so follows later changes to them; the
  // frame must therefore stay at its address while it has bars.
  bars_.push_back(std::make_unique<ScrollBar>(BarFrame{&bounds_, &onScreen_, &colours_, &arrows_},
                                              side, startOffset, endOffset, min, max, slider,
                                              track));
  return bars_.back().get();
}

bool Frame::HeaderOnSide(const FrameHeader& h, Side side) const {
  return IsTop(h.position) ? side == Side::Top : side == Side::Bottom;
}

void Frame::DrawHeader(const FrameHeader& h) const {
  const Rect& b = bounds_;
  int sideStart = b.x1 + 1;
  int sideLen = b.Width() - 2;
  int len = static_cast<int>(h.text.size());
  if (len == 0) return;
  int start;
  switch (h.position) {
    case HeaderTopLeft:
    case HeaderBottomLeft: start = b.x1 + h.dx; break;
    case HeaderTopRight:
    case HeaderBottomRight: start = len > sideLen ? sideStart : b.x2 - h.dx - len + 1; break;
    // With x1 = 1, x2 = 20 and a text of 5, the side has 18 columns from 2, so the text starts at
    // 2 + 13 / 2 = 8 before dx.
    default: start = len > sideLen ? sideStart : sideStart + (sideLen - len) / 2 + h.dx; break;
  }
  // A header longer than its side ends with the side; one that fits may
  // reach the corners.
  int last = len > sideLen ? b.x2 - 1 : b.x2;
  // A positive dy moves inward from either side: down from the top, up from the bottom.
  int row = IsTop(h.position) ? b.y1 + h.dy : b.y2 - h.dy;
  std::uint8_t attr = ColorMono(h.colour, h.mono);
  for (int i = 0; i < len; ++i) {
    int col = start + i;
    if (col < b.x1) continue;
    if (col > last) break;
    Screen().Put(row, col, static_cast<std::uint8_t>(h.text[static_cast<std::size_t>(i)]), attr);
  }
}

// Paints in layers: the border first, then separator ends or headers, then the scroll bars, which
// therefore cover both. Top and Bottom include the corners; Left and Right leave them out.
void Frame::DrawSide(Side side) const {
  const FrameChars& c = useAlt_ ? altChars_ : chars_;
  const Rect& b = bounds_;
  std::uint8_t a = FrameAttr();
  switch (side) {
    case Side::Top:
      Screen().Put(b.y1, b.x1, c[0], a);
      FastFill(b.Width() - 2, c[4], b.y1, b.x1 + 1, a);
      Screen().Put(b.y1, b.x2, c[2], a);
      break;
    case Side::Bottom:
      Screen().Put(b.y2, b.x1, c[1], a);
      FastFill(b.Width() - 2, c[5], b.y2, b.x1 + 1, a);
      Screen().Put(b.y2, b.x2, c[3], a);
      break;
    case Side::Left:
      for (int y = b.y1 + 1; y < b.y2; ++y) Screen().Put(y, b.x1, c[6], a);
      break;
    case Side::Right:
      for (int y = b.y1 + 1; y < b.y2; ++y) Screen().Put(y, b.x2, c[7], a);
      break;
  }
  if (side == Side::Left || side == Side::Right) {
    for (int off : separators_) {
      int y = b.y1 + off;
      // Offsets that fall on or beyond the top or bottom border are skipped, here and in Draw.
      if (y > b.y1 && y < b.y2)
        Screen().Put(y, side == Side::Left ? b.x1 : b.x2, side == Side::Left ? 0xC7 : 0xB6, a);
    }
  } else {
    for (const FrameHeader& h : headers_)
      if (HeaderOnSide(h, side) && h.dy == 0) DrawHeader(h);
  }
  for (const auto& bar : bars_)
    if (bar->BarSide() == side) bar->Draw();
}

void Frame::Draw() const {
  const Rect& b = bounds_;
  std::uint8_t a = FrameAttr();
  for (int off : separators_) {
    int y = b.y1 + off;
    if (y > b.y1 && y < b.y2) FastFill(b.Width() - 2, 0xC4, y, b.x1 + 1, a);
  }
  DrawSide(Side::Left);
  DrawSide(Side::Right);
  DrawSide(Side::Top);
  DrawSide(Side::Bottom);
  // Headers off the border come last, or a separator line in the same row would overwrite them.
  for (const FrameHeader& h : headers_)
    if (h.dy != 0) DrawHeader(h);
}

}  // namespace kit
