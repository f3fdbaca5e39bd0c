// The extraction as a user meets it on a terminal: the archive window in
// tmux, two members marked, " Entpacken ", a target, Ok; the files on disk
// and the probe's exit code.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "archive_writers/zip_builder.h"
#include "common/test_support.h"
#include "common/tmux_session.h"

namespace {

using testing_support::ShellQuote;

// The probe on the archive, with its exit code afterwards.
class TmuxArchiveWindow : public testing_support::TmuxSession {
 public:
  TmuxArchiveWindow(const std::filesystem::path& home, const std::filesystem::path& zip)
      : TmuxSession("fbarch") {
    Start("export HOME=" + ShellQuote(home.string()) + "\n" + ShellQuote(FB_ARCHIVE_PROBE) + " " +
          ShellQuote(zip.string()) + "\n" + "echo \"Ende $?\"\n");
  }
};

TEST(ArchiveTerminal, MarkTwoMembersAndExtractThem) {
  FB_REQUIRE("tmux");
  testing_support::TempDir home;
  archive_test::ZipBuilder zip;
  zip.members = {archive_test::Stored("EINS.TXT", "erste Datei\r\n"),
                 archive_test::Stored("ZWEI.TXT", "zweite Datei\r\n"),
                 archive_test::Stored("DREI.TXT", "dritte Datei\r\n")};
  testing_support::WriteFileBytes(home / "P.ZIP", zip.Build());

  TmuxArchiveWindow t(home.path(), home / "P.ZIP");
  ASSERT_TRUE(t.Started());
  // The first pass offers every member; cancelled, the list is used.
  ASSERT_TRUE(t.WaitFor("3 von 3 Eintr\u00e4gen entpacken nach")) << t.Screen();
  t.Send("Escape");
  ASSERT_TRUE(t.WaitFor("Entpack-Ziel", false)) << t.Screen();
  t.Send("Space Down Space");  // marks the first and the third member
  t.Send("Enter");
  ASSERT_TRUE(t.WaitFor("2 von 3 Eintr\u00e4gen entpacken nach")) << t.Screen();
  t.Send("C-y");
  t.Send("-l " + ShellQuote("c:\\ziel"));
  t.Send("Enter");
  // A key typed while the run goes on would ask whether to stop it: wait
  // until the second file is there and the progress window has gone.
  const auto written = home / "ZIEL" / "DREI.TXT";
  for (int i = 0; i < 400 && !std::filesystem::exists(written); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  ASSERT_TRUE(t.WaitFor("ENTPACKEN", false)) << t.Screen();
  t.Send("Escape");
  ASSERT_TRUE(t.WaitFor("Ende 0")) << t.Screen();

  EXPECT_EQ(testing_support::ReadFileBytes(home / "ZIEL" / "EINS.TXT"), "erste Datei\r\n");
  EXPECT_EQ(testing_support::ReadFileBytes(home / "ZIEL" / "DREI.TXT"), "dritte Datei\r\n");
  EXPECT_FALSE(std::filesystem::exists(home / "ZIEL" / "ZWEI.TXT"));
}

}  // namespace
