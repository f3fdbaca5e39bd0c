#include "kit/terminal/terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <thread>
#include <unordered_map>

#include "base/cp437.h"
#include "base/end_tidy.h"
#include "kit/input/keyboard.h"
#include "kit/screen/colour_set.h"
#include "kit/terminal/terminal_colours.h"
#include "kit/terminal/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
// term.h defines names that clash with ordinary words.
#undef lines
#undef columns

namespace kit {
namespace {

// Long enough for the bytes of a key to arrive apart over a slow link.
constexpr int kEscDelayMs = 100;
constexpr std::int64_t kRefreshIntervalMs = 40;
constexpr int kSliceMs = 50;  // longest sleep or read between checks for signals

volatile std::sig_atomic_t g_signal = 0;
TerminalBackend::Impl* g_open = nullptr;

// The terminal settings before the screen opened, for every way out.
struct termios g_savedTty {};
volatile std::sig_atomic_t g_ttySaved = 0;

// The signals a user can send that end the program; each is handled alike.
// SIGPIPE is not among them: it is ignored, so that a printer FIFO whose
// reader went away fails the write (EPIPE) and only the printing ends.
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM};

void RestoreTty() {
  if (g_ttySaved) tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTty);
}

// Output that puts the terminal back as far as a signal handler can: mouse
// and keypad modes off, attributes reset, cursor shown, main screen back.
constexpr char kEmergencyReset[] =
    "\033[?1002l\033[?1006l\033[?1000l\033[?1l\033>\033[0m\033[?25h\033[?1049l\r\n";

void OnSignal(int sig) {
  if (g_signal != 0) {
    // A second signal: the program did not come back to the terminal.
    ssize_t n = write(STDOUT_FILENO, kEmergencyReset, sizeof kEmergencyReset - 1);
    (void)n;
    RestoreTty();  // tcsetattr is async-signal-safe
    // What the run made outside goes as it would have at a normal end.
    base::TidyNow(nullptr, base::TidyAllFiles, true);
    _exit(ExitBreak);
  }
  g_signal = sig;
}

// ESCDELAY as ncurses programs read it: milliseconds, else the default.
int EscDelayMs() {
  const char* e = std::getenv("ESCDELAY");
  if (!e || !*e) return kEscDelayMs;
  char* end = nullptr;
  const long v = std::strtol(e, &end, 10);
  return *end == 0 && v >= 0 && v <= 10000 ? static_cast<int>(v) : kEscDelayMs;
}

// A capability string of the terminal description, or null.
const char* Capability(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  return s && s != reinterpret_cast<const char*>(-1) && *s ? s : nullptr;
}

bool Utf8Locale() {
  const char* cs = nl_langinfo(CODESET);
  return cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

// The screen conflict report: two lines on standard error, exit code 1.
[[noreturn]] void ScreenConflict(const std::string& line1, const std::string& line2) {
  bool utf8 = Utf8Locale();
  auto out = [utf8](std::string s) {
    if (!utf8) {
      // Plain ASCII where the locale cannot show the German letters.
      std::string a;
      for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "\xC3\xB6") == 0) {
          a += "oe";
          ++i;
        } else if (s.compare(i, 2, "\xC3\x97") == 0) {
          a += "x";
          ++i;
        } else
          a += s[i];
      }
      s = a;
    }
    std::fputs(s.c_str(), stderr);
    std::fputc('\n', stderr);
  };
  out(line1);
  out(line2);
  std::fflush(stderr);
  std::exit(ExitReport);
}

class TerminalClock final : public base::Clock {
 public:
  std::int64_t NowMs() override { return steady_.NowMs(); }
  void Delay(std::int64_t ms) override;

 private:
  base::SteadyClock steady_;
};

}  // namespace

struct TerminalBackend::Impl {
  TerminalClock clock;
  SCREEN* screen = nullptr;
  bool open = false;
  bool utf8 = true;
  int colours = 0;  // 0: monochrome
  int rows = 25;
  std::vector<Cell> shown;  // what the terminal shows now
  std::vector<bool> shownValid;
  bool shownBlink = true;
  std::int64_t lastPresent = -1000;
  std::uint64_t lastVersion = ~0ULL;
  int cursorRow = -1, cursorCol = -1, cursorVis = -1;
  PointerState lastPointer;
  std::unordered_map<int, int> pairs;  // (fg, bg) -> pair number
  int nextPair = 1;
  std::unordered_map<int, std::uint16_t> keyWords;  // curses key code -> key word
  std::deque<InputEvent> pending;
  bool leftDown = false, rightDown = false;
  bool mouse = false;  // mouse reporting is on
  // The last picture presented, repainted whole after a resize.
  const ScreenBuffer* lastScreen = nullptr;
  CursorState lastCursor;
  bool repaintDue = false;

