// What the benchmarks share: the cache folder for their large inputs, shell
// quoting, the shared LZH writer, the pager's texts, and side-by-side LZH
// extraction runs.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace bench_support {

// True in the smoke run (FB_BENCH_QUICK set), which only proves that the
// benchmarks start: inputs are then small.
bool Quick();
// size, or 64 KiB in the smoke run.
std::size_t SizeOrQuick(std::size_t size);

// Large inputs are made once and kept here ($TMPDIR or /tmp); made if missing.
// Every entry is keyed by what it holds (size, member count, a version
// stamp in its name) and appears only whole (see CachedEntry).
std::filesystem::path CacheDir();

// The cache entry `path` (a file or a folder), made when missing: `make`
// writes it under a name private to this process, which is then renamed
// into place. So an entry that exists is complete: a run that stops halfway
// leaves only its private name behind, and of runs side by side each makes
// its own and the first rename wins. Empty when make returns false.
std::filesystem::path CachedEntry(const std::filesystem::path& path,
                                  const std::function<bool(const std::filesystem::path&)>& make);

// An empty work folder `name`-runPID in CacheDir(), private to this process.
// The private names of runs that stopped early are removed when CacheDir()
// is first asked for.
std::filesystem::path WorkDir(const std::string& name);

std::string Quote(const std::string& s);

// The LZH writer beside the project (FB_SHARED_TOOLS_DIR overrides its folder).
std::filesystem::path MakeLzhTool();
// The shell command that runs it, behind the lock the tests take too: the
// tool keeps its compiled class in the temporary folder, which runs side by
// side must not write at the same time.
std::string MakeLzhCommand();

// The cached archive `name` in CacheDir(), holding one member BIG.DAT
// written by make-lzh with `methodLevel` (e.g. "-lh5-:1") from the content
// that writeSource puts into a file; made on first use, empty when make-lzh
// cannot run. Private names while it is made keep runs side by side apart.
std::filesystem::path CachedLzhArchive(
    const std::string& name, const std::string& methodLevel,
    const std::function<void(const std::filesystem::path&)>& writeSource);

// The cached ZIP archive of one member BIG.DAT of size bytes (half
// text-like words with a skewed frequency, half random bytes) deflated by
// `zip -6`; made on first use, empty when zip cannot run.
std::filesystem::path CachedDeflatedMember(std::size_t size);

// The folder of the pager's texts (made by make_pager_texts.sh on first use:
// 1 GiB texts, small ones in the smoke run); empty when they cannot be made.
std::filesystem::path PagerTextDir();

// Extracts every member of the archive into a fresh folder per iteration
// pass, by our engine or by lhasa; memberSize counts the bytes processed.
void RunOurLzhExtraction(benchmark::State& state, const std::filesystem::path& archive,
                         std::size_t memberSize);
void RunLhasaExtraction(benchmark::State& state, const std::filesystem::path& archive,
                        std::size_t memberSize);

}  // namespace bench_support
