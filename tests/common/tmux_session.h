// A program run under sh in a tmux server of its own: 80 columns, UTF-8,
// the xterm-256color terminal, leaks not reported. Keys go in as tmux
// names them, and the screen comes back as text.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/test_support.h"

namespace testing_support {

class TmuxSession {
 public:
  // name: the socket's prefix (the process id and a count follow).
  explicit TmuxSession(const std::string& name);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // A private folder for the session's files (the script, the pid file).
  const std::filesystem::path& Dir() const { return dir_.path(); }
  // The shell line that runs argv with its process id in the pid file.
  std::string RecordingPid(const std::vector<std::string>& argv) const;
  // Writes the script (the shell lines after the environment's, then a
  // pause that keeps the pane open) and starts it in a window of rows.
  void Start(const std::string& lines, int rows = 25);

  bool Started() const { return started_; }
  std::string Screen() const;
  // The screen with its colour and attribute sequences.
  std::string StyledScreen() const;
  void Send(const std::string& keys) const;
  void Resize(int rows) const;
  // Waits (at most about fifteen seconds) until the screen shows text, or
  // no longer shows it when present is false.
  bool WaitFor(const std::string& text, bool present = true) const;
  bool WaitGone(const std::string& text) const { return WaitFor(text, false); }
  // The process id RecordingPid wrote; 0 while there is none.
  pid_t Pid() const;

 private:
  std::string Tmux(const std::string& args) const;

  static inline int count_ = 0;  // a server of its own for every session
  TempDir dir_;
  std::string socket_;
  bool started_ = false;
};

}  // namespace testing_support