  void Start();
  void Stop();
  void SetupKeys();
  void DrawCell(int row, int col, const Cell& c, bool blink);
  int PairFor(int fg, int bg);
  void Decode(int r, wint_t ch);
  void DecodeMouse();
  void CheckSignal();
};

namespace {

void TerminalClock::Delay(std::int64_t ms) {
  std::int64_t end = NowMs() + ms;
  while (ms > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min<std::int64_t>(ms, kSliceMs)));
    if (g_signal && g_open) g_open->CheckSignal();
    ms = end - NowMs();
  }
}

void RestoreAtExit() {
  if (g_open) g_open->Stop();
}

std::terminate_handler g_previousTerminate = nullptr;
void RestoreOnTerminate() {
  if (g_open) g_open->Stop();
  if (g_previousTerminate) g_previousTerminate();
  std::abort();
}

}  // namespace

// The program ends without running destructors, but with the handlers
// registered by at_quick_exit (which tidy what the run made outside).
void TerminalBackend::Impl::CheckSignal() {
  if (!g_signal) return;
  Stop();
  std::quick_exit(ExitBreak);
}

void TerminalBackend::Impl::Start() {
  std::setlocale(LC_ALL, "");
  utf8 = Utf8Locale();
  if (!isatty(STDOUT_FILENO) || !isatty(STDIN_FILENO))
    ScreenConflict("Keine Terminal-Ausgabe.",
                   "Das Programm braucht ein Terminal mit mindestens 80 \xC3\x97 25 Zeichen.");
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0)
    ScreenConflict("Keine Terminal-Ausgabe.",
                   "Die Gr\xC3\xB6\xC3\x9F"
                   "e des Terminals ist nicht bekannt.");
  if (ws.ws_col < 80 || ws.ws_row < 25)
    ScreenConflict("Bildschirm zu klein: mindestens 80 \xC3\x97 25 Zeichen n\xC3\xB6tig.",
                   "Gefunden: " + std::to_string(ws.ws_col) + " \xC3\x97 " +
                       std::to_string(ws.ws_row) + " Zeichen.");
  if (tcgetattr(STDIN_FILENO, &g_savedTty) == 0) g_ttySaved = 1;
  screen = newterm(nullptr, stdout, stdin);
  if (!screen) ScreenConflict("Keine Terminal-Ausgabe.", "Der Terminal-Typ (TERM) ist unbekannt.");
  set_term(screen);
  if (!Capability("cup")) {
    // Without cursor addressing nothing can be drawn in place.
    endwin();
    delscreen(screen);
    screen = nullptr;
    RestoreTty();
    ScreenConflict("Keine Terminal-Ausgabe.", "Der Terminal-Typ (TERM) ist unbekannt.");
  }
  open = true;
  g_open = this;
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(EscDelayMs());
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  rows = LINES;
  // NO_COLOR counts only with a value.
  const char* noColour = std::getenv("NO_COLOR");
  if (has_colors() && !(noColour && *noColour)) {
    start_color();
    colours = COLORS >= 256 ? 256 : COLORS >= 16 ? 16 : 8;
  }
  // Mouse reporting only where the description knows the mouse.
  mouse = Capability("kmous") != nullptr;
  if (mouse) {
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
    mouseinterval(0);
    // Motion reports while a button is held (drags, held scroll arrows).
    std::fputs("\033[?1002h", stdout);
    std::fflush(stdout);
  }
  SetupKeys();
  shown.assign(static_cast<std::size_t>(rows) * 80, Cell{});
  shownValid.assign(shown.size(), false);

  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  for (int sig : kEndingSignals) sigaction(sig, &sa, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  static bool hooks = false;
  if (!hooks) {
    hooks = true;
    std::atexit(RestoreAtExit);
    g_previousTerminate = std::set_terminate(RestoreOnTerminate);
  }
}

