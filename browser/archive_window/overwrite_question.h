// The question before an existing file is overwritten.
#pragma once

#include <cstdint>
#include <string_view>

namespace browser {

enum OverwriteAnswer : std::uint8_t {
  AnswerAbort = 0,  // " &Abbruch ", also when the box reports an error
  AnswerYes = 1,
  AnswerNo = 2,
  AnswerAlways = 3,
};

// Asks whether the existing file name (cut to 79) is overwritten. Only the
// four buttons (or the box's error) answer; Esc and the close mark leave
// the question open.
OverwriteAnswer AskOverwrite(std::string_view name);

}  // namespace browser
