#include "support/drive_helpers.h"

#include "base/byte_string.h"
#include "base/upper_case.h"
#include "dos/file.h"
#include "dos/system.h"

namespace support {

void FlushDiskBuffers() { dos::Sys().DiskReset(); }

bool DriveHasRoom(char drive, std::int32_t needed) {
  if (needed < 0) needed = 0x7FFFFFFF;
  FlushDiskBuffers();
  const char letter = base::UpCase(drive);
  dos::File probe(base::Concat<16>(std::string_view(&letter, 1), ":\\$$$$$$$.$$$"));
  const dos::Code made = probe.CreateNew();
  if (made != dos::kOk && made != dos::kFileExists) return false;
  if (made == dos::kOk) probe.Close();
  const std::int32_t free = letter >= 'A' && letter <= 'Z'
                                ? dos::Sys().DiskFree(static_cast<std::uint8_t>(letter - 'A' + 1))
                                : -1;
  if (made == dos::kOk) probe.Erase();
  return free >= needed;
}

}  // namespace support
