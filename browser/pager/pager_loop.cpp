// The pager's command loop in its smallest form: the recovery point, the
// first draw inside it, and the commands that end it.
#include "kit/input/command_numbers.h"
#include "pager/text_pager.h"

namespace browser {

kit::KeySet& PagerKeys() {
  static kit::KeySet keys{260};
  return keys;
}

kit::CommandProcessor& PagerCommands() {
  static kit::CommandProcessor commands{PagerKeys(), 260};
  return commands;
}

void InitPagerUnit() { PagerCommands(); }

void TextPager::ProcessCommands() {
  try {
    RecoveryGuard guard(*this);
    ClearErrors();
    SetScrollRanges();
    state_.busy = 0;
    Draw();
    if (ErrorCode() != 0) {
      SetLastCommand(kit::CmdError);
      return;
    }
    HideCursorAtStart();
    for (;;) {
      state_.busy = 0;
      NotifyBusy();
      const kit::Command c = NextCommand();
      if (c == kit::CmdEscape || c >= 200 || IsExitCommand(c)) break;
      if (ErrorCode() != 0) {
        SetLastCommand(kit::CmdError);
        break;
      }
    }
  } catch (const PageReadFailed&) {
    SetLastCommand(kit::CmdError);
  }
  NotifyBusy();
  EndProcessing();
}

bool TextPager::HandleMouse(kit::Command) { return false; }

bool TextPager::AskString(std::uint16_t code, std::string_view prompt, std::uint8_t flag1,
                          std::uint8_t flag2, std::uint8_t maxLen, base::Str<255>& answer) {
  return promptHook_ && promptHook_(code, prompt, flag1, flag2, maxLen, answer);
}

bool TextPager::AskFileName(std::uint16_t, std::string_view, std::uint8_t, std::uint8_t,
                            std::uint8_t, std::uint8_t, std::uint8_t, base::Str<255>&) {
  return false;
}

void TextPager::WriteBlock(bool) {}

}  // namespace browser
