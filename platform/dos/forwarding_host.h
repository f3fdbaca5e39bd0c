// A host that passes every call to the host it wraps. A wrapping host
// derives from it and overrides only the calls it watches or changes; a
// call added to Host is added here once.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dos/host.h"

namespace dos {

class ForwardingHost : public Host {
 public:
  explicit ForwardingHost(std::unique_ptr<Host> inner) : inner_(std::move(inner)) {}

  int Open(const std::string& path, int flags, mode_t mode) override {
    BeforeCallByPath();
    return inner_->Open(path, flags, mode);
  }
  long Read(int fd, void* buf, std::size_t n) override {
    BeforeCallOn(fd);
    return inner_->Read(fd, buf, n);
  }
  long Write(int fd, const void* buf, std::size_t n) override {
    BeforeCallOn(fd);
    return inner_->Write(fd, buf, n);
  }
  std::int64_t Lseek(int fd, std::int64_t offset, int whence) override {
    BeforeCallOn(fd);
    return inner_->Lseek(fd, offset, whence);
  }
  int Fstat(int fd, struct stat& st) override {
    BeforeCallOn(fd);
    return inner_->Fstat(fd, st);
  }
  int Stat(const std::string& path, struct stat& st) override {
    BeforeCallByPath();
    return inner_->Stat(path, st);
  }
  int Lstat(const std::string& path, struct stat& st) override {
    BeforeCallByPath();
    return inner_->Lstat(path, st);
  }
  int ReadDir(const std::string& path, std::vector<std::string>& names) override {
    BeforeCallByPath();
    return inner_->ReadDir(path, names);
  }
  int Chmod(const std::string& path, mode_t mode) override {
    BeforeCallByPath();
    return inner_->Chmod(path, mode);
  }
  int Futimens(int fd, const struct timespec times[2]) override {
    BeforeCallOn(fd);
    return inner_->Futimens(fd, times);
  }
  int Statvfs(const std::string& path, struct statvfs& st) override {
    BeforeCallByPath();
    return inner_->Statvfs(path, st);
  }
  int AccessWrite(const std::string& path) override {
    BeforeCallByPath();
    return inner_->AccessWrite(path);
  }
  int OpenAt(HostDir dir, const std::string& name, int flags, mode_t mode) override {
    BeforeCallByPath();
    return inner_->OpenAt(dir, name, flags, mode);
  }
  int StatAt(HostDir dir, const std::string& name, struct stat& st) override {
    BeforeCallByPath();
    return inner_->StatAt(dir, name, st);
  }
  int ReadDirAt(HostDir dir, std::vector<std::string>& names) override {
    BeforeCallByPath();
    return inner_->ReadDirAt(dir, names);
  }
  int MakeDirAt(HostDir dir, const std::string& name, mode_t mode) override {
    BeforeCallByPath();
    return inner_->MakeDirAt(dir, name, mode);
  }
  int UnlinkAt(HostDir dir, const std::string& name) override {
    BeforeCallByPath();
    return inner_->UnlinkAt(dir, name);
  }
  int RenameAt(HostDir dir, const std::string& from, const std::string& to) override {
    BeforeCallByPath();
    return inner_->RenameAt(dir, from, to);
  }
  int AccessWriteAt(HostDir dir, const std::string& name) override {
    BeforeCallByPath();
    return inner_->AccessWriteAt(dir, name);
  }
  int Flush(int fd) override {
    BeforeCallOn(fd);
    return inner_->Flush(fd);
  }
  // The terminal's descriptors: neither hook is called.
  int Poll(struct pollfd* fds, std::size_t count, int timeoutMs) override {
    return inner_->Poll(fds, count, timeoutMs);
  }
  int Close(int fd) override {
    BeforeCallOn(fd);
    return inner_->Close(fd);
  }

 protected:
  Host& inner() const { return *inner_; }

  // Called before a call is passed on: on the descriptor fd (read, write,
  // seek, fstat, times, fcntl, flush, close), or by path or on a held
  // folder (every other call but Poll). A host that holds work back puts it
  // out here, so that the call finds the file as the caller left it.
  virtual void BeforeCallOn(int fd) { (void)fd; }
  virtual void BeforeCallByPath() {}

 private:
  std::unique_ptr<Host> inner_;
};

}  // namespace dos
