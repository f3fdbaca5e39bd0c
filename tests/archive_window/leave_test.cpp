#include <gtest/gtest.h>

#include <functional>

#include "archive_window/archive_commands.h"
#include "archive_window/archive_globals.h"
#include "archive_window/list_lines.h"
#include "archive_window_fixture.h"

namespace browser_test {
namespace {

const std::string kTitle =
    " Archiv \xAF"
    "D:\\P.ZIP\xAE ";
const std::string kTargetDialog = " Entpack-Ziel eingeben ";

// Esc, " &Abbruch " and the close mark leave; F1 does nothing; Enter is the
// default button's extraction and the window stays.
TEST_F(ArchiveWindowTest, LeavingAndTheKeysThatDoNotLeave) {
  PutZip("P.ZIP", ZipOf({{"A.TXT", "alpha"}, {"B.TXT", "beta"}}));
  const std::function<void()> leave[] = {
      [&] { run.key(kit::KeyEsc); }, [&] { run.click(kButtonRow, 60); },  // " Abbruch "
      [&] { run.click(2, 6); },  // the close mark on the top side
  };
  for (const auto& how : leave) {
    SCOPED_TRACE(&how - leave);
    run.key(kit::KeyF1);
    run.check([&] { EXPECT_TRUE(run.contains(kTitle)) << "F1 leaves the window as it is"; });
    run.key(kit::KeyEnter);
    run.check([&] {
      EXPECT_TRUE(run.contains(kTitle));
      EXPECT_EQ(browser::ArchiveWindow->LastCommand(), browser::CmdExtract) << "Enter is 201";
      EXPECT_TRUE(run.contains(kTargetDialog)) << "Enter extracts";
    });
    run.key(kit::KeyEsc);
    how();
    ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
    EXPECT_LE(run.pending(), 1u) << "at most the button's release is left";
    EXPECT_FALSE(run.contains(kTitle)) << "the window is gone";
    EXPECT_EQ(browser::ArchivePickList, nullptr);
    browser::CloseZipArchive(state);
  }
}

// A window that cannot be built is reported; the archive stays open for
// the caller's close.
TEST_F(ArchiveWindowTest, AWindowWithoutMemoryIsReported) {
  PutZip("P.ZIP", ZipOf({{"A.TXT", "alpha"}}));
  ASSERT_TRUE(browser::OpenZipArchive("D:\\P.ZIP", state));
  const std::size_t heap = base::HeapInUse();
  base::FailAllocation(1);  // the window's first request
  run.check([&] {
    EXPECT_TRUE(run.contains("Listen-Dialog kann nicht aufgerufen werden!"));
    EXPECT_TRUE(run.contains("M\x94glich: Zu wenig Speicher."));
    EXPECT_FALSE(run.contains(kTitle));
  });
  run.key(kit::KeyEnter);
  browser::RunArchiveWindow(0, state);
  EXPECT_EQ(run.pending(), 0u);
  EXPECT_TRUE(state.Open);
  EXPECT_EQ(browser::ArchiveWindow, nullptr);
  base::ResetHeapControls();
  EXPECT_EQ(base::HeapInUse(), heap);
}

// The first pass draws the list and its panel before the extraction runs.
TEST_F(ArchiveWindowTest, FirstPassShowsThePanelUnderTheExtraction) {
  PutZip("P.ZIP", ZipOf({{"DOCS/A.TXT", "alpha"}}));
  ASSERT_TRUE(browser::OpenZipArchive("D:\\P.ZIP", state));
  run.check([&] {
    // The dialog's frame begins in the panel's 12th column.
    EXPECT_EQ(Panel(kPanelName).substr(0, 11), " DOCS/A.TXT");
    EXPECT_TRUE(run.contains(kTargetDialog));
  });
  run.key(kit::KeyEsc).key(kit::KeyEsc);
  browser::RunArchiveWindow(1, state);
  EXPECT_EQ(run.pending(), 0u);
}

// Every member is an item, also past 65,535.
TEST_F(ArchiveWindowTest, SeventyThousandMembersAreAllListed) {
  archive_test::ZipBuilder zip;
  for (int i = 1; i <= 70000; ++i)
    zip.members.push_back(archive_test::Stored("F" + std::to_string(i) + ".TXT", ""));
  PutZip("P.ZIP", zip);
  run.check([&] { EXPECT_EQ(Field(8), "     70.000"); });
  run.key(kit::KeyEnd);
  run.check([&] {
    EXPECT_EQ(browser::ArchivePickList->ItemCount(), 70000u);
    EXPECT_EQ(ListRow(kListRows).substr(0, 12), "F70000  .TXT");
    EXPECT_EQ(Panel(kPanelName).substr(0, 11), " F70000.TXT");
  });
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\P.ZIP"));
  EXPECT_EQ(state.EntryCount, 70000);
}

// A redraw deep in a long list asks for each visible row about once, and
// reaches the entries without following the list's links (they are cut
// here, so any walk would fail).
TEST_F(ArchiveWindowTest, RedrawNearTheEndAsksOnlyForTheVisibleRows) {
  archive_test::ZipBuilder zip;
  for (int i = 1; i <= 50000; ++i)
    zip.members.push_back(archive_test::Stored("F" + std::to_string(i) + ".TXT", ""));
  PutZip("P.ZIP", zip);
  ASSERT_TRUE(browser::OpenZipArchive("D:\\P.ZIP", state));
  std::vector<archive::ZipEntry*> links;
  for (archive::ZipEntry* e = browser::ZipListing.head; e; e = e->next) links.push_back(e->next);
  for (archive::ZipEntry* e : links)
    if (e) e->next = nullptr;
  browser::ZipListing.head->next = nullptr;

  int calls = 0;
  run.key(kit::KeyEnd);
  run.check([&] {
    browser::ArchivePickList->SetItemHook([&](std::uint32_t item, std::uint8_t, std::uint8_t& type,
                                              base::String255& text, kit::PickList&) {
      ++calls;
      browser::ArchiveListLine(state, item, type, text);
    });
  });
  run.key(kit::KeyPgUp);
  run.check([&] {
    EXPECT_GT(calls, 0);
    EXPECT_LE(calls, kListRows + 2);
    EXPECT_EQ(ListRow(1).substr(0, 12), "F49977  .TXT");
    EXPECT_FALSE(run.contains("*** ERROR ***"));
  });
  run.key(kit::KeyEsc);
  browser::RunArchiveWindow(0, state);
  // Put the links back for the close.
  archive::ZipEntry* e = browser::ZipListing.head;
  for (archive::ZipEntry* next : links) {
    e->next = next;
    e = next;
  }
}

}  // namespace
}  // namespace browser_test
