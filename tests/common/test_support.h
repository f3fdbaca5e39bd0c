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

// What a test needs from outside the tree: a program on PATH (by its name),
// the shared LZH writer (kMakeLzh: ../shared/tools/make-lzh with java and
// javac), or the shared folder of real archives (kLegacyFixtures). Empty
// when it is there; otherwise one line that says what is missing.
inline constexpr std::string_view kMakeLzh = "make-lzh";
inline constexpr std::string_view kLegacyFixtures = "legacy fixtures";
std::string MissingNeed(std::string_view need);

}  // namespace testing_support

// Skips the current test with one line when something it needs from
// outside is absent. When it is there the test runs, so a tool that is
// present but broken fails it.
#define FB_REQUIRE(need)                                                                        \
  do {                                                                                          \
    if (const std::string fbMissing = ::testing_support::MissingNeed(need); !fbMissing.empty()) \
      GTEST_SKIP() << fbMissing;                                                                \
  } while (0)
