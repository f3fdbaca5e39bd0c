#include "dos/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include "common/stalled_fifo.h"
#include "dos/device_wait.h"
#include "dos_fixture.h"
#include "scaffold/fault_host.h"

namespace dos_test {
namespace {

using dos::File;

TEST_F(DosTest, CreateWriteReadRoundTrip) {
  Start();
  ASSERT_EQ(dos::Sys().MakeDir("C:\\ZIPS"), 0);
  File f("C:\\ZIPS\\Out.txt");
  ASSERT_EQ(f.Create(), 0);
  EXPECT_EQ(f.WriteExact("hello world", 11), 0);
  std::int32_t pos = 0, size = 0;
  EXPECT_EQ(f.Pos(pos), 0);
  EXPECT_EQ(pos, 11);
  EXPECT_EQ(f.Seek(6), 0);
  char buf[16] = {};
  std::size_t got = 0;
  // Sixteen bytes are asked for and the five from position 6 to the end arrive. Read reports this
  // through the count with code 0; ReadExact would make it an error.
  EXPECT_EQ(f.Read(buf, 16, got), 0);
  EXPECT_EQ(std::string(buf, got), "world");
  EXPECT_EQ(f.Size(size), 0);
  EXPECT_EQ(size, 11);
  bool eof = false;
  EXPECT_EQ(f.AtEof(eof), 0);
  EXPECT_TRUE(eof);
  EXPECT_EQ(f.Close(), 0);
  // Created under the given name, case kept.
  EXPECT_EQ(Read(C("ZIPS/Out.txt")), "hello world");
  EXPECT_EQ(f.Close(), dos::kFileNotOpen);
}

TEST_F(DosTest, ReadExactShortGivesCode100AndZeroFill) {
  Write(C("A.BIN"), "abc");
  Start();
  File f("C:\\A.BIN");
  ASSERT_EQ(f.Open(dos::kOpenRead), 0);
  // Filled with x so that the zeros written after the three bytes read can be told from untouched
  // memory.
  char buf[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(f.ReadExact(buf, 6), dos::kReadShort);
  // The length is given because the string holds zero bytes, at which a plain literal would be cut
  // off.
  EXPECT_EQ(std::string(buf, 6), std::string("abc\0\0\0", 6));
  // Past the end and at "negative" positions: 0 bytes, no error.
  std::size_t got = 7;
  // As a signed number this position is -2, but it is taken as a far position past the end. got
  // starts at 7 to prove that Read sets it to 0.
  EXPECT_EQ(f.Seek(0xFFFFFFFEu), 0);
  EXPECT_EQ(f.Read(buf, 6, got), 0);
  EXPECT_EQ(got, 0u);
  bool eof = false;
  EXPECT_EQ(f.AtEof(eof), 0);
  EXPECT_TRUE(eof);
  std::uint32_t np = 0;
  // 0xFFFFFFFE + 3 is 0x100000001, of which the low 32 bits leave 1.
  EXPECT_EQ(f.SeekBy(3, np), 0);
  EXPECT_EQ(np, 1u);  // wraps modulo 2^32
}

// Reading ahead gives the bytes, counts, codes and positions of direct
// reads, for reads in order, after seeks, across the end and of large
// blocks; a run of small reads in order takes one host read per block, and
// a failing host read gives the code a direct read gets.
TEST_F(DosTest, ReadingAheadReadsWhatDirectReadsRead) {
  std::string data(3 * dos::kReadAheadSize + 1234, '\0');
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 + i / 251);
  Write(C("A.BIN"), data);
  dos::Faults faults;
  faults.failNth = {{dos::HostOp::Read, "A.BIN", 1 << 30, EIO}};  // counts the reads
  Start(dos::MakeFaultHost(config_, faults));
  struct Step {
    std::uint32_t seek;  // kAt: read on from where the last read ended
    std::size_t n;
  };
  constexpr std::uint32_t kAt = 0xFFFFFFFFu;
  const std::uint32_t end = static_cast<std::uint32_t>(data.size());
  const Step steps[] = {
      {0, 26},        {kAt, 24}, {kAt, 260},   {kAt, 4096},  {100, 1},
      {kAt, 70000},   {kAt, 5},  {65530, 12},  {kAt, 20000}, {kAt, 16383},
      {end - 10, 26}, {kAt, 4},  {end + 5, 9}, {3, 65536},   {kAt, 30},
  };
  File direct("C:\\A.BIN"), ahead("C:\\A.BIN");
  ASSERT_EQ(direct.Open(dos::kOpenRead), 0);
  ASSERT_EQ(ahead.Open(dos::kOpenRead), 0);
  ahead.ReadAhead(true);
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.seek) + " " + std::to_string(step.n));
    if (step.seek != kAt) {
      EXPECT_EQ(direct.Seek(step.seek), 0);
      EXPECT_EQ(ahead.Seek(step.seek), 0);
    }
    std::string a(step.n, 'x'), b(step.n, 'y');
    std::size_t gotA = 0, gotB = 0;
    EXPECT_EQ(direct.Read(a.data(), step.n, gotA), 0);
    EXPECT_EQ(ahead.Read(b.data(), step.n, gotB), 0);
    EXPECT_EQ(gotB, gotA);
    EXPECT_EQ(b.substr(0, gotB), a.substr(0, gotA));
    std::int32_t posA = 0, posB = 0;
    EXPECT_EQ(direct.Pos(posA), 0);
    EXPECT_EQ(ahead.Pos(posB), 0);
    EXPECT_EQ(posB, posA);
  }
  ASSERT_EQ(direct.Close(), 0);
  ASSERT_EQ(ahead.Close(), 0);

  ASSERT_EQ(ahead.Open(dos::kOpenRead), 0);
  faults.failNth[0].seen = 0;
  std::string all;
  char buf[100];
  std::size_t got = 0;
  while (ahead.Read(buf, sizeof buf, got) == 0 && got > 0) all.append(buf, got);
  EXPECT_EQ(all, data);
  // Four blocks, and the end found by the last read and the one after it.
  EXPECT_EQ(faults.failNth[0].seen, 6);

  faults.failNth = {{dos::HostOp::Read, "A.BIN", 2, EIO}};
  ASSERT_EQ(ahead.Seek(0), 0);
  EXPECT_EQ(ahead.ReadExact(buf, sizeof buf), dos::kOk);  // the first block
  ASSERT_EQ(ahead.Seek(static_cast<std::uint32_t>(dos::kReadAheadSize) - 10), 0);
  EXPECT_EQ(ahead.ReadExact(buf, 30), dos::kReadFault);  // the second one fails
  std::int32_t pos = 0;
  EXPECT_EQ(ahead.Pos(pos), 0);
  EXPECT_EQ(pos, static_cast<std::int32_t>(dos::kReadAheadSize)) << "the bytes it held were read";
  EXPECT_EQ(ahead.ReadExact(buf, 30), dos::kOk);
  EXPECT_EQ(std::string(buf, 30), data.substr(dos::kReadAheadSize, 30));
  ahead.ReadAhead(false);
}

