#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// Lines "line 01" .. "line NN", CR LF after each.
std::string Lines(int n, int width = 7) {
  std::string s;
  for (int i = 1; i <= n; ++i) {
    std::string l = "line " + std::string(i < 10 ? "0" : "") + std::to_string(i);
    l.resize(static_cast<std::size_t>(width), '.');
    s += l + "\r\n";
  }
  return s;
}

class PagerLoop : public PagerTest {
 public:
  PagerLoop() { browser::InitPagerUnit(); }

  // Records the prompts; answers from the queue (none left: cancel).
  void AnswerPrompts(TextPager& p) {
    p.SetPromptHook([this](std::uint16_t code, std::string_view, std::uint8_t, std::uint8_t,
                           std::uint8_t maxLen, base::Str<255>& answer) {
      prompts.push_back(code);
      maxLens.push_back(maxLen);
      defaults.push_back(answer.str());
      if (answers.empty()) return false;
      answer = answers.front();
      answers.erase(answers.begin());
      return true;
    });
  }

  std::vector<std::uint16_t> prompts;
  std::vector<std::uint8_t> maxLens;
  std::vector<std::string> defaults;
  std::vector<std::string> answers;
};

TEST_F(PagerLoop, KeysGiveTheirCommands) {
  using kit::KeyEsc;
  struct Case {
    const char* name;
    std::vector<std::uint16_t> keys;  // Esc follows unless the keys end the loop
    kit::Command ends;
    std::function<void(PagerLoop&, TextPager&)> check;
  } cases[] = {
      {"Esc", {KeyEsc}, 4, nullptr},
      {"Ctrl-Break", {0x0000}, 4, nullptr},
      {"Backspace",
       {kit::KeyBackspace, KeyEsc},
       4,
       [](PagerLoop&, TextPager& p) { EXPECT_TRUE(p.Options() & browser::PagerHex); }},
      {"Ctrl-H",
       {kit::KeyCtrlH, KeyEsc},
       4,
       [](PagerLoop&, TextPager& p) { EXPECT_TRUE(p.Options() & browser::PagerHex); }},
      {"Ctrl-J Ctrl-L",
       {kit::KeyCtrlJ, kit::KeyCtrlL, KeyEsc},
       4,
       [](PagerLoop& t, TextPager&) {
         EXPECT_EQ(t.prompts, std::vector<std::uint16_t>{browser::PagerPromptLine});
       }},
      {"Ctrl-Enter Ctrl-L",
       {kit::KeyCtrlEnter, kit::KeyCtrlL, KeyEsc},
       4,
       [](PagerLoop& t, TextPager&) {
         EXPECT_EQ(t.prompts, std::vector<std::uint16_t>{browser::PagerPromptLine});
       }},
      // An unmatched key after a prefix drops both: Down does not scroll.
      {"Ctrl-K Down",
       {kit::KeyCtrlK, kit::KeyDown, KeyEsc},
       4,
       [](PagerLoop& t, TextPager& p) {
         EXPECT_EQ(p.TopLine(), 1);
         EXPECT_TRUE(t.prompts.empty());
       }},
      {"Ctrl-K 2, Ctrl-Q 2",
       {kit::KeyDown, kit::KeyDown, kit::KeyCtrlK, 0x0332, kit::KeyPgDn, kit::KeyCtrlQ, 0x0332,
        KeyEsc},
       4,
       [](PagerLoop&, TextPager& p) {
         EXPECT_EQ(p.Marker(2), (browser::PagerMark{18, 3}));
         EXPECT_EQ(p.TopLine(), 3);
         EXPECT_EQ(p.TopPos(), 18);
       }},
      {"markers 4 by bound keys",
       {kit::KeyDown, kit::KeyF9, kit::KeyPgDn, kit::KeyF10, KeyEsc},
       4,
       [](PagerLoop&, TextPager& p) {
         EXPECT_EQ(p.Marker(4), (browser::PagerMark{9, 2}));
         EXPECT_EQ(p.TopLine(), 2);
       }},
      {"typed x",
       {0x2D78, KeyEsc},
       4,
       [](PagerLoop& t, TextPager& p) {
         EXPECT_EQ(p.TopLine(), 1);
         EXPECT_EQ(p.HorizontalOffset(), 0);
         EXPECT_TRUE(t.prompts.empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    browser::InitPagerUnit();
    ASSERT_TRUE(browser::PagerCommands().AddKey(kit::KeyF9, 64));
    ASSERT_TRUE(browser::PagerCommands().AddKey(kit::KeyF10, 74));
    prompts.clear();
    TextPager& p = Open(Lines(30));
    AnswerPrompts(p);
    for (std::uint16_t k : c.keys) run.key(k);
    EXPECT_EQ(p.Process(), c.ends);
    if (c.check) c.check(*this, p);
    EXPECT_EQ(run.pending(), 0u);
    EXPECT_TRUE(errors.empty());
    p.Erase();
  }
}

TEST_F(PagerLoop, RightButtonEndsWithEsc) {
  TextPager& p = Open(Lines(30));
  run.click(3, 10, kit::ButtonRight);
  EXPECT_EQ(p.Process(), kit::CmdEscape);
}

TEST_F(PagerLoop, ReadFaultWhileScrollingEndsWith5AfterOneReport) {
  // 300 lines of 60 bytes: the bottom line reaches page 2 (from 8192) after
  // about 130 lines; reading it fails.
  TextPager& p = Open(Lines(300, 58));
  file->faults.push_back({9000, 161});
  for (int i = 0; i < 200; ++i) run.key(kit::KeyDown);
  EXPECT_EQ(p.Process(), kit::CmdError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], (std::pair<std::uint16_t, std::string>{161, "Fehler beim Lesen der Datei"}));
  // The view keeps its last committed top; the rows stay as drawn.
  const std::int32_t top = p.TopLine();
  EXPECT_GT(top, 100);
  EXPECT_LT(top, 160);
  EXPECT_EQ(Row(1).substr(0, 8), "line " + std::to_string(top));
}

TEST_F(PagerLoop, AReadFailureReportedBeforeTheLoopEndsItAtOnce) {
  // A draw outside the loop fails and latches: the loop neither draws nor
  // reads a key, and nothing is reported again.
  TextPager& p = Open(Lines(30));
  file->faults.push_back({100, 152});
  p.Draw();
  ASSERT_EQ(errors.size(), 1u);
  run.key(kit::KeyEsc);
  EXPECT_EQ(p.Process(), kit::CmdError);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(run.pending(), 1u);
  // So does a pager whose file could not be opened.
  errors.clear();
  TextPager& q = Make();
  q.OpenFile("C:\\MISSING.TXT");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(q.Process(), kit::CmdError);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_FALSE(q.IsCurrent());
}

TEST_F(PagerLoop, ReportedCodesEndTheLoopOnlyBelow10000) {
  // 27100 (not found), 27102 (bad number, then cancelled) and 10152 (no
  // printer) are shown and the loop goes on; Esc ends it.
  TextPager& p = Open(Lines(30));
  AnswerPrompts(p);
  answers = {"zzz", "", "x"};
  run.keys({kit::KeyCtrlQ, kit::KeyCtrlF, kit::KeyCtrlJ, kit::KeyCtrlL, kit::KeyF7, kit::KeyF8,
            kit::KeyCtrlK, kit::KeyCtrlP, kit::KeyEsc});
  EXPECT_EQ(p.Process(), kit::CmdEscape);
  std::vector<std::uint16_t> codes;
  for (const auto& e : errors) codes.push_back(e.first);
  EXPECT_EQ(codes, (std::vector<std::uint16_t>{27100, 27102, 10152}));
}

TEST_F(PagerLoop, AnEmptyNewFileEndsTheLoopWith5) {
  TextPager& p = Open(Lines(30));
  Put("EMPTY.TXT", "");
  browser::PagerCommands().StuffAnswer("C:\\EMPTY.TXT");
  run.keys({kit::KeyF3, kit::KeyEsc});
  EXPECT_EQ(p.Process(), kit::CmdError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, browser::PagerEmptyFile);
  EXPECT_EQ(run.pending(), 1u);  // the Esc is never read
}

TEST_F(PagerLoop, ProgramCommandsAndExitCommandsEndTheLoop) {
  TextPager& p = Open(Lines(30));
  ASSERT_TRUE(browser::PagerCommands().AddKey(kit::KeyF9, 230));
  ASSERT_TRUE(browser::PagerCommands().AddKey(kit::KeyF10, 150));
  ASSERT_TRUE(browser::PagerCommands().AddKey(kit::KeyF11, 151));
  run.key(kit::KeyF9);
  EXPECT_EQ(p.Process(), 230);
  p.SetExitCommand(150);
  run.keys({kit::KeyF11, kit::KeyF10});
  EXPECT_EQ(p.Process(), 150);
  EXPECT_EQ(run.pending(), 0u);
}

TEST_F(PagerLoop, ALoneCtrlPLeavesCtrlKCtrlPAlone) {
  // With the viewer's Ctrl-P bound, Ctrl-K Ctrl-P still prints the block
  // (here to no printer) and Ctrl-P alone ends the loop.
  ASSERT_TRUE(browser::PagerCommands().AddKey(kit::KeyCtrlP, 220));
  TextPager& p = Open(Lines(30));
  run.keys({kit::KeyF7, kit::KeyF8, kit::KeyCtrlK, kit::KeyCtrlP, kit::KeyCtrlP});
  EXPECT_EQ(p.Process(), 220);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, 10152);
}

// Counts the calls of UpdateScrollBars that do not come from a full redraw.
class CountingPager : public TextPager {
 public:
  void DrawContents() override {
    ++drawing;
    TextPager::DrawContents();
    --drawing;
  }
  void UpdateScrollBars() override {
    if (!drawing) ++loopUpdates;
    TextPager::UpdateScrollBars();
  }
  int drawing = 0;
  int loopUpdates = 0;
};

TEST_F(PagerLoop, ScrollBarsFollowOnlyAChangedTopOrOffset) {
  struct Case {
    std::vector<std::uint16_t> keys;
    int updates;
  } cases[] = {
      {{0x2D78, 0x2D78}, 0},  // typed characters
      {{kit::KeyUp}, 0},      // at the top: nothing moves
      {{kit::KeyDown}, 1},    // one row scrolled
      {{kit::KeyDown, 0x2D78}, 1},
      {{kit::KeyRight, kit::KeyLeft}, 2},  // the offset there and back
      {{kit::KeyDown, kit::KeyUp, kit::KeyUp}, 2},
  };
  const std::string name = Put("T.TXT", Lines(30));
  for (const Case& c : cases) {
    auto p = std::make_unique<CountingPager>();
    ASSERT_TRUE(p->Init(2, 2, 41, 6, kit::KitWindowColours(), kit::WinOptFramed, 10000));
    p->OpenFile(name);
    for (std::uint16_t k : c.keys) run.key(k);
    run.key(kit::KeyEsc);
    EXPECT_EQ(p->Process(), kit::CmdEscape);
    EXPECT_EQ(p->loopUpdates, c.updates) << c.keys.size();
    p->Erase();
  }
}

}  // namespace
}  // namespace pager_test
