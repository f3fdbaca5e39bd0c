/*
 * Checks both halves of hot-letter handling: ParseHotText strips the marker from a label and gives
 * the letter's place, and HotKeyMatches compares such a letter with a key word. A key word holds
 * the scan code in its high byte and the character in its low byte, which is zero for Alt keys.
 */
#include "kit/dialogs/hot_letter.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(HotLetterTest, FirstAmpersandMarksTheNextCharacterLaterOnesStay) {
  struct Case {
    const char* text;
    const char* shown;
    int hot;
  } cases[] = {
      {"&Ok", "Ok", 0},
      {"   &Ok   ", "   Ok   ", 3},
      {"&Suche & markiere Datei", "Suche & markiere Datei", 0},
      {"3 von 12 &Eintr\x84gen entpacken nach", "3 von 12 Eintr\x84gen entpacken nach", 9},
      {"Op&tion", "Option", 2},
      {"Verzeichnis", "Verzeichnis", -1},
      {"Ende&", "Ende&", -1},
  };
  for (const Case& c : cases) {
    HotText h = ParseHotText(c.text);
    EXPECT_EQ(h.shown, c.shown) << c.text;
    // The index counts in the shown text from 0: "Op&tion" gives 2, the 't' of "Option". -1 means
    // no hot letter, as with a final '&' that has nothing to mark.
    EXPECT_EQ(h.hotIndex, c.hot) << c.text;
  }
}

TEST(HotLetterTest, AltLetterAlwaysPlainLetterOnlyWhenAllowedAnyCase) {
  EXPECT_TRUE(HotKeyMatches('O', 0x1800, false));  // Alt-O
  EXPECT_TRUE(HotKeyMatches('o', 0x1800, false));
  EXPECT_FALSE(HotKeyMatches('A', 0x1800, true));
  EXPECT_TRUE(HotKeyMatches('O', 0x186F, true));  // 'o'
  EXPECT_TRUE(HotKeyMatches('o', 0x184F, true));  // 'O'
  EXPECT_FALSE(HotKeyMatches('O', 0x186F, false));
  EXPECT_TRUE(HotKeyMatches('\x84', 0x0084, true));  // 'ä' typed; no Alt key for it
  EXPECT_TRUE(HotKeyMatches('\x84', 0x008E, true));  // 'Ä' is its capital
  EXPECT_FALSE(HotKeyMatches(0, 0x1800, true));
}

}  // namespace
}  // namespace kit