void TerminalBackend::Impl::Stop() {
  if (!open) return;
  open = false;
  if (g_open == this) g_open = nullptr;
  if (mouse) {
    std::fputs("\033[?1002l", stdout);
    mousemask(0, nullptr);
    mouse = false;
  }
  curs_set(1);
  attrset(A_NORMAL);
  keypad(stdscr, FALSE);
  endwin();
  std::fflush(stdout);
  delscreen(screen);
  screen = nullptr;
  lastScreen = nullptr;
  RestoreTty();
}

void TerminalBackend::Impl::SetupKeys() {
  auto map = [this](int code, std::uint16_t word) { keyWords[code] = word; };
  map(KEY_UP, KeyUp);
  map(KEY_DOWN, KeyDown);
  map(KEY_LEFT, KeyLeft);
  map(KEY_RIGHT, KeyRight);
  map(KEY_HOME, KeyHome);
  map(KEY_END, KeyEnd);
  map(KEY_PPAGE, KeyPgUp);
  map(KEY_NPAGE, KeyPgDn);
  map(KEY_IC, KeyIns);
  map(KEY_DC, KeyDel);
  map(KEY_BTAB, KeyShiftTab);
  map(KEY_ENTER, KeyEnter);
  map(KEY_BACKSPACE, KeyBackspace);
  map(KEY_SR, KeyShiftUp);
  map(KEY_SF, KeyShiftDown);
  map(KEY_A1, KeyHome);
  map(KEY_A3, KeyPgUp);
  map(KEY_C1, KeyEnd);
  map(KEY_C3, KeyPgDn);
  for (int n = 1; n <= 12; ++n) map(KEY_F(n), WordForFunctionKey(n));

  int nextCode = KEY_MAX + 1;
  auto bind = [&](const char* seq, std::uint16_t word, bool keepExisting) {
    if (!seq || seq == reinterpret_cast<const char*>(-1) || !*seq) return;
    int code = key_defined(seq);
    if (code > 0) {
      if (!keepExisting || !keyWords.count(code)) keyWords[code] = word;
      return;
    }
    if (code < 0) return;  // a prefix of another key
    while (has_key(nextCode)) ++nextCode;
    if (define_key(seq, nextCode) == OK) keyWords[nextCode++] = word;
  };
  // Modified keys named by the terminal description.
  struct Named {
    const char* cap;
    NamedKey key;
  } named[] = {{"kLFT5", NamedKey::CtrlLeft}, {"kRIT5", NamedKey::CtrlRight},
               {"kPRV5", NamedKey::CtrlPgUp}, {"kNXT5", NamedKey::CtrlPgDn},
               {"kHOM5", NamedKey::CtrlHome}, {"kEND5", NamedKey::CtrlEnd},
               {"kpADD", NamedKey::GreyPlus}, {"kpSUB", NamedKey::GreyMinus},
               {"kpMUL", NamedKey::GreyStar}, {"kpDIV", NamedKey::GreySlash},
               {"kri", NamedKey::ShiftUp},    {"kind", NamedKey::ShiftDown}};
  for (const Named& n : named) {
    char* s = tigetstr(const_cast<char*>(n.cap));
    bind(s, WordForNamedKey(n.key), false);
  }
  // The keypad in application mode, where the description does not name it.
  bind("\033Ok", KeyGreyPlus, true);
  bind("\033Om", KeyGreyMinus, true);
  bind("\033Oj", 0x372A, true);
  bind("\033Oo", 0xE02F, true);
  bind("\033OM", KeyEnter, true);
  bind("\033On", KeyWordForChar('.'), true);
  for (int d = 0; d <= 9; ++d) {
    char seq[4] = {'\033', 'O', static_cast<char>('p' + d), 0};
    bind(seq, KeyWordForChar(static_cast<std::uint8_t>('0' + d)), true);
  }
  // Ctrl and arrow or page keys as xterm sends them, for descriptions
  // without the names.
  bind("\033[1;5D", KeyCtrlLeft, true);
  bind("\033[1;5C", KeyCtrlRight, true);
  bind("\033[5;5~", KeyCtrlPgUp, true);
  bind("\033[6;5~", KeyCtrlPgDn, true);
  bind("\033[1;5H", KeyCtrlHome, true);
  bind("\033[1;5F", KeyCtrlEnd, true);
  bind("\033[1;2A", KeyShiftUp, true);
  bind("\033[1;2B", KeyShiftDown, true);
  // The editing and cursor keys in the forms other terminals (and terminal
  // multiplexers) send when they differ from the description in TERM;
  // unknown, they would arrive as Esc and stray characters.
  struct Fallback {
    const char* seq;
    std::uint16_t word;
  } fallbacks[] = {
      {"\033[1~", KeyHome}, {"\033[7~", KeyHome}, {"\033[H", KeyHome},  {"\033OH", KeyHome},
      {"\033[4~", KeyEnd},  {"\033[8~", KeyEnd},  {"\033[F", KeyEnd},   {"\033OF", KeyEnd},
      {"\033[2~", KeyIns},  {"\033[3~", KeyDel},  {"\033[5~", KeyPgUp}, {"\033[6~", KeyPgDn},
      {"\033[A", KeyUp},    {"\033[B", KeyDown},  {"\033[C", KeyRight}, {"\033[D", KeyLeft},
      {"\033OA", KeyUp},    {"\033OB", KeyDown},  {"\033OC", KeyRight}, {"\033OD", KeyLeft},
  };
  for (const Fallback& f : fallbacks) bind(f.seq, f.word, true);
  // Function keys in the common forms, plain and with modifiers, whatever
  // the description says: ESC O P to ESC O S, ESC [ [ A to ESC [ [ E,
  // ESC [ n ~, ESC [ 1 ; m P to S and ESC [ n ; m ~.
  for (int n = 1; n <= 4; ++n) {
    const char last = static_cast<char>('P' + n - 1);
    bind((std::string("\033O") + last).c_str(), WordForFunctionKey(n), true);
    for (int m = 2; m <= 8; ++m)
      bind((std::string("\033[1;") + std::to_string(m) + last).c_str(), WordForFunctionKey(n, m),
           true);
  }
  for (int n = 1; n <= 5; ++n)
    bind((std::string("\033[[") + static_cast<char>('A' + n - 1)).c_str(), WordForFunctionKey(n),
         true);
  for (int code = 11; code <= 24; ++code) {
    const int n = FunctionKeyOfTildeCode(code);
    if (n == 0) continue;
    const std::string head = "\033[" + std::to_string(code);
    bind((head + "~").c_str(), WordForFunctionKey(n), true);
    for (int m = 2; m <= 8; ++m)
      bind((head + ";" + std::to_string(m) + "~").c_str(), WordForFunctionKey(n, m), true);
  }
}

