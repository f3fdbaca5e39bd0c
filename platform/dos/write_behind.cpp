#include "dos/write_behind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>

namespace dos {
namespace {

class WriteBehindHost final : public Host {
 public:
  explicit WriteBehindHost(std::unique_ptr<Host> inner) : inner_(std::move(inner)) {}
  ~WriteBehindHost() override { Settle(); }

  int Open(const std::string& path, int flags, mode_t mode) override {
    Settle();
    const int fd = inner_->Open(path, flags, mode);
    // A FIFO or device is written through: its writes may wait or fail at
    // any time, and the caller must see that where it happens. A file made
    // new (O_EXCL) is a regular one.
    if (fd >= 0 && (flags & O_ACCMODE) != O_RDONLY && !(flags & O_EXCL)) {
      struct stat st {};
      if (inner_->Fstat(fd, st) == 0 && !S_ISREG(st.st_mode)) direct_.insert(fd);
    }
    return fd;
  }
  long Read(int fd, void* buf, std::size_t n) override {
    SettleFor(fd);
    return inner_->Read(fd, buf, n);
  }
  long Write(int fd, const void* buf, std::size_t n) override {
    if (fd != fd_) Settle();
    if (direct_.count(fd)) return inner_->Write(fd, buf, n);
    if (int e = TakeKept(fd)) return e;
    if (fill_ + n > kWriteBehindSize) {
      if (int e = Drain()) return e;
    }
    if (n >= kWriteBehindSize) return inner_->Write(fd, buf, n);
    if (!buf_) buf_ = std::make_unique<char[]>(kWriteBehindSize);
    std::memcpy(buf_.get() + fill_, buf, n);
    fill_ += n;
    fd_ = fd;
    return static_cast<long>(n);
  }
  std::int64_t Lseek(int fd, std::int64_t offset, int whence) override {
    SettleFor(fd);
    return inner_->Lseek(fd, offset, whence);
  }
  int Fstat(int fd, struct stat& st) override {
    SettleFor(fd);
    return inner_->Fstat(fd, st);
  }
  int Stat(const std::string& path, struct stat& st) override {
    Settle();
    return inner_->Stat(path, st);
  }
  int Lstat(const std::string& path, struct stat& st) override {
    Settle();
    return inner_->Lstat(path, st);
  }
  int ReadDir(const std::string& path, std::vector<std::string>& names) override {
    Settle();
    return inner_->ReadDir(path, names);
  }
  int MakeDir(const std::string& path, mode_t mode) override {
    Settle();
    return inner_->MakeDir(path, mode);
  }
  int Unlink(const std::string& path) override {
    Settle();
    return inner_->Unlink(path);
  }
  int RemoveDir(const std::string& path) override {
    Settle();
    return inner_->RemoveDir(path);
  }
  int Rename(const std::string& from, const std::string& to) override {
    Settle();
    return inner_->Rename(from, to);
  }
  int Chmod(const std::string& path, mode_t mode) override {
    Settle();
    return inner_->Chmod(path, mode);
  }
  int Futimens(int fd, const struct timespec times[2]) override {
    // The buffered bytes go first, or they would change the time again.
    SettleFor(fd);
    return inner_->Futimens(fd, times);
  }
  int Statvfs(const std::string& path, struct statvfs& st) override {
    Settle();
    return inner_->Statvfs(path, st);
  }
  int AccessWrite(const std::string& path) override {
    Settle();
    return inner_->AccessWrite(path);
  }
  int Fcntl(int fd, int cmd, long arg) override {
    SettleFor(fd);
    return inner_->Fcntl(fd, cmd, arg);
  }
  int OpenAt(HostDir dir, const std::string& name, int flags, mode_t mode) override {
    Settle();
    return inner_->OpenAt(dir, name, flags, mode);
  }
  int StatAt(HostDir dir, const std::string& name, struct stat& st) override {
    Settle();
    return inner_->StatAt(dir, name, st);
  }
  int ReadDirAt(HostDir dir, std::vector<std::string>& names) override {
    Settle();
    return inner_->ReadDirAt(dir, names);
  }
  int MakeDirAt(HostDir dir, const std::string& name, mode_t mode) override {
    Settle();
    return inner_->MakeDirAt(dir, name, mode);
  }
  int UnlinkAt(HostDir dir, const std::string& name) override {
    Settle();
    return inner_->UnlinkAt(dir, name);
  }
  int RenameAt(HostDir dir, const std::string& from, const std::string& to) override {
    Settle();
    return inner_->RenameAt(dir, from, to);
  }
  int AccessWriteAt(HostDir dir, const std::string& name) override {
    Settle();
    return inner_->AccessWriteAt(dir, name);
  }
  int Poll(struct pollfd* fds, std::size_t count, int timeoutMs) override {
    return inner_->Poll(fds, count, timeoutMs);
  }
  int Flush(int fd) override {
    SettleFor(fd);
    return TakeKept(fd);
  }
  int Close(int fd) override {
    SettleFor(fd);
    int kept = TakeKept(fd);
    direct_.erase(fd);
    int r = inner_->Close(fd);
    return kept ? kept : r;
  }

 private:
  // Writes the buffer out; 0 or -errno. A host write that takes nothing
  // counts as a full disk.
  int Drain() {
    std::size_t done = 0;
    int err = 0;
    while (done < fill_) {
      long r = inner_->Write(fd_, buf_.get() + done, fill_ - done);
      if (r <= 0) {
        err = r < 0 ? static_cast<int>(r) : -ENOSPC;
        break;
      }
      done += static_cast<std::size_t>(r);
    }
    // The layer above counts the lost bytes as written: the offset follows it.
    if (err) inner_->Lseek(fd_, static_cast<std::int64_t>(fill_ - done), SEEK_CUR);
    fill_ = 0;
    fd_ = -1;
    return err;
  }
  // Writes the buffer out, keeping a failure for its descriptor.
  void Settle() {
    if (fill_ == 0) return;
    int owner = fd_;
    if (int e = Drain(); e && kept_.find(owner) == kept_.end()) kept_[owner] = e;
  }
  void SettleFor(int fd) {
    if (fd == fd_) Settle();
  }
  int TakeKept(int fd) {
    auto it = kept_.find(fd);
    if (it == kept_.end()) return 0;
    int e = it->second;
    kept_.erase(it);
    return e;
  }

  std::unique_ptr<Host> inner_;
  std::unique_ptr<char[]> buf_;  // outside the program's heap: it is the host's
  std::size_t fill_ = 0;
  int fd_ = -1;              // the descriptor the buffered bytes belong to
  std::map<int, int> kept_;  // -errno of a failed buffered write, by descriptor
  std::set<int> direct_;     // descriptors written through (FIFOs, devices)
};

}  // namespace

std::unique_ptr<Host> MakeWriteBehindHost(std::unique_ptr<Host> inner) {
  return std::make_unique<WriteBehindHost>(std::move(inner));
}

}  // namespace dos
