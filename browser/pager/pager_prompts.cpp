// The pager's prompts (a stuffed answer first, then the hooks) and opening
// another file by name.
#include "kit/files/default_extension.h"
#include "kit/files/file_test.h"
#include "pager/pager_messages.h"
#include "pager/text_pager.h"

namespace browser {

// Returns false when there is neither a stuffed answer nor a hook; the answer then keeps the
// caller's value. That value is also what the hook receives.
bool TextPager::AskString(std::uint16_t code, std::string_view prompt, std::uint8_t flag1,
                          std::uint8_t flag2, std::uint8_t maxLen, base::Str<255>& answer) {
  if (Processor() && Processor()->HasStuffedAnswer()) {
    answer = Processor()->TakeStuffedAnswer();
    return true;
  }
  if (!promptHook_) return false;
  return promptHook_(code, prompt, flag1, flag2, maxLen, answer);
}

bool TextPager::AskFileName(std::uint16_t code, std::string_view prompt, std::uint8_t flag1,
                            std::uint8_t flag2, std::uint8_t flag3, std::uint8_t flag4,
                            std::uint8_t maxLen, base::Str<255>& answer) {
  if (Processor() && Processor()->HasStuffedAnswer()) {
    answer = Processor()->TakeStuffedAnswer();
    // Only a stuffed answer gets the extension here; the hook is handed the extension as an
    // argument.
    if (!defaultExtension_.empty()) answer = kit::DefaultExtension(answer, defaultExtension_);
    return true;
  }
  if (!fileNameHook_) return false;
  // An empty answer from the hook counts as a refusal, while an empty stuffed one still returns
  // true, so callers test for it.
  return fileNameHook_(code, prompt, flag1, flag2, flag3, flag4, maxLen, defaultExtension_,
                       answer) &&
         !answer.empty();
}

void TextPager::NewFile() {
  // The current name is passed in as the initial answer; getting it back unchanged means there is
  // nothing to do.
  base::Str<255> answer = base::PathString(FileName());
  if (!AskFileName(PagerPromptNewFile, PagerPromptNewFileText, 1, 1, 0, 1, PagerPromptNameMax,
                   answer))
    return;
  if (answer.empty() || answer.view() == FileName()) return;
  // Tested before OpenFile, which closes the current file and clears its state: a mistyped name
  // leaves the present file on display.
  if (!kit::ExistFile(answer)) {
    ReportError(PagerNoSuchFile, PagerTextNoSuchFile);
    return;
  }
  OpenFile(answer);
  // A failed open or an empty file stays pending: the loop ends with 5.
  if (ErrorCode() != 0) return;
  NotifyBusy();
  DrawContents();
}

}  // namespace browser
