// The extraction as a user meets it on a terminal: the archive window in
// tmux, two members marked, " Entpacken ", a target, Ok; the files on disk
// and the probe's exit code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "archive_writers/zip_builder.h"
#include "common/test_support.h"

namespace {

using testing_support::RunCapture;
using testing_support::RunCommand;
using testing_support::ShellQuote;

class TmuxArchiveWindow {
 public:
  explicit TmuxArchiveWindow(const std::filesystem::path& home, const std::filesystem::path& zip)
      : socket_("fbarch" + std::to_string(getpid())) {
    std::ofstream script(dir_ / "run.sh");
    script << "export TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0\n"
           << "export HOME=" << ShellQuote(home.string()) << "\n"
           << ShellQuote(FB_ARCHIVE_PROBE) << " " << ShellQuote(zip.string()) << "\n"
           << "echo \"Ende $?\"\n"
           << "sleep 60\n";
    script.close();
    started_ = RunCommand(Tmux("new-session -d -x 80 -y 25 -s arc " +
                               ShellQuote("sh " + (dir_ / "run.sh").string()))) == 0;
  }
  ~TmuxArchiveWindow() { RunCommand(Tmux("kill-server") + " >/dev/null 2>&1"); }

  bool Started() const { return started_; }
  std::string Screen() const { return RunCapture(Tmux("capture-pane -p -t arc")); }
  void Send(const std::string& args) const { RunCommand(Tmux("send-keys -t arc " + args)); }
  bool WaitFor(const std::string& text, bool present = true) const {
    for (int i = 0; i < 400; ++i) {
      if ((Screen().find(text) != std::string::npos) == present) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }

 private:
  std::string Tmux(const std::string& args) const {
    return "tmux -u -f /dev/null -L " + socket_ + " " + args;
  }

  testing_support::TempDir dir_;
  std::string socket_;
  bool started_ = false;
};

TEST(ArchiveTerminal, MarkTwoMembersAndExtractThem) {
  FB_REQUIRE("tmux");
  testing_support::TempDir home;
  archive_test::ZipBuilder zip;
  zip.members = {archive_test::Stored("EINS.TXT", "erste Datei\r\n"),
                 archive_test::Stored("ZWEI.TXT", "zweite Datei\r\n"),
                 archive_test::Stored("DREI.TXT", "dritte Datei\r\n")};
  testing_support::WriteFileBytes(home / "P.ZIP", zip.Build());

  TmuxArchiveWindow t(home.path(), home / "P.ZIP");
  ASSERT_TRUE(t.Started());
  // The first pass offers every member; cancelled, the list is used.
  ASSERT_TRUE(t.WaitFor("3 von 3 Eintr\u00e4gen entpacken nach")) << t.Screen();
  t.Send("Escape");
  ASSERT_TRUE(t.WaitFor("Entpack-Ziel", false)) << t.Screen();
  t.Send("Space Down Space");  // marks the first and the third member
  t.Send("Enter");
  ASSERT_TRUE(t.WaitFor("2 von 3 Eintr\u00e4gen entpacken nach")) << t.Screen();
  t.Send("C-y");
  t.Send("-l " + ShellQuote("c:\\ziel"));
  t.Send("Enter");
  // A key typed while the run goes on would ask whether to stop it: wait
  // until the second file is there and the progress window has gone.
  const auto written = home / "ZIEL" / "DREI.TXT";
  for (int i = 0; i < 400 && !std::filesystem::exists(written); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  ASSERT_TRUE(t.WaitFor("ENTPACKEN", false)) << t.Screen();
  t.Send("Escape");
  ASSERT_TRUE(t.WaitFor("Ende 0")) << t.Screen();

  EXPECT_EQ(testing_support::ReadFileBytes(home / "ZIEL" / "EINS.TXT"), "erste Datei\r\n");
  EXPECT_EQ(testing_support::ReadFileBytes(home / "ZIEL" / "DREI.TXT"), "dritte Datei\r\n");
  EXPECT_FALSE(std::filesystem::exists(home / "ZIEL" / "ZWEI.TXT"));
}

}  // namespace
