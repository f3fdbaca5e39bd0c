// A host that gathers the writes to one descriptor into large host writes.
// The calls above it (and the faults injected there) stay the same: every
// write is accepted whole into the buffer, and the buffer goes to the inner
// host when it is full, before any other call on the descriptor, before any
// call by path, and at Flush. A host error of a buffered write is kept for
// the descriptor and given by its next write or Flush. Writes to a FIFO or a
// device are not gathered: they go to the inner host as they come.
#pragma once

#include <cstddef>
#include <memory>

#include "dos/host.h"

namespace dos {

inline constexpr std::size_t kWriteBehindSize = 256 * 1024;

std::unique_ptr<Host> MakeWriteBehindHost(std::unique_ptr<Host> inner);

}  // namespace dos
