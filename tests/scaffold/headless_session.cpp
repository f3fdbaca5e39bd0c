/*
 * Feeds a scripted queue of input to the program under a virtual clock and gives tests a view of
 * the screen. The builder calls stamp each item with the pending trigger and append it; Poll later
 * takes items from the front, on the program's own call, and moves the clock instead of sleeping.
 * A blocking wait that the script cannot satisfy, or a passed limit, throws with a dump of the
 * screen.
 */
#include "scaffold/headless_session.h"

#include <cstdio>

#include "base/cp437.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/kit.h"
#include "kit/screen/crt.h"
#include "kit/screen/pointer.h"
#include "kit/screen/screen.h"

namespace kit {

// ---- Triggers ----

ScriptedBackend& ScriptedBackend::now() {
  // The trigger setters queue nothing; they only fill next_, which add copies into the items that
  // follow.
  next_.trigger = Trigger::Now;
  return *this;
}

ScriptedBackend& ScriptedBackend::at(std::int64_t ms) {
  // An absolute time on the virtual clock, not a delay from the previous item.
  next_.trigger = Trigger::AtTime;
  next_.at = ms;
  return *this;
}

ScriptedBackend& ScriptedBackend::afterPolls(int n) {
  // Counts polls made while the item heads the queue. With n = 3 two non-blocking polls come back
  // empty and the third delivers; a blocking poll delivers at once.
  next_.trigger = Trigger::AfterPolls;
  next_.polls = n;
  return *this;
}

ScriptedBackend& ScriptedBackend::when(std::function<bool()> condition) {
  next_.trigger = Trigger::When;
  next_.condition = std::move(condition);
  return *this;
}

// ---- Script ----

ScriptedBackend& ScriptedBackend::add(Item item) {
  item.trigger = next_.trigger;
  item.at = next_.at;
  item.polls = next_.polls;
  // Copied, not moved, because one builder call may add several items under the same condition.
  item.condition = next_.condition;
  items_.push_back(std::move(item));
  return *this;
}

ScriptedBackend& ScriptedBackend::addMouse(MouseAction action, int button, int row, int col) {
  Item it;
  it.event = InputEvent::Mouse(MouseInput{action, button, row, col});
  return add(std::move(it));
}

ScriptedBackend& ScriptedBackend::addKey(std::uint16_t word) {
  Item it;
  it.event = InputEvent::Key(word);
  return add(std::move(it));
}

ScriptedBackend& ScriptedBackend::addTimed(ItemKind kind, int ms) {
  Item it;
  it.kind = kind;
  it.ms = ms;
  return add(std::move(it));
}

ScriptedBackend& ScriptedBackend::key(std::uint16_t word) {
  addKey(word);
  endCall();
  return *this;
}

ScriptedBackend& ScriptedBackend::keys(std::initializer_list<std::uint16_t> words) {
  // endCall follows the loop, so all the words carry the same trigger.
  for (std::uint16_t w : words) addKey(w);
  endCall();
  return *this;
}

ScriptedBackend& ScriptedBackend::type(std::string_view text) {
  // One key word per byte, so a character encoded in two bytes would give two keys.
  for (char c : text) addKey(KeyWordForChar(static_cast<std::uint8_t>(c)));
  endCall();
  return *this;
}

ScriptedBackend& ScriptedBackend::moveMouse(int row, int col) {
  addMouse(MouseAction::Move, 0, row, col);
  endCall();
  return *this;
}

ScriptedBackend& ScriptedBackend::press(int row, int col, int button) {
  addMouse(MouseAction::Press, button, row, col);
  endCall();
  return *this;
}

ScriptedBackend& ScriptedBackend::release(int button) {
  // Released where the last scripted mouse action left the pointer.
  int row = mouseRow_, col = mouseCol_;
  // Searches from the newest queued item back. If no mouse event is waiting, the position of the
  // last delivered one stands.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->kind == ItemKind::Event && it->event.isMouse) {
      row = it->event.mouse.row;
      col = it->event.mouse.col;
      break;
    }
  addMouse(MouseAction::Release, button, row, col);
  endCall();
  return *this;
}

ScriptedBackend& ScriptedBackend::click(int row, int col, int button) {
  addMouse(MouseAction::Press, button, row, col);
  addMouse(MouseAction::Release, button, row, col);
  endCall();
  return *this;
}

