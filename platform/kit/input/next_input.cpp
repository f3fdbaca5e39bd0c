/*
 * Merges the key and mouse queues into one stream: the lower front sequence number is taken first,
 * and with both queues empty it waits and pumps again.
 */
#include "kit/input/next_input.h"

#include "kit/input/input.h"
#include "kit/input/keyboard.h"

namespace kit {

KitInput NextInput() {
  for (;;) {
    detail::PumpInput();
    std::optional<std::uint64_t> k = detail::FrontKeySequence();
    std::optional<std::uint64_t> m = detail::FrontMouseSequence();
    if (k && (!m || *k < *m)) {
      KitInput in;
      in.key = ReadKey();
      return in;
    }
    if (m) {
      KitInput in;
      in.isMouse = true;
      in.mouse = *ReadMouseEvent();
      return in;
    }
    detail::WaitForInput();
  }
}

}  // namespace kit
