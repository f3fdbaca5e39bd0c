/*
 * Checks that small writes gathered into large ones change neither the results a dos::File reports
 * nor the bytes on disk. In the logged tests a call runs from the File through the write-behind
 * host to LoggingHost and then to the real system, so the log shows what leaves the buffer and
 * when. The fault tests put the fault host above the buffer instead, where it counts the File's
 * own calls. The fixture owns the log and the System owns the hosts, so a test resets the System
 * before it clears the log for another case.
 */
#include "dos/write_behind.h"

#include <fcntl.h>

#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "dos/file.h"
#include "dos/forwarding_host.h"
#include "dos_fixture.h"
#include "scaffold/fault_host.h"

namespace dos_test {
namespace {

// The real system calls, with a log of the calls made on descriptors and a
// write that can be made to fail once a number of bytes has gone through.
class LoggingHost : public dos::ForwardingHost {
 public:
  explicit LoggingHost(std::vector<std::string>& log)
      : ForwardingHost(dos::MakePosixHost()), log_(log) {}
  // Counts down as bytes go through: -1 sets no limit, and at 0 the next write fails.
  long failAfter = -1;  // bytes that may still be written before writes fail
  int failErr = EIO;

  long Read(int fd, void* b, std::size_t n) override {
    log_.push_back("read");
    return inner().Read(fd, b, n);
  }
  long Write(int fd, const void* b, std::size_t n) override {
    // Failure is reported as a negative errno value, and a failed write leaves no log entry.
    if (failAfter == 0) return -failErr;
    // The write that crosses the limit is cut short rather than refused. With 1000 left, a write
    // of 102,400 bytes puts 1000, and the one after it fails.
    if (failAfter > 0 && static_cast<long>(n) > failAfter) n = static_cast<std::size_t>(failAfter);
    long r = inner().Write(fd, b, n);
    if (failAfter > 0 && r > 0) failAfter -= r;
    log_.push_back("write " + std::to_string(r));
    return r;
  }
  std::int64_t Lseek(int fd, std::int64_t o, int w) override {
    // Logged before it is passed on, as are the other calls except Write, whose entry needs the
    // count actually written.
    log_.push_back("seek");
    return inner().Lseek(fd, o, w);
  }
  int Fstat(int fd, struct stat& st) override {
    log_.push_back("fstat");
    return inner().Fstat(fd, st);
  }
  int Futimens(int fd, const struct timespec t[2]) override {
    log_.push_back("time");
    return inner().Futimens(fd, t);
  }
  int RenameAt(dos::HostDir d, const std::string& f, const std::string& t) override {
    log_.push_back("rename");
    return inner().RenameAt(d, f, t);
  }
  int Close(int fd) override {
    log_.push_back("close");
    return inner().Close(fd);
  }

