// DOS paths to host folders: drive, current directory, separators, . and
// .., and each folder found by its DOS name.
#include <fcntl.h>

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

namespace {

// A DOS path taken apart: its drive's root, its components (the current
// directory's first when the path is relative), from which index on a
// folder level must not be a link, and whether it ends in a folder.
struct Plan {
  std::string rootHost;
  std::vector<std::string_view> comps;
  std::string cwd;  // holds the current directory's components
  std::size_t given = 0;
  std::size_t guardFrom = 0;
  bool endsInFolder = false;
};

Code MakePlan(const Config& config, std::string_view path, std::size_t followUpTo, Resolved& out,
              Plan& plan) {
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
  plan.rootHost = root->second.string();
  if (rest.empty() || !IsSep(rest[0])) {
    auto cd = config.currentDirs.find(drive);
    if (cd != config.currentDirs.end()) {
      plan.cwd = cd->second;
      std::string_view v = plan.cwd;
      if (v.size() >= 2 && v[1] == ':') v.remove_prefix(2);
      plan.comps = Split(v);
    }
  }
  plan.given = plan.comps.size();
  for (auto c : Split(rest)) plan.comps.push_back(c);
  // Folder levels from this one on must not be symbolic links.
  plan.guardFrom = plan.comps.size();
  if (followUpTo != kFollowWholePath) {
    const std::size_t offset = path.size() - rest.size();
    const std::string_view followed = rest.substr(0, followUpTo > offset ? followUpTo - offset : 0);
    plan.guardFrom = plan.given + Split(followed).size();
  }
  out.trailingSep = !rest.empty() && IsSep(rest.back());
  plan.endsInFolder = out.trailingSep || plan.comps.size() == plan.given;
  return kOk;
}

// Walks the components of a plan: `level` finds one more folder level
// (its DOS name, and whether it must not be a link), `up` goes back one.
// Sets the final component in out; returns 0 or the code of a level.
template <typename Level, typename Up>
Code Walk(const Plan& plan, FinalKind kind, Resolved& out, Level level, Up up) {
  const std::size_t n = plan.comps.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::string_view c = plan.comps[i];
    bool last = i + 1 == n && !plan.endsInFolder;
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
      if (out.hostParts.empty()) return kPathNotFound;
      up();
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
    if (Code code = level(s, i >= plan.guardFrom, hostName)) return code;
    out.hostParts.push_back(hostName);
  }
  if (plan.endsInFolder) out.namesDir = true;
  return kOk;
}

}  // namespace

Code System::Impl::Resolve(std::string_view path, Resolved& out, FinalKind kind,
                           std::size_t followUpTo) {
  Plan plan;
  if (Code c = MakePlan(config, path, followUpTo, out, plan)) return c;
  struct stat st {};
  if (int r = host->Stat(plan.rootHost, st); r < 0) {
    Code c = MapErrno(-r, ErrContext::Directory);
    return c == kPathNotFound ? kNotReady : c;
  }
  if (!S_ISDIR(st.st_mode)) return kNotReady;
  std::vector<std::string> dirs{plan.rootHost};
  auto level = [&](std::string_view s, bool guarded, std::string& hostName) -> Code {
    if (!Lookup(dirs.back(), s, true, hostName)) return kPathNotFound;
    std::string next = JoinHost(dirs.back(), hostName);
    if (guarded) {
      if (int r = host->Lstat(next, st); r < 0) return MapErrno(-r, ErrContext::Directory);
      if (S_ISLNK(st.st_mode)) return kAccessDenied;
    }
    if (int r = host->Stat(next, st); r < 0) return MapErrno(-r, ErrContext::Directory);
    if (!S_ISDIR(st.st_mode)) return kPathNotFound;
    dirs.push_back(next);
    return kOk;
  };
  if (Code c = Walk(plan, kind, out, level, [&] { dirs.pop_back(); })) return c;
  out.dirHost = dirs.back();
  return kOk;
}

void System::Impl::ForgetHeld() {
  held.clear();
  heldDrive = 0;
}

Code System::Impl::Hold(std::string_view path, Resolved& out, std::size_t followUpTo) {
  // Outside a HoldFolders scope the chain serves this call alone; the
  // caller keeps the folder it asked for in out.folder.
  struct ForgetAfter {
    System::Impl& m;
    ~ForgetAfter() {
      if (m.holdScopes == 0) m.ForgetHeld();
    }
  } forget{*this};
  if (holdScopes == 0) ForgetHeld();
  Plan plan;
  if (Code c = MakePlan(config, path, followUpTo, out, plan)) return c;
  if (heldDrive != out.drive || held.empty() || held[0].folder->hostPath() != plan.rootHost) {
    ForgetHeld();
    int fd = host->Open(plan.rootHost, O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) {
      Code c = MapErrno(-fd, ErrContext::Directory);
      return c == kPathNotFound ? kNotReady : c;
    }
    held.push_back({"", "", true, std::make_shared<HeldFolder>(owner, *host, fd, plan.rootHost)});
    heldDrive = out.drive;
  }
  // The folders of this path so far; held[i] serves level i while it is
  // the level that dirs[i] would be.
  std::vector<std::shared_ptr<HeldFolder>> dirs{held[0].folder};
  auto level = [&](std::string_view s, bool guarded, std::string& hostName) -> Code {
    const std::size_t depth = dirs.size();
    if (depth < held.size() && held[depth - 1].folder == dirs.back() && held[depth].dosName == s &&
        (!held[depth].followed || !guarded)) {
      dirs.push_back(held[depth].folder);
      hostName = held[depth].hostName;
      return kOk;
    }
    HeldFolder& parent = *dirs.back();
    if (!parent.Lookup(s, true, hostName)) return kPathNotFound;
    const int noFollow = guarded ? O_NOFOLLOW : 0;
    int fd = host->OpenAt(parent.dir(), hostName, O_RDONLY | O_DIRECTORY | noFollow, 0);
    if (fd == -EACCES)
      fd = host->OpenAt(parent.dir(), hostName, O_PATH | O_DIRECTORY | noFollow, 0);
    if (fd == -ENOTDIR || fd == -ELOOP) {
      // A link in a level that may not be one, or no folder at all.
      struct stat st {};
      return guarded && parent.StatEntry(hostName, st) == 0 && S_ISLNK(st.st_mode) ? kAccessDenied
                                                                                   : kPathNotFound;
    }
    if (fd < 0) return MapErrno(-fd, ErrContext::Directory);
    auto folder =
        std::make_shared<HeldFolder>(owner, *host, fd, JoinHost(parent.hostPath(), hostName));
    held.resize(depth);
    held.push_back({std::string(s), hostName, !guarded, folder});
    dirs.push_back(std::move(folder));
    return kOk;
  };
  if (Code c = Walk(plan, FinalKind::Navigate, out, level, [&] { dirs.pop_back(); })) return c;
  out.folder = dirs.back();
  out.dirHost = out.folder->hostPath();
  return kOk;
}

void System::Impl::Changed(HeldFolder& f, const DirStamp& before, const std::string& added,
                           const std::string& removed) {
  f.Noted(before, added, removed);
  indexes.erase(f.hostPath());
}

}  // namespace dos
