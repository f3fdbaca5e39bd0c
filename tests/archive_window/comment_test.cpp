#include <gtest/gtest.h>

#include <filesystem>

#include "archive_window/archive_comment.h"
#include "archive_window_fixture.h"
#include "archive_writers/lzh_builder.h"

namespace browser_test {
namespace {

// A comment with umlauts, a line end inside and none at its end.
const std::string kComment =
    "Gr\x81\xE1"
    "e aus M\x81nchen!\r\nZweite Zeile \x84\x94\x81";
const std::string kCommentFile = ")ARCTXT(.$$$";
const std::string kQuestion = "Das Archiv beinhaltet einen Kommentar!";
const std::string kFailure = "Fehler beim Laden der Kommentar-Datei!";

class CommentTest : public ArchiveWindowTest {
 protected:
  CommentTest() {
    archive_test::ZipBuilder zip = ZipOf({{"A.TXT", "alpha"}});
    zip.comment = kComment;
    PutZip("C.ZIP", zip);
  }
  bool CommentFileExists() { return std::filesystem::exists(TempHost(kCommentFile)); }
};

TEST_F(CommentTest, WritingTheFileKeepsTheBytesAndNeverTouchesAnOldOne) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(kComment.data());
  const auto length = static_cast<std::uint16_t>(kComment.size());
  ASSERT_TRUE(browser::WriteCommentFile("T:\\" + kCommentFile, bytes, length));
  EXPECT_EQ(testing_support::ReadFileBytes(TempHost(kCommentFile)), kComment);
  // An old file of that name stays as it is.
  testing_support::WriteFileBytes(TempHost(kCommentFile), "alt");
  EXPECT_FALSE(browser::WriteCommentFile("T:\\" + kCommentFile, bytes, length));
  EXPECT_EQ(testing_support::ReadFileBytes(TempHost(kCommentFile)), "alt");
  std::filesystem::remove(TempHost(kCommentFile));
  // A write that comes back short leaves no cut file behind.
  faults.drives['T'].freeBytes = 10;
  EXPECT_FALSE(browser::WriteCommentFile("T:\\" + kCommentFile, bytes, length));
  EXPECT_FALSE(CommentFileExists());
  faults.drives['T'] = {};
  faults.drives['T'].writeProtected = true;
  EXPECT_FALSE(browser::WriteCommentFile("T:\\" + kCommentFile, bytes, length));
  EXPECT_FALSE(CommentFileExists());
}

// The question comes once; the comment is shown from its file (when the
// viewer shows it, its header names the file), which is gone afterwards.
TEST_F(CommentTest, YesShowsTheCommentFileAndRemovesIt) {
  run.check([&] {
    EXPECT_TRUE(run.contains(kQuestion));
    EXPECT_TRUE(run.contains("Wollen Sie diesen ansehen?"));
    EXPECT_EQ(run.rowText(25, 1, 16), " Buchstabe Wahl ");
  });
  run.key(kit::KeyEnter);
  run.when([&] { return run.contains(" Datei: T:\\" + kCommentFile + " "); }).check([&] {
    EXPECT_EQ(testing_support::ReadFileBytes(TempHost(kCommentFile)), kComment);
  });
  run.when([&] { return run.contains(" Datei: T:\\" + kCommentFile + " "); }).key(kit::KeyEsc);
  ASSERT_TRUE(browser::OpenZipArchive("D:\\C.ZIP", state));
  EXPECT_FALSE(CommentFileExists());
  EXPECT_FALSE(archive::ArchiveOptionsTest(archive::ArcOptPassComment));
  // A later read of the same directory (as the extraction makes) asks nothing.
  archive::ZipEntryList again;
  archive::ZipEntryListInit(again);
  archive::ZipReadDirectory(again, {});
  EXPECT_EQ(again.count, 1);
  archive::ZipEntryListFree(again);
}

TEST_F(CommentTest, NoAndEscapeShowNothing) {
  for (std::uint16_t key : {static_cast<std::uint16_t>('n'), kit::KeyEsc}) {
    run.check([&] { EXPECT_TRUE(run.contains(kQuestion)); });
    run.key(key);
    ASSERT_TRUE(browser::OpenZipArchive("D:\\C.ZIP", state)) << key;
    EXPECT_EQ(run.pending(), 0u) << key;
    EXPECT_FALSE(CommentFileExists()) << key;
    EXPECT_FALSE(archive::ArchiveOptionsTest(archive::ArcOptPassComment)) << key;
    browser::CloseZipArchive(state);
  }
}

// A comment file that cannot be written is reported, never replaced by an
// older file of that name, and the archive opens all the same.
TEST_F(CommentTest, AFileThatCannotBeWrittenIsReported) {
  for (bool stale : {true, false}) {
    if (stale)
      testing_support::WriteFileBytes(TempHost(kCommentFile), "alter Text");
    else
      faults.drives['T'].writeProtected = true;
    run.key(kit::KeyEnter);
    run.check([&] { EXPECT_TRUE(run.contains(kFailure)) << stale; });
    run.check([&] { EXPECT_TRUE(run.contains("Text kann nicht dargestellt werden!")) << stale; });
    run.key(kit::KeyEnter);
    ASSERT_TRUE(browser::OpenZipArchive("D:\\C.ZIP", state)) << stale;
    EXPECT_EQ(run.pending(), 0u) << stale;
    EXPECT_EQ(state.EntryCount, 1) << stale;
    if (stale) {
      EXPECT_EQ(testing_support::ReadFileBytes(TempHost(kCommentFile)), "alter Text");
      std::filesystem::remove(TempHost(kCommentFile));
    }
    browser::CloseZipArchive(state);
    faults.drives.clear();
  }
}

// An LZH archive opened after a ZIP one never gets the question.
TEST_F(CommentTest, LzhAfterZipAsksNothing) {
  run.key(kit::KeyEsc);
  ASSERT_TRUE(browser::OpenZipArchive("D:\\C.ZIP", state));
  browser::CloseZipArchive(state);
  archive::ArchiveOptionsSet(archive::ArcOptPassComment);
  Put("L.LZH", lzh_test::Build({lzh_test::Stored("A.TXT", "alpha")}));
  ASSERT_TRUE(browser::OpenLzhArchive("D:\\L.LZH", state));
  EXPECT_EQ(run.pending(), 0u);
  EXPECT_FALSE(archive::ArchiveOptionsTest(archive::ArcOptPassComment));
}

}  // namespace
}  // namespace browser_test
