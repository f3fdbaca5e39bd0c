// Runs the terminal probe in tmux (xterm-256color), types keys and clicks,
// and reads the screen back; also the ways out: 'q', a signal, a terminal
// that is too small, output that is not a terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "common/test_support.h"
#include "common/tmux_session.h"

namespace {

using testing_support::RunCapture;
using testing_support::ShellQuote;

// The probe under a shell that reports its exit code afterwards, and
// whether the terminal has its echo and line editing back.
class TmuxProbe : public testing_support::TmuxSession {
 public:
  // env: further shell assignments for the probe, e.g. "TERM=linux".
  explicit TmuxProbe(int rows = 25, const std::string& env = "") : TmuxSession("fbkit") {
    std::string lines;
    if (!env.empty()) lines += "export " + env + "\n";
    lines +=
        RecordingPid({FB_TERMINAL_PROBE}) + "\n" +
        "echo \"Ende $?\"\n"
        "echo \"tty $(stty -a | tr ' ;' '\\n\\n' | grep -x -e -echo -e echo -e -icanon -e icanon"
        " | tr '\\n' ' ')\"\n";
    Start(lines, rows);
  }
};

// Whether the styled screen sets a colour other than the default.
bool HasColour(const std::string& styled) {
  for (std::size_t at = styled.find("\033["); at != std::string::npos;
       at = styled.find("\033[", at + 1)) {
    std::size_t end = styled.find('m', at);
    if (end == std::string::npos) break;
    std::string params = styled.substr(at + 2, end - at - 2) + ";";
    for (std::size_t p = 0, q; (q = params.find(';', p)) != std::string::npos; p = q + 1) {
      const std::string n = params.substr(p, q - p);
      if (n.size() == 2 && (n[0] == '3' || n[0] == '4') && n[1] != '9') return true;
    }
  }
  return false;
}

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
  pid_t pid = t.Pid();
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  EXPECT_TRUE(t.WaitFor("Ende 255")) << t.Screen();
  EXPECT_EQ(t.Screen().find("Tastenprobe"), std::string::npos) << t.Screen();
  EXPECT_TRUE(t.WaitFor("tty icanon echo")) << t.Screen();
}

// Every signal a user can send ends the program as SIGTERM does, and a
// second one before the program comes back still gives the terminal its
// settings back.
TEST(TerminalBackend, EverySignalAndASecondOneRestoreTheTerminal) {
  FB_REQUIRE("tmux");
  const std::vector<std::vector<int>> runs = {
      {SIGTERM, SIGINT}, {SIGQUIT}, {SIGUSR1}, {SIGALRM}, {SIGHUP, SIGHUP}};
  for (const auto& signals : runs) {
    SCOPED_TRACE(signals.front());
    TmuxProbe t;
    ASSERT_TRUE(t.Started());
    ASSERT_TRUE(t.WaitFor("Tastenprobe")) << t.Screen();
    pid_t pid = t.Pid();
    ASSERT_GT(pid, 0);
    for (int sig : signals) kill(pid, sig);
    EXPECT_TRUE(t.WaitFor("Ende 255")) << t.Screen();
    EXPECT_TRUE(t.WaitFor("tty icanon echo")) << t.Screen();
    EXPECT_EQ(t.Screen().find("Tastenprobe"), std::string::npos) << t.Screen();
    EXPECT_FALSE(HasColour(t.StyledScreen())) << "colours left on";
  }
}

// SIGPIPE is ignored: a write to a pipe without a reader fails instead, and
// the program goes on.
TEST(TerminalBackend, SigpipeDoesNotEndTheProgram) {
  FB_REQUIRE("tmux");
  TmuxProbe t;
  ASSERT_TRUE(t.Started());
  ASSERT_TRUE(t.WaitFor("Tastenprobe")) << t.Screen();
  pid_t pid = t.Pid();
  ASSERT_GT(pid, 0);
  kill(pid, SIGPIPE);
  t.Send("Up");
  EXPECT_TRUE(t.WaitFor("Taste 4800")) << t.Screen();
  t.Send("q");
  EXPECT_TRUE(t.WaitFor("Ende 0")) << t.Screen();
}

