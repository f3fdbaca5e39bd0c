// A pager over files in a private drive, on the headless screen, with a
// file seam that logs every read and fails reads by file offset.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/test_support.h"
#include "dos/system.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/window.h"
#include "pager/text_pager.h"
#include "reference_lines.h"
#include "scaffold/headless_session.h"
#include "scaffold/test_config.h"

namespace pager_test {

struct Read {
  std::int64_t offset;
  std::size_t size;
  bool operator==(const Read&) const = default;
};

// Logs reads; a read whose range holds a faulty offset fails with its code.
class LoggingFile : public browser::PageFile {
 public:
  explicit LoggingFile(std::size_t readAhead = 8192) : PageFile(readAhead) {}
  std::vector<Read> reads;
  std::vector<std::pair<std::int64_t, std::uint16_t>> faults;

 protected:
  dos::Code ReadAt(std::int64_t offset, void* buf, std::size_t n, std::size_t& got) override {
    reads.push_back({offset, n});
    for (const auto& [at, code] : faults)
      if (at >= offset && at < offset + static_cast<std::int64_t>(n)) {
        got = 0;
        return code;
      }
    return PageFile::ReadAt(offset, buf, n, got);
  }
};

// The window of the viewer's pager: inner area (2, 2)-(41, 6), 40 x 5.
struct Geometry {
  int x1 = 2, y1 = 2, x2 = 41, y2 = 6;
};

// A pager whose state a test may set directly.
class ProbePager : public browser::TextPager {
 public:
  FileState& state() { return state_; }
};

class PagerTest : public ::testing::Test {
 protected:
  explicit PagerTest(kit::HeadlessSetup setup = {}) : run(setup) {
    std::filesystem::create_directory(tmp_ / "c");
    sys_ = std::make_unique<dos::ScopedSystem>(dos::TestConfig({{'C', tmp_ / "c"}}));
  }

  // Writes the file and returns its DOS name.
  std::string Put(const std::string& name, const std::string& bytes) {
    testing_support::WriteFileBytes(tmp_ / "c" / name, bytes);
    return "C:\\" + name;
  }
  std::filesystem::path Host(const std::string& name) const { return tmp_ / "c" / name; }

  // A pager over the window, drawn or not; its file seam is `file`.
  ProbePager& Make(Geometry g = {}, std::int32_t bufferSize = 10000, std::size_t readAhead = 8192,
                   std::unique_ptr<LoggingFile> seam = nullptr) {
    pager_ = std::make_unique<ProbePager>();
    auto f = seam ? std::move(seam) : std::make_unique<LoggingFile>(readAhead);
    file = f.get();
    EXPECT_TRUE(pager_->Init(g.x1, g.y1, g.x2, g.y2, kit::KitWindowColours(), kit::WinOptFramed,
                             bufferSize, std::move(f)));
    pager_->SetErrorProcedure([this](std::uint8_t, std::uint16_t& code, std::string_view text) {
      errors.emplace_back(code, std::string(text));
    });
    return *pager_;
  }
  // Opens bytes as a file in a fresh pager.
  ProbePager& Open(const std::string& bytes, Geometry g = {}) {
    ProbePager& p = Make(g);
    p.OpenFile(Put("T.TXT", bytes));
    return p;
  }
  // The row of the inner area, from 1.
  std::string Row(int r, Geometry g = {}) const { return run.rowText(g.y1 + r - 1, g.x1, g.x2); }

  kit::HeadlessSession run;
  testing_support::TempDir tmp_;
  std::unique_ptr<dos::ScopedSystem> sys_;
  std::unique_ptr<ProbePager> pager_;
  LoggingFile* file = nullptr;
  std::vector<std::pair<std::uint16_t, std::string>> errors;
};

}  // namespace pager_test
