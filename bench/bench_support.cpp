/*
 * Prepares the inputs of the benchmarks and runs the LZH extractions that are compared. Test
 * archives are costly to make, so they are kept in a cache folder under the temporary directory
 * and reused by later runs. CachedEntry lets a maker write under a name private to the process and
 * renames the result into place, so concurrent runs do not see half-made files. Working folders
 * carry the process number too, and the first CacheDir call of a process removes those of dead
 * ones. External tools are run through the shell, with paths passed through Quote.
 */
#include "bench_support.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/lzh/lzh_extract.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "dos/system.h"
#include "scaffold/test_config.h"

namespace bench_support {

namespace fs = std::filesystem;

// The variable only has to exist; an empty value or 0 also selects the quick run.
bool Quick() { return std::getenv("FB_BENCH_QUICK") != nullptr; }

std::size_t SizeOrQuick(std::size_t size) { return Quick() ? std::size_t{1} << 16 : size; }

namespace {

// What a run that stopped early left behind: the private names (".partPID",
// "-runPID") of processes that no longer exist.
void RemoveLeftovers(const fs::path& dir) {
  // Matches such names as ours-run4242, x.lzh.part4242 and x.lzh.part4242.dat; the second group is
  // the process number. A new kind of private name must fit this pattern to be swept up.
  static const std::regex kPrivate(R"(.*(\.part|-run)([0-9]+)(\.dat)?)");
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::smatch m;
    const std::string name = entry.path().filename().string();
    if (!std::regex_match(name, m, kPrivate)) continue;
    const long pid = std::stol(m[2].str());
    // Signal 0 sends nothing and only tests whether the process exists. ESRCH alone means it is
    // gone; a process of another user fails with EPERM, and its files stay.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
}

}  // namespace

fs::path CacheDir() {
  static const fs::path dir = [] {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as not set.
    const fs::path d = fs::path(tmp && *tmp ? tmp : "/tmp") / "filebrowser-bench";
    fs::create_directories(d);
    RemoveLeftovers(d);
    return d;
  }();
  // The static part runs once per process; this call puts the folder back if it was deleted since.
  fs::create_directories(dir);
  return dir;
}

// Returns path when it exists afterwards, else an empty path, which callers test for. Whatever
// stands under path is taken as complete and make is not called.
fs::path CachedEntry(const fs::path& path, const std::function<bool(const fs::path&)>& make) {
  if (fs::exists(path)) return path;
  const fs::path part = path.string() + ".part" + std::to_string(::getpid());
  std::error_code ec;
  fs::remove_all(part, ec);
  if (!make(part)) {
    fs::remove_all(part, ec);
    return {};
  }
  // A folder cannot replace another one that a run beside this one put in
  // place first: that one is as good.
  fs::rename(part, path, ec);
  if (ec) fs::remove_all(part, ec);
  return fs::exists(path) ? path : fs::path();
}

// Gives an empty folder. A second call with the same name in one process wipes the first one's
// files, so names in use together must differ. The caller removes it.
fs::path WorkDir(const std::string& name) {
  const fs::path dir = CacheDir() / (name + "-run" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string Quote(const std::string& s) {
  std::string out = "'";
  // A quote inside the text closes the string, adds an escaped quote and opens it again: it's
  // becomes 'it'\''s'.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Text-like words with a skewed frequency, then random bytes.
namespace {

void WriteMember(const fs::path& path, std::size_t size) {
  // The fixed seed repeats the same sequence, so a rebuilt member is comparable with the earlier
  // one.
  std::mt19937 rng(7);
  std::vector<std::string> words;
  for (int i = 0; i < 5000; ++i) {
    std::string w;
    for (unsigned k = 0, n = 2 + rng() % 9; k < n; ++k) w += static_cast<char>('a' + rng() % 26);
    words.push_back(w);
  }
  std::ofstream out(path, std::ios::binary);
  std::string buf;
  std::size_t done = 0;
  while (done < size / 2) {
    buf.clear();
    while (buf.size() < (1 << 16)) {
      double u = std::generate_canonical<double, 32>(rng);
      // Cubing u favours the front of the list: u = 0.5 gives 0.125, word 625 of 5000, so about
      // half the words drawn come from the first eighth.
      buf += words[static_cast<std::size_t>(u * u * u * words.size())];
      buf += rng() % 12 == 0 ? ".\n" : " ";
    }
    // The last block is cut so that the text ends at exactly size / 2.
    std::size_t n = std::min(buf.size(), size / 2 - done);
    out.write(buf.data(), static_cast<std::streamsize>(n));
    done += n;
  }
  std::vector<std::uint32_t> r(1 << 14);
  while (done < size) {
    for (auto& v : r) v = rng();
    std::size_t n = std::min(r.size() * 4, size - done);
    out.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(n));
    done += n;
  }
}
}  // namespace

fs::path CachedDeflatedMember(std::size_t size) {
  const fs::path zip = CacheDir() / ("big-" + std::to_string(size) + "-v1.zip");
  return CachedEntry(zip, [size](const fs::path& part) {
    const fs::path dir = WorkDir("big-src");
    WriteMember(dir / "BIG.DAT", size);
    // The cd makes zip store the plain name BIG.DAT; the output path must be absolute because of
    // it.
    const bool ok = std::system(("cd " + Quote(dir.string()) + " && zip -q -6 " +
                                 Quote(fs::absolute(part).string()) + " BIG.DAT")
                                    .c_str()) == 0;
    fs::remove_all(dir);
    return ok;
  });
}

fs::path MakeLzhTool() {
  const char* tools = std::getenv("FB_SHARED_TOOLS_DIR");
  // The default is shared/tools beside the source tree: three steps up from this file lead past
  // bench and the tree's root.
  return (tools
              ? fs::path(tools)
              : fs::path(__FILE__).parent_path().parent_path().parent_path() / "shared" / "tools") /
         "make-lzh";
}

std::string MakeLzhCommand() {
  const std::string tool = Quote(MakeLzhTool().string());
  if (std::system("command -v flock >/dev/null 2>&1") != 0) return tool;
  // The lock file lets one make-lzh run at a time, across processes as well. Without flock the
  // tool runs unlocked.
  return "flock " + Quote((fs::temp_directory_path() / "filebrowser-make-lzh.lock").string()) +
         " " + tool;
}

// Only name identifies the cached file; methodLevel is not part of it, so callers need a different
// name for each method or source.
fs::path CachedLzhArchive(const std::string& name, const std::string& methodLevel,
                          const std::function<void(const fs::path&)>& writeSource) {
  return CachedEntry(CacheDir() / (name + ".lzh"), [&](const fs::path& part) {
    const fs::path source = part.string() + ".dat";
    writeSource(source);
    const std::string cmd = "TZ=UTC " + MakeLzhCommand() + " " + Quote(part.string()) + " " +
                            methodLevel + ":BIG.DAT=" + Quote(source.string()) + " >/dev/null 2>&1";
    const bool ok = std::system(cmd.c_str()) == 0;
    fs::remove(source);
    return ok;
  });
}

void RunOurLzhExtraction(benchmark::State& state, const fs::path& archive, std::size_t memberSize) {
  if (archive.empty()) {
    state.SkipWithError("needs make-lzh (jlha-utils and a JDK)");
    return;
  }
  const fs::path work = WorkDir("ours");
  dos::ScopedSystem sys(dos::TestConfig({{'C', work}, {'D', archive.parent_path()}}));
  for (auto _ : state) {
    archive::LzhOpen("D:\\" + archive.filename().string());
    archive::FileSpecList specs;
    archive::FileSpecListInit(specs);
    archive::ArchiveSetTargetDir("C:\\");
    archive::ArchiveOptionsClear(archive::ArcOptKeepPaths);
    archive::LzhExtractMatching(specs);
    // Read before LzhClose, so that nothing done while closing can replace the extraction's
    // result.
    const auto code = archive::ArchiveError;
    archive::LzhClose();
    if (code != 0) {
      state.SkipWithError(("extraction failed with " + std::to_string(code)).c_str());
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(memberSize));
  fs::remove_all(work);
}

void RunLhasaExtraction(benchmark::State& state, const fs::path& archive, std::size_t memberSize) {
  if (archive.empty() || std::system("command -v lhasa >/dev/null 2>&1") != 0) {
    state.SkipWithError("needs make-lzh and lhasa");
    return;
  }
  const fs::path work = WorkDir("lhasa");
  // Each iteration starts a shell and the tool, so their start-up is part of the time, unlike in
  // RunOurLzhExtraction.
  const std::string cmd =
      "lhasa -xfqw=" + Quote(work.string()) + " " + Quote(archive.string()) + " >/dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) {
      state.SkipWithError("lhasa failed");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(memberSize));
  fs::remove_all(work);
}

std::filesystem::path PagerTextDir() {
  // The script runs once per process, and a failure is remembered as an empty path. Quick and full
  // texts have separate folders, so neither is taken for the other.
  static const std::filesystem::path dir = [] {
    const std::filesystem::path d = CacheDir() / (Quick() ? "pager-quick" : "pager");
    const std::filesystem::path script =
        std::filesystem::path(__FILE__).parent_path() / "make_pager_texts.sh";
    const std::string cmd =
        "sh " + Quote(script.string()) + " " + Quote(d.string()) + (Quick() ? " 1" : " 1024");
    if (std::system(cmd.c_str()) != 0) return std::filesystem::path();
    return d;
  }();
  return dir;
}

}  // namespace bench_support
