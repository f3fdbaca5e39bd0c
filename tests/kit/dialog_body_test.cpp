/*
 * Runs a dialog body from scripted input and checks the command that ends processing, the focus
 * and the bound variables. A test queues keys, clicks and checks on the session first and then
 * calls Process, which works through them until a command ends it. Queued checks run between the
 * inputs, so they see the dialog in the middle of a run. Focus and variables carry over from one
 * call to the next.
 */
#include "kit/dialogs/dialog_body.h"

#include <gtest/gtest.h>

#include "base/heap.h"
#include "dialog_test_support.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/help_request.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/kit.h"
#include "kit/windows/init_status.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

using namespace kit_testing;

// A small dialog: an editable field (0), a display-only field (1), a
// cluster with one check box (2) and two buttons (3 default, 4).
class DialogBodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedKeySets();
    body.SetCanvas(TestCanvas());
    // Options apply to the fields added after them, which is how protection reaches Info alone.
    // With clearing on the first character off, typed text is added to "abc" instead of replacing
    // it.
    body.FieldOptionsOn(FieldOptsEntry | FieldClearOnFirstChar);
    body.FieldOptionsOff(FieldClearOnFirstChar);
    EXPECT_EQ(body.AddStringField("&Name", 2, 3, "X", 2, 10, 20, 30, 7, name), 0);
    body.FieldOptionsOn(FieldProtected);
    EXPECT_EQ(body.AddStringField("Info", 3, 3, "X", 3, 10, 20, 20, 0, info), 1);
    body.FieldOptionsOff(FieldProtected);
    body.AddStaticText("(statisch)", 3, 32);
    CheckBoxItem item{"alles ", 1, &flag};
    EXPECT_EQ(body.AddCheckBoxes("Op&tion", 5, 3, 6, 3, 20, 1, {&item, 1}), 2);
    EXPECT_EQ(body.AddPushButton("&Ok", 8, 3, 8, 201, true), 3);
    EXPECT_EQ(body.AddPushButton("&Abbruch", 8, 15, 10, 202, false), 4);
    body.DrawAll();
  }
  void TearDown() override { ResetSharedKeySets(); }

  Command Process() { return body.Process(processor); }

  // The order counts: members are destroyed in reverse, so the body goes before the variables its
  // fields edit, and the session goes last.
  HeadlessSession run;
  CommandProcessor processor{DialogKeys(), kDialogKeysCapacity};
  base::Str<40> name = "abc";
  base::Str<20> info = "eins";
  bool flag = false;
  DialogBody body;
};

TEST_F(DialogBodyTest, EndingCommands) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&, CommandProcessor&)> script;
    Command result;
  } cases[] = {
      {"Esc", [](auto& r, auto&) { r.key(KeyEsc); }, CmdEscape},
      {"Enter in the field: the default button", [](auto& r, auto&) { r.key(KeyEnter); }, 201},
      {"Enter on the focused button",
       [](auto& r, auto&) {
         // Tab goes 0, 2, 3, 4, passing the display-only field 1, so Enter meets "Abbruch" and
         // gives 202, not the default button's 201.
         r.keys({KeyTab, KeyTab, KeyTab, KeyEnter});
       },
       202},
      {"a bound key of 200 and up",
       [](auto& r, auto& p) {
         p.AddKey(KeyF6, 211);
         r.key(KeyF6);
       },
       211},
      {"queued 47", [](auto&, auto& p) { p.StuffCommand(CmdDialogEnd47); }, 47},
      {"queued 255", [](auto&, auto& p) { p.StuffCommand(CmdDialogEnd255); }, 255},
      {"queued 5", [](auto&, auto& p) { p.StuffCommand(CmdError); }, CmdError},
      {"Alt and a hot letter presses the button", [](auto& r, auto&) { r.key(0x1E00); }, 202},
      {"a click on a button", [](auto& r, auto&) { r.click(Row(8), Col(16)); }, 202},
      {"a click beside the controls", [](auto& r, auto&) { r.click(Row(10), Col(40)); },
       CmdMouseClick},
      {"a right click beside them", [](auto& r, auto&) { r.click(Row(10), Col(40), ButtonRight); },
       CmdMousePressed},
  };
  for (const Case& c : cases) {
    // The cases share one body whose focus persists, so each has to be put back into the field;
    // the case before may have left it on a button.
    body.SetNextField(0);
    c.script(run, processor);
    EXPECT_EQ(Process(), c.result) << c.name;
    EXPECT_EQ(body.LastCommand(), c.result) << c.name;
    WaitForButtonRelease();  // as the program's loops do after a click
    EXPECT_EQ(run.pending(), 0u) << c.name;
  }
}