// Access modes 0 and 2 open the file here and 3 is refused, while 0x20 sets a higher bit that does
// not get in the way. The last case shows that forward slashes and lower case reach the same file.
// A folder named without a trailing backslash is "access denied", with one "path not found".
TEST_F(DosTest, OpenErrors) {
  Write(C("DIR/F.TXT"), "x");
  Start();
  struct Case {
    const char* name;
    std::uint8_t mode;
    dos::Code code;
  } cases[] = {
      {"C:\\NOPE.TXT", 0, dos::kFileNotFound}, {"C:\\NODIR\\F.TXT", 0, dos::kPathNotFound},
      {"Q:\\F.TXT", 0, dos::kInvalidDrive},    {"C:\\DIR", 0, dos::kAccessDenied},
      {"C:\\DIR\\", 0, dos::kPathNotFound},    {"C:\\DIR\\F.TXT", 3, dos::kInvalidAccess},
      {"C:\\DIR\\F.TXT", 0x20, dos::kOk},      {"c:/dir/f.txt", 2, dos::kOk},
  };
  for (const auto& c : cases) {
    File f(c.name);
    EXPECT_EQ(f.Open(c.mode), c.code) << c.name;
  }
}

TEST_F(DosTest, TimeStampSurvivesClose) {
  Start();
  File f("C:\\T.TXT");
  ASSERT_EQ(f.Create(), 0);
  dos::Packed t = dos::Pack({1995, 7, 14, 13, 45, 30});
  EXPECT_EQ(f.SetTime(t), 0);
  // A write updates the host's modification time, so the time set before it has to be applied
  // again or protected by the time the file is closed.
  EXPECT_EQ(f.WriteExact("data", 4), 0);  // written after the time is set
  EXPECT_EQ(f.Close(), 0);
  ASSERT_EQ(f.Open(0), 0);
  dos::Packed got;
  EXPECT_EQ(f.GetTime(got), 0);
  EXPECT_EQ(got, t);
}

}  // namespace
}  // namespace dos_test

