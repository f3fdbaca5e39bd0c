// Runs the terminal probe in tmux (xterm-256color), types keys and clicks,
// and reads the screen back; also the ways out: 'q', a signal, a terminal
// that is too small, output that is not a terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "common/test_support.h"

namespace {

using testing_support::RunCapture;
using testing_support::RunCommand;
using testing_support::ShellQuote;

class TmuxProbe {
 public:
  explicit TmuxProbe(int rows = 25) : socket_("fbkit" + std::to_string(getpid())) {
    // The probe runs under a shell that reports its exit code afterwards.
    std::ofstream script(dir_ / "run.sh");
    script << "export TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0\n"
           << "sh -c 'echo $$ > \"$1\"; exec \"$2\"' sh " << ShellQuote((dir_ / "pid").string())
           << " " << ShellQuote(FB_TERMINAL_PROBE) << "\n"
           << "echo \"Ende $?\"\n"
           << "sleep 60\n";
    script.close();
    started_ = RunCommand(Tmux("new-session -d -x 80 -y " + std::to_string(rows) + " -s probe " +
                               ShellQuote("sh " + (dir_ / "run.sh").string()))) == 0;
  }
  ~TmuxProbe() { RunCommand(Tmux("kill-server") + " >/dev/null 2>&1"); }

  bool Started() const { return started_; }
  std::string Screen() const { return RunCapture(Tmux("capture-pane -p -t probe")); }
  void Send(const std::string& args) const { RunCommand(Tmux("send-keys -t probe " + args)); }
  // Waits (at most about ten seconds) until the screen shows text.
  bool WaitFor(const std::string& text) const {
    for (int i = 0; i < 400; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }
  pid_t ProbePid() const {
    std::ifstream in(dir_ / "pid");
    pid_t pid = 0;
    in >> pid;
    return pid;
  }

 private:
  std::string Tmux(const std::string& args) const {
    return "tmux -u -f /dev/null -L " + socket_ + " " + args;
  }

  testing_support::TempDir dir_;
  std::string socket_;
  bool started_ = false;
};

TEST(TerminalBackend, FramesGlyphsAndKeyWordsInTmux) {
  FB_REQUIRE("tmux");
  TmuxProbe t;
  ASSERT_TRUE(t.Started());
  ASSERT_TRUE(t.WaitFor("Tastenprobe")) << t.Screen();
  std::string screen = t.Screen();
  for (const char* glyph :
       {"\u2554", "\u2550", "\u2557", "\u2551", "\u255A", "\u255D",  // the double frame
        "\u25B2", "\u25BC", "\u2195", "\u2592"})                     // scroll bar
    EXPECT_NE(screen.find(glyph), std::string::npos) << glyph << "\n" << screen;

  struct Case {
    const char* keys;  // send-keys arguments
    const char* shown;
  } cases[] = {
      {"Up", "Taste 4800"},
      {"Home", "Taste 4700"},
      {"End", "Taste 4F00"},
      {"-H 1b 5b 34 7e", "Taste 4F00"},  // End as other terminals send it
      {"-H 1b 5b 31 7e", "Taste 4700"},  // Home likewise
      {"DC", "Taste 5300"},
      {"PPage", "Taste 4900"},
      {"C-PPage", "Taste 8400"},
      {"F1", "Taste 3B00"},
      {"F6", "Taste 4000"},
      {"M-h", "Taste 2300"},
      {"Tab", "Taste 0F09"},
      {"BTab", "Taste 0F00"},
      {"Escape", "Taste 011B"},
      {"Enter", "Taste 1C0D"},
      {"BSpace", "Taste 0E08"},
      {"-H 1b 4f 6b", "Taste 4E2B"},                              // grey '+', application keypad
      {"-H c3 a4", "Taste 0084"},                                 // 'ä' as UTF-8
      {"-H 1b 5b 3c 30 3b 31 32 3b 36 4d", "Maus EF00 6,12"},     // left press at row 6, column 12
      {"-H 1b 5b 3c 33 32 3b 31 34 3b 37 4d", "Maus E700 7,14"},  // moved with it held
      {"-H 1b 5b 3c 30 3b 31 34 3b 37 6d", "Maus los"},
      {"-H 1b 5b 3c 32 3b 35 3b 34 4d", "Maus EE00 4,5"},  // right button

  };
  for (const Case& c : cases) {
    t.Send(c.keys);
    EXPECT_TRUE(t.WaitFor(c.shown)) << c.keys << "\n" << t.Screen();
  }
  t.Send("q");
  EXPECT_TRUE(t.WaitFor("Ende 0")) << t.Screen();
  EXPECT_EQ(t.Screen().find("Tastenprobe"), std::string::npos) << "the terminal was not restored";
}

TEST(TerminalBackend, SignalRestoresTheTerminalAndEndsWith255) {
  FB_REQUIRE("tmux");
  TmuxProbe t;
  ASSERT_TRUE(t.Started());
  ASSERT_TRUE(t.WaitFor("Tastenprobe")) << t.Screen();
  pid_t pid = t.ProbePid();
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  EXPECT_TRUE(t.WaitFor("Ende 255")) << t.Screen();
  EXPECT_EQ(t.Screen().find("Tastenprobe"), std::string::npos) << t.Screen();
}

TEST(TerminalBackend, TerminateRestoresTheTerminal) {
  FB_REQUIRE("tmux");
  TmuxProbe t;
  ASSERT_TRUE(t.Started());
  ASSERT_TRUE(t.WaitFor("Tastenprobe")) << t.Screen();
  t.Send("x");
  EXPECT_TRUE(t.WaitFor("Ende 1")) << t.Screen();
  EXPECT_EQ(t.Screen().find("Tastenprobe"), std::string::npos) << t.Screen();
}

TEST(TerminalBackend, TooSmallTerminalIsAScreenConflict) {
  FB_REQUIRE("tmux");
  TmuxProbe t(24);
  ASSERT_TRUE(t.Started());
  EXPECT_TRUE(t.WaitFor("Ende 1")) << t.Screen();
  std::string screen = t.Screen();
  EXPECT_NE(screen.find("Bildschirm zu klein: mindestens 80 \u00D7 25 Zeichen n\u00F6tig."),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("80 \u00D7 24"), std::string::npos) << screen;
}

TEST(TerminalBackend, OutputThatIsNotATerminalIsAScreenConflict) {
  int status = 0;
  std::string err =
      RunCapture(std::string(FB_TERMINAL_PROBE) + " 2>&1 >/dev/null </dev/null", &status);
  EXPECT_NE(err.find("Keine Terminal-Ausgabe."), std::string::npos) << err;
  EXPECT_EQ(status, 1);
}

}  // namespace
