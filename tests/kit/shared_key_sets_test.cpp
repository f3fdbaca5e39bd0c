/*
 * Checks two key sets that outlive the processors working on them, so a binding made for one
 * dialog is still there for the next. The tests replay binding tables through short-lived
 * processors, then ask a new processor what a key gives. Results depend on the order of binding,
 * and the fixture therefore resets both sets around each test.
 */
#include "kit/input/shared_key_sets.h"

#include <gtest/gtest.h>

#include "kit/input/command_processor.h"
#include "scripted_input.h"

namespace kit {
namespace {

using kit_testing::ScriptedInput;

struct Binding {
  std::uint16_t key;
  Command command;
};

// The bindings the program makes in the shared sets while it runs.
const Binding kBrowserDialog[] = {{0x4800, 12},  {0x5000, 13},  {0x4700, 8},  {0x4F00, 9},
                                  {0x4900, 18},  {0x5100, 19},  {0x011B, 4},  {0x0F00, 33},
                                  {0x4000, 211}, {0x8400, 212}, {0x0F09, 209}};
// 0x0F09 gets 209 here and in kBrowserDialog, but 32 in the target and archive tables, so
// whichever was bound last decides.
const Binding kBrowserPick[] = {{0x0F00, 33}, {0x4000, 211}, {0x8400, 212}, {0x0F09, 209}};
// The movement keys get 247 to 252 in place of the usual commands such as 12 and 13, and 0xE700 is
// the word of a held button.
const Binding kDialtext[] = {{0x4800, 247}, {0x5000, 248}, {0x4900, 249},
                             {0x5100, 250}, {0x4700, 251}, {0x4F00, 252},
                             {0xE700, 253}, {0x0020, 254}, {0x011B, 4}};
const Binding kDirSearch[] = {{0x0F09, 32}, {0x0F00, 33}, {0x011B, 4},  {0x0E08, 24},
                              {0x4700, 8},  {0x4F00, 9},  {0x5300, 25}, {0x1519, 28}};
const Binding kTarget[] = {{0x0F09, 32}, {0x0F00, 33}, {0x0020, 119}, {0x011B, 4},   {0x0E08, 24},
                           {0x4700, 8},  {0x4F00, 9},  {0x5300, 25},  {0x3B00, 203}, {0x1519, 28}};
const Binding kTextSearch[] = {{0x3B00, 203}, {0x4700, 8},   {0x4F00, 9}, {0x4800, 12},
                               {0x5000, 13},  {0x0020, 119}, {0x011B, 4}};
const Binding kArchiveDialog[] = {{0x4800, 12}, {0x5000, 13},  {0x4700, 8},  {0x4F00, 9},
                                  {0x4900, 18}, {0x5100, 19},  {0x011B, 4},  {0x0F09, 32},
                                  {0x0F00, 33}, {0x3D00, 210}, {0x4000, 211}};
// The last two words carry the characters '-' and '+' in their low byte, which matters for the
// main keys with the same characters.
const Binding kArchivePick[] = {{0x0F09, 32},  {0x0F00, 33}, {0x3D00, 210},
                                {0x4000, 211}, {0x4A2D, 1},  {0x4E2B, 1}};

class SharedKeySetsTest : public ::testing::Test {
 protected:
  // The sets are global state. Resetting before and after keeps bindings from leaking in from an
  // earlier test or out to a later one.
  void SetUp() override { ResetSharedKeySets(); }
  void TearDown() override { ResetSharedKeySets(); }

  // N is deduced from the array, so tables of different lengths need no separate count. The
  // processor ends with the call, while its bindings remain in the set. A failed ASSERT_TRUE
  // leaves only this function, and the calling test goes on.
  template <std::size_t N>
  static void Bind(KeySet& set, std::size_t capacity, const Binding (&bindings)[N]) {
    CommandProcessor p(set, capacity);
    for (const Binding& b : bindings) ASSERT_TRUE(p.AddKey(b.key, b.command)) << std::hex << b.key;
  }
  static void BindDialog(const auto& bindings) {
    Bind(DialogKeys(), kDialogKeysCapacity, bindings);
  }
  static void BindPick(const auto& bindings) { Bind(PickKeys(), kPickKeysCapacity, bindings); }

