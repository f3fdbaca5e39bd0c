// A private drive table in a temporary folder: C:, D: and T: below it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "common/test_support.h"
#include "dos/system.h"
#include "scaffold/test_config.h"

namespace dos_test {

class DosTest : public ::testing::Test {
 protected:
  DosTest() {
    for (const char* d : {"c", "d", "t"}) std::filesystem::create_directory(tmp_ / d);
    config_ = dos::TestConfig({{'C', tmp_ / "c"}, {'D', tmp_ / "d"}, {'T', tmp_ / "t"}});
    config_.lpt1 = tmp_ / "lpt1";
  }
  // Installs the System; call after adjusting config_.
  dos::System& Start() {
    sys_ = std::make_unique<dos::ScopedSystem>(config_);
    return sys_->get();
  }
  std::filesystem::path C(const std::string& rel = "") const { return tmp_ / "c" / rel; }
  std::filesystem::path D(const std::string& rel = "") const { return tmp_ / "d" / rel; }
  void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    testing_support::WriteFileBytes(p, bytes);
  }
  std::string Read(const std::filesystem::path& p) { return testing_support::ReadFileBytes(p); }

  testing_support::TempDir tmp_;
  dos::Config config_;
  std::unique_ptr<dos::ScopedSystem> sys_;
};

}  // namespace dos_test
