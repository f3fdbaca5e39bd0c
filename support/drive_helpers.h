// Drives: writing back the disk buffers, and whether a drive has room.
#pragma once

#include <cstdint>

namespace support {

// DOS disk reset: DOS writes its disk buffers back and drops them.
void FlushDiskBuffers();

// True when a file can be created in the root of the drive and the drive
// has at least needed bytes free. The probe "$$$$$$$.$$$" in the root is
// made only when no file of that name exists, and removed again; an
// existing one is left alone and a probe of another private name is made
// instead. A negative needed (a sum past 0x7FFFFFFF) counts as 0x7FFFFFFF.
bool DriveHasRoom(char drive, std::int32_t needed);

}  // namespace support
