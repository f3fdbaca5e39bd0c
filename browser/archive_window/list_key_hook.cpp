/*
 * Routes a typed character or F6 to pattern marking or to the go-to search. Both ways show the
 * cursor for their dialog, then clear the list's last command and hide the cursor again.
 */
#include "archive_window/list_key_hook.h"

#include "archive_window/archive_globals.h"
#include "archive_window/goto_search.h"
#include "archive_window/mark_pattern.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/screen/crt.h"

namespace browser {

bool ArchiveListKeyHook(ArchiveState& state, kit::PickList& list) {
  kit::NormalCursor();
  // Tells a character from F6; LastKey is looked at only when this is true.
  const bool typed = list.LastCommand() == kit::CmdChar;
  for (const auto& [key, mode] :
       {std::pair{kit::KeyGreyPlus, MarkModeMark}, std::pair{kit::KeyGreyMinus, MarkModeUnmark}}) {
    if (typed && list.LastKey() == key) {
      if (AskMarkPattern(mode)) RunMarkByPattern(state, list, mode);
      // Handled: a later F6 must not take the grey key for a typed one.
      list.SetLastCommand(kit::CmdNone);
      kit::HiddenCursor();
      return true;
    }
  }
  if (typed) {
    const auto ch = static_cast<char>(kit::KeyChar(list.LastKey()));
    // Replaces the text of the last search. F6 skips this, so its dialog opens with the text as it
    // was.
    GotoText = std::string_view(&ch, 1);
  }
  if (AskGotoText(GotoText, 0)) SearchArchiveList(state, list, GotoText, SearchFromFirst);
  list.SetLastCommand(kit::CmdNone);
  kit::HiddenCursor();
  return true;
}

}  // namespace browser
