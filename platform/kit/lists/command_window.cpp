/*
 * Runs a framed window's command loop and works out what the mouse has hit. Process prepares the
 * pointer cells and enters ProcessCommands, which draws the window if needed and then takes
 * commands through NextCommand until one of them, a mouse hit or a pending error ends it. The
 * ending command travels back in lastCommand_, while errorCode_ connects ReportError with the
 * loop. Init must have succeeded and a processor must be attached, or processing ends at once with
 * CmdError.
 */
#include "kit/lists/command_window.h"

#include <algorithm>

#include "kit/input/help_request.h"
#include "kit/input/mouse.h"
#include "kit/screen/crt.h"
#include "kit/screen/sound.h"
#include "kit/windows/scroll_bar.h"

namespace kit {

CommandWindow::~CommandWindow() = default;

// The processor and the cleared state are stored before the window is created, so they stay set
// even when creation fails. An error procedure set earlier is kept.
bool CommandWindow::Init(int x1, int y1, int x2, int y2, const WindowColourSet& colours,
                         std::uint32_t options, CommandProcessor& processor, std::uint8_t module) {
  processor_ = &processor;
  module_ = module;
  lastCommand_ = CmdNone;
  helpTopic_ = 0;
  errorCode_ = 0;
  exitSet_.reset();
  hasExitSet_ = false;
  return Window::Init(x1, y1, x2, y2, colours, options);
}

// ---- Processing ----

Command CommandWindow::Process() {
  if (processor_ && (processor_->Options() & kProcessorPointerCells)) {
    SetPointerCells(
        {processor_->PointerCell(0), processor_->PointerCell(1), processor_->PointerCell(2)});
    UsePointerCell(0);
  }
  ProcessCommands();
  return lastCommand_;
}

Command CommandWindow::NextCommand() {
  lastCommand_ = processor_ ? processor_->GetCommand() : CmdError;
  return lastCommand_;
}

void CommandWindow::RequestHelp(std::uint16_t topic) const { kit::RequestHelp(topic); }

// The set has 256 bits and bitset::set throws beyond them, so larger numbers are ignored. They
// need no entry if they already reach CmdFirstProgramCommand, which ends the loop by itself.
void CommandWindow::SetExitCommand(Command c) {
  if (c >= 256) return;
  exitSet_.set(c);
  hasExitSet_ = true;
}

void CommandWindow::ProcessCommands() {
  if (!Created() || !processor_) {
    lastCommand_ = CmdError;
    return;
  }
  if (!IsCurrent()) Draw();
  for (;;) {
    const Command c = NextCommand();
    if (c == CmdEscape || c >= CmdFirstProgramCommand || IsExitCommand(c)) break;
    if (c == CmdHelp) {
      RequestHelp(helpTopic_);
    } else if (c == CmdMouseClick || c == CmdMousePressed || c == CmdMouseMoved) {
      const MouseEvaluation ev = EvaluateMouse(c);
      // Moves are evaluated too, but they can't end the loop through the two area tests below.
      const bool click = c != CmdMouseMoved;
      // Drag and resize spots come back as handled with area 0, so they keep the loop running;
      // other hot spots end it.
      if (!ev.handled && click && ev.area >= 6) break;
      // With this option a click on a plain frame cell, the shadow or outside the window ends the
      // loop as well.
      if (!ev.handled && click && ev.area == MouseAreaNone && ev.item != MouseItemInterior &&
          (Options() & WinOptEndOnAreaClick))
        break;
    }
    // Tested only after a command has been dealt with: an error already pending on entry takes
    // effect after the first command, and an exit command leaves the loop before this test with
    // its own number kept.
    if (errorCode_ != 0) {
      lastCommand_ = CmdError;
      break;
    }
  }
  EndProcessing();
}

// ---- Errors ----

void CommandWindow::ReportError(std::uint16_t code, std::string_view text) {
  // Stored before the call because the procedure gets errorCode_ by reference and may change it.
  errorCode_ = code;
  if (code % 10000 != 0) {
    if (errorProcedure_)
      errorProcedure_(module_, errorCode_, text);
    else
      KitBeep();
  }
  // Uses the code as the procedure left it: 12005 has class 1 and is cleared, while 5 and 40001
  // have class 0 and stay pending. A procedure that sets 0 cancels the error.
  const int errorClass = errorCode_ < 40000 ? errorCode_ / 10000 : 0;
  if (errorClass != 0) errorCode_ = 0;
}

std::uint16_t CommandWindow::TakeError() {
  const std::uint16_t code = errorCode_;
  errorCode_ = 0;
  return code;
}

// ---- Scroll bars and the mouse ----

void CommandWindow::SetScrollRanges(std::int32_t hMin, std::int32_t hMax, std::int32_t vMin,
                                    std::int32_t vMax) {
  for (int i = 0; i < GetFrame().ScrollBarCount(); ++i) {
    ScrollBar* bar = GetFrame().Bar(i);
    if (bar->Vertical())
      bar->SetRange(vMin, vMax);
    else
      bar->SetRange(hMin, hMax);
  }
}

void CommandWindow::SetSliders(std::int32_t h, std::int32_t v) {
  for (int i = 0; i < GetFrame().ScrollBarCount(); ++i) {
    ScrollBar* bar = GetFrame().Bar(i);
    bar->SetValue(bar->Vertical() ? v : h);
  }
}

ScrollBar* CommandWindow::VerticalBar() const {
  for (int i = 0; i < GetFrame().ScrollBarCount(); ++i)
    if (GetFrame().Bar(i)->Vertical()) return GetFrame().Bar(i);
  return nullptr;
}

ScrollBar* CommandWindow::HorizontalBar() const {
  for (int i = 0; i < GetFrame().ScrollBarCount(); ++i)
    if (!GetFrame().Bar(i)->Vertical()) return GetFrame().Bar(i);
  return nullptr;
}

// Tests run from the most specific target to the least: bars, hot spots, interior, frame, shadow.
// Bars come first because they lie on the frame, whose cells would otherwise claim the hit.
MouseEvaluation CommandWindow::EvaluateCell(int row, int col) const {
  MouseEvaluation ev;
  for (int i = 0; i < GetFrame().ScrollBarCount(); ++i) {
    const ScrollBar* bar = GetFrame().Bar(i);
    const BarPart part = bar->PartAt(row, col);
    if (part == BarPart::None) continue;
    const bool vertical = bar->Vertical();
    if (part == BarPart::FirstArrow) {
      ev.area = vertical ? MouseAreaUpArrow : MouseAreaLeftArrow;
    } else if (part == BarPart::LastArrow) {
      ev.area = vertical ? MouseAreaDownArrow : MouseAreaRightArrow;
    } else {
      ev.area = MouseAreaTrack;
      switch (bar->BarSide()) {
        case Side::Top: ev.item = MouseItemTopBar; break;
        case Side::Bottom: ev.item = MouseItemBottomBar; break;
        case Side::Left: ev.item = MouseItemLeftBar; break;
        case Side::Right: ev.item = MouseItemRightBar; break;
      }
      const Rect a = bar->Area();
      // The extra 1 skips the first arrow: on a vertical bar starting at row 3, row 4 is track
      // cell 0 and row 6 is cell 2.
      ev.value = bar->ValueForTrackCell((vertical ? row - a.y1 : col - a.x1) - 1);
    }
    return ev;
  }
  // Lower codes would collide with the arrow and track areas 1 to 5, so they fall through to the
  // frame test.
  if (const std::uint8_t code = HotSpotAt(row, col); code >= 6) {
    ev.area = code;
    return ev;
  }
  const Rect in = Interior();
  const Rect f = FrameRect();
  if (in.Contains(row, col)) {
    ev.item = MouseItemInterior;
  } else if (f.Contains(row, col)) {
    // Corners must be tested before sides, since a corner cell also matches the row and column
    // tests of its sides.
    if (row == f.y1 && col == f.x1)
      ev.item = 0;
    else if (row == f.y2 && col == f.x1)
      ev.item = 1;
    else if (row == f.y1 && col == f.x2)
      ev.item = 2;
    else if (row == f.y2 && col == f.x2)
      ev.item = 3;
    else if (row == f.y1)
      ev.item = 4;
    else if (row == f.y2)
      ev.item = 5;
    else if (col == f.x1)
      ev.item = 6;
    else if (col == f.x2)
      ev.item = 7;
    else
      ev.item = MouseItemInterior;  // rows of an extended frame
  } else if (GetFrame().HasShadow() && GetFrame().OuterRect().Contains(row, col) &&
             (row > f.y2 || col > f.x2)) {
    // Only cells below or to the right of the frame count as shadow; the rest of the outer
    // rectangle counts as outside.
    ev.item = MouseItemShadow;
  } else {
    ev.item = MouseItemOutside;
  }
  return ev;
}

// Drag and resize spots are reported as handled with area 0 even for a move, which starts nothing.
MouseEvaluation CommandWindow::EvaluateMouse(Command command) {
  const int row = MouseRow(), col = MouseCol();
  MouseEvaluation ev = EvaluateCell(row, col);
  if (ev.area == SpotDrag || ev.area == SpotResize) {
    // The frame's own actions: only a press starts them.
    if (command != CmdMouseMoved) HandleFrameMouse();
    return MouseEvaluation{true, MouseAreaNone, 0, 0};
  }
  return ev;
}

// ---- Helpers of derived loops ----

void CommandWindow::ScrollInterior(int lines) const {
  ScopedHideMouse hide;
  ScrollArea(Interior(), lines, TextColour());
}

void CommandWindow::HideCursorAtStart() const {
  SetCursorType(CursorHidden);
  GotoInner(1, 1);
}

void CommandWindow::RefreshChildren() {
  if (!IsCurrent()) return;
  for (int i = 0; i < GetFrame().ScrollBarCount(); ++i) GetFrame().Bar(i)->Draw();
}

}  // namespace kit