int TerminalBackend::Impl::PairFor(int fg, int bg) {
  int key = fg * 1024 + bg;
  auto it = pairs.find(key);
  if (it != pairs.end()) return it->second;
  if (nextPair >= COLOR_PAIRS) return 0;
  int n = nextPair++;
  init_pair(static_cast<short>(n), static_cast<short>(fg), static_cast<short>(bg));
  pairs[key] = n;
  return n;
}

namespace {

// A stand-in from the line-drawing set where the locale has no Unicode.
chtype AsciiGlyph(std::uint8_t b) {
  if (b >= 0x20 && b < 0x7F) return b;
  switch (b) {
    case 0xB3:
    case 0xBA:
    case 0xB4:
    case 0xB5:
    case 0xB6:
    case 0xB9:
    case 0xC3:
    case 0xC6:
    case 0xC7:
    case 0xCC: return (b == 0xB3 || b == 0xBA) ? ACS_VLINE : (b < 0xC0 ? ACS_RTEE : ACS_LTEE);
    case 0xC4:
    case 0xCD: return ACS_HLINE;
    case 0xDA:
    case 0xC9:
    case 0xD5:
    case 0xD6: return ACS_ULCORNER;
    case 0xBF:
    case 0xBB:
    case 0xB7:
    case 0xB8: return ACS_URCORNER;
    case 0xC0:
    case 0xC8:
    case 0xD3:
    case 0xD4: return ACS_LLCORNER;
    case 0xD9:
    case 0xBC:
    case 0xBD:
    case 0xBE: return ACS_LRCORNER;
    case 0xB0:
    case 0xB1:
    case 0xB2: return ACS_CKBOARD;
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
    case 0xFE: return ACS_BLOCK;
    case 0x18:
    case 0x1E: return ACS_UARROW;
    case 0x19:
    case 0x1F: return ACS_DARROW;
    case 0x1A:
    case 0x10: return ACS_RARROW;
    case 0x1B:
    case 0x11: return ACS_LARROW;
    case 0x04: return ACS_DIAMOND;
    case 0x00:
    case 0xFF: return ' ';
    default: return '?';
  }
}

}  // namespace