// With no default button to press, Enter itself ends processing, as CmdEnter.
TEST_F(DialogBodyTest, EnterWithoutButtonsGivesThree) {
  DialogBody plain;
  plain.SetCanvas(TestCanvas());
  plain.AddStringField("", 1, 1, "X", 1, 1, 10, 10, 0, name);
  run.key(KeyEnter);
  EXPECT_EQ(plain.Process(processor), CmdEnter);
}

TEST_F(DialogBodyTest, FocusSkipsDisplayOnlyFieldsAndPersistsAcrossCalls) {
  EXPECT_EQ(body.CurrentField(), -1);
  run.key(KeyTab).check([&] { EXPECT_EQ(body.CurrentField(), 2); }).key(KeyEsc);
  EXPECT_EQ(Process(), CmdEscape);
  // Processing again goes on in the cluster: Space toggles its box.
  run.key(KeySpace).key(KeyEsc);
  EXPECT_EQ(Process(), CmdEscape);
  EXPECT_TRUE(flag);
  EXPECT_EQ(body.CurrentField(), 2);
  // Backwards from the first field wraps to the last; a display-only field
  // handed to SetNextField passes the focus on.
  body.SetNextField(0);
  run.key(KeyShiftTab).check([&] { EXPECT_EQ(body.CurrentField(), 4); }).key(KeyEsc);
  Process();
  body.SetNextField(1);
  EXPECT_EQ(body.CurrentField(), 2);
  body.SetNextField(5);  // past the last: wraps to the first
  EXPECT_EQ(body.CurrentField(), 0);
}

TEST_F(DialogBodyTest, FieldsAreRedrawnFromChangedVariablesAtTheStart) {
  run.key(KeyEsc);
  Process();
  info = "zwei";
  name = "neu";
  // Runs before the first key is taken, so it sees what Process redrew from the variables on
  // entry. The x then lands after "neu"; without the reload the field would still hold "abc".
  run.check([&] {
    EXPECT_EQ(run.rowText(Row(3), Col(10), Col(13)), "zwei");
    EXPECT_EQ(run.rowText(Row(2), Col(10), Col(13)), "neu ");
  });
  run.type("x").key(KeyEsc);
  Process();
  EXPECT_EQ(name, "neux");
}

TEST_F(DialogBodyTest, EditedTextIsWrittenBackWheneverProcessingReturns) {
  // The cursor starts behind "abc": Backspace leaves "ab" and Z makes "abZ". Esc keeps the edit
  // rather than dropping it.
  run.key(KeyBackspace).type("Z").key(KeyEsc);
  EXPECT_EQ(Process(), CmdEscape);
  EXPECT_EQ(name, "abZ");
  run.key(KeyCtrlY).type("C:\\ZIPS").key(KeyEnter);
  EXPECT_EQ(Process(), 201);
  EXPECT_EQ(name, "C:\\ZIPS");
  EXPECT_EQ(info, "eins");
}

TEST_F(DialogBodyTest, PrintableKeysGoIntoTheFieldEvenWhenBound) {
  processor.AddKey(0x0020, CmdToggle);
  processor.AddKey(0x1F73, 230);  // 's'
  // The text starts at dialog column 10 and grows from 3 to 5 characters, so the cursor stands at
  // column 15. Neither binding fires while the field has the focus.
  run.type(" s").check([&] { EXPECT_EQ(run.cursor().col, Col(15)); }).key(KeyEsc);
  Process();
  EXPECT_EQ(name, "abc s");
  EXPECT_FALSE(flag);
  // Away from the field the bindings act: Space toggles, 's' ends.
  run.key(KeyTab).key(KeySpace).type("s");
  EXPECT_EQ(Process(), 230);
  EXPECT_TRUE(flag);
}

