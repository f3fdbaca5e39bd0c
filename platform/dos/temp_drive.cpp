/*
 * Makes the host folder behind drive T: and clears up at the end of a run. TempDirCandidates gives
 * the parents that MakePrivateTempDir tries in turn. RemoveAtEnd registers files with the tidy
 * code and keeps their handles in temporaries; Shutdown has the tidy code run before it tries to
 * remove the folder itself. HoldFolders counts nested scopes on the same System state and lets go
 * of the held folders when the last scope ends.
 */
#include "dos/temp_drive.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/end_tidy.h"
#include "dos/dos_names.h"
#include "dos/system.h"
#include "dos/system_impl.h"

namespace dos {

std::vector<std::string> TempDirCandidates(const std::map<std::string, std::string>& hostEnv) {
  std::vector<std::string> out;
  auto add = [&out](const std::string& dir) {
    // Compares as plain text: TMPDIR=/var/tmp, TMP=work and TEMP=/var/tmp/ give /var/tmp,
    // /var/tmp/ and /tmp.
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
    // parent.back() needs a non-empty parent, which TempDirCandidates ensures.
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
  base::TidyNow(this, base::TidyAllFiles, false);
  impl_->temporaries.clear();
  base::TidyDropFolderOf(this);
  Config& c = impl_->config;
  if (!c.removeTempDrive) return std::string();
  // Cleared first, so a second Shutdown does not try the folder again.
  c.removeTempDrive = false;
  auto it = c.drives.find('T');
  if (it == c.drives.end()) return std::string();
  std::string path = it->second.string();
  // rmdir takes only an empty folder, so leftover files keep it in place and its path is returned.
  // A folder already gone counts as removed.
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
  // An earlier entry for the same file goes first, so registering it twice leaves one handle.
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
  // The System may end before this scope does; its count must not be touched then.
  if (!SystemAlive(sys_)) return;
  System::Impl& m = sys_->impl();
  if (--m.holdScopes == 0) m.ForgetHeld();
}

}  // namespace dos
