/*
 * Opens archives that must fail and one that must succeed, and checks what each opening leaves
 * behind. The failures stand in a table that one loop works through: it prepares a file or a
 * fault, queues the screen check and the key that dismisses the message, opens, then inspects
 * state, file handles and heap. Check and key are queued before the call because the message
 * appears while the opening runs. Faults and heap controls outlive a single case, so the loop
 * resets them before the next one.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "archive_window_fixture.h"
#include "archive_writers/lzh_builder.h"

namespace browser_test {
namespace {

// Each way an opening fails: its message, no window, no handle left open,
// no heap kept, and a close afterwards that does nothing.
TEST_F(ArchiveWindowTest, FailedOpeningsReportAndLeaveNothingOpen) {
  // Two members give two nodes in the listing; the allocation number in the index case below
  // depends on that.
  const std::string good = ZipOf({{"A.TXT", "alpha"}, {"B.TXT", "beta"}}).Build();
  // The number of reads of a whole directory read, so that the last one can fail.
  int reads = 0;
  {
    // No opening makes 1 << 30 reads, so this rule never fires and only counts the matching reads
    // in seen.
    faults.failNth = {{dos::HostOp::Read, "*.ZIP", 1 << 30, EIO}};
    Put("COUNT.ZIP", good);
    ASSERT_TRUE(browser::OpenZipArchive("D:\\COUNT.ZIP", state));
    // Taken before the close and the clear, so it covers the reads of the opening alone and the
    // rule still exists.
    reads = faults.failNth[0].seen;
    browser::CloseZipArchive(state);
    faults.failNth.clear();
  }
  archive_test::ZipBuilder unknownRecord = ZipOf({{"A.TXT", "alpha"}});
  unknownRecord.beforeEnd = "PK\x09\x09" + std::string(40, '\0');

  struct Case {
    const char* what;
    bool lzh;
    std::string name;
    // Runs just before its own case, so a fault set here cannot hit an earlier one.
    std::function<void()> prepare;
    std::vector<std::string> lines;
    const char* refused = nullptr;  // the heap request that failed
  } cases[] = {
      {"missing",
       false,
       "X.ZIP",
       [] {},
       {"Programm kann das ZIP-Archiv",
        "\xAF"
        "D:\\X.ZIP\xAE",
        "nicht finden!"}},
      {"missing LZH",
       true,
       "X.LZH",
       [] {},
       {"Programm kann das LZH-Archiv",
        "\xAF"
        "D:\\X.LZH\xAE",
        "nicht finden!"}},
      {"text as ZIP",
       false,
       "T.ZIP",
       [this] { Put("T.ZIP", "Nur ein Text, kein Archiv.\r\n"); },
       {"Die angegebene ZIP-Datei",
        "\xAF"
        "D:\\T.ZIP\xAE",
        "ist keine g\x81ltige ZIP-Datei!", "Bearbeitung nicht m\x94glich!"}},
      {"text as LZH",
       true,
       "T.LZH",
       [this] { Put("T.LZH", "Nur ein Text, kein Archiv.\r\n"); },
       {"Die angegebene LZH-Datei",
        "\xAF"
        "D:\\T.LZH\xAE",
        "ist keine g\x81ltige LZH-Datei!", "Bearbeitung nicht m\x94glich!"}},
      {"empty directory",
       false,
       "E.ZIP",
       [this] { PutZip("E.ZIP", {}); },
       {"Keine Datei im ZIP-Archiv gefunden!"}},
      {"unknown record",
       false,
       "U.ZIP",
       [&] { PutZip("U.ZIP", unknownRecord); },
       {"Die gew\x84hlte Datei hat ein unbekanntes", "Format, das nicht bearbeitet werden kann!"}},
      {"read fails",
       false,
       "R.ZIP",
       [&] {
         Put("R.ZIP", good);
         // The bytes are those of COUNT.ZIP, so the opening gets through all its reads but the
         // last, which returns EIO.
         faults.failNth = {{dos::HostOp::Read, "*.ZIP", reads, EIO}};
       },
       {"Datei IO-Fehler beim Bearbeiten", "des Archiv-Inhaltes!",
        "Archiv kann nicht bearbeitet werden!"}},
      {"no memory for a node",
       false,
       "M.ZIP",
       [&] {
         Put("M.ZIP", good);
         base::FailAllocation(2);  // the first node, after the end-record search block
       },
       {"Zu wenig Speicher zur Verwaltung", "des kompletten Archivs...",
        "Bearbeitung nicht m\x94glich!"}},
      {"no memory for the index",
       false,
       "I.ZIP",
       [&] {
         Put("I.ZIP", good);
         base::FailAllocation(4);  // after the search block and the two nodes
       },
       {"Zu wenig Speicher zur Verwaltung", "des kompletten Archivs..."},
       "entry index"},
  };
  for (Case& c : cases) {
    c.prepare();
    // Measured after prepare, so only what the opening itself keeps can make a difference.
    const std::size_t heap = base::HeapInUse();
    run.check([&] {
      for (const std::string& line : c.lines)
        EXPECT_TRUE(run.contains(line)) << c.what << ": " << line;
      EXPECT_FALSE(run.contains(" Archiv \xAF")) << c.what;
    });
    run.key(kit::KeyEsc);
    const std::string path = "D:\\" + c.name;
    const bool opened =
        c.lzh ? browser::OpenLzhArchive(path, state) : browser::OpenZipArchive(path, state);
    EXPECT_FALSE(opened) << c.what;
    // Zero means that both the check and the Esc were used up during the opening.
    EXPECT_EQ(run.pending(), 0u) << c.what << ": the message was shown";
    EXPECT_FALSE(state.Open) << c.what;
    EXPECT_EQ(state.EntryCount, 0) << c.what;
    EXPECT_FALSE(archive::ZipFile.IsOpen()) << c.what;
    EXPECT_FALSE(archive::LzhArchiveFile.IsOpen()) << c.what;
    // Both memory cases begin with the same two message lines; the tag proves that request 4 (one
    // search block, two nodes, then this) was the index.
    if (c.refused) {
      EXPECT_STREQ(base::LastRefusedTag(), c.refused) << c.what;
    }
    base::ResetHeapControls();
    faults.failNth.clear();
    // Compared before the close, so a failed opening has to free its memory itself.
    EXPECT_EQ(base::HeapInUse(), heap) << c.what;
    if (c.lzh)
      browser::CloseLzhArchive(state);
    else
      browser::CloseZipArchive(state);
    EXPECT_FALSE(state.Open) << c.what;
    EXPECT_TRUE(state.Path.empty()) << c.what;
  }
}

// An LZH archive opens with its count and size; the comment option is off.
TEST_F(ArchiveWindowTest, LzhArchiveOpensWithCountAndSize) {
  // Set beforehand, so that finding it off later shows that the opening cleared it.
  archive::ArchiveOptionsSet(archive::ArcOptPassComment);
  const std::string lzh = lzh_test::Build(
      {lzh_test::Stored("A.TXT", "alpha"), lzh_test::Stored("SUB\\B.TXT", "beta", 1)});
  Put("L.LZH", lzh);
  ASSERT_TRUE(browser::OpenLzhArchive("d:\\l.lzh", state));
  EXPECT_TRUE(state.Open);
  EXPECT_EQ(state.Kind, browser::ArchiveKindLzh);
  EXPECT_EQ(state.Path, "D:\\L.LZH");
  EXPECT_EQ(state.EntryCount, 2);
  EXPECT_EQ(state.CountText, "          2");
  // 5 bytes of "alpha" and 4 of "beta".
  EXPECT_EQ(state.TotalSize, 9u);
  // Right-aligned in 11 columns like the count: a size of three digits gets eight spaces in front.
  EXPECT_EQ(state.ArchiveSizeText.view(),
            std::string(11 - std::to_string(lzh.size()).size(), ' ') + std::to_string(lzh.size()));
  EXPECT_FALSE(archive::ArchiveOptionsTest(archive::ArcOptPassComment));
  browser::CloseLzhArchive(state);
  EXPECT_FALSE(state.Open);
  EXPECT_EQ(state.EntryCount, 0);
  EXPECT_TRUE(state.ArchiveSizeText.empty());
  EXPECT_FALSE(archive::LzhArchiveFile.IsOpen());
}

}  // namespace
}  // namespace browser_test
