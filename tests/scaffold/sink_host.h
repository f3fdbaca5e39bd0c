// A host over the real system calls that counts and drops what is written
// to a file it created: a member of gigabytes can be extracted without the
// disk space.
#pragma once

#include <fcntl.h>

#include <cstdint>
#include <map>
#include <string>

#include "dos/forwarding_host.h"

namespace archive_test {

class SinkHost : public dos::ForwardingHost {
 public:
  SinkHost() : ForwardingHost(dos::MakePosixHost()) {}
  std::int64_t dropped = 0;  // bytes written to created files
  std::int64_t largest = 0;  // the most bytes one created file received

  int Open(const std::string& p, int flags, mode_t mode) override {
    return Created(inner().Open(p, flags, mode), flags);
  }
  int OpenAt(dos::HostDir d, const std::string& n, int flags, mode_t mode) override {
    return Created(inner().OpenAt(d, n, flags, mode), flags);
  }
  long Write(int fd, const void* b, std::size_t n) override {
    auto it = sinks_.find(fd);
    if (it == sinks_.end()) return inner().Write(fd, b, n);
    dropped += static_cast<std::int64_t>(n);
    it->second += static_cast<std::int64_t>(n);
    if (it->second > largest) largest = it->second;
    return static_cast<long>(n);
  }
  int Close(int fd) override {
    sinks_.erase(fd);
    return inner().Close(fd);
  }

 private:
  int Created(int fd, int flags) {
    if (fd >= 0 && (flags & O_CREAT)) sinks_[fd] = 0;
    return fd;
  }

  std::map<int, std::int64_t> sinks_;  // created files and their bytes
};

}  // namespace archive_test
