// Going to a line number typed at the prompt.
#include <string>

#include "kit/dialogs/string_number.h"
#include "pager/pager_messages.h"
#include "pager/text_pager.h"

namespace browser {

void TextPager::AskGotoLine() {
  // The default is the top line, whole: a field of six columns still takes
  // every 32-bit number.
  base::Str<255> answer = std::to_string(state_.topLine);
  for (;;) {
    if (!AskString(PagerPromptLine, PagerPromptLineText, 0, 1, PagerPromptLineMax, answer) ||
        answer.empty())
      return;
    std::int32_t line = 0;
    if (kit::Str2Long(answer, line) && line > 0) {
      if (line != state_.topLine) MoveToLine(line);
      return;
    }
    ReportError(PagerBadNumber, PagerTextBadNumber);
  }
}

}  // namespace browser
