// Extraction tests: a target below C:, recording handlers and helpers that
// open an archive and extract from it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "archive/member_patterns.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_extract.h"
#include "archive/zip/zip_handlers.h"
#include "archive_fixture.h"

namespace archive_test {

struct HandlerLog {
  std::vector<std::string> confirmed;                // output paths
  std::vector<std::pair<int, std::string>> started;  // method, path
  std::vector<std::pair<std::int32_t, std::int32_t>> progress;
  int comments = 0;
  bool confirmAnswer = true;
  int cancelAfter = -1;  // progress answers false from this call on (0: the first)
};
inline HandlerLog g_log;

// The log a handler was handed as its context: always g_log.
inline HandlerLog& Log(void* context) {
  EXPECT_EQ(context, &g_log);
  return g_log;
}

class ZipExtractTest : public ArchiveTest {
 protected:
  ZipExtractTest() {
    Start();
    g_log = HandlerLog{};
    archive::InitZipUnit();
    archive::ZipSetHandlers({
        .context = &g_log,
        .confirm =
            [](void* c, const archive::ZipCentralHeader&, const base::PathString& p) {
              Log(c).confirmed.push_back(p.str());
              return Log(c).confirmAnswer;
            },
        .started = [](void* c, std::uint8_t m,
                      const base::PathString& p) { Log(c).started.emplace_back(m, p.str()); },
        .progress =
            [](void* c, std::int32_t done, std::int32_t total) {
              HandlerLog& log = Log(c);
              log.progress.emplace_back(done, total);
              return !(log.cancelAfter >= 0 &&
                       static_cast<int>(log.progress.size()) > log.cancelAfter);
            },
    });
    archive::ZipSetCommentHandler(
        [](const base::PathString&, const std::uint8_t*, std::uint16_t) { ++g_log.comments; });
    archive::ArchiveSetTargetDir("C:\\OUT");
    archive::ArchiveOptionsSet(archive::ArcOptKeepPaths);
  }
  ~ZipExtractTest() override {
    archive::ZipClose();
    archive::InitZipUnit();
  }
  // Writes the archive as C:\<name>, opens it and extracts the members that
  // match specs (all when none are given). Returns ArchiveError.
  std::uint16_t ExtractBytes(const std::string& bytes, std::vector<std::string> specs = {},
                             const std::string& name = "A.ZIP") {
    Write(C(name), bytes);
    return ExtractFile(name, std::move(specs));
  }
  std::uint16_t ExtractFile(const std::string& name, std::vector<std::string> specs = {}) {
    archive::ZipOpen("C:\\" + name);
    if (archive::ArchiveError) return archive::ArchiveError;
    archive::FileSpecList list;
    archive::FileSpecListInit(list);
    for (const auto& s : specs) archive::FileSpecListAdd(s, list);
    archive::ZipExtractMatching(list);
    archive::FileSpecListFree(list);
    std::uint16_t code = archive::ArchiveError;
    archive::ZipClose();
    return code;
  }
  std::filesystem::path Out(const std::string& rel = "") const { return C("OUT") / rel; }
};

}  // namespace archive_test