ScriptedBackend& ScriptedBackend::hold(int ms) {
  addTimed(ItemKind::Hold, ms);
  endCall();
  return *this;
}

ScriptedBackend& ScriptedBackend::drag(const std::vector<std::pair<int, int>>& path, int button) {
  if (path.empty()) return *this;
  addMouse(MouseAction::Press, button, path.front().first, path.front().second);
  // A path (1,1), (1,5), (2,5) gives a press at the first point, two moves, and a release at
  // (2,5). A single point gives a press and a release with no move.
  for (std::size_t i = 1; i < path.size(); ++i)
    addMouse(MouseAction::Move, 0, path[i].first, path[i].second);
  addMouse(MouseAction::Release, button, path.back().first, path.back().second);
  endCall();
  return *this;
}

ScriptedBackend& ScriptedBackend::wait(int ms) {
  addTimed(ItemKind::Wait, ms);
  endCall();
  return *this;
}

ScriptedBackend& ScriptedBackend::check(std::function<void()> fn) {
  Item it;
  it.kind = ItemKind::Check;
  it.fn = std::move(fn);
  add(std::move(it));
  endCall();
  return *this;
}

// ---- Delivery ----

void ScriptedBackend::checkLimits() {
  // Runs on each turn of Poll's loop, so waits, checks and holds use up the limit as well as
  // events.
  if (++polls_ > setup().pollLimit)
    fail("the program polled for input more often than the limit allows");
  if (clock().NowMs() > setup().timeLimitMs) fail("the virtual time limit has passed");
}

void ScriptedBackend::fail(const std::string& why) { throw ScriptExhausted(why + "\n" + dump()); }

std::optional<InputEvent> ScriptedBackend::run() {
  // The item is taken off the queue before it runs, so a check function may itself add to the
  // script.
  Item it = std::move(items_.front());
  items_.pop_front();
  // The next item becomes the head, and its afterPolls count starts from zero.
  headPolls_ = 0;
  switch (it.kind) {
    case ItemKind::Event:
      if (it.event.isMouse) {
        mouseRow_ = it.event.mouse.row;
        mouseCol_ = it.event.mouse.col;
      }
      return it.event;
    case ItemKind::Wait: clock().Delay(it.ms); break;
    case ItemKind::Check:
      if (it.fn) it.fn();
      break;
    case ItemKind::Hold:
      // A hold only sets its end here; Poll then keeps later items back until that time. A hold of
      // 0 ms has no effect.
      holding_ = it.ms > 0;
      holdEnd_ = clock().NowMs() + it.ms;
      break;
  }
  // No event: Poll goes on to the next item within the same call.
  return std::nullopt;
}

std::optional<InputEvent> ScriptedBackend::Poll(Wait wait) {
  const bool blocking = wait.kind != Wait::Kind::None;
  for (;;) {
    checkLimits();
    if (holding_) {
      std::int64_t end = holdEnd_;
      // The caller's deadline falls inside the hold. With the hold ending at 500 and a deadline of
      // 300, the clock goes to 300 and the hold stays in force for the next poll.
      if (wait.kind == Wait::Kind::Until && wait.untilMs < end) {
        if (blocking) clock().AdvanceTo(wait.untilMs);
        return std::nullopt;
      }
      if (!blocking && clock().NowMs() < end) return std::nullopt;
      clock().AdvanceTo(end);
      holding_ = false;
      continue;
    }
    if (items_.empty()) {
      // Even a wait with a deadline fails here once the script is empty.
      if (blocking) fail("the program waits for input, and the script has nothing left");
      return std::nullopt;
    }
    const Item& head = items_.front();
    bool due = false;
    switch (head.trigger) {
      // Due only when the program blocks, that is, when it has nothing else to do before the
      // input.
      case Trigger::Idle: due = blocking; break;
      case Trigger::Now: due = true; break;
      case Trigger::AtTime:
        if (clock().NowMs() >= head.at) {
          due = true;
        } else if (blocking) {
          // With the item set for 1000 and a deadline of 700, the clock stops at 700 and nothing
          // is delivered; without an earlier deadline it jumps to 1000 and the item is due.
          if (wait.kind == Wait::Kind::Until && wait.untilMs < head.at) {
            clock().AdvanceTo(wait.untilMs);
            return std::nullopt;
          }
          clock().AdvanceTo(head.at);
          due = true;
        }
        break;
      case Trigger::AfterPolls: due = blocking || headPolls_ + 1 >= head.polls; break;
      case Trigger::When:
        // An empty condition counts as false. A blocking wait on a false condition fails at once,
        // as later items are not tried before the head.
        due = head.condition && head.condition();
        if (!due && blocking)
          fail("the program waits for input, and the script's condition does not hold");
        break;
    }
    if (!due) {
      ++headPolls_;
      return std::nullopt;
    }
    if (std::optional<InputEvent> e = run()) return e;
  }
}