namespace dos_test {
namespace {

// Lists a folder as the host sees it, so a leftover working file would show up whatever the DOS
// side reports. The iterator's order is unspecified, hence the sort.
std::vector<std::string> HostNames(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename());
  std::sort(out.begin(), out.end());
  return out;
}

// Create on an existing name must not destroy the old contents. Close puts the new contents under
// the old name, yet an Erase through the same File after that brings the old ones back. The old
// contents therefore have to be kept past Close.
TEST_F(DosTest, ReplacingKeepsTheOldFileUntilTheNewOneIsFinished) {
  Write(C("OUT/old.txt"), "old content");
  Start();
  {
    // A member that fails after creation: closed, then erased.
    File f("C:\\OUT\\OLD.TXT");
    ASSERT_EQ(f.Create(), 0);
    EXPECT_EQ(Read(C("OUT/old.txt")), "old content");
    ASSERT_EQ(f.WriteExact("partial", 7), 0);
    EXPECT_EQ(f.Close(), 0);
    EXPECT_EQ(f.Erase(), 0);
    EXPECT_EQ(Read(C("OUT/old.txt")), "old content");
  }
  // Checked after the block, when the File is gone: neither the partial file nor a saved copy is
  // left in the folder.
  EXPECT_EQ(HostNames(C("OUT")), std::vector<std::string>{"old.txt"});
  {
    // A finished member replaces it, under its host spelling.
    File f("C:\\OUT\\OLD.TXT");
    ASSERT_EQ(f.Create(), 0);
    ASSERT_EQ(f.WriteExact("new", 3), 0);
    EXPECT_EQ(f.Close(), 0);
    EXPECT_EQ(Read(C("OUT/old.txt")), "new");
    // Looking the written file up by its path finds the new one.
    dos::FindRec r;
    ASSERT_EQ(dos::Sys().FindFirst("C:\\OUT\\OLD.TXT", 0, r), 0);
    EXPECT_EQ(r.size, 3);
  }
  EXPECT_EQ(HostNames(C("OUT")), std::vector<std::string>{"old.txt"});
  // Erasing a file that was not replaced removes it.
  File g("C:\\OUT\\FRESH.TXT");
  ASSERT_EQ(g.Create(), 0);
  // Erase works on a closed File, so the order is Close, then Erase.
  EXPECT_EQ(g.Erase(), dos::kAccessDenied);  // still open
  EXPECT_EQ(g.Close(), 0);
  EXPECT_EQ(g.Erase(), 0);
  EXPECT_EQ(HostNames(C("OUT")), std::vector<std::string>{"old.txt"});
}

TEST_F(DosTest, CreateNewLeavesAnExistingFileAlone) {
  Write(C("$$$$$$$.$$$"), "user data");
  Start();
  File probe("C:\\$$$$$$$.$$$");
  // Create would replace this file; CreateNew refuses as soon as the name is taken, and the
  // contents stay as they were.
  EXPECT_EQ(probe.CreateNew(), dos::kFileExists);
  EXPECT_EQ(Read(C("$$$$$$$.$$$")), "user data");
  File fresh("C:\\PROBE.$$$");
  EXPECT_EQ(fresh.CreateNew(), 0);
  EXPECT_EQ(fresh.Close(), 0);
  EXPECT_EQ(fresh.Erase(), 0);
}

TEST_F(DosTest, CreateNeedsTheFolderAndLeavesNothingOnFailure) {
  Start();
  File f("C:\\NEW\\SUB\\FILE.TXT");
  // Create does not make missing folders, and MakeDir makes one level at a time. The same File
  // succeeds below once both levels exist, so a failed Create does not spoil it.
  EXPECT_EQ(f.Create(), dos::kPathNotFound);
  EXPECT_EQ(dos::Sys().MakeDir("C:\\NEW"), 0);
  EXPECT_EQ(dos::Sys().MakeDir("C:\\NEW"), dos::kAccessDenied);  // exists
  EXPECT_EQ(dos::Sys().MakeDir("C:\\new"), dos::kAccessDenied);  // exists, folded
  EXPECT_EQ(dos::Sys().MakeDir("C:\\NEW\\SUB"), 0);
  EXPECT_EQ(dos::Sys().MakeDir("C:\\NEW\\SUB\\"), dos::kPathNotFound);
  EXPECT_EQ(f.Create(), 0);
  EXPECT_EQ(f.Close(), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(C("NEW/SUB/FILE.TXT")));
}

TEST_F(DosTest, ModesAndClosedObjects) {
  Write(C("f.txt"), "abc");
  Start();
  File f("C:\\F.TXT");
  char buf[4];
  std::size_t n = 0;
  std::int32_t i32 = 0;
  std::uint32_t u32 = 0;
  bool b = false;
  dos::Packed t;
  std::uint16_t info = 0;
  // Every call on an object that is not open gives 103.
  EXPECT_EQ(f.Read(buf, 1, n), dos::kFileNotOpen);
  EXPECT_EQ(f.Write(buf, 1, n), dos::kFileNotOpen);
  EXPECT_EQ(f.Seek(0), dos::kFileNotOpen);
  EXPECT_EQ(f.SeekBy(1, u32), dos::kFileNotOpen);
  EXPECT_EQ(f.Pos(i32), dos::kFileNotOpen);
  EXPECT_EQ(f.Size(i32), dos::kFileNotOpen);
  EXPECT_EQ(f.AtEof(b), dos::kFileNotOpen);
  EXPECT_EQ(f.GetTime(t), dos::kFileNotOpen);
  EXPECT_EQ(f.SetTime(t), dos::kFileNotOpen);
  EXPECT_EQ(f.DeviceInfo(info), dos::kFileNotOpen);
  EXPECT_EQ(f.Close(), dos::kFileNotOpen);
  EXPECT_FALSE(f.IsOpen());

  ASSERT_EQ(f.Open(0), 0);
  EXPECT_TRUE(f.IsOpen());
  EXPECT_EQ(f.Write("x", 1, n), dos::kAccessDenied);
  // Mode 1 allows writing but not reading, and it keeps the existing contents: "abc" is still
  // there in the final check.
  ASSERT_EQ(f.Open(1), 0);  // reopening closes first
  EXPECT_EQ(f.Read(buf, 1, n), dos::kAccessDenied);
  // A zero-byte write does nothing; a write past the end fills with zeros.
  EXPECT_EQ(f.Write("", 0, n), 0);
  // The file is 3 bytes long, so writing one byte at position 5 fills positions 3 and 4 with zeros
  // and makes it 6 bytes.
  EXPECT_EQ(f.Seek(5), 0);
  EXPECT_EQ(f.WriteExact("Z", 1), 0);
  EXPECT_EQ(f.Close(), 0);
  EXPECT_EQ(Read(C("f.txt")), std::string("abc\0\0Z", 6));
  EXPECT_EQ(f.Name(), "C:\\F.TXT");  // still bound
  // Moving hands over the open file and its position.
  ASSERT_EQ(f.Open(0), 0);
  ASSERT_EQ(f.Seek(2), 0);
  File moved(std::move(f));
  EXPECT_TRUE(moved.IsOpen());
  EXPECT_EQ(moved.ReadExact(buf, 1), 0);
  EXPECT_EQ(buf[0], 'c');
  // The open file now belongs to moved, so f is given a name again before it is used.
  f.Assign("C:\\F.TXT");
  EXPECT_EQ(f.Open(0), 0);
}

TEST_F(DosTest, DeviceInformation) {
  Start();
  File f("D:\\F.TXT");
  ASSERT_EQ(f.Create(), 0);
  std::uint16_t info = 0;
  EXPECT_EQ(f.DeviceInfo(info), 0);
  // The low bits hold the drive counted from A: = 0, so D: is 3 here although DiskFree calls it 4.
  // Bit 0x40 means not yet written, and the first write clears it: 0x43 becomes 0x03.
  EXPECT_EQ(info, 0x43);  // D: = 3, not yet written
  EXPECT_EQ(f.WriteExact("x", 1), 0);
  EXPECT_EQ(f.DeviceInfo(info), 0);
  EXPECT_EQ(info, 0x03);
  struct Case {
    const char* name;
    // All the device values have bits 0x8000 and 0x80 set, which the values for disk files above
    // do not.
    std::uint16_t info;
  } cases[] = {{"CON", 0x80D3}, {"NUL", 0x8084}, {"PRN", 0x80C0}, {"LPT1", 0x80C0}};
  for (const auto& c : cases) {
    File d(c.name);
    ASSERT_EQ(d.Open(0x20), 0) << c.name;
    EXPECT_EQ(d.DeviceInfo(info), 0);
    EXPECT_EQ(info, c.info) << c.name;
    std::int32_t size = -1;
    EXPECT_EQ(d.Size(size), 0);
    EXPECT_EQ(size, 0);
  }
}

TEST_F(DosTest, PrinterAppendsToItsSinkAndReportsNotReadyWithoutOne) {
  Start();
  for (const char* job : {"first job\r\n", "second\x0C"}) {
    File p("LPT1");
    // Each job creates the printer afresh, but creating a device does not empty its sink, so the
    // second job follows the first.
    ASSERT_EQ(p.Create(), 0);
    EXPECT_EQ(p.WriteExact(job, std::strlen(job)), 0);
    EXPECT_EQ(p.SetTime(dos::Packed{}), 0);  // nothing happens to a device
    EXPECT_EQ(p.Close(), 0);
  }
  EXPECT_EQ(Read(tmp_ / "lpt1"), "first job\r\nsecond\x0C");
  // PRN reaches the same sink as LPT1. The byte is read back before prn is closed, so it must not
  // wait in a buffer until then.
  File prn("PRN");
  ASSERT_EQ(prn.Create(), 0);
  EXPECT_EQ(prn.WriteExact("!", 1), 0);
  EXPECT_EQ(Read(tmp_ / "lpt1"), "first job\r\nsecond\x0C!");
  // NUL and CON swallow writes and read as empty.
  for (const char* n : {"NUL", "CON"}) {
    File d(n);
    ASSERT_EQ(d.Open(2), 0);
    EXPECT_EQ(d.WriteExact("x", 1), 0);
    char buf[4];
    std::size_t got = 9;
    EXPECT_EQ(d.Read(buf, 4, got), 0);
    EXPECT_EQ(got, 0u);
  }
  // No sink: opening works, writing is "not ready".
  config_.lpt1.reset();
  sys_.reset();
  Start();
  File none("LPT1");
  EXPECT_EQ(none.Create(), 0);
  EXPECT_EQ(none.WriteExact("x", 1), dos::kNotReady);
  // A FIFO without a reader is not ready either, and does not block.
  ASSERT_EQ(::mkfifo((tmp_ / "fifo").c_str(), 0600), 0);
  config_.lpt1 = tmp_ / "fifo";
  sys_.reset();
  Start();
  File fifo("LPT1");
  EXPECT_EQ(fifo.Create(), 0);
  EXPECT_EQ(fifo.WriteExact("x", 1), dos::kNotReady);
}

// A printer FIFO with a reader that does not read, as a stalled printer.
class StalledPrinter : public DosTest {
 protected:
  StalledPrinter() {
    config_.lpt1 = tmp_ / "fifo";
    g_fifo = &fifo_;
    g_asked = 0;
    g_drained = 0;
  }
  ~StalledPrinter() override {
    dos::SetDeviceStopTest(nullptr);
    g_fifo = nullptr;
  }
  // Writes four times what the FIFO holds.
  dos::Code WriteJob(File& f) {
    return fifo_.Run([&f, this] { return f.WriteExact(job_.data(), job_.size()); });
  }
  static bool StopOnThirdAsk() { return ++g_asked == 3; }
  static bool ReadAndGoOn() {
    ++g_asked;
    g_drained += g_fifo->Drain();
    return false;
  }

