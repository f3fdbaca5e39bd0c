// Runs filebrowser in tmux at 80 x 25 on a tree the test builds, types
// keys and reads the screen back, as a user would.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/stalled_fifo.h"
#include "common/test_support.h"
#include "common/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunCapture;
using testing_support::RunCommand;
using testing_support::ShellQuote;

// The program in a tmux session of its own, with the tree as D: and a
// private temporary folder; the shell reports the exit code afterwards.
class ProgramInTmux : public testing_support::TmuxSession {
 public:
  // dosExtra: further entries of FILEBROWSER_DOS, each after a ';'.
  explicit ProgramInTmux(const fs::path& tree, const std::string& dosExtra = "")
      : TmuxSession("fbe2e"), tmp_(Dir() / "tmp") {
    fs::create_directories(tmp_);
    fs::create_directories(C());
    Start("export TMPDIR=" + ShellQuote(tmp_.string()) +
          " FILEBROWSER_DOS=" + ShellQuote("D=" + tree.string() + ";C=" + C().string() + dosExtra) +
          "\n" + RecordingPid({FB_PROGRAM, tree.string(), "x"}) + "\n" + "echo \"Ende $?\"\n");
  }

  // Esc until the browser's status line is back and no window of a
  // File-Action covers the list (at most five times).
  bool EscapeToBrowser() const {
    for (int i = 0; i < 5; ++i) {
      const std::string s = Screen();
      if (s.find("Return Wechseln/Entpacken") != std::string::npos &&
          s.find("Archiv \u00BB") == std::string::npos && s.find("[\u25A0]") == s.rfind("[\u25A0]"))
        return true;
      Send("Escape");
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return false;
  }

  // The host folder of C:.
  fs::path C() const { return Dir() / "c"; }
  // Folders the run left in its temporary folder.
  int LeftInTemp() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(tmp_))
      n += e.path().filename().string().rfind("filebrowser.", 0) == 0;
    return n;
  }

 private:
  fs::path tmp_;
};

// A small tree: a described text, a subdirectory with a file.
void MakeTree(const fs::path& t) {
  fs::create_directories(t / "SUB");
  // The word to search for lies far below the first screen.
  std::string poem = "Der Mond ist aufgegangen,\r\n";
  for (int i = 2; i < 60; ++i) poem += "Zeile " + std::to_string(i) + "\r\n";
  poem += "die goldnen Sternlein prangen\r\n";
  testing_support::WriteFileBytes(t / "GEDICHT.TXT", poem);
  testing_support::WriteFileBytes(t / "SUB" / "INNEN.TXT", "innen\r\n");
  testing_support::WriteFileBytes(t / "FILES.BBS",
                                  "GEDICHT.TXT Ein Abendlied \x81"
                                  "ber den Mond\r\nSUB         Ein Unterverzeichnis\r\n");
}

// Beside the small tree: a ZIP made by zip, an LZH made by the shared LZH
// writer (when it can run), and a text named like a ZIP archive.
bool AddArchives(const fs::path& t) {
  fs::create_directories(t / "ARC" / "DOKU");
  testing_support::WriteFileBytes(t / "ARC" / "DOKU" / "BRIEF.TXT",
                                  "Lieber Hans,\r\nviele Gr\x81\xE1"
                                  "e\r\n");
  testing_support::WriteFileBytes(t / "ARC" / "NOTIZ.TXT", "Einkaufen: Brot, Milch\r\n");
  if (RunCommand("cd " + ShellQuote((t / "ARC").string()) +
                 " && zip -q -r ../PAKET.ZIP NOTIZ.TXT DOKU && cd .. && rm -r ARC") != 0)
    return false;
  testing_support::WriteFileBytes(t / "KEIN.ZIP", "kein Archiv\r\n");
  testing_support::WriteFileBytes(t / "FILES.BBS",
                                  testing_support::ReadFileBytes(t / "FILES.BBS") +
                                      "PAKET.ZIP    Ein ZIP-Archiv mit zwei Texten\r\n");
  return true;
}

