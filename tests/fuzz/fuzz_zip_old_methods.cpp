// Compressed data of the older methods through the ZIP extraction. An input
// that starts like a ZIP archive (a real one among the seeds, with bytes
// changed by the fuzzer) has its local members taken as they stand, their
// data cut to what the input holds; any other input is a selector byte
// (method 1 to 6 and the implode flags) and one member's data. The members
// are written into a consistent archive and extracted; a decoder may only
// end with 0, 9964 or a CRC mismatch, leaving no file after 9964, and gives
// every table back.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_extract.h"
#include "archive/zip/zip_handlers.h"
#include "archive_writers/zip_builder.h"
#include "base/heap.h"
#include "fuzz_drive.h"

namespace {

struct Member {
  std::uint16_t method = 0;
  std::uint16_t flags = 0;
  std::uint32_t crc = 0;
  std::uint32_t size = 0;
  std::string data;
};

std::uint32_t Get(const std::uint8_t* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

std::vector<Member> ParseInput(const std::uint8_t* data, std::size_t size) {
  std::vector<Member> members;
  std::size_t at = 0;
  while (at + 30 <= size && Get(data + at, 4) == 0x04034B50 && members.size() < 4) {
    const std::uint8_t* h = data + at;
    Member m;
    m.flags = static_cast<std::uint16_t>(Get(h + 6, 2) & 0x0006);  // never encrypted
    m.method = static_cast<std::uint16_t>(Get(h + 8, 2));
    m.crc = Get(h + 14, 4);
    m.size = Get(h + 22, 4);
    std::size_t start = at + 30 + Get(h + 26, 2) + Get(h + 28, 2);
    if (start > size) break;
    std::size_t packed = std::min<std::size_t>(Get(h + 18, 4), size - start);
    m.data.assign(reinterpret_cast<const char*>(data + start), packed);
    members.push_back(m);
    at = start + packed;
  }
  if (at == 0 && size >= 3) {
    Member m;
    m.method = static_cast<std::uint16_t>(1 + data[0] % 6);
    m.flags = static_cast<std::uint16_t>(data[0] >> 3 & 0x0006);
    m.size = Get(data + 1, 2) * 4u;
    m.data.assign(reinterpret_cast<const char*>(data + 3), size - 3);
    members.push_back(m);
  }
  return members;
}

std::string BuildArchive(const std::vector<Member>& members) {
  archive_test::ZipBuilder zip;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    archive_test::BuiltMember b;
    b.name = "M" + std::to_string(i) + ".BIN";
    b.data = m.data;
    b.method = m.method;
    b.flags = m.flags;
    b.crc = m.crc;
    b.size = m.size;
    b.version = 10;
    b.time = 0;
    b.date = 0;
    zip.members.push_back(std::move(b));
  }
  return zip.Build();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  std::vector<Member> members = ParseInput(data, size);
  if (members.empty()) return 0;
  const fs::path& root = fuzz_support::DriveRoot();
  fuzz_support::ResetEngine();
  const std::string zip = BuildArchive(members);
  // The reader takes the first end signature among the last 64 bytes. A
  // header field that happens to spell it there (a size such as 0x054B50xx
  // before a name length of 6) makes another archive than the one built;
  // such inputs are left out, the rest of the target's checks rely on it.
  const std::size_t endRecord = zip.size() - 22;
  const std::size_t window = zip.size() > 64 ? zip.size() - 64 : 0;
  const std::size_t other = zip.find("PK\x05\x06", window);
  if (other != std::string::npos && other < endRecord) return 0;
  fuzz_support::WriteArchive(reinterpret_cast<const std::uint8_t*>(zip.data()), zip.size());
  fs::create_directory(root / "OUT");
  const std::size_t heapBefore = base::HeapInUse();
  // Shrink knows no size: a damaged stream may expand far; 64 MB is enough.
  archive::ZipSetProgressHandler(
      [](void*, std::int32_t done, std::int32_t) { return done < (64 << 20); });
  archive::ArchiveSetTargetDir("C:\\OUT");
  archive::ZipOpen("C:\\FUZZ.ZIP");
  if (archive::ArchiveError != 0) std::abort();  // the archive is well formed
  // One member at a time, so that every member's code is seen.
  for (std::size_t i = 0; i < members.size(); ++i) {
    archive::FileSpecList one;
    archive::FileSpecListInit(one);
    archive::FileSpecListAdd("M" + std::to_string(i) + ".BIN", one);
    archive::ZipExtractMatching(one);
    const std::uint16_t code = archive::ArchiveError;
    archive::FileSpecListFree(one);
    const bool oldMethod = members[i].method >= 1 && members[i].method <= 6;
    if (oldMethod && code != 0 && code != archive::ErrBadArchiveData &&
        code != archive::ErrEntryBadCrc && code != archive::ErrCancelled)
      std::abort();
    if (code == archive::ErrBadArchiveData &&
        fs::exists(root / "OUT" / ("M" + std::to_string(i) + ".BIN")))
      std::abort();
  }
  fuzz_support::ResetEngine();
  if (base::HeapInUse() != heapBefore) std::abort();
  std::error_code ec;
  fs::remove_all(root / "OUT", ec);
  return 0;
}
