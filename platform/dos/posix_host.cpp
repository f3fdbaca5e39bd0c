/*
 * Carries out the host's file operations with POSIX calls and gives their results one form: zero
 * or more on success, minus the errno on failure. Most calls go through Retry, which repeats them
 * when a signal interrupts. Some take a whole path, others a name looked up relative to the
 * descriptor of an open folder. Both folder listings end in ReadAll. The class adds no fields of
 * its own, and descriptors from Open and OpenAt stay the caller's to give back through Close.
 */
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dos/host.h"

namespace dos {
namespace {

// f must signal failure by a negative value with errno set, and must bear being run again, since
// EINTR repeats it whole. A missing file comes out as -ENOENT, so callers test r < 0 and map -r.
template <typename F>
auto Retry(F f) -> decltype(f()) {
  for (;;) {
    auto r = f();
    if (r >= 0) return r;
    if (errno != EINTR) return static_cast<decltype(r)>(-errno);
  }
}

class PosixHost final : public Host {
 public:
  // O_CLOEXEC keeps the descriptor from being inherited by a program started through exec.
  int Open(const std::string& path, int flags, mode_t mode) override {
    return Retry([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
  }
  long Read(int fd, void* buf, std::size_t n) override {
    return Retry([&] { return static_cast<long>(::read(fd, buf, n)); });
  }
  // A short count is passed on: if 60 of 100 bytes were taken, the result is 60 and the rest is
  // the caller's to send.
  long Write(int fd, const void* buf, std::size_t n) override {
    return Retry([&] { return static_cast<long>(::write(fd, buf, n)); });
  }
  std::int64_t Lseek(int fd, std::int64_t offset, int whence) override {
    return Retry([&] { return static_cast<std::int64_t>(::lseek(fd, offset, whence)); });
  }
  int Fstat(int fd, struct stat& st) override {
    return Retry([&] { return ::fstat(fd, &st); });
  }
  int Stat(const std::string& path, struct stat& st) override {
    return Retry([&] { return ::stat(path.c_str(), &st); });
  }
  int Lstat(const std::string& path, struct stat& st) override {
    return Retry([&] { return ::lstat(path.c_str(), &st); });
  }
  int ReadDir(const std::string& path, std::vector<std::string>& names) override {
    names.clear();
    DIR* d = ::opendir(path.c_str());
    if (!d) return -errno;
    return ReadAll(d, names);
  }

 private:
  static int ReadAll(DIR* d, std::vector<std::string>& names) {
    for (;;) {
      // readdir gives null both at the end and on failure; only an errno cleared beforehand tells
      // the two apart.
      errno = 0;
      dirent* e = ::readdir(d);
      if (!e) break;
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(std::move(n));
    }
    // Saved before closedir, which may set errno itself. After a failure the names read so far
    // stay in the vector.
    int err = errno;
    ::closedir(d);
    return err ? -err : 0;
  }

 public:
  int Chmod(const std::string& path, mode_t mode) override {
    return Retry([&] { return ::chmod(path.c_str(), mode); });
  }
  int Futimens(int fd, const struct timespec times[2]) override {
    return Retry([&] { return ::futimens(fd, times); });
  }
  int Statvfs(const std::string& path, struct statvfs& st) override {
    return Retry([&] { return ::statvfs(path.c_str(), &st); });
  }
  // AT_EACCESS checks with the effective user and group, the ones a real open is judged by.
  int AccessWrite(const std::string& path) override {
    return Retry([&] { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS); });
  }
  int OpenAt(HostDir dir, const std::string& name, int flags, mode_t mode) override {
    return Retry([&] { return ::openat(dir.fd, name.c_str(), flags | O_CLOEXEC, mode); });
  }
  int StatAt(HostDir dir, const std::string& name, struct stat& st) override {
    // The folder itself (a held folder's stamp, taken about twice per file
    // a run writes) by its descriptor: half the cost of looking "." up.
    if (name == ".") return Retry([&] { return ::fstat(dir.fd, &st); });
    // A link is described itself, not its target, as in Lstat.
    return Retry([&] { return ::fstatat(dir.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW); });
  }
  int ReadDirAt(HostDir dir, std::vector<std::string>& names) override {
    names.clear();
    // A descriptor of its own: the stream takes it over and closes it.
    int fd = Retry([&] { return ::openat(dir.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) return fd;
    // Opening "." anew gives this listing its own read position; a dup would share one with
    // dir.fd, and a second listing could start at the end.
    DIR* d = ::fdopendir(fd);
    if (!d) {
      // fdopendir owns fd only on success, so it is closed here, with errno kept first because
      // close may change it.
      int err = errno;
      ::close(fd);
      return -err;
    }
    return ReadAll(d, names);
  }
  int MakeDirAt(HostDir dir, const std::string& name, mode_t mode) override {
    return Retry([&] { return ::mkdirat(dir.fd, name.c_str(), mode); });
  }
  int UnlinkAt(HostDir dir, const std::string& name) override {
    return Retry([&] { return ::unlinkat(dir.fd, name.c_str(), 0); });
  }
  int RenameAt(HostDir dir, const std::string& from, const std::string& to) override {
    return Retry([&] { return ::renameat(dir.fd, from.c_str(), dir.fd, to.c_str()); });
  }
  int AccessWriteAt(HostDir dir, const std::string& name) override {
    return Retry(
        [&] { return ::faccessat(dir.fd, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW); });
  }
  int Close(int fd) override {
    // close is not retried: the descriptor is gone after EINTR on Linux.
    return ::close(fd) == 0 ? 0 : (errno == EINTR ? 0 : -errno);
  }
};

}  // namespace

int Host::Poll(struct pollfd* fds, std::size_t count, int timeoutMs) {
  // Not repeated on EINTR, which would start the full timeout again: the caller gets -EINTR, and 0
  // means the time ran out.
  const int r = ::poll(fds, static_cast<nfds_t>(count), timeoutMs);
  return r >= 0 ? r : -errno;
}

std::unique_ptr<Host> MakePosixHost() { return std::make_unique<PosixHost>(); }

}  // namespace dos
