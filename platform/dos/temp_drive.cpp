#include "dos/temp_drive.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/end_tidy.h"
#include "dos/dos_names.h"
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
  base::TidyNow(this, base::TidyAllFiles, false);
  impl_->temporaries.clear();
  base::TidyDropFolderOf(this);
  Config& c = impl_->config;
  if (!c.removeTempDrive) return std::string();
  c.removeTempDrive = false;
  auto it = c.drives.find('T');
  if (it == c.drives.end()) return std::string();
  std::string path = it->second.string();
  if (::rmdir(path.c_str()) == 0 || errno == ENOENT) return std::string();
  std::fprintf(stderr, "%s", TempDriveNote(path).c_str());
  return path;
}

std::string TempDriveNote(const std::string& hostPath) {
  return "filebrowser: files left on T: in " + hostPath + "\n";
}

Code System::RemoveAtEnd(std::string_view path) {
  Impl& m = *impl_;
  if (DeviceOf(path) != Device::None) return kAccessDenied;
  Resolved r;
  if (Code c = m.Hold(path, r)) return c;
  if (r.namesDir) return kAccessDenied;
  std::string hostName;
  if (r.finalInvalid || !r.folder->Lookup(r.final, true, hostName)) return kFileNotFound;
  m.DropTemporary(*r.folder, hostName);
  const int handle = base::TidyAddFile(this, r.folder->fd(), hostName, base::TidyTemporary);
  if (handle < 0) return kAccessDenied;
  m.temporaries.push_back({handle, hostName, r.folder});
  return kOk;
}

void System::Impl::DropTemporary(HeldFolder& folder, const std::string& hostName) {
  for (auto it = temporaries.begin(); it != temporaries.end(); ++it) {
    if (it->folder->hostPath() == folder.hostPath() && it->hostName == hostName) {
      base::TidyDrop(it->handle);
      temporaries.erase(it);
      return;
    }
  }
}

HoldFolders::HoldFolders() : sys_(&Sys()) { ++sys_->impl().holdScopes; }

HoldFolders::~HoldFolders() {
  if (!SystemAlive(sys_)) return;
  System::Impl& m = sys_->impl();
  if (--m.holdScopes == 0) m.ForgetHeld();
}

}  // namespace dos
