/*
 * Flushes on both sides of the read, so surplus keystrokes are dropped too.
 */
#include "wait_key.h"

#include "kit/keyboard.h"

namespace support {

void WaitKey() {
  kit::FlushKeyboard();
  kit::ReadKey();
  kit::FlushKeyboard();
}

}  // namespace support
