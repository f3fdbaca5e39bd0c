#include "viewer/viewer_hooks.h"

#include <optional>

#include "kit/input/mouse.h"
#include "pager/pager_messages.h"
#include "pager/text_pager.h"
#include "support/box_kind.h"
#include "support/message_box.h"
#include "viewer/line_prompt.h"
#include "viewer/search_dialog.h"

namespace browser {
namespace {

// The letters the search dialog left, for the options prompt that follows
// it; without one the options stay as they are.
std::optional<base::Str<5>> g_chosenLetters;

}  // namespace

bool ViewerPromptHook(TextPager& pager, std::uint16_t code, std::string_view prompt,
                      std::uint8_t maxLen, base::String255& answer) {
  switch (code) {
    case PagerPromptSearch: {
      base::Str<30> text(answer);
      base::Str<5> letters = pager.SearchOptions();
      AskTextSearch(text, letters);
      answer = text;
      g_chosenLetters = letters;
      return true;
    }
    case PagerPromptOptions:
      if (g_chosenLetters) answer = *g_chosenLetters;
      g_chosenLetters.reset();
      return true;
    default: return AskInPromptWindow(code, prompt, maxLen, answer);
  }
}

void ViewerErrorHook(std::uint8_t, std::uint16_t&, std::string_view message) {
  support::ShowMessage(message, "", "", "", support::BoxRed);
  kit::ShowMouse();
}

}  // namespace browser
