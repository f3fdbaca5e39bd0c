#include "support/busy_walk.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/input/keyboard.h"
#include "kit/screen/colour_set.h"
#include "scaffold/headless_session.h"
#include "support/status_line.h"

namespace support {
namespace {

std::string HeaderText(const kit::Frame& f) { return std::string(f.Header(0).text.view()); }

// The header takes the alarm colours and the texts of the work, then gets
// the list's header colours and its own text back; without a list nothing
// is shown and nothing breaks.
TEST(ListHeader, AlarmColoursWhileBusyThenTheListsOwn) {
  kit::HeadlessSession run;
  kit::Frame frame(kit::Rect{2, 2, 40, 10});
  ASSERT_TRUE(frame.AddHeader(" Spalten ", kit::HeaderTopLeft));
  WindowColourSet colours;
  LoadWindowColours(colours);
  kit::ColourByte(colours, kit::PairHeader) = 0x12;
  kit::MonoByte(colours, kit::PairHeader) = 0x34;
  const ListHeader header{&frame, &colours, " Spalten "};
  ShowBusyHeader(header, " Lese ");
  EXPECT_EQ(HeaderText(frame), " Lese ");
  EXPECT_EQ(frame.Header(0).colour, 0x4E);
  EXPECT_EQ(frame.Header(0).mono, 0xF0);
  SetBusyHeaderText(header, " Lese 12 ");
  EXPECT_EQ(HeaderText(frame), " Lese 12 ");
  RestoreListHeader(header);
  EXPECT_EQ(HeaderText(frame), " Spalten ");
  EXPECT_EQ(frame.Header(0).colour, 0x12);
  EXPECT_EQ(frame.Header(0).mono, 0x34);

  const ListHeader none{nullptr, &colours, ""};
  ShowBusyHeader(none, " Lese ");
  RestoreListHeader(none);
}

// The walk's hint and place; the question only while a key waits, asked
// with the walk's own question, and the keyboard emptied after it; End
// gives the status line back.
TEST(BusyWalk, ShowsItsPlaceAndAsksOnlyWhileAKeyWaits) {
  static int asked = 0;
  static bool answer = false;
  const auto ask = [](std::string_view q) {
    EXPECT_EQ(q, "  Listensuche abbrechen?  ");
    ++asked;
    return answer;
  };
  kit::HeadlessSession run;
  kit::Frame frame(kit::Rect{2, 2, 40, 10});
  ASSERT_TRUE(frame.AddHeader("", kit::HeaderTopLeft));
  WindowColourSet colours;
  LoadWindowColours(colours);
  ShowStatusLine(" vorher");
  {
    const BusyWalk walk({.header = {&frame, &colours, ""}, .ask = ask});
    EXPECT_EQ(HeaderText(frame), " Suche Eintrag... ");
    EXPECT_EQ(run.rowText(25, 1, 32), " ...Taste/MausClick unterbricht!");
    walk.ShowPlace(1234);
    EXPECT_EQ(HeaderText(frame), " Suche Eintrag... (1.234) ");
    EXPECT_FALSE(walk.StopAsked());
    EXPECT_EQ(asked, 0) << "no key: no question";
    for (const bool stop : {false, true}) {
      answer = stop;
      run.now().keys({'a', 'b'});
      EXPECT_EQ(walk.StopAsked(), stop);
      EXPECT_FALSE(kit::KeyPressed()) << "the keys typed meanwhile are dropped";
    }
    EXPECT_EQ(asked, 2);
    walk.RestoreHeader();
    EXPECT_EQ(HeaderText(frame), "");
    walk.End();
  }
  EXPECT_EQ(run.rowText(25, 1, 7), " vorher");
}

// Find looks at from..to in order; the place every `every` entries; a key
// waiting after an entry asks, and a yes stops before that entry's hit
// counts.
TEST(BusyWalk, FindGivesTheFirstHitOrTheStop) {
  static bool answer = false;
  const auto ask = [](std::string_view) { return answer; };
  struct Case {
    const char* what;
    std::uint32_t from, to, every, hitAt, keyAt;
    bool yes;
    WalkHit want;
    const char* place;  // the header afterwards
  } cases[] = {
      {"hit", 1, 100, 20, 45, 0, false, {45, false}, " Suche Eintrag... (39) "},
      {"each entry's place", 3, 10, 1, 7, 0, false, {7, false}, " Suche Eintrag... (7) "},
      {"none", 1, 30, 20, 0, 0, false, {0, false}, " Suche Eintrag... (19) "},
      {"from after to", 31, 30, 20, 0, 0, false, {0, false}, " Suche Eintrag... "},
      {"stopped on the hit", 1, 100, 20, 45, 45, true, {0, true}, " Suche Eintrag... (39) "},
      {"no goes on", 1, 100, 20, 45, 12, false, {45, false}, " Suche Eintrag... (39) "},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    kit::Frame frame(kit::Rect{2, 2, 40, 10});
    ASSERT_TRUE(frame.AddHeader("", kit::HeaderTopLeft));
    answer = c.yes;
    const BusyWalk walk({.header = {&frame, nullptr, ""}, .ask = ask});
    std::uint32_t last = 0;
    const WalkHit got = walk.Find(c.from, c.to, c.every, [&](std::uint32_t n) {
      EXPECT_EQ(n, last == 0 ? c.from : last + 1) << c.what;
      last = n;
      if (n == c.keyAt) run.now().key('x');
      return n == c.hitAt;
    });
    EXPECT_EQ(got.entry, c.want.entry) << c.what;
    EXPECT_EQ(got.stopped, c.want.stopped) << c.what;
    EXPECT_EQ(HeaderText(frame), c.place) << c.what;
    walk.End();
  }
}

}  // namespace
}  // namespace support
