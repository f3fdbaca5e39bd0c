// Viewing a member: written to the temporary directory T: under its bare
// name, handed to the viewer and deleted; nothing else in T: is touched.
#include <gtest/gtest.h>

#include <string>

#include "archive/archive_options.h"
#include "archive_window/extraction_fixture.h"

namespace browser_test {
namespace {

using archive_test::Stored;
using archive_test::ZipBuilder;

class MemberViewTest : public ExtractionTest {
 protected:
  // F3 on item n after the first pass; the second Esc is for the viewer.
  void ViewItem(std::uint32_t n) {
    run.key(kit::KeyEsc);
    run.check([this, n] { browser::ArchivePickList->SetCurrent(n); });
    run.key(kit::KeyF3);
  }
  void Leave() { run.key(kit::KeyEsc).key(kit::KeyEsc); }
};

TEST_F(MemberViewTest, OnlyTheMemberUnderTheBarIsWrittenAndRemoved) {
  ZipBuilder zip;
  for (int n = 1; n <= 9; ++n)
    zip.members.push_back(
        Stored("texte/kapitel0" + std::to_string(n) + ".txt", "Kapitel " + std::to_string(n)));
  OpenZip(zip);
  ViewItem(5);
  Leave();
  RunWindow();
  EXPECT_EQ(browser::CurrentOutputName, "T:\\kapitel05.txt");
  EXPECT_EQ(state_.Progress.FileNumber, 1);
  EXPECT_EQ(state_.Progress.FileCount, 1);
  EXPECT_TRUE(Tree(T()).empty());
  EXPECT_EQ(browser::ExtractTarget, "C:\\ZIPS") << "the target is the user's again";
  EXPECT_FALSE(archive::ArchiveOptionsTest(archive::ArcOptKeepPaths));
}

// The engine passes over directory entries while stored paths are dropped;
// the member after them is still the one under the bar.
TEST_F(MemberViewTest, MemberAfterDirectoryEntriesIsFound) {
  ZipBuilder zip;
  zip.members = {Directory("DOCS/"), Stored("DOCS/A.TXT", "a"), Directory("DOCS/SUB/"),
                 Stored("DOCS/SUB/B.TXT", "b")};
  OpenZip(zip);
  ViewItem(4);
  Leave();
  RunWindow();
  EXPECT_EQ(browser::CurrentOutputName, "T:\\B.TXT");
  EXPECT_EQ(state_.Progress.FileNumber, 1);
  EXPECT_TRUE(Tree(T()).empty());
}

// A member before the one under the bar whose name is too long to be
// written is passed over unchosen; the view goes on.
TEST_F(MemberViewTest, MemberAfterOneWithATooLongNameIsShown) {
  ZipBuilder zip;
  zip.members = {Stored(std::string(200, 'x') + ".txt", "long"), Stored("zz.txt", "Inhalt zz")};
  OpenZip(zip);
  ViewItem(2);
  run.check([this] {
    EXPECT_TRUE(run.contains("Inhalt zz")) << run.dump();
    EXPECT_FALSE(run.contains("Entpack-Fehler!")) << run.dump();
  });
  Leave();
  RunWindow();
  EXPECT_EQ(browser::CurrentOutputName, "T:\\zz.txt");
  EXPECT_EQ(state_.Progress.FileNumber, 1);
  EXPECT_TRUE(Tree(T()).empty());
}

TEST_F(MemberViewTest, FileOfTheSameNameInTheTemporaryDirectoryIsLeftAlone) {
  ZipBuilder zip;
  zip.members = {Stored("A.TXT", "aus dem Archiv")};
  testing_support::WriteFileBytes(T() / "A.TXT", "vom Benutzer");
  OpenZip(zip);
  ViewItem(1);
  // Without a question: the Esc after F3 would not close one.
  Leave();
  RunWindow();
  EXPECT_EQ(testing_support::ReadFileBytes(T() / "A.TXT"), "vom Benutzer");
  EXPECT_EQ(Tree(T()), (std::set<std::string>{"A.TXT"}));
}

TEST_F(MemberViewTest, MemberWithABadCrcIsReportedAndRemoved) {
  ZipBuilder zip;
  auto bad = Stored("A.TXT", "abc");
  bad.crc ^= 1;
  zip.members = {bad};
  OpenZip(zip);
  ViewItem(1);
  Message(
      {"Fehler bei \xAF"
       "T:\\A.TXT\xAE",
       "Ung\x81ltige/unkorrekte Checksumme (CRC)"});
  Leave();
  RunWindow();
  EXPECT_TRUE(Tree(T()).empty());
}

TEST_F(MemberViewTest, WithoutTmpOrTempTheProgramsDirectoryIsUsed) {
  fs::create_directories(dir_ / "c" / "PROG");
  Restart([](dos::Config& c) {
    c.env.clear();
    c.programPath = "C:\\PROG\\FB.EXE";
  });
  ZipBuilder zip;
  zip.members = {Stored("A.TXT", "abc")};
  OpenZip(zip);
  ViewItem(1);
  Leave();
  RunWindow();
  EXPECT_EQ(browser::CurrentOutputName, "C:\\PROG\\A.TXT");
  EXPECT_TRUE(Tree(dir_ / "c" / "PROG").empty());
}

// TMP without a drive letter: its first character is taken as the drive.
TEST_F(MemberViewTest, TmpWithoutADriveEndsWithTheCapacityMessage) {
  Restart([](dos::Config& c) { c.env["TMP"] = "xyz"; });
  ZipBuilder zip;
  zip.members = {Stored("A.TXT", "abc")};
  OpenZip(zip);
  ViewItem(1);
  Message({"Die Kapazit\x84t des Tempor\x84rlaufwerks", "\xAFxyz\xAE"});
  Leave();
  RunWindow();
  EXPECT_TRUE(Tree(dir_ / "c").empty());
  EXPECT_TRUE(Tree(T()).empty());
}

TEST_F(MemberViewTest, TemporaryDirectoryWithoutRoomGivesTheCapacityMessage) {
  ZipBuilder zip;
  zip.members = {Stored("A.TXT", "abc")};
  OpenZip(zip);
  faults_.drives['T'].writeProtected = true;
  ViewItem(1);
  Message({"Die Kapazit\x84t des Tempor\x84rlaufwerks", "\xAFT:\xAE",
           "ist nicht ausreichend, Pfad ung\x81ltig", "oder kein Schreibzugriff!",
           "Datei kann nicht entpackt und betrachtet werden!"});
  Leave();
  RunWindow();
  EXPECT_TRUE(Tree(T()).empty());
  EXPECT_EQ(browser::ExtractTarget, "C:\\ZIPS");
}

// A TMP folder that does not exist is not made: the bare output name
// cannot be created there, the error is reported and nothing is written.
TEST_F(MemberViewTest, TmpNamingAMissingFolderReportsThePathAndMakesNothing) {
  Restart([](dos::Config& c) { c.env["TMP"] = "T:\\NEU\\SUB"; });
  ZipBuilder zip;
  zip.members = {Stored("A.TXT", "Inhalt A")};
  OpenZip(zip);
  ViewItem(1);
  Message({"Entpack-Fehler!",
           "R\x81"
           "ckmeldung: Pfad nicht gefunden!"});
  Leave();
  RunWindow();
  EXPECT_TRUE(Tree(T()).empty());
  EXPECT_EQ(browser::ExtractTarget, "C:\\ZIPS");
}

}  // namespace
}  // namespace browser_test
