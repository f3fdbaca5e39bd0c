// Creating many files in one folder, each after a look-up of its name, as
// an extraction does: the folder's name index keeps this O(n log n).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "dos/file.h"
#include "dos/system.h"
#include "scaffold/test_config.h"

static void BM_DosCreateManyInOneFolder(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Making the folder stays out of the measured time. Each pass gets a new one, so no name
    // exists before its file is created.
    state.PauseTiming();
    std::string tmpl = (std::filesystem::temp_directory_path() / "fbbench-XXXXXX").string();
    // mkdtemp writes the real name over the X's, which is why tmpl is a writable string and is
    // read only afterwards.
    if (!::mkdtemp(tmpl.data())) {
      state.SkipWithError("mkdtemp failed");
      return;
    }
    std::filesystem::path root(tmpl);
    std::filesystem::create_directory(root / "OUT");
    state.ResumeTiming();
    {
      // Scoped to one pass: the system over this root is gone before the folder is removed. Its
      // set-up and end count in the time.
      dos::ScopedSystem sys(dos::TestConfig({{'C', root}}));
      for (int i = 0; i < n; ++i) {
        std::string name = "C:\\OUT\\Member file " + std::to_string(i) + ".txt";
        std::uint8_t attr = 0;
        benchmark::DoNotOptimize(dos::Sys().GetAttr(name, attr));
        dos::File f(name);
        if (f.Create() != dos::kOk) {
          state.SkipWithError("create failed");
          break;
        }
        f.Close();
      }
    }
    state.PauseTiming();
    std::filesystem::remove_all(root);
    state.ResumeTiming();
  }
  // The fit compares the times for 1000 and 8000 files by this n.
  state.SetComplexityN(n);
}
BENCHMARK(BM_DosCreateManyInOneFolder)
    ->Arg(1000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
