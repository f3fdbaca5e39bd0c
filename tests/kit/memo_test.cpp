#include "kit/lists/memo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "kit/dialogs/dialog.h"
#include "kit/input/keyboard.h"
#include "kit/input/shared_key_sets.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

// The description memo of the browser: interior (24,8)-(75,18), 52 x 11,
// wrapped at column 51, over a 10240-byte buffer ended by 0x1A.
class MemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buffer.fill(0x1A);
    ASSERT_TRUE(memo.Init(24, 8, 75, 18, KitWindowColours(), WinOptListControl, buffer));
    memo.MemoOptionsOn(MemoOptWordWrap | MemoOptReadOnly | MemoOptReformatOnReread);
    memo.MemoOptionsOff(MemoOptInsert);
    memo.SetRightMargin(51);
    memo.SetLineLength(51);
    memo.GetFrame().AddScrollBar(Side::Right, 1, 1, 1, 2147483647, 0x12, 0xB1);
  }
  // Fills the buffer with 0x1A and copies text to its start, as the
  // program does.
  void Show(const std::string& text) {
    buffer.fill(0x1A);
    std::copy(text.begin(), text.end(), buffer.begin());
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= memo.LineCount(); ++i) {
      auto l = memo.Line(i);
      lines.emplace_back(l.begin(), l.end());
    }
    return lines;
  }
  std::string ScreenRow(int row) const { return run.rowText(7 + row, 24, 75); }

  HeadlessSession run;
  std::array<std::uint8_t, 10240> buffer{};
  Memo memo;
};

TEST_F(MemoTest, TextUpToTheEndByteIsWrappedAtTheRightMargin) {
  const std::string w9 = "wwwwwwwww";
  const std::string five = w9 + " " + w9 + " " + w9 + " " + w9 + " " + w9;  // 49 columns
  const std::string long60(60, 'x');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"words wrap at the last blank", five + " " + w9 + " end", {five, w9 + " end"}},
      {"exactly 51 columns fit", std::string(51, 'a') + "b", {std::string(51, 'a'), "b"}},
      {"a word longer than the margin is cut", long60, {std::string(51, 'x'), std::string(9, 'x')}},
      {"LF and CR LF end lines", "eins\nzwei\r\ndrei", {"eins", "zwei", "drei"}},
      {"empty lines stay", "a\n\nb", {"a", "", "b"}},
      {"a TAB reaches the next multiple of 8 and may end a line",
       std::string(40, 't') + "\t" + "abcd",
       {std::string(40, 't'), "abcd"}},
      {"nothing", "", {""}},
  };
  for (const Case& c : cases) {
    Show(c.text);
    memo.Reread();
    EXPECT_EQ(Lines(), c.lines) << c.name;
    EXPECT_EQ(memo.TextLength(), c.text.size()) << c.name;
  }
  // What follows the end byte is not text.
  Show("sichtbar");
  buffer[20] = 'X';
  memo.Reread();
  EXPECT_EQ(Lines(), std::vector<std::string>{"sichtbar"});
  // A buffer without an end byte is text to its end.
  std::fill(buffer.begin(), buffer.end(), 'z');
  memo.Reread();
  EXPECT_EQ(memo.TextLength(), buffer.size());
  EXPECT_EQ(memo.LineCount(), (10240 + 50) / 51);
}

TEST_F(MemoTest, RedrawShowsWhatRereadReformatAndSetPositionLeft) {
  std::string text;
  for (int i = 1; i <= 30; ++i) text += "Zeile " + std::to_string(i) + "\n";
  Show(text + "\tEnde");
  memo.Reread();
  memo.Draw();
  EXPECT_EQ(ScreenRow(1).substr(0, 8), "Zeile 1 ");
  EXPECT_EQ(run.cell(9, 76), 0x12);  // the slider at the top of the bar
  memo.SetPosition(25, 1);
  memo.Redraw();
  EXPECT_EQ(memo.TopLine(), 21);  // the last page: 31 lines in 11 rows
  EXPECT_EQ(ScreenRow(1).substr(0, 9), "Zeile 21 ");
  EXPECT_EQ(ScreenRow(11).substr(0, 12), "        Ende");
  EXPECT_EQ(run.cell(17, 76), 0x12);  // ... and at its bottom

  // A new text: reread (which rewraps) and back to the start.
  Show("Kurz");
  memo.Reread();
  memo.SetPosition(1, 1);
  memo.Redraw();
  EXPECT_EQ(ScreenRow(1), "Kurz" + std::string(48, ' '));
  EXPECT_EQ(ScreenRow(2), std::string(52, ' '));

  // Without rewrapping on reread the old lines are cut to the new text;
  // Reformat wraps it anew.
  memo.MemoOptionsOff(MemoOptReformatOnReread);
  Show(std::string(60, 'q'));
  memo.Reread();
  memo.Reformat();
  memo.Redraw();
  EXPECT_EQ(ScreenRow(1), std::string(51, 'q') + " ");
  EXPECT_EQ(ScreenRow(2).substr(0, 10), "qqqqqqqqq ");
  Show("ab");
  memo.Reread();
  memo.Redraw();
  EXPECT_EQ(ScreenRow(1).substr(0, 3), "ab ");
  EXPECT_EQ(ScreenRow(2).substr(0, 3), "   ");
}

TEST_F(MemoTest, ScrollsByKeysAndItsScrollBarInADialog) {
  ResetSharedKeySets();
  std::string text;
  for (int i = 1; i <= 40; ++i) text += "Zeile " + std::to_string(i) + "\n";
  Show(text);
  memo.Reread();
  Dialog d;
  ASSERT_TRUE(d.Init(4, 3, 77, 22, KitWindowColours(), KitDialogColours(), WinOptDialog));
  CommandProcessor processor(DialogKeys(), kDialogKeysCapacity);
  d.AttachProcessor(processor);
  ASSERT_EQ(d.AddWindowControl("", 0, 0, 5, 20, memo), 0);
  d.AddPushButton(" &Aktion ", 19, 20, 10, 201, true);
  run.keys({KeyDown, KeyDown}).check([&] { EXPECT_EQ(memo.TopLine(), 3); });
  run.key(KeyPgDn).check([&] { EXPECT_EQ(memo.TopLine(), 14); });
  run.key(KeyCtrlPgDn).check([&] {
    EXPECT_EQ(memo.TopLine(), 30);  // 40 lines in 11 rows
    EXPECT_EQ(ScreenRow(1).substr(0, 9), "Zeile 30 ");
  });
  run.click(8, 76).check([&] { EXPECT_EQ(memo.TopLine(), 29); });  // the up arrow
  run.click(9, 76).check([&] { EXPECT_EQ(memo.TopLine(), 1); });   // the track's first cell
  run.key(KeyEnter);  // Enter goes to the default button
  EXPECT_EQ(d.Process(), 201);
  memo.Done();
  ResetSharedKeySets();
}

}  // namespace
}  // namespace kit
