#include "dos/temp_drive.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "dos/system.h"
#include "dos/system_impl.h"

namespace dos {

std::optional<std::filesystem::path> MakePrivateTempDir(
    const std::map<std::string, std::string>& hostEnv) {
  std::string parent = "/tmp";
  for (const char* name : {"TMPDIR", "TMP", "TEMP"}) {
    auto it = hostEnv.find(name);
    std::error_code ec;
    if (it != hostEnv.end() && !it->second.empty() && it->second[0] == '/' &&
        std::filesystem::is_directory(it->second, ec)) {
      parent = it->second;
      break;
    }
  }
  std::string tmpl = parent + (parent.back() == '/' ? "" : "/") + "filebrowser.XXXXXX";
  if (!::mkdtemp(tmpl.data())) return std::nullopt;  // mkdtemp makes it 0700
  std::error_code ec;
  std::filesystem::path made = std::filesystem::canonical(tmpl, ec);
  return ec ? std::filesystem::path(tmpl) : made;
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
