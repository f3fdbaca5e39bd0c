// Entry kinds, attributes, symlinks, special and large files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dos/file.h"
#include "dos_fixture.h"

namespace dos_test {
namespace {

TEST_F(DosTest, AttributesOfFilesFoldersAndRoots) {
  Write(C("f.txt"), "x");
  Write(C("ro.txt"), "x");
  Write(C(".secret"), "x");
  std::filesystem::create_directory(C("Dir"));
  std::filesystem::create_directory(C(".cache"));
  ASSERT_EQ(::chmod(C("ro.txt").c_str(), 0444), 0);
  Start();
  struct Case {
    const char* path;
    dos::Code code;
    std::uint8_t attr;
  } cases[] = {
      {"C:\\F.TXT", 0, 0x20},
      {"C:\\RO.TXT", 0, 0x21},
      {"C:\\SECRET~1", 0, 0x22},
      {"C:\\DIR", 0, 0x10},
      {"C:\\DIR\\", 0, 0x10},
      {"C:\\DIR\\.", 0, 0x10},
      {"C:\\CACHE~1", 0, 0x12},
      {"C:\\", 0, 0x10},
      {"C:", 0, 0x10},
      {"C:\\.", 0, 0x10},
      {"D:", 0, 0x10},
      {"C:\\NONE", 2, 0},
      {"C:\\NONE\\X", 3, 0},
      {"C:\\*.TXT", 2, 0},
      {"C:\\F.TXT\\X", 3, 0},
      {"C:\\..", 3, 0},
      {"A:\\", 15, 0},
      {"LPT1", 0, 0},
      {"", 3, 0},
  };
  for (const auto& c : cases) {
    // Starts at a value no case expects, so a call that succeeds without setting it is noticed.
    std::uint8_t a = 0xFF;
    EXPECT_EQ(dos::Sys().GetAttr(c.path, a), c.code) << c.path;
    if (c.code == 0) {
      EXPECT_EQ(a, c.attr) << c.path;
    }
  }
}

// Root is common in CI: the read-only bit must hold without the kernel's help.
TEST_F(DosTest, ReadOnlyIsEnforcedByTheLayer) {
  Write(C("f.txt"), "keep");
  Start();
  // Only the read-only bit is passed, yet the attribute reads back as 0x21 below: a regular file
  // reports 0x20 regardless.
  ASSERT_EQ(dos::Sys().SetAttr("C:\\F.TXT", 0x01), 0);
  struct stat st {};
  ::stat(C("f.txt").c_str(), &st);
  // The bit is kept in the host's mode: write permission is gone for owner, group and others
  // alike.
  EXPECT_EQ(st.st_mode & 0222, 0u);
  std::uint8_t a = 0;
  EXPECT_EQ(dos::Sys().GetAttr("C:\\F.TXT", a), 0);
  EXPECT_EQ(a, 0x21);
  dos::File f("C:\\F.TXT");
  EXPECT_EQ(f.Open(1), dos::kAccessDenied);
  EXPECT_EQ(f.Open(2), dos::kAccessDenied);
  // Create would replace the contents, so it is refused just as opening for writing is. The later
  // look at the host file proves that none of the refused calls touched it.
  EXPECT_EQ(f.Create(), dos::kAccessDenied);
  EXPECT_EQ(dos::Sys().Erase("C:\\F.TXT"), dos::kAccessDenied);
  EXPECT_EQ(f.Open(0), 0);  // reading still works
  EXPECT_EQ(f.Close(), 0);
  EXPECT_EQ(Read(C("f.txt")), "keep");
  // Clearing the bit gives the owner write access again.
  ASSERT_EQ(dos::Sys().SetAttr("C:\\F.TXT", 0x20), 0);
  EXPECT_EQ(f.Open(2), 0);
  EXPECT_EQ(f.Close(), 0);
  EXPECT_EQ(dos::Sys().Erase("C:\\F.TXT"), 0);
  EXPECT_FALSE(std::filesystem::exists(C("f.txt")));
  // Volume and directory bits cannot be put on a file.
  Write(C("g.txt"), "g");
  EXPECT_EQ(dos::Sys().SetAttr("C:\\G.TXT", 0x10), dos::kAccessDenied);
  EXPECT_EQ(dos::Sys().SetAttr("C:\\G.TXT", 0x08), dos::kAccessDenied);
  EXPECT_EQ(dos::Sys().SetAttr("C:\\G.TXT", 0x06), 0);  // hidden, system: accepted, ignored
  EXPECT_EQ(dos::Sys().SetAttr("C:\\NONE.TXT", 0), dos::kFileNotFound);
}

// The link targets lie beside the C: folder, not below it, so a write through a link would change
// something outside the drive. Reading may follow a link; opening for writing and creating may
// not.
TEST_F(DosTest, SymlinksAreFollowedForReadingButNeverWrittenThrough) {
  Write(tmp_ / "outside.txt", "secret");
  std::filesystem::create_directory(tmp_ / "elsewhere");
  Write(tmp_ / "elsewhere/inner.txt", "inner");
  std::filesystem::create_symlink(tmp_ / "outside.txt", C("link.txt"));
  std::filesystem::create_symlink(tmp_ / "missing", C("dangling.txt"));
  std::filesystem::create_symlink(tmp_ / "elsewhere", C("dirlink"));
  Start();
  std::uint8_t a = 0;
  EXPECT_EQ(dos::Sys().GetAttr("C:\\LINK.TXT", a), 0);
  EXPECT_EQ(a, 0x20);
  EXPECT_EQ(dos::Sys().GetAttr("C:\\DANGLING.TXT", a), dos::kFileNotFound);
  EXPECT_EQ(dos::Sys().GetAttr("C:\\DIRLINK\\INNER.TXT", a), 0);  // folder links are followed

  dos::File f("C:\\LINK.TXT");
  ASSERT_EQ(f.Open(0), 0);
  char buf[8];
  EXPECT_EQ(f.ReadExact(buf, 6), 0);
  EXPECT_EQ(std::string(buf, 6), "secret");
  f.Close();
  EXPECT_EQ(f.Open(2), dos::kAccessDenied);
  EXPECT_EQ(f.Create(), dos::kAccessDenied);
  dos::File g("C:\\DANGLING.TXT");
  // On the host, creating through a dangling link would make the link's target. The next check
  // proves that this did not happen.
  EXPECT_EQ(g.Create(), dos::kAccessDenied);
  EXPECT_FALSE(std::filesystem::exists(tmp_ / "missing"));
  // Setting attributes by name leaves the link's target alone.
  EXPECT_EQ(dos::Sys().SetAttr("C:\\LINK.TXT", 0x01), 0);
  struct stat st {};
  ::stat((tmp_ / "outside.txt").c_str(), &st);
  // SetAttr reported success, but the target still has its owner's write bit.
  EXPECT_NE(st.st_mode & 0200, 0u);
  // Erasing removes the link itself.
  EXPECT_EQ(dos::Sys().Erase("C:\\LINK.TXT"), 0);
  EXPECT_FALSE(std::filesystem::is_symlink(C("link.txt")));
  EXPECT_EQ(Read(tmp_ / "outside.txt"), "secret");
  // Find lists neither dangling links nor links that loop.
  std::filesystem::create_symlink(C("loop"), C("loop"));
  dos::FindRec r;
  std::vector<std::string> names;
  for (dos::Code c = dos::Sys().FindFirst("C:\\*.*", 0x3F, r); c == 0; c = dos::Sys().FindNext(r))
    names.push_back(r.name.str());
  // LINK.TXT was erased above, and the dangling and looping links are left out. The folder link
  // remains, because mask 0x3F lets folders through.
  EXPECT_EQ(names, std::vector<std::string>{"DIRLINK"});
}

// Below the followed prefix no folder level may be a link; within it,
// links are followed. Relative paths count the current folder as prefix.
TEST_F(DosTest, LevelsAfterTheFollowedPrefixAreNotLinks) {
  std::filesystem::create_directories(tmp_ / "elsewhere" / "deep");
  std::filesystem::create_directories(C("top/real"));
  std::filesystem::create_directory_symlink(tmp_ / "elsewhere", C("top/lnk"));
  std::filesystem::create_directory_symlink(C("top"), C("via"));
  config_.currentDirs['C'] = "C:\\TOP";
  Start();
  const auto before = testing_support::TreeSnapshot(tmp_.path());
  struct Case {
    const char* path;
    std::size_t followUpTo;
    dos::Code code;
  };
  const Case refused[] = {
      {"C:\\TOP\\LNK\\F.TXT", 7, dos::kAccessDenied},
      {"C:\\TOP\\LNK\\DEEP\\F.TXT", 7, dos::kAccessDenied},
      {"C:\\VIA\\LNK\\F.TXT", 7, dos::kAccessDenied},
      {"C:\\VIA\\..\\TOP\\LNK\\F.TXT", 7, dos::kAccessDenied},
      {"LNK\\F.TXT", 0, dos::kAccessDenied},
      {"C:LNK\\F.TXT", 2, dos::kAccessDenied},
      {"C:\\TOP\\LNK\\F.TXT", 0, dos::kAccessDenied},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.path);
    dos::File f(c.path);
    EXPECT_EQ(f.Create(c.followUpTo), c.code);
    EXPECT_EQ(dos::Sys().MakeDir(std::string(c.path) + "D", c.followUpTo), c.code);
    std::uint8_t a = 0;
    EXPECT_EQ(dos::Sys().GetAttr(std::string(c.path) + "\\..", a, c.followUpTo), c.code);
  }
  EXPECT_EQ(testing_support::TreeSnapshot(tmp_.path()), before);
  // A link inside the prefix, or a last component that is none, is fine.
  const Case allowed[] = {
      {"C:\\VIA\\REAL\\A.TXT", 7, 0},
      {"C:\\TOP\\LNK\\B.TXT", 11, 0},
      {"C:\\TOP\\LNK\\DEEP\\C.TXT", dos::kFollowWholePath, 0},
      {"REAL\\D.TXT", 0, 0},
  };
  for (const Case& c : allowed) {
    SCOPED_TRACE(c.path);
    dos::File f(c.path);
    EXPECT_EQ(f.Create(c.followUpTo), 0);
    EXPECT_EQ(f.Close(), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(C("top/real/A.TXT")));
  EXPECT_TRUE(std::filesystem::exists(tmp_ / "elsewhere" / "B.TXT"));
  EXPECT_TRUE(std::filesystem::exists(tmp_ / "elsewhere" / "deep" / "C.TXT"));
  EXPECT_TRUE(std::filesystem::exists(C("top/real/D.TXT")));
}

TEST_F(DosTest, SpecialFilesDoNotExistForTheDosSide) {
  // Opening a FIFO for reading normally waits for a writer, and this test has none, so an ordinary
  // open would hang here.
  ASSERT_EQ(::mkfifo(C("pipe").c_str(), 0644), 0);
  Start();
  std::uint8_t a = 0;
  EXPECT_EQ(dos::Sys().GetAttr("C:\\PIPE", a), dos::kFileNotFound);
  dos::File f("C:\\PIPE");
  EXPECT_EQ(f.Open(0), dos::kAccessDenied);  // and it does not hang
  EXPECT_EQ(f.Create(), dos::kAccessDenied);
  // The look-up says "not found", but erasing is refused and not treated as a missing file, so the
  // host's FIFO stays.
  EXPECT_EQ(dos::Sys().Erase("C:\\PIPE"), dos::kAccessDenied);
  dos::FindRec r;
  EXPECT_EQ(dos::Sys().FindFirst("C:\\*.*", 0x3F, r), dos::kNoMoreFiles);
  // Host device nodes are reached through Z: only in tests like this one.
  config_.drives['Z'] = "/";
  // The old System must end before Start: the assignment there builds the new one before it
  // destroys the one held in sys_. The changed drive table is handed over in that call.
  sys_.reset();
  Start();
  dos::File z("Z:\\DEV\\ZERO");
  EXPECT_EQ(z.Open(0), dos::kAccessDenied);
}

// The search caps the size and keeps the whole one for display; such files
// are not opened.
TEST_F(DosTest, FilesOver2GiBAreCappedAndRefused) {
  const struct {
    const char* host;
    const char* dos;
    long long size;
  } cases[] = {{"big.bin", "C:\\BIG.BIN", 0x90000000LL},
               {"huge.bin", "C:\\HUGE.BIN", 0x123456789LL}};  // past 4 GiB
  for (const auto& c : cases) {
    int fd = ::open(C(c.host).c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    bool sparse = ::ftruncate(fd, c.size) == 0;
    ::close(fd);
    if (!sparse) GTEST_SKIP() << "no sparse files here";
  }
  Start();
  for (const auto& c : cases) {
    dos::FindRec r;
    ASSERT_EQ(dos::Sys().FindFirst(c.dos, 0, r), 0) << c.dos;
    EXPECT_EQ(r.size, 0x7FFFFFFF) << c.dos;
    EXPECT_EQ(r.bytes, c.size) << c.dos;
    dos::File f(c.dos);
    EXPECT_EQ(f.Open(0), dos::kAccessDenied) << c.dos;
  }
  // A write that would carry a file past 0x7FFFFFFF is short.
  dos::File g("C:\\EDGE.BIN");
  ASSERT_EQ(g.Create(), 0);
  ASSERT_EQ(g.Seek(0x7FFFFFFE), 0);
  std::size_t put = 0;
  EXPECT_EQ(g.Write("abcd", 4, put), 0);
  EXPECT_EQ(put, 1u);
  EXPECT_EQ(g.WriteExact("x", 1), dos::kWriteShort);
  std::int32_t size = 0;
  EXPECT_EQ(g.Size(size), 0);
  EXPECT_EQ(size, 0x7FFFFFFF);
}

}  // namespace
}  // namespace dos_test
