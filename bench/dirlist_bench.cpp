// The directory list at its limits: a directory of 1501 entries read and
// drawn, a move of the bar over it, a FILES.BBS of 1501 descriptions of
// 10 KB parsed, one such description read and wrapped, and the go-to
// search over all 1501 entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "dirlist/browser_state.h"
#include "dirlist/browser_window.h"
#include "dirlist/description.h"
#include "dirlist/dir_list.h"
#include "dirlist/files_bbs.h"
#include "dirlist/list_search.h"
#include "dos/system.h"
#include "scaffold/headless_session.h"
#include "scaffold/test_config.h"
#include "support/colour_sets.h"
#include "support/status_line.h"

namespace {

namespace fs = std::filesystem;

// C:\BIG: 1500 files with a short description each; below the top
// directory C:\, so the list holds the parent entry too: 1501 entries.
const fs::path& BigTree() {
  static const fs::path root = [] {
    // v2: v1 was made in place, so a stopped run left it half made.
    return bench_support::CachedEntry(
        bench_support::CacheDir() / "fb-dirlist-1501-v2", [](const fs::path& r) {
          fs::create_directories(r / "BIG");
          std::ofstream bbs(r / "BIG" / "FILES.BBS", std::ios::binary);
          for (int i = 0; i < 1500; ++i) {
            const std::string name = "F" + std::to_string(100000 + i) + ".TXT";
            std::ofstream(r / "BIG" / name) << "x";
            bbs << name << " Die Beschreibung der Datei " << name << "\r\n";
          }
          return true;
        });
  }();
  return root;
}

// C:\BBS\FILES.BBS: 1501 descriptions of 10 KB each.
const fs::path& BigFilesBbs() {
  static const fs::path root = [] {
    return bench_support::CachedEntry(
        bench_support::CacheDir() / "fb-filesbbs-15mb-v2", [](const fs::path& r) {
          fs::create_directories(r / "BBS");
          std::string words;
          while (words.size() < 10240 - 16) words += "Wort fuer Wort ";
          words.resize(10240);
          std::ofstream bbs(r / "BBS" / "FILES.BBS", std::ios::binary);
          for (int i = 0; i < 1501; ++i) bbs << "F" << (100000 + i) << ".TXT " << words << "\r\n";
          std::ofstream(r / "BBS" / "F100700.TXT") << "x";
          return true;
        });
  }();
  return root;
}

// The browser's window on a headless screen, its tables, and the DOS world.
class Browser {
 public:
  explicit Browser(const fs::path& c) : system_(dos::TestConfig({{'C', c}})) {
    support::InitUtilityUnit();
    support::LoadWindowColours(browser::BrowserColours);
    support::LoadDialogColours(browser::BrowserDialogColours);
    support::LoadWindowColours(browser::ListColours);
    browser::RootDir = "C:\\";
    browser::HideFilesBbs = 1;
    ok_ = browser::AllocateBrowserTables() && browser::CreateBrowserDialog();
    if (!ok_) return;
    browser::BuildBrowserDialog();
    browser::BrowserDialog->Draw();
  }
  ~Browser() {
    browser::DestroyBrowserDialog();
    browser::FreeBrowserTables();
  }
  bool ok() const { return ok_; }
  kit::PickList& list() { return *browser::DirPickList; }

  // Enter on a directory: read, count, the bar on entry 1, drawn.
  void Show(const char* dir) {
    browser::CurrentDir = dir;
    browser::ReadDirectory(browser::CurrentDir);
    list().SetItemCount(browser::DirCount);
    list().SetCurrent(1);
    list().Redraw();
    browser::DirListMoved(list());
  }

 private:
  kit::HeadlessSession run_;
  dos::ScopedSystem system_;
  bool ok_ = false;
};

void BM_EnterDirectoryOf1501Entries(benchmark::State& state) {
  Browser b(BigTree());
  if (!b.ok()) return state.SkipWithError("no window");
  for (auto _ : state) b.Show("C:\\BIG");
  if (browser::DirCount != 1501) state.SkipWithError("not 1501 entries");
}
BENCHMARK(BM_EnterDirectoryOf1501Entries)->Unit(benchmark::kMillisecond);

void BM_BarMoveIn1501Entries(benchmark::State& state) {
  Browser b(BigTree());
  if (!b.ok()) return state.SkipWithError("no window");
  b.Show("C:\\BIG");
  std::uint32_t i = 2;
  for (auto _ : state) {
    b.list().SetCurrent(i);
    browser::DirListMoved(b.list());
    i = i == 1501 ? 2 : i + 1;
  }
}
BENCHMARK(BM_BarMoveIn1501Entries)->Unit(benchmark::kMicrosecond);

void BM_ParseFilesBbsOf1501Descriptions10KB(benchmark::State& state) {
  dos::ScopedSystem system(dos::TestConfig({{'C', BigFilesBbs()}}));
  kit::HeadlessSession run;
  browser::FilesBbsTable table;
  browser::FilesBbsIndex = &table;
  for (auto _ : state) benchmark::DoNotOptimize(browser::ReadFilesBbs("C:\\BBS\\FILES.BBS"));
  if (browser::FilesBbsCount != 1501) state.SkipWithError("not 1501 descriptions");
  browser::FilesBbsIndex = nullptr;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(
                                                   BigFilesBbs() / "BBS" / "FILES.BBS")));
}
BENCHMARK(BM_ParseFilesBbsOf1501Descriptions10KB)->Unit(benchmark::kMillisecond);

void BM_ShowOneDescriptionOf10KB(benchmark::State& state) {
  Browser b(BigFilesBbs());
  if (!b.ok()) return state.SkipWithError("no window");
  b.Show("C:\\BBS");
  b.list().SetCurrent(2);  // F100700.TXT, after the parent entry
  for (auto _ : state) browser::ShowDescription(b.list());
  if (browser::DescriptionMemo->LineCount() < 100) state.SkipWithError("no description");
}
BENCHMARK(BM_ShowOneDescriptionOf10KB)->Unit(benchmark::kMicrosecond);

void BM_GotoSearchOver1501Entries(benchmark::State& state) {
  Browser b(BigTree());
  if (!b.ok()) return state.SkipWithError("no window");
  b.Show("C:\\BIG");
  for (auto _ : state) browser::SearchDirList("101499", false, browser::DirCount);
  if (b.list().Current() != 1501) state.SkipWithError("not found at the last entry");
}
BENCHMARK(BM_GotoSearchOver1501Entries)->Unit(benchmark::kMillisecond);

}  // namespace
