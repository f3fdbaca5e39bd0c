// A folder below the trusted part of a path swapped for a link between two
// steps of a call (the fault host's swap): what the layer makes, replaces,
// renames or erases stays in the folder it checked, and nothing in the
// folder the link leads to is written or removed.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>

#include "dos/file.h"
#include "dos_fixture.h"
#include "scaffold/fault_host.h"

namespace dos_test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTrusted = 6;  // "C:\OUT"

class HeldFolderTest : public DosTest {
 protected:
  HeldFolderTest() {
    Write(tmp_ / "outside" / "X.TXT", "outside\r\n");
    ResetTarget();
  }
  // C:\OUT\SUB, empty, and nothing else in C:\OUT.
  void ResetTarget() {
    fs::remove_all(C("OUT"));
    fs::create_directories(C("OUT/SUB"));
  }
  // Arms the swap of C:\OUT\SUB for a link to the outside folder before the
  // n-th call of op on an entry matching glob.
  void SwapAt(dos::HostOp op, const std::string& glob, int n = 1) {
    dos::SwapFolder swap;
    swap.op = op;
    swap.glob = glob;
    swap.n = n;
    swap.to = (tmp_ / "outside").string();
    swap.below = C("OUT").string();
    faults_.swaps = {swap};
    sys_.reset();  // the one it replaces is let go first, so the new one stays current
    Start(dos::MakeFaultHost(config_, faults_));
  }
  // The outside folder is as it was.
  void ExpectOutsideUntouched() {
    EXPECT_EQ(testing_support::TreeSnapshot(tmp_ / "outside"),
              (std::map<std::string, std::string>{{"X.TXT", "file outside\r\n"}}));
  }
  fs::path Moved(const std::string& name) const { return C("OUT/SUB~") / name; }

  dos::Faults faults_;
};

std::string Bytes(const fs::path& p) {
  return fs::exists(fs::symlink_status(p)) ? testing_support::ReadFileBytes(p) : "(none)";
}

TEST_F(HeldFolderTest, ASwapBetweenTwoStepsChangesOnlyTheFolderChecked) {
  struct Case {
    const char* between;
    const char* name;  // in C:\OUT\SUB; the outside folder holds X.TXT
    bool existing;     // the file holds "old" before
    dos::HostOp op;
    const char* glob;
    int n;
    bool eraseAfter;   // the object erases the file it made
    const char* left;  // what the file holds at the end, in the folder moved aside
  };
  const Case cases[] = {
      {"the check and the create", "N.TXT", false, dos::HostOp::Open, "N.TXT", 1, false, "new"},
      {"the create and the erase", "X.TXT", false, dos::HostOp::Unlink, "X.TXT", 1, true, "(none)"},
      {"the replacement's create and its rename", "X.TXT", true, dos::HostOp::Rename, "*", 1, false,
       "new"},
      {"the replacement and the erase that brings the old file back", "X.TXT", true,
       dos::HostOp::Rename, "X.TXT", 2, true, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.between);
    ResetTarget();
    if (c.existing) Write(C("OUT/SUB") / c.name, "old");
    SwapAt(c.op, c.glob, c.n);
    dos::File f(std::string("C:\\OUT\\SUB\\") + c.name);
    EXPECT_EQ(f.Create(kTrusted), dos::kOk);
    EXPECT_EQ(f.WriteExact("new", 3), dos::kOk);
    EXPECT_EQ(f.Close(), dos::kOk);
    if (c.eraseAfter) {
      EXPECT_EQ(f.Erase(), dos::kOk);
    }
    f.Assign("");
    EXPECT_EQ(faults_.swaps[0].swapped, C("OUT/SUB").string()) << "the swap was made";
    ExpectOutsideUntouched();
    EXPECT_EQ(Bytes(Moved(c.name)), c.left);
    std::vector<std::string> hidden;
    for (const auto& e : fs::directory_iterator(C("OUT/SUB~")))
      if (e.path().filename().string()[0] == '.') hidden.push_back(e.path().filename());
    EXPECT_EQ(hidden, std::vector<std::string>{}) << "no hidden copy stays";
  }
}

