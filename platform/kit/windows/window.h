// Windows: an interior with a frame around it, its own copy of a colour
// set, the cells saved from under it, the opening animation, move limits,
// and dragging and resizing with the mouse.
//
// Construction is Init (a window that was never created can be erased and
// destroyed: nothing happens). Init sets InitStatus: 0, 8 (out of memory)
// or 8100 (bad coordinates). Drawing saves the cells under the frame and
// shadow; erasing puts them back. Windows are drawn and erased last in,
// first out; erasing or moving one that others cover puts those back over
// it again.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kit/screen/colour_set.h"
#include "kit/screen/screen.h"
#include "kit/windows/frame.h"
#include "kit/windows/window_stack.h"

namespace kit {

// Window options (32 bits)
inline constexpr std::uint32_t WinOptFramed = 0x0001;
inline constexpr std::uint32_t WinOptSaveUnder = 0x0002;
inline constexpr std::uint32_t WinOptClear = 0x0004;
inline constexpr std::uint32_t WinOptMouse = 0x0008;
inline constexpr std::uint32_t WinOptScrollBars = 0x0020;
inline constexpr std::uint32_t WinOptEndOnAreaClick = 0x0200;
inline constexpr std::uint32_t WinOptControl = 0x0800;
inline constexpr std::uint32_t WinOptRaw = 0x0003;
inline constexpr std::uint32_t WinOptDialog = 0x000B;
inline constexpr std::uint32_t WinOptDefault = 0x0506;
inline constexpr std::uint32_t WinOptDialtext = 0x0507;
inline constexpr std::uint32_t WinOptListControl = 0x082B;
inline constexpr std::uint32_t WinOptPager = 0x0103;

// Cursor types of a window
inline constexpr int CursorNormal = 0;
inline constexpr int CursorInsert = 1;
inline constexpr int CursorBlock = 2;
inline constexpr int CursorHidden = 3;

class Window : private StackedWindow {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  // The interior (x1, y1)-(x2, y2); framed windows (option 0x0001) draw
  // their frame one cell outside it.
  bool Init(int x1, int y1, int x2, int y2, const WindowColourSet& colours, std::uint32_t options);
  // The same, given the frame's rectangle.
  bool InitOnFrame(int x1, int y1, int x2, int y2, const WindowColourSet& colours,
                   std::uint32_t options);
  // Takes the window off the screen and frees it. Nothing when not created.
  void Done();
  bool Created() const { return created_; }
  // The object's own pending error (a failed Init leaves its code here).
  std::uint16_t RawError() const { return rawError_; }
  void SetRawError(std::uint16_t e) { rawError_ = e; }

  Frame& GetFrame() { return frame_; }
  const Frame& GetFrame() const { return frame_; }
  Rect Interior() const { return interior_; }
  Rect FrameRect() const { return frame_.Bounds(); }
  bool Framed() const { return (options_ & WinOptFramed) != 0; }
  std::uint32_t Options() const { return options_; }
  void OptionsOn(std::uint32_t bits) { options_ |= bits; }
  void OptionsOff(std::uint32_t bits) { options_ &= ~bits; }
  WindowColourSet& Colours() { return frame_.Colours(); }
  const WindowColourSet& Colours() const { return frame_.Colours(); }
  std::uint8_t PairAttribute(int pair) const { return PairAttr(Colours(), pair); }

  // Frame helpers.
  void AddShadow() { frame_.SetShadow(true); }
  // The frame reaches rows more below the interior (rows of its own).
  bool ExtendFrameBelow(int rows);
  void SetExplodeDelay(int ms) { explodeDelay_ = ms < 0 ? 0 : ms; }
  int ExplodeDelay() const { return explodeDelay_; }
  // The rectangle the frame must stay in when the window is moved.
  void SetMoveLimits(int x1, int y1, int x2, int y2);
  Rect MoveLimits() const { return limits_; }

  // Saves the cells beneath, plays the opening animation and paints the
  // frame, the shadow and the contents. Nothing when already on screen.
  void Draw();
  // Restores the cells beneath (closing animation first).
  void Erase();
  bool IsCurrent() const { return onScreen_; }
  // Paints the interior; the kit calls it on Draw and after a resize.
  virtual void DrawContents() {}

  // Writes in the interior, rows and columns from 1, cut at its edge.
  void WriteAt(int row, int col, std::string_view s, std::uint8_t attr) const;
  void ClearInterior(std::uint8_t attr) const;
  // The text cursor at an interior position, and its type (0 normal,
  // 1 insert, 2 block, 3 hidden).
  void GotoInner(int row, int col) const;
  void SetCursorType(int type) const;

  // The hot spot under a cell or the last mouse event; 0 for none.
  std::uint8_t HotSpotAt(int row, int col) const { return frame_.HotSpotAt(row, col); }
  std::uint8_t HotSpotUnderMouse() const;
  // Moves the frame's top-left corner to (x1, y1), within the limits; a
  // frame wider (taller) than its limits keeps its columns (rows). The
  // window's screen image moves with it.
  void MoveTo(int x1, int y1);
  // Moves the frame's bottom-right corner (interior at least 20 x 3),
  // repaints the frame and calls DrawContents.
  void ResizeTo(int x2, int y2);
  // While the left button is held, the window follows the mouse (drag) or
  // its corner does (resize).
  void DragWithMouse();
  void ResizeWithMouse();
  // For a button press: drags on a drag spot (7), resizes on a resize spot
  // (8); returns the code of the spot under the mouse.
  std::uint8_t HandleFrameMouse();

  // Window controls: a child painted inside this window moves with it and
  // keeps no cells of its own.
  void AddChild(Window& child);
  void RemoveChild(Window& child);
  Window* Parent() const { return parent_; }

 private:
  // Taken off the screen with its image kept, and put back (the window
  // stack, for the windows above one that changes).
  void LiftOff() override;
  void PutBack() override;
  bool Setup(const Rect& interior, const Rect& frame, const WindowColourSet& colours,
             std::uint32_t options);
  Rect SavedRect() const { return frame_.OuterRect(); }
  void SaveUnder();
  void RestoreUnder();
  void Paint();
  void Animate(bool opening);
  void ShiftBy(int dx, int dy);
  bool Charge(std::size_t bytes);
  std::size_t SaveCharge() const;

  bool created_ = false;
  bool onScreen_ = false;
  std::uint16_t rawError_ = 0;
  std::uint32_t options_ = 0;
  Rect interior_;
  Frame frame_;
  int extendBelow_ = 0;
  int explodeDelay_ = 0;
  Rect limits_;
  std::vector<Cell> under_;
  Rect underRect_;
  std::vector<Cell> image_;  // own cells while others are taken off above it
  std::size_t charged_ = 0;
  Window* parent_ = nullptr;
  std::vector<Window*> children_;
};

}  // namespace kit
