// DOS paths to host folders: drive, current directory, separators, . and
// .., and each folder found by its DOS name.
#include <cctype>
#include <cerrno>

#include "dos/dos_names.h"
#include "dos/errno_map.h"
#include "dos/system.h"
#include "dos/system_impl.h"

namespace dos {
namespace {

bool IsSep(char c) { return c == '\\' || c == '/'; }

std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSep(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !IsSep(s[j])) ++j;
    if (j > i) parts.push_back(s.substr(i, j - i));
    i = j;
  }
  return parts;
}

}  // namespace

std::string JoinHost(const std::string& dir, const std::string& name) {
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

Code System::Impl::Resolve(std::string_view path, Resolved& out, FinalKind kind,
                           std::size_t followUpTo) {
  out = Resolved();
  if (path.empty()) return kPathNotFound;
  char drive = config.currentDrive;
  std::string_view rest = path;
  if (path.size() >= 2 && path[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(path[0]))) return kInvalidDrive;
    drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    rest = path.substr(2);
  } else if (path.size() >= 2 && IsSep(path[0]) && IsSep(path[1])) {
    return kPathNotFound;
  }
  auto root = config.drives.find(drive);
  if (root == config.drives.end()) return kInvalidDrive;
  out.drive = drive;

  const std::string rootHost = root->second.string();
  struct stat st {};
  if (int r = host->Stat(rootHost, st); r < 0) {
    Code c = MapErrno(-r, ErrContext::Directory);
    return c == kPathNotFound ? kNotReady : c;
  }
  if (!S_ISDIR(st.st_mode)) return kNotReady;

  std::vector<std::string_view> comps;
  std::string cwd;
  if (rest.empty() || !IsSep(rest[0])) {
    auto cd = config.currentDirs.find(drive);
    if (cd != config.currentDirs.end()) {
      cwd = cd->second;
      std::string_view v = cwd;
      if (v.size() >= 2 && v[1] == ':') v.remove_prefix(2);
      comps = Split(v);
    }
  }
  std::size_t given = comps.size();
  for (auto c : Split(rest)) comps.push_back(c);
  // Folder levels from this one on must not be symbolic links.
  std::size_t guardFrom = comps.size();
  if (followUpTo != kFollowWholePath) {
    const std::size_t offset = path.size() - rest.size();
    const std::string_view followed = rest.substr(0, followUpTo > offset ? followUpTo - offset : 0);
    guardFrom = given + Split(followed).size();
  }
  out.trailingSep = !rest.empty() && IsSep(rest.back());
  std::vector<std::string> dirs{rootHost};
  std::size_t n = comps.size();
  bool endsInFolder = out.trailingSep || n == given;
  for (std::size_t i = 0; i < n; ++i) {
    std::string_view c = comps[i];
    bool last = i + 1 == n && !endsInFolder;
    if (last && kind == FinalKind::Pattern) {
      out.finalRaw = std::string(c);
      out.final = std::string(StripTrailing(c));
      break;
    }
    if (c == ".") {
      if (last) out.namesDir = true;
      continue;
    }
    if (c == "..") {
      if (dirs.size() == 1) return kPathNotFound;
      dirs.pop_back();
      out.hostParts.pop_back();
      if (last) out.namesDir = true;
      continue;
    }
    std::string_view s = StripTrailing(c);
    if (last) {
      out.finalRaw = std::string(c);
      out.final = std::string(s);
      out.finalInvalid = IsDotsOnly(s);
      break;
    }
    if (IsDotsOnly(s) || HasReservedChar(s)) return kPathNotFound;
    std::string hostName;
    if (!Lookup(dirs.back(), s, true, hostName)) return kPathNotFound;
    std::string next = JoinHost(dirs.back(), hostName);
    if (i >= guardFrom) {
      if (int r = host->Lstat(next, st); r < 0) return MapErrno(-r, ErrContext::Directory);
      if (S_ISLNK(st.st_mode)) return kAccessDenied;
    }
    if (int r = host->Stat(next, st); r < 0) return MapErrno(-r, ErrContext::Directory);
    if (!S_ISDIR(st.st_mode)) return kPathNotFound;
    dirs.push_back(next);
    out.hostParts.push_back(hostName);
  }
  if (endsInFolder) out.namesDir = true;
  out.dirHost = dirs.back();
  return kOk;
}

}  // namespace dos
