// The pager's command loop: commands through the processor, run until one
// ends the window, with the recovery point of a failed page read.
#include "kit/input/command_numbers.h"
#include "pager/pager_keys.h"
#include "pager/text_pager.h"

namespace browser {

// Carries out one command and returns true when it should end the loop. Commands that fail still
// return false; ProcessCommands notices the failure through ErrorCode.
bool TextPager::RunCommand(kit::Command c) {
  using namespace kit;
  switch (c) {
    case CmdUp: ScrollUp(); return false;
    case CmdDown: ScrollDown(); return false;
    case CmdPageUp: PageUp(); return false;
    case CmdPageDown: PageDown(); return false;
    case CmdLeft: ScrollLeft(1); return false;
    case CmdRight: ScrollRight(1); return false;
    case CmdHome: ScrollHome(); return false;
    case CmdEnd: ScrollEnd(); return false;
    case CmdWordLeft: ScrollLeft(10); return false;
    case CmdWordRight: ScrollRight(10); return false;
    case CmdTop: GotoTop(); return false;
    case CmdBottom: GotoEnd(false); return false;
    case PagerCmdSearch: Search(true); return false;
    case PagerCmdSearchAgain: Search(false); return false;
    case PagerCmdBlockBegin: MarkBlock(false, state_.blockBegin); return false;
    // The true flag puts the end mark after the top line, which makes that line part of the block.
    case PagerCmdBlockEnd: MarkBlock(true, state_.blockEnd); return false;
    case PagerCmdBlockToBottom: MarkBlockToBottom(state_.blockEnd); return false;
    case PagerCmdGotoBlockBegin: GotoBlockMark(state_.blockBegin); return false;
    case PagerCmdGotoBlockEnd: GotoBlockMark(state_.blockEnd); return false;
    case PagerCmdWriteBlock: WriteBlock(false); return false;
    case PagerCmdPrintBlock: WriteBlock(true); return false;
    case PagerCmdNewFile: NewFile(); return false;
    case PagerCmdToggleBlock: ToggleBlock(); return false;
    case PagerCmdGotoLine: AskGotoLine(); return false;
    case PagerCmdToggleHex: ToggleHex(); return false;
    case PagerCmdToggleSevenBit: ToggleSevenBit(); return false;
    case PagerCmdToggleTabs: ToggleOption(PagerTabs); return false;
    case CmdEscape: return true;
    case CmdMouseMoved:
    case CmdMousePressed:
    // HandleMouse decides for itself whether the click ends the window.
    case CmdMouseClick: return HandleMouse(c);
    case CmdHelp: RequestHelp(HelpTopic()); return false;
    default: break;
  }
  // The marker's number is the distance from the range's first command: 63 sets marker 3, 73 goes
  // to it.
  if (c >= PagerCmdSetMarker0 && c < PagerCmdSetMarker0 + PagerMarkers) {
    SetMarker(c - PagerCmdSetMarker0);
    return false;
  }
  if (c >= PagerCmdGotoMarker0 && c < PagerCmdGotoMarker0 + PagerMarkers) {
    GotoMarker(c - PagerCmdGotoMarker0);
    return false;
  }
  // A command not handled above ends the loop if it is a program command or a registered exit
  // command; others are ignored.
  return c >= kit::CmdFirstProgramCommand || IsExitCommand(c);
}

void TextPager::ProcessCommands() {
  // A read failure already reported, or no usable file: end at once, so
  // that nothing is read or reported again.
  if (readFailed_ || !FileOpen() || state_.lastPos < 0 || !Created() || !Processor()) {
    SetLastCommand(kit::CmdError);
    return;
  }
  try {
    // Lives inside the try block, so it is destroyed before the handler below runs.
    RecoveryGuard armed(*this);
    ClearErrors();
    SetScrollRanges();
    state_.busy = 0;
    Draw();
    if (!IsCurrent()) {
      SetLastCommand(kit::CmdError);
      return;
    }
    // Taken after Draw, so the first pass does not update the scroll bars again.
    std::int32_t shownTop = state_.topPos;
    std::int16_t shownOffset = state_.hOffset;
    HideCursorAtStart();
    bool end = false;
    do {
      // SetBusy does nothing more once busy is FF; the reset lets the next command report itself
      // busy again.
      state_.busy = 0;
      NotifyBusy();
      // ScrollUp and ScrollDown draw a single row without DrawContents, so the sliders are brought
      // up to date here.
      if (state_.topPos != shownTop || state_.hOffset != shownOffset) {
        UpdateScrollBars();
        shownTop = state_.topPos;
        shownOffset = state_.hOffset;
      }
      end = RunCommand(NextCommand());
      // Turns a pending error into the loop's end: after NewFile fails to open a file, RunCommand
      // returns false but the last command becomes CmdError.
      if (ErrorCode() != 0) SetLastCommand(kit::CmdError);
    } while (!end && LastCommand() != kit::CmdError);
  } catch (const PageReadFailed&) {
    // A failed page read unwinds to here from whatever depth it happened in, and EndProcessing is
    // skipped. A pending error, by contrast, leaves the loop normally and does reach it.
    SetLastCommand(kit::CmdError);
    return;
  }
  NotifyBusy();
  EndProcessing();
}

}  // namespace browser
