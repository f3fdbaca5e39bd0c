// Which members an extraction writes: the marked ones, or all; of a ZIP
// archive only its files, or its directories when no file was chosen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "archive_window/extraction_fixture.h"
#include "archive_writers/lzh_builder.h"

namespace browser_test {
namespace {

using archive_test::Stored;
using archive_test::ZipBuilder;

// The zero is fixed text, so this holds for one digit: 5 gives "kapitel05.txt", but 10 would give
// "kapitel010.txt".
std::string Kapitel(int n) { return "kapitel0" + std::to_string(n) + ".txt"; }

// Each case queues its keys and checks first; RunWindow then plays them against the open archive.
// What was written is read back from the host folder, so the prompt's count and the files on disk
// are tested apart from each other.
TEST_F(ExtractionTest, ChosenMembersAreExactlyTheOnesWritten) {
  ZipBuilder docs;
  auto label = Stored("DATEN", "");
  label.externalAttributes = 0x08;  // a volume label is never written
  // The order matters, because marks are one-based places in this list: 1 is DOCS/, 3 is
  // DOCS/B.TXT. The label and both directories count towards the 6 in the prompt but not towards
  // the 3 files to be written.
  docs.members = {Directory("DOCS/"),          Stored("DOCS/A.TXT", "zwoelf Bytes"),
                  Stored("DOCS/B.TXT", "bbb"), Stored("README.TXT", "lies mich"),
                  Directory("EMPTY/"),         label};
  ZipBuilder kapitel;
  // All nine names share their first eight characters, "kapitel0", so a name cut to 8.3 could not
  // tell them apart.
  for (int n = 1; n <= 9; ++n)
    kapitel.members.push_back(Stored(Kapitel(n), "Kapitel " + std::to_string(n)));
  ZipBuilder hundred;
  for (int n = 0; n < 100; ++n)
    hundred.members.push_back(Stored("F" + std::to_string(n) + ".TXT", "x"));
  // The directory comes last, behind the files, and makes 101 entries of which 100 are chosen.
  // LEER/ is therefore absent from the expected set below.
  hundred.members.push_back(Directory("LEER/"));
  ZipBuilder dirsOnly;
  dirsOnly.members = {Directory("A/"), Directory("A/B/"), Directory("C/")};

  std::set<std::string> hundredFiles;
  for (int n = 0; n < 100; ++n) hundredFiles.insert("F" + std::to_string(n) + ".TXT");

  struct Case {
    const char* what;
    const ZipBuilder* zip;
    std::vector<std::uint32_t> marks;  // items marked before Entpacken; none: the first pass
    const char* prompt;
    std::set<std::string> written;
  } cases[] = {
      {"nothing marked: the files, no directory entry",
       &docs,
       {},
       "3 von 6 Eintr\x84gen entpacken nach",
       {"DOCS/", "DOCS/A.TXT", "DOCS/B.TXT", "README.TXT"}},
      {"one of nine names alike in 8.3",
       &kapitel,
       {5},
       "1 von 9 Eintr\x84gen entpacken nach",
       {"KAPITEL05.TXT"}},
      {"files and a directory marked: the files",
       &docs,
       {1, 3},
       "1 von 6 Eintr\x84gen entpacken nach",
       {"DOCS/", "DOCS/B.TXT"}},
      {"only a directory marked: only it is made",
       &docs,
       {1},
       "0 von 6 Eintr\x84gen entpacken nach",
       {"DOCS/"}},
      {"a directory entry after 100 files",
       &hundred,
       {},
       "100 von 101 Eintr\x84gen entpacken nach",
       hundredFiles},
      {"directories only: they are made",
       &dirsOnly,
       {},
       "0 von 3 Eintr\x84gen entpacken nach",
       {"A/", "A/B/", "C/"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Tree lists whatever lies below TMP, so files left by the previous case would spoil the
    // comparison.
    fs::remove_all(D("TMP"));
    OpenZip(*c.zip);
    if (!c.marks.empty()) {
      // RunWindow opens the target dialog at once, before anything can be marked. Esc leaves that
      // dialog for the list, and Alt+E below opens it again with the marks set.
      run.key(kit::KeyEsc);  // the first pass
      // Marking is queued as a script step because the window is not running yet when this line is
      // reached. It has to fall between the Esc and the Alt+E.
      run.check([&] {
        for (std::uint32_t n : c.marks) browser::ArchivePickList->Select(n);
      });
      run.key(kit::AltKeyWord('E'));
    }
    Prompt(c.prompt);
    // Typed in lower case with two trailing backslashes; the check on ExtractTarget below expects
    // one backslash and upper case.
    Target("d:\\tmp\\\\");
    run.key(kit::KeyEsc);
    RunWindow();
    browser::CloseZipArchive(state_);
    // Parent folders appear in the tree even when their own entry was not chosen: marks 1 and 3
    // write one file, yet the set holds "DOCS/" too.
    EXPECT_EQ(Tree(D("TMP")), c.written);
    EXPECT_EQ(browser::ExtractTarget, "D:\\TMP\\");
    // Tree upper-cases names and ignores content. Reading the file shows that the fifth of the
    // nine similar members was taken, and that its name kept its lower case on disk.
    if (c.zip == &kapitel) {
      EXPECT_EQ(testing_support::ReadFileBytes(D("TMP/kapitel05.txt")), "Kapitel 5");
    }
  }
}

// A member whose name is too long to be written stops the run only when it
// is chosen; one that is not chosen is passed over before its name is
// looked at, in a ZIP and in an LZH archive alike.
TEST_F(ExtractionTest, UnchosenMemberWithATooLongNameDoesNotStopTheRun) {
  // With the extension this name has 204 characters, and the LZH one below has 104.
  const std::string zipLong = std::string(200, 'x') + ".txt";
  const std::string lzhLong = std::string(100, 'x') + ".txt";
  const std::vector<std::string> failure = {"Entpack-Fehler!", "Ausgabe- bzw. Zieldatei kann",
                                            "nicht erzeugt werden!"};
  struct Case {
    const char* what;
    bool lzh;
    // This shifts the numbers used in marks: zz.txt is 2 without ok.txt and 3 with it, and the
    // long member moves from 1 to 2.
    bool okFirst;                      // ok.txt before the long member and zz.txt
    std::vector<std::uint32_t> marks;  // none: the first pass, every member chosen
    std::set<std::string> written;
    bool fails;
  } cases[] = {
      {"ZIP, zz.txt marked", false, false, {2}, {"ZZ.TXT"}, false},
      {"ZIP, ok.txt marked", false, true, {1}, {"OK.TXT"}, false},
      {"ZIP, ok.txt and zz.txt marked", false, true, {1, 3}, {"OK.TXT", "ZZ.TXT"}, false},
      {"ZIP, nothing marked: the long member stops the run", false, true, {}, {"OK.TXT"}, true},
      {"ZIP, the long member marked", false, false, {1}, {}, true},
      {"LZH, zz.txt marked", true, false, {2}, {"ZZ.TXT"}, false},
      {"LZH, ok.txt marked", true, true, {1}, {"OK.TXT"}, false},
      {"LZH, nothing marked: the long member stops the run", true, true, {}, {"OK.TXT"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(D("TMP"));
    if (c.lzh) {
      std::vector<lzh_test::Member> members = {lzh_test::Stored(lzhLong, "long", 1),
                                               lzh_test::Stored("zz.txt", "zz")};
      // Inserted at the front so that ok.txt is already written when the long member stops the
      // run. That is why the failing cases with ok.txt still expect OK.TXT but no ZZ.TXT.
      if (c.okFirst) members.insert(members.begin(), lzh_test::Stored("ok.txt", "ok"));
      testing_support::WriteFileBytes(D("P.LZH"), lzh_test::Build(members));
      ASSERT_TRUE(browser::OpenLzhArchive("D:\\P.LZH", state_));
    } else {
      ZipBuilder zip;
      zip.members = {Stored(zipLong, "long"), Stored("zz.txt", "zz")};
      if (c.okFirst) zip.members.insert(zip.members.begin(), Stored("ok.txt", "ok"));
      OpenZip(zip);
    }
    if (!c.marks.empty()) {
      run.key(kit::KeyEsc);
      run.check([&] {
        for (std::uint32_t n : c.marks) browser::ArchivePickList->Select(n);
      });
      run.key(kit::AltKeyWord('E'));
    }
    Target("D:\\TMP");
    // Message also queues the Enter that closes the error box. Without a failure there is no box
    // to close, so that branch merely looks at the screen and sends no key.
    if (c.fails) {
      Message(failure);
    } else {
      run.check([&] { EXPECT_FALSE(run.contains("Entpack-Fehler!")) << run.dump(); });
    }
    run.key(kit::KeyEsc);
    RunWindow();
    // The run's state ended with the run: no handler is left holding it.
    EXPECT_EQ(archive::ZipHandlers.context, nullptr);
    EXPECT_EQ(archive::LzhHandlers.context, nullptr);
    // Each kind of archive has its own closing call, and it must come before the next round opens
    // another archive into the same state_.
    if (c.lzh) {
      browser::CloseLzhArchive(state_);
    } else {
      browser::CloseZipArchive(state_);
    }
    EXPECT_EQ(Tree(D("TMP")), c.written);
  }
  // This reads what the last case left behind, since TMP is emptied at the start of a round and
  // not at its end. A new last case must write ok.txt as well.
  EXPECT_EQ(testing_support::ReadFileBytes(D("TMP/ok.txt")), "ok");
}

TEST_F(ExtractionTest, FilesKeepTheirBytesAndTimesAndTheTargetIsOfferedAgain) {
  ZipBuilder zip;
  zip.members = {Directory("DOCS/"), Stored("DOCS/A.TXT", "zwoelf Bytes")};
  // DOS time packs hours, minutes and half seconds into 5, 6 and 5 bits: 0x38A4 is 7, 5 and 4, and
  // 4 times 2 gives 8 seconds.
  zip.members[1].time = 0x38A4;  // 07:05:08
  // DOS date packs years since 1980, month and day into 7, 4 and 5 bits: 0x1F4F is 15, 10 and 15.
  zip.members[1].date = 0x1F4F;  // 1995-10-15
  OpenZip(zip);
  Target("d:\\tmp\\\\");
  // The window stays open after the extraction, so Alt+E brings the dialog back with the
  // cleaned-up target in its field. The first Esc below closes that dialog, the second the window.
  run.key(kit::AltKeyWord('E'));
  run.check([&] { EXPECT_EQ(run.rowText(11, 20, 26), "D:\\TMP\\"); });
  run.key(kit::KeyEsc).key(kit::KeyEsc);
  RunWindow();
  EXPECT_EQ(testing_support::ReadFileBytes(D("TMP/DOCS/A.TXT")), "zwoelf Bytes");
  EXPECT_EQ(Stamp(D("TMP/DOCS/A.TXT")), "1995-10-15 07:05:08");
}

}  // namespace
}  // namespace browser_test

namespace browser_test {
namespace {

// The engine's second read of the directory is matched entry by entry: a
// member that no longer is what the listing shows is not written.
TEST_F(ExtractionTest, MemberChangedOnDiskSinceTheListingIsNotWritten) {
  ZipBuilder before;
  before.members = {Stored("A.TXT", "alpha"), Stored("B.TXT", "beta")};
  ZipBuilder after;
  // Name and length of B.TXT stay the same; its content and therefore its checksum differ.
  after.members = {Stored("A.TXT", "alpha"), Stored("B.TXT", "BETA")};
  OpenZip(before);
  // The archive is replaced inside the script, after OpenZip has read the listing and before the
  // target is confirmed. Replacing it earlier would leave nothing to disagree with.
  run.check([&] { testing_support::WriteFileBytes(D("P.ZIP"), after.Build()); });
  Target("D:\\TMP");
  run.key(kit::KeyEsc);
  RunWindow();
  EXPECT_EQ(Tree(D("TMP")), (std::set<std::string>{"A.TXT"}));
}

// The backslash in the first name becomes a folder on disk, so three members give four tree
// entries. Here nothing marked means 3 of 3.
TEST_F(ExtractionTest, LzhMembersAreChosenWhateverTheirKind) {
  const std::string lzh =
      lzh_test::Build({lzh_test::Stored("DOCS\\A.TXT", "alpha"), lzh_test::Stored("B.TXT", "beta"),
                       lzh_test::Stored("C.TXT", "gamma")});
  testing_support::WriteFileBytes(D("P.LZH"), lzh);
  struct Case {
    std::vector<std::uint32_t> marks;
    const char* prompt;
    std::set<std::string> written;
  } cases[] = {
      {{}, "3 von 3 Eintr\x84gen entpacken nach", {"DOCS/", "DOCS/A.TXT", "B.TXT", "C.TXT"}},
      {{2}, "1 von 3 Eintr\x84gen entpacken nach", {"B.TXT"}},
  };
  for (const Case& c : cases) {
    fs::remove_all(D("TMP"));
    ASSERT_TRUE(browser::OpenLzhArchive("D:\\P.LZH", state_));
    if (!c.marks.empty()) {
      run.key(kit::KeyEsc);
      run.check([&] {
        for (std::uint32_t n : c.marks) browser::ArchivePickList->Select(n);
      });
      run.key(kit::AltKeyWord('E'));
    }
    Prompt(c.prompt);
    Target("D:\\TMP");
    run.key(kit::KeyEsc);
    RunWindow();
    browser::CloseLzhArchive(state_);
    EXPECT_EQ(Tree(D("TMP")), c.written) << c.prompt;
  }
  // B.TXT comes from the last round, where it was the one marked member.
  EXPECT_EQ(testing_support::ReadFileBytes(D("TMP/B.TXT")), "beta");
}

}  // namespace
}  // namespace browser_test
