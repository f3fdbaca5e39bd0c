// Start-up from the host: FILEBROWSER_DOS, the private T:, arguments,
// program path, environment and current folders.
#include "dos/launcher.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "common/test_support.h"
#include "dos/system.h"
#include "dos/temp_drive.h"

namespace dos_test {
namespace {

namespace fs = std::filesystem;

TEST(DosVariable, Syntax) {
  struct Case {
    const char* value;
    bool ok;
  } cases[] = {
      {"", true},          {"D=/mnt/cd", true},  {"d=/mnt/cd;LPT1=/tmp/print.txt", true},
      {"Z=;LPT1=", true},  {"C=/home/u;", true}, {"D=mnt/cd", false},  // relative
      {"T=/tmp/x", false},                                             // the private drive
      {"t=/tmp/x", false}, {"DD=/x", false},                           // unknown key
      {"LPT2=/x", false},  {"1=/x", false},      {"D", false},         // no '='
  };
  for (const auto& c : cases) {
    dos::DosVariable v;
    std::string error;
    EXPECT_EQ(dos::ParseDosVariable(c.value, v, error), c.ok) << c.value;
    // The reason is filled exactly when parsing fails, so a caller may take an empty error as
    // success.
    EXPECT_EQ(error.empty(), c.ok) << c.value;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  // The reason stays one line of plain characters whatever the entry holds.
  struct Shown {
    // Control bytes come out as \x and two upper-case hex digits: the newline after D becomes the
    // four characters \x0A, while printable text such as [2J passes as it is.
    const char* value;
    const char* error;
  } shown[] = {
      {"D\n", "FILEBROWSER_DOS: entry without '=': D\\x0A"},
      {"D=rel\x1B[2J", "FILEBROWSER_DOS: not an absolute path: D=rel\\x1B[2J"},
      {"Q\r\x7F=/x", "FILEBROWSER_DOS: unknown key: Q\\x0D\\x7F=/x"},
  };
  for (const auto& c : shown) {
    dos::DosVariable v;
    std::string error;
    EXPECT_FALSE(dos::ParseDosVariable(c.value, v, error));
    EXPECT_EQ(error, c.error);
  }
  dos::DosVariable v;
  std::string error;
  // The key is stored in upper case, so d= is found under 'D'. "Z=" does leave an entry, but one
  // without a path, which differs from a letter that is not mentioned.
  ASSERT_TRUE(dos::ParseDosVariable("d=/mnt/cd;Z=;LPT1=/p", v, error));
  EXPECT_EQ(v.drives.at('D'), fs::path("/mnt/cd"));
  EXPECT_FALSE(v.drives.at('Z').has_value());
  EXPECT_EQ(*v.lpt1, std::optional<fs::path>("/p"));
}

// Gives each test a home folder c for C: and a folder d for D:, and hands env_ to the start-up
// code through Run. Tests change env_ or the current folder first and call Run afterwards.
class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest() : oldCwd_(fs::current_path()) {
    fs::create_directories(tmp_ / "c" / "bbs" / "Sub Dir");
    fs::create_directories(tmp_ / "d");
    fs::current_path(tmp_ / "c");
    // FILEBROWSER_DOS has to stay the last entry: tests extend or replace it through env_.back().
    env_ = {"HOME=" + (tmp_ / "c").string(),
            "TMPDIR=" + tmp_.path().string(),
            "TMP=/var/tmp",
            "TEMP=/var/tmp",
            "LANG=C",
            "FILEBROWSER_DOS=D=" + (tmp_ / "d").string() + ";LPT1=" + (tmp_ / "lpt1").string()};
  }
  // The destructor body runs before the members are destroyed, so the process has left tmp_ by the
  // time tmp_ goes.
  ~LauncherTest() override { fs::current_path(oldCwd_); }

  bool Run(std::vector<std::string> args, dos::Config& config, std::string& error,
           std::string* notice = nullptr) {
    // These pointers lead into the strings of args and env_, which have to stay in place for the
    // whole call. The list ends in a null pointer as in main.
    std::vector<char*> argv{const_cast<char*>("filebrowser")};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env_) envp.push_back(e.data());
    envp.push_back(nullptr);
    // Moving the vector hands over its buffer, so the strings keep their addresses and argv stays
    // valid, even for short text held inside the string object. A copy would not keep argv's
    // strings alive after Run returns.
    args_ = std::move(args);
    // argc counts the program name but not the closing null: for {"x", "y"} argv holds four
    // pointers and argc is 3.
    return dos::ConfigFromHost(static_cast<int>(argv.size() - 1), argv.data(), envp.data(), config,
                               error, notice);
  }

