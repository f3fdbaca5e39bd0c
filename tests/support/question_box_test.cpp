#include "support/question_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "scaffold/headless_session.h"

namespace support {
namespace {

// "Ja" and "Nein" answer; Esc asks again; the status line and the question
// are shown while it asks.
TEST(AskYesNo, AnswersByButtonAndAsksAgainAfterEscape) {
  struct Case {
    std::vector<std::uint16_t> keys;
    bool answer;
  } cases[] = {
      {{kit::KeyEnter}, true},
      {{'j'}, true},
      {{'n'}, false},
      {{kit::KeyEsc, kit::KeyEsc, 'n'}, false},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    run.check([&] {
      EXPECT_TRUE(run.contains("  Listensuche abbrechen?  "));
      EXPECT_EQ(run.rowText(25, 1, 16), " Buchstabe Wahl ");
    });
    for (std::uint16_t k : c.keys) run.key(k);
    EXPECT_EQ(AskYesNo("  Listensuche abbrechen?  "), c.answer) << c.keys.size();
    EXPECT_EQ(run.pending(), 0u);
    EXPECT_FALSE(run.contains("Listensuche")) << "the box is gone";
  }
}

// The search's question is asked once: Esc is no; it leaves the status line
// alone.
TEST(AskYesNoBox, AnswersOnceAndEscIsNo) {
  struct Case {
    std::uint16_t key;
    bool answer;
  } cases[] = {{kit::KeyEnter, true}, {'j', true}, {'n', false}, {kit::KeyEsc, false}};
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    run.check([&] {
      EXPECT_TRUE(run.contains("  Listensuche abbrechen?  "));
      EXPECT_FALSE(run.contains("Buchstabe"));
    });
    run.key(c.key);
    EXPECT_EQ(AskYesNoBox("  Listensuche abbrechen?  "), c.answer) << c.key;
    EXPECT_EQ(run.pending(), 0u);
  }
}

// A box that cannot be shown (its report waits for a key): the archive
// window's question says yes, the search's no, and no question asks again.
TEST(AskYesNo, ABoxThatCannotBeShownStopsTheArchiveWindowsWalkOnly) {
  kit::HeadlessSession run({.heapBudget = 100});
  run.keys({kit::KeyEnter, kit::KeyEnter, kit::KeyEnter});
  EXPECT_TRUE(AskYesNo("?"));
  EXPECT_FALSE(AskYesNoBox("?"));
  const std::string_view buttons[] = {"&A", "&B", "&C"};
  const QuestionLine lines[] = {{"Frage"}};
  const std::uint8_t answers[] = {kit::CmdButton1};
  EXPECT_EQ(AskQuestion({.buttons = buttons, .lines = lines, .answers = answers}), kit::CmdError);
  EXPECT_EQ(run.pending(), 0u);
}

// The buttons give 201, 202, ... in order; commands outside the answers show
// the box again; flushKeys empties the keyboard afterwards.
TEST(AskQuestion, ButtonsInOrderOnlyTheAnswersEndIt) {
  const std::string_view buttons[] = {" &Eins ", " &Zwei ", " &Drei "};
  const QuestionLine lines[] = {{" "}, {"Welche?", true}};
  const std::uint8_t answers[] = {kit::CmdButton2, kit::CmdButton3, kit::CmdEscape};
  struct Case {
    std::vector<std::uint16_t> keys;
    std::uint8_t answer;
  } cases[] = {
      {{'d'}, kit::CmdButton3},
      {{'e', 'z'}, kit::CmdButton2},  // "Eins" does not answer
      {{kit::KeyEsc}, kit::CmdEscape},
  };
  for (const bool flush : {true, false}) {
    for (const Case& c : cases) {
      kit::HeadlessSession run;
      for (std::uint16_t k : c.keys) run.key(k);
      run.now().key('x');  // typed while the answer is taken
      EXPECT_EQ(AskQuestion({.buttons = buttons,
                             .lines = lines,
                             .answers = answers,
                             .hint = false,
                             .flushKeys = flush}),
                c.answer);
      EXPECT_EQ(run.pending(), 0u);
      EXPECT_EQ(kit::KeyPressed(), !flush);
    }
  }
}

}  // namespace
}  // namespace support