  static inline testing_support::StalledFifo* g_fifo = nullptr;
  static inline int g_asked = 0;
  static inline std::size_t g_drained = 0;
  testing_support::StalledFifo fifo_{tmp_ / "fifo"};
  const std::string job_ = std::string(4 * fifo_.Capacity(), 'x');
};

TEST_F(StalledPrinter, TheWriteWaitsAsksTheStopTestAndGivesUpAsNotReady) {
  Start();
  dos::SetDeviceStopTest(StopOnThirdAsk);
  File p("LPT1");
  ASSERT_EQ(p.Create(), 0);
  EXPECT_EQ(WriteJob(p), dos::kNotReady);
  EXPECT_EQ(g_asked, 3);
  EXPECT_EQ(p.Close(), 0);
  EXPECT_LT(fifo_.Drain(), job_.size()) << "the bytes the FIFO held";
}

TEST_F(StalledPrinter, AReaderThatStartsReadingGetsTheWholeJob) {
  Start();
  dos::SetDeviceStopTest(ReadAndGoOn);
  File p("LPT1");
  ASSERT_EQ(p.Create(), 0);
  EXPECT_EQ(WriteJob(p), 0);
  EXPECT_GT(g_asked, 0);
  EXPECT_EQ(p.Close(), 0);
  g_drained += fifo_.Drain();
  EXPECT_EQ(g_drained, job_.size());
}

TEST_F(StalledPrinter, AReaderThatGoesAwayOrAFailedWaitIsAWriteError) {
  // The terminal ignores SIGPIPE; so does this test, for a while.
  auto* previous = std::signal(SIGPIPE, SIG_IGN);
  dos::Faults faults;
  Start(dos::MakeFaultHost(config_, faults));
  File p("LPT1");
  ASSERT_EQ(p.Create(), 0);
  ASSERT_EQ(p.WriteExact("x", 1), 0);
  fifo_.CloseReader();
  EXPECT_EQ(p.WriteExact("y", 1), dos::kWriteFault);
  EXPECT_EQ(p.Close(), 0);
  std::signal(SIGPIPE, previous);
  // A reader again, and a poll that fails.
  testing_support::StalledFifo again(tmp_ / "fifo2");
  config_.lpt1 = tmp_ / "fifo2";
  sys_.reset();
  Start(dos::MakeFaultHost(config_, faults));
  faults.failNth.push_back({dos::HostOp::Poll, "*", 1, ENOMEM});
  File q("LPT1");
  ASSERT_EQ(q.Create(), 0);
  EXPECT_EQ(again.Run([&q, this] { return q.WriteExact(job_.data(), job_.size()); }),
            dos::kGeneralFailure);
  EXPECT_EQ(q.Close(), 0);
  sys_.reset();  // before the faults it uses
}

}  // namespace
}  // namespace dos_test

