// DOS paths to host folders: drive, current directory, separators, . and
// .., and each folder found by its DOS name.
#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "dos/dos_names.h"
#include "dos/errno_map.h"
#include "dos/system.h"
#include "dos/system_impl.h"

namespace dos {
namespace {

bool IsSep(char c) { return c == '\\' || c == '/'; }

// Appends the components of s to parts (views into s); gives how many.
std::size_t SplitInto(std::string_view s, std::vector<std::string_view>* parts) {
  std::size_t i = 0, n = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSep(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !IsSep(s[j])) ++j;
    if (j > i) {
      if (parts) parts->push_back(s.substr(i, j - i));
      ++n;
    }
    i = j;
  }
  return n;
}

}  // namespace

// A root such as "/" already ends in a slash and gets no second one.
std::string JoinHost(const std::string& dir, const std::string& name) {
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

namespace {

// A DOS path taken apart: its drive's root, its components (the current
// directory's first when the path is relative), from which index on a
// folder level must not be a link, and whether it ends in a folder. The
// root and the components point into the configuration and the path, which
// outlive the plan: a call over many files takes it apart without copies.
struct Plan {
  const std::string* rootHost = nullptr;
  std::vector<std::string_view> comps;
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
  plan.rootHost = &root->second.native();
  plan.comps.reserve(16);
  if (rest.empty() || !IsSep(rest[0])) {
    auto cd = config.currentDirs.find(drive);
    if (cd != config.currentDirs.end()) {
      std::string_view v = cd->second;
      if (v.size() >= 2 && v[1] == ':') v.remove_prefix(2);
      SplitInto(v, &plan.comps);
    }
  }
  plan.given = plan.comps.size();
  SplitInto(rest, &plan.comps);
  // Folder levels from this one on must not be symbolic links.
  plan.guardFrom = plan.comps.size();
  if (followUpTo != kFollowWholePath) {
    const std::size_t offset = path.size() - rest.size();
    const std::string_view followed = rest.substr(0, followUpTo > offset ? followUpTo - offset : 0);
    plan.guardFrom = plan.given + SplitInto(followed, nullptr);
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
  out.hostParts.reserve(n);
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
  if (int r = host->Stat(*plan.rootHost, st); r < 0) {
    Code c = MapErrno(-r, ErrContext::Directory);
    return c == kPathNotFound ? kNotReady : c;
  }
  if (!S_ISDIR(st.st_mode)) return kNotReady;
  std::vector<std::string> dirs{*plan.rootHost};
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
  heldRoots.clear();
  heldCount = 0;
}

namespace {

std::size_t NodesIn(const HeldNode& n) {
  std::size_t count = 1;
  for (const auto& [name, child] : n.below) count += NodesIn(*child);
  return count;
}

// The held folders may take a quarter of the descriptors the process may
// open, at least 16 and at most 4096: the rest stay for the files.
std::size_t HeldFolderCap() {
  struct rlimit lim {};
  if (getrlimit(RLIMIT_NOFILE, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return 4096;
  return std::clamp<std::size_t>(static_cast<std::size_t>(lim.rlim_cur / 4), 16, 4096);
}

}  // namespace

void System::Impl::TrimHeld(const std::vector<HeldNode*>& keep) {
  for (auto it = heldRoots.begin(); it != heldRoots.end();) {
    it = keep.empty() || it->second.get() != keep[0] ? heldRoots.erase(it) : std::next(it);
  }
  for (std::size_t i = 0; i < keep.size(); ++i) {
    const HeldNode* next = i + 1 < keep.size() ? keep[i + 1] : nullptr;
    auto& below = keep[i]->below;
    for (auto it = below.begin(); it != below.end();)
      it = it->second.get() != next ? below.erase(it) : std::next(it);
  }
  heldCount = keep.size();
}

Code System::Impl::Hold(std::string_view path, Resolved& out, std::size_t followUpTo,
                        bool noFollow) {
  // Outside a HoldFolders scope the folders serve this call alone; the
  // caller keeps the folder it asked for in out.folder.
  struct ForgetAfter {
    System::Impl& m;
    ~ForgetAfter() {
      if (m.holdScopes == 0) m.ForgetHeld();
    }
  } forget{*this};
  if (heldCap == 0) heldCap = HeldFolderCap();
  Plan plan;
  if (Code c = MakePlan(config, path, followUpTo, out, plan)) return c;
  std::unique_ptr<HeldNode>& root = heldRoots[out.drive];
  if (!root || root->folder->hostPath() != *plan.rootHost) {
    if (root) heldCount -= NodesIn(*root);
    root.reset();
    int fd = host->Open(*plan.rootHost, O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) {
      heldRoots.erase(out.drive);
      Code c = MapErrno(-fd, ErrContext::Directory);
      return c == kPathNotFound ? kNotReady : c;
    }
    root = std::make_unique<HeldNode>();
    root->followed = true;
    root->folder = std::make_shared<HeldFolder>(owner, *host, fd, *plan.rootHost);
    ++heldCount;
  }
  // The folders of this path so far, from the root down; a held folder
  // below serves a level unless a link may not be followed there and
  // could have been when it was found.
  std::vector<HeldNode*> dirs;
  dirs.reserve(plan.comps.size() + 1);
  dirs.push_back(root.get());
  auto level = [&](std::string_view s, bool guarded, std::string& hostName) -> Code {
    HeldNode& parent = *dirs.back();
    if (auto it = parent.below.find(s);
        it != parent.below.end() && (!it->second->followed || !guarded)) {
      dirs.push_back(it->second.get());
      hostName = it->second->hostName;
      return kOk;
    }
    HeldFolder& folder = *parent.folder;
    if (!folder.Lookup(s, true, hostName)) {
      out.levelMissing = true;
      return kPathNotFound;
    }
    const int flags = O_DIRECTORY | (guarded || noFollow ? O_NOFOLLOW : 0);
    int fd = host->OpenAt(folder.dir(), hostName, O_RDONLY | flags, 0);
    if (fd == -EACCES) fd = host->OpenAt(folder.dir(), hostName, O_PATH | flags, 0);
    if (fd == -ENOTDIR || fd == -ELOOP) {
      // A link in a level that may not be one, or no folder at all.
      struct stat st {};
      return guarded && folder.StatEntry(hostName, st) == 0 && S_ISLNK(st.st_mode) ? kAccessDenied
                                                                                   : kPathNotFound;
    }
    if (fd < 0) return MapErrno(-fd, ErrContext::Directory);
    auto node = std::make_unique<HeldNode>();
    node->hostName = hostName;
    node->followed = !(guarded || noFollow);
    node->folder =
        std::make_shared<HeldFolder>(owner, *host, fd, JoinHost(folder.hostPath(), hostName));
    if (heldCount >= heldCap) TrimHeld(dirs);
    std::unique_ptr<HeldNode>& slot = parent.below[std::string(s)];
    if (slot) heldCount -= NodesIn(*slot);
    slot = std::move(node);
    ++heldCount;
    dirs.push_back(slot.get());
    return kOk;
  };
  if (Code c = Walk(plan, FinalKind::Navigate, out, level, [&] { dirs.pop_back(); })) return c;
  out.folder = dirs.back()->folder;
  out.dirHost = out.folder->hostPath();
  return kOk;
}

void System::Impl::Changed(HeldFolder& f, const DirStamp& before, const std::string& added,
                           const std::string& removed) {
  f.Noted(before, added, removed);
  indexes.erase(f.hostPath());
}

}  // namespace dos
