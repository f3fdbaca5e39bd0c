#include "bench_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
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

bool Quick() { return std::getenv("FB_BENCH_QUICK") != nullptr; }

std::size_t SizeOrQuick(std::size_t size) { return Quick() ? std::size_t{1} << 16 : size; }

fs::path CacheDir() {
  const char* tmp = std::getenv("TMPDIR");
  fs::path dir = fs::path(tmp && *tmp ? tmp : "/tmp") / "filebrowser-bench";
  fs::create_directories(dir);
  return dir;
}

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Text-like words with a skewed frequency, then random bytes.
namespace {

void WriteMember(const fs::path& path, std::size_t size) {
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
      buf += words[static_cast<std::size_t>(u * u * u * words.size())];
      buf += rng() % 12 == 0 ? ".\n" : " ";
    }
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
  const std::string tag = "big-" + std::to_string(size) + "-v1";
  fs::path zip = CacheDir() / (tag + ".zip");
  if (fs::exists(zip)) return zip;
  fs::path dir = CacheDir() / (tag + ".src");
  fs::create_directories(dir);
  WriteMember(dir / "BIG.DAT", size);
  fs::path part = CacheDir() / (tag + ".part.zip");
  fs::remove(part);
  if (std::system(
          ("cd " + Quote(dir.string()) + " && zip -q -6 " + Quote(part.string()) + " BIG.DAT")
              .c_str()) != 0)
    return {};
  fs::rename(part, zip);
  fs::remove_all(dir);
  return zip;
}

fs::path MakeLzhTool() {
  const char* tools = std::getenv("FB_SHARED_TOOLS_DIR");
  return (tools
              ? fs::path(tools)
              : fs::path(__FILE__).parent_path().parent_path().parent_path() / "shared" / "tools") /
         "make-lzh";
}

fs::path CachedLzhArchive(const std::string& name, const std::string& methodLevel,
                          const std::function<void(const fs::path&)>& writeSource) {
  const fs::path dir = CacheDir();
  const fs::path archive = dir / (name + ".lzh");
  if (fs::exists(archive)) return archive;
  fs::create_directories(dir);
  const std::string own = std::to_string(::getpid());
  const fs::path source = dir / (name + "." + own + ".dat");
  writeSource(source);
  const fs::path partial = dir / (name + "." + own + ".part");
  const std::string cmd = "TZ=UTC " + Quote(MakeLzhTool().string()) + " " +
                          Quote(partial.string()) + " " + methodLevel +
                          ":BIG.DAT=" + Quote(source.string()) + " >/dev/null 2>&1";
  const bool ok = std::system(cmd.c_str()) == 0;
  fs::remove(source);
  if (!ok) return {};
  fs::rename(partial, archive);
  return archive;
}

void RunOurLzhExtraction(benchmark::State& state, const fs::path& archive, std::size_t memberSize) {
  if (archive.empty()) {
    state.SkipWithError("make-lzh could not run (needs jlha-utils and a JDK)");
    return;
  }
  const fs::path work = CacheDir() / ("ours." + std::to_string(::getpid()));
  fs::create_directories(work);
  dos::ScopedSystem sys(dos::TestConfig({{'C', work}, {'D', archive.parent_path()}}));
  for (auto _ : state) {
    archive::LzhOpen("D:\\" + archive.filename().string());
    archive::FileSpecList specs;
    archive::FileSpecListInit(specs);
    archive::ArchiveSetTargetDir("C:\\");
    archive::ArchiveOptionsClear(archive::ArcOptKeepPaths);
    archive::LzhExtractMatching(specs);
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
  const fs::path work = CacheDir() / ("lhasa." + std::to_string(::getpid()));
  fs::create_directories(work);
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

}  // namespace bench_support
