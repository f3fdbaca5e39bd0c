// The pager's command loop: commands through the processor, run until one
// ends the window, with the recovery point of a failed page read.
#include "kit/input/command_numbers.h"
#include "pager/pager_keys.h"
#include "pager/text_pager.h"

namespace browser {

bool TextPager::RunCommand(kit::Command c) {
  using namespace kit;
  TextPager& pager = *this;
  switch (c) {
    case CmdUp: pager.ScrollUp(); return false;
    case CmdDown: pager.ScrollDown(); return false;
    case CmdPageUp: pager.PageUp(); return false;
    case CmdPageDown: pager.PageDown(); return false;
    case CmdLeft: pager.ScrollLeft(1); return false;
    case CmdRight: pager.ScrollRight(1); return false;
    case CmdHome: pager.ScrollHome(); return false;
    case CmdEnd: pager.ScrollEnd(); return false;
    case CmdWordLeft: pager.ScrollLeft(10); return false;
    case CmdWordRight: pager.ScrollRight(10); return false;
    case CmdTop: pager.GotoTop(); return false;
    case CmdBottom: pager.GotoEnd(false); return false;
    case PagerCmdSearch: pager.Search(true); return false;
    case PagerCmdSearchAgain: pager.Search(false); return false;
    case PagerCmdBlockBegin: pager.MarkBlock(false, state_.blockBegin); return false;
    case PagerCmdBlockEnd: pager.MarkBlock(true, state_.blockEnd); return false;
    case PagerCmdBlockToBottom: pager.MarkBlockToBottom(state_.blockEnd); return false;
    case PagerCmdGotoBlockBegin: pager.GotoBlockMark(pager.BlockBegin()); return false;
    case PagerCmdGotoBlockEnd: pager.GotoBlockMark(pager.BlockEnd()); return false;
    case PagerCmdWriteBlock: pager.WriteBlock(false); return false;
    case PagerCmdPrintBlock: pager.WriteBlock(true); return false;
    case PagerCmdNewFile: pager.NewFile(); return false;
    case PagerCmdToggleBlock: pager.ToggleBlock(); return false;
    case PagerCmdGotoLine: pager.AskGotoLine(); return false;
    case PagerCmdToggleHex: pager.ToggleHex(); return false;
    case PagerCmdToggleSevenBit: pager.ToggleSevenBit(); return false;
    case PagerCmdToggleTabs: pager.ToggleOption(PagerTabs); return false;
    case CmdEscape: return true;
    case CmdMouseMoved:
    case CmdMousePressed:
    case CmdMouseClick: return pager.HandleMouse(c);
    case CmdHelp: pager.RequestHelp(pager.HelpTopic()); return false;
    default: break;
  }
  if (c >= PagerCmdSetMarker0 && c < PagerCmdSetMarker0 + PagerMarkers) {
    pager.SetMarker(c - PagerCmdSetMarker0);
    return false;
  }
  if (c >= PagerCmdGotoMarker0 && c < PagerCmdGotoMarker0 + PagerMarkers) {
    pager.GotoMarker(c - PagerCmdGotoMarker0);
    return false;
  }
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
    RecoveryGuard armed(*this);
    ClearErrors();
    SetScrollRanges();
    state_.busy = 0;
    Draw();
    if (!IsCurrent()) {
      SetLastCommand(kit::CmdError);
      return;
    }
    std::int32_t shownTop = state_.topPos;
    std::int16_t shownOffset = state_.hOffset;
    HideCursorAtStart();
    bool end = false;
    do {
      state_.busy = 0;
      NotifyBusy();
      if (state_.topPos != shownTop || state_.hOffset != shownOffset) {
        UpdateScrollBars();
        shownTop = state_.topPos;
        shownOffset = state_.hOffset;
      }
      end = RunCommand(NextCommand());
      if (ErrorCode() != 0) SetLastCommand(kit::CmdError);
    } while (!end && LastCommand() != kit::CmdError);
  } catch (const PageReadFailed&) {
    SetLastCommand(kit::CmdError);
    return;
  }
  NotifyBusy();
  EndProcessing();
}

}  // namespace browser
