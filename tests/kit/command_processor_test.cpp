/*
 * Feeds key words, mouse events and queued commands to a command processor and checks which
 * command comes out. A key word holds the scan code in its high byte and the character in its low
 * byte. The processor looks words up in a key set that it is given and does not own, either a
 * shared set or one local to the test. Bindings therefore outlive a processor and are seen by
 * others on the same set.
 */
#include "kit/input/command_processor.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "pager_keys_fixture.h"
#include "scaffold/headless_session.h"
#include "scripted_input.h"

namespace kit {
namespace {

using kit_testing::ScriptedInput;

class CommandProcessorTest : public ::testing::Test {
 protected:
  // AddKey through a processor changes the shared set itself, so without a reset on both sides a
  // binding such as 77 for Ctrl-M would reach other tests.
  void SetUp() override { ResetSharedKeySets(); }
  void TearDown() override { ResetSharedKeySets(); }
  ScriptedInput input;
};

TEST_F(CommandProcessorTest, CharacterOnlyRuleMatchesEnterAndCtrlMAndKeepsTheFullKey) {
  CommandProcessor p(DialogKeys(), kDialogKeysCapacity);
  ASSERT_TRUE(p.AddKey(0x320D, 77));  // bound as Ctrl-M, the character 0x0D
  // Enter (0x1C0D) and Ctrl-M (0x320D) differ in scan code but share the character 0x0D, so one
  // binding serves both, while LastKey still tells them apart.
  for (std::uint16_t word : {0x1C0D, 0x320D}) {
    input.Key(word);
    EXPECT_EQ(p.GetCommand(), 77);
    EXPECT_EQ(p.LastKey(), word);
    EXPECT_EQ(p.LastCommand(), 77);
    EXPECT_TRUE(p.LastCameFromKey());
  }
}

TEST_F(CommandProcessorTest, UnmatchedCharactersGiveCommandOneOtherKeysNothing) {
  CommandProcessor p(DialogKeys(), kDialogKeysCapacity);
  // F5 and Ctrl-B are unbound: no command, the processor reads on.
  input.Keys({0x3F00, 0x3002, 0x1E61});
  // This one call reads all three words: the first two give no command and are dropped, and
  // 0x1E61, the letter a, ends the wait.
  EXPECT_EQ(p.GetCommand(), CmdChar);
  EXPECT_EQ(p.LastKey(), 0x1E61);
  EXPECT_EQ(input.Remaining(), 0u);
  // 0x0084 and 0x00FF have scan code 0, so a word counts as typed text by its character alone.
  for (std::uint16_t word : {0x3920, 0x0084, 0x00FF, 0x4E2B}) {  // Space, ä, 0xFF, grey '+'
    input.Key(word);
    EXPECT_EQ(p.GetCommand(), CmdChar) << std::hex << word;
  }
}

TEST_F(CommandProcessorTest, TwoKeySequencesWaitForTheSecondKeyAndDropAMismatch) {
  KeySet pager(260, KeySetImage(kit_testing::PagerBindings()));
  CommandProcessor p(pager, kPagerKeysCapacity);
  struct Case {
    std::vector<std::uint16_t> keys;
    Command command;
  } cases[] = {
      {{0x250B, 0x3002}, 81},               // Ctrl-K Ctrl-B
      {{0x250B, 0x0332}, 62},               // Ctrl-K 2
      {{0x1011, 0x0332}, 72},               // Ctrl-Q 2
      {{0x240A, 0x260C}, 100},              // Ctrl-J Ctrl-L
      {{0x1C0A, 0x260C}, 100},              // Ctrl-Enter Ctrl-L: the same character 0x0A
      {{0x2308}, 106},                      // Ctrl-H
      {{0x0E08}, 106},                      // Backspace
      {{0x250B, 0x2D78, 0x011B}, 4},        // Ctrl-K x matches nothing: both dropped, then Esc
      {{0x250B, 0x1E61, 0x1E61}, CmdChar},  // the dropped 'a' is not typed; the next one is
      {{0x0000}, 4},                        // Ctrl-Break as a key
  };
  // One processor runs all cases, so each must use up its keys and leave no half-entered sequence,
  // or the next case would start in the middle of one.
  for (const Case& c : cases) {
    for (std::uint16_t k : c.keys) input.Key(k);
    EXPECT_EQ(p.GetCommand(), c.command) << std::hex << c.keys.front();
    EXPECT_EQ(input.Remaining(), 0u);
  }
}

TEST_F(CommandProcessorTest, QueuedCommandsComeFirstAsThemselves) {
  CommandProcessor p(PickKeys(), kPickKeysCapacity);
  p.StuffCommand(201);
  p.StuffCommand(32);  // as a key, 0x20 would be Space and give 119 in this set
  input.Key(0x011B);
  // Queued commands come out in the order they were stuffed, ahead of the Esc that is already
  // waiting.
  EXPECT_EQ(p.GetCommand(), 201);
  EXPECT_FALSE(p.LastCameFromKey());
  EXPECT_EQ(p.GetCommand(), 32);
  EXPECT_EQ(input.Remaining(), 1u);  // no key was read for them
  EXPECT_EQ(p.GetCommand(), CmdEscape);
  EXPECT_FALSE(p.HasQueuedCommand());
}

TEST_F(CommandProcessorTest, StuffedAnswerIsAbsentUntilQueued) {
  CommandProcessor p(DialogKeys(), kDialogKeysCapacity);
  EXPECT_FALSE(p.HasStuffedAnswer());
  // Taking without a queued answer gives an empty string instead of failing, so HasStuffedAnswer
  // is what tells whether there was one. Taking also removes the answer.
  EXPECT_EQ(p.TakeStuffedAnswer(), "");
  p.StuffAnswer("123");
  ASSERT_TRUE(p.HasStuffedAnswer());
  EXPECT_EQ(p.TakeStuffedAnswer(), "123");
  EXPECT_FALSE(p.HasStuffedAnswer());
}

TEST_F(CommandProcessorTest, MouseWordsReachCommandsBySpecificThenGeneralWord) {
  KeySet pager(260, KeySetImage(kit_testing::PagerBindings()));
  // With no bindings the processor still answers 134 for a press and 135 for a held button. In the
  // set below, the single binding of 0xE700 replaces that 135 with 253.
  KeySet none(16);
  KeySet dialtext(330, KeySetImage({SingleKey(0xE700, 253)}));
  struct Case {
    const char* name;
    KeySet* set;
    CommandInput input;
    Command command;
  } cases[] = {
      {"dialog left", &DialogKeys(), {CommandInput::Kind::ButtonDown, MouseLeft}, 6},
      {"dialog right", &DialogKeys(), {CommandInput::Kind::ButtonDown, MouseRight}, 134},
      {"dialog both", &DialogKeys(), {CommandInput::Kind::ButtonDown, MouseBoth}, 134},
      {"dialog held", &DialogKeys(), {CommandInput::Kind::ButtonHeld, MouseHeld}, 135},
      {"pager left", &pager, {CommandInput::Kind::ButtonDown, MouseLeft}, 6},
      {"pager right", &pager, {CommandInput::Kind::ButtonDown, MouseRight}, 4},
      {"pager both", &pager, {CommandInput::Kind::ButtonDown, MouseBoth}, 31},
      {"pager held", &pager, {CommandInput::Kind::ButtonHeld, MouseHeld}, 135},
      {"empty left", &none, {CommandInput::Kind::ButtonDown, MouseLeft}, 134},
      {"empty held", &none, {CommandInput::Kind::ButtonHeld, MouseHeld}, 135},
      {"dialtext held", &dialtext, {CommandInput::Kind::ButtonHeld, MouseHeld}, 253},
  };
  for (const Case& c : cases) {
    // Translate is given the input directly, so these cases need no scripted events.
    CommandProcessor p(*c.set, 330);
    EXPECT_EQ(p.Translate(c.input), std::optional<Command>(c.command)) << c.name;
  }
  CommandProcessor p(DialogKeys(), kDialogKeysCapacity);
  input.Up().Down(MouseLeft);  // a release gives nothing
  EXPECT_EQ(p.GetCommand(), CmdMouseClick);
  EXPECT_EQ(p.LastKey(), MouseLeft);
}

TEST_F(CommandProcessorTest, AddKeyRefusesCommandsAboveOneByteAndOverCapacity) {
  KeySet set(64);
  CommandProcessor small(set, 8);
  EXPECT_FALSE(small.AddKey(0x3B00, 256));
  EXPECT_TRUE(small.AddKey(0x3B00, 255));  // 1 + 4 bytes
  EXPECT_FALSE(small.AddKey(0x3C00, 1));   // 9 > 8
  // Reaching the capacity exactly is allowed: this binding takes 3 bytes, and 5 + 3 = 8. The
  // refused one before it left the set unchanged at 5.
  EXPECT_TRUE(small.AddKey(0x0061, 1));    // 8
  CommandProcessor large(set, 64);         // another processor on the same set
  // The limit belongs to the processor and not to the set: the same key that was refused under 8
  // now fits, as 8 + 4 = 12 is within 64.
  EXPECT_TRUE(large.AddKey(0x3C00, 1));
  input.Key(0x3C00);
  EXPECT_EQ(small.GetCommand(), 1);  // the binding holds for every processor
}

TEST_F(CommandProcessorTest, PointerCellsGoToTheMousePointer) {
  HeadlessSession run;
  CommandProcessor p(DialogKeys(), kDialogKeysCapacity);
  p.SetPointerCells({0x1E04, 0x1E12, 0x1EF1});
  p.OptionsOn(kProcessorPointerCells);
  p.ApplyPointerCell(0);
  // A text-mode pointer is drawn as the screen cell ANDed with the screen mask, then XORed with
  // the cursor mask. A screen mask of 0 clears the cell below, so the pointer shows exactly as
  // 0x1E04, character 0x04 in attribute 0x1E.
  EXPECT_EQ(Pointer().screenMask, 0x0000);
  EXPECT_EQ(Pointer().cursorMask, 0x1E04);
  p.ApplyPointerCell(2);
  EXPECT_EQ(Pointer().cursorMask, 0x1EF1);
  EXPECT_EQ(p.Options(), kProcessorPointerCells);
}

}  // namespace
}  // namespace kit
