/*
 * Runs the pager's key loop with queued keys and checks how commands that need typed text behave
 * while no prompt hook is set. Such a command takes an answer stuffed beforehand into the shared
 * command processor, or ends as if cancelled. Keys and answers are therefore queued before
 * Process() starts, and the loop runs until Esc or an error ends it. Results are read from the
 * pager, the recorded errors and the count of unread input.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/windows/frame.h"
#include "kit/windows/window.h"
#include "pager/pager_keys.h"
#include "pager/pager_messages.h"
#include "pager/text_pager.h"
#include "pager_fixture.h"

namespace pager_test {
namespace {

using browser::TextPager;

std::string Numbered(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "row " + std::to_string(i) + "\r\n";
  return s;
}

class PagerPrompts : public PagerTest {
 protected:
  // The command processor outlives a single test, so its bindings are reloaded here; keys that
  // another test added would otherwise still be bound.
  PagerPrompts() { browser::InitPagerUnit(); }
};

TEST_F(PagerPrompts, WithoutHooksThePromptingCommandsEndSilently) {
  // Go to line, search, write the block, another file: each asks and ends.
  TextPager& p = Open(Numbered(20));
  run.keys({kit::KeyF7, kit::KeyF8, kit::KeyCtrlJ, kit::KeyCtrlL, kit::KeyCtrlQ, kit::KeyCtrlF,
            kit::KeyCtrlK, kit::KeyCtrlW, kit::KeyF3, kit::KeyEsc});
  EXPECT_EQ(p.Process(), kit::CmdEscape);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(p.TopLine(), 1);
  EXPECT_EQ(p.FileName(), "C:\\T.TXT");
  EXPECT_TRUE(p.SearchString().empty());
}

TEST_F(PagerPrompts, AStuffedAnswerIsTakenOnce) {
  TextPager& p = Open(Numbered(20));
  browser::PagerCommands().StuffAnswer("5");
  run.keys({kit::KeyCtrlJ, kit::KeyCtrlL});
  // Runs inside the loop, between the first and second go-to-line command, so it sees the answer
  // already used up before the second one asks.
  run.check([&] {
    EXPECT_EQ(p.TopLine(), 5);
    EXPECT_FALSE(browser::PagerCommands().HasStuffedAnswer());
  });
  run.keys({kit::KeyCtrlJ, kit::KeyCtrlL, kit::KeyEsc});  // no answer, no hook
  EXPECT_EQ(p.Process(), kit::CmdEscape);
  EXPECT_EQ(p.TopLine(), 5);
  EXPECT_TRUE(errors.empty());
}

TEST_F(PagerPrompts, AnotherFileByAStuffedName) {
  Put("GOOD.TXT", "good file\r\n");
  Put("EMPTY.TXT", "");
  struct Case {
    const char* name;
    kit::Command ends;
    std::vector<std::uint16_t> codes;
    const char* shown;  // the file name afterwards
  } cases[] = {
      {"C:\\MISSING.TXT", kit::CmdEscape, {browser::PagerNoSuchFile}, "C:\\T.TXT"},
      {"C:\\T.TXT", kit::CmdEscape, {}, "C:\\T.TXT"},  // the shown file: nothing
      {"c:\\good.txt", kit::CmdEscape, {}, "C:\\GOOD.TXT"},
      // An empty file ends the loop at once; its Esc stays unread (last).
      {"C:\\EMPTY.TXT", kit::CmdError, {browser::PagerEmptyFile}, "C:\\EMPTY.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    TextPager& p = Open(Numbered(20));
    // Moves the top and a marker away from their starting values, so that the reset after loading
    // another file can be seen.
    run.keys({kit::KeyDown, kit::KeyCtrlK, 0x0B30});  // marker 0 on line 2
    browser::PagerCommands().StuffAnswer(c.name);
    run.keys({kit::KeyF3, kit::KeyEsc});
    EXPECT_EQ(p.Process(), c.ends);
    std::vector<std::uint16_t> codes;
    for (const auto& e : errors) codes.push_back(e.first);
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(p.FileName(), c.shown);
    // True just for GOOD.TXT, the one case that loads a different file with text.
    if (c.codes.empty() && std::string(c.shown) != "C:\\T.TXT") {
      EXPECT_EQ(Row(1).substr(0, 9), "good file");
      EXPECT_EQ(p.Marker(0).pos, -1);
      EXPECT_EQ(p.TopLine(), 1);
    }
    EXPECT_EQ(run.pending(), c.ends == kit::CmdEscape ? 0u : 1u);
    p.Erase();
  }
}

}  // namespace
}  // namespace pager_test
