// The world of a viewer test: drives C: and D: in a temporary folder, an
// optional printer sink, and a headless kit on a 25-row screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/test_support.h"
#include "dos/config.h"
#include "dos/faults.h"
#include "dos/system.h"
#include "kit/screen/screen.h"
#include "scaffold/headless_session.h"
#include "scaffold/test_config.h"

namespace viewer_test {

namespace fs = std::filesystem;

// A headless run that also notes each presented screen holding a watched
// text, for boxes that are up only while the program does not wait.
class ViewerSession : public kit::HeadlessSession {
 public:
  using kit::HeadlessSession::HeadlessSession;
  struct Sighting {
    std::int64_t at;
    std::string screen;  // every row, one after another
  };
  void Watch(std::string text) {
    watched_ = std::move(text);
    seen_.clear();
  }
  const std::vector<Sighting>& Seen() const { return seen_; }

  void Present(const kit::ScreenBuffer& buffer, const kit::CursorState& cursor,
               const kit::PointerState& pointer, kit::Presentation how) override {
    kit::HeadlessSession::Present(buffer, cursor, pointer, how);
    if (watched_.empty() || !contains(watched_)) return;
    std::string screen;
    for (int r = 1; r <= kit::ScreenRows(); ++r) screen += rowText(r);
    seen_.push_back({virtualTime(), screen});
  }

 private:
  std::string watched_;
  std::vector<Sighting> seen_;
};

struct WorldSetup {
  bool printer = true;
  kit::HeadlessSetup screen = {};
};

class ViewerWorld {
 public:
  explicit ViewerWorld(const WorldSetup& setup = {}) {
    fs::create_directories(tmp_ / "c");
    fs::create_directories(tmp_ / "d" / "V");
    dos::Config config = dos::TestConfig({{'C', tmp_ / "c"}, {'D', tmp_ / "d"}});
    if (setup.printer) config.lpt1 = Printer();
    config.faults = &faults_;
    sys_.emplace(config);
    run_.emplace(setup.screen);
  }

  ViewerSession& run() { return *run_; }
  // The host path of a name on drive D:, such as "V\\A.TXT".
  fs::path D(std::string_view rel) const {
    std::string host(rel);
    for (char& c : host)
      if (c == '\\') c = '/';
    return tmp_ / "d" / host;
  }
  void Write(std::string_view rel, std::string_view bytes) {
    testing_support::WriteFileBytes(D(rel), bytes);
  }
  dos::Faults& faults() { return faults_; }
  fs::path Printer() const { return tmp_ / "lpt1.out"; }
  std::string Printed() const {
    return fs::exists(Printer()) ? testing_support::ReadFileBytes(Printer()) : std::string();
  }

 private:
  testing_support::TempDir tmp_;
  dos::Faults faults_;
  std::optional<dos::ScopedSystem> sys_;
  std::optional<ViewerSession> run_;
};

}  // namespace viewer_test
