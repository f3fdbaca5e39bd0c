/*
 * Drives a one-line edit field through drawing, focus, typing and write-back. The field edits its
 * own copy of the bound variable: commands go in through Handle, whose result says whether the
 * field used them, and WriteBack stores the copy. Protected fields work the other way and take
 * their text from the variable with RefreshFromData.
 */
#include "kit/dialogs/string_field.h"

#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

using namespace kit_testing;

class StringFieldTest : public ::testing::Test {
 protected:
  StringField Make(std::uint32_t options, int width, int maxLen) {
    StringFieldSpec spec;
    spec.prompt = "&Suche & markiere Datei";
    spec.promptRow = 2;
    spec.promptCol = 5;
    spec.picture = "X";
    spec.fieldRow = 3;
    spec.fieldCol = 5;
    spec.width = width;
    spec.maxLen = maxLen;
    spec.options = options;
    // The field is bound to the fixture's text, so a test must set text before calling Make if the
    // field is to start with it.
    return StringField(spec, text);
  }
  void Type(StringField& f, std::string_view s) {
    // The cast keeps characters above 0x7F from turning negative where char is signed.
    for (char c : s) f.Handle(CmdChar, static_cast<std::uint8_t>(c), canvas);
  }
  // Members are built in this order, so the session exists before the canvas is obtained.
  HeadlessSession run;
  base::Str<40> text = "*.*";
  DialogCanvas canvas = TestCanvas();
};

TEST_F(StringFieldTest, PromptShowsALaterAmpersandAndTheFieldItsColours) {
  StringField f = Make(FieldOptsEntry | FieldClearOnFirstChar, 12, 12);
  f.Draw(canvas, false);
  // The first ampersand marks S as the hot letter and is not shown; the second one is ordinary
  // text.
  EXPECT_EQ(run.rowText(Row(2), Col(5), Col(26)), "Suche & markiere Datei");
  EXPECT_EQ(run.attr(Row(2), Col(5)), DialogPair(0));
  EXPECT_EQ(run.attr(Row(2), Col(6)), WindowPair(6));
  EXPECT_EQ(run.rowText(Row(3), Col(5), Col(16)), "*.*         ");
  EXPECT_EQ(run.attr(Row(3), Col(5)), WindowPair(9));
  f.FocusGained(true);
  f.Draw(canvas, true);
  EXPECT_EQ(run.attr(Row(2), Col(6)), WindowPair(7));
  EXPECT_EQ(run.attr(Row(3), Col(5)), WindowPair(10));
  // The cursor stands behind the three characters of the text: column 5 plus 3 is 8.
  EXPECT_EQ(f.CursorCell(canvas), std::make_pair(Row(3), Col(8)));
  EXPECT_EQ(f.HotLetter(), 'S');
}

TEST_F(StringFieldTest, FirstTypedCharacterReplacesTheTextOnlyWithOption4000) {
  struct Case {
    std::uint32_t options;
    const char* typed;
    const char* result;
  } cases[] = {{FieldOptsEntry | FieldClearOnFirstChar, "ab", "ab"},
               {FieldOptsEntry, "ab", "*.*ab"}};
  for (const Case& c : cases) {
    // The previous case wrote its result back, so the variable has to be set afresh.
    text = "*.*";
    StringField f = Make(c.options, 12, 12);
    f.FocusGained(true);
    Type(f, c.typed);
    EXPECT_EQ(f.Text(), c.result) << std::hex << c.options;
    EXPECT_EQ(text, "*.*");  // nothing is written back until processing returns
    f.WriteBack();
    EXPECT_EQ(text, c.result);
  }
}

TEST_F(StringFieldTest, MaximumLengthAndSidewaysScrolling) {
  text = "";
  StringField f = Make(0, 6, 10);
  f.FocusGained(true);
  // Twelve characters are typed into a limit of ten, so k and l are dropped.
  Type(f, "abcdefghijkl");
  EXPECT_EQ(f.Text(), "abcdefghij");
  f.Draw(canvas, true);
  // Full: the cursor shows on the last character; the field ends at its width.
  EXPECT_EQ(run.rowText(Row(3), Col(5), Col(11)), "efghij ");
  // Home scrolls back to the start and repaints by itself, as the next check reads the screen
  // without another Draw.
  EXPECT_EQ(f.Handle(CmdHome, 0, canvas).kind, ControlResult::Kind::Consumed);
  EXPECT_EQ(run.rowText(Row(3), Col(5), Col(10)), "abcdef");
  // A single-line field has no use for Down and asks for the next control, while a command it does
  // not know is handed back as NotMine.
  EXPECT_EQ(f.Handle(CmdDown, 0, canvas).kind, ControlResult::Kind::FocusNext);
  EXPECT_EQ(f.Handle(CmdToggle, 0, canvas).kind, ControlResult::Kind::NotMine);
}

TEST_F(StringFieldTest, ProtectedFieldOnlyShowsItsVariable) {
  StringField f = Make(FieldProtected, 12, 12);
  EXPECT_FALSE(f.Focusable());
  EXPECT_FALSE(f.TakesCharacters());
  f.Draw(canvas, false);
  EXPECT_EQ(run.attr(Row(2), Col(6)), WindowPair(8));
  EXPECT_EQ(run.attr(Row(3), Col(5)), WindowPair(11));
  EXPECT_EQ(f.Handle(CmdChar, 'x', canvas).kind, ControlResult::Kind::NotMine);
  EXPECT_EQ(f.CursorCell(canvas), std::nullopt);
  text = "C:\\TST";
  // The first call finds the variable changed and copies it; the second finds both equal and
  // reports false, so a caller can tell whether a redraw is needed.
  EXPECT_TRUE(f.RefreshFromData());
  EXPECT_FALSE(f.RefreshFromData());
  EXPECT_EQ(f.Text(), "C:\\TST");
  f.WriteBack();
  EXPECT_EQ(text, "C:\\TST");
}

}  // namespace
}  // namespace kit
