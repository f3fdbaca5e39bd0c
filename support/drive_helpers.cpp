#include "support/drive_helpers.h"

#include "base/byte_string.h"
#include "base/upper_case.h"
#include "dos/file.h"
#include "dos/system.h"

namespace support {

void FlushDiskBuffers() { dos::Sys().DiskReset(); }

namespace {

// Makes a probe file in the root that did not exist before: "$$$$$$$.$$$",
// or when a file of that name is there, the first of "$$$$$$$.$$0" to
// "$$$$$$$.$$9" that is not. An existing file is never opened: whether the
// drive can be written is only told by a file made new.
dos::Code MakeProbe(char letter, dos::File& probe) {
  const std::string_view drive(&letter, 1);
  probe.Assign(base::Concat<16>(drive, ":\\$$$$$$$.$$$"));
  dos::Code made = probe.CreateNew();
  for (char k = '0'; made == dos::kFileExists && k <= '9'; ++k) {
    probe.Assign(base::Concat<16>(drive, ":\\$$$$$$$.$$", std::string_view(&k, 1)));
    made = probe.CreateNew();
  }
  return made;
}

}  // namespace

bool DriveHasRoom(char drive, std::int32_t needed) {
  if (needed < 0) needed = 0x7FFFFFFF;
  FlushDiskBuffers();
  const char letter = base::UpCase(drive);
  dos::File probe;
  if (MakeProbe(letter, probe) != dos::kOk) return false;
  probe.Close();
  const std::int32_t free = letter >= 'A' && letter <= 'Z'
                                ? dos::Sys().DiskFree(static_cast<std::uint8_t>(letter - 'A' + 1))
                                : -1;
  probe.Erase();
  return free >= needed;
}

}  // namespace support
