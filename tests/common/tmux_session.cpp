/*
 * Drives a program in a detached tmux session of 80 columns. Start writes a script and runs it
 * there, Send and Resize act on it, and Screen and WaitFor read the pane. Each object has its own
 * server socket, named from the process id and a counter, so sessions do not meet.
 */
#include "common/tmux_session.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace testing_support {

TmuxSession::TmuxSession(const std::string& name)
    : socket_(name + std::to_string(getpid()) + "-" + std::to_string(++count_)) {}

TmuxSession::~TmuxSession() { RunCommand(Tmux("kill-server") + " >/dev/null 2>&1"); }

std::string TmuxSession::RecordingPid(const std::vector<std::string>& argv) const {
  // The inner shell writes its own process id and then execs the program, which keeps that id. The
  // word sh after the script fills $0, so the pid file is $1.
  std::string line =
      "sh -c 'echo $$ > \"$1\"; shift; exec \"$@\"' sh " + ShellQuote((Dir() / "pid").string());
  for (const std::string& arg : argv) line += " " + ShellQuote(arg);
  return line;
}

void TmuxSession::Start(const std::string& lines, int rows) {
  std::ofstream script(Dir() / "run.sh");
  // The final sleep keeps the pane alive after the given lines end.
  script << "export TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0\n"
         << lines << "sleep 60\n";
  script.close();
  started_ = RunCommand(Tmux("new-session -d -x 80 -y " + std::to_string(rows) + " -s main " +
                             ShellQuote("sh " + (Dir() / "run.sh").string()))) == 0;
}

std::string TmuxSession::Screen() const { return RunCapture(Tmux("capture-pane -p -t main")); }

std::string TmuxSession::StyledScreen() const {
  return RunCapture(Tmux("capture-pane -e -p -t main"));
}

void TmuxSession::Send(const std::string& keys) const {
  RunCommand(Tmux("send-keys -t main " + keys));
}

void TmuxSession::Resize(int rows) const {
  RunCommand(Tmux("resize-window -t main -x 80 -y " + std::to_string(rows)));
}

bool TmuxSession::WaitFor(const std::string& text, bool present) const {
  // 600 rounds of 25 ms wait at least 15 seconds before giving up.
  for (int i = 0; i < 600; ++i) {
    if ((Screen().find(text) != std::string::npos) == present) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

pid_t TmuxSession::Pid() const {
  std::ifstream in(Dir() / "pid");
  // Stays 0 while the file is absent or empty.
  pid_t pid = 0;
  in >> pid;
  return pid;
}

std::string TmuxSession::Tmux(const std::string& args) const {
  return "tmux -u -f /dev/null -L " + socket_ + " " + args;
}

}  // namespace testing_support
