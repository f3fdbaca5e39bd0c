/*
 * Runs the help box in a headless session once per closing key and compares the screen with
 * expected text. The checks on the open box are registered, and the key supplied, before the call;
 * those after it expect the earlier status text again.
 */
#include "viewer/viewer_help.h"

#include <gtest/gtest.h>

#include "kit/input/keyboard.h"
#include "scaffold/headless_session.h"
#include "support/status_line.h"

namespace browser {
namespace {

TEST(ViewerHelp, GreenBoxWithTheKeyTableUntilReturnOrEsc) {
  for (std::uint16_t key : {kit::KeyEnter, kit::KeyEsc}) {
    kit::HeadlessSession run;
    support::ShowStatusLine(" Betrachter");
    run.check([&] {
      EXPECT_TRUE(run.contains(" VIEW - Hilfe "));
      // Later positions are relative to this hit; if it is missing, ASSERT leaves only the lambda.
      const auto first = run.find(" Taste     \xB3  Funktion");
      ASSERT_TRUE(first.has_value());
      const auto [row, col] = *first;
      // Eleven \xC4 cells put \xC5 at col + 11, directly under the header's \xB3.
      EXPECT_EQ(run.rowText(row + 1, col, col + 11), std::string(11, '\xC4') + "\xC5");
      EXPECT_EQ(run.rowText(row + 2, col, col + 43),
                " Ctrl P    \xB3 gesamten Text auf LPT 1 drucken");
      // The literal is split because \xE1 would otherwise take the following "e" as another hex
      // digit.
      EXPECT_EQ(run.rowText(row + 7, col, col + 37),
                " ESC       \xB3 Dateibetrachter schlie\xE1"
                "en");
      EXPECT_EQ(run.rowText(row + 10, col, col + 37),
                " PgUp/PgDn \xB3 Text seitenweise bl\x84ttern");
      EXPECT_EQ(run.rowText(row + 12, col, col + 31), " Ctrl PgDn \xB3 zum Ende des Textes");
      EXPECT_EQ(run.rowText(row + 15, col, col + 24), " W         \xB3 weitersuchen");
      EXPECT_TRUE(run.contains("   Ok   "));
      EXPECT_EQ(run.attr(row, col), 0x20) << "green";
      EXPECT_EQ(run.rowText(25, 1, 11), " Return/ESC");
      EXPECT_EQ(run.rowText(25, 12, 15), " Ok ");
    });
    run.key(key);
    ViewerHelp();
    EXPECT_FALSE(run.contains(" VIEW - Hilfe "));
    EXPECT_EQ(run.rowText(25, 1, 11), " Betrachter");
  }
}

}  // namespace
}  // namespace browser
