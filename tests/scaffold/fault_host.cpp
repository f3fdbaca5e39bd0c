/*
 * Puts a gate in front of the wrapped host's calls: a call is forwarded unless the gate returns a
 * negative error for it. Calls with a path find their drive from the path, while calls on a
 * descriptor use the drive and path recorded when it was opened. Counters and write budgets live
 * in the caller's Faults record and change as calls pass, so the order of calls decides which one
 * is struck.
 */
#include "scaffold/fault_host.h"

#include <fcntl.h>
#include <fnmatch.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "dos/errno_map.h"
#include "dos/forwarding_host.h"
#include "dos/write_behind.h"

namespace dos {
namespace {

class FaultHost final : public ForwardingHost {
 public:
  FaultHost(const std::map<char, std::filesystem::path>& roots, Faults& faults,
            std::unique_ptr<Host> inner)
      : ForwardingHost(std::move(inner)), faults_(faults) {
    // Letters are stored in upper case because Faults keys its drives that way. The cast keeps
    // toupper from getting a negative value.
    for (const auto& [letter, root] : roots)
      roots_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = root.string();
  }

  int Open(const std::string& path, int flags, mode_t mode) override {
    // An open that may create or truncate counts as a change even with read-only access, so a
    // write-protected drive refuses it too.
    bool changes = (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC));
    char d = DriveOf(path);
    if (int e = Gate(HostOp::Open, d, path, changes)) return e;
    const bool folder = (flags & O_DIRECTORY) != 0;
    // Counts the handles already open: with a limit of 2 and two files open, the third open gets
    // -EMFILE. The gate comes first, so an open refused here has still advanced the failNth
    // counters.
    if (!folder && faults_.maxOpenFiles > 0 && Handles() >= faults_.maxOpenFiles) return -EMFILE;
    int fd = inner().Open(path, flags, mode);
    // Only a successful open is recorded; later calls on the descriptor are gated through this
    // entry.
    if (fd >= 0) fds_[fd] = {d, path, folder};
    return fd;
  }
  long Read(int fd, void* buf, std::size_t n) override {
    if (int e = GateFd(HostOp::Read, fd, false)) return e;
    return inner().Read(fd, buf, n);
  }
  long Write(int fd, const void* buf, std::size_t n) override {
    if (int e = GateFd(HostOp::Write, fd, true)) return e;
    auto it = fds_.find(fd);
    std::optional<std::int64_t>* budget = it == fds_.end() ? nullptr : Budget(it->second.drive);
    if (budget) {
      if (**budget <= 0) return -ENOSPC;
      // A write larger than the budget is cut short. With 10 bytes left and n = 25, at most 10 go
      // on; if all are taken the budget is 0 and the next write gets -ENOSPC.
      if (static_cast<std::int64_t>(n) > **budget) n = static_cast<std::size_t>(**budget);
    }
    long r = inner().Write(fd, buf, n);
    // Charges what the inner host reports as written, so a failed write costs nothing.
    if (r > 0 && budget) **budget -= r;
    return r;
  }
  std::int64_t Lseek(int fd, std::int64_t offset, int whence) override {
    if (int e = GateFd(HostOp::Seek, fd, false)) return e;
    return inner().Lseek(fd, offset, whence);
  }
  int Fstat(int fd, struct stat& st) override {
    if (int e = GateFd(HostOp::Stat, fd, false)) return e;
    return inner().Fstat(fd, st);
  }
  int Stat(const std::string& path, struct stat& st) override {
    if (int e = Gate(HostOp::Stat, DriveOf(path), path, false)) return e;
    return inner().Stat(path, st);
  }
  int Lstat(const std::string& path, struct stat& st) override {
    if (int e = Gate(HostOp::Stat, DriveOf(path), path, false)) return e;
    return inner().Lstat(path, st);
  }
  int ReadDir(const std::string& path, std::vector<std::string>& names) override {
    if (int e = Gate(HostOp::ReadDir, DriveOf(path), path, false)) return e;
    return inner().ReadDir(path, names);
  }
  int Chmod(const std::string& path, mode_t mode) override {
    if (int e = Gate(HostOp::Chmod, DriveOf(path), path, true)) return e;
    return inner().Chmod(path, mode);
  }
  int Futimens(int fd, const struct timespec times[2]) override {
    if (int e = GateFd(HostOp::SetTime, fd, true)) return e;
    return inner().Futimens(fd, times);
  }
  int Statvfs(const std::string& path, struct statvfs& st) override {
    char d = DriveOf(path);
    if (int e = Gate(HostOp::StatFs, d, path, false)) return e;
    int r = inner().Statvfs(path, st);
    if (auto* budget = Budget(d); r == 0 && budget) {
      // With a block size of 1 the block counts below are plain bytes. A negative budget is
      // reported as 0.
      st.f_frsize = 1;
      st.f_bsize = 1;
      st.f_bavail = st.f_bfree = static_cast<fsblkcnt_t>(**budget < 0 ? 0 : **budget);
    }
    return r;
  }
  int AccessWrite(const std::string& path) override {
    char d = DriveOf(path);
    // Gated as Stat, so one failNth count for Stat runs through this call, Stat, Lstat, Fstat and
    // the At forms alike.
    if (int e = Gate(HostOp::Stat, d, path, false)) return e;
    return inner().AccessWrite(path);
  }
  int OpenAt(HostDir dir, const std::string& name, int flags, mode_t mode) override {
    bool changes = (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC));
    // The joined path serves the gate and the record; the inner call still works from dir and
    // name.
    const std::string path = Join(dir.path, name);
    char d = DriveOf(path);
    if (int e = Gate(HostOp::Open, d, path, changes)) return e;
    const bool folder = (flags & O_DIRECTORY) != 0;
    if (!folder && faults_.maxOpenFiles > 0 && Handles() >= faults_.maxOpenFiles) return -EMFILE;
    int fd = inner().OpenAt(dir, name, flags, mode);
    if (fd >= 0) fds_[fd] = {d, path, folder};
    return fd;
  }
  int StatAt(HostDir dir, const std::string& name, struct stat& st) override {
    const std::string path = Join(dir.path, name);
    if (int e = Gate(HostOp::Stat, DriveOf(path), path, false)) return e;
    return inner().StatAt(dir, name, st);
  }
  int ReadDirAt(HostDir dir, std::vector<std::string>& names) override {
    if (int e = Gate(HostOp::ReadDir, DriveOf(dir.path), dir.path, false)) return e;
    return inner().ReadDirAt(dir, names);
  }
  int MakeDirAt(HostDir dir, const std::string& name, mode_t mode) override {
    const std::string path = Join(dir.path, name);
    if (int e = Gate(HostOp::MakeDir, DriveOf(path), path, true)) return e;
    return inner().MakeDirAt(dir, name, mode);
  }
  int UnlinkAt(HostDir dir, const std::string& name) override {
    const std::string path = Join(dir.path, name);
    if (int e = Gate(HostOp::Unlink, DriveOf(path), path, true)) return e;
    return inner().UnlinkAt(dir, name);
  }
  int RenameAt(HostDir dir, const std::string& from, const std::string& to) override {
    // A rename is judged by its new name alone: the drive and the glob are matched against to, not
    // from.
    const std::string path = Join(dir.path, to);
    if (int e = Gate(HostOp::Rename, DriveOf(path), path, true)) return e;
    return inner().RenameAt(dir, from, to);
  }
  int AccessWriteAt(HostDir dir, const std::string& name) override {
    const std::string path = Join(dir.path, name);
    if (int e = Gate(HostOp::Stat, DriveOf(path), path, false)) return e;
    return inner().AccessWriteAt(dir, name);
  }
  int Poll(struct pollfd* fds, std::size_t count, int timeoutMs) override {
    // The first descriptor stands for the whole set, and an empty set skips the gate.
    if (int e = count ? GateFd(HostOp::Poll, fds[0].fd, false) : 0) return e;
    return inner().Poll(fds, count, timeoutMs);
  }
  int Close(int fd) override {
    // The gate needs the record, so it runs before the erase. The inner close happens even when a
    // fault is due, so the real descriptor does not leak and the handle count falls; the injected
    // error then wins over the inner result.
    int e = GateFd(HostOp::Close, fd, false);
    int r = inner().Close(fd);
    fds_.erase(fd);
    return e ? e : r;
  }