void TerminalBackend::Impl::DrawCell(int row, int col, const Cell& c, bool blink) {
  TerminalLook look = LookOf(c.attr, blink, colours);
  attr_t a = A_NORMAL;
  if (look.bold) a |= A_BOLD;
  if (look.blink) a |= A_BLINK;
  if (look.reverse) a |= A_REVERSE;
  if (look.underline) a |= A_UNDERLINE;
  short pair = colours > 0 ? static_cast<short>(PairFor(look.fg, look.bg)) : 0;
  std::uint8_t ch = look.blank ? ' ' : c.ch;
  if (utf8) {
    wchar_t wc[2] = {static_cast<wchar_t>(base::Cp437ToUnicode(ch)), 0};
    cchar_t cc;
    setcchar(&cc, wc, a, pair, nullptr);
    mvadd_wch(row - 1, col - 1, &cc);
  } else {
    mvaddch(row - 1, col - 1, AsciiGlyph(ch) | a | COLOR_PAIR(pair));
  }
}

void TerminalBackend::Impl::Decode(int r, wint_t ch) {
  if (r == KEY_CODE_YES) {
    int code = static_cast<int>(ch);
    if (code == KEY_MOUSE) {
      DecodeMouse();
      return;
    }
    if (code == KEY_RESIZE) {
      // The 80 x ScreenRows area stays; repaint all of it now, also the
      // parts a smaller terminal had cut off.
      shownValid.assign(shownValid.size(), false);
      clearok(stdscr, TRUE);
      repaintDue = true;
      return;
    }
    auto it = keyWords.find(code);
    if (it != keyWords.end()) pending.push_back(InputEvent::Key(it->second));
    return;
  }
  if (ch == 0x1B) {
    // ESC and a letter or digit within the escape delay: Alt and that key.
    wtimeout(stdscr, 0);
    wint_t next = 0;
    int r2 = wget_wch(stdscr, &next);
    if (r2 == OK && next < 0x80 && std::isalnum(static_cast<int>(next))) {
      if (std::uint16_t alt = AltKeyWord(static_cast<char>(next))) {
        pending.push_back(InputEvent::Key(alt));
        return;
      }
    }
    pending.push_back(InputEvent::Key(KeyEsc));
    if (r2 != ERR) Decode(r2, next);
    return;
  }
  if (std::optional<std::uint16_t> w = WordForTerminalChar(static_cast<char32_t>(ch)))
    pending.push_back(InputEvent::Key(*w));
}

void TerminalBackend::Impl::DecodeMouse() {
  MEVENT ev{};
  if (getmouse(&ev) != OK) return;  // one report per KEY_MOUSE
  MouseInput m;
  m.row = std::max(1, std::min(ev.y + 1, rows));
  m.col = std::max(1, std::min(ev.x + 1, 80));
  auto push = [&](MouseAction action, int button) {
    m.action = action;
    m.button = button;
    pending.push_back(InputEvent::Mouse(m));
  };
  const mmask_t b = ev.bstate;
  bool moved = (b & REPORT_MOUSE_POSITION) != 0 || b == 0;
  // A click reports both edges; a press report for a button already down is
  // a move with it held.
  auto press = [&](bool& down, mmask_t pressed, mmask_t clicks, int button) {
    if (!(b & (pressed | clicks))) return;
    if (down && (b & pressed)) {
      moved = true;
    } else {
      down = true;
      push(MouseAction::Press, button);
    }
  };
  auto release = [&](bool& down, mmask_t released, mmask_t clicks, int button) {
    if (!(b & (released | clicks))) return;
    down = false;
    push(MouseAction::Release, button);
  };
  constexpr mmask_t kLeftClicks = BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED;
  constexpr mmask_t kRightClicks = BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED;
  press(leftDown, BUTTON1_PRESSED, kLeftClicks, ButtonLeft);
  press(rightDown, BUTTON3_PRESSED, kRightClicks, ButtonRight);
  release(leftDown, BUTTON1_RELEASED, kLeftClicks, ButtonLeft);
  release(rightDown, BUTTON3_RELEASED, kRightClicks, ButtonRight);
  if (moved) push(MouseAction::Move, 0);
}