  // The command a new processor on the set gives for one key.
  Command CommandFor(KeySet& set, std::uint16_t key) {
    CommandProcessor p(set, 330);
    // The key must be queued before GetCommand, because reading an empty script throws.
    input.Key(key);
    return p.GetCommand();
  }
  ScriptedInput input;
};

TEST_F(SharedKeySetsTest, EveryBindingOfTheProgramFitsAndOnlyThreeKeysGrowTheDialogSet) {
  EXPECT_EQ(DialogKeys().UsedBytes(), 92u);
  // The second pass binds the same keys again and must take no further room: a key already in the
  // set has its command replaced, not a second entry added.
  for (int pass = 0; pass < 2; ++pass) {
    BindDialog(kBrowserDialog);
    BindDialog(kDialtext);
    BindDialog(kDirSearch);
    BindDialog(kTarget);
    BindDialog(kTextSearch);
    BindDialog(kArchiveDialog);
    BindPick(kBrowserPick);
    BindPick(kArchivePick);
  }
  EXPECT_EQ(DialogKeys().UsedBytes(), 92u + 11u);  // F3, F6 and Space are new
  EXPECT_LE(PickKeys().UsedBytes(), kPickKeysCapacity);
}

TEST_F(SharedKeySetsTest, TabFollowsTheLastBindingOfEachSet) {
  // CmdNextField is the 32 of the tables, so binding 0x0F09 to 32 later brings back the default
  // result.
  EXPECT_EQ(CommandFor(DialogKeys(), 0x0F09), CmdNextField);
  BindDialog(kBrowserDialog);
  BindPick(kBrowserPick);
  EXPECT_EQ(CommandFor(DialogKeys(), 0x0F09), 209);
  EXPECT_EQ(CommandFor(PickKeys(), 0x0F09), 209);
  BindDialog(kTarget);  // the first target, search or mark dialog
  EXPECT_EQ(CommandFor(DialogKeys(), 0x0F09), CmdNextField);
  // The pick set still gives 209, because binding in the dialog set does not reach it.
  EXPECT_EQ(CommandFor(PickKeys(), 0x0F09), 209);
  BindDialog(kArchiveDialog);
  BindPick(kArchivePick);
  EXPECT_EQ(CommandFor(PickKeys(), 0x0F09), CmdNextField);
}

TEST_F(SharedKeySetsTest, DialtextMovementCommandsStayUntilRebound) {
  BindDialog(kDialtext);
  struct Case {
    std::uint16_t key;
    Command afterDialtext, afterArchive;
  } cases[] = {{0x4800, 247, 12}, {0x5000, 248, 13}, {0x4900, 249, 18},
               {0x5100, 250, 19}, {0x4700, 251, 8},  {0x4F00, 252, 9}};
  for (const Case& c : cases) EXPECT_EQ(CommandFor(DialogKeys(), c.key), c.afterDialtext);
  // Translate is handed the event directly, so this check needs nothing from the script.
  CommandProcessor p(DialogKeys(), kDialogKeysCapacity);
  EXPECT_EQ(p.Translate({CommandInput::Kind::ButtonHeld, 0xE700}), std::optional<Command>(253));
  // This table names the six movement keys again, which is what replaces 247 to 252; for example
  // 0x4800 goes from 247 to 12.
  BindDialog(kArchiveDialog);
  for (const Case& c : cases) EXPECT_EQ(CommandFor(DialogKeys(), c.key), c.afterArchive);
}

TEST_F(SharedKeySetsTest, HelpKeyGives203InEveryLaterDialog) {
  EXPECT_EQ(CommandFor(DialogKeys(), 0x3B00), CmdHelp);
  // kTarget binds 0x3B00 to 203 in the dialog set only, so the pick set keeps CmdHelp.
  BindDialog(kTarget);
  EXPECT_EQ(CommandFor(DialogKeys(), 0x3B00), 203);
  EXPECT_EQ(CommandFor(PickKeys(), 0x3B00), CmdHelp);
}

TEST_F(SharedKeySetsTest, GreyPlusAndMinusTakeTheMainKeysAwayFromSelecting) {
  EXPECT_EQ(CommandFor(PickKeys(), 0x0D2B), CmdSelect);
  EXPECT_EQ(CommandFor(PickKeys(), 0x0C2D), CmdDeselect);
  BindPick(kArchivePick);
  // Only 0x4E2B and 0x4A2D were bound, yet 0x0D2B and 0x0C2D change as well. They share the low
  // bytes 0x2B and 0x2D, so the character decides here and not the whole key word.
  for (std::uint16_t key : {0x4E2B, 0x0D2B, 0x4A2D, 0x0C2D}) {
    EXPECT_EQ(CommandFor(PickKeys(), key), CmdChar) << std::hex << key;
  }
}

TEST_F(SharedKeySetsTest, ResetRestoresTheDefaults) {
  BindDialog(kDialtext);
  BindPick(kArchivePick);
  // Resetting inside the test lets the defaults be checked after real changes: 0x4800 had become
  // 247 and 0x0D2B had lost CmdSelect.
  ResetSharedKeySets();
  EXPECT_EQ(DialogKeys().UsedBytes(), 92u);
  EXPECT_EQ(CommandFor(DialogKeys(), 0x4800), CmdUp);
  EXPECT_EQ(CommandFor(PickKeys(), 0x0D2B), CmdSelect);
  EXPECT_EQ(CommandFor(PickKeys(), 0x8400), CmdTop);
  EXPECT_EQ(CommandFor(PickKeys(), 0x3B00), CmdHelp);
}

}  // namespace
}  // namespace kit