void ScriptedBackend::Present(const ScreenBuffer&, const CursorState&, const PointerState&,
                              Presentation) {
  ++presents_;
}

void ScriptedBackend::Beep(int hz, int ms) {
  // The time is read before the base call, so it is the moment the beep was asked for.
  beeps_.push_back(BeepRecord{hz, ms, clock().NowMs()});
  HeadlessBackend::Beep(hz, ms);
}

void ScriptedBackend::ExitProgram(int code) {
  // Stored first, so the code is kept whether or not the base call returns.
  exitCode_ = code;
  HeadlessBackend::ExitProgram(code);
}

// ---- Inspection ----

std::uint8_t ScriptedBackend::cell(int row, int col) const {
  // Rows and columns count from 1; a position outside the screen reads as 0.
  return Screen().Inside(row, col) ? Screen().At(row, col).ch : 0;
}

std::uint8_t ScriptedBackend::attr(int row, int col) const {
  return Screen().Inside(row, col) ? Screen().At(row, col).attr : 0;
}

std::string ScriptedBackend::rowText(int row, int from, int to) const {
  std::string s;
  for (int c = from; c <= to; ++c)
    if (Screen().Inside(row, c)) s.push_back(static_cast<char>(Screen().At(row, c).ch));
  return s;
}

std::string ScriptedBackend::rowUtf8(int row) const { return base::Cp437ToUtf8(rowText(row)); }

Cell ScriptedBackend::shownCell(int row, int col) const {
  if (!Screen().Inside(row, col)) return Cell{};
  Cell c = Screen().At(row, col);
  PointerState p = Pointer();
  // Unlike cell and attr, this shows the pointer drawn over the cell it stands on.
  if (p.shown && p.row == row && p.col == col) return PointerCell(c, p);
  return c;
}

std::optional<std::pair<int, int>> ScriptedBackend::find(std::string_view text) const {
  if (text.empty()) return std::nullopt;
  for (int r = 1; r <= Screen().Rows(); ++r) {
    std::string row = rowText(r);
    std::size_t pos = row.find(text);
    // Index 0 is column 1, so a hit at index 4 gives column 5. Rows are searched from the top, and
    // text that runs across two rows is not found.
    if (pos != std::string::npos) return std::make_pair(r, static_cast<int>(pos) + 1);
  }
  return std::nullopt;
}

std::string ScriptedBackend::dump() const {
  std::string out = "screen:\n";
  char buf[16];
  for (int r = 1; r <= Screen().Rows(); ++r) {
    std::snprintf(buf, sizeof buf, "%2d |", r);
    out += buf;
    out += rowUtf8(r);
    out += "|  ";
    // Attributes as runs: attr x count.
    int c = 1;
    while (c <= ScreenCols()) {
      // The run's first cell always matches its own attribute, so each turn advances c. A row of
      // 80 cells in 07 prints as "07*80".
      std::uint8_t a = Screen().At(r, c).attr;
      int n = 0;
      while (c <= ScreenCols() && Screen().At(r, c).attr == a) ++c, ++n;
      std::snprintf(buf, sizeof buf, "%02X*%d ", a, n);
      out += buf;
    }
    out += "\n";
  }
  return out;
}

CursorState ScriptedBackend::cursor() const { return Cursor(); }
PointerState ScriptedBackend::pointer() const { return Pointer(); }
bool ScriptedBackend::blink() const { return BlinkOn(); }

HeadlessSession::HeadlessSession(HeadlessSetup setup) : ScriptedBackend(setup) { Startup(*this); }
// Shutdown runs before the base part is destroyed, while the backend given to Startup is still
// whole.
HeadlessSession::~HeadlessSession() { Shutdown(); }

}  // namespace kit
