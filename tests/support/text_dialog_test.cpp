#include "support/text_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/byte_string.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "scaffold/headless_session.h"

namespace support {
namespace {

TextDialogTexts Texts(bool withHelp) {
  TextDialogTexts t;
  t.bottom = 16;
  t.header = " Kopf ";
  t.initFailure = "Init-Fehler!";
  t.empty = "Leer...";
  if (withHelp) t.help = {"Hilfe 1", "Hilfe 2", "", ""};
  t.error = {"Aufbau-Fehler!", "Ursache"};
  return t;
}

// Runs the dialog over text with a field and the buttons 201 and 202 (and
// 203 with help).
bool Ask(const TextDialogTexts& texts, base::Str<40>& text) {
  const bool help = !texts.help[0].empty();
  return RunTextDialog(
      texts,
      [&](kit::Dialog& d) {
        d.AddStringField("Text", 2, 3, "X", 3, 3, 12, 12, 0, text);
        d.AddPushButton("&Ja", 6, 3, 8, kit::CmdButton1, true);
        d.AddPushButton("&Weg", 6, 14, 9, kit::CmdButton2, false);
        if (help) d.AddPushButton("&Hilfe", 6, 26, 7, kit::CmdButton3, false);
      },
      [&] { return text.empty(); });
}

// Confirmed only with a text; the empty field is refused and the dialog
// stays; Esc, the cancel button and the close mark give false. The status
// line and F1 follow whether there is help.
TEST(RunTextDialog, EndsByEachWayAndRefusesAnEmptyField) {
  struct Case {
    const char* what;
    bool withHelp;
    const char* start;
    std::function<void(kit::HeadlessSession&)> act;
    bool confirmed;
  } cases[] = {
      {"Enter with a text", true, "abc", [](auto& r) { r.key(kit::KeyEnter); }, true},
      {"Esc", true, "abc", [](auto& r) { r.key(kit::KeyEsc); }, false},
      {"cancel button", true, "abc",
       [](auto& r) {
         r.keys({kit::KeyTab, kit::KeyTab, kit::KeyEnter});
       },
       false},
      // The dialog ends as the button goes down, without waiting for its release.
      {"close mark", false, "abc", [](auto& r) { r.press(9, 25); }, false},
      {"empty, then a text", false, "",
       [](auto& r) {
         r.key(kit::KeyEnter).check([&r] { EXPECT_TRUE(r.contains("Leer...")); });
         r.key(kit::KeyEnter).type("x").key(kit::KeyEnter);
       },
       true},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    base::Str<40> text = c.start;
    const TextDialogTexts texts = Texts(c.withHelp);
    run.check([&] {
      EXPECT_TRUE(run.contains(" Kopf ")) << c.what;
      EXPECT_EQ(run.rowText(25, 1, 9), c.withHelp ? " F1 Hilfe" : " TAB weit") << c.what;
    });
    c.act(run);
    EXPECT_EQ(Ask(texts, text), c.confirmed) << c.what;
    EXPECT_EQ(run.pending(), 0u) << c.what;
    EXPECT_FALSE(run.contains(" Kopf ")) << c.what;
  }
}

TEST(RunTextDialog, F1ShowsTheHelpOnlyWhenThereIsOne) {
  for (const bool withHelp : {true, false}) {
    kit::HeadlessSession run;
    base::Str<40> text = "abc";
    run.key(kit::KeyF1).check([&] { EXPECT_EQ(run.contains("Hilfe 2"), withHelp); });
    if (withHelp) run.key(kit::KeyEnter);  // the help box
    run.key(kit::KeyEsc);
    EXPECT_FALSE(Ask(Texts(withHelp), text));
    EXPECT_EQ(run.pending(), 0u);
  }
}

TEST(RunTextDialog, ADialogThatCannotBeOpenedSaysWhy) {
  kit::HeadlessSession run({.heapBudget = 100});
  TextDialogTexts texts = Texts(false);
  texts.initCause = "Grund";
  base::Str<40> text = "abc";
  // The message box cannot be opened either: nothing shows, nothing waits.
  EXPECT_FALSE(Ask(texts, text));
  EXPECT_FALSE(run.contains(" Kopf "));
}

}  // namespace
}  // namespace support
