// Walking the tree: into a directory, back to the parent with the bar on
// the directory left, and paths that would pass 79 characters.
#include <gtest/gtest.h>

#include <string>

#include "browser_fixture.h"
#include "dirlist/browser_state.h"
#include "kit/input/keyboard.h"

namespace browser_test {
namespace {

TEST_F(BrowserTest, IntoASubdirectoryAndBackByEnterOrCtrlPgUp) {
  MakeDir(C("BBS/SUB/DEEPER"));
  Write(C("BBS/A.TXT"), "a");
  // Back by Enter on the parent entry, or by Ctrl-PgUp from anywhere.
  for (std::uint16_t back : {kit::KeyEnter, kit::KeyCtrlPgUp}) {
    kit::HeadlessSession& run = NewSession();
    run.key(kit::KeyEnter).check([&] {
      EXPECT_EQ(Directory(), "C:\\BBS\\SUB");
      EXPECT_EQ(Entry(), "1 von 2") << "the bar on the parent entry";
    });
    run.key(kit::KeyDown).key(kit::KeyEnter).check([&] {
      EXPECT_EQ(Directory(), "C:\\BBS\\SUB\\DEEPER");
    });
    run.key(back).check([&] {
      EXPECT_EQ(Directory(), "C:\\BBS\\SUB\\");
      EXPECT_EQ(Entry(), "2 von 2") << "the bar back on DEEPER";
    });
    if (back == kit::KeyEnter) run.key(kit::KeyHome);
    run.key(back).check([&] {
      EXPECT_EQ(Directory(), "C:\\BBS\\");
      EXPECT_EQ(Entry(), "1 von 2");
      EXPECT_EQ(ListRow(1), "SUB         ");
    });
    run.key(kit::KeyEsc);
    EXPECT_EQ(Browse("C:\\BBS"), 0);
    EXPECT_EQ(run.pending(), 0u);
  }
}

TEST_F(BrowserTest, BackOntoTheDirectoryLeftFarDownALongList) {
  for (int i = 1; i <= 400; ++i) MakeDir(C("BBS/D" + std::to_string(1000 + i)));
  kit::HeadlessSession& run = NewSession();
  // Entry 300 is D1300: there by the go-to search.
  run.type("1300").key(kit::KeyEnter).check([&] { EXPECT_EQ(Entry(), "300 von 400"); });
  run.key(kit::KeyEnter).check([&] { EXPECT_EQ(Directory(), "C:\\BBS\\D1300"); });
  run.key(kit::KeyCtrlPgUp).check([&] {
    EXPECT_EQ(Entry(), "300 von 400");
    EXPECT_TRUE(run.contains("D1300")) << "the entry is on the screen";
  });
  run.key(kit::KeyEsc);
  EXPECT_EQ(Browse("C:\\BBS"), 0);
}

TEST_F(BrowserTest, UpFromBelowATopWithoutRootBackslashAndFromBelowADriveRoot) {
  MakeDir(D("GAMES/SUB"));
  MakeDir(C("SUB"));
  config_.currentDrive = 'D';
  // The field shows the top as it was given ("C:" for C:\), and with the
  // trailing backslash after coming back up.
  struct Case {
    const char* top;
    const char* shown;
    const char* below;
    const char* up;
  } cases[] = {{"GAMES", "D:GAMES", "D:GAMES\\SUB", "D:GAMES\\"},
               {"C:\\", "C:", "C:\\SUB", "C:\\"}};
  for (const Case& c : cases) {
    kit::HeadlessSession& run = NewSession();
    run.check([&] { EXPECT_EQ(Directory(), c.shown); });
    run.key(kit::KeyEnter).check([&] { EXPECT_EQ(Directory(), c.below); });
    run.key(kit::KeyEnter).check([&] {
      EXPECT_EQ(Directory(), c.up);
      EXPECT_EQ(ListRow(1), "SUB         ") << "no parent entry at the top";
    });
    run.key(kit::KeyEsc);
    EXPECT_EQ(Browse(c.top), 0);
  }
}

TEST_F(BrowserTest, PathsPastSeventyNineCharactersAreRefused) {
  // C:\ and six names of 12 characters: 3 + 6 * 13 = 81 characters for the
  // sixth level; the fifth (67) is still listed.
  std::string host, dos = "C:";
  for (int level = 1; level <= 6; ++level) {
    const std::string name = "LEVEL" + std::to_string(level) + "AB.CDE";
    host += name + "/";
    dos += "\\" + name;
    MakeDir(C(host));
  }
  Write(C(host.substr(0, host.size() - 13) + "LONGFILENAME.TXT"), "x");
  kit::HeadlessSession& run = NewSession();
  for (int level = 1; level <= 5; ++level)
    run.key(kit::KeyEnd).key(kit::KeyEnter).check([&, level] {
      EXPECT_EQ(browser::CurrentDir.view(), dos.substr(0, 2 + 13 * level));
    });
  // (The field shows the first 42 characters.)
  // The sixth level and the file beside it: the message, and nothing else.
  struct Refused {
    std::uint16_t move;
    const char* shown;
  } refused[] = {{kit::KeyHome,
                  "\xAF"
                  "C:\\LEVEL1AB.CDE\\\xFA\xFA\xFA\\LEVEL6AB.CDE\xAE"},
                 {kit::KeyEnd,
                  "\xAF"
                  "C:\\LEVEL1AB.CDE\\\xFA\xFA\xFA\\LONGFI~1.TXT\xAE"}};
  for (const Refused& r : refused) {
    run.key(r.move).key(kit::KeyDown).key(kit::KeyEnter).check([&] {
      EXPECT_TRUE(run.contains("Der Pfad ist zu lang (mehr als 79 Zeichen):"));
      EXPECT_TRUE(run.contains(r.shown)) << run.dump();
      EXPECT_TRUE(run.contains("Bearbeitung nicht m\x94glich!"));
    });
    run.key(kit::KeyEnter).check([&] {
      EXPECT_EQ(browser::CurrentDir.view(), dos.substr(0, 67)) << "unchanged";
    });
  }
  run.key(kit::KeyEsc);
  EXPECT_EQ(Browse("C:\\"), 0);
  EXPECT_EQ(run.pending(), 0u);
}

}  // namespace
}  // namespace browser_test
