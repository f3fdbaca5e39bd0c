// The host calls the layer makes. Every call returns 0 (or a count or
// descriptor) on success and -errno on failure; EINTR is retried.
#pragma once

#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dos {

// A folder held open: its descriptor, and the host path it was found at.
// The calls on it use the descriptor; the path is what a wrapping host may
// log or match (it may lead elsewhere by now).
struct HostDir {
  int fd;
  const std::string& path;
};

class Host {
 public:
  virtual ~Host() = default;
  virtual int Open(const std::string& path, int flags, mode_t mode) = 0;
  virtual long Read(int fd, void* buf, std::size_t n) = 0;
  virtual long Write(int fd, const void* buf, std::size_t n) = 0;
  virtual std::int64_t Lseek(int fd, std::int64_t offset, int whence) = 0;
  virtual int Fstat(int fd, struct stat& st) = 0;
  virtual int Stat(const std::string& path, struct stat& st) = 0;
  virtual int Lstat(const std::string& path, struct stat& st) = 0;
  virtual int ReadDir(const std::string& path, std::vector<std::string>& names) = 0;
  virtual int Chmod(const std::string& path, mode_t mode) = 0;
  virtual int Futimens(int fd, const struct timespec times[2]) = 0;
  virtual int Statvfs(const std::string& path, struct statvfs& st) = 0;
  virtual int AccessWrite(const std::string& path) = 0;  // faccessat(W_OK, AT_EACCESS)
  // Calls on one entry (a single name) of a held folder; symbolic links
  // are never followed: StatAt gives the link itself, OpenAt fails on one
  // with ELOOP when flags hold O_NOFOLLOW.
  virtual int OpenAt(HostDir dir, const std::string& name, int flags, mode_t mode) = 0;
  virtual int StatAt(HostDir dir, const std::string& name, struct stat& st) = 0;
  virtual int ReadDirAt(HostDir dir, std::vector<std::string>& names) = 0;
  virtual int MakeDirAt(HostDir dir, const std::string& name, mode_t mode) = 0;
  virtual int UnlinkAt(HostDir dir, const std::string& name) = 0;  // not a folder
  virtual int RenameAt(HostDir dir, const std::string& from, const std::string& to) = 0;
  virtual int AccessWriteAt(HostDir dir, const std::string& name) = 0;
  // Puts out what a buffering host still holds for fd; 0 or the -errno of
  // a write that failed on the way.
  virtual int Flush(int fd) {
    (void)fd;
    return 0;
  }
  // poll(2) on count descriptors; the number ready, or -errno. EINTR is
  // given back, not retried: a signal must reach the caller. The real call
  // unless a host stands in for it.
  virtual int Poll(struct pollfd* fds, std::size_t count, int timeoutMs);
  virtual int Close(int fd) = 0;
};

// The real system calls, each made as it comes.
std::unique_ptr<Host> MakePosixHost();

}  // namespace dos
