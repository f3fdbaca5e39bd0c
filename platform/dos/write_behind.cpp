#include "dos/write_behind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>

#include "dos/forwarding_host.h"

namespace dos {
namespace {

class WriteBehindHost final : public ForwardingHost {
 public:
  explicit WriteBehindHost(std::unique_ptr<Host> inner) : ForwardingHost(std::move(inner)) {}
  ~WriteBehindHost() override { Settle(); }

  int Open(const std::string& path, int flags, mode_t mode) override {
    const int fd = ForwardingHost::Open(path, flags, mode);
    // A FIFO or device is written through: its writes may wait or fail at
    // any time, and the caller must see that where it happens. A file made
    // new (O_EXCL) is a regular one.
    if (fd >= 0 && (flags & O_ACCMODE) != O_RDONLY && !(flags & O_EXCL)) {
      struct stat st {};
      if (inner().Fstat(fd, st) == 0 && !S_ISREG(st.st_mode)) direct_.insert(fd);
    }
    return fd;
  }
  long Write(int fd, const void* buf, std::size_t n) override {
    if (fd != fd_) Settle();
    if (direct_.count(fd)) return inner().Write(fd, buf, n);
    if (int e = TakeKept(fd)) return e;
    if (fill_ + n > kWriteBehindSize) {
      if (int e = Drain()) return e;
    }
    if (n >= kWriteBehindSize) return inner().Write(fd, buf, n);
    if (!buf_) buf_ = std::make_unique<char[]>(kWriteBehindSize);
    std::memcpy(buf_.get() + fill_, buf, n);
    fill_ += n;
    fd_ = fd;
    return static_cast<long>(n);
  }
  int Flush(int fd) override {
    SettleFor(fd);
    return TakeKept(fd);
  }
  int Close(int fd) override {
    SettleFor(fd);
    int kept = TakeKept(fd);
    direct_.erase(fd);
    int r = inner().Close(fd);
    return kept ? kept : r;
  }

 protected:
  // Every other call on the descriptor the buffered bytes belong to finds
  // them written (written later, they would change a time set before them),
  // and so does every call by path: it may reach the same file by name.
  void BeforeCallOn(int fd) override { SettleFor(fd); }
  void BeforeCallByPath() override { Settle(); }

 private:
  // Writes the buffer out; 0 or -errno. A host write that takes nothing
  // counts as a full disk.
  int Drain() {
    std::size_t done = 0;
    int err = 0;
    while (done < fill_) {
      long r = inner().Write(fd_, buf_.get() + done, fill_ - done);
      if (r <= 0) {
        err = r < 0 ? static_cast<int>(r) : -ENOSPC;
        break;
      }
      done += static_cast<std::size_t>(r);
    }
    // The layer above counts the lost bytes as written: the offset follows it.
    if (err) inner().Lseek(fd_, static_cast<std::int64_t>(fill_ - done), SEEK_CUR);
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
