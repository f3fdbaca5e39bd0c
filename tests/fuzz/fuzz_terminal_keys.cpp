// Arbitrary bytes typed into the terminal backend: the process's terminal
// is a pseudo-terminal of 80 x 25 (TERM=xterm, UTF-8, ESCDELAY=0) whose
// other side the target writes the input into, and the backend's key
// decoder (the terminal library's key sequences, the program's own
// bindings, Alt as ESC and a letter, mouse reports) turns it into events.
// Every event must be a key word or a mouse event inside the screen; input
// that is valid UTF-8 without ESC must give exactly the key words of its
// characters, one by one.
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "fuzz_check.h"
#include "kit/input/keyboard.h"
#include "kit/screen/backend.h"
#include "kit/terminal/terminal.h"
#include "kit/terminal/terminal_keys.h"

namespace {

struct Terminal {
  int master = -1;
  kit::TerminalBackend backend;
};

// Reads what the backend wrote to the terminal, so that it never blocks.
void Drain(int master) {
  char buf[4096];
  while (read(master, buf, sizeof buf) > 0) {
  }
}

Terminal& Open() {
  static Terminal* t = [] {
    setenv("TERM", "xterm", 1);
    setenv("ESCDELAY", "0", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    int master = -1, slave = -1;
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    FUZZ_CHECK(openpty(&master, &slave, nullptr, nullptr, &ws) == 0);
    FUZZ_CHECK(dup2(slave, STDIN_FILENO) >= 0 && dup2(slave, STDOUT_FILENO) >= 0);
    close(slave);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    auto* term = new Terminal;
    term->master = master;
    // The backend takes the ending signals; the fuzzer keeps its own
    // (its timeout is an alarm).
    constexpr int kSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,
                                SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM};
    struct sigaction saved[std::size(kSignals)];
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
      sigaction(kSignals[i], nullptr, &saved[i]);
    term->backend.Open();
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
      sigaction(kSignals[i], &saved[i], nullptr);
    // The terminal library reads the rest of a mouse report that has begun
    // without a time limit; a report cut short by the input must not hang
    // the run, so a read of the terminal never waits.
    fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    Drain(master);
    return term;
  }();
  return *t;
}

// The code points of valid UTF-8 (no overlong forms, no surrogates), or
// nothing.
std::optional<std::vector<char32_t>> DecodeUtf8(const std::uint8_t* p, std::size_t n) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < n;) {
    const std::uint8_t b = p[i];
    int len = b < 0x80             ? 1
              : (b & 0xE0) == 0xC0 ? 2
              : (b & 0xF0) == 0xE0 ? 3
              : (b & 0xF8) == 0xF0 ? 4
                                   : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > n) return std::nullopt;
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (p[i + k] & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Key input is short.
  if (size > 2048) return 0;
  Terminal& t = Open();
  std::vector<kit::InputEvent> events;
  // Polls until the terminal has no unread byte left: a poll may find
  // nothing while the terminal library still sorts bytes out.
  auto take = [&] {
    for (int idle = 0; idle < 1000;) {
      if (std::optional<kit::InputEvent> e = t.backend.Poll(kit::Wait::None())) {
        events.push_back(*e);
        continue;
      }
      int unread = 0;
      if (ioctl(STDIN_FILENO, FIONREAD, &unread) != 0 || unread == 0) break;
      ++idle;
    }
    Drain(t.master);
  };
  // Whatever the terminal cannot take yet goes in once the backend has
  // read what it holds.
  auto put = [&](const void* bytes, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    for (int tries = 0; n > 0 && tries < 100; ++tries) {
      const ssize_t w = write(t.master, p, n);
      if (w > 0) {
        p += w;
        n -= static_cast<std::size_t>(w);
      }
      take();
    }
    FUZZ_CHECK(n == 0);
  };
  put(data, size);
  // An 'm' and two CRs end what the input left half done (a mouse report,
  // the start of a UTF-8 sequence); once two Enters have come last, the
  // next input starts afresh.
  const std::size_t own = events.size();
  auto synced = [&] {
    const std::size_t n = events.size();
    return n >= own + 2 && !events[n - 1].isMouse && events[n - 1].key == kit::KeyEnter &&
           !events[n - 2].isMouse && events[n - 2].key == kit::KeyEnter;
  };
  for (int round = 0; round < 4 && !synced(); ++round) {
    put("m\r\r", 3);
    for (int poll = 0; poll < 20 && !synced(); ++poll) take();
  }
  FUZZ_CHECK(synced());
  events.resize(own);
  for (const kit::InputEvent& e : events) {
    if (e.isMouse)
      FUZZ_CHECK(e.mouse.row >= 1 && e.mouse.row <= 25 && e.mouse.col >= 1 && e.mouse.col <= 80);
    else
      FUZZ_CHECK(e.key != 0);
  }
  bool plain = true;
  for (std::size_t i = 0; i < size; ++i) plain = plain && data[i] != 0x1B;
  if (plain) {
    if (const auto chars = DecodeUtf8(data, size)) {
      std::vector<std::uint16_t> expected;
      for (char32_t c : *chars)
        if (std::optional<std::uint16_t> w = kit::WordForTerminalChar(c)) expected.push_back(*w);
      std::vector<std::uint16_t> got;
      for (const kit::InputEvent& e : events) {
        FUZZ_CHECK(!e.isMouse);
        got.push_back(e.key);
      }
      FUZZ_CHECK(got == expected);
    }
  }
  return 0;
}