TEST_F(HeldFolderTest, AFolderMadeOrErasedInAfterASwapStaysInTheFolderChecked) {
  SwapAt(dos::HostOp::MakeDir, "NEW");
  EXPECT_EQ(dos::Sys().MakeDir("C:\\OUT\\SUB\\NEW", kTrusted), dos::kOk);
  EXPECT_TRUE(fs::is_directory(Moved("NEW")));
  EXPECT_FALSE(fs::exists(tmp_ / "outside" / "NEW"));

  ResetTarget();
  Write(C("OUT/SUB/X.TXT"), "mine");
  SwapAt(dos::HostOp::Unlink, "X.TXT");
  EXPECT_EQ(dos::Sys().Erase("C:\\OUT\\SUB\\X.TXT"), dos::kOk);
  EXPECT_EQ(Bytes(Moved("X.TXT")), "(none)");
  ExpectOutsideUntouched();
}

// Within a HoldFolders scope a folder is found once: later calls in it open
// no folder again, and a swap between them changes nothing they do.
TEST_F(HeldFolderTest, HeldFoldersServeLaterCallsOfTheScope) {
  SwapAt(dos::HostOp::Open, "B.TXT");
  faults_.failNth = {{dos::HostOp::Open, "SUB", 2, EIO}};  // a second open of SUB would fail
  dos::HoldFolders held;
  for (const char* name : {"C:\\OUT\\SUB\\A.TXT", "C:\\OUT\\SUB\\B.TXT", "C:\\OUT\\SUB\\C.TXT"}) {
    SCOPED_TRACE(name);
    dos::File f(name);
    ASSERT_EQ(f.Create(kTrusted), dos::kOk);
    EXPECT_EQ(f.Close(), dos::kOk);
  }
  EXPECT_TRUE(fs::exists(Moved("A.TXT")) && fs::exists(Moved("B.TXT")) &&
              fs::exists(Moved("C.TXT")));
  ExpectOutsideUntouched();
}

// Calls that go back and forth between folders find each of them once;
// with more folders than the held ones may take, those let go are found
// again and every file still lands where its name says.
TEST_F(HeldFolderTest, FoldersTakenInTurnAreFoundOnceWhileTheyFit) {
  fs::create_directories(C("OUT/TWO"));
  faults_.failNth = {{dos::HostOp::Open, "SUB", 2, EIO}, {dos::HostOp::Open, "TWO", 2, EIO}};
  sys_.reset();
  Start(dos::MakeFaultHost(config_, faults_));
  {
    dos::HoldFolders held;
    for (int round = 0; round < 3; ++round) {
      for (const char* dir : {"SUB", "TWO"}) {
        const std::string name =
            std::string("C:\\OUT\\") + dir + "\\F" + std::to_string(round) + ".TXT";
        dos::File f(name);
        ASSERT_EQ(f.Create(kTrusted), dos::kOk) << name;
        EXPECT_EQ(f.Close(), dos::kOk);
      }
    }
  }
  EXPECT_TRUE(fs::exists(C("OUT/SUB/F2.TXT")) && fs::exists(C("OUT/TWO/F2.TXT")));

  // A limit of 64 descriptors leaves room for 16 held folders.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  struct rlimit low = saved;
  low.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  faults_.failNth.clear();
  sys_.reset();
  Start();
  {
    dos::HoldFolders held;
    for (int round = 0; round < 2; ++round) {
      for (int d = 0; d < 24; ++d) {
        const std::string dir = "C:\\OUT\\D" + std::to_string(d);
        if (round == 0) {
          EXPECT_EQ(dos::Sys().MakeDir(dir, kTrusted), dos::kOk);
        }
        const std::string name = dir + "\\R" + std::to_string(round) + ".TXT";
        dos::File f(name);
        EXPECT_EQ(f.Create(kTrusted), dos::kOk) << name;
        EXPECT_EQ(f.WriteExact(name.data(), name.size()), dos::kOk);
        EXPECT_EQ(f.Close(), dos::kOk);
      }
    }
  }
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
  for (int d = 0; d < 24; ++d) {
    for (int round = 0; round < 2; ++round) {
      const std::string leaf = "D" + std::to_string(d) + "/R" + std::to_string(round) + ".TXT";
      std::string name = "C:\\OUT\\" + leaf;
      std::replace(name.begin(), name.end(), '/', '\\');
      EXPECT_EQ(Bytes(C("OUT/" + leaf)), name);
    }
  }
}

