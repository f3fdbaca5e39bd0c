// Calls on a name: attributes, making folders, erasing.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "dos/dos_names.h"
#include "dos/errno_map.h"
#include "dos/system.h"
#include "dos/system_impl.h"

namespace dos {

// The mode bits are tested first because a process running as root passes the access check even on
// a file with no write bit set. A failed access check counts as read-only whatever its cause.
bool System::Impl::IsReadOnly(const std::string& hostPath, const struct stat& st) {
  if ((st.st_mode & 0222) == 0) return true;
  return host->AccessWrite(hostPath) < 0;
}

bool System::Impl::IsReadOnlyAt(HeldFolder& folder, const std::string& hostName,
                                const struct stat& st) {
  if ((st.st_mode & 0222) == 0) return true;
  return host->AccessWriteAt(folder.dir(), hostName) < 0;
}

std::uint8_t System::Impl::AttrOf(const std::string& hostName, const std::string& hostPath,
                                  const struct stat& st) {
  return AttrOf(hostName, st, IsReadOnly(hostPath, st));
}

std::uint8_t System::Impl::AttrOf(const std::string& hostName, const struct stat& st,
                                  bool readOnly) {
  std::uint8_t a = S_ISDIR(st.st_mode) ? kAttrDirectory : kAttrArchive;
  if (readOnly) a |= kAttrReadOnly;
  if (!hostName.empty() && hostName[0] == '.' && hostName != "." && hostName != "..")
    a |= kAttrHidden;
  return a;
}

// Every level not held yet is opened without following a link and kept,
// so that the files written next find the same folders; a level that is a
// link, or any failure, leaves the answer to the walk by name, which
// follows links as far as followUpTo lets it and gives the codes. So does a final name that is a
// link. A name the held folder's index does not hold is not there, the final one (2) or a level
// on the way (3, as for an extraction's folder it has yet to make): one look at the folder tells.
bool System::Impl::HeldAttr(std::string_view path, std::size_t followUpTo, std::uint8_t& attr,
                            Code& code) {
  Resolved r;
  const Code held = Hold(path, r, followUpTo, true);
  if (held == kPathNotFound && r.levelMissing) {
    code = kPathNotFound;
    return true;
  }
  if (held != kOk || r.namesDir || r.finalInvalid) return false;
  HeldFolder& folder = *r.folder;
  std::string hostName;
  if (!folder.Lookup(r.final, true, hostName)) {
    code = kFileNotFound;
    return true;
  }
  struct stat st {};
  if (folder.StatEntry(hostName, st) != 0 || S_ISLNK(st.st_mode)) return false;
  if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) {
    code = kFileNotFound;
    return true;
  }
  attr = AttrOf(hostName, st, IsReadOnlyAt(folder, hostName, st));
  code = kOk;
  return true;
}

// The process id keeps the names of concurrent runs apart, the serial those of one System: with
// process id 1234 the first call gives ".fb1234-1.new".
std::string System::Impl::HiddenName() {
  return ".fb" + std::to_string(::getpid()) + "-" + std::to_string(++hiddenSerial) + ".new";
}

Code System::GetAttr(std::string_view path, std::uint8_t& attr, std::size_t followUpTo) {
  attr = 0;
  Impl& m = *impl_;
  if (DeviceOf(path) != Device::None) return kOk;
  // A run that holds its folders (an extraction asking whether each of
  // its files exists) is answered from them, without a walk by name.
  if (Code held = kOk; m.holdScopes > 0 && m.HeldAttr(path, followUpTo, attr, held)) return held;
  Resolved r;
  if (Code c = m.Resolve(path, r, FinalKind::Navigate, followUpTo)) return c;
  struct stat st {};
  if (r.namesDir) {
    if (int e = m.host->Stat(r.dirHost, st); e < 0) return MapErrno(-e, ErrContext::Directory);
    attr = m.AttrOf(r.hostParts.empty() ? std::string() : r.hostParts.back(), r.dirHost, st);
    return kOk;
  }
  std::string hostName;
  if (r.finalInvalid || !m.Lookup(r.dirHost, r.final, true, hostName)) return kFileNotFound;
  std::string hp = JoinHost(r.dirHost, hostName);
  if (int e = m.host->Stat(hp, st); e < 0) {
    Code c = MapErrno(-e, ErrContext::Other);
    return c == kAccessDenied || c == kPathNotFound ? kFileNotFound
                                                    : c;  // a dangling or looping link
  }
  if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return kFileNotFound;
  attr = m.AttrOf(hostName, hp, st);
  return kOk;
}

