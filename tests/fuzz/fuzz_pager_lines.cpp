// Arbitrary bytes as a file in the pager, read through a cache of two to
// five pages: the chain of line starts, the line count, single steps,
// long walks and the line-end finds from fuzzed positions must all be what
// the plain line model of the tests gives, with both byte masks.
//
// Input: 8 bytes of settings (the mask, the cache size, how often the rest
// repeats, and the probes), then the file's bytes.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "dos/system.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "fuzz_session.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/window.h"
#include "pager/reference_lines.h"
#include "pager/text_pager.h"
#include "scaffold/test_config.h"

namespace {

// The host folder of C:, with the headless kit running.
const std::filesystem::path& Setup() {
  static const std::filesystem::path root = [] {
    const std::string tmpl = fuzz_support::PrivateFolder().string();
    static dos::ScopedSystem system(dos::TestConfig({{'C', tmpl}}));
    static fuzz_support::AnsweringSession session;
    browser::InitPagerUnit();
    return std::filesystem::path(tmpl);
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  const std::filesystem::path& root = Setup();
  const bool sevenBit = data[0] & 1;
  const int slots = 2 + (data[0] >> 1) % 4;
  const int repeats = 1 + (data[0] >> 3) % 4;
  std::string s;
  for (int i = 0; i < repeats; ++i) s.append(reinterpret_cast<const char*>(data) + 8, size - 8);
  {
    std::ofstream out(root / "F.TXT", std::ios::binary | std::ios::trunc);
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
  }

  browser::TextPager p;
  FUZZ_CHECK(p.Init(2, 2, 41, 6, kit::KitWindowColours(), kit::WinOptFramed,
                    slots * browser::PageSlotCharge, nullptr));
  p.SetErrorProcedure([](std::uint8_t, std::uint16_t&, std::string_view) { std::abort(); });
  p.OpenFile("C:\\F.TXT");
  if (sevenBit) p.SetOptions(browser::PagerSevenBit);
  const pager_test::ReferenceLines ref{s, static_cast<std::uint8_t>(sevenBit ? 0x7F : 0xFF)};
  const std::int32_t last = ref.last();
  FUZZ_CHECK(p.LastPos() == last);

  // The chain of line starts forwards, and back from its end.
  std::vector<std::int32_t> starts{0};
  while (starts.back() <= last) starts.push_back(ref.Next(starts.back()));
  p.ScanAt(0);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    p.NextLine();
    FUZZ_CHECK(p.Scan().pos == starts[i]);
  }
  for (std::size_t i = starts.size() - 1; i > 0; --i) {
    p.ScanAt(starts[i]);
    p.PrevLine();
    FUZZ_CHECK(p.Scan().pos == starts[i - 1]);
  }
  std::int64_t count = 1;
  for (std::int32_t q = 0; q < last; q = ref.Next(q)) ++count;
  p.CountLines();
  FUZZ_CHECK(p.LineCount() == count);

  // Probes from positions anywhere in the file.
  const auto span = static_cast<std::uint32_t>(s.size() + 1);
  for (int probe = 0; probe < 3; ++probe) {
    const std::uint8_t* b = data + 1 + 2 * probe;
    const auto from = static_cast<std::int32_t>((std::uint32_t{b[0]} * 257 + b[1]) * 97 % span);
    const std::int64_t k = b[0] % 8 == 0 ? INT64_MAX : b[1] % 50;
    const auto limit = static_cast<std::int32_t>((std::uint32_t{b[1]} * 131 + b[0]) % span);
    std::int32_t q = from;
    std::int64_t steps = 0;
    while (steps < k && q < std::min(limit, last + 1)) q = ref.Next(q), ++steps;
    const browser::TextPager::Walk f = p.SkipLinesForward(from, k, limit);
    FUZZ_CHECK(f.pos == q && f.steps == steps);
    p.ScanAt(from);
    p.NextLine();
    FUZZ_CHECK(p.Scan().pos == ref.Next(from));

    const std::int32_t low = limit / 2;
    q = from;
    steps = 0;
    while (steps < k && q > low) q = ref.Prev(q), ++steps;
    const browser::TextPager::Walk w = p.SkipLinesBack(from, k, low);
    FUZZ_CHECK(w.pos == q && w.steps == steps);
    p.ScanAt(from);
    p.PrevLine();
    FUZZ_CHECK(p.Scan().pos == ref.Prev(from));

    // The line ends in [lo, hi).
    const std::int32_t lo = std::min(from, limit), hi = std::max(from, limit);
    std::int32_t first = -1, lastEnd = -1;
    for (std::int32_t i = lo; i < hi && i <= last; ++i)
      if (ref.at(i) == 0x0D) {
        if (first < 0) first = i;
        lastEnd = i;
      }
    FUZZ_CHECK(p.FindLineEnd(lo, hi) == first);
    FUZZ_CHECK(p.FindLineEndBack(lo, hi) == lastEnd);
  }
  p.Done();
  return 0;
}