TEST_F(DialogBodyTest, HotLetters) {
  // Alt-T focuses the cluster without toggling; a plain 'a' there presses
  // " Abbruch ", while in the field it is typed.
  run.key(0x1400).check([&] {
    EXPECT_EQ(body.CurrentField(), 2);
    EXPECT_FALSE(flag);
  });
  run.type("a");
  EXPECT_EQ(Process(), 202);
  EXPECT_EQ(body.CurrentField(), 4);
  // The press left the focus on button 4, and a plain letter is typed only while the text field
  // has it.
  body.SetNextField(0);
  run.type("a").key(0x1800);  // 'a', then Alt-O
  EXPECT_EQ(Process(), 201);
  EXPECT_EQ(name, "abca");
  // Alt-N focuses the field again; the display-only field's prompt has no hot letter.
  run.key(0x3100).check([&] { EXPECT_EQ(body.CurrentField(), 0); }).key(KeyEsc);
  Process();
}

TEST_F(DialogBodyTest, MouseOnControls) {
  run.click(Row(6), Col(4)).check([&] {
    EXPECT_TRUE(flag);
    EXPECT_EQ(body.CurrentField(), 2);
  });
  // Column 12 is the third cell of a field that starts at column 10, so the click puts the cursor
  // before the c and X gives "abXc".
  run.click(Row(2), Col(12)).check([&] { EXPECT_EQ(body.CurrentField(), 0); });
  run.type("X").press(Row(3), Col(12)).hold(300).release().key(KeyEsc);  // the display-only field
                                                                         // takes nothing
  EXPECT_EQ(Process(), CmdEscape);
  EXPECT_EQ(name, "abXc");
  EXPECT_EQ(body.CurrentField(), 0);
}

TEST_F(DialogBodyTest, HelpRequestGetsTheFocusedFieldsIndex) {
  std::vector<std::uint16_t> topics;
  SetHelpProcedure([&](std::uint16_t t) { topics.push_back(t); });
  run.key(KeyF1).key(KeyTab).key(KeyF1).key(KeyEsc);
  EXPECT_EQ(Process(), CmdEscape);
  EXPECT_EQ(topics, (std::vector<std::uint16_t>{7, 0}));
  // The procedure refers to the local topics, so it must be removed before the test returns.
  SetHelpProcedure({});
}

TEST_F(DialogBodyTest, ControlThatCouldNotBeAddedMakesProcessingEndWithError) {
  // Makes the next allocation fail. The rejected button gets no index and the count stays at 5,
  // but the body remembers the failure, and Process returns CmdError without any input queued.
  base::FailAllocation(1);
  EXPECT_EQ(body.AddPushButton("&Hilfe", 8, 30, 7, 203, false), -1);
  EXPECT_EQ(body.Error(), InitOutOfMemory);
  EXPECT_EQ(body.FieldCount(), 5);
  EXPECT_EQ(Process(), CmdError);
}

// Consumes every command, but from the first CmdDown on it also reports an error, and nothing
// resets failed.
class FailingWindowControl : public WindowControl {
 public:
  FailingWindowControl() { window.Init(2, 2, 10, 5, KitWindowColours(), WinOptListControl); }
  Window& ControlWindow() override { return window; }
  void Draw(const DialogCanvas&, bool) override {}
  bool Contains(int, int, const DialogCanvas&) const override { return false; }
  ControlResult Handle(Command c, std::uint8_t, const DialogCanvas&) override {
    if (c == CmdDown) failed = true;
    return ControlResult::Consumed();
  }
  std::uint16_t ControlError() const override { return failed ? 8 : 0; }
  Window window;
  bool failed = false;
};

TEST_F(DialogBodyTest, ControlHoldingAnErrorEndsProcessingWithError) {
  DialogBody d;
  d.SetCanvas(TestCanvas());
  FailingWindowControl list;
  EXPECT_EQ(d.AddWindowControl("&Liste", 1, 1, 2, 2, list), 0);
  // Up is consumed, Down raises the error and Process stops right there, which leaves Esc as the
  // one pending input.
  run.key(KeyUp).key(KeyDown).key(KeyEsc);
  EXPECT_EQ(d.Process(processor), CmdError);
  EXPECT_EQ(d.LastKey(), KeyDown);
  EXPECT_EQ(run.pending(), 1u);
  EXPECT_EQ(d.Process(processor), CmdError);  // it stays
}

}  // namespace
}  // namespace kit
