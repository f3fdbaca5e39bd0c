/*
 * Plays scripted keys against the archive window and compares the panel, which shows the current
 * member's name and the sum of the marked sizes, with exact screen text. A test writes its ZIP,
 * queues keys and checks on run, and only then opens the archive, so the queue is worked off while
 * the window is waiting for input. The place of a check among the keys therefore decides which
 * screen it sees. Esc ends each run's script, so that the window closes and the call returns.
 */
#include <gtest/gtest.h>

#include "archive_window/archive_globals.h"
#include "archive_window/list_lines.h"
#include "archive_window_fixture.h"
#include "support/path_helpers.h"

namespace browser_test {
namespace {

using archive_test::BuiltMember;
using archive_test::Stored;

// A member whose headers claim size bytes (the window never reads data).
BuiltMember Sized(const std::string& name, std::uint32_t size, std::int64_t packed = -1) {
  // Stored gives empty data, so an archive that claims gigabytes stays tiny. Only the size fields
  // are overwritten afterwards.
  BuiltMember m = Stored(name, "");
  m.size = size;
  // A negative value makes the ZIP builder write the real data size, here 0. The 64-bit parameter
  // leaves room for that mark beside every 32-bit size.
  m.centralCompressedSize = packed;
  return m;
}

// Pads with blanks to the full panel width, so that a comparison also finds remains of a longer
// text. A string longer than n is cut.
std::string Padded(std::string s, std::size_t n = 56) {
  s.resize(n, ' ');
  return s;
}

TEST_F(ArchiveWindowTest, PanelShowsTheFullNameAndTheMarkedSums) {
  const std::string longName = "src/components/widgets/toolbar/buttons/large/icons/kapitel1.txt";
  // The name has 63 characters. With its leading blank it has 55 of the 56 panel columns, so it
  // must be shortened.
  ASSERT_GT(longName.size(), 55u);
  archive_test::ZipBuilder zip;
  zip.members = {Sized("A.DAT", 10000), Sized("B.DAT", 2000), Sized("C.DAT", 345),
                 Sized("D.DAT", 1222222), Sized(longName, 1)};
  PutZip("P.ZIP", zip);
  const std::string shortened =
      std::string(support::ShortenPath(browser::SlashToBackslash(longName), 55));
  ASSERT_NE(shortened.find("\xFA\xFA\xFA"), std::string::npos);

  run.check([&] { EXPECT_EQ(Panel(kPanelMarked), Padded("")) << "nothing marked"; });
  // Space marks A.DAT and moves the bar on, so the panel already names B.DAT while the sum is that
  // of A.DAT. The total is 10000 + 2000 + 345 + 1222222 + 1 = 1234568.
  run.key(kit::KeySpace);
  run.check([&] {
    EXPECT_EQ(Panel(kPanelName), Padded(" B.DAT"));
    EXPECT_EQ(Panel(kPanelMarked), Padded(" 1 Eintrag markiert = 10.000 / 1.234.568 Bytes"));
    // The marked line is flanked by these two characters, at the first and last column of the 56.
    EXPECT_EQ(run.rowText(kListTop, 6, 6), "\x10");
    EXPECT_EQ(run.rowText(kListTop, 61, 61), "\x11");
  });
  run.keys({kit::KeySpace, kit::KeySpace});
  run.check([&] {
    EXPECT_EQ(Panel(kPanelMarked), Padded(" 3 Eintr\x84ge markiert = 12.345 / 1.234.568 Bytes"));
  });
  run.key(kit::KeyEnd);
  run.check([&] {
    EXPECT_EQ(Panel(kPanelName), Padded(" " + shortened));
    EXPECT_EQ(ListRow(5).substr(0, 12), "kapitel1.txt") << "the name column keeps 8.3";
  });
  // Dragged by its top side, the window takes the panel along.
  run.drag({{2, 40}, {3, 42}});
  run.key(kit::KeyHome);
  run.check([&] {
    const kit::Rect in = browser::ArchiveWindow->Interior();
    ASSERT_EQ(in.x1, 6);
    ASSERT_EQ(in.y1, 4);
    EXPECT_EQ(run.rowText(in.y2 - 5, in.x1 + 2, in.x1 + 57), Padded(" A.DAT"));
    EXPECT_EQ(run.rowText(in.y2 - 4, in.x1 + 2, in.x1 + 57),
              Padded(" 3 Eintr\x84ge markiert = 12.345 / 1.234.568 Bytes"));
  });
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
}

// Marking while moving counts the item the bar reaches at once.
TEST_F(ArchiveWindowTest, PanelCountsBothMarksOfAShiftMove) {
  // Shift+Down marks A.DAT and B.DAT in one step, 10000 + 2000. The next one starts on B.DAT,
  // which stays marked, and adds C.DAT. End only moves the bar to D.DAT, and Shift+Up then adds
  // D.DAT while C.DAT keeps its mark.
  archive_test::ZipBuilder zip;
  zip.members = {Sized("A.DAT", 10000), Sized("B.DAT", 2000), Sized("C.DAT", 345),
                 Sized("D.DAT", 1222222)};
  PutZip("P.ZIP", zip);
  struct Step {
    int key;
    const char* panel;
  } steps[] = {
      {kit::KeyShiftDown, " 2 Eintr\x84ge markiert = 12.000 / 1.234.567 Bytes"},
      {kit::KeyShiftDown, " 3 Eintr\x84ge markiert = 12.345 / 1.234.567 Bytes"},
      {kit::KeyEnd, " 3 Eintr\x84ge markiert = 12.345 / 1.234.567 Bytes"},
      {kit::KeyShiftUp, " 4 Eintr\x84ge markiert = 1.234.567 / 1.234.567 Bytes"},
  };
  run.key(kit::KeyHome);
  for (const Step& step : steps) {
    run.key(step.key);
    // The check runs after the loop has ended. The captured step refers to an element of steps,
    // which lives until the end of the test.
    run.check([&] { EXPECT_EQ(Panel(kPanelMarked), Padded(step.panel)) << step.key; });
  }
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
}

// Opening clears what the last archive showed: an archive of directories
// only has no bar, and its member fields and panel stay empty.
TEST_F(ArchiveWindowTest, AnArchiveOfDirectoriesShowsNoOldMemberData) {
  PutZip("A.ZIP", ZipOf({{"A.TXT", "alpha"}, {"B.TXT", "beta"}}));
  archive_test::ZipBuilder dirs;
  for (const char* name : {"ONE/", "TWO/"}) {
    BuiltMember m = Stored(name, "");
    m.externalAttributes = 0x10;
    dirs.members.push_back(m);
  }
  PutZip("B.ZIP", dirs);
  // Brings the bar to B.TXT, so that the first run leaves a packed size of 4 behind that the
  // second could wrongly show.
  run.key(kit::KeyDown);
  run.check([&] { EXPECT_EQ(Field(13), "          4"); });
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\A.ZIP"));
  // Both runs use the same state, which is how old member data could reach the second window.
  browser::CloseZipArchive(state);

  run.check([&] {
    for (int row : {13, 16, 19}) EXPECT_EQ(Field(row), std::string(11, ' ')) << row;
    EXPECT_EQ(Panel(kPanelName), Padded(""));
    EXPECT_EQ(ListRow(1), Padded("PFAD-INFO: ONE/", 54));
  });
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\B.ZIP"));
  EXPECT_TRUE(state.HasNonFiles) << "known at open, whatever was drawn";
}

// Sums of large members make the summary longer than the panel's 56
// columns: it is cut there, and the frame beside it stays.
TEST_F(ArchiveWindowTest, TheMarkedSummaryIsCutAtThePanelsEdge) {
  archive_test::ZipBuilder zip;
  // Three times 4294967295 is 12884901885, which needs more than 32 bits.
  zip.members = {Sized("A.ISO", 0xFFFFFFFFu), Sized("B.ISO", 0xFFFFFFFFu),
                 Sized("C.ISO", 0xFFFFFFFFu)};
  PutZip("G.ZIP", zip);
  const struct {
    int key;
    std::string summary;  // 57 and 59 characters
  } steps[] = {
      {kit::KeySpace, " 1 Eintrag markiert = 4.294.967.295 / 12.884.901.885 Bytes"},
      {kit::KeySpace, " 2 Eintr\x84ge markiert = 8.589.934.590 / 12.884.901.885 Bytes"},
  };
  for (const auto& step : steps) {
    run.key(step.key).key(kit::KeyUp).key(kit::KeyDown);  // the panel drawn after the mark
    run.check([&] {
      ASSERT_GT(step.summary.size(), 56u);
      EXPECT_EQ(Panel(kPanelMarked), step.summary.substr(0, 56));
      EXPECT_EQ(run.rowText(kPanelMarked, 62, 62), "\xBA") << "the list's right frame";
    });
  }
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\G.ZIP"));
}

// Members past 2 GiB: every size, ratio and sum is positive.
TEST_F(ArchiveWindowTest, MembersBeyondTwoGigabytesShowNoNegativeNumber) {
  archive_test::ZipBuilder zip;
  // The first member packs to two thirds: 66 % with the fraction dropped, and 100 - 66 gives 34 %.
  // The second packs to 150 % of its size, which gives -50 %.
  zip.members = {Sized("BIG1.ISO", 0xC0000000u, 0x80000000u),
                 Sized("BIG2.ISO", 0x80000000u, 0xC0000000u)};
  PutZip("G.ZIP", zip);
  run.check([&] {
    EXPECT_EQ(ListRow(1).substr(12, 15), " \xB3 3221225472 \xB3");
    EXPECT_EQ(ListRow(2).substr(12, 15), " \xB3 2147483648 \xB3");
    EXPECT_EQ(Field(16), "        34%");
  });
  // The second mark shows with the next drawing of the panel.
  run.keys({kit::KeySpace, kit::KeySpace, kit::KeyHome, kit::KeyEnd});
  run.check([&] {
    EXPECT_EQ(Field(13), " 3221225472") << "the packed size, its digits alone in the field";
    EXPECT_EQ(Field(16), "       -50%") << "a member that grew";
    EXPECT_EQ(Panel(kPanelMarked),
              Padded(" 2 Eintr\x84ge markiert = 5.368.709.120 / 5.368.709.120 Bytes"));
  });
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\G.ZIP"));
}

}  // namespace
}  // namespace browser_test
