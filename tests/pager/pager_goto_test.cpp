#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pager/pager_keys.h"
#include "pager/pager_messages.h"
#include "pager/text_pager.h"
#include "pager_fixture.h"

namespace pager_test {
namespace {

using browser::TextPager;

std::string Numbered(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += std::to_string(i) + "\r\n";
  return s;
}

class GotoLine : public PagerTest {
 protected:
  GotoLine() { browser::InitPagerUnit(); }

  // Answers the line prompt from the queue (cancels when it runs out) and
  // records the default and the length each prompt was given.
  void Answer(TextPager& p, std::vector<std::string> answers) {
    answers_ = std::move(answers);
    p.SetPromptHook([this](std::uint16_t code, std::string_view, std::uint8_t, std::uint8_t,
                           std::uint8_t maxLen, base::Str<255>& answer) {
      EXPECT_EQ(code, browser::PagerPromptLine);
      EXPECT_EQ(maxLen, 6);
      defaults.push_back(answer.str());
      if (answers_.empty()) return false;
      answer = answers_.front();
      answers_.erase(answers_.begin());
      return true;
    });
  }
  std::vector<std::string> answers_;
  std::vector<std::string> defaults;
};

TEST_F(GotoLine, NumbersInEveryFormAndInvalidOnesAskedAgain) {
  struct Case {
    std::string typed;
    std::int32_t line;  // 0: invalid ("Unzulässige Zahl", asked again with the text)
  } cases[] = {
      {"0", 0},    {"-3", 0},    {"x", 0},    {"99999999999", 0}, {"FFFFFFFFh", 0},
      {"10H", 16}, {"0x10", 16}, {"$10", 16}, {"7  ", 7},         {"500", 31},  // 31: the last line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    errors.clear();
    defaults.clear();
    TextPager& p = Open(Numbered(30));
    p.Draw();
    Answer(p, {c.typed});
    p.AskGotoLine();
    if (c.line == 0) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0], (std::pair<std::uint16_t, std::string>{27102, "Unzul\x84ssige Zahl"}));
      EXPECT_EQ(defaults, (std::vector<std::string>{"1", c.typed}));
      EXPECT_EQ(p.TopLine(), 1);
    } else {
      EXPECT_TRUE(errors.empty());
      EXPECT_EQ(p.TopLine(), c.line);
      EXPECT_EQ(defaults.size(), 1u);
    }
    p.Erase();
  }
}

TEST_F(GotoLine, EnterOnTheDefaultStaysOnALineOfSevenDigits) {
  // 1,234,600 lines: the top line 1,234,567 has more digits than the field.
  TextPager& p = Open(std::string(1234600, '\r'));
  p.MoveToLine(1234567);
  const std::int32_t top = p.TopPos();
  ASSERT_EQ(p.TopLine(), 1234567);
  Answer(p, {"1234567"});
  p.AskGotoLine();
  EXPECT_EQ(defaults, std::vector<std::string>{"1234567"});
  EXPECT_EQ(p.TopLine(), 1234567);
  EXPECT_EQ(p.TopPos(), top);
  EXPECT_TRUE(errors.empty());
}

// From the top, from the end and from the current line, every walk reaches
// the line a walk from line 1 reaches.
TEST_F(GotoLine, EveryWalkStartReachesTheSameLine) {
  std::string s;
  for (int i = 1; i <= 400; ++i)
    s += std::string(static_cast<std::size_t>(i % 37), 'x') + (i % 5 ? "\r\n" : "\r");
  const ReferenceLines ref{s, 0xFF};
  std::vector<std::int32_t> starts;
  for (std::int32_t at = 0; at <= ref.last(); at = ref.Next(at)) starts.push_back(at);
  starts.push_back(ref.last() + 1);  // the empty line after the last line end
  const auto lines = static_cast<std::int32_t>(starts.size());
  struct Walk {
    std::int32_t from, to;
    bool countKnown;
  } walks[] = {
      {300, 10, false},   // top line / 2 > line: from line 1
      {100, 380, true},   // near the end with the count known: from the end
      {100, 380, false},  // count unknown: from the current line
      {200, 150, true},   // back from the current line
      {1, lines + 50, false}, {lines, 1, true},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(std::to_string(w.from) + " -> " + std::to_string(w.to));
    TextPager& p = Open(s);
    if (w.countKnown) {
      p.GotoEnd(false);
      ASSERT_EQ(p.LineCount(), lines);
    }
    p.SetTop(starts[static_cast<std::size_t>(w.from - 1)], w.from);
    p.MoveToLine(w.to);
    const std::int32_t want = std::min(w.to, lines);
    EXPECT_EQ(p.TopLine(), want);
    EXPECT_EQ(p.TopPos(), starts[static_cast<std::size_t>(want - 1)]);
  }
}

}  // namespace
}  // namespace pager_test
