/*
 * Runs the file viewer under a scripted session and checks what it draws, how it ends and what it
 * leaves on the screen. A test first queues keys, mouse events and check callbacks, then calls
 * ViewFile, which works through that queue until the viewer closes. The callbacks therefore run
 * inside that call, between the keys queued around them, and the whole script must be queued
 * beforehand. Afterwards pending() tells whether the viewer left input unread, and the saved rows
 * tell whether it restored the screen.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "base/heap.h"
#include "dos/file.h"
#include "kit/input/key_set.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/screen.h"
#include "pager/pager_keys.h"
#include "support/path_helpers.h"
#include "support/status_line.h"
#include "viewer/search_dialog.h"
#include "viewer/viewer.h"
#include "viewer_fixture.h"

namespace browser {
namespace {

using viewer_test::ViewerWorld;
using viewer_test::WorldSetup;

const char* const kName = "D:\\V\\A.TXT";
const std::string kStatus =
    " A.TXT \xB3 F1 Hilfe   S Suchen   W weitersuchen  Ctrl P drucken  ESC Ende";

// "Zeile 001" .. in CR LF lines; extra[n] is appended to line n.
std::string Lines(int n, const std::vector<std::pair<int, std::string>>& extra = {}) {
  std::string s;
  for (int i = 1; i <= n; ++i) {
    char buf[16];
    // %03d pads but does not cut, so a line with its CR LF takes 11 bytes up to 999, 12 up to 9999
    // and 13 after that. Lines(60000) is 10989 + 108000 + 650013 = 769002 bytes.
    std::snprintf(buf, sizeof buf, "Zeile %03d", i);
    s += buf;
    for (const auto& [line, text] : extra)
      if (line == i) s += text;
    s += "\r\n";
  }
  return s;
}

// Row 25 is left out because the viewer's status line stays there after it closes.
std::vector<kit::Cell> Rows1To24() { return kit::Screen().Save(kit::Rect{1, 1, 80, 24}); }

class ViewFileTest : public ::testing::Test {
 protected:
  explicit ViewFileTest(WorldSetup setup = {}) : world(setup), run(world.run()) {
    // The reset comes before the two unit start-ups, so that they begin from the same key sets
    // whatever test ran before.
    kit::ResetSharedKeySets();
    InitPagerUnit();
    InitViewerUnit();
    // A known text on row 25 lets a test tell whether the viewer wrote a status line of its own.
    support::ShowStatusLine("Aufrufer");
    world.Write("V\\A.TXT", Lines(100));
  }
  // The text shown on the window's first row.
  std::string TopRow() const { return run.rowText(2, 2, 16); }
  // Blocks until the queued script has closed the viewer, so a script without a closing key would
  // leave it waiting.
  void View(const char* name = kName) { ViewFile(1, 1, 80, 24, false, true, name); }

  // Must stay declared before run, which refers to the session inside it and is initialised from
  // it.
  ViewerWorld world;
  viewer_test::ViewerSession& run;
};

TEST_F(ViewFileTest, TheThreeFormsOfTheWindow) {
  struct Case {
    int x1, y1, x2, y2;
    bool zoom, status;
    kit::Rect frame;
    std::string header;
  } cases[] = {
      {1, 1, 80, 24, false, true, {1, 1, 80, 24}, " Datei: D:\\V\\A.TXT "},
      // The bottom row stays free for the status line.
      {1, 1, 80, 25, false, true, {1, 1, 80, 24}, " Datei: D:\\V\\A.TXT "},
      {3, 2, 78, 23, true, true, {3, 2, 78, 23}, " Datei: D:\\V\\A.TXT "},
      {1, 1, 80, 24, false, false, {1, 1, 80, 24}, " <F1> Hilfe    Datei: D:\\V\\A.TXT "},
  };
  bool first = true;
  for (const Case& c : cases) {
    support::ShowStatusLine("Aufrufer");
    const auto before = Rows1To24();
    const kit::Rect& f = c.frame;
    // first is captured by value: the callback runs inside ViewFile below, when the variable is
    // already false, and a reference would skip the pointer check in the first case too.
    run.check([&, first] {
      EXPECT_EQ(run.cell(f.y1, f.x1), 0xDA) << c.header;
      EXPECT_EQ(run.cell(f.y2, f.x2), c.zoom ? 0xF2 : 0xD9) << c.header;
      EXPECT_TRUE(run.rowText(f.y1).find(c.header) != std::string::npos) << c.header;
      EXPECT_EQ(run.rowText(f.y1 + 1, f.x1 + 1, f.x1 + 9), "Zeile 001");
      // The text rows are the frame without its two borders: rows 1 to 24 hold 22 lines and end on
      // Zeile 022, rows 2 to 23 hold 20 and end on Zeile 020.
      EXPECT_EQ(run.rowText(f.y2 - 1, f.x1 + 1, f.x1 + 9),
                "Zeile 0" + std::to_string(f.y2 - f.y1 - 1));
      EXPECT_EQ(run.cell(f.y1 + 1, f.x2), 0x1E);
      EXPECT_EQ(run.cell(f.y2 - 1, f.x2), 0x1F);
      EXPECT_EQ(run.cell(f.y2, f.x1 + 17), 0x11);
      EXPECT_EQ(run.cell(f.y2, f.x2 - 1), 0x10);
      EXPECT_EQ(run.rowText(25, 1, c.status ? static_cast<int>(kStatus.size()) : 8),
                c.status ? kStatus : "Aufrufer");
      if (c.status) {
        EXPECT_EQ(run.attr(25, 3), 0x30) << "no shadow on the status line";
      }
      if (first) {
        EXPECT_FALSE(run.pointer().shown) << "no pointer before the first mouse event";
      }
    });
    first = false;
    run.moveMouse(12, 40).check([&] {
      EXPECT_TRUE(run.pointer().shown);
      EXPECT_EQ(run.pointer().row, 12);
      EXPECT_EQ(run.pointer().col, 40);
    });
    run.key(kit::KeyEsc);
    ViewFile(c.x1, c.y1, c.x2, c.y2, c.zoom, c.status, kName);
    EXPECT_EQ(Rows1To24(), before) << c.header;
    EXPECT_EQ(run.rowText(25, 1, 8), c.status ? kStatus.substr(0, 8) : "Aufrufer")
        << "the status line keeps the viewer's text";
    EXPECT_EQ(run.pending(), 0u);
  }
}

TEST_F(ViewFileTest, MonochromeScreen) {
  // A second world next to the fixture's. The script goes to its session r, and View() has to read
  // it from there, since run has nothing queued.
  ViewerWorld mono({.screen = {.colour = false}});
  mono.Write("V\\A.TXT", Lines(100));
  auto& r = mono.run();
  r.check([&] {
    EXPECT_EQ(r.attr(2, 2), 0x70);
    EXPECT_EQ(r.attr(1, 1), 0x70);
    EXPECT_EQ(r.rowText(25, 1, static_cast<int>(kStatus.size())), kStatus);
  });
  r.key(kit::KeyEsc);
  View();
}

TEST_F(ViewFileTest, TheCommentFormResizesByItsCornerAndKeepsRow25) {
  // Points are row, then column. With the corner moved to (20, 70) the frame covers rows 2 to 20,
  // so the text rows 3 to 19 show 17 lines.
  run.drag({{23, 78}, {20, 70}}).check([&] {
    EXPECT_EQ(run.cell(20, 70), 0xF2);
    EXPECT_EQ(run.cell(19, 70), 0x1F);
    EXPECT_EQ(run.rowText(19, 4, 12), "Zeile 017");
    EXPECT_EQ(run.cell(23, 78), ' ');
  });
  // The target lies outside the 25 by 80 screen, so the corner stops at column 80 and above the
  // status line.
  run.drag({{20, 70}, {26, 90}}).check([&] {
    EXPECT_EQ(run.cell(24, 80), 0xF2) << "no lower than row 24";
    EXPECT_EQ(run.rowText(25, 1, 7), " A.TXT ");
  });
  run.key(kit::KeyEsc);
  ViewFile(3, 2, 78, 23, true, true, kName);
}

TEST_F(ViewFileTest, WithoutAStatusLineTheWindowMayMoveDownToRow25) {
  // Dragged by its top side, the 24-row frame goes from rows 1 to 24 to rows 2 to 25, over the
  // caller's status line.
  run.drag({{1, 40}, {2, 40}}).check([&] {
    EXPECT_EQ(run.cell(2, 1), 0xDA);
    EXPECT_EQ(run.cell(25, 1), 0xC0);
    EXPECT_EQ(run.rowText(3, 2, 10), "Zeile 001");
  });
  run.key(kit::KeyEsc);
  ViewFile(1, 1, 80, 24, false, false, kName);
  // The window itself covered this row, so closing it must bring the caller's text back.
  EXPECT_EQ(run.rowText(25, 1, 8), "Aufrufer");
}

TEST_F(ViewFileTest, FailuresShowTheirBoxesAndLeaveTheScreenAsItWas) {
  world.Write("V\\LEER.TXT", "");
  const std::string longName = "D:\\VERZEICHNIS\\UNTERORDNER\\NOCHEINER\\FEHLT.TXT";
  struct Case {
    std::string name;
    std::vector<std::vector<std::string>> boxes;  // the lines of each red box, in order
    // Heap bytes allowed while the viewer runs; 0 sets no limit.
    std::size_t budget = 0;
    // Whether the viewer had replaced the caller's status line before it gave up. An empty name
    // and a lack of memory end it earlier than a file that cannot be shown.
    bool statusShown = true;
  } cases[] = {
      {"", {}, 0, false},
      {"D:\\V\\LEER.TXT",
       {{"Datei ist leer"},
        {"Fehler beim \x99"
         "ffnen von",
         "D:\\V\\LEER.TXT"}}},
      {"D:\\V\\FEHLT.TXT",
       {{"Datei kann nicht ge\x94"
         "ffnet werden"},
        {"Fehler beim \x99"
         "ffnen von",
         "D:\\V\\FEHLT.TXT"}}},
      {longName,
       {{"Datei kann nicht ge\x94"
         "ffnet werden"},
        {"Fehler beim \x99"
         "ffnen von",
         std::string(support::ShortenPath(longName, 30).view())}}},
      {kName, {{" FEHLER ", "Zu wenig Speicher, um Browser auszuf\x81hren!"}}, 2 * 4106 - 1, false},
  };
  for (const Case& c : cases) {
    support::ShowStatusLine("Aufrufer");
    const auto before = Rows1To24();
    for (const auto& box : c.boxes) {
      run.check([&] {
        for (const std::string& line : box) {
          const auto at = run.find(line);
          ASSERT_TRUE(at.has_value()) << line;
          EXPECT_EQ(run.attr(at->first, at->second), 0x4E) << "red: " << line;
        }
        EXPECT_FALSE(run.contains("Zeile 001")) << "no window";
      });
      run.key(kit::KeyEnter);
    }
    {
      // The block ends the budget as soon as the viewer returns, so the comparisons below can
      // allocate freely. The one case that sets it allows 8211 bytes, one short of twice 4106.
      std::optional<base::ScopedHeapBudget> budget;
      if (c.budget) budget.emplace(c.budget);
      ViewFile(1, 1, 80, 24, false, true, c.name);
    }
    EXPECT_EQ(run.pending(), 0u) << c.name;
    EXPECT_EQ(Rows1To24(), before) << c.name;
    // The caller's text must be there exactly when no status line of the viewer's was shown.
    EXPECT_EQ(run.rowText(25, 1, 8) == "Aufrufer", !c.statusShown) << c.name;
  }
}

TEST_F(ViewFileTest, AReadErrorWhilePagingShowsOneBoxAndClosesTheViewer) {
  // 600 KB: the end lies beyond the first read-ahead window. The refill of
  // the window and the single page read after it both fail (a firing entry
  // keeps the calls from the entries after it).
  world.Write("V\\A.TXT", Lines(60000));
  // Both entries count to their second read. The first lets read 1 pass and fires on read 2; the
  // second has counted read 1, does not see read 2 and so fires on read 3.
  world.faults().failNth.push_back({dos::HostOp::Read, "A.TXT", 2, EIO});
  world.faults().failNth.push_back({dos::HostOp::Read, "A.TXT", 2, EIO});
  const auto before = Rows1To24();
  run.key(kit::KeyCtrlPgDn).check([&] {
    EXPECT_TRUE(run.contains("Fehler beim Lesen der Datei"));
    EXPECT_TRUE(run.contains("Zeile 001")) << "the rows drawn before the failure stay";
  });
  // This closes the box. No Esc follows, so the viewer has to end by itself.
  run.key(kit::KeyEnter);
  View();
  EXPECT_EQ(run.pending(), 0u);
  EXPECT_EQ(Rows1To24(), before);
  // The viewer closed the file: with room for one open file it opens.
  world.faults().maxOpenFiles = 1;
  dos::File file(kName);
  EXPECT_EQ(file.Open(dos::kOpenRead), 0);
}

// Alt-H walks to the old place in the other display: from the end when the
// text line count is known and the place lies in the second half, else from
// the start. A read that fails on that walk shows one red box, and the
// viewer closes, whether one page read fails or every read after it.
TEST_F(ViewFileTest, AReadErrorDuringAltHShowsOneBoxAndClosesTheViewer) {
  world.Write("V\\A.TXT", Lines(60000));  // about 770 KB, three read-ahead windows
  // Text display: the count is known from the end, then line 36000; Alt-H.
  const auto countKnown = [&] {
    // Ctrl-Y empties the prompt, which opens with a number already in it, before 36000 is typed.
    run.keys({kit::KeyCtrlPgDn, kit::KeyCtrlJ, kit::KeyCtrlL, kit::KeyCtrlY});
    run.type("36000").key(kit::KeyEnter).key(kit::KeyAltH);
  };
  // Alt-H at the start; the end; PgUp pages up from there.
  const auto countUnknown = [&](int pgUps) {
    run.keys({kit::KeyAltH, kit::KeyCtrlPgDn});
    for (int i = 0; i < pgUps; ++i) run.key(kit::KeyPgUp);
  };
  struct Case {
    const char* what;
    std::function<void()> before;  // ends in hexadecimal display
    const char* hexTop;            // the top row's position then, past the middle
    int failing;                   // reads that fail from the toggle on
  } cases[] = {
      {"count known, one page", countKnown, "06F910", 2},
      {"count known, every read", countKnown, "06F910", 1000},
      {"count unknown, one page", [&] { countUnknown(0); }, "0BBA90", 2},
      {"count unknown, every read", [&] { countUnknown(0); }, "0BBA90", 1000},
      {"count unknown, the first page no longer cached", [&] { countUnknown(12); }, "0BAAD0", 1000},
  };
  for (const Case& c : cases) {
    // Failures that the previous case did not use up would otherwise hit the reads of this one.
    world.faults().failNth.clear();
    c.before();
    run.check([&] {
      EXPECT_EQ(run.rowText(2, 2, 7), c.hexTop) << c.what;
      // Added inside the callback, so that the reads on the way to this display still succeed. An
      // entry fires on the first read that reaches it, so n entries fail the next n reads.
      for (int i = 0; i < c.failing; ++i)
        world.faults().failNth.push_back({dos::HostOp::Read, "A.TXT", 1, EIO});
    });
    run.key(kit::KeyAltH).check([&] {
      const auto at = run.find("Fehler beim Lesen der Datei");
      ASSERT_TRUE(at.has_value()) << c.what;
      EXPECT_EQ(run.attr(at->first, at->second), 0x4E) << c.what;
    });
    // The Enter closes the box. Once the viewer has closed, nothing waits
    // for the check and the Esc after it.
    std::string waited;
    // A viewer that is still open takes this check from the queue and so records what it was
    // waiting in.
    run.key(kit::KeyEnter).check([&] {
      waited = run.contains("Fehler beim Lesen der Datei") ? "a second box" : "the viewer";
    });
    run.key(kit::KeyEsc);
    View();
    // This must come before the ReadKey below, which runs the leftover check and thereby fills
    // waited. Reading the leftovers also keeps the Esc from closing the next case's viewer.
    EXPECT_EQ(waited, "") << c.what;
    if (waited.empty()) kit::ReadKey();  // the check and the Esc, left over
  }
}

TEST_F(ViewFileTest, KeysThatCloseTheViewer) {
  struct Case {
    const char* what;
    std::function<void()> script;
    std::size_t left;  // the right button's release is nobody's to read
  } cases[] = {
      {"Esc", [&] { run.key(kit::KeyEsc); }, 0},
      {"Enter", [&] { run.key(kit::KeyEnter); }, 0},
      {"Ctrl-Break", [&] { run.key(kit::KeyBreak); }, 0},
      {"close mark", [&] { run.click(1, 4); }, 0},
      {"right button", [&] { run.click(10, 10, kit::ButtonRight); }, 1},
  };
  // The right button is last in the table, so its unread release cannot reach another case's
  // viewer.
  for (const Case& c : cases) {
    c.script();
    View();
    EXPECT_EQ(run.pending(), c.left) << c.what;
    EXPECT_FALSE(run.contains("Zeile 001")) << c.what;
  }
}

TEST_F(ViewFileTest, HelpHexAndTheBarsStayWithTheViewer) {
  // The help box brings its own text for row 25; Enter must close the box alone and bring the
  // viewer's text back.
  run.key(kit::KeyF1).check([&] {
    EXPECT_TRUE(run.contains(" VIEW - Hilfe "));
    EXPECT_TRUE(run.contains(" Ctrl PgDn \xB3 zum Ende des Textes"));
    EXPECT_EQ(run.rowText(25, 1, 14), " Return/ESC Ok");
  });
  run.key(kit::KeyEnter).check([&] {
    EXPECT_FALSE(run.contains(" VIEW - Hilfe "));
    EXPECT_EQ(run.rowText(25, 1, static_cast<int>(kStatus.size())), kStatus);
    EXPECT_EQ(TopRow().substr(0, 9), "Zeile 001");
  });
  // The bar's arrows move by a line in the viewer.
  run.click(23, 80).check([&] { EXPECT_EQ(TopRow().substr(0, 9), "Zeile 002"); });
  run.click(2, 80).check([&] { EXPECT_EQ(TopRow().substr(0, 9), "Zeile 001"); });
  // Either key switches to hexadecimal display, whose rows begin with a six-digit position, and
  // back again to the same line.
  for (std::uint16_t toggle : {kit::KeyAltH, kit::KeyBackspace}) {
    run.key(toggle).check([&] { EXPECT_EQ(run.rowText(2, 2, 7), "000000"); });
    run.key(toggle).check([&] { EXPECT_EQ(TopRow().substr(0, 9), "Zeile 001"); });
  }
  run.key(kit::KeyEsc);
  View();
}

class ViewFileSearch : public ViewFileTest {
 protected:
  ViewFileSearch() {
    // Replaces the base fixture's file. The two spellings are placed so that the four combinations
    // of case and direction have four different first matches.
    world.Write("V\\A.TXT",
                Lines(100, {{10, " nadel"}, {20, " Nadel"}, {30, " Nadel"}, {40, " nadel"}}));
  }
  // n and after are captured by value because this function has returned by the time the viewer
  // runs the check.
  void ShowsLine(int n, const char* after) {
    run.check([&, n, after] {
      char buf[16];
      std::snprintf(buf, sizeof buf, "Zeile %03d", n);
      EXPECT_EQ(TopRow().substr(0, 9), buf) << after;
    });
  }
  // The text is typed after whatever the field already holds, so callers count on an empty field.
  void Search(std::string_view text) { run.key(0x1F73).type(text).key(kit::KeyEnter); }
};

TEST_F(ViewFileSearch, TheDialogsFlagsGiveTheFourKindsOfSearch) {
  struct Case {
    bool ignoreCase, backwards;
    int line;
  } cases[] = {{false, false, 20}, {true, false, 10}, {false, true, 30}, {true, true, 40}};
  for (const Case& c : cases) {
    SearchFlags = {c.ignoreCase, c.backwards};
    Search("Nadel");
    ShowsLine(c.line, "search");
    run.key(kit::KeyEsc);
    View();
  }
}

TEST_F(ViewFileSearch, SmallAndCapitalSAndWAndEscThenW) {
  Search("Nadel");  // ignore case, forward, from the top
  ShowsLine(10, "s");
  // The low byte is the letter in ASCII, 0x77 for w and 0x57 for W; both must repeat the search
  // from the present match.
  run.key(0x1177);
  ShowsLine(20, "w");
  run.key(0x1157);
  ShowsLine(30, "W");
  // The dialog again: the previous text and flags are shown.
  run.key(0x1F53).check([&] {
    EXPECT_EQ(run.rowText(10, 32, 37), "Nadel ");
    EXPECT_EQ(run.rowText(12, 32, 34), "[X]");
    EXPECT_EQ(run.rowText(13, 32, 34), "[ ]");
  });
  run.key(kit::KeyEsc);  // the search text becomes empty: W searches nothing
  run.key(0x1157);
  ShowsLine(30, "Esc, then W");
  run.key(kit::KeyEsc);
  View();
}

TEST_F(ViewFileSearch, NotFoundAfterTheLastMatch) {
  Search("nadel");
  ShowsLine(10, "first");
  run.keys({0x1177, 0x1177, 0x1177});
  ShowsLine(40, "last");
  run.key(0x1177).check([&] { EXPECT_TRUE(run.contains("Suchstring nicht gefunden")); });
  run.key(kit::KeyEnter);
  ShowsLine(40, "the view is kept");
  run.key(kit::KeyEsc);
  View();
}

TEST_F(ViewFileSearch, TheCloseMarkSearchesWithTheOldLettersFromLineTwo) {
  // Line 1 holds the text too: a search without G starts on line 2, and
  // without U "nadel" on line 10 does not match.
  world.Write("V\\A.TXT", Lines(100, {{1, " Nadel"}, {10, " nadel"}, {20, " Nadel"}}));
  run.key(0x1F73).type("Nadel").click(8, 19);
  ShowsLine(20, "close mark");
  run.key(kit::KeyEsc);
  View();
}

TEST_F(ViewFileSearch, ADialogThatCannotOpenSearchesTheOldText) {
  Search("Nadel");
  ShowsLine(10, "first");
  run.key(kit::KeyCtrlPgUp);
  ShowsLine(1, "top");
  // The refusal is set from a callback, after the first dialog is done with its requests, so that
  // it hits the opening of the second one.
  run.check([] { base::FailAllocation(1); }).key(0x1F73).check([&] {
    EXPECT_TRUE(run.contains("Suchen/Tauschen-Dialog kann nicht aufgerufen werden!"));
  });
  run.key(kit::KeyEnter);
  ShowsLine(10, "the old text, the old letters");
  run.key(kit::KeyEsc);
  View();
  base::ResetHeapControls();
}

TEST_F(ViewFileTest, TheLinePromptTakesTenDigitsInsideItsFrame) {
  const std::uint16_t kCtrlJ = kit::KeyCtrlJ, kCtrlL = kit::KeyCtrlL;
  // The field starts in column 44 and the frame's side is column 53, which leaves nine digits
  // visible.
  run.keys({kCtrlJ, kCtrlL}).check([&] {
    EXPECT_EQ(run.cell(10, 27), 0xC9);
    EXPECT_EQ(run.cell(14, 53), 0xBC);
    EXPECT_EQ(run.rowText(12, 30, 45), "Zeilennummer: 1 ");
  });
  // Ten of the eleven digits are taken and the last nine are shown: 1234567890 appears as
  // 234567890. With the eleventh taken it would be 345678901.
  run.key(kit::KeyCtrlY).type("12345678901").check([&] {
    EXPECT_EQ(run.rowText(12, 44, 53), "234567890\xBA");
  });
  run.key(kit::KeyEsc).check([&] {
    EXPECT_EQ(TopRow().substr(0, 9), "Zeile 001");
    EXPECT_EQ(run.rowText(10, 2, 30), "Zeile 009" + std::string(20, ' ')) << "the prompt is gone";
  });
  run.keys({kCtrlJ, kCtrlL, kit::KeyCtrlY}).type("50").key(kit::KeyEnter).check([&] {
    EXPECT_EQ(TopRow().substr(0, 9), "Zeile 050");
  });
  run.key(kit::KeyEsc);
  View();
}

TEST_F(ViewFileTest, CtrlPPrintsTheStoredBytesInEveryDisplay) {
  // The bytes from 0x80 up would come out changed if the 7-bit display affected what is printed.
  std::string bytes = Lines(30);
  for (int b = 0x80; b < 0x100; ++b) bytes += static_cast<char>(b);
  world.Write("V\\A.TXT", bytes);
  const std::uint16_t kCtrlQ = kit::KeyCtrlQ, kCtrlH = kit::KeyCtrlH;
  struct Case {
    const char* display;
    std::vector<std::uint16_t> keys;
  } cases[] = {{"text", {}}, {"hex", {kit::KeyAltH}}, {"7-bit", {kit::KeyAltH, kCtrlQ, kCtrlH}}};
  // The checks run while View() runs: they capture by value.
  std::string printed;
  for (const Case& c : cases) {
    // The cases share one viewer run: the third one's Alt-H first leaves the hexadecimal display
    // that the second one entered.
    for (std::uint16_t k : c.keys) run.key(k);
    // Queued so that it takes effect just before its own Ctrl-P; it also drops the sightings of
    // the previous print.
    run.check([this] { run.Watch("Einen kleinen Moment..."); });
    // The printer sink keeps growing, so one, two and then three copies are expected.
    printed += bytes;
    run.key(kit::KeyCtrlP).check([this, display = c.display, expected = printed] {
      ASSERT_FALSE(run.Seen().empty()) << display;
      const auto& box = run.Seen().front();
      EXPECT_NE(box.screen.find("...drucke Datei \xAF"
                                "D:\\V\\A.TXT\xAE"),
                std::string::npos);
      EXPECT_NE(box.screen.find("auf LPT1!"), std::string::npos);
      // The box must be held for at least 666 units of virtual time, counted from the first screen
      // that showed it.
      EXPECT_GE(run.virtualTime() - box.at, 666) << display;
      EXPECT_FALSE(run.contains("auf LPT1!"));
      EXPECT_EQ(world.Printed(), expected) << display;
    });
  }
  run.key(kit::KeyEsc);
  View();
}

class ViewFileNoPrinter : public ViewFileTest {
 protected:
  ViewFileNoPrinter() : ViewFileTest({.printer = false}) {}
};

TEST_F(ViewFileNoPrinter, CtrlPSaysNothing) {
  // A box would take the Esc, and the viewer would then wait for more.
  run.key(kit::KeyCtrlP).key(kit::KeyEsc);
  View();
  EXPECT_EQ(run.pending(), 0u);
}

TEST_F(ViewFileTest, TheViewersKeysTakeTwentyTwoBytesOnceAndForAll) {
  // Keys added anew at each opening would raise the total on the second pass.
  for (int i = 1; i <= 3; ++i) {
    run.key(kit::KeyEsc);
    View();
    EXPECT_EQ(PagerKeys().UsedBytes(), 242u) << i;
  }
  auto commandOf = [](std::uint16_t key) {
    const kit::KeyBytes k = kit::BytesOfKey(key);
    return PagerKeys().Find(k.view()).command;
  };
  EXPECT_EQ(commandOf(kit::KeyF1), 201);
  EXPECT_EQ(commandOf(kit::MouseRight), 4);
}

}  // namespace
}  // namespace browser
