// A private DOS drive over a temporary folder, in which the LZH tests'
// archives are read and extracted.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "common/test_support.h"
#include "dos/system.h"
#include "scaffold/test_config.h"

namespace lzh_test {

// A C: drive over a temporary folder, installed for the object's life.
class Drive {
 public:
  Drive() : sys_(std::make_unique<dos::ScopedSystem>(dos::TestConfig({{'C', tmp_.path()}}))) {}
  const testing_support::TempDir& dir() const { return tmp_; }
  std::filesystem::path Host(std::string_view relative) const { return tmp_ / relative; }
  void Put(std::string_view relative, std::string_view bytes) const {
    testing_support::WriteFileBytes(Host(relative), bytes);
  }

 private:
  testing_support::TempDir tmp_;
  std::unique_ptr<dos::ScopedSystem> sys_;
};

}  // namespace lzh_test
