// Helpers for tests: outside tools, temporary folders and shared fixtures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace testing_support {

// The full path of an executable on PATH, or empty.
std::string FindTool(std::string_view name);

// Runs a shell command; returns its exit status (-1 when it could not run).
int RunCommand(const std::string& command);
// Runs a shell command and returns what it printed on standard output.
std::string RunCapture(const std::string& command, int* status = nullptr);

// Quotes a string for the shell.
std::string ShellQuote(std::string_view s);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Every entry below root, links not followed: relative path to "dir",
// "link " and its target, or "file " and the file's bytes.
std::map<std::string, std::string> TreeSnapshot(const std::filesystem::path& root);

// The folder of real archives beside the project, or empty if it is absent.
std::filesystem::path LegacyFixtureDir();
std::filesystem::path SharedToolsDir();
std::filesystem::path SourceDir();

// The shell words that run the shared LZH writer. Its first run compiles a
// helper class into a shared folder, so concurrent tests take turns through
// a lock instead of racing on that compile.
std::string MakeLzhCommand();

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support

// Skips the current test, with the reason, when a tool is not on PATH.
#define FB_REQUIRE_TOOL(name)                                                 \
  do {                                                                        \
    if (::testing_support::FindTool(name).empty())                            \
      GTEST_SKIP() << "needs '" << (name) << "' on PATH, which is missing";   \
  } while (0)

// Skips the current test when the shared folder of real archives is absent.
#define FB_REQUIRE_LEGACY_FIXTURES()                                          \
  do {                                                                        \
    if (::testing_support::LegacyFixtureDir().empty())                        \
      GTEST_SKIP() << "the shared folder of real archives is missing";        \
  } while (0)
