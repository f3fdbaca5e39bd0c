// The yes/no question that the archive window's long operations ask.
#pragma once

#include <string_view>

namespace browser {

// A red box with the question (cut to 50) and "Ja"/"Nein"; true for "Ja"
// and when the box cannot be shown, false for "Nein". Esc asks again.
bool AskYesNo(std::string_view question);

}  // namespace browser
