// Waiting for one key that is typed now, not one typed ahead.
#pragma once

namespace support {

// Empties the keyboard buffer, waits for one key and empties the buffer
// again. Mouse buttons do not end the wait.
void WaitKey();

}  // namespace support
