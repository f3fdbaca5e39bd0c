// Arbitrary bytes as a directory's FILES.BBS, read through the DOS layer
// into the description index: the index must hold exactly the records a
// walk over the whole file in memory finds (names cut to 12, lengths to
// 10240, at most 1501), with the message at the limit answered; a read
// error at a fuzzed read must leave the index empty and report false.
//
// Input: 1 byte of settings (how often the rest repeats, so that the file
// passes the 20480-byte read buffer, and which read fails), then the bytes.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dirlist/files_bbs.h"
#include "dos/system.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "fuzz_session.h"
#include "scaffold/fault_host.h"
#include "scaffold/test_config.h"

namespace {

dos::Faults g_faults;

const std::filesystem::path& Setup() {
  static const std::filesystem::path root = [] {
    const std::string tmpl = fuzz_support::PrivateFolder().string();
    static const dos::Config config = dos::TestConfig({{'C', tmpl}});
    static dos::ScopedSystem system(config, dos::MakeFaultHost(config, g_faults));
    static fuzz_support::AnsweringSession session;
    return std::filesystem::path(tmpl);
  }();
  return root;
}

struct Record {
  std::string name;
  std::int32_t offset;
  std::uint16_t length;
  bool operator==(const Record&) const = default;
};

// The records by the reading rules, over the bytes at once.
std::vector<Record> Reference(const std::string& s) {
  constexpr unsigned char kBlank = 0x20, kCr = 0x0D, kLf = 0x0A;
  std::vector<Record> out;
  const std::size_t n = s.size();
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  std::size_t i = 0;
  for (;;) {
    while (i < n && at(i) <= kBlank) ++i;
    if (i >= n) return out;
    std::string name;
    bool crBefore = false, lineEnded = false;
    for (; i < n && at(i) != kBlank; ++i) {
      if (at(i) == kLf && crBefore) {
        lineEnded = true;
        break;
      }
      if (at(i) > kBlank && name.size() < 12) name += s[i];
      crBefore = at(i) == kCr;
    }
    if (i >= n || lineEnded) continue;
    while (i < n && at(i) == kBlank) ++i;
    if (i >= n || at(i) <= kBlank) continue;
    const std::size_t start = i;
    while (i < n && at(i) != kCr) ++i;
    if (out.size() >= browser::kMaxDescriptions) return out;
    const std::size_t length = i - start;
    if (length > 1)
      out.push_back({name, static_cast<std::int32_t>(start),
                     static_cast<std::uint16_t>(
                         std::min<std::size_t>(length, browser::kMaxDescriptionLength))});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::filesystem::path& root = Setup();
  const int repeats = 1 + data[0] % 4;
  const int failingRead = (data[0] >> 2) % 8;  // 0: none
  std::string s;
  for (int i = 0; i < repeats; ++i) s.append(reinterpret_cast<const char*>(data) + 1, size - 1);
  {
    std::ofstream out(root / "FILES.BBS", std::ios::binary | std::ios::trunc);
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
  }
  g_faults.failNth.clear();
  if (failingRead) g_faults.failNth.push_back({dos::HostOp::Read, "FILES.BBS", failingRead, EIO});

  static browser::FilesBbsTable table;
  browser::FilesBbsIndex = &table;
  const bool ok = browser::ReadFilesBbs("C:\\FILES.BBS");
  std::vector<Record> got;
  for (std::size_t i = 1; i <= browser::FilesBbsCount; ++i) {
    const browser::FilesBbsEntry& e = browser::FilesBbsAt(i);
    got.push_back({e.Name.str(), e.Offset, e.Length});
  }
  browser::FilesBbsIndex = nullptr;
  // The failing read came (the parse may have stopped before it).
  const bool fails = failingRead && g_faults.failNth[0].seen >= failingRead;
  if (fails) {
    FUZZ_CHECK(!ok && got.empty());  // a read error leaves nothing
  } else {
    FUZZ_CHECK(ok);
    FUZZ_CHECK(got == Reference(s));
  }
  return 0;
}
