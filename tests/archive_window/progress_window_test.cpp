// The progress window on the virtual screen: labels, values, both bars, and
// the report when the window cannot be built.
#include "archive_window/progress_window.h"

#include <gtest/gtest.h>

#include <string>

#include "scaffold/headless_session.h"
#include "support/status_line.h"

namespace browser {
namespace {

// The interior is columns 15-65 and rows 9-16: inner row r is screen row
// 8 + r, inner column c screen column 14 + c.
constexpr int Row(int r) { return 8 + r; }
constexpr int Col(int c) { return 14 + c; }

// Both bars are 36 cells wide, with filled cells first. The count must lie between 0 and 36, since
// a negative length would become a huge one.
std::string Bar(int full) { return std::string(full, '\xDB') + std::string(36 - full, ' '); }

TEST(ProgressWindow, LabelsValuesAndBarsFollowTheRun) {
  kit::HeadlessSession run;
  // Gives the status line a known text, so that the end of the test can tell whether closing the
  // window brings it back.
  support::ShowStatusLine("vorher");
  ProgressInfo info;
  OpenProgressWindow(2, "d:\\archiv\\p.zip", "d:\\tmp\\", 12345, info);
  EXPECT_TRUE(run.contains(" \xAE \xAE\xAE ENTPACKEN \xAF\xAF \xAF "));
  // Inner columns 0 and 52 are screen columns 14 and 66, the frame on either side of the interior.
  EXPECT_EQ(run.cell(Row(3), Col(0)), 0xC7) << "the separator meets the frame";
  EXPECT_EQ(run.cell(Row(3), Col(52)), 0xB6);
  const struct {
    int row;
    const char* label;
  } labels[] = {{1, "Archiv  :"}, {2, "Ziel    :"}, {4, "Datei   :"},
                {5, "Aktuell :"}, {7, "Aktuell"},   {8, "Gesamt"}};
  for (const auto& l : labels) {
    EXPECT_EQ(run.rowText(Row(l.row), Col(4), Col(4) + int(std::string(l.label).size()) - 1),
              l.label);
    EXPECT_EQ(run.attr(Row(l.row), Col(4)), 0x1E);
  }
  EXPECT_EQ(run.rowText(Row(1), Col(14), Col(28)), "D:\\ARCHIV\\P.ZIP");
  EXPECT_EQ(run.attr(Row(1), Col(14)), 0x1B);
  // Seven columns are read for a path of six characters: the blank at the end shows that the final
  // backslash was dropped.
  EXPECT_EQ(run.rowText(Row(2), Col(14), Col(20)), "D:\\TMP ");
  EXPECT_EQ(run.rowText(Row(4), Col(14), Col(39)), "0 von 2 (\xE4 = 12.345 Bytes)");
  // Rows 15 and 16 are inner rows 7 and 8, and columns 27 to 62 are the 36 cells of a bar.
  EXPECT_EQ(run.rowText(15, 27, 62), Bar(0));
  EXPECT_EQ(run.attr(15, 27), 0x8E);
  EXPECT_TRUE(run.rowText(25).starts_with(" Taste/MausClick unterbricht"));

  // Starting a file raises the number in the "Datei" line from 0 to 1. 50 of 100 bytes then fill
  // 18 of the 36 cells.
  ProgressFileStarted("D:\\TMP\\A.TXT", info);
  ProgressPercent(50, 100, info);
  EXPECT_EQ(run.rowText(Row(4), Col(14), Col(39)), "1 von 2 (\xE4 = 12.345 Bytes)");
  EXPECT_EQ(run.rowText(Row(5), Col(14), Col(48)), "D:\\TMP\\A.TXT" + std::string(23, ' '));
  EXPECT_EQ(run.rowText(15, 27, 62), Bar(18));
  EXPECT_EQ(run.rowText(16, 27, 62), Bar(18)) << "Gesamt: the first of two members";

  // A member of 0 bytes leaves "Aktuell" where it is; sizes past 2 GiB
  // give their true share.
  ProgressFileStarted("D:\\TMP\\B.TXT", info);
  ProgressPercent(0, 0, info);
  EXPECT_EQ(run.rowText(15, 27, 62), Bar(18));
  // The total goes by members, not bytes: the second of two fills the bar, although its own bar
  // has not moved.
  EXPECT_EQ(run.rowText(16, 27, 62), Bar(36));
  ProgressPercent(0xC0000000u, 0xFFFFFFFFu, info);
  // Three quarters of 36 cells are 27, columns 27 to 53. In signed 32-bit numbers both sizes would
  // be negative.
  EXPECT_EQ(run.rowText(15, 27, 53), std::string(27, '\xDB')) << "75 %";

  CloseProgressWindow(info);
  EXPECT_FALSE(run.contains("ENTPACKEN"));
  EXPECT_TRUE(run.rowText(25).starts_with("vorher"));
}

TEST(ProgressWindow, SumsPast4GiBAreShownExactly) {
  kit::HeadlessSession run;
  ProgressInfo info;
  // The ull suffixes keep the sum in 64 bits. Added as 32-bit numbers, the two would wrap to
  // 1073741824.
  OpenProgressWindow(2, "D:\\P.ZIP", "D:\\", 0xC0000000ull + 0x80000000ull, info);
  EXPECT_EQ(info.SumText, " (\xE4 = 5.368.709.120 Bytes)");
  CloseProgressWindow(info);
}

TEST(ProgressWindow, ReportWhenTheWindowCannotBeBuiltAndTheRunGoesOn) {
  // With a heap of 100 bytes the window cannot be built, and the report names that same number as
  // free memory.
  kit::HeadlessSession run({.heapBudget = 100});
  ProgressInfo info;
  // Queued before the call, because the report waits for a key inside OpenProgressWindow. The
  // check sees it on the screen, and the typed x then dismisses it.
  run.check([&] {
    const char* lines[] = {"Schwerer Window-Fehler (Local-ID: Obj.OP_UPW, Main) !",
                           "Fehler: zu wenig Speicher/illegale Koordinaten",
                           "Fehlerwerte:",
                           "  InitStatus     : 8",
                           "  Freier Speicher: 100 Bytes",
                           "Sie haben zu wenig Speicher frei, um einen",
                           "Beenden Sie das Programm und entfernen Sie",
                           "unn\x94tig geladene Programme!",
                           " <Taste>"};
    for (const char* l : lines) EXPECT_TRUE(run.contains(l)) << l << "\n" << run.dump();
  });
  run.type("x");
  OpenProgressWindow(1, "D:\\P.ZIP", "D:\\", 10, info);
  EXPECT_FALSE(run.contains("Schwerer Window-Fehler"));
  EXPECT_FALSE(run.contains("Archiv  :"));
  // The later calls must work without a window: the file is still counted, and both the bar and
  // the status line are still drawn.
  ProgressFileStarted("D:\\A.TXT", info);
  ProgressPercent(10, 10, info);
  EXPECT_EQ(run.rowText(15, 27, 62), Bar(36)) << "the bars are drawn at their places";
  EXPECT_TRUE(run.rowText(25).starts_with(" Taste/MausClick unterbricht"));
  CloseProgressWindow(info);
  EXPECT_EQ(info.FileNumber, 1);
}

}  // namespace
}  // namespace browser