namespace dos_test {
namespace {

TEST_F(DosTest, AFileOutlivingItsSystemLeavesNoReplacedCopyBehind) {
  Write(C("keep.txt"), "old");
  // Held by pointer so that the test can end it after the System. It is also built before Start,
  // since binding a name needs no System.
  auto f = std::make_unique<File>("C:\\KEEP.TXT");
  Start();
  ASSERT_EQ(f->Create(), 0);
  ASSERT_EQ(f->WriteExact("new", 3), 0);
  ASSERT_EQ(f->Close(), 0);
  sys_.reset();  // the System ends first, as at program exit
  // The File still has the replaced contents to clear away, and its destructor must do so with no
  // System installed. The new contents stay.
  f.reset();
  EXPECT_EQ(HostNames(C()), std::vector<std::string>{"keep.txt"});
  EXPECT_EQ(Read(C("keep.txt")), "new");
}

}  // namespace
}  // namespace dos_test

namespace dos_test {
namespace {

// The end of a run, also on a signal, leaves the old file of a replacement
// still being written as it was, and no hidden copy of any kind.
TEST_F(DosTest, ShutdownRemovesUnfinishedReplacementsAndKeptCopies) {
  Write(C("busy.txt"), "old busy");
  Write(C("done.txt"), "old done");
  Start();
  File done("C:\\DONE.TXT");
  ASSERT_EQ(done.Create(), 0);
  ASSERT_EQ(done.WriteExact("new", 3), 0);
  ASSERT_EQ(done.Close(), 0);  // its old file is kept for an erase
  File busy("C:\\BUSY.TXT");
  ASSERT_EQ(busy.Create(), 0);
  ASSERT_EQ(busy.WriteExact("partial", 7), 0);
  EXPECT_EQ(HostNames(C()).size(), 4u);
  dos::Sys().Shutdown();
  EXPECT_EQ(HostNames(C()), (std::vector<std::string>{"busy.txt", "done.txt"}));
  EXPECT_EQ(Read(C("busy.txt")), "old busy");
  EXPECT_EQ(Read(C("done.txt")), "new");
}

}  // namespace
}  // namespace dos_test