Code System::SetAttr(std::string_view path, std::uint8_t attr) {
  Impl& m = *impl_;
  if (DeviceOf(path) != Device::None) return kOk;
  Resolved r;
  if (Code c = m.Resolve(path, r)) return c;
  struct stat st {};
  if (r.namesDir) {
    if (int e = m.host->Stat(r.dirHost, st); e < 0) return MapErrno(-e, ErrContext::Directory);
    return kOk;
  }
  std::string hostName;
  if (r.finalInvalid || !m.Lookup(r.dirHost, r.final, true, hostName)) return kFileNotFound;
  std::string hp = JoinHost(r.dirHost, hostName);
  // Lstat looks at the entry itself, so a link is recognised here and its target's mode stays
  // untouched.
  if (int e = m.host->Lstat(hp, st); e < 0) return MapErrno(-e, ErrContext::Other);
  if (S_ISLNK(st.st_mode)) return kOk;  // never changed through a link
  if (S_ISDIR(st.st_mode)) return kOk;
  if (!S_ISREG(st.st_mode)) return kFileNotFound;
  if (attr & (kAttrVolume | kAttrDirectory)) return kAccessDenied;
  mode_t mode = st.st_mode & 07777;
  // Setting read-only drops the write bits of owner, group and others, 0664 to 0444; clearing it
  // gives back only the owner's, 0444 to 0644. The other attribute bits are not stored.
  mode_t want = (attr & kAttrReadOnly) ? (mode & ~mode_t{0222}) : (mode | S_IWUSR);
  if (int e = m.host->Chmod(hp, want); e < 0) return MapErrno(-e, ErrContext::Other);
  return kOk;
}

Code System::MakeDir(std::string_view path, std::size_t followUpTo) {
  Impl& m = *impl_;
  if (DeviceOf(path) != Device::None) return kAccessDenied;
  Resolved r;
  if (Code c = m.Hold(path, r, followUpTo)) return c;
  if (r.trailingSep) return kPathNotFound;
  if (r.namesDir || r.finalInvalid || HasReservedChar(r.final)) return kAccessDenied;
  HeldFolder& folder = *r.folder;
  std::string hostName;
  DirStamp before;
  if (folder.Lookup(r.final, true, hostName, &before)) return kAccessDenied;
  hostName = Cp437ToHostName(r.final);
  if (int e = m.host->MakeDirAt(folder.dir(), hostName, 0777); e < 0) {
    if (e == -ENOENT) m.ForgetHeld();  // the folder held is gone
    return MapErrno(-e, ErrContext::MakeDir);
  }
  m.Changed(folder, before, hostName);
  return kOk;
}

Code System::Erase(std::string_view path) {
  Impl& m = *impl_;
  if (DeviceOf(path) != Device::None) return kAccessDenied;
  Resolved r;
  if (Code c = m.Hold(path, r)) return c;
  if (r.namesDir) return r.trailingSep ? kPathNotFound : kAccessDenied;
  HeldFolder& folder = *r.folder;
  std::string hostName;
  if (r.finalInvalid || !folder.Lookup(r.final, true, hostName)) return kFileNotFound;
  return m.EraseIn(folder, hostName);
}

Code System::Impl::EraseIn(HeldFolder& folder, const std::string& hostName) {
  struct stat st {};
  if (int e = folder.StatEntry(hostName, st); e < 0) return MapErrno(-e, ErrContext::Other);
  if (!S_ISLNK(st.st_mode)) {
    if (!S_ISREG(st.st_mode)) return kAccessDenied;
    if (IsReadOnlyAt(folder, hostName, st)) return kAccessDenied;
  }
  DirStamp before;
  folder.Stamp(before);
  if (int e = host->UnlinkAt(folder.dir(), hostName); e < 0) return MapErrno(-e, ErrContext::Other);
  Changed(folder, before, std::string(), hostName);
  DropTemporary(folder, hostName);
  return kOk;
}

}  // namespace dos
