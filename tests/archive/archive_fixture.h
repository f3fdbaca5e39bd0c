// A private drive table for engine tests (C: and D: in a temporary folder)
// and a clean engine state before and after every test.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/target_dir.h"
#include "base/heap.h"
#include "common/test_support.h"
#include "dos/system.h"
#include "scaffold/test_config.h"

namespace archive_test {

class ArchiveTest : public ::testing::Test {
 protected:
  ArchiveTest() {
    for (const char* d : {"c", "d"}) std::filesystem::create_directory(tmp_ / d);
    config_ = dos::TestConfig({{'C', tmp_ / "c"}, {'D', tmp_ / "d"}});
    ResetEngine();
  }
  ~ArchiveTest() override {
    ResetEngine();
    base::ResetHeapControls();
  }
  static void ResetEngine() {
    archive::ArchiveError = 0;
    archive::ArchiveOptions = 0;
    archive::ArchiveSetTargetDir("");
  }
  // Installs the drive table; call after adjusting config_ (or host).
  dos::System& Start(std::unique_ptr<dos::Host> host = nullptr) {
    sys_ = std::make_unique<dos::ScopedSystem>(config_, std::move(host));
    return sys_->get();
  }
  std::filesystem::path C(const std::string& rel = "") const { return tmp_ / "c" / rel; }
  void Write(const std::filesystem::path& p, const std::string& bytes) const {
    std::filesystem::create_directories(p.parent_path());
    testing_support::WriteFileBytes(p, bytes);
  }
  std::string Read(const std::filesystem::path& p) const {
    return testing_support::ReadFileBytes(p);
  }

  testing_support::TempDir tmp_;
  dos::Config config_;
  std::unique_ptr<dos::ScopedSystem> sys_;
};

}  // namespace archive_test
