#include "dos/temp_drive.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dos/system.h"
#include "dos/system_impl.h"

namespace dos {

std::vector<std::string> TempDirCandidates(const std::map<std::string, std::string>& hostEnv) {
  std::vector<std::string> out;
  auto add = [&out](const std::string& dir) {
    if (!dir.empty() && dir[0] == '/' && std::find(out.begin(), out.end(), dir) == out.end())
      out.push_back(dir);
  };
  for (const char* name : {"TMPDIR", "TMP", "TEMP"})
    if (auto it = hostEnv.find(name); it != hostEnv.end()) add(it->second);
  add("/tmp");
  return out;
}

std::optional<std::filesystem::path> MakePrivateTempDir(const std::vector<std::string>& candidates,
                                                        std::string& error) {
  std::string tried;
  for (const std::string& parent : candidates) {
    std::string tmpl = parent + (parent.back() == '/' ? "" : "/") + "filebrowser.XXXXXX";
    // mkdtemp makes it 0700; it fails where nobody may write, root included
    // (a read-only file system, a path below a file or a missing folder).
    if (::mkdtemp(tmpl.data())) {
      std::error_code ec;
      std::filesystem::path made = std::filesystem::canonical(tmpl, ec);
      return ec ? std::filesystem::path(tmpl) : made;
    }
    tried += (tried.empty() ? "" : ", ") + parent + " (" + std::strerror(errno) + ")";
  }
  error = "T: cannot be made in " + tried + "; set TMPDIR to a folder you may write in";
  return std::nullopt;
}

std::string System::Shutdown() {
  for (const std::string& p : impl_->replacements) impl_->host->Unlink(p);
  impl_->replacements.clear();
  for (const std::string& b : impl_->backups) impl_->host->Unlink(b);
  impl_->backups.clear();
  Config& c = impl_->config;
  if (!c.removeTempDrive) return std::string();
  c.removeTempDrive = false;
  auto it = c.drives.find('T');
  if (it == c.drives.end()) return std::string();
  std::string path = it->second.string();
  if (::rmdir(path.c_str()) == 0 || errno == ENOENT) return std::string();
  std::fprintf(stderr, "filebrowser: files left on T: in %s\n", path.c_str());
  return path;
}

}  // namespace dos