  testing_support::TempDir tmp_;
  fs::path oldCwd_;
  std::vector<std::string> env_;
  std::vector<std::string> args_;
};

TEST_F(LauncherTest, TranslatesHostArgumentsAndSetsUpTheDrives) {
  dos::Config c;
  std::string error;
  std::string abs = (tmp_ / "c" / "bbs").string();
  ASSERT_TRUE(Run({abs, "x", "bbs/Sub Dir", "D:GAMES", "/nonexistent/thing"}, c, error)) << error;
  // Only what exists on the host is translated. "bbs/Sub Dir" is found from the current folder and
  // gets a short name: the space turns into an underscore, six characters stay and ~1 follows.
  // "x", the DOS path and the missing host path pass unchanged.
  EXPECT_EQ(c.args, (std::vector<std::string>{"C:\\BBS", "x", "C:\\BBS\\SUB_DI~1", "D:GAMES",
                                              "/nonexistent/thing"}));
  // Drive folders are stored with links resolved, hence canonical on the expected side; the LPT1
  // path is compared as it was given.
  EXPECT_EQ(c.drives.at('C'), fs::canonical(tmp_ / "c"));
  EXPECT_EQ(c.drives.at('D'), fs::canonical(tmp_ / "d"));
  EXPECT_EQ(c.drives.at('Z'), fs::path("/"));
  EXPECT_EQ(c.lpt1, tmp_ / "lpt1");
  EXPECT_EQ(c.currentDrive, 'C');
  EXPECT_FALSE(c.currentDirs.count('C'));  // at the root of C:
  // The private temporary drive.
  ASSERT_TRUE(c.drives.count('T'));
  fs::path t = c.drives.at('T');
  EXPECT_EQ(t.parent_path(), fs::canonical(tmp_.path()));
  EXPECT_EQ(t.filename().string().rfind("filebrowser.", 0), 0u);
  struct stat st {};
  ASSERT_EQ(::stat(t.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // Both variables held /var/tmp on the host; they are replaced by the private drive, while LANG
  // is passed on.
  EXPECT_EQ(c.env.at("TMP"), "T:\\");
  EXPECT_EQ(c.env.at("TEMP"), "T:\\");
  EXPECT_EQ(c.env.at("LANG"), "C");
  // The program path is in DOS form.
  ASSERT_GE(c.programPath.size(), 3u);
  EXPECT_EQ(c.programPath[1], ':');
  dos::System sys(c);
  // An empty result means that T: was empty and its folder has been removed.
  EXPECT_EQ(sys.Shutdown(), "");
  EXPECT_FALSE(fs::exists(t));
}

TEST_F(LauncherTest, CurrentFolderAndMappedDrives) {
  fs::current_path(tmp_ / "c" / "bbs");
  // Appends to the FILEBROWSER_DOS entry. An empty Z= takes away the mapping to / that Z: has by
  // default.
  env_.back() += ";Z=";
  dos::Config c;
  std::string error;
  ASSERT_TRUE(Run({"."}, c, error)) << error;
  EXPECT_EQ(c.currentDrive, 'C');
  EXPECT_EQ(c.currentDirs.at('C'), "C:\\BBS");
  EXPECT_FALSE(c.drives.count('Z'));
  EXPECT_EQ(c.args, std::vector<std::string>{"C:\\BBS"});
  dos::System sys(c);
  EXPECT_EQ(sys.CurrentDir(), "C:\\BBS");
  sys.Shutdown();
}

TEST_F(LauncherTest, LongDirectoryArgumentGetsADriveOfItsOwn) {
  fs::path deep = tmp_ / "c";
  // Nine levels of eight characters each, backslash included, make 74 characters with "C:" in
  // front.
  for (int i = 0; i < 9; ++i) deep /= "LEVEL" + std::to_string(i) + "X";
  fs::create_directories(deep);
  dos::Config c;
  std::string error;
  ASSERT_TRUE(Run({deep.string(), "x"}, c, error)) << error;
  // D: is mapped already, so the first free letter is E:.
  EXPECT_EQ(c.args.at(0), "E:\\");
  EXPECT_EQ(c.drives.at('E'), fs::canonical(deep));
  dos::System sys(c);
  sys.Shutdown();
}

TEST_F(LauncherTest, NonEmptyTempDriveIsKeptAndNamed) {
  dos::Config c;
  std::string error;
  ASSERT_TRUE(Run({"x", "y"}, c, error)) << error;
  fs::path t = c.drives.at('T');
  // Written through the host path, so T: is no longer empty when Shutdown comes to it.
  testing_support::WriteFileBytes(t / "MEMBER.TXT", "kept");
  dos::System sys(c);
  testing::internal::CaptureStderr();
  EXPECT_EQ(sys.Shutdown(), t.string());
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find(t.string()), std::string::npos);
  EXPECT_EQ(testing_support::ReadFileBytes(t / "MEMBER.TXT"), "kept");
}

// T: is made in the first of TMPDIR, TMP, TEMP and /tmp that allows it:
// /proc is an existing folder in which nobody can make one (root neither),
// and neither can anybody below a file; a folder without write permission
// stops all but root.
TEST_F(LauncherTest, TempDriveFallsBackThroughTmpTempAndSlashTmp) {
  testing_support::WriteFileBytes(tmp_ / "file", "");
  fs::create_directories(tmp_ / "ro");
  fs::create_directories(tmp_ / "good");
  fs::permissions(tmp_ / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  // Asks the system instead of comparing user ids: root may write despite the mode, and then the
  // second case expects ro itself as the parent.
  const bool roStops = ::access((tmp_ / "ro").c_str(), W_OK) != 0;
  const std::string below = (tmp_ / "file" / "sub").string(), ro = (tmp_ / "ro").string(),
                    good = (tmp_ / "good").string();
  // In the first case /proc refuses, below leads through a plain file, and good is taken. Relative
  // and empty values are passed over, as the second and third cases show.
  struct Case {
    std::vector<std::string> env;
    fs::path parent;
  } cases[] = {
      {{"TMPDIR=/proc", "TMP=" + below, "TEMP=" + good}, good},
      {{"TMPDIR=" + ro, "TMP=relative", "TEMP=" + good}, roStops ? good : ro},
      {{"TMPDIR=", "TMP=" + good}, good},
      {{"TMPDIR=/proc", "TEMP=" + below}, "/tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env.front());
    // Replaces the whole environment, so FILEBROWSER_DOS is not set in these rounds.
    env_ = c.env;
    env_.push_back("HOME=" + (tmp_ / "c").string());
    dos::Config config;
    std::string error;
    ASSERT_TRUE(Run({"x", "y"}, config, error)) << error;
    const fs::path t = config.drives.at('T');
    EXPECT_EQ(t.parent_path(), fs::canonical(c.parent));
    EXPECT_EQ(config.env.at("TMP"), "T:\\");
    dos::System sys(config);
    // Needed in each round, since the last case makes its folder in the real /tmp, outside tmp_.
    EXPECT_EQ(sys.Shutdown(), "");
    EXPECT_FALSE(fs::exists(t));
  }
  fs::permissions(tmp_ / "ro", fs::perms::owner_all);
}

TEST(TempDrive, CandidatesAndTheLineWhenNoneAllowsIt) {
  // The relative value is dropped and /a, named twice, is listed once; /tmp closes the list.
  EXPECT_EQ(dos::TempDirCandidates({{"TMPDIR", "/a"}, {"TMP", "rel"}, {"TEMP", "/a"}}),
            (std::vector<std::string>{"/a", "/tmp"}));
  EXPECT_EQ(dos::TempDirCandidates({}), std::vector<std::string>{"/tmp"});
  testing_support::TempDir tmp;
  testing_support::WriteFileBytes(tmp / "file", "");
  const std::string below = (tmp / "file" / "sub").string();
  std::string error;
  // The list is used as given, without /tmp being added, so both entries fail and the error names
  // each with its reason in brackets.
  EXPECT_FALSE(dos::MakePrivateTempDir({"/proc", below}, error));
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_NE(error.find("/proc ("), std::string::npos) << error;
  EXPECT_NE(error.find(below + " ("), std::string::npos) << error;
}

// Without HOME, C: is the account's home folder.
TEST_F(LauncherTest, WithoutHomeCIsTheAccountsHomeFolder) {
  const passwd* pw = ::getpwuid(::getuid());
  if (!pw || !pw->pw_dir || !fs::is_directory(pw->pw_dir))
    GTEST_SKIP() << "the account has no home folder";
  std::erase_if(env_, [](const std::string& e) { return e.rfind("HOME=", 0) == 0; });
  dos::Config c;
  // The starting text shows that a run with nothing to report clears the notice.
  std::string error, notice = "unchanged";
  ASSERT_TRUE(Run({"x", "y"}, c, error, &notice)) << error;
  EXPECT_EQ(c.drives.at('C'), fs::canonical(pw->pw_dir));
  EXPECT_EQ(notice, "");
  dos::System sys(c);
  sys.Shutdown();
}

TEST_F(LauncherTest, BadVariableStopsWithExitCode2AndOneLine) {
  for (const char* bad :
       {"FILEBROWSER_DOS=D=relative", "FILEBROWSER_DOS=T=/tmp", "FILEBROWSER_DOS=Q"}) {
    env_.back() = bad;
    dos::Config c;
    std::string error;
    // TMPDIR still points to tmp_ here, so a folder made for T: before the variable was refused
    // would be found by the loop at the end.
    EXPECT_FALSE(Run({"x", "y"}, c, error)) << bad;
    EXPECT_FALSE(error.empty());
    std::vector<char*> envp{env_.back().data(), nullptr};
    char* argv[] = {const_cast<char*>("filebrowser"), nullptr};
    // The call ends the process, so it runs in a child. The pattern is anchored at both ends and
    // allows one newline, so the child may print nothing besides this line.
    EXPECT_EXIT(dos::ConfigFromHostOrExit(1, argv, envp.data()), testing::ExitedWithCode(2),
                "^filebrowser: FILEBROWSER_DOS: [^\n]*\n$");
  }
  // Nothing was made in the temporary folder.
  for (auto& e : fs::directory_iterator(tmp_.path()))
    EXPECT_EQ(e.path().filename().string().rfind("filebrowser.", 0), std::string::npos);
}

}  // namespace
}  // namespace dos_test
