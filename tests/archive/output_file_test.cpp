/*
 * Creates output files and directories through the DOS layer on real temporary folders, and checks
 * the names built for them beforehand. Tests that touch the disk start the drives, set the global
 * options, call one archive function, then compare ArchiveError with what the folders really hold.
 * A recording host can sit between the DOS layer and the system to show the order of directory
 * makes and file creations. The last test needs no drives: it feeds stored names and a target
 * directory to the name builder and compares strings.
 */
#include "archive/output_file.h"

#include <fcntl.h>

#include <string>
#include <vector>

#include "archive/output_name.h"
#include "archive_fixture.h"
#include "dos/forwarding_host.h"

namespace {

using namespace archive;
namespace fs = std::filesystem;

// Passes every call to the real system and records the directory makes and
// file creations below the drive folders, with their results.
class RecordingHost : public dos::ForwardingHost {
 public:
  // The log is held by reference, so the caller's vector has to be alive whenever a call goes
  // through this host. The root is copied.
  RecordingHost(std::vector<std::string>& log, std::string root)
      : ForwardingHost(dos::MakePosixHost()), log_(log), root_(std::move(root)) {}
  int Open(const std::string& p, int flags, mode_t mode) override {
    int r = inner().Open(p, flags, mode);
    // Plain opens pass unrecorded. A successful open returns a descriptor whose number may vary,
    // so it is noted as 0 and a negative result is kept as the failure.
    if (flags & O_CREAT) Note("create", p, r < 0 ? r : 0);
    return r;
  }
  int OpenAt(dos::HostDir d, const std::string& n, int flags, mode_t mode) override {
    int r = inner().OpenAt(d, n, flags, mode);
    if (flags & O_CREAT) Note("create", d.path + "/" + n, r < 0 ? r : 0);
    return r;
  }
  int MakeDirAt(dos::HostDir d, const std::string& n, mode_t m) override {
    int r = inner().MakeDirAt(d, n, m);
    Note("mkdir", d.path + "/" + n, r);
    return r;
  }

