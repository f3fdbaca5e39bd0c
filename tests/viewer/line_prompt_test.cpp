/*
 * Runs the viewer's line number prompt on a headless screen with keys queued beforehand.
 * AskInPromptWindow starts from the old answer, lets it be edited in a field and removes its
 * window again. Enter stores the edited text and returns true; Esc returns false and leaves the
 * answer alone.
 */
#include "viewer/line_prompt.h"

#include <gtest/gtest.h>

#include "kit/input/keyboard.h"
#include "kit/input/shared_key_sets.h"
#include "pager/pager_messages.h"
#include "scaffold/headless_session.h"

namespace browser {
namespace {

class LinePrompt : public ::testing::Test {
 protected:
  // The key sets are shared by the whole process, so each test starts by resetting them.
  void SetUp() override { kit::ResetSharedKeySets(); }
  kit::HeadlessSession run;
  base::String255 answer;
};

TEST_F(LinePrompt, GreyWindowFromColumn27To53WithThePromptAtColumn30) {
  answer = "17";
  run.check([&] {
    EXPECT_EQ(run.cell(10, 27), 0xC9);
    EXPECT_EQ(run.cell(14, 53), 0xBC);
    EXPECT_EQ(run.cell(12, 53), 0xBA);
    EXPECT_EQ(run.attr(10, 27), 0x7F) << "bright white on grey";
    EXPECT_EQ(run.rowText(10, 28, 52), std::string(25, '\xCD')) << "no header";
    // The prompt's 14 characters fill columns 30 to 43, which leaves 44 to 52 for the field.
    EXPECT_EQ(run.rowText(12, 28, 52), "  Zeilennummer: 17       ");
    EXPECT_EQ(run.attr(12, 30), 0x70);
    EXPECT_EQ(run.attr(12, 28), 0x70);
    EXPECT_EQ(run.attr(12, 44), 0x1F) << "the field";
    EXPECT_EQ(run.attr(12, 52), 0x1F) << "the field's last column";
    EXPECT_EQ(run.attr(15, 29), 0x08) << "the shadow";
  });
  run.type("5").key(kit::KeyEnter);
  EXPECT_TRUE(AskInPromptWindow(PagerPromptLine, "Zeilennummer: ", 6, answer));
  // The typed 5 is added behind the old 17, so editing starts at the end of the text.
  EXPECT_EQ(answer, "175");
  EXPECT_EQ(run.cell(10, 27), ' ') << "the window is gone";
}

TEST_F(LinePrompt, TenDigitsScrollInNineColumnsInsideTheFrame) {
  struct Case {
    const char* before;
    const char* typed;
    const char* after;
  } cases[] = {
      {"", "12345678901", "1234567890"},  // the eleventh is refused
      {"1234567890", "", "1234567890"},   // a ten-digit top line survives Enter
  };
  for (const Case& c : cases) {
    answer = c.before;
    run.type(c.typed).check([&] {
      EXPECT_EQ(run.cell(12, 53), 0xBA) << c.before;
      EXPECT_EQ(run.attr(12, 53), 0x7F) << c.before;
      // Ten digits in nine columns: the first has scrolled out on the left, and the frame at
      // column 53 stays whole.
      EXPECT_EQ(run.rowText(12, 44, 52), "234567890") << c.before;
      EXPECT_EQ(run.cursor().col, 52) << c.before;
    });
    run.key(kit::KeyEnter);
    EXPECT_TRUE(AskInPromptWindow(PagerPromptLine, "Zeilennummer: ", 6, answer));
    EXPECT_EQ(answer, c.after);
  }
}

TEST_F(LinePrompt, EscGivesTheOldAnswerBack) {
  answer = "42";
  // The field has been changed by the time Esc comes, so the 42 below is the caller's untouched
  // string.
  run.key(kit::KeyCtrlY).type("999").key(kit::KeyEsc);
  EXPECT_FALSE(AskInPromptWindow(PagerPromptLine, "Zeilennummer: ", 6, answer));
  EXPECT_EQ(answer, "42");
  EXPECT_EQ(run.cell(10, 27), ' ');
}

}  // namespace
}  // namespace browser