TerminalBackend::TerminalBackend() : impl_(std::make_unique<Impl>()) {}

TerminalBackend::~TerminalBackend() { Close(); }

void TerminalBackend::Open() {
  impl_->Start();
  info_.rows = impl_->rows;
  info_.colour = impl_->colours > 0;
  info_.mouse = impl_->mouse && has_mouse();
}

void TerminalBackend::Close() {
  if (impl_) impl_->Stop();
}

void TerminalBackend::Present(const ScreenBuffer& screen, const CursorState& cursor,
                              const PointerState& pointer, Presentation how) {
  Impl& m = *impl_;
  m.CheckSignal();
  if (!m.open) return;
  m.lastScreen = &screen;
  m.lastCursor = cursor;
  m.repaintDue = false;
  std::int64_t now = m.clock.NowMs();
  if (how == Presentation::IfDue && now - m.lastPresent < kRefreshIntervalMs) return;
  bool blink = BlinkOn();
  bool pointerMoved = pointer.shown != m.lastPointer.shown || pointer.row != m.lastPointer.row ||
                      pointer.col != m.lastPointer.col ||
                      pointer.cursorMask != m.lastPointer.cursorMask ||
                      pointer.screenMask != m.lastPointer.screenMask;
  if (blink != m.shownBlink) {
    m.shownValid.assign(m.shownValid.size(), false);
    m.shownBlink = blink;
  }
  bool changed = false;
  if (screen.Version() != m.lastVersion || pointerMoved || !m.shownValid.empty()) {
    int rows = std::min(screen.Rows(), m.rows);
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= 80; ++c) {
        Cell cell = screen.At(r, c);
        if (pointer.shown && pointer.row == r && pointer.col == c)
          cell = PointerCell(cell, pointer);
        std::size_t i = static_cast<std::size_t>(r - 1) * 80 + static_cast<std::size_t>(c - 1);
        if (m.shownValid[i] && m.shown[i] == cell) continue;
        m.DrawCell(r, c, cell, blink);
        m.shown[i] = cell;
        m.shownValid[i] = true;
        changed = true;
      }
    }
    m.lastVersion = screen.Version();
    m.lastPointer = pointer;
  }
  int vis = cursor.shape == CursorShape::Hidden ? 0 : (cursor.shape == CursorShape::Normal ? 1 : 2);
  if (vis != m.cursorVis) {
    curs_set(vis);
    m.cursorVis = vis;
    changed = true;
  }
  if (changed || cursor.row != m.cursorRow || cursor.col != m.cursorCol) {
    move(cursor.row - 1, cursor.col - 1);
    m.cursorRow = cursor.row;
    m.cursorCol = cursor.col;
    refresh();
  }
  m.lastPresent = now;
}

std::optional<InputEvent> TerminalBackend::Poll(Wait wait) {
  Impl& m = *impl_;
  for (;;) {
    m.CheckSignal();
    if (!m.pending.empty()) {
      InputEvent e = m.pending.front();
      m.pending.pop_front();
      return e;
    }
    if (!m.open) return std::nullopt;
    int t = 0;
    if (wait.kind == Wait::Kind::Block) t = kSliceMs;
    if (wait.kind == Wait::Kind::Until)
      t = static_cast<int>(std::clamp<std::int64_t>(wait.untilMs - m.clock.NowMs(), 0, kSliceMs));
    wtimeout(stdscr, t);
    wint_t ch = 0;
    int r = wget_wch(stdscr, &ch);
    if (r == ERR) {
      if (wait.kind == Wait::Kind::None) return std::nullopt;
      if (wait.kind == Wait::Kind::Until && m.clock.NowMs() >= wait.untilMs) return std::nullopt;
      continue;
    }
    m.Decode(r, ch);
    if (m.repaintDue && m.lastScreen)
      Present(*m.lastScreen, m.lastCursor, m.lastPointer, Presentation::Now);
    if (m.pending.empty() && wait.kind == Wait::Kind::None) continue;
  }
}

base::Clock& TerminalBackend::GetClock() { return impl_->clock; }

void TerminalBackend::Beep(int, int) {
  if (impl_->open) ::beep();
}

void TerminalBackend::ExitProgram(int code) {
  Close();
  std::exit(code);
}

}  // namespace kit