 private:
  void Note(const char* what, const std::string& p, int r) {
    // The rfind from position 0 is a prefix test: with the root removed, a path below the drive
    // folder reads /ZIPS/SUB, whatever the temporary folder is called. Other paths are logged
    // whole.
    std::string rel = p.rfind(root_, 0) == 0 ? p.substr(root_.size()) : p;
    log_.push_back(std::string(what) + " " + rel + (r < 0 ? " fails" : ""));
  }
  std::vector<std::string>& log_;
  std::string root_;
};

class OutputFileTest : public archive_test::ArchiveTest {};

TEST_F(OutputFileTest, MakesMissingLevelsOneAtATimeBetweenRetries) {
  std::vector<std::string> log;
  // The C drive's folder is the root to strip, which makes the expected log below independent of
  // the machine.
  Start(std::make_unique<RecordingHost>(log, config_.drives['C'].string()));
  ArchiveOptionsSet(ArcOptKeepPaths);
  dos::File f;
  ArchiveCreateOutputFile(f, "C:\\ZIPS\\SUB\\FILE.TXT");
  EXPECT_EQ(ArchiveError, 0);
  ASSERT_TRUE(f.IsOpen());
  ASSERT_EQ(f.WriteExact("x", 1), 0);
  EXPECT_EQ(f.Close(), 0);
  // Each creation attempt fails with 3 before the host sees a file create,
  // so the record shows exactly one directory made per retry.
  EXPECT_EQ(log, (std::vector<std::string>{"mkdir /ZIPS", "mkdir /ZIPS/SUB",
                                           "create /ZIPS/SUB/FILE.TXT"}));
  EXPECT_EQ(Read(C("ZIPS/SUB/FILE.TXT")), "x");
}

TEST_F(OutputFileTest, FailureCodesAndWhatIsLeftBehind) {
  Start();
  Write(C("HAVE/RO.TXT"), "old");
  // Attribute 0x01 is the DOS read-only bit; it makes the second row end with access denied, 5.
  ASSERT_EQ(dos::Sys().SetAttr("C:\\HAVE\\RO.TXT", 0x01), 0);
  Write(C("HAVE/AFILE"), "a file where a directory is wanted");

  struct Case {
    const char* name;
    bool keepPaths;
    std::uint16_t code;
    const char* madeDir;  // a directory that must exist afterwards, or null
    const char* absent;   // a path that must not exist afterwards, or null
  } cases[] = {
      {"C:\\MISSING\\F.TXT", false, 3, nullptr, "MISSING"},
      {"C:\\HAVE\\RO.TXT", true, 5, nullptr, nullptr},
      {"C:\\HAVE\\AFILE\\X\\F.TXT", true, 3, nullptr, nullptr},
      {"Q:\\X\\F.TXT", true, 15, nullptr, nullptr},
      {"\\ROOTED\\F.TXT", true, 0, "ROOTED", nullptr},
      {"C:REL\\F.TXT", true, 0, "REL", nullptr},
      {"D:\\A\\B\\C\\F.TXT", true, 0, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    // Assigned as a whole, not set bit by bit, so no option survives from the row before.
    ArchiveOptions = c.keepPaths ? ArcOptKeepPaths : 0;
    dos::File f;
    // A value no row expects: the rows with code 0 pass only if the call itself resets
    // ArchiveError.
    ArchiveError = 9999;
    ArchiveCreateOutputFile(f, c.name);
    EXPECT_EQ(ArchiveError, c.code) << c.name;
    EXPECT_EQ(f.IsOpen(), c.code == 0) << c.name;
    if (c.madeDir) {
      EXPECT_TRUE(fs::is_directory(C(c.madeDir))) << c.name;
    }
    if (c.absent) {
      EXPECT_FALSE(fs::exists(C(c.absent))) << c.name;
    }
  }
  // The refused creation must not have truncated the read-only file.
  EXPECT_EQ(Read(C("HAVE/RO.TXT")), "old");
  // The D: row has no directory in the table because C() looks below drive C; its three new levels
  // are checked here through the finished file.
  EXPECT_TRUE(fs::is_regular_file(tmp_ / "d" / "A" / "B" / "C" / "F.TXT"));
}

TEST_F(OutputFileTest, LevelsThatExistStillEndWithPathNotFound) {
  Start();
  Write(C("ZIPS/A"), "file");
  ArchiveOptionsSet(ArcOptKeepPaths);
  dos::File f;
  ArchiveCreateOutputFile(
      f, "C:\\ZIPS\\A\\B.TXT");  // every level "exists" (5), the file cannot be made
  EXPECT_EQ(ArchiveError, 3);
  EXPECT_FALSE(f.IsOpen());
  // The file standing where a directory is wanted keeps its contents; it is neither replaced nor
  // removed.
  EXPECT_EQ(Read(C("ZIPS/A")), "file");
}

TEST_F(OutputFileTest, DirectoryMembersMakeTheirLevels) {
  Start();
  Write(C("T/FILE"), "x");
  // Two levels are missing here, DOCS and SUB, and one call makes both. The trailing backslash
  // marks the whole path as a directory.
  ArchiveMakeOutputDirectory("C:\\T\\DOCS\\SUB\\");
  EXPECT_EQ(ArchiveError, 0);
  EXPECT_TRUE(fs::is_directory(C("T/DOCS/SUB")));
  ArchiveMakeOutputDirectory("C:\\T\\DOCS\\");  // already there
  EXPECT_EQ(ArchiveError, 0);
  ArchiveMakeOutputDirectory("C:\\T\\FILE\\");  // a file of that name
  EXPECT_NE(ArchiveError, 0);
  ArchiveMakeOutputDirectory("Q:\\X\\");
  EXPECT_EQ(ArchiveError, 15);
  for (const char* bad : {"C:\\T\\A*B\\", "C:\\T\\...\\", "C:\\T\\A:B\\"}) {
    ArchiveMakeOutputDirectory(bad);
    EXPECT_NE(ArchiveError, 0) << bad;
    EXPECT_NE(ArchiveError, 3) << bad;  // a directory member never ends a run with "path not found"
  }
}

TEST_F(OutputFileTest, OutputNamesStayBelowTheTargetOrFail) {
  // 64 characters, the longest bare name accepted when paths are dropped. One more fails although
  // 8 + 65 = 73 is still below the limit for the whole path.
  const std::string name64 = std::string(60, 'N') + ".TXT";
  struct Case {
    std::string target, stored;
    bool keepPaths;
    bool fits;
    std::string out;
  } cases[] = {
      {"C:\\ZIPS", "DOCS/README.TXT", false, true, "C:\\ZIPS\\README.TXT"},
      {"C:\\ZIPS", "DOCS/README.TXT", true, true, "C:\\ZIPS\\DOCS\\README.TXT"},
      {"C:\\ZIPS", "/abs/x", true, true, "C:\\ZIPS\\abs\\x"},
      {"C:\\ZIPS", "../../AUTOEXEC.BAT", true, true, "C:\\ZIPS\\AUTOEXEC.BAT"},
      {"C:\\ZIPS", "a/../../b/./c", true, true, "C:\\ZIPS\\a\\b\\.\\c"},
      {"C:\\ZIPS", "\\C:\\X", true, true, "C:\\ZIPS\\X"},
      {"C:\\ZIPS", "/\\/x", true, true, "C:\\ZIPS\\x"},
      {"C:\\ZIPS", "C:/D:\\..\\x", true, true, "C:\\ZIPS\\x"},
      {"C:\\ZIPS", "C:X.TXT", false, true, "C:\\ZIPS\\X.TXT"},
      {"D:", "sub/f", true, true, "D:sub\\f"},
      {"", "sub/f", false, true, "f"},
      {"C:\\ZIPS", "DOCS/", true, true, "C:\\ZIPS\\DOCS\\"},
      {"C:\\ZIPS", "D/" + name64, false, true, "C:\\ZIPS\\" + name64},
      {"C:\\ZIPS", "D/X" + name64, false, false, ""},
      {"C:\\ZIPS", std::string(71, 'A'), true, true, "C:\\ZIPS\\" + std::string(71, 'A')},
      {"C:\\ZIPS", std::string(72, 'A'), true, false, ""},
      {"C:\\", std::string(80, 'A'), true, false, ""},
  };
  for (const auto& c : cases) {
    ArchiveSetTargetDir(c.target);
    ArchiveOptions = c.keepPaths ? ArcOptKeepPaths : 0;
    // Prefilled to show that the result replaces the old contents and is not appended to them.
    base::PathString out = "junk";
    EXPECT_EQ(ArchiveOutputName(c.stored, out), c.fits) << c.stored;
    if (c.fits) {
      EXPECT_EQ(out.str(), c.out) << c.stored;
    }
  }
}

}  // namespace
