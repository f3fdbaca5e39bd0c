// A host that passes every call to the real system, except that what is
// written to a file it created is counted and dropped: a member of gigabytes
// can be extracted without the disk space.
#pragma once

#include <fcntl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dos/host.h"

namespace archive_test {

class SinkHost : public dos::Host {
 public:
  SinkHost() : inner_(dos::MakePosixHost()) {}
  std::int64_t dropped = 0;  // bytes written to created files
  std::int64_t largest = 0;  // the most bytes one created file received

  int Open(const std::string& p, int flags, mode_t mode) override {
    int fd = inner_->Open(p, flags, mode);
    if (fd >= 0 && (flags & O_CREAT)) sinks_[fd] = 0;
    return fd;
  }
  long Write(int fd, const void* b, std::size_t n) override {
    auto it = sinks_.find(fd);
    if (it == sinks_.end()) return inner_->Write(fd, b, n);
    dropped += static_cast<std::int64_t>(n);
    it->second += static_cast<std::int64_t>(n);
    if (it->second > largest) largest = it->second;
    return static_cast<long>(n);
  }
  int Close(int fd) override {
    sinks_.erase(fd);
    return inner_->Close(fd);
  }
  long Read(int fd, void* b, std::size_t n) override { return inner_->Read(fd, b, n); }
  std::int64_t Lseek(int fd, std::int64_t o, int w) override { return inner_->Lseek(fd, o, w); }
  int Fstat(int fd, struct stat& st) override { return inner_->Fstat(fd, st); }
  int Stat(const std::string& p, struct stat& st) override { return inner_->Stat(p, st); }
  int Lstat(const std::string& p, struct stat& st) override { return inner_->Lstat(p, st); }
  int ReadDir(const std::string& p, std::vector<std::string>& n) override {
    return inner_->ReadDir(p, n);
  }
  int MakeDir(const std::string& p, mode_t m) override { return inner_->MakeDir(p, m); }
  int Unlink(const std::string& p) override { return inner_->Unlink(p); }
  int RemoveDir(const std::string& p) override { return inner_->RemoveDir(p); }
  int Rename(const std::string& f, const std::string& t) override { return inner_->Rename(f, t); }
  int Chmod(const std::string& p, mode_t m) override { return inner_->Chmod(p, m); }
  int Futimens(int fd, const struct timespec t[2]) override { return inner_->Futimens(fd, t); }
  int Statvfs(const std::string& p, struct statvfs& st) override { return inner_->Statvfs(p, st); }
  int AccessWrite(const std::string& p) override { return inner_->AccessWrite(p); }
  int Fcntl(int fd, int cmd, long arg) override { return inner_->Fcntl(fd, cmd, arg); }
  int OpenAt(dos::HostDir d, const std::string& n, int flags, mode_t mode) override {
    int fd = inner_->OpenAt(d, n, flags, mode);
    if (fd >= 0 && (flags & O_CREAT)) sinks_[fd] = 0;
    return fd;
  }
  int MakeDirAt(dos::HostDir d, const std::string& n, mode_t m) override {
    return inner_->MakeDirAt(d, n, m);
  }
  int StatAt(dos::HostDir d, const std::string& n, struct stat& st) override {
    return inner_->StatAt(d, n, st);
  }
  int ReadDirAt(dos::HostDir d, std::vector<std::string>& names) override {
    return inner_->ReadDirAt(d, names);
  }
  int UnlinkAt(dos::HostDir d, const std::string& n) override { return inner_->UnlinkAt(d, n); }
  int RenameAt(dos::HostDir d, const std::string& f, const std::string& t) override {
    return inner_->RenameAt(d, f, t);
  }
  int AccessWriteAt(dos::HostDir d, const std::string& n) override {
    return inner_->AccessWriteAt(d, n);
  }

 private:
  std::unique_ptr<dos::Host> inner_;
  std::map<int, std::int64_t> sinks_;  // created files and their bytes
};

}  // namespace archive_test
