#include "support/wait_key.h"

#include "kit/input/keyboard.h"

namespace support {

void WaitKey() {
  kit::FlushKeyboard();
  kit::ReadKey();
  kit::FlushKeyboard();
}

}  // namespace support
