/*
 * Runs EditLine against scripted keys and checks its result, the answer string and the screen.
 * EditLine returns only on an ending key, so the whole script, checks included, is queued before
 * the call, and each check runs while the editor waits for its next key.
 */
#include "kit/dialogs/line_editor.h"

#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "kit/input/keyboard.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/crt.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

using kit_testing::TestWindowColours;
using kit_testing::WindowPair;

class LineEditorTest : public ::testing::Test {
 protected:
  // The key sets are shared by the whole process, so bindings changed by another test would
  // otherwise carry over into this one.
  void SetUp() override { ResetSharedKeySets(); }
  HeadlessSession run;
  base::String255 answer;
};

TEST_F(LineEditorTest, EnterAcceptsTheTypedTextShownAfterThePrompt) {
  answer = "12";
  run.check([&] {
    EXPECT_EQ(run.rowText(12, 30, 49), "Zeilennummer: 12    ");
    EXPECT_EQ(run.attr(12, 30), WindowPair(0));
    // The prompt has 14 characters, so the field starts at column 30 + 14 = 44; with "12" in it
    // the cursor stands at 46.
    EXPECT_EQ(run.attr(12, 44), WindowPair(10));
    EXPECT_EQ(run.cursor().col, 46);
    EXPECT_EQ(run.cursor().shape, CursorShape::Normal);
  });
  run.key(KeyBackspace).type("75").key(KeyEnter);
  EXPECT_EQ(EditLine("Zeilennummer: ", 12, 30, 6, 6, TestWindowColours(), answer), CmdEnter);
  EXPECT_EQ(answer, "175");
  EXPECT_EQ(run.rowText(12, 44, 49), "175   ");
  EXPECT_EQ(run.cursor().shape, CursorShape::Hidden);
}

TEST_F(LineEditorTest, EscapeGivesTheOldAnswerBack) {
  answer = "42";
  run.key(KeyCtrlY).type("999").key(KeyEsc);
  EXPECT_EQ(EditLine("Zeilennummer: ", 12, 30, 6, 6, TestWindowColours(), answer), CmdEscape);
  EXPECT_EQ(answer, "42");
}

TEST_F(LineEditorTest, TakesMoreCharactersThanItShowsAndNoMoreThanTheMaximum) {
  // The maximum is 10 and the field 6 wide, so the eleventh character is refused and the field
  // scrolls to the last six, "567890".
  run.type("12345678901").check([&] { EXPECT_EQ(run.rowText(5, 11, 17), "567890 "); });
  run.key(KeyHome).check([&] { EXPECT_EQ(run.rowText(5, 11, 16), "123456"); });
  run.key(KeyEnter);
  EXPECT_EQ(EditLine("Zeile: ", 5, 4, 10, 6, TestWindowColours(), answer), CmdEnter);
  EXPECT_EQ(answer, "1234567890");
}

}  // namespace
}  // namespace kit
