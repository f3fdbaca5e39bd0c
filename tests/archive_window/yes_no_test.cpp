#include "archive_window/yes_no.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/input/keyboard.h"
#include "scaffold/headless_session.h"

namespace browser_test {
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
    EXPECT_EQ(browser::AskYesNo("  Listensuche abbrechen?  "), c.answer) << c.keys.size();
    EXPECT_EQ(run.pending(), 0u);
    EXPECT_FALSE(run.contains("Listensuche")) << "the box is gone";
  }
}

}  // namespace
}  // namespace browser_test
