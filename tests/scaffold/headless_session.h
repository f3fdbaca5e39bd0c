// The tests' headless runs: the kit runs on the headless backend's virtual
// screen and clock, input comes from a script, and tests read the screen.
//
// A script is a queue of what the user does (keys, typing, mouse actions,
// waits, checks), delivered in order. Each item has a trigger:
//   when idle (the default): delivered only when the program waits for
//     input with nothing buffered, so scripted keys survive the flush of
//     the keyboard that every modal box does at each cycle;
//   now: delivered at the next poll (type-ahead, dropped by a flush);
//   at a virtual time, after n polls, or when a condition on the screen
//     holds: for keys pressed while the program works and only polls.
// The trigger is set by now(), at(), afterPolls() or when() just before
// the call that adds the items, and holds for that call only.
//
// When the program waits and the script has nothing left, ScriptExhausted
// is thrown with a dump of the screen; limits on virtual time and on the
// number of polls catch loops.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/screen/headless.h"
#include "kit/screen/pointer.h"

namespace kit {

// Limits of a scripted run, which catch loops.
struct ScriptLimits {
  std::int64_t timeLimitMs = 24LL * 3600 * 1000;
  std::uint64_t pollLimit = 20'000'000;
};

struct BeepRecord {
  int hz, ms;
  std::int64_t atMs;
};

class ScriptedBackend : public HeadlessBackend {
 public:
  explicit ScriptedBackend(HeadlessSetup setup = {}, ScriptLimits limits = {})
      : HeadlessBackend(setup), limits_(limits) {}

  // ---- Triggers for the items of the next call ----
  ScriptedBackend& now();
  ScriptedBackend& at(std::int64_t ms);
  ScriptedBackend& afterPolls(int n);
  ScriptedBackend& when(std::function<bool()> condition);

  // ---- Script ----
  ScriptedBackend& key(std::uint16_t word);
  ScriptedBackend& keys(std::initializer_list<std::uint16_t> words);
  // Code-page-437 characters, each as the key word of its key.
  ScriptedBackend& type(std::string_view text);
  ScriptedBackend& moveMouse(int row, int col);
  ScriptedBackend& press(int row, int col, int button = ButtonLeft);
  ScriptedBackend& release(int button = ButtonLeft);
  ScriptedBackend& click(int row, int col, int button = ButtonLeft);
  // Keeps the buttons down for ms of virtual time (held-button repeats
  // come from the ticks that pass).
  ScriptedBackend& hold(int ms);
  // Press at the first point, move along the rest, release at the last.
  ScriptedBackend& drag(const std::vector<std::pair<int, int>>& path, int button = ButtonLeft);
  ScriptedBackend& wait(int ms);
  ScriptedBackend& check(std::function<void()> fn);
  std::size_t pending() const { return items_.size(); }

  // ---- Inspection of the screen of the running kit ----
  std::uint8_t cell(int row, int col) const;
  std::uint8_t attr(int row, int col) const;
  // A row (or columns from..to of it) as code-page-437 bytes and as UTF-8.
  std::string rowText(int row, int from = 1, int to = 80) const;
  std::string rowUtf8(int row) const;
  // The cell as seen with the mouse pointer drawn over it.
  Cell shownCell(int row, int col) const;
  // The first place of text (code page 437) on the screen, as (row, col).
  std::optional<std::pair<int, int>> find(std::string_view text) const;
  bool contains(std::string_view text) const { return find(text).has_value(); }
  // The screen as text, with the attributes of each row, for failure messages.
  std::string dump() const;
  CursorState cursor() const;
  PointerState pointer() const;
  bool blink() const;
  const std::vector<BeepRecord>& beeps() const { return beeps_; }
  std::int64_t virtualTime() { return clock().NowMs(); }
  // Lets virtual time pass at once, as the program's own work would (for
  // hooks that run inside the program, outside the script).
  void passTime(std::int64_t ms) { clock().Delay(ms); }
  std::optional<int> exitCode() const { return exitCode_; }
  std::uint64_t polls() const { return polls_; }
  std::uint64_t presents() const { return presents_; }

  // ---- Backend: counts presentations, records beeps and the exit ----
  void Present(const ScreenBuffer&, const CursorState&, const PointerState&, Presentation) override;
  std::optional<InputEvent> Poll(Wait wait) override;
  void Beep(int hz, int ms) override;
  [[noreturn]] void ExitProgram(int code) override;

 private:
  enum class Trigger : std::uint8_t { Idle, Now, AtTime, AfterPolls, When };
  enum class ItemKind : std::uint8_t { Event, Wait, Check, Hold };
  struct Item {
    ItemKind kind = ItemKind::Event;
    InputEvent event;
    std::int64_t ms = 0;
    std::function<void()> fn;
    Trigger trigger = Trigger::Idle;
    std::int64_t at = 0;
    int polls = 0;
    std::function<bool()> condition;
  };

  ScriptedBackend& add(Item item);
  ScriptedBackend& addMouse(MouseAction action, int button, int row, int col);
  ScriptedBackend& addKey(std::uint16_t word);
  // A Wait or Hold item of ms milliseconds.
  ScriptedBackend& addTimed(ItemKind kind, int ms);
  void endCall() { next_ = Item{}; }
  void checkLimits();
  [[noreturn]] void fail(const std::string& why);
  // Runs the head item; returns its event if it has one.
  std::optional<InputEvent> run();

  ScriptLimits limits_;
  std::deque<Item> items_;
  Item next_;  // carries the trigger of the next call
  int headPolls_ = 0;
  bool holding_ = false;
  std::int64_t holdEnd_ = 0;
  int mouseRow_ = 1, mouseCol_ = 1;
  std::vector<BeepRecord> beeps_;
  std::optional<int> exitCode_;
  std::uint64_t polls_ = 0;
  std::uint64_t presents_ = 0;
};

// A headless kit run for one test: starts the kit on its backend and shuts
// it down at the end.
class HeadlessSession : public ScriptedBackend {
 public:
  explicit HeadlessSession(HeadlessSetup setup = {}, ScriptLimits limits = {});
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;
  ~HeadlessSession() override;
};

}  // namespace kit