TEST(Program, WalksTheTreeSearchesAndEndsCleanly) {
  FB_REQUIRE("tmux");
  testing_support::TempDir tree;
  MakeTree(tree.path());
  ProgramInTmux p(tree.path());
  ASSERT_TRUE(p.Started());
  ASSERT_TRUE(p.WaitFor("Verzeichnis D:")) << p.Screen();
  std::string screen = p.Screen();
  EXPECT_NE(screen.find("SUB"), std::string::npos) << screen;
  EXPECT_NE(screen.find("gedicht .txt"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Ein Unterverzeichnis"), std::string::npos) << "the description\n"
                                                                    << screen;
  EXPECT_NE(screen.find("Return Wechseln/Entpacken    TAB Weiter    ESC Beenden"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("\u2554"), std::string::npos) << "the list's double frame\n" << screen;

  p.Send("Down");
  EXPECT_TRUE(p.WaitFor("Ein Abendlied \u00FCber den Mond")) << "CP437 shown as UTF-8\n"
                                                             << p.Screen();
  p.Send("Up Enter");
  EXPECT_TRUE(p.WaitFor("Verzeichnis D:\\SUB")) << p.Screen();
  EXPECT_TRUE(p.WaitFor("\u25C4\u25C4\u25C4 zur\u00FCck")) << p.Screen();
  EXPECT_TRUE(p.WaitFor("innen   .txt")) << p.Screen();
  p.Send("C-PPage");
  EXPECT_TRUE(p.WaitFor("Verzeichnis D:\\ ")) << p.Screen();
  EXPECT_TRUE(p.WaitFor("Eintrag     1 von 2")) << "the bar back on SUB\n" << p.Screen();

  p.Send("g");
  EXPECT_TRUE(p.WaitFor("Gehe zu Eintrag")) << p.Screen();
  EXPECT_TRUE(p.WaitFor("Suchen nach")) << p.Screen();
  p.Send("Enter");
  EXPECT_TRUE(p.WaitFor("Eintrag     2 von 2")) << "found GEDICHT.TXT\n" << p.Screen();

  p.Send("Enter");
  EXPECT_TRUE(p.WaitFor("Datei: D:\\GEDICHT.TXT")) << p.Screen();
  EXPECT_TRUE(p.WaitFor("Der Mond ist aufgegangen,")) << p.Screen();
  EXPECT_TRUE(p.WaitFor("weitersuchen")) << "the viewer's status line\n" << p.Screen();
  EXPECT_EQ(p.Screen().find("Sternlein"), std::string::npos) << p.Screen();
  p.Send("s");
  EXPECT_TRUE(p.WaitFor("Suche nach")) << p.Screen();
  p.Send("Sternlein Enter");
  EXPECT_TRUE(p.WaitFor("die goldnen Sternlein prangen")) << p.Screen();
  p.Send("Escape");
  EXPECT_TRUE(p.WaitFor("Return Wechseln/Entpacken")) << "back in the list\n" << p.Screen();
  EXPECT_TRUE(p.WaitFor("Eintrag     2 von 2")) << p.Screen();

  p.Send("Escape");
  EXPECT_TRUE(p.WaitFor("Ende 0")) << p.Screen();
  EXPECT_EQ(p.Screen().find("Verzeichnis"), std::string::npos) << "the terminal was restored";
  EXPECT_EQ(p.LeftInTemp(), 0);
}

}  // namespace

namespace {

TEST(Program, OpensAZipAndAnLzhAndRefusesATextNamedLikeAZip) {
  FB_REQUIRE("tmux");
  FB_REQUIRE("zip");
  testing_support::TempDir tree;
  MakeTree(tree.path());
  ASSERT_TRUE(AddArchives(tree.path()));
  // Without the shared LZH writer the LZH part is left out; when it is
  // there, it must work.
  const bool lzh = testing_support::MissingNeed(testing_support::kMakeLzh).empty();
  if (lzh) {
    ASSERT_EQ(RunCommand(testing_support::MakeLzhCommand() + " " +
                         ShellQuote((tree.path() / "ALT.LZH").string()) + " -lh5-:1:ALT.TXT=" +
                         ShellQuote((tree.path() / "GEDICHT.TXT").string()) + " >/dev/null 2>&1"),
              0);
  }
  ProgramInTmux p(tree.path());
  ASSERT_TRUE(p.Started());
  ASSERT_TRUE(p.WaitFor("Verzeichnis D:")) << p.Screen();
  // The list: SUB, then alt.lzh (when made), gedicht.txt, kein.zip, paket.zip.
  p.Send("End");
  EXPECT_TRUE(p.WaitFor("Ein ZIP-Archiv mit zwei Texten")) << p.Screen();
  p.Send("Enter");
  ASSERT_TRUE(p.WaitFor("Archiv \u00BBD:\\PAKET.ZIP\u00AB")) << p.Screen();
  EXPECT_TRUE(p.WaitFor("NOTIZ   .TXT")) << "a list line\n" << p.Screen();
  EXPECT_TRUE(p.WaitFor("Archivgr\u00F6\u00DFe")) << "the panel\n" << p.Screen();
  EXPECT_TRUE(p.WaitFor("Eintr\u00E4ge")) << p.Screen();
  ASSERT_TRUE(p.EscapeToBrowser()) << p.Screen();

  p.Send("Up");
  // kein.zip: one place further down when alt.lzh is there.
  EXPECT_TRUE(p.WaitFor(lzh ? "Eintrag     4 von 5" : "Eintrag     3 von 4")) << p.Screen();
  p.Send("Enter");
  EXPECT_TRUE(p.WaitFor("ist keine g\u00FCltige ZIP-Datei!")) << p.Screen();
  EXPECT_TRUE(p.WaitFor("\u00BBD:\\KEIN.ZIP\u00AB")) << p.Screen();
  p.Send("Enter");
  // The box drops keys typed ahead when it closes: a pause as a user's.
  EXPECT_TRUE(p.WaitGone("ist keine g\u00FCltige")) << p.Screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  if (lzh) {
    p.Send("Home Down");
    EXPECT_TRUE(p.WaitFor("Eintrag     2 von")) << p.Screen();
    p.Send("Enter");
    EXPECT_TRUE(p.WaitFor("Archiv \u00BBD:\\ALT.LZH\u00AB")) << p.Screen();
    EXPECT_TRUE(p.WaitFor("ALT     .TXT")) << p.Screen();
    ASSERT_TRUE(p.EscapeToBrowser()) << p.Screen();
  }
  p.Send("Escape");
  EXPECT_TRUE(p.WaitFor("Ende 0")) << p.Screen();
  EXPECT_EQ(p.LeftInTemp(), 0);
}

TEST(Program, EndedBySignalOrWithoutTerminalLeavesNoTemporaryFolder) {
  testing_support::TempDir tree, tmp;
  MakeTree(tree.path());
  auto leftIn = [](const fs::path& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
      n += e.path().filename().string().rfind("filebrowser.", 0) == 0;
    return n;
  };
  int status = 0;
  RunCapture("TMPDIR=" + ShellQuote(tmp.path().string()) + " " + ShellQuote(FB_PROGRAM) + " " +
                 ShellQuote(tree.path().string()) + " x </dev/null >/dev/null 2>&1",
             &status);
  EXPECT_EQ(status, 1) << "a screen conflict";
  EXPECT_EQ(leftIn(tmp.path()), 0);

  FB_REQUIRE("tmux");
  ProgramInTmux p(tree.path());
  ASSERT_TRUE(p.Started());
  ASSERT_TRUE(p.WaitFor("Verzeichnis D:")) << p.Screen();
  ASSERT_GT(p.Pid(), 0);
  kill(p.Pid(), SIGTERM);
  EXPECT_TRUE(p.WaitFor("Ende 255")) << p.Screen();
  EXPECT_EQ(p.LeftInTemp(), 0);
}

// Signals that end the program: one, or two back to back (the second one
// arrives before the program has come back to the first).
struct Ending {
  const char* name;
  std::vector<int> signals;
};
const Ending kEndings[] = {{"TERM", {SIGTERM}}, {"HUP then TERM", {SIGHUP, SIGTERM}}};

void SendAll(pid_t pid, const std::vector<int>& signals) {
  for (int sig : signals) kill(pid, sig);
}

// The names in a folder, hidden ones included, sorted.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Makes a ZIP archive with Python's zipfile from a script's body, where
// `z` is the archive open for writing.
bool MakeZip(const fs::path& zip, const std::string& body) {
  std::ofstream py(zip.string() + ".py");
  py << "import zipfile, sys\n"
     << "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED, compresslevel=1) as z:\n"
     << body;
  py.close();
  const bool made = RunCommand("python3 " + ShellQuote(zip.string() + ".py") + " " +
                               ShellQuote(zip.string())) == 0;
  fs::remove(zip.string() + ".py");
  return made;
}

// A signal while a member is being written (held at the question that a
// key press asks): neither the new file nor a replacement stays, the file
// it was to replace stays as it was, and T: goes.
TEST(Program, ASignalDuringAnExtractionLeavesNoFileBeingWritten) {
  FB_REQUIRE("tmux");
  FB_REQUIRE("python3");
  testing_support::TempDir tree;
  ASSERT_TRUE(MakeZip(tree / "GROSS.ZIP",
                      "    with z.open('BIG.BIN', 'w') as f:\n"
                      "        for i in range(1536): f.write(bytes(1 << 20))\n"));
  for (const Ending& ending : kEndings) {
    for (bool replace : {false, true}) {
      SCOPED_TRACE(std::string(ending.name) + (replace ? ", replacing" : ", new file"));
      ProgramInTmux p(tree.path());
      ASSERT_TRUE(p.Started());
      if (replace) testing_support::WriteFileBytes(p.C() / "ZIEL" / "BIG.BIN", "old\r\n");
      ASSERT_TRUE(p.WaitFor("Verzeichnis D:")) << p.Screen();
      p.Send("Enter");
      ASSERT_TRUE(p.WaitFor("entpacken nach")) << p.Screen();
      p.Send("C-y");
      p.Send("-l " + ShellQuote("c:\\ziel"));
      // The key waits from the start: the first look at the keyboard asks.
      if (replace) {
        p.Send("Enter");
        ASSERT_TRUE(p.WaitFor("Entpacken abbrechen?")) << "the overwrite question\n" << p.Screen();
        p.Send("j");
        // The question lets go of waiting keys: the next one goes once the
        // replacement is being written.
        for (int i = 0; i < 400 && Names(p.C() / "ZIEL").size() < 2; ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        p.Send("x");
      } else {
        p.Send("Enter x");
      }
      ASSERT_TRUE(p.WaitFor("...Entpacken abbrechen?")) << p.Screen();
      SendAll(p.Pid(), ending.signals);
      EXPECT_TRUE(p.WaitFor("Ende 255")) << p.Screen();
      if (replace) {
        EXPECT_EQ(Names(p.C() / "ZIEL"), std::vector<std::string>{"BIG.BIN"});
        EXPECT_EQ(testing_support::ReadFileBytes(p.C() / "ZIEL" / "BIG.BIN"), "old\r\n");
      } else {
        EXPECT_EQ(Names(p.C() / "ZIEL"), std::vector<std::string>{});
      }
      EXPECT_EQ(p.LeftInTemp(), 0);
    }
  }
}

// The program's own files on T: (a viewed member, the archive comment)
// go, and T: with them, when a signal ends the program while one is shown.
TEST(Program, ASignalWhileAMemberOrTheCommentIsShownLeavesNothingOnT) {
  FB_REQUIRE("tmux");
  FB_REQUIRE("python3");
  testing_support::TempDir tree;
  ASSERT_TRUE(MakeZip(tree / "MIT.ZIP",
                      "    z.writestr('LIESMICH.TXT', 'Hallo aus dem Archiv\\r\\n')\n"
                      "    z.comment = b'Ein Kommentar zum Archiv'\n"));
  for (const Ending& ending : kEndings) {
    for (bool comment : {false, true}) {
      SCOPED_TRACE(std::string(ending.name) + (comment ? ", the comment" : ", a member"));
      ProgramInTmux p(tree.path());
      ASSERT_TRUE(p.Started());
      ASSERT_TRUE(p.WaitFor("Verzeichnis D:")) << p.Screen();
      p.Send("Enter");
      ASSERT_TRUE(p.WaitFor("Wollen Sie diesen ansehen?")) << p.Screen();
      if (comment) {
        p.Send("j");
        ASSERT_TRUE(p.WaitFor("Ein Kommentar zum Archiv")) << p.Screen();
      } else {
        p.Send("n");
        ASSERT_TRUE(p.WaitFor("entpacken nach")) << p.Screen();
        p.Send("Escape");
        ASSERT_TRUE(p.WaitGone("entpacken nach")) << p.Screen();
        p.Send("F3");
        ASSERT_TRUE(p.WaitFor("Hallo aus dem Archiv")) << p.Screen();
      }
      SendAll(p.Pid(), ending.signals);
      EXPECT_TRUE(p.WaitFor("Ende 255")) << p.Screen();
      EXPECT_EQ(p.LeftInTemp(), 0);
    }
  }
}

// A printer FIFO whose reader does not read: Esc ends the whole-file print
// silently and the block print with its error, the viewer going on each
// time; a reader that goes away ends only the print.
TEST(Program, AStalledPrinterIsLeftWithEscAndAVanishedOneEndsOnlyThePrint) {
  FB_REQUIRE("tmux");
  testing_support::TempDir tree, spool;
  MakeTree(tree.path());
  testing_support::StalledFifo printer(spool.path() / "lpt1");
  std::string big;
  for (int i = 1; big.size() < 4 * printer.Capacity(); ++i)
    big += "Zeile " + std::to_string(i) + " fuer den Drucker\r\n";
  testing_support::WriteFileBytes(tree.path() / "GROSS.TXT", big);
  ProgramInTmux p(tree.path(), ";LPT1=" + (spool.path() / "lpt1").string());
  ASSERT_TRUE(p.Started());
  ASSERT_TRUE(p.WaitFor("Verzeichnis D:")) << p.Screen();
  p.Send("End Enter");
  ASSERT_TRUE(p.WaitFor("Datei: D:\\GROSS.TXT")) << p.Screen();

  p.Send("C-p");
  ASSERT_TRUE(p.WaitFor("auf LPT1!")) << p.Screen();
  p.Send("Escape");
  EXPECT_TRUE(p.WaitGone("auf LPT1!")) << "Esc ends the print\n" << p.Screen();
  EXPECT_EQ(p.Screen().find("Fehler"), std::string::npos) << p.Screen();
  EXPECT_GT(printer.Drain(), 0u);

  p.Send("F7 C-NPage F8 C-k C-p");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(p.Screen().find("Fehler beim Schreiben der Datei"), std::string::npos) << p.Screen();
  p.Send("Escape");
  EXPECT_TRUE(p.WaitFor("Fehler beim Schreiben der Datei")) << p.Screen();
  p.Send("Enter");
  EXPECT_TRUE(p.WaitGone("Fehler beim Schreiben der Datei")) << p.Screen();
  EXPECT_TRUE(p.WaitFor("Datei: D:\\GROSS.TXT")) << "the viewer goes on\n" << p.Screen();
  // The box drops keys typed ahead when it closes: a pause as a user's.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  printer.Drain();
  p.Send("C-p");
  ASSERT_TRUE(p.WaitFor("auf LPT1!")) << p.Screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  printer.CloseReader();
  EXPECT_TRUE(p.WaitGone("auf LPT1!")) << p.Screen();
  EXPECT_EQ(p.Screen().find("Fehler"), std::string::npos) << p.Screen();
  EXPECT_TRUE(p.WaitFor("Datei: D:\\GROSS.TXT")) << p.Screen();
  p.Send("Escape");
  EXPECT_TRUE(p.WaitFor("Return Wechseln/Entpacken")) << p.Screen();
  p.Send("Escape");
  EXPECT_TRUE(p.WaitFor("Ende 0")) << p.Screen();
  EXPECT_EQ(p.LeftInTemp(), 0);
}

// A signal while the printer takes nothing ends the program cleanly.
TEST(Program, ASignalDuringAStalledPrintEndsTheProgramCleanly) {
  FB_REQUIRE("tmux");
  testing_support::TempDir tree, spool;
  MakeTree(tree.path());
  testing_support::StalledFifo printer(spool.path() / "lpt1");
  testing_support::WriteFileBytes(tree.path() / "GROSS.TXT",
                                  std::string(4 * printer.Capacity(), 'x'));
  ProgramInTmux p(tree.path(), ";LPT1=" + (spool.path() / "lpt1").string());
  ASSERT_TRUE(p.Started());
  ASSERT_TRUE(p.WaitFor("Verzeichnis D:")) << p.Screen();
  p.Send("End Enter");
  ASSERT_TRUE(p.WaitFor("Datei: D:\\GROSS.TXT")) << p.Screen();
  p.Send("C-p");
  ASSERT_TRUE(p.WaitFor("auf LPT1!")) << p.Screen();
  ASSERT_GT(p.Pid(), 0);
  kill(p.Pid(), SIGTERM);
  EXPECT_TRUE(p.WaitFor("Ende 255")) << p.Screen();
  EXPECT_EQ(p.Screen().find("auf LPT1!"), std::string::npos) << "the terminal was restored";
  EXPECT_EQ(p.LeftInTemp(), 0);
}

// A copy of the program in a fresh folder below /var/tmp that every account
// may enter, with a folder "t" that every account may write in. The two
// tests below hide /tmp or run as another account, while the build and the
// run's TMPDIR may lie in a private folder below /tmp.
class PublicProgram {
 public:
  PublicProgram() {
    char pattern[] = "/var/tmp/fb-e2e.XXXXXX";
    if (!::mkdtemp(pattern)) return;
    dir_ = pattern;
    std::error_code ec;
    fs::permissions(dir_,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    ec);
    fs::copy_file(FB_PROGRAM, Program(), ec);
    if (!ec) fs::create_directory(Temp(), ec);
    if (!ec) fs::permissions(Temp(), fs::perms::all, ec);
    ok_ = !ec;
  }
  PublicProgram(const PublicProgram&) = delete;
  PublicProgram& operator=(const PublicProgram&) = delete;
  ~PublicProgram() {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  bool Ok() const { return ok_; }
  fs::path Program() const { return dir_ / "filebrowser"; }
  fs::path Temp() const { return dir_ / "t"; }

 private:
  fs::path dir_;
  bool ok_ = false;
};

// With no folder in which T: can be made (/tmp a read-only file system, in
// a mount namespace of its own), the program stops before the screen opens
// with one line and exit code 2.
TEST(Program, WithoutAFolderForTheTemporaryDriveItStopsWithExitCode2) {
  FB_REQUIRE("unshare");
  const std::string readOnlyTmp =
      "unshare -m sh -c 'mount -t tmpfs -o ro tmpfs /tmp && exec \"$@\"' sh";
  if (RunCommand(readOnlyTmp + " true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no mount namespace of its own can be made here";
  const PublicProgram copy;
  if (!copy.Ok()) GTEST_SKIP() << "no copy of the program can be made below /var/tmp";
  int status = 0;
  const std::string said =
      RunCapture("cd / && " + readOnlyTmp + " env -u TMP -u TEMP TMPDIR=/proc " +
                     ShellQuote(copy.Program().string()) + " x y </dev/null 2>&1 >/dev/null",
                 &status);
  EXPECT_EQ(status, 2) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line\n" << said;
  EXPECT_EQ(said.rfind("filebrowser: T: cannot be made in /proc (", 0), 0u) << said;
  EXPECT_NE(said.find(", /tmp (Read-only file system)"), std::string::npos) << said;
}

// Without HOME, for an account the password database does not know, the
// program says what C: is (and stops here, without a terminal).
TEST(Program, WithoutAHomeFolderItSaysWhatCIs) {
  FB_REQUIRE("setpriv");
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as an account without a home";
  uid_t nobody = 4242;
  while (::getpwuid(nobody)) ++nobody;
  const PublicProgram copy;
  if (!copy.Ok()) GTEST_SKIP() << "no copy of the program can be made below /var/tmp";
  int status = 0;
  const std::string id = std::to_string(nobody);
  const std::string said =
      RunCapture("cd / && setpriv --reuid=" + id + " --regid=" + id +
                     " --clear-groups env -u HOME TMPDIR=" + ShellQuote(copy.Temp().string()) +
                     " " + ShellQuote(copy.Program().string()) + " x y </dev/null 2>&1 >/dev/null",
                 &status);
  EXPECT_EQ(status, 1) << "the screen conflict\n" << said;
  EXPECT_EQ(said.rfind("filebrowser: C: is the current folder / (HOME is not set, and the account "
                       "has no home folder)\n",
                       0),
            0u)
      << said;
  EXPECT_TRUE(fs::is_empty(copy.Temp())) << "T: is removed";
}

}  // namespace
