// The command window: a framed window that reads its commands through a
// command processor and runs them in a loop of its own, with scroll bars,
// mouse evaluation of its frame, a help topic, an optional set of exit
// commands and an error procedure. Windows that page through something
// (the viewer's pager) derive from it and replace the contents drawing and
// the command loop.
//
// Errors: ReportError stores the code, hands it to the error procedure
// when code mod 10000 is not 0 (the default procedure beeps), and then
// keeps it pending only when its class is 0: codes 1..9999 and from 40000
// up stay pending (a loop ends with 5 on them), 10000..39999 are only shown.
//
// Process runs the command loop; the base's loop draws the window first
// when it is not on screen, a derived loop draws it itself. An exception
// from a derived window's drawing or loop passes through the kit with the
// window left on screen as far as it was drawn and every kit state intact
// (the mouse pointer shown or hidden as before).
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <string_view>

#include "kit/input/command_processor.h"
#include "kit/input/help_request.h"
#include "kit/windows/window.h"

namespace kit {

class ScrollBar;

// Areas of a mouse evaluation.
inline constexpr int MouseAreaNone = 0;  // item: what was hit (below)
inline constexpr int MouseAreaUpArrow = 1;
inline constexpr int MouseAreaDownArrow = 2;
inline constexpr int MouseAreaLeftArrow = 3;
inline constexpr int MouseAreaRightArrow = 4;
inline constexpr int MouseAreaTrack = 5;  // item: the bar's side; value: the position mapped
// Area 6 and above: a hot spot of the frame, the area is its code.

// Items of area 0: the frame characters 0..7 in the kit's order (top-left,
// bottom-left, top-right, bottom-right corner, top, bottom, left, right
// side), then the interior, outside the window and its shadow.
inline constexpr int MouseItemInterior = 8;
inline constexpr int MouseItemOutside = 9;
inline constexpr int MouseItemShadow = 10;
// Items of area 5: the side of the bar.
inline constexpr int MouseItemTopBar = 4;
inline constexpr int MouseItemBottomBar = 5;
inline constexpr int MouseItemLeftBar = 6;
inline constexpr int MouseItemRightBar = 7;

struct MouseEvaluation {
  bool handled = false;  // the frame acted itself: dragged (7) or resized (8)
  int area = MouseAreaNone;
  int item = 0;
  std::int32_t value = 0;
  bool operator==(const MouseEvaluation&) const = default;
};

// The error procedure: the window's module number, the code (which it may
// change) and the text.
using ErrorProcedure =
    std::function<void(std::uint8_t module, std::uint16_t& code, std::string_view text)>;

class CommandWindow : public Window {
 public:
  CommandWindow() = default;
  ~CommandWindow() override;

  // The interior (x1, y1)-(x2, y2), colours and window options; commands
  // come through processor; module is handed to the error procedure. False
  // with InitStatus set when it fails.
  bool Init(int x1, int y1, int x2, int y2, const WindowColourSet& colours, std::uint32_t options,
            CommandProcessor& processor, std::uint8_t module);

  void AttachProcessor(CommandProcessor& processor) { processor_ = &processor; }
  CommandProcessor* Processor() const { return processor_; }
  std::uint8_t Module() const { return module_; }

  // ---- Processing ----
  // Runs the command loop; returns the command that ended it.
  Command Process();
  // The command loop: reads commands until Esc (4), a command of 200 and
  // above, a command of the exit set, a click on a frame hot spot (6 and
  // above), or a pending error (then 5). Help (31) requests the window's
  // topic.
  virtual void ProcessCommands();
  // The next command through the processor, into the last command (waits).
  Command NextCommand();
  Command LastCommand() const { return lastCommand_; }
  void SetLastCommand(Command c) { lastCommand_ = c; }
  std::uint16_t HelpTopic() const { return helpTopic_; }
  void SetHelpTopic(std::uint16_t topic) { helpTopic_ = topic; }
  void RequestHelp(std::uint16_t topic) const;
  // Commands below 256 that end the loop; none until one is set.
  void SetExitCommand(Command c);
  bool HasExitCommands() const { return hasExitSet_; }
  bool IsExitCommand(Command c) const { return hasExitSet_ && c < 256 && exitSet_.test(c); }

  // ---- Errors ----
  void ReportError(std::uint16_t code, std::string_view text);
  std::uint16_t ErrorCode() const { return errorCode_; }
  std::uint16_t TakeError();
  void ClearErrors() { errorCode_ = 0; }
  // An empty procedure restores the default (a beep).
  void SetErrorProcedure(ErrorProcedure procedure) { errorProcedure_ = std::move(procedure); }

  // ---- Scroll bars and the mouse ----
  // The ranges of the horizontal and the vertical bars of the frame.
  void SetScrollRanges(std::int32_t hMin, std::int32_t hMax, std::int32_t vMin, std::int32_t vMax);
  void SetSliders(std::int32_t h, std::int32_t v);
  ScrollBar* VerticalBar() const;
  ScrollBar* HorizontalBar() const;
  // Where the last mouse event hit the window; a press on a drag (7) or a
  // resize (8) spot moves or resizes the window first.
  MouseEvaluation EvaluateMouse(Command command);
  // The evaluation of a screen cell, without acting.
  MouseEvaluation EvaluateCell(int row, int col) const;

  // ---- Helpers of derived loops ----
  // Scrolls the interior up (lines > 0) or down by whole rows.
  void ScrollInterior(int lines) const;
  // The text cursor hidden at the interior's (1, 1).
  void HideCursorAtStart() const;
  // The end of a processing; nothing is kept of the cursor.
  void EndProcessing() {}
  // Redraws what lies on the frame (the scroll bars).
  void RefreshChildren();
  // Output goes to the physical screen.
  bool OutputToScreen() const { return true; }
  std::uint8_t TextColour() const { return PairAttribute(PairText); }

 private:
  CommandProcessor* processor_ = nullptr;
  std::uint8_t module_ = 0;
  Command lastCommand_ = CmdNone;
  std::uint16_t helpTopic_ = 0;
  std::uint16_t errorCode_ = 0;
  ErrorProcedure errorProcedure_;
  std::bitset<256> exitSet_;
  bool hasExitSet_ = false;
};

}  // namespace kit