// A terminal that cannot place the cursor is refused as an unknown one.
// The sanitizers look for leaks here (the failed set-up), with the one
// known leak of the terminal library suppressed.
TEST(TerminalBackend, ATerminalWithoutCursorAddressingIsAScreenConflict) {
  FB_REQUIRE("tmux");
  const std::string leaks = " ASAN_OPTIONS=detect_leaks=1:exitcode=23 LSAN_OPTIONS=suppressions=" +
                            ShellQuote(FB_LSAN_SUPPRESSIONS) + ":print_suppressions=0";
  for (const char* term : {"TERM=dumb", "TERM=no-such-terminal"}) {
    SCOPED_TRACE(term);
    TmuxProbe t(25, term + leaks);
    ASSERT_TRUE(t.Started());
    EXPECT_TRUE(t.WaitFor("Ende 1")) << t.Screen();
    EXPECT_NE(t.Screen().find("Der Terminal-Typ (TERM) ist unbekannt."), std::string::npos)
        << t.Screen();
    EXPECT_EQ(t.Screen().find("LeakSanitizer"), std::string::npos) << t.Screen();
    EXPECT_TRUE(t.WaitFor("tty icanon echo")) << t.Screen();
  }
}

// Function keys in the forms terminals send whatever TERM names, with
// modifiers; an Esc delay from ESCDELAY.
TEST(TerminalBackend, FunctionKeysInEveryCommonFormAndTheEscDelay) {
  FB_REQUIRE("tmux");
  for (const char* term : {"TERM=linux", "TERM=xterm-256color", "TERM=vt100"}) {
    SCOPED_TRACE(term);
    TmuxProbe t(25, std::string(term) + " ESCDELAY=1500");
    ASSERT_TRUE(t.Started());
    ASSERT_TRUE(t.WaitFor("Tastenprobe")) << t.Screen();
    struct Case {
      const char* keys;
      const char* shown;
    } cases[] = {
        {"-H 1b 4f 50", "Taste 3B00"},              // F1, ESC O P
        {"-H 1b 4f 53", "Taste 3E00"},              // F4
        {"-H 1b 5b 5b 41", "Taste 3B00"},           // F1, ESC [ [ A
        {"-H 1b 5b 31 31 7e", "Taste 3B00"},        // F1, ESC [ 11 ~
        {"-H 1b 5b 31 35 7e", "Taste 3F00"},        // F5
        {"-H 1b 5b 32 34 7e", "Taste 8600"},        // F12
        {"-H 1b 5b 31 3b 32 50", "Taste 5400"},     // Shift-F1
        {"-H 1b 5b 31 3b 35 51", "Taste 5F00"},     // Ctrl-F2
        {"-H 1b 5b 31 3b 33 52", "Taste 6A00"},     // Alt-F3
        {"-H 1b 5b 31 37 3b 35 7e", "Taste 6300"},  // Ctrl-F6
        {"-H 1b 5b 32 33 3b 32 7e", "Taste 8700"},  // Shift-F11
        {"-H 1b 5b 32 34 3b 37 7e", "Taste 8C00"},  // Ctrl-Alt-F12: Alt
    };
    for (const Case& c : cases) {
      t.Send(c.keys);
      EXPECT_TRUE(t.WaitFor(c.shown)) << c.keys << "\n" << t.Screen();
      t.Send("-H 7a");  // 'z' between, so that each line is new
      EXPECT_TRUE(t.WaitFor("Taste 2C7A")) << t.Screen();
    }
    // An arrow key whose bytes arrive apart, within the delay.
    t.Send("-H 1b");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    t.Send("-H 5b 41");
    EXPECT_TRUE(t.WaitFor("Taste 4800")) << t.Screen();
    EXPECT_EQ(t.Screen().find("Taste 011B"), std::string::npos) << t.Screen();
  }
}

// After the terminal was smaller, the parts it cut off come back at once.
TEST(TerminalBackend, AResizeRepaintsTheWholeScreen) {
  FB_REQUIRE("tmux");
  TmuxProbe t;
  ASSERT_TRUE(t.Started());
  ASSERT_TRUE(t.WaitFor("\u255A")) << t.Screen();  // the frame's bottom row, at row 20
  t.Resize(12);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(t.Screen().find("\u255A"), std::string::npos) << t.Screen();
  t.Resize(25);
  EXPECT_TRUE(t.WaitFor("\u255A")) << t.Screen();
}

// NO_COLOR switches to monochrome only with a value.
TEST(TerminalBackend, AnEmptyNoColorKeepsTheColours) {
  FB_REQUIRE("tmux");
  struct Case {
    const char* env;
    bool colour;
  } cases[] = {{"NO_COLOR=", true}, {"NO_COLOR=1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env);
    TmuxProbe t(25, c.env);
    ASSERT_TRUE(t.Started());
    ASSERT_TRUE(t.WaitFor("Tastenprobe")) << t.Screen();
    const std::string styled = t.StyledScreen();
    EXPECT_EQ(HasColour(styled), c.colour) << styled;
  }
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
