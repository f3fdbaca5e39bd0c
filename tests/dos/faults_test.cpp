// Injected faults and the errno table.
#include <cerrno>

#include "dos/errno_map.h"
#include "dos/file.h"
#include "dos_fixture.h"
#include "scaffold/fault_host.h"

namespace dos_test {
namespace {

// Puts a 100-byte archive on C: and a one-byte file on D:, so that an error on them comes from the
// fault and not from a missing file. A test fills in faults_ and config_ first, then calls
// Start(), which builds the host from both.
class FaultTest : public DosTest {
 protected:
  FaultTest() {
    Write(C("ARC.ZIP"), std::string(100, 'z'));
    Write(D("X.TXT"), "x");
  }
  // Installs the System over a host with the faults.
  dos::System& Start() { return DosTest::Start(dos::MakeFaultHost(config_, faults_)); }
  dos::Faults faults_;
};

TEST_F(FaultTest, DriveNotReady) {
  faults_.drives['D'].notReady = true;
  Start();
  std::uint8_t a = 0;
  EXPECT_EQ(dos::Sys().GetAttr("D:\\X.TXT", a), dos::kNotReady);
  dos::File f("D:\\X.TXT");
  EXPECT_EQ(f.Open(0), dos::kNotReady);
  EXPECT_EQ(f.Create(), dos::kNotReady);
  dos::FindRec r;
  EXPECT_EQ(dos::Sys().FindFirst("D:\\*.*", 0x3F, r), dos::kNotReady);
  EXPECT_EQ(dos::Sys().MakeDir("D:\\NEW"), dos::kNotReady);
  // Drives count from A: = 1, so 4 is D: and 3 is C:. With no code to return, DiskFree reports the
  // failure as -1.
  EXPECT_EQ(dos::Sys().DiskFree(4), -1);
  EXPECT_GT(dos::Sys().DiskFree(3), 0);  // C: is fine
}

TEST_F(FaultTest, DriveRootMissingIsNotReady) {
  // The drive is in the table but its host folder does not exist, which must read as not ready and
  // not as a missing path. The state is not fixed at Start(): once the folder is made, the same
  // System answers 0.
  config_.drives['E'] = tmp_ / "no-medium";
  Start();
  std::uint8_t a = 0;
  EXPECT_EQ(dos::Sys().GetAttr("E:\\", a), dos::kNotReady);
  EXPECT_EQ(dos::Sys().GetAttr("E:\\F", a), dos::kNotReady);
  EXPECT_EQ(dos::Sys().DiskFree(5), -1);
  std::filesystem::create_directory(tmp_ / "no-medium");
  EXPECT_EQ(dos::Sys().GetAttr("E:\\", a), 0);  // ready once the medium is in
}

TEST_F(FaultTest, WriteProtectedDrive) {
  faults_.drives['D'].writeProtected = true;
  Start();
  dos::File f("D:\\X.TXT");
  EXPECT_EQ(f.Open(0), 0);  // reading works
  EXPECT_EQ(f.Close(), 0);
  EXPECT_EQ(f.Open(2), dos::kAccessDenied);
  EXPECT_EQ(f.Create(), dos::kAccessDenied);
  dos::File g("D:\\NEW.TXT");
  EXPECT_EQ(g.Create(), dos::kAccessDenied);
  EXPECT_EQ(dos::Sys().MakeDir("D:\\NEW"), dos::kAccessDenied);
  EXPECT_EQ(dos::Sys().Erase("D:\\X.TXT"), dos::kAccessDenied);
  EXPECT_EQ(dos::Sys().SetAttr("D:\\X.TXT", 0), dos::kAccessDenied);
  // The refused calls must leave no trace on the host either: the old content stays and no new
  // file appears.
  EXPECT_EQ(Read(D("X.TXT")), "x");
  EXPECT_FALSE(std::filesystem::exists(D("NEW.TXT")));
  // A chosen code instead of "access denied".
  faults_.drives['D'].protectCode = dos::kWriteProtected;
  // Start() builds the new System before its assignment lets go of the old one, so the old one is
  // ended here first. No Create on g has succeeded, so g carries no open file over.
  sys_.reset();
  Start();
  EXPECT_EQ(g.Create(), dos::kWriteProtected);
  EXPECT_EQ(dos::Sys().MakeDir("D:\\NEW"), dos::kWriteProtected);
}

TEST_F(FaultTest, FreeBytesIsTheReportedSpaceAndAWriteBudget) {
  // Writes use the budget up: 10 - 7 leaves 3, so WriteExact stores 789 of its five bytes and
  // reports a short write, and after that nothing fits. The stored part stays in the file.
  faults_.drives['C'].freeBytes = 10;
  Start();
  EXPECT_EQ(dos::Sys().DiskFree(3), 10);
  EXPECT_EQ(dos::Sys().DiskFree(0), 10);  // C: is current
  dos::File f("C:\\OUT.BIN");
  ASSERT_EQ(f.Create(), 0);
  std::size_t put = 0;
  EXPECT_EQ(f.Write("0123456", 7, put), 0);
  EXPECT_EQ(put, 7u);
  EXPECT_EQ(f.WriteExact("789ab", 5), dos::kWriteShort);  // 3 fit
  EXPECT_EQ(f.Write("c", 1, put), 0);                     // full: a short count, no code
  EXPECT_EQ(put, 0u);
  EXPECT_EQ(dos::Sys().DiskFree(3), 0);
  EXPECT_EQ(f.Close(), 0);
  EXPECT_EQ(Read(C("OUT.BIN")), "0123456789");
}

TEST_F(FaultTest, TheNthCallFails) {
  // The third read of a .ZIP fails, and only that one. The count relies on one host read for each
  // ReadExact, so f must not read ahead: a block read would take all 100 bytes at the first call.
  faults_.failNth.push_back({dos::HostOp::Read, "*.ZIP", 3, EIO});
  Start();
  dos::File f("C:\\ARC.ZIP");
  ASSERT_EQ(f.Open(0), 0);
  char buf[10];
  EXPECT_EQ(f.ReadExact(buf, 10), 0);
  EXPECT_EQ(f.ReadExact(buf, 10), 0);
  EXPECT_EQ(f.ReadExact(buf, 10), dos::kReadFault);
  EXPECT_EQ(f.ReadExact(buf, 10), 0);
  // Other files are not counted.
  dos::File g("D:\\X.TXT");
  ASSERT_EQ(g.Open(0), 0);
  EXPECT_EQ(g.ReadExact(buf, 1), 0);
}

TEST_F(FaultTest, InjectedErrnoValuesMapThroughTheTable) {
  struct Case {
    dos::HostOp op;
    int err;
    dos::Code open, write;
  } cases[] = {
      {dos::HostOp::Write, EIO, 0, dos::kWriteFault},
      {dos::HostOp::Write, ENOSPC, 0, dos::kWriteShort},  // short, made 101 by WriteExact
      {dos::HostOp::Write, EDQUOT, 0, dos::kWriteShort},
      {dos::HostOp::Write, ENXIO, 0, dos::kNotReady},
      {dos::HostOp::Open, EMFILE, dos::kTooManyOpenFiles, dos::kFileNotOpen},
      {dos::HostOp::Open, EACCES, dos::kAccessDenied, dos::kFileNotOpen},
      {dos::HostOp::Open, ESTALE, dos::kNotReady, dos::kFileNotOpen},
      {dos::HostOp::Open, EINVAL, dos::kGeneralFailure, dos::kFileNotOpen},
  };
  for (const auto& c : cases) {
    // A new list for each row starts the count again, so the first matching call fails. An Open
    // fault leaves f closed, and WriteExact then gives kFileNotOpen; a Write fault lets Open
    // succeed.
    faults_.failNth = {{c.op, "*.TXT", 1, c.err}};
    sys_.reset();
    Start();
    dos::File f("D:\\X.TXT");
    EXPECT_EQ(f.Open(2), c.open) << c.err;
    EXPECT_EQ(f.WriteExact("y", 1), c.write) << c.err;
  }
}

TEST_F(FaultTest, HandleLimit) {
  faults_.maxOpenFiles = 2;
  Start();
  // a and c name the same file: the limit counts open handles, not different files. The refused c
  // can be opened as soon as a gives its handle back.
  dos::File a("C:\\ARC.ZIP"), b("D:\\X.TXT"), c("C:\\ARC.ZIP");
  EXPECT_EQ(a.Open(0), 0);
  EXPECT_EQ(b.Open(0), 0);
  EXPECT_EQ(c.Open(0), dos::kTooManyOpenFiles);
  EXPECT_EQ(a.Close(), 0);
  EXPECT_EQ(c.Open(0), 0);
}

TEST(ErrnoMap, Table) {
  using C = dos::ErrContext;
  // The context decides where one errno has several codes: ENOENT is 2 under Other but 3 under
  // Directory, EEXIST is 5 for MakeDir but 80 for CreateNew, and EIO is 161 for a read, 160 for a
  // write and 162 otherwise.
  struct Case {
    int err;
    C ctx;
    dos::Code code;
  } cases[] = {
      {ENOENT, C::Other, 2},      {ENOENT, C::Directory, 3},
      {ENOTDIR, C::Directory, 3}, {ENAMETOOLONG, C::Directory, 3},
      {ELOOP, C::Directory, 3},   {ELOOP, C::Create, 5},
      {ENXIO, C::Other, 152},     {ENODEV, C::Other, 152},
      {ENOMEDIUM, C::Read, 152},  {ESTALE, C::Other, 152},
      {ETIMEDOUT, C::Other, 152}, {EHOSTDOWN, C::Other, 152},
      {ENOTCONN, C::Other, 152},  {EACCES, C::Other, 5},
      {EPERM, C::Other, 5},       {EROFS, C::Create, 5},
      {EISDIR, C::Other, 5},      {ETXTBSY, C::Other, 5},
      {EBUSY, C::Other, 5},       {EEXIST, C::MakeDir, 5},
      {EEXIST, C::CreateNew, 80}, {EMFILE, C::Other, 4},
      {ENFILE, C::Other, 4},      {ENOSPC, C::Create, 5},
      {EDQUOT, C::MakeDir, 5},    {EIO, C::Read, 161},
      {EIO, C::Write, 160},       {EIO, C::Other, 162},
      {EINVAL, C::Other, 162},    {EOVERFLOW, C::Read, 162},
  };
  for (const auto& c : cases) EXPECT_EQ(dos::MapErrno(c.err, c.ctx), c.code) << c.err;
}

}  // namespace
}  // namespace dos_test
