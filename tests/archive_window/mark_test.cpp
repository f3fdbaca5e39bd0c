#include <gtest/gtest.h>

#include <set>

#include "archive_window/archive_globals.h"
#include "archive_window/entry_info.h"
#include "archive_window/list_lines.h"
#include "archive_window_fixture.h"

namespace browser_test {
namespace {

using archive_test::BuiltMember;
using archive_test::Stored;

BuiltMember Directory(const std::string& name) {
  BuiltMember m = Stored(name, "");
  m.externalAttributes = 0x10;
  return m;
}

std::set<std::uint32_t> Marked() {
  std::set<std::uint32_t> items;
  for (std::uint32_t i = browser::ArchivePickList->FirstSelected(); i != 0;
       i = browser::ArchivePickList->NextSelected(i))
    items.insert(i);
  return items;
}

// The grey '+' and '-' ask for a pattern, mark or unmark, and tell how many
// entries are marked in all.
TEST_F(ArchiveWindowTest, GreyPlusAndMinusMarkAndUnmarkByPattern) {
  archive_test::ZipBuilder zip;
  zip.members = {Stored("A.TXT", "a"), Stored("B.TXT", "b"),      Stored("README", "r"),
                 Directory("DOCS/"),   Stored("DOCS/C.TXT", "c"), Stored("AB.DAT", "d"),
                 Stored("A2.TXT", "e")};
  PutZip("P.ZIP", zip);
  // The notice, blue, for a second of virtual time.
  std::int64_t shownAt = 0;
  auto notice = [&](const std::string& text) {
    run.when([&, text] { return run.contains(text); }).check([&, text] {
      const auto at = run.find(text);
      ASSERT_TRUE(at);
      EXPECT_EQ(run.attr(at->first, at->second) >> 4, 1) << "a blue box";
      shownAt = run.virtualTime();
    });
    run.check([&, text] {
      EXPECT_FALSE(run.contains(text));
      EXPECT_GE(run.virtualTime() - shownAt, 990) << text;
    });
  };
  run.key(kit::KeyGreyPlus);
  run.check([&] {
    EXPECT_TRUE(run.contains("Suche & markiere Datei"));
    EXPECT_TRUE(run.contains("*.*"));
    EXPECT_TRUE(run.contains("(*.* = alles)"));
  });
  run.type("*.TXT").key(kit::KeyEnter);
  notice("  4 von 7 Eintr\x84gen markiert  ");
  run.check([&] {
    EXPECT_EQ(Marked(), (std::set<std::uint32_t>{1, 2, 5, 7}));
    for (int row : {1, 2, 5, 7}) {
      EXPECT_EQ(run.cell(kListTop + row - 1, 6), 0x10) << row;
      EXPECT_EQ(run.cell(kListTop + row - 1, 61), 0x11) << row;
    }
    EXPECT_EQ(run.cell(kListTop + 2, 6), ' ');
    EXPECT_TRUE(run.contains(" Dateiname ")) << "the column header is back";
  });
  run.key(kit::KeyGreyMinus);
  run.check([&] {
    EXPECT_TRUE(run.contains("Suche und demarkiere Datei"));
    EXPECT_TRUE(run.contains("*.TXT")) << "the last pattern is offered";
  });
  run.type("A*").key(kit::KeyEnter);
  notice("  2 von 7 Eintr\x84gen markiert  ");
  run.check([&] { EXPECT_EQ(Marked(), (std::set<std::uint32_t>{2, 5})); });
  // The buttons do the same; a second marking adds to the marks.
  run.click(kButtonRow, 30);  // " Markiere "
  run.type("README").key(kit::KeyEnter);
  notice("  3 von 7 Eintr\x84gen markiert  ");
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
  EXPECT_EQ(run.pending(), 0u) << "every notice was seen";
  EXPECT_EQ(browser::MarkPattern, "README") << "kept for the next dialog";
}

// Patterns match the 8.3 name and extension, without case.
TEST_F(ArchiveWindowTest, PatternsMatchTheEightThreeName) {
  archive_test::ZipBuilder zip;
  zip.members = {Stored("README", "r"), Directory("DOCS/"), Stored("doc/kapitel05.txt", "k"),
                 Stored("Note.TXT", "n")};
  PutZip("P.ZIP", zip);
  struct Case {
    const char* pattern;
    std::set<std::uint32_t> marked;
  } cases[] = {
      {"*.*", {3, 4}},        // README has no dot
      {"*", {1, 2, 3, 4}},    // the directory too (it stays protected)
      {"kapitel0*", {3}},     // kapitel05.txt is kapitel0.txt in 8.3
      {"note.txt", {4}},      // a lower-case pattern
      {"KAPITEL05.TXT", {}},  // the long name is not its 8.3 name
  };
  for (const Case& c : cases) {
    run.key(kit::KeyGreyPlus).type(c.pattern).key(kit::KeyEnter);
    run.check([&] { EXPECT_EQ(Marked(), c.marked) << c.pattern; });
    run.key(kit::KeyGreyMinus).type("*").key(kit::KeyEnter);
    run.check([&] { EXPECT_TRUE(Marked().empty()) << c.pattern; });
  }
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
}

// An empty pattern is refused; Esc and the close mark cancel; F1 helps.
TEST_F(ArchiveWindowTest, MarkDialogRefusesAnEmptyPatternAndCancels) {
  PutZip("P.ZIP", ZipOf({{"A.TXT", "a"}}));
  run.key(kit::KeyGreyPlus).key(kit::KeyCtrlY).key(kit::KeyEnter);
  run.check([&] { EXPECT_TRUE(run.contains("Suchstring ist leer...")); });
  run.key(kit::KeyEnter);
  run.key(kit::KeyF1);
  run.check([&] {
    EXPECT_TRUE(
        run.contains("Beispiel-Eingabe: \xAF"
                     "DATEI?1*.EX*\xAE"));
  });
  run.key(kit::KeyEnter);
  run.check([&] { EXPECT_TRUE(run.contains("Suche & markiere Datei")) << "still open"; });
  run.key(kit::KeyEsc);
  run.check([&] {
    EXPECT_FALSE(run.contains("Suche & markiere Datei"));
    EXPECT_TRUE(Marked().empty());
  });
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
}

// A key during the walk asks whether to stop; "Ja" keeps the marks made.
TEST_F(ArchiveWindowTest, AKeyDuringTheWalkStopsItOnYes) {
  archive_test::ZipBuilder zip;
  for (int i = 1; i <= 5000; ++i)
    zip.members.push_back(Stored("F" + std::to_string(i) + ".TXT", ""));
  PutZip("P.ZIP", zip);
  run.key(kit::KeyGreyPlus).type("*").key(kit::KeyEnter);
  run.when([&] { return run.contains(" Suche Eintrag... (39) "); }).key('x');
  run.check([&] { EXPECT_TRUE(run.contains("  Listensuche abbrechen?  ")); });
  run.key(kit::KeyEnter);
  run.when([&] { return run.contains("  38 von 5.000 Eintr\x84gen markiert  "); }).check([&] {
    EXPECT_EQ(Marked().size(), 38u);
  });
  run.check([&] {
    EXPECT_TRUE(browser::ArchivePickList->IsSelected(38));
    EXPECT_FALSE(browser::ArchivePickList->IsSelected(39));
  });
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
  EXPECT_EQ(run.pending(), 0u);
}

// Marking 50,000 entries sets their bits one by one, calls no move hook on
// the way and redraws the list once; the next move shows the sum.
TEST_F(ArchiveWindowTest, MarkingAllIsOneBitEachAndOneRedraw) {
  archive_test::ZipBuilder zip;
  for (int i = 1; i <= 50000; ++i)
    zip.members.push_back(Stored("AAAA" + std::to_string(i % 10000) + ".AAB", "x"));
  PutZip("P.ZIP", zip);
  int moves = 0, draws = 0;
  std::uint32_t version = 0;
  run.check([&] {
    kit::PickList& list = *browser::ArchivePickList;
    list.SetMoveHook([&](kit::PickList& l) {
      ++moves;
      browser::ShowEntryInfo(state, l);
    });
    list.SetItemHook([&](std::uint32_t item, std::uint8_t mode, std::uint8_t& type,
                         base::String255& text, kit::PickList&) {
      draws += mode == kit::PickModeDraw;
      browser::ArchiveListLine(state, item, type, text);
    });
    version = list.SelectionVersion();
  });
  run.key(kit::KeyGreyPlus).type("*").key(kit::KeyEnter);
  run.check([&] {
    EXPECT_EQ(browser::ArchivePickList->SelectionVersion() - version, 50000u);
    EXPECT_EQ(browser::ArchivePickList->SelectedCount(), 50000u);
    EXPECT_EQ(moves, 0);
    EXPECT_LE(draws, kListRows + 2);
  });
  // A pattern that never matches these names and would take exponential
  // time to refuse by plain backtracking.
  run.key(kit::KeyGreyMinus).type("*A*A*A*A*A*A").key(kit::KeyEnter);
  run.key(kit::KeyDown);
  run.check([&] {
    EXPECT_EQ(moves, 1);
    const std::string sum = " 50.000 Eintr\x84ge markiert = 50.000 / 50.000 Bytes";
    EXPECT_EQ(Panel(kPanelMarked), sum + std::string(56 - sum.size(), ' '));
  });
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
}

}  // namespace
}  // namespace browser_test
