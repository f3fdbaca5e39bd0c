#include <gtest/gtest.h>

#include "archive_window/archive_globals.h"
#include "archive_window_fixture.h"

namespace browser_test {
namespace {

using archive_test::BuiltMember;
using archive_test::Stored;

const std::string kGotoHeader = " Gehe zu Listeneintrag ";

class GotoTest : public ArchiveWindowTest {
 protected:
  GotoTest() {
    archive_test::ZipBuilder zip;
    BuiltMember dir = Stored("SRC/README/", "");
    dir.externalAttributes = 0x10;
    zip.members = {Stored("A.TXT", "a"),           dir,
                   Stored("docs/readme.txt", "r"), Stored("SRC/MAIN.C", "m"),
                   Stored("README", "R"),          Stored("Z.TXT", "z")};
    PutZip("P.ZIP", zip);
  }
  std::uint32_t Bar() const { return browser::ArchivePickList->Current(); }
};

// A typed character opens the dialog with it; the search runs from the
// first entry over the stored paths; F6 goes on after the bar.
TEST_F(GotoTest, TypedCharacterSearchesAndF6SearchesOn) {
  run.type("r");
  run.check([&] {
    EXPECT_TRUE(run.contains(kGotoHeader));
    EXPECT_TRUE(run.contains("Suchen nach"));
    const auto at = run.find("Suchen nach");
    ASSERT_TRUE(at);
    EXPECT_EQ(run.rowText(at->first, at->second + 12, at->second + 18), "r      ");
  });
  run.type("eadme").key(kit::KeyEnter);
  run.check([&] {
    EXPECT_FALSE(run.contains(kGotoHeader));
    EXPECT_EQ(Bar(), 3u) << "docs/readme.txt; the directory SRC/README/ is never a hit";
    EXPECT_EQ(Panel(kPanelName).substr(0, 17), " docs/readme.txt ");
  });
  run.key(kit::KeyF6);
  run.check([&] { EXPECT_EQ(Bar(), 5u); });
  run.key(kit::KeyF6);
  run.check([&] {
    EXPECT_TRUE(
        run.contains("\xAF"
                     "README\xAE"));
    EXPECT_TRUE(run.contains("wurde nicht mehr gefunden!"));
  });
  run.key(kit::KeyEnter);
  run.check([&] { EXPECT_EQ(Bar(), 5u) << "the bar stays"; });
  // A text only in a directory name finds the entries in that directory.
  run.type("src").key(kit::KeyEnter);
  run.check([&] { EXPECT_EQ(Bar(), 4u); });
  // A path typed with '/', as the panel shows it, is found.
  run.key(kit::KeyHome).type("docs/r").key(kit::KeyEnter);
  run.check([&] { EXPECT_EQ(Bar(), 3u); });
  run.type("src/m").key(kit::KeyEnter);
  run.check([&] { EXPECT_EQ(Bar(), 4u); });
  run.type("nix").key(kit::KeyEnter);
  run.check([&] {
    EXPECT_TRUE(run.contains("Es wurde kein Eintrag mit"));
    EXPECT_TRUE(
        run.contains("\xAF"
                     "NIX\xAE gefunden!"));
  });
  run.key(kit::KeyEnter);
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
  EXPECT_EQ(browser::GotoText, "nix");
}

// F6 before any search opens the dialog empty (also after the grey '+'
// was the last key the list took); an empty field is refused; the main
// keyboard's '+' opens the go-to dialog, not the mark dialog.
TEST_F(GotoTest, F6FirstOpensAnEmptyDialogThatRefusesAnEmptyField) {
  run.key(kit::KeyGreyPlus).key(kit::KeyEsc);
  run.key(kit::KeyF6);
  run.check([&] {
    EXPECT_TRUE(run.contains(kGotoHeader));
    const auto at = run.find("Suchen nach");
    ASSERT_TRUE(at);
    EXPECT_EQ(run.rowText(at->first, at->second + 12, at->second + 23), std::string(12, ' '));
  });
  run.key(kit::KeyEnter);
  run.check([&] { EXPECT_TRUE(run.contains("Eingabefeld ist leer...")); });
  run.key(kit::KeyEnter);
  run.key(kit::KeyEsc);
  run.check([&] { EXPECT_EQ(Bar(), 1u); });
  run.key(kit::KeyPlus);
  run.check([&] {
    EXPECT_TRUE(run.contains(kGotoHeader));
    EXPECT_FALSE(run.contains("Suche & markiere"));
    const auto at = run.find("Suchen nach");
    ASSERT_TRUE(at);
    EXPECT_EQ(run.rowText(at->first, at->second + 12, at->second + 12), "+");
  });
  run.key(kit::KeyEsc).key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
  EXPECT_EQ(run.pending(), 0u);
}

// A hit far down becomes the sixth row; one near the top the first.
TEST_F(ArchiveWindowTest, AHitIsShownWithFiveEntriesAboveIt) {
  archive_test::ZipBuilder zip;
  for (int i = 1; i <= 60; ++i) zip.members.push_back(Stored("F" + std::to_string(i) + ".TXT", ""));
  PutZip("P.ZIP", zip);
  struct Case {
    const char* text;
    std::uint32_t bar, first;
  } cases[] = {{"F40.", 40, 35}, {"F3.", 3, 3}, {"F6.", 6, 1}};
  for (const Case& c : cases) {
    run.key(kit::KeyHome).type(c.text).key(kit::KeyEnter);
    run.check([&] {
      EXPECT_EQ(browser::ArchivePickList->Current(), c.bar) << c.text;
      EXPECT_EQ(browser::ArchivePickList->FirstVisible(), c.first) << c.text;
    });
  }
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
}

}  // namespace
}  // namespace browser_test