 private:
  struct OpenFile {
    char drive;
    std::string path;
    bool folder = false;  // a folder the layer holds, not a handle of the program
  };

  static std::string Join(const std::string& dir, const std::string& name) {
    // Avoids a double slash when dir is the root: "/" and "a" give "/a".
    return !dir.empty() && dir.back() == '/' ? dir + name : dir + "/" + name;
  }

  int Handles() const {
    int n = 0;
    for (const auto& [fd, f] : fds_) n += f.folder ? 0 : 1;
    return n;
  }

  // Swaps the folder that holds path for a link when a swap is due.
  void Swap(HostOp op, const std::string& path) {
    namespace fs = std::filesystem;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string folder = path.substr(0, path.find_last_of('/'));
    for (auto& s : faults_.swaps) {
      if (s.op != op || !s.swapped.empty()) continue;
      // The size test comes first so that the index below stays in range. With below "/h/c",
      // folder "/h/c/SUB" qualifies, but "/h/c" itself and "/h/cx" do not.
      if (folder.size() <= s.below.size() || folder.compare(0, s.below.size(), s.below) != 0 ||
          folder[s.below.size()] != '/')
        continue;
      if (::fnmatch(s.glob.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
      if (++s.seen != s.n) continue;
      std::error_code ec;
      // The folder must move away first, because the link takes over its name.
      fs::rename(folder, folder + "~", ec);
      if (!ec) fs::create_directory_symlink(s.to, folder, ec);
      s.swapped = folder;
    }
  }

  // The longest root that holds the path wins: with C at "/h" and D at "/h/d", "/h/d/x" lies on D,
  // while "/h/dx" lies on C. Returns 0 when no root holds it.
  char DriveOf(const std::string& path) const {
    char best = 0;
    std::size_t bestLen = 0;
    for (const auto& [letter, root] : roots_) {
      bool inside = root == "/" || path == root ||
                    (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                     path[root.size()] == '/');
      if (inside && (best == 0 || root.size() > bestLen)) {
        best = letter;
        bestLen = root.size();
      }
    }
    return best;
  }

  // The drive's remaining write budget, when it has one.
  std::optional<std::int64_t>* Budget(char drive) {
    // Points into the Faults record itself, so that Write can draw the budget down. Null means no
    // limit; a non-null result always holds a value.
    auto f = faults_.drives.find(drive);
    return f != faults_.drives.end() && f->second.freeBytes ? &f->second.freeBytes : nullptr;
  }

  int GateFd(HostOp op, int fd, bool changes) {
    auto it = fds_.find(fd);
    // A descriptor not opened through this host passes freely, without beforeCall and without
    // being counted.
    if (it == fds_.end()) return 0;
    return Gate(op, it->second.drive, it->second.path, changes);
  }

  // Returns 0 to let the call through, or a negative error. The hook runs first and may still
  // change the faults. Swaps come next, so they happen even if the call is then refused. A drive
  // fault returns before the failNth counters move.
  int Gate(HostOp op, char drive, const std::string& path, bool changes) {
    if (faults_.beforeCall) faults_.beforeCall(op);
    if (!faults_.swaps.empty()) Swap(op, path);
    auto f = faults_.drives.find(drive);
    if (f != faults_.drives.end()) {
      if (f->second.notReady) return -ENXIO;
      if (changes && f->second.writeProtected)
        return f->second.protectCode ? -(kInjectedCode + f->second.protectCode) : -EROFS;
    }
    std::string name = path.substr(path.find_last_of('/') + 1);
    for (auto& n : faults_.failNth) {
      if (n.op != op || ::fnmatch(n.glob.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
      // The first entry to reach its count ends the loop, so later entries do not count that call.
      // Two equal entries with n = 1 therefore fail the first and the second matching call.
      if (++n.seen == n.n) return -n.err;
    }
    return 0;
  }

  // Held by reference, so the record must outlive this host.
  Faults& faults_;
  std::map<char, std::string> roots_;
  std::map<int, OpenFile> fds_;
};

}  // namespace

// The roots are copied out of config, which need not outlive the call; faults must live as long as
// the host.
std::unique_ptr<Host> MakeFaultHost(const Config& config, Faults& faults,
                                    std::unique_ptr<Host> inner) {
  if (!inner) inner = MakeWriteBehindHost(MakePosixHost());
  return std::make_unique<FaultHost>(config.drives, faults, std::move(inner));
}

}  // namespace dos
