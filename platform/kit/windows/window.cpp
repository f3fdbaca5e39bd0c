/*
 * Carries a window from Setup, which checks the rectangle and charges the heap, through Draw and
 * Erase, which save and restore the cells beneath, to Done, which unlinks and releases it. A
 * change to a drawn window takes its image off, alters the rectangles, saves the cells at the new
 * place and paints again. If other windows cover it, that work runs inside WithWindowsAboveLifted.
 * Children save no cells and rely on their parent's.
 */
#include "kit/windows/window.h"

#include <algorithm>

#include "base/heap.h"
#include "kit/input/mouse.h"
#include "kit/screen/crt.h"
#include "kit/screen/sound.h"
#include "kit/windows/init_status.h"
#include "kit/windows/scroll_bar.h"
#include "kit/windows/window_stack.h"

namespace kit {
namespace {

// What a window charges to the heap besides the cells it saves.
constexpr std::size_t kWindowCharge = 160;
constexpr int kMinInteriorWidth = 20;
constexpr int kMinInteriorHeight = 3;

bool OnScreen(const Rect& r) {
  return r.x1 >= 1 && r.y1 >= 1 && r.x2 <= ScreenCols() && r.y2 <= ScreenRows();
}

// While the left button is held, calls step with the pointer's movement
// since the call began; the pointer shows pointerCell meanwhile.
template <typename Step>
void FollowLeftButton(int pointerCell, Step step) {
  // Movement is measured from this starting point, not from the previous event, so callers must
  // add it to the rectangle they had at the start.
  const int r0 = MouseRow(), c0 = MouseCol();
  UsePointerCell(pointerCell);
  while (MouseButtons() & 1) {
    MouseEvent e = WaitMouseEvent();
    if (e.kind == MouseEventKind::Move || e.kind == MouseEventKind::Repeat)
      step(e.col - c0, e.row - r0);
  }
  UsePointerCell(0);
}

}  // namespace

Window::~Window() { Done(); }

bool Window::Init(int x1, int y1, int x2, int y2, const WindowColourSet& colours,
                  std::uint32_t options) {
  Rect in{x1, y1, x2, y2};
  // With a frame, an interior of (10, 5)-(29, 9) gives the frame (9, 4)-(30, 10); without one the
  // two rectangles are equal.
  Rect fr = (options & WinOptFramed) ? Rect{x1 - 1, y1 - 1, x2 + 1, y2 + 1} : in;
  return Setup(in, fr, colours, options);
}

bool Window::InitOnFrame(int x1, int y1, int x2, int y2, const WindowColourSet& colours,
                         std::uint32_t options) {
  Rect fr{x1, y1, x2, y2};
  Rect in = (options & WinOptFramed) ? Rect{x1 + 1, y1 + 1, x2 - 1, y2 - 1} : fr;
  return Setup(in, fr, colours, options);
}

bool Window::Setup(const Rect& interior, const Rect& frame, const WindowColourSet& colours,
                   std::uint32_t options) {
  // A window may be initialised again: the earlier one is taken down first, while its old
  // rectangle and charge are still known.
  Done();
  SetInitStatus(InitOk);
  rawError_ = 0;
  if (interior.x1 > interior.x2 || interior.y1 > interior.y2 || !OnScreen(frame)) {
    SetInitStatus(InitBadCoords);
    rawError_ = InitBadCoords;
    return false;
  }
  options_ = options;
  interior_ = interior;
  // Must come before the charge, because SaveCharge reads the frame's bounds.
  frame_.Reset(frame, colours);
  extendBelow_ = 0;
  if (!Charge(kWindowCharge + SaveCharge())) {
    SetInitStatus(InitOutOfMemory);
    rawError_ = InitOutOfMemory;
    frame_.Reset(Rect{}, colours);
    return false;
  }
  limits_ = Rect{1, 1, ScreenCols(), ScreenRows()};
  frame_.SetShadowClip(limits_);
  // Set last, so that after a failed Setup the other methods that test it do nothing.
  created_ = true;
  return true;
}

bool Window::Charge(std::size_t bytes) {
  if (!base::ChargeHeap(bytes, "window")) return false;
  // Sums the successful charges, so that Done can release them in one call.
  charged_ += bytes;
  return true;
}

std::size_t Window::SaveCharge() const {
  Rect f = frame_.Bounds();
  // Room for the frame plus the shadow's two columns and one row, counted whether or not the
  // shadow is on: a 10 x 5 frame gives 12 * 6 * 2 = 144.
  return static_cast<std::size_t>(f.Width() + 2) * static_cast<std::size_t>(f.Height() + 1) * 2;
}

void Window::Done() {
  if (!created_) return;
  // Erasing comes first because it still needs the frame's bounds, scroll bars and saved cells.
  Erase();
  for (Window* c : children_) c->parent_ = nullptr;
  children_.clear();
  if (parent_) parent_->RemoveChild(*this);
  frame_.Reset(Rect{}, Colours());
  base::ReleaseHeap(charged_);
  charged_ = 0;
  under_.clear();
  image_.clear();
  created_ = false;
}

bool Window::ExtendFrameBelow(int rows) {
  if (!created_ || onScreen_ || rows < 0) return false;
  Rect f = frame_.Bounds();
  // The argument is the total, not an addition: going from 2 rows to 3 lowers the bottom by one.
  f.y2 += rows - extendBelow_;
  if (!OnScreen(f)) return false;
  std::size_t before = SaveCharge();
  Rect old = frame_.Bounds();
  frame_.SetBounds(f);
  std::size_t after = SaveCharge();
  if (after > before && !Charge(after - before)) {
    frame_.SetBounds(old);
    return false;
  }
  extendBelow_ = rows;
  return true;
}

void Window::SetMoveLimits(int x1, int y1, int x2, int y2) {
  limits_ = Rect{x1, y1, x2, y2};
  frame_.SetShadowClip(limits_);
}

// ---- Drawing ----

void Window::SaveUnder() {
  // The rectangle is remembered with the cells, so RestoreUnder still hits the old place after the
  // frame's bounds change.
  underRect_ = SavedRect();
  under_ = Screen().Save(underRect_);
}

void Window::RestoreUnder() { Screen().Restore(underRect_, under_); }

void Window::ClearInterior(std::uint8_t attr) const { Screen().Fill(interior_, ' ', attr); }

void Window::Paint() {
  ClearInterior(PairAttribute(PairText));
  if (Framed()) frame_.Draw();
  frame_.DrawShadow();
  DrawContents();
}

void Window::Animate(bool opening) {
  if (explodeDelay_ <= 0) return;
  Rect f = frame_.Bounds();
  int cx = (f.x1 + f.x2) / 2, cy = (f.y1 + f.y2) / 2;
  int steps = std::max(f.Width(), f.Height()) / 2;
  const FrameChars& c = frame_.Chars();
  std::uint8_t fa = frame_.FrameAttr();
  std::uint8_t ta = PairAttribute(PairText);
  // Draws step k of the animation, a box grown k cells around the centre and cut to the frame. For
  // columns 10 to 19 and rows 5 to 9 the centre is (14, 7) and there are 5 steps: k = 0 covers
  // columns 14 to 15, k = 4 columns 10 to 19.
  auto box = [&](int k) {
    Rect r{std::max(f.x1, cx - k), std::max(f.y1, cy - k), std::min(f.x2, cx + k + 1),
           std::min(f.y2, cy + k + 1)};
    Screen().Fill(r, ' ', ta);
    if (!Framed() || r.Width() < 2 || r.Height() < 2) return;
    FastFill(r.Width() - 2, c[4], r.y1, r.x1 + 1, fa);
    FastFill(r.Width() - 2, c[5], r.y2, r.x1 + 1, fa);
    for (int y = r.y1 + 1; y < r.y2; ++y) {
      Screen().Put(y, r.x1, c[6], fa);
      Screen().Put(y, r.x2, c[7], fa);
    }
    Screen().Put(r.y1, r.x1, c[0], fa);
    Screen().Put(r.y2, r.x1, c[1], fa);
    Screen().Put(r.y1, r.x2, c[2], fa);
    Screen().Put(r.y2, r.x2, c[3], fa);
  };
  if (opening) {
    for (int k = 0; k < steps; ++k) {
      box(k);
      Delay(explodeDelay_);
    }
  } else {
    for (int k = steps - 1; k >= 0; --k) {
      // Each closing box is smaller than the last, so the cells beneath must return before it is
      // drawn.
      RestoreUnder();
      box(k);
      Delay(explodeDelay_);
    }
  }
}

void Window::Draw() {
  if (!created_ || onScreen_) return;
  onScreen_ = true;
  // A child lies within cells its parent has already saved, so it neither saves nor joins the
  // window stack.
  if (!parent_) {
    SaveUnder();
    detail::PushWindow(*this);
    Animate(true);
  }
  frame_.SetOnScreen(true);
  Paint();
}

void Window::Erase() {
  if (!created_ || !onScreen_) return;
  for (Window* c : children_) {
    c->onScreen_ = false;
    c->frame_.SetOnScreen(false);
  }
  onScreen_ = false;
  frame_.SetOnScreen(false);
  // A bar that still counts as drawn would paint itself on the next SetValue, even with the window
  // gone.
  for (int i = 0; i < frame_.ScrollBarCount(); ++i) frame_.Bar(i)->Hide();
  // A child's cells stay on the screen until the parent paints over them or is erased.
  if (parent_) return;
  if (detail::IsTopWindow(*this)) {
    Animate(false);
    RestoreUnder();
  } else {
    detail::WithWindowsAboveLifted(*this, [this] { RestoreUnder(); });
  }
  // Removed last, since both branches above ask the stack about this window.
  detail::RemoveWindow(*this);
}

// ---- Interior ----

void Window::WriteAt(int row, int col, std::string_view s, std::uint8_t attr) const {
  int y = interior_.y1 + row - 1;
  if (y < interior_.y1 || y > interior_.y2) return;
  for (std::size_t i = 0; i < s.size(); ++i) {
    int x = interior_.x1 + col - 1 + static_cast<int>(i);
    // Characters left of the interior are skipped, not shifted: with col 0 the first is dropped
    // and the second lands in the first column.
    if (x < interior_.x1) continue;
    if (x > interior_.x2) break;
    Screen().Put(y, x, static_cast<std::uint8_t>(s[i]), attr);
  }
}

void Window::GotoInner(int row, int col) const {
  SetCursorPos(interior_.y1 + row - 1, interior_.x1 + col - 1);
}

void Window::SetCursorType(int type) const { kit::SetCursorType(type); }

// ---- Mouse, moving, resizing ----

std::uint8_t Window::HotSpotUnderMouse() const { return frame_.HotSpotAt(MouseRow(), MouseCol()); }

// Changes coordinates only, for this window and its children at every depth; the caller deals with
// the screen.
void Window::ShiftBy(int dx, int dy) {
  interior_ = Rect{interior_.x1 + dx, interior_.y1 + dy, interior_.x2 + dx, interior_.y2 + dy};
  Rect f = frame_.Bounds();
  frame_.MoveTo(f.x1 + dx, f.y1 + dy);
  for (Window* c : children_) c->ShiftBy(dx, dy);
}

void Window::MoveTo(int x1, int y1) {
  if (!created_) return;
  Rect f = frame_.Bounds();
  // Along a direction in which the frame is larger than its limits it
  // cannot move without leaving them, so it stays.
  auto within = [](int want, int now, int lo, int hi, int size) {
    if (size > hi - lo + 1) return now;
    // Limits 1 to 80 and a width of 30 turn a wanted column of 60 into 51, the last that fits.
    return std::max(lo, std::min(want, hi - size + 1));
  };
  x1 = within(x1, f.x1, limits_.x1, limits_.x2, f.Width());
  y1 = within(y1, f.y1, limits_.y1, limits_.y2, f.Height());
  int dx = x1 - f.x1, dy = y1 - f.y1;
  if (dx == 0 && dy == 0) return;
  if (!onScreen_ || parent_) {
    ShiftBy(dx, dy);
    return;
  }
  auto move = [this, dx, dy] {
    // The order matters: the image is copied before RestoreUnder wipes it, and the new place is
    // saved before the image lands there, or the window would save its own cells. The shadow lies
    // outside the image and is drawn afresh.
    std::vector<Cell> image = Screen().Save(FrameRect());
    RestoreUnder();
    ShiftBy(dx, dy);
    SaveUnder();
    Screen().Restore(FrameRect(), image);
    frame_.DrawShadow();
  };
  if (detail::IsTopWindow(*this))
    move();
  else
    detail::WithWindowsAboveLifted(*this, move);
}

void Window::ResizeTo(int x2, int y2) {
  if (!created_ || parent_) return;
  Rect f = frame_.Bounds();
  int border = Framed() ? 1 : 0;
  int below = border + extendBelow_;
  // For a framed window starting at column 10 the smallest right edge is 10 + 20 - 1 + 2 = 31,
  // which leaves interior columns 11 to 30.
  x2 = std::max(f.x1 + kMinInteriorWidth - 1 + 2 * border, std::min(x2, limits_.x2));
  y2 = std::max(f.y1 + kMinInteriorHeight - 1 + border + below, std::min(y2, limits_.y2));
  if (x2 == f.x2 && y2 == f.y2) return;
  Rect nf{f.x1, f.y1, x2, y2};
  std::size_t before = SaveCharge();
  std::size_t after =
      static_cast<std::size_t>(nf.Width() + 2) * static_cast<std::size_t>(nf.Height() + 1) * 2;
  // Charged before anything changes, so a refusal leaves the window as it was.
  if (after > before && !Charge(after - before)) return;
  auto apply = [this, nf, border, below] {
    frame_.SetBounds(nf);
    interior_ = Rect{nf.x1 + border, nf.y1 + border, nf.x2 - border, nf.y2 - below};
  };
  if (!onScreen_) {
    apply();
    return;
  }
  // The old cells go back before apply changes the bounds, and SaveUnder then reads the new ones.
  auto resize = [&] {
    RestoreUnder();
    apply();
    SaveUnder();
    Paint();
  };
  if (detail::IsTopWindow(*this))
    resize();
  else
    detail::WithWindowsAboveLifted(*this, resize);
}

void Window::DragWithMouse() {
  // The starting rectangle stays fixed during the drag, so after a push against the limits the
  // window still lines up with the pointer on the way back.
  const Rect f0 = FrameRect();
  FollowLeftButton(1, [&](int dx, int dy) { MoveTo(f0.x1 + dx, f0.y1 + dy); });
}

void Window::ResizeWithMouse() {
  const Rect f0 = FrameRect();
  FollowLeftButton(2, [&](int dx, int dy) { ResizeTo(f0.x2 + dx, f0.y2 + dy); });
}

std::uint8_t Window::HandleFrameMouse() {
  // Read before dragging, which may change what lies under the mouse; a drag or resize returns
  // only once the button is up.
  std::uint8_t code = HotSpotUnderMouse();
  if (code == SpotDrag && (MouseButtons() & 1)) DragWithMouse();
  if (code == SpotResize && (MouseButtons() & 1)) ResizeWithMouse();
  return code;
}

void Window::AddChild(Window& child) {
  if (child.parent_ == this) return;
  if (child.parent_) child.parent_->RemoveChild(child);
  child.parent_ = this;
  // The list holds plain pointers and owns nothing; Done unlinks a created window from both its
  // parent and its children.
  children_.push_back(&child);
}

void Window::RemoveChild(Window& child) {
  children_.erase(std::remove(children_.begin(), children_.end(), &child), children_.end());
  if (child.parent_ == this) child.parent_ = nullptr;
}

void Window::LiftOff() {
  image_ = Screen().Save(FrameRect());
  RestoreUnder();
}

void Window::PutBack() {
  // The cells beneath may have changed while the window was lifted, so they are saved again before
  // its image covers them.
  SaveUnder();
  Screen().Restore(FrameRect(), image_);
  image_.clear();
  frame_.DrawShadow();
}

}  // namespace kit
