/*
 * Gives tests their access to the system: finding and running programs, reading and writing whole
 * files, and temporary folders. MissingNeed builds on FindTool and the shared folders to say why a
 * test cannot run. Commands go through the shell, so paths put into them pass through ShellQuote
 * first.
 */
#include "test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

std::string FindTool(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  std::stringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (dir.empty()) continue;
    fs::path candidate = fs::path(dir) / name;
    // Directories usually carry the execute bit too, so access alone would accept them.
    if (::access(candidate.c_str(), X_OK) == 0 && !fs::is_directory(candidate)) {
      return candidate.string();
    }
  }
  return {};
}

int RunCommand(const std::string& command) {
  int rc = std::system(command.c_str());
  if (rc == -1) return -1;
  // A command ended by a signal has no exit status and also gives -1. One the shell cannot find
  // gives the shell's own 127.
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string RunCapture(const std::string& command, int* status) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) {
    if (status) *status = -1;
    return out;
  }
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // Called only after the output has been read to its end; closing earlier could cut off a command
  // that is still writing.
  int rc = ::pclose(p);
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

std::string ShellQuote(std::string_view s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one added,
      // and a new one opened: it's becomes 'it'\''s'.
      out += "'\\''";
    } else {
      out += c;
    }
  }
  out += "'";
  return out;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFileBytes(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::map<std::string, std::string> TreeSnapshot(const fs::path& root) {
  std::map<std::string, std::string> tree;
  std::error_code ec;
  // An error ends the walk without a report: a missing root gives an empty map, a later failure a
  // partial one.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const fs::path& p = it->path();
    std::string& entry = tree[fs::relative(p, root).generic_string()];
    // Asked before is_directory, which follows links and would record a link to a folder as "dir".
    if (it->is_symlink()) {
      entry = "link " + fs::read_symlink(p).string();
    } else if (it->is_directory()) {
      entry = "dir";
    } else {
      entry = "file " + ReadFileBytes(p);
    }
  }
  return tree;
}

fs::path SourceDir() { return fs::path(FB_SOURCE_DIR); }

fs::path SharedToolsDir() { return fs::path(FB_SHARED_DIR) / "tools"; }

std::string MakeLzhCommand() {
  std::string tool = ShellQuote((SharedToolsDir() / "make-lzh").string());
  // Without flock the tool runs unlocked. The lock's fixed name in the temporary folder is what
  // makes separate test processes meet.
  if (FindTool("flock").empty()) return tool;
  std::string lock = (fs::temp_directory_path() / "filebrowser-make-lzh.lock").string();
  return "flock " + ShellQuote(lock) + " " + tool;
}

std::string MissingNeed(std::string_view need) {
  // The two special names are handled before the PATH search, since neither stands for a program
  // there.
  if (need == kLegacyFixtures) {
    if (!LegacyFixtureDir().empty()) return {};
    return "needs the shared folder of real archives (" +
           (fs::path(FB_SHARED_DIR) / "fixtures" / "legacy").string() + "), which is missing";
  }
  if (need == kMakeLzh) {
    std::error_code ec;
    const fs::path tool = SharedToolsDir() / "make-lzh";
    if (!fs::is_regular_file(tool, ec)) return "needs " + tool.string() + ", which is missing";
    for (const char* runtime : {"java", "javac"})
      if (FindTool(runtime).empty())
        return std::string("needs make-lzh's '") + runtime + "' on PATH, which is missing";
    return {};
  }
  if (!FindTool(need).empty()) return {};
  return "needs '" + std::string(need) + "' on PATH, which is missing";
}

fs::path LegacyFixtureDir() {
  fs::path dir = fs::path(FB_SHARED_DIR) / "fixtures" / "legacy";
  std::error_code ec;
  return fs::is_directory(dir, ec) ? dir : fs::path();
}

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "fbtest-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer.
  char* made = ::mkdtemp(tmpl.data());
  if (!made) throw std::runtime_error("mkdtemp failed");
  path_ = fs::path(made);
}

TempDir::~TempDir() {
  std::error_code ec;
  // Tests may leave read-only entries behind; make them writable first.
  for (auto it = fs::recursive_directory_iterator(path_, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Separate from ec, so that one failed change does not end the loop.
    std::error_code ec2;
    // Changing permissions follows links and could alter a target outside the folder.
    if (!it->is_symlink(ec2)) {
      // Happens before the iterator moves on, so a folder becomes readable before the walk enters
      // it.
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec2);
    }
  }
  fs::remove_all(path_, ec);
}

}  // namespace testing_support
