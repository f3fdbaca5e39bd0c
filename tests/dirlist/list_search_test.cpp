// The list search: the go-to dialog opened by a typed character or F6, the
// search from the first entry, F6 on from the bar, the messages when
// nothing is found, and the question when a key is pressed meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "browser_fixture.h"
#include "dirlist/browser_window.h"
#include "kit/input/keyboard.h"

namespace browser_test {
namespace {

class ListSearchTest : public BrowserTest {
 protected:
  // C:\BBS\SUB: parent, DOCS, then ALPHA.TXT, BREAD.TXT, README.TXT, SPREAD.ME, ZETA.
  void MakeFixture() {
    MakeDir(C("BBS/SUB/DOCS"));
    for (const char* f : {"ALPHA.TXT", "BREAD.TXT", "README.TXT", "SPREAD.ME", "ZETA"})
      Write(C(std::string("BBS/SUB/") + f), "x");
  }
  // Runs the program from C:\BBS, first into SUB.
  void BrowseSub(kit::HeadlessSession& run) {
    run.key(kit::KeyEsc);
    EXPECT_EQ(Browse("C:\\BBS"), 0);
    EXPECT_EQ(run.pending(), 0u);
  }
  static std::uint32_t Bar() { return browser::DirPickList->Current(); }
};

TEST_F(ListSearchTest, TypingOpensGoToThenF6SearchesOnUntilTheLastHit) {
  MakeFixture();
  kit::HeadlessSession& run = NewSession();
  run.key(kit::KeyEnter);
  run.type("r").check([&] {
    EXPECT_TRUE(run.contains(" Gehe zu Eintrag "));
    EXPECT_TRUE(run.contains("Suchen nach"));
    EXPECT_EQ(run.rowText(11, 25, 29), "r    ") << "prefilled with the typed letter";
    EXPECT_EQ(StatusLine(), " TAB weiter   ESC Abbruch");
  });
  run.type("ead").key(kit::KeyEnter).check([&] {
    EXPECT_FALSE(run.contains(" Gehe zu Eintrag "));
    EXPECT_EQ(Bar(), 4u) << "BREAD.TXT, the first name containing READ";
    EXPECT_EQ(Entry(), "4 von 7");
  });
  run.key(kit::KeyF6).check([&] { EXPECT_EQ(Bar(), 5u) << "README.TXT"; });
  run.key(kit::KeyF6).check([&] { EXPECT_EQ(Bar(), 6u) << "SPREAD.ME"; });
  run.key(kit::KeyF6).check([&] {
    EXPECT_TRUE(run.contains("\xAFREAD\xAE"));
    EXPECT_TRUE(run.contains("wurde nicht mehr gefunden!"));
  });
  run.key(kit::KeyEnter).check([&] { EXPECT_EQ(Bar(), 6u) << "the bar stays"; });
  BrowseSub(run);
}

// The marking keys of the pick-list set are list keys, not search texts:
// Space, Ins, '+' and '-' (main keyboard or grey) open no go-to dialog and
// leave the bar; a letter still does.
TEST_F(ListSearchTest, MarkingKeysOpenNoGoToDialog) {
  MakeFixture();
  kit::HeadlessSession& run = NewSession();
  run.key(kit::KeyEnter).key(kit::KeyDown);
  run.type(" +-").key(kit::KeyGreyPlus).key(kit::KeyGreyMinus).key(kit::KeyIns);
  run.check([&] {
    EXPECT_FALSE(run.contains(" Gehe zu Eintrag "));
    EXPECT_EQ(Bar(), 2u);
    EXPECT_EQ(Entry(), "2 von 7");
  });
  run.type("z").check([&] { EXPECT_TRUE(run.contains(" Gehe zu Eintrag ")); });
  run.key(kit::KeyEsc);
  BrowseSub(run);
}

TEST_F(ListSearchTest, NoHitEmptyTextAndCancel) {
  MakeFixture();
  kit::HeadlessSession& run = NewSession();
  run.key(kit::KeyEnter).key(kit::KeyDown);
  run.type("xyz").key(kit::KeyEnter).check([&] {
    EXPECT_TRUE(run.contains("Kein Eintrag mit"));
    EXPECT_TRUE(run.contains("\xAFXYZ\xAE"));
    EXPECT_TRUE(run.contains("auffindbar!"));
  });
  run.key(kit::KeyEnter).check([&] { EXPECT_EQ(Bar(), 2u); });
  // An empty field: the message, and the dialog stays open.
  run.type("a").key(kit::KeyBackspace).key(kit::KeyEnter).check([&] {
    EXPECT_TRUE(run.contains("Suchstring ist leer..."));
    EXPECT_TRUE(run.contains("Bitte Neueingabe oder Abbruch!"));
  });
  run.key(kit::KeyEnter).check([&] { EXPECT_TRUE(run.contains(" Gehe zu Eintrag ")); });
  run.key(kit::KeyEsc).check([&] {
    EXPECT_FALSE(run.contains(" Gehe zu Eintrag "));
    EXPECT_EQ(Bar(), 2u) << "Esc: no search";
  });
  // The parent entry takes part: ZUR finds it.
  run.key(kit::KeyEnd).type("zur").key(kit::KeyEnter).check([&] { EXPECT_EQ(Bar(), 1u); });
  BrowseSub(run);
}

TEST_F(ListSearchTest, HitStandsAsTheSixthRow) {
  for (int i = 1; i <= 100; ++i) Write(C("BBS/F" + std::to_string(1000 + i)), "");
  struct Case {
    const char* text;
    std::uint32_t bar, first;
  } cases[] = {{"1003", 3, 3}, {"1040", 40, 35}};
  for (const Case& c : cases) {
    kit::HeadlessSession& run = NewSession();
    run.type(c.text).key(kit::KeyEnter).check([&] {
      EXPECT_EQ(Bar(), c.bar);
      EXPECT_EQ(browser::DirPickList->FirstVisible(), c.first) << c.text;
    });
    run.key(kit::KeyEsc);
    EXPECT_EQ(Browse("C:\\BBS"), 0);
  }
}

TEST_F(ListSearchTest, KeyDuringALongSearchAsksWhetherToStop) {
  // 1500 names: 1501 would bring the limit message first.
  for (int i = 1; i <= 1500; ++i) Write(C("BIG/F" + std::to_string(10000 + i)), "");
  struct Case {
    std::uint16_t answer;
    std::uint32_t bar;
  } cases[] = {{kit::KeyEnter, 1}, {kit::KeyEsc, 1500}};  // Ja stops; Nein goes on to the hit
  for (const Case& c : cases) {
    kit::HeadlessSession& run = NewSession();
    run.type("11500").key(kit::KeyEnter);
    // A key pressed while the search is at entry 200 (the list's header,
    // wider than its frame, tells).
    run.when([] {
         return browser::DirPickList->GetFrame().Header(0).text == " Suche Eintrag... (200) ";
       })
        .key(kit::KeyF1);
    run.check([&] {
      EXPECT_TRUE(run.contains("  Listensuche abbrechen?  "));
      EXPECT_TRUE(run.contains("Ja"));
      EXPECT_TRUE(run.contains("Nein"));
    });
    run.key(c.answer).check([&] {
      EXPECT_EQ(Bar(), c.bar);
      EXPECT_FALSE(run.contains("Listensuche")) << "asked once";
    });
    run.key(kit::KeyEsc);
    EXPECT_EQ(Browse("C:\\BIG"), 0);
    EXPECT_EQ(run.pending(), 0u);
  }
}

}  // namespace
}  // namespace browser_test