// Within a scope, GetAttr answers from the held folders what the walk by
// name answers, also for a link at the end or on the way (which the walk
// then answers), and it walks no folder by name once the folders are held,
// also not for a folder on the way that is not there.
TEST_F(HeldFolderTest, GetAttrInAScopeAnswersAsTheWalkByName) {
  Write(C("OUT/SUB/OLD.TXT"), "old");
  Write(C("OUT/SUB/.HID"), "h");
  Write(C("OUT/SUB/RO.TXT"), "r");
  fs::permissions(C("OUT/SUB/RO.TXT"), fs::perms::owner_read | fs::perms::group_read);
  fs::create_directories(C("OUT/SUB/DIR"));
  fs::create_symlink(C("OUT/SUB/OLD.TXT"), C("OUT/SUB/LINK.TXT"));
  fs::create_directory_symlink(tmp_ / "outside", C("OUT/LNK"));
  const char* names[] = {
      "C:\\OUT\\SUB\\NEW.TXT",    "C:\\OUT\\SUB\\OLD.TXT", "C:\\OUT\\SUB\\old.txt",
      "C:\\OUT\\SUB\\.HID",       "C:\\OUT\\SUB\\RO.TXT",  "C:\\OUT\\SUB\\DIR",
      "C:\\OUT\\SUB\\LINK.TXT",   "C:\\OUT\\LNK\\X.TXT",   "C:\\OUT\\SUB\\NONE\\A.TXT",
      "C:\\OUT\\SUB\\OLD.TXT\\A", "C:\\OUT\\SUB\\",        "C:\\OUT\\SUB\\DIR\\.",
  };
  struct Answer {
    dos::Code code;
    std::uint8_t attr;
    bool operator==(const Answer& o) const { return code == o.code && attr == o.attr; }
  };
  auto ask = [](const char* name, std::size_t followUpTo) {
    std::uint8_t attr = 0;
    const dos::Code code = dos::Sys().GetAttr(name, attr, followUpTo);
    return Answer{code, attr};
  };
  faults_.failNth = {{dos::HostOp::Stat, "SUB", 1 << 30, EIO}};  // counts looks at SUB by name
  sys_.reset();
  Start(dos::MakeFaultHost(config_, faults_));
  for (std::size_t followUpTo : {dos::kFollowWholePath, kTrusted}) {
    std::vector<Answer> walked;
    for (const char* name : names) walked.push_back(ask(name, followUpTo));
    dos::HoldFolders held;
    for (int pass = 0; pass < 2; ++pass) {
      for (std::size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(std::string(names[i]) + " pass " + std::to_string(pass));
        const Answer a = ask(names[i], followUpTo);
        EXPECT_EQ(a.code, walked[i].code);
        EXPECT_EQ(a.attr, walked[i].attr);
      }
    }
    faults_.failNth[0].seen = 0;
    EXPECT_EQ(ask("C:\\OUT\\SUB\\NEW.TXT", followUpTo), (Answer{dos::kFileNotFound, 0}));
    EXPECT_EQ(ask("C:\\OUT\\SUB\\OLD.TXT", followUpTo), (Answer{dos::kOk, dos::kAttrArchive}));
    EXPECT_EQ(ask("C:\\OUT\\SUB\\NONE\\A.TXT", followUpTo), (Answer{dos::kPathNotFound, 0}));
    EXPECT_EQ(faults_.failNth[0].seen, 0) << "SUB was looked at by name";
  }
}

}  // namespace
}  // namespace dos_test
