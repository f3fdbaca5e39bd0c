// A FIFO whose reader does not read, as a printer that takes nothing more,
// and a way to run a job that writes to it without hanging the test.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <future>

namespace testing_support {

// The reader is not inherited by the programs a test starts, so closing it
// leaves the FIFO without one.
class StalledFifo {
 public:
  explicit StalledFifo(const std::filesystem::path& path) {
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    reader_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(reader_, 0);
  }
  ~StalledFifo() { CloseReader(); }
  StalledFifo(const StalledFifo&) = delete;
  StalledFifo& operator=(const StalledFifo&) = delete;

  // How many bytes the FIFO holds before a writer waits.
  std::size_t Capacity() const {
    return static_cast<std::size_t>(std::max(::fcntl(reader_, F_GETPIPE_SZ), 4096));
  }
  // Reads what the FIFO holds now; the number of bytes.
  std::size_t Drain() {
    static char buf[1 << 16];
    std::size_t total = 0;
    for (long r; reader_ >= 0 && (r = ::read(reader_, buf, sizeof buf)) > 0;)
      total += static_cast<std::size_t>(r);
    return total;
  }
  void CloseReader() {
    if (reader_ >= 0) ::close(reader_);
    reader_ = -1;
  }
  // Runs job on a thread of its own. When it has not ended after ten
  // seconds (a write hangs), the test fails and the FIFO is read empty
  // until the job ends.
  template <typename Job>
  auto Run(Job job) -> decltype(job()) {
    auto done = std::async(std::launch::async, job);
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the write to the FIFO hangs";
      while (done.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) Drain();
    }
    return done.get();
  }

 private:
  int reader_ = -1;
};

}  // namespace testing_support