 private:
  std::vector<std::string>& log_;
};

class WriteBehindTest : public DosTest {
 protected:
  LoggingHost& StartLogged() {
    auto inner = std::make_unique<LoggingHost>(log_);
    // Taken before the pointer is moved away. The object itself stays where it is, so the
    // reference holds until sys_ is reset or replaced.
    LoggingHost& host = *inner;
    sys_ = std::make_unique<dos::ScopedSystem>(config_, dos::MakeWriteBehindHost(std::move(inner)));
    return host;
  }
  std::vector<std::string> log_;
};

TEST_F(WriteBehindTest, RingSizedWritesReachTheHostInLargeWrites) {
  StartLogged();
  std::string data;
  // The added block number makes neighbouring blocks begin with different bytes (0, 8, 16 and so
  // on), so blocks that changed places would show.
  for (int i = 0; i < 100 * 8193; ++i) data += static_cast<char>(i * 7 + i / 8193);
  dos::File f("C:\\OUT.DAT");
  ASSERT_EQ(f.Create(), 0);
  for (std::size_t at = 0; at < data.size(); at += 8193)
    ASSERT_EQ(f.WriteExact(&data[at], 8193), 0);
  ASSERT_EQ(f.Close(), 0);
  EXPECT_EQ(Read(C("OUT.DAT")), data);
  // 819,300 bytes: three buffers of the whole writes that fit, the rest at close.
  const std::size_t held = dos::kWriteBehindSize / 8193 * 8193;
  const std::string full = "write " + std::to_string(held);
  const std::string rest = "write " + std::to_string(data.size() - 3 * held);
  // The whole log is compared, so an extra seek or a stray small write fails the test too.
  EXPECT_EQ(log_, (std::vector<std::string>{full, full, full, rest, "close"}));
}

void CloseOnly(dos::File&) {}
// The codes are ignored here, since only the order of the host calls matters. The seek comes first
// and is the call that must push the held bytes out.
void ReadBack(dos::File& f) {
  std::size_t got = 0;
  char b[4];
  (void)f.Seek(1);
  (void)f.Read(b, 4, got);
}
void TakeSize(dos::File& f) {
  std::int32_t size = 0;
  (void)f.Size(size);
}
void StampTime(dos::File& f) { (void)f.SetTime(dos::Packed{0, 0x5A21}); }

TEST_F(WriteBehindTest, HeldBytesGoOutBeforeTheNextCallOnTheFile) {
  // Each case makes one call while three bytes are still held. For "close" the helper does
  // nothing, so the test's own Close is that call.
  struct Case {
    const char* what;
    void (*call)(dos::File&);
    const char* first;  // the call the host sees after the held write
  } cases[] = {
      {"close", CloseOnly, "close"},
      {"read", ReadBack, "seek"},
      {"size", TakeSize, "fstat"},
      {"time", StampTime, "time"},
  };
  for (const auto& c : cases) {
    // Reset before the log is cleared, so that anything the old System still does while it ends is
    // not counted for the next case.
    sys_.reset();
    log_.clear();
    StartLogged();
    dos::File f("C:\\OUT.DAT");
    ASSERT_EQ(f.Create(), 0);
    ASSERT_EQ(f.WriteExact("abc", 3), 0);
    c.call(f);
    ASSERT_EQ(f.Close(), 0);
    // Only the first two entries are fixed; what follows differs with the call made and with
    // whether OUT.DAT was there before.
    ASSERT_GE(log_.size(), 2u) << c.what;
    EXPECT_EQ(log_[0], "write 3") << c.what;
    EXPECT_EQ(log_[1], c.first) << c.what;
    EXPECT_EQ(Read(C("OUT.DAT")), "abc") << c.what;
  }
}

TEST_F(WriteBehindTest, AHostErrorOfAHeldWriteComesWithTheWriteCode) {
  // The error comes at the write that makes the buffer go out, or at the
  // close; the replaced file then stays as it was.
  struct Case {
    // One write of 100 KiB fits in the buffer, so its error can only come at the close. Three do
    // not fit: the third pushes the first two out and gets their error, and the close, with the
    // error already reported, returns 0.
    int err;
    std::size_t writes;  // writes of 100 KiB before the close
    dos::Code atWrite, atClose;
  } cases[] = {
      {EIO, 1, 0, dos::kWriteFault}, {ENOSPC, 1, 0, dos::kWriteShort},
      {EIO, 3, dos::kWriteFault, 0}, {ENOSPC, 3, dos::kWriteShort, 0},
      {ENXIO, 1, 0, dos::kNotReady},
  };
  for (const auto& c : cases) {
    sys_.reset();
    log_.clear();
    Write(C("OUT.DAT"), "old");
    LoggingHost& host = StartLogged();
    host.failAfter = 1000;
    host.failErr = c.err;
    const std::string chunk(100 * 1024, 'x');
    dos::File f("C:\\OUT.DAT");
    ASSERT_EQ(f.Create(), 0);
    dos::Code first = 0;
    for (std::size_t i = 0; i < c.writes; ++i)
      if (dos::Code w = f.WriteExact(chunk.data(), chunk.size()); w && !first) first = w;
    EXPECT_EQ(first, c.atWrite) << c.err << " " << c.writes;
    EXPECT_EQ(f.Close(), c.atClose) << c.err << " " << c.writes;
    if (c.atClose) {
      EXPECT_EQ(Read(C("OUT.DAT")), "old") << c.err;
    }
  }
}

TEST_F(WriteBehindTest, TheRealHostBuffersAndInjectedFaultsKeepTheirCalls) {
  // The n-th write of the file object still fails, buffered or not.
  dos::Faults faults;
  faults.failNth = {{dos::HostOp::Write, "*.DAT", 3, EIO}};
  Start(dos::MakeFaultHost(config_, faults));
  dos::File f("C:\\OUT.DAT");
  ASSERT_EQ(f.Create(), 0);
  EXPECT_EQ(f.WriteExact("a", 1), 0);
  EXPECT_EQ(f.WriteExact("b", 1), 0);
  // The fault host sits above the buffer, so the third call fails at once and its byte is never
  // held; the fourth write then follows "b" directly.
  EXPECT_EQ(f.WriteExact("c", 1), dos::kWriteFault);
  EXPECT_EQ(f.WriteExact("d", 1), 0);
  EXPECT_EQ(f.Close(), 0);
  EXPECT_EQ(Read(C("OUT.DAT")), "abd");
}

// Random runs of writes, seeks, reads, size and time calls on one file,
// with faults injected at the file object's calls (the n-th write, seek or
// close failing, a drive that fills up): with the writes gathered or not,
// every call gives the same code and counts, and the file ends the same.
TEST_F(WriteBehindTest, GatheredWritesGiveWhatDirectWritesGive) {
  std::mt19937 rng(5);
  auto below = [&](unsigned n) { return static_cast<unsigned>(rng() % n); };
  for (int run = 0; run < 60; ++run) {
    // Both passes of a run start their generator from this seed, so they make the same calls with
    // the same data.
    const unsigned seed = static_cast<unsigned>(rng());
    dos::Faults faults;
    switch (run % 4) {
      case 0:
        faults.failNth = {{dos::HostOp::Write, "*", 1 + static_cast<int>(below(12)), EIO}};
        break;
      case 1:
        faults.failNth = {{dos::HostOp::Seek, "*", 1 + static_cast<int>(below(6)), EIO}};
        break;
      // Writes may be up to 299,999 bytes long, so a limit below 400,000 is often reached within
      // the 40 steps.
      case 2: faults.drives['C'].freeBytes = below(400000); break;
      case 3: faults.failNth = {{dos::HostOp::Close, "*", 1, EIO}}; break;
    }
    std::vector<std::string> results[2];
    std::string contents[2];
    for (int gathered = 0; gathered < 2; ++gathered) {
      std::filesystem::remove(C("OUT.DAT"));
      // Each pass gets its own copy, so both start from the same unused faults.
      dos::Faults mine = faults;
      // The fault host is outermost in both passes and sees the same calls in the same order.
      // Placed below the buffer, "the n-th write" would mean another write once they are gathered.
      sys_ = std::make_unique<dos::ScopedSystem>(
          config_, dos::MakeFaultHost(config_, mine,
                                      gathered ? dos::MakeWriteBehindHost(dos::MakePosixHost())
                                               : dos::MakePosixHost()));
      std::mt19937 ops(seed);
      auto opBelow = [&](unsigned n) { return static_cast<unsigned>(ops() % n); };
      std::vector<std::string>& log = results[gathered];
      dos::File f("C:\\OUT.DAT");
      log.push_back("create " + std::to_string(f.Create()));
      std::string chunk;
      for (int k = 0; k < 40; ++k) {
        switch (opBelow(8)) {
          case 0: {
            // Starts at -1 so that the log also shows whether a failed call touched it.
            std::int32_t size = -1;
            log.push_back("size " + std::to_string(f.Size(size)) + " " + std::to_string(size));
            break;
          }
          case 1: {
            std::int32_t size = 0;
            (void)f.Size(size);
            // The target may lie up to nine bytes past the end, so seeks beyond the file are tried
            // as well.
            log.push_back("seek " +
                          std::to_string(f.Seek(opBelow(static_cast<unsigned>(size) + 10))));
            break;
          }
          case 2: {
            char b[300];
            std::size_t got = 0;
            const dos::Code c = f.Read(b, 1 + opBelow(300), got);
            log.push_back("read " + std::to_string(c) + " " + std::string(b, got));
            break;
          }
          case 3: log.push_back("time " + std::to_string(f.SetTime(dos::Packed{0, 0x5A21}))); break;
          default: {
            // Two in three writes are shorter than 9000 bytes and stay in the buffer for a while;
            // the others can exceed it. A length of 0 is possible too.
            chunk.assign(opBelow(3) ? opBelow(9000) : opBelow(300000), '\0');
            for (char& ch : chunk) ch = static_cast<char>(ops());
            std::size_t put = 0;
            const dos::Code c = f.Write(chunk.data(), chunk.size(), put);
            log.push_back("write " + std::to_string(c) + " " + std::to_string(put));
            break;
          }
        }
      }
      log.push_back("close " + std::to_string(f.Close()));
      // The System ends before the file is read, so both passes are compared in their final state.
      // After a failed close there may be no file, which is compared as "(none)".
      sys_.reset();
      contents[gathered] = std::filesystem::exists(C("OUT.DAT")) ? Read(C("OUT.DAT")) : "(none)";
    }
    ASSERT_EQ(results[1], results[0]) << "run " << run;
    ASSERT_EQ(contents[1], contents[0]) << "run " << run;
  }
}

}  // namespace
}  // namespace dos_test
