// The program's own bindings in the shared key sets, in the order it makes
// them: what fits, what stays and what a later binding takes over.
#include "kit/input/shared_key_sets.h"

#include <gtest/gtest.h>

#include <span>

#include "archive_window/archive_window.h"
#include "archive_window/extract_target.h"
#include "dirlist/browser_window.h"
#include "dirlist/list_search.h"
#include "kit/input/command_processor.h"
#include "kit/scripted_input.h"
#include "support/dialtext.h"
#include "support/text_dialog.h"
#include "viewer/search_dialog.h"

namespace kit {
namespace {

using kit_testing::ScriptedInput;

// The bindings the program makes in the shared sets while it runs.
const auto kBrowserDialog = browser::BrowserDialogKeys();
const auto kBrowserPick = browser::BrowserPickKeys();
const auto kDialtext = support::DialtextKeys();
const auto kDirSearch = support::TextDialogKeys();
const auto kTarget = browser::ExtractTargetKeys();
const auto kTextSearch = browser::SearchDialogKeys();
const auto kArchiveDialog = browser::ArchiveDialogKeys();
const auto kArchivePick = browser::ArchivePickKeys();

// The key sets outlive a single test, so a binding made in one would reach the next; the fixture
// puts the defaults back on both sides of each test.
class SharedKeySetsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedKeySets(); }
  void TearDown() override { ResetSharedKeySets(); }

  // Adds a table through a short-lived processor. The bindings stay in the set when p goes, which
  // lets CommandFor see them later. A failed ASSERT leaves only this function, so the calling test
  // runs on.
  static void Bind(KeySet& set, std::size_t capacity, std::span<const KeyBinding> bindings) {
    CommandProcessor p(set, capacity);
    for (const KeyBinding& b : bindings) {
      // AddKey gets one key only, so a binding with a second key would be entered incomplete.
      ASSERT_EQ(b.second, kNoSecondKey) << std::hex << b.key;
      ASSERT_TRUE(p.AddKey(b.key, b.command)) << std::hex << b.key;
    }
  }
  static void BindDialog(std::span<const KeyBinding> bindings) {
    Bind(DialogKeys(), kDialogKeysCapacity, bindings);
  }
  static void BindPick(std::span<const KeyBinding> bindings) {
    Bind(PickKeys(), kPickKeysCapacity, bindings);
  }

  // The command a new processor on the set gives for one key.
  Command CommandFor(KeySet& set, std::uint16_t key) {
    // A fresh processor each time, so the answer comes from what the set holds now. The key must
    // be queued before GetCommand asks for it.
    CommandProcessor p(set, 330);
    input.Key(key);
    return p.GetCommand();
  }
  ScriptedInput input;
};

TEST_F(SharedKeySetsTest, EveryBindingOfTheProgramFitsAndOnlyThreeKeysGrowTheDialogSet) {
  EXPECT_EQ(DialogKeys().UsedBytes(), 92u);
  // The second pass repeats all the bindings. Keys already in the set must be overwritten in
  // place: appended copies would push the size past 92 + 11 = 103 bytes.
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

// 0x0F09 is Tab. The sets are separate: kTarget brings CmdNextField back in the dialog set, while
// the pick set keeps the browser's 209 until kArchivePick rebinds it.
TEST_F(SharedKeySetsTest, TabFollowsTheLastBindingOfEachSet) {
  EXPECT_EQ(CommandFor(DialogKeys(), 0x0F09), CmdNextField);
  BindDialog(kBrowserDialog);
  BindPick(kBrowserPick);
  EXPECT_EQ(CommandFor(DialogKeys(), 0x0F09), 209);
  EXPECT_EQ(CommandFor(PickKeys(), 0x0F09), 209);
  BindDialog(kTarget);  // the first target, search or mark dialog
  EXPECT_EQ(CommandFor(DialogKeys(), 0x0F09), CmdNextField);
  EXPECT_EQ(CommandFor(PickKeys(), 0x0F09), 209);
  BindDialog(kArchiveDialog);
  BindPick(kArchivePick);
  EXPECT_EQ(CommandFor(PickKeys(), 0x0F09), CmdNextField);
}

TEST_F(SharedKeySetsTest, DialtextMovementCommandsStayUntilRebound) {
  BindDialog(kDialtext);
  // One key with its command after each table: Up, 0x4800, gives 247 after kDialtext and 12 once
  // kArchiveDialog has bound it again.
  struct Case {
    std::uint16_t key;
    Command afterDialtext, afterArchive;
  } cases[] = {{0x4800, 247, 12}, {0x5000, 248, 13}, {0x4900, 249, 18},
               {0x5100, 250, 19}, {0x4700, 251, 8},  {0x4F00, 252, 9}};
  for (const Case& c : cases) EXPECT_EQ(CommandFor(DialogKeys(), c.key), c.afterDialtext);
  CommandProcessor p(DialogKeys(), kDialogKeysCapacity);
  EXPECT_EQ(p.Translate({CommandInput::Kind::ButtonHeld, 0xE700}), std::optional<Command>(253));
  BindDialog(kArchiveDialog);
  for (const Case& c : cases) EXPECT_EQ(CommandFor(DialogKeys(), c.key), c.afterArchive);
}

// The 203 that kTarget gives F1 (0x3B00) stays in the dialog set after its processor is gone; the
// pick set is not touched.
TEST_F(SharedKeySetsTest, HelpKeyGives203InEveryLaterDialog) {
  EXPECT_EQ(CommandFor(DialogKeys(), 0x3B00), CmdHelp);
  BindDialog(kTarget);
  EXPECT_EQ(CommandFor(DialogKeys(), 0x3B00), 203);
  EXPECT_EQ(CommandFor(PickKeys(), 0x3B00), CmdHelp);
}

TEST_F(SharedKeySetsTest, GreyPlusAndMinusTakeTheMainKeysAwayFromSelecting) {
  EXPECT_EQ(CommandFor(PickKeys(), 0x0D2B), CmdSelect);
  EXPECT_EQ(CommandFor(PickKeys(), 0x0C2D), CmdDeselect);
  BindPick(kArchivePick);
  // Both keys of a sign share the character byte, 2B for plus and 2D for minus, and differ in the
  // scan code: 4E and 4A are the grey keys, 0D and 0C the main ones.
  for (std::uint16_t key : {0x4E2B, 0x0D2B, 0x4A2D, 0x0C2D}) {
    EXPECT_EQ(CommandFor(PickKeys(), key), CmdChar) << std::hex << key;
  }
}

TEST_F(SharedKeySetsTest, ResetRestoresTheDefaults) {
  BindDialog(kDialtext);
  BindPick(kArchivePick);
  ResetSharedKeySets();
  // The size would show an added binding left behind, the commands below a default still
  // overwritten.
  EXPECT_EQ(DialogKeys().UsedBytes(), 92u);
  EXPECT_EQ(CommandFor(DialogKeys(), 0x4800), CmdUp);
  EXPECT_EQ(CommandFor(PickKeys(), 0x0D2B), CmdSelect);
  EXPECT_EQ(CommandFor(PickKeys(), 0x8400), CmdTop);
  EXPECT_EQ(CommandFor(PickKeys(), 0x3B00), CmdHelp);
}

}  // namespace
}  // namespace kit
