#include "kit/dialogs/edit_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kit {
namespace {

void Type(EditText& e, std::string_view s) {
  for (char c : s) e.Apply(CmdChar, static_cast<std::uint8_t>(c));
}

TEST(EditTextTest, EditingCommandsChangeTextAndCursor) {
  struct Case {
    const char* name;
    std::vector<Command> commands;  // applied after SetText("abcd"), cursor at the end
    const char* text;
    std::size_t cursor;
  } cases[] = {
      {"home then type inserts", {CmdHome, CmdChar}, "xabcd", 1},
      {"overwrite", {CmdHome, CmdInsertToggle, CmdChar}, "xbcd", 1},
      {"backspace at the end", {CmdBackspace}, "abc", 3},
      {"backspace at the start", {CmdHome, CmdBackspace}, "abcd", 0},
      {"delete under the cursor", {CmdHome, CmdRight, CmdDeleteChar}, "acd", 1},
      {"delete at the end", {CmdDeleteChar}, "abcd", 4},
      {"clear", {CmdLeft, CmdDeleteLine}, "", 0},
      {"right stops at the end", {CmdRight, CmdRight}, "abcd", 4},
      {"end", {CmdHome, CmdEnd}, "abcd", 4},
  };
  for (const Case& c : cases) {
    EditText e(10, 10);
    e.SetText("abcd");
    for (Command cmd : c.commands) EXPECT_TRUE(e.Apply(cmd, 'x')) << c.name;
    EXPECT_EQ(e.Text(), c.text) << c.name;
    EXPECT_EQ(e.Cursor(), c.cursor) << c.name;
  }
  EditText e(10, 10);
  EXPECT_FALSE(e.Apply(CmdNextField));
  EXPECT_FALSE(e.Apply(CmdToggle));
}

TEST(EditTextTest, MaximumLengthIsEnforced) {
  EditText e(6, 6);
  e.SetText("123456789");
  EXPECT_EQ(e.Text(), "123456");
  Type(e, "x");
  EXPECT_EQ(e.Text(), "123456");
  e.Apply(CmdHome);
  Type(e, "x");  // insert into a full text: refused
  EXPECT_EQ(e.Text(), "123456");
  e.Apply(CmdInsertToggle);
  Type(e, "x");  // overwrite still works
  EXPECT_EQ(e.Text(), "x23456");
  // A full field as wide as its maximum does not scroll; the cursor shows on the last cell.
  e.Apply(CmdEnd);
  EXPECT_EQ(e.FirstVisible(), 0u);
  EXPECT_EQ(e.CursorColumn(), 5u);
  e.Apply(CmdBackspace);
  EXPECT_EQ(e.Text(), "x2345");
}

TEST(EditTextTest, ScrollsSidewaysWhenLongerThanItsWidth) {
  EditText e(10, 6);  // the go-to-line prompt takes 10 digits in a narrower field
  Type(e, "1234567890");
  EXPECT_EQ(e.Text(), "1234567890");
  EXPECT_EQ(e.Visible(), "567890");
  EXPECT_EQ(e.CursorColumn(), 5u);
  e.Apply(CmdHome);
  EXPECT_EQ(e.Visible(), "123456");
  EXPECT_EQ(e.CursorColumn(), 0u);
  e.Apply(CmdEnd);
  e.Apply(CmdDeleteLine);
  EXPECT_EQ(e.Visible(), "      ");
  Type(e, "ab");
  EXPECT_EQ(e.Visible(), "ab    ");
  EXPECT_EQ(e.CursorColumn(), 2u);
}

TEST(EditTextTest, ReplaceOnFirstCharacterOnlyForTheFirstTypedCharacter) {
  EditText e(12, 12);
  e.SetText("*.*");
  e.ArmReplaceOnFirstChar(true);
  Type(e, "ab");
  EXPECT_EQ(e.Text(), "ab");
  // Any other editing command first disarms it.
  e.SetText("*.*");
  e.ArmReplaceOnFirstChar(true);
  e.Apply(CmdLeft);
  Type(e, "x");
  EXPECT_EQ(e.Text(), "*.x*");
}

}  // namespace
}  // namespace kit
