#include "window_stack.h"

namespace kit {

void ResetWindows() {}

}  // namespace kit
