// The command-line rule, the top directory, and the ways out of the browser.
#include <gtest/gtest.h>

#include "browser_fixture.h"
#include "dirlist/browser_window.h"
#include "kit/input/keyboard.h"

namespace browser_test {
namespace {

TEST_F(BrowserTest, WrongArgumentCountShowsTheMenuRuleWithoutBackdrop) {
  // None, one and three arguments are refused; the browser takes two. Only the first list names
  // its type, because the element type is deduced from it and cannot be from a bare brace list.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"C:\\"}, {"C:\\", "x", "y"}}) {
    kit::HeadlessSession& session = NewSession();
    session.check([&] {
      EXPECT_TRUE(session.contains("Illegal use! (nul pointer assign func PCount)"));
      EXPECT_TRUE(session.contains("Please call only by invoked menu!"));
      EXPECT_EQ(session.attr(1, 1), 0x07) << "no backdrop behind the box";
    });
    // Queued before the run: the check sees the box on the screen, then this Enter closes it and
    // RunProgram can return.
    session.key(kit::KeyEnter);
    EXPECT_EQ(RunProgram(args), 0) << args.size();
    EXPECT_FALSE(session.contains("Verzeichnis")) << "the browser never starts";
  }
}

TEST_F(BrowserTest, TopDirectoryFromTheFirstArgument) {
  MakeDir(C("BBS"));
  MakeDir(D("GAMES"));
  // With D: current and a current directory set on C:, the last case can tell a fall back to the
  // current drive from one to C:\BBS.
  config_.currentDrive = 'D';
  config_.currentDirs['C'] = "C:\\BBS";
  struct Case {
    const char* arg;
    const char* shown;
  } cases[] = {
      {"C:\\BBS\\", "C:\\BBS"}, {"C:\\", "C:"},     {"GAMES", "D:GAMES"},
      {"\\GAMES", "D:GAMES"},   {"C:\\NOPE", "D:"},  // not a directory: the current one
  };
  for (const Case& c : cases) {
    kit::HeadlessSession& session = NewSession();
    session.check([&] {
      EXPECT_EQ(Trimmed(session.rowText(4, 35, 76)), c.shown) << c.arg;
      EXPECT_NE(session.rowText(4, 7, 18).substr(1, 3), "\x11\x11\x11") << "no parent at the top";
      EXPECT_EQ(session.blink(), false);
    });
    session.key(kit::KeyEsc);
    EXPECT_EQ(RunProgram({c.arg, "x"}), 0) << c.arg;
  }
}

TEST_F(BrowserTest, LeavingByEscEndButtonAndCloseMark) {
  MakeDir(C("BBS/SUB"));
  struct Case {
    const char* how;
    std::function<void(kit::HeadlessSession&)> script;
  } cases[] = {
      {"Esc", [](kit::HeadlessSession& s) { s.key(kit::KeyEsc); }},
      {"Tab to Ende, Enter",
       [](kit::HeadlessSession& s) {
         // From the list, Tab goes to the memo, the action button and the end button, so the third
         // one lands on Ende.
         s.keys({kit::KeyTab, kit::KeyTab, kit::KeyTab, kit::KeyEnter});
       }},
      {"close mark", [](kit::HeadlessSession& s) { s.click(2, 5); }},
      {"Ctrl-PgUp at the top stays, then Esc",
       [](kit::HeadlessSession& s) {
         // The key must leave both the directory and the list as they were; only the Esc after it
         // ends the run.
         s.key(kit::KeyCtrlPgUp).check([&s] {
           EXPECT_EQ(Trimmed(s.rowText(4, 35, 76)), "C:\\BBS");
           EXPECT_EQ(Trimmed(s.rowText(4, 7, 18)), "SUB");
         });
         s.key(kit::KeyEsc);
       }},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession& session = NewSession();
    c.script(session);
    EXPECT_EQ(RunProgram({"C:\\BBS", "x"}), 0) << c.how;
    // A run that ended too early would leave scripted steps unread, such as the Esc after
    // Ctrl-PgUp.
    EXPECT_EQ(session.pending(), 0u) << c.how;
    EXPECT_FALSE(session.contains("Verzeichnis")) << c.how << ": the window is gone";
  }
}

TEST_F(BrowserTest, TabCyclesMemoButtonsAndList) {
  MakeDir(C("BBS"));
  Write(C("BBS\\A.TXT"), "a");
  kit::HeadlessSession& run = NewSession();
  const int expected[] = {browser::FieldMemo, browser::FieldAction, browser::FieldEnd,
                          browser::FieldList};
  run.check([] { EXPECT_EQ(browser::BrowserDialog->CurrentField(), browser::FieldList); });
  // The check runs later, inside Browse, when the loop variable is gone, so it takes field by
  // value. The fourth Tab comes back to the list, where the cycle began.
  for (int field : expected)
    run.key(kit::KeyTab).check([field] {
      EXPECT_EQ(browser::BrowserDialog->CurrentField(), field);
    });
  run.key(kit::KeyEsc);
  EXPECT_EQ(Browse("C:\\BBS"), 0);
}

}  // namespace
}  // namespace browser_test
