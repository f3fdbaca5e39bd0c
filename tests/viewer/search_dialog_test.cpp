#include "viewer/search_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/heap.h"
#include "kit/input/command_numbers.h"
#include "kit/input/command_processor.h"
#include "kit/input/keyboard.h"
#include "kit/input/shared_key_sets.h"
#include "scaffold/headless_session.h"

namespace browser {
namespace {

// The dialog's interior is (17, 9)-(65, 16): the field on screen row 10
// from column 32, the check boxes on rows 12 and 13 from column 32, the
// close mark at (8, 18)-(8, 20).
constexpr int kFieldRow = 10, kFieldCol = 32, kFieldEnd = 61;
constexpr int kIgnoreRow = 12, kBackRow = 13;

std::string Field(kit::HeadlessSession& run) {
  return run.rowText(kFieldRow, kFieldCol, kFieldEnd);
}
std::string Padded(std::string s) { return s + std::string(30 - s.size(), ' '); }

struct Outcome {
  base::Str<30> text;
  base::Str<5> letters;
};

// Runs the dialog over text and letters with the script already queued.
Outcome Ask(std::string_view text, std::string_view letters) {
  Outcome o{text, letters};
  AskTextSearch(o.text, o.letters);
  return o;
}

class TextSearch : public ::testing::Test {
 protected:
  void SetUp() override { SearchFlags = {}; }
  kit::HeadlessSession run;
};

TEST_F(TextSearch, OkSetsTheLettersByTheFlags) {
  struct Case {
    bool ignoreCase, backwards;
    const char* letters;
  } cases[] = {{false, false, "G"}, {true, false, "GU"}, {false, true, "GB"}, {true, true, "GUB"}};
  for (const Case& c : cases) {
    SearchFlags = {c.ignoreCase, c.backwards};
    run.check([&] {
      EXPECT_TRUE(run.contains(" Textsuche "));
      EXPECT_EQ(run.rowText(kIgnoreRow, 32, 59),
                std::string(c.ignoreCase ? "[X]" : "[ ]") + " schreibweise ignorieren ");
      EXPECT_EQ(run.rowText(kBackRow, 32, 59), std::string(c.backwards ? "[X]" : "[ ]") +
                                                   " r\x81"
                                                   "ckw\x84rts suchen        ");
    });
    run.type("abc").key(kit::KeyEnter);
    Outcome o = Ask("", "");
    EXPECT_EQ(o.text, "abc") << c.letters;
    EXPECT_EQ(o.letters, c.letters);
  }
}

TEST_F(TextSearch, UpDownAndSpaceChangeTheFlagsWhichStayForTheNextSearch) {
  // From the field: Down to "ignore case", Space, Down to "backwards", Space.
  run.keys({kit::KeyDown, kit::KeySpace, kit::KeyDown, kit::KeySpace, kit::KeyEnter});
  EXPECT_EQ(Ask("abc", "").letters, "GB");
  EXPECT_FALSE(SearchFlags.ignoreCase);
  EXPECT_TRUE(SearchFlags.backwards);

  // Reopened: the previous text and flags are shown; typing goes after the
  // text; Up from the check boxes goes back to the field.
  run.check([&] {
    EXPECT_EQ(Field(run), Padded("abc"));
    EXPECT_EQ(run.rowText(kIgnoreRow, 32, 34), "[ ]");
    EXPECT_EQ(run.rowText(kBackRow, 32, 34), "[X]");
  });
  run.keys({kit::KeyDown, kit::KeyUp}).type("d").key(kit::KeyEnter);
  Outcome o = Ask("abc", "GB");
  EXPECT_EQ(o.text, "abcd");
  EXPECT_EQ(o.letters, "GB");
}

TEST_F(TextSearch, ClearingKeysTabAndF1) {
  // The start-up binds Tab to a command of its own in the dialog set; here
  // it does nothing, nor does F1.
  kit::CommandProcessor(kit::DialogKeys(), kit::kDialogKeysCapacity).AddKey(kit::KeyTab, 209);
  struct Case {
    std::initializer_list<std::uint16_t> keys;
    const char* typed;
    const char* want;
  } cases[] = {
      {{kit::KeyCtrlY}, "x", "x"},
      {{kit::KeyBackspace}, "", "ab"},
      {{kit::KeyTab, kit::KeyF1}, "x", "abcx"},
  };
  for (const Case& c : cases) {
    run.keys(c.keys).type(c.typed).key(kit::KeyEnter);
    EXPECT_EQ(Ask("abc", "").text, c.want);
  }
}

TEST_F(TextSearch, OkWithAnEmptyFieldWarnsAndKeepsTheDialog) {
  run.key(kit::KeyDown).key(kit::KeyEnter);
  run.check([&] {
    EXPECT_TRUE(run.contains("Feld \xAESuchen nach\xAF darf nicht leer sein!"));
    EXPECT_TRUE(run.contains("Bitte Suchwort eingeben!"));
    EXPECT_EQ(run.attr(11, 30), 0x4E) << "a red box";
  });
  run.key(kit::KeyEnter);  // the message
  run.check([&] { EXPECT_TRUE(run.contains(" Textsuche ")); });
  // The focus is back on the field: the letters go into it.
  run.type("q").key(kit::KeyEnter);
  Outcome o = Ask("", "U");
  EXPECT_EQ(o.text, "q");
  EXPECT_EQ(o.letters, "GU");
}

TEST_F(TextSearch, EscAndAbbruchEmptyTheTextAndKeepTheLetters) {
  run.type("xyz").key(kit::KeyEsc);
  Outcome o = Ask("abc", "U");
  EXPECT_EQ(o.text, "");
  EXPECT_EQ(o.letters, "U");
  run.type("xyz").click(15, 45);  // " Abbruch "
  o = Ask("abc", "U");
  EXPECT_EQ(o.text, "");
  EXPECT_EQ(o.letters, "U");
}

TEST_F(TextSearch, TheCloseMarkKeepsTheTypedTextAndTheOldLetters) {
  run.type("xyz").click(8, 19);
  Outcome o = Ask("abc", "");
  EXPECT_EQ(o.text, "abcxyz");
  EXPECT_EQ(o.letters, "");
  EXPECT_NE(run.cell(8, 16), 0xDA) << "the dialog is gone";
}

TEST_F(TextSearch, EveryRefusedHeapRequestEndsCleanly) {
  // Whichever request of the dialog fails, one Enter ends it: on the
  // message that the dialog cannot be opened, on the internal-error message
  // of a control that could not be added, or on Ok of a dialog that lacks
  // only a frame mark.
  for (std::size_t k = 1; k <= 12; ++k) {
    const std::size_t before = base::HeapInUse();
    base::FailAllocation(k);
    bool cannotOpen = false, internal = false;
    run.check([&] {
      cannotOpen = run.contains("Suchen/Tauschen-Dialog kann nicht aufgerufen werden!");
      if (cannotOpen) {
        EXPECT_TRUE(run.contains("Fehlerursache unbekannt."));
      }
      internal = run.contains("Interner Fehler beim Aufruf des Suchen/Tauschendialogs!");
      if (internal) {
        EXPECT_TRUE(run.contains("Vorgang wird abgebrochen!"));
      }
    });
    run.key(kit::KeyEnter);
    Outcome o = Ask("abc", "U");
    const char* refused = base::LastRefusedTag();
    base::ResetHeapControls();
    EXPECT_EQ(base::HeapInUse(), before) << k;
    EXPECT_EQ(o.text, "abc") << k;
    if (k == 1) {
      EXPECT_TRUE(cannotOpen);
      EXPECT_EQ(o.letters, "U");
    } else if (refused && std::strcmp(refused, "dialog control") == 0) {
      EXPECT_TRUE(internal) << k;
      EXPECT_EQ(o.letters, "U") << k;
    } else {
      EXPECT_FALSE(cannotOpen || internal) << k;
      EXPECT_EQ(o.letters, "GU") << k;
    }
  }
}

}  // namespace
}  // namespace browser
