// The directory list: order and looks of the entries, the fields and the
// description of the entry under the bar, the limit of 1501 entries, and
// directories that cannot be listed.
#include "dirlist/dir_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "browser_fixture.h"
#include "dirlist/browser_window.h"
#include "kit/input/keyboard.h"

namespace browser_test {
namespace {

// Lays out small trees on the private C: drive or a temporary E:, queues keys and checks on a
// headless session, and lets the program itself play them. Nothing queued happens until Browse
// runs the program, which meets the checks in script order. Whatever a check holds by reference
// must therefore live until Browse returns. Every script ends with the Esc that leaves the
// browser, and the exit code 0 confirms a normal end.
const std::string kParent =
    " \x11\x11\x11 zur\x81"
    "ck ";
// Both row texts are 12 characters, the width of columns 7 to 18 that ListRow reads. kParent is
// split into two literals because the c after \x81 is a hex digit and would be drawn into the
// escape.
const std::string kBlankRow(12, ' ');

class DirListTest : public BrowserTest {
 protected:
  // C:\BBS\SUB with three directories, five files, a hidden one and its
  // FILES.BBS.
  void MakeSortFixture() {
    // Created out of order, so the listing has to sort. The underscore is 0x5F, after Z (0x5A) but
    // before z, so _X after B and _TEMP after ZZZ hold only when upper-case names are compared.
    for (const char* d : {"B", "A", "_X"}) MakeDir(C(std::string("BBS/SUB/") + d));
    Write(C("BBS/SUB/README.TXT"), std::string(1234, 'r'));
    Write(C("BBS/SUB/READ.ME"), "m");
    Write(C("BBS/SUB/ZZZ"), "z");
    Write(C("BBS/SUB/_TEMP"), "t");
    Write(C("BBS/SUB/.hidden"), "h");
    // FILES.BBS is not listed itself, which leaves 9 entries: the parent, three directories and
    // five files.
    Write(C("BBS/SUB/FILES.BBS"),
          "README.TXT Zuerst lesen: was die\r\nA          Ein Verzeichnis mit Text\r\n"
          "read.me    klein geschrieben, nie gefunden\r\n");
  }
};

TEST_F(DirListTest, ParentDirectoriesThenFilesSortedByBytes) {
  MakeSortFixture();
  kit::HeadlessSession& run = NewSession();
  run.key(kit::KeyEnter).check([&] {
    EXPECT_EQ(Directory(), "C:\\BBS\\SUB");
    // The hidden dot file is listed under its alias.
    EXPECT_EQ(ListRows(10),
              (std::vector<std::string>{kParent, "A           ", "B           ", "_X          ",
                                        "hidden~1    ", "read    .me ", "readme  .txt",
                                        "zzz         ", "_temp       ", kBlankRow}))
        << run.dump();
  });
  // End moves the bar to entry 9, screen row kListTop + 8, so that the parent's row shows its own
  // colour and not the bar's.
  run.key(kit::KeyEnd).check([&] {
    EXPECT_EQ(run.attr(kListTop, 8), 0x3E) << "the parent entry in yellow";
    EXPECT_EQ(run.attr(kListTop + 1, 7), 0x3F) << "directories in bright white";
    EXPECT_EQ(run.attr(kListTop + 4, 7), 0x30) << "files in the normal attribute";
    EXPECT_EQ(run.attr(kListTop + 8, 7), 0x9F) << "the bar";
  });
  run.key(kit::KeyEsc);
  EXPECT_EQ(Browse("C:\\BBS"), 0);
}

TEST_F(DirListTest, FieldsAndDescriptionFollowTheBar) {
  MakeSortFixture();
  kit::HeadlessSession& run = NewSession();
  const char* kNone = "\xAF\xAF Keine Beschreibung vorhanden! \xAE\xAE";
  // The keys build on each other: Enter goes into SUB with the bar on the parent entry, and each
  // Down moves one entry further.
  struct Step {
    std::uint16_t key;
    const char* entry;
    const char* size;
    const char* memo;
  } steps[] = {
      {kit::KeyEnter, "1 von 9", "---", "Wechselt mit <Return> in das vorige Verzeichnis"},
      {kit::KeyDown, "2 von 9", "---", "Ein Verzeichnis mit Text"},
      {kit::KeyDown, "3 von 9", "---", kNone},
      {kit::KeyDown, "4 von 9", "---", kNone},
      {kit::KeyDown, "5 von 9", "1", kNone},
      {kit::KeyDown, "6 von 9", "1", kNone},  // read.me: written in lower case, never found
      {kit::KeyDown, "7 von 9", "1.234", "Zuerst lesen: was die"},
  };
  for (const Step& s : steps) {
    // The check runs after this loop has ended, so it keeps its own copy of the step.
    run.key(s.key).check([&, s] {
      EXPECT_EQ(Entry(), s.entry);
      EXPECT_EQ(Size(), s.size) << s.entry;
      EXPECT_EQ(Memo(), s.memo) << s.entry;
    });
  }
  run.key(kit::KeyEsc);
  EXPECT_EQ(Browse("C:\\BBS"), 0);
}

// The size field holds 10 characters: a size whose dotted form is longer
// shows its digits alone rather than a cut number, and one of more than 10
// digits (files on the host) the whole KB or MB. Sizes past 2 GiB are the
// files' own, not the search's cap.
TEST_F(DirListTest, LargeSizesFitTheFieldWithoutDots) {
  // 12.345.678 just fills the 10 characters; 123.456.789 would take 11 and loses its dots.
  // 10000000000 has 11 digits and is divided by 1024 to 9765625 KB. For G.DAT even 12056327 KB
  // takes 11 characters, so it is shown in MB, rounded down from about 11773.76.
  const struct {
    const char* name;
    std::uintmax_t size;
    const char* shown;
  } cases[] = {{"A.DAT", 12'345'678, "12.345.678"},    {"B.DAT", 123'456'789, "123456789"},
               {"C.DAT", 2'147'483'647, "2147483647"}, {"D.DAT", 2'147'483'648, "2147483648"},
               {"E.DAT", 5'000'000'000, "5000000000"}, {"F.DAT", 10'000'000'000, "9765625 KB"},
               {"G.DAT", 12'345'678'901, "11.773 MB"}};
  testing_support::TempDir top;
  for (const auto& c : cases) {
    Write(top / c.name, "");
    std::filesystem::resize_file(top / c.name, c.size);  // sparse: no disk taken
  }
  // The drive must be in config_ before Browse, which builds the System from it.
  config_.drives['E'] = top.path();
  kit::HeadlessSession& run = NewSession();
  // A top directory has no parent entry, so Home lands on A.DAT and entry i is cases[i].
  for (std::size_t i = 0; i < std::size(cases); ++i)
    run.key(i == 0 ? kit::KeyHome : kit::KeyDown).check([&, i] {
      EXPECT_EQ(Size(), cases[i].shown) << cases[i].name;
    });
  run.key(kit::KeyEsc);
  EXPECT_EQ(Browse("E:\\"), 0);
}

TEST_F(DirListTest, MoreThan1501EntriesKeepTheFirstAndSaySo) {
  // The message already comes at exactly 1501 entries, although all of them are kept; 1500 is the
  // largest count without it.
  struct Case {
    const char* what;
    int dirs, files;
    bool message;
  } cases[] = {
      {"1600 files", 0, 1600, true},
      {"exactly 1501 files", 0, 1501, true},
      {"1000 directories and 1000 files", 1000, 1000, true},
      {"1500 files", 0, 1500, false},
  };
  for (const Case& c : cases) {
    testing_support::TempDir top;
    for (int i = 0; i < c.dirs; ++i) MakeDir(top / ("D" + std::to_string(10000 + i)));
    for (int i = 0; i < c.files; ++i) Write(top / ("F" + std::to_string(10000 + i)), "");
    config_.drives['E'] = top.path();
    kit::HeadlessSession& run = NewSession();
    if (c.message) {
      run.check([&] {
        EXPECT_TRUE(run.contains("Verzeichnis enth\x84lt mehr Eintr\x84ge, als das")) << c.what;
        EXPECT_TRUE(run.contains("Programm verarbeiten kann (max: 1.501)!")) << c.what;
        EXPECT_TRUE(run.contains("Nur ein Teil der Dateien/Pfade wird dargestellt!")) << c.what;
      });
      // Answers the message box. Without a message this Enter would act on the entry under the
      // bar, hence the condition.
      run.key(kit::KeyEnter);
    }
    const std::string count = c.dirs + c.files > 1500 ? "1.501" : "1.500";
    run.key(kit::KeyEnd).check([&] {
      EXPECT_FALSE(run.contains("Verzeichnis enth")) << c.what << ": one message";
      EXPECT_EQ(Entry(), count + " von " + count) << c.what;
    });
    run.key(kit::KeyEsc);
    EXPECT_EQ(Browse("E:\\"), 0) << c.what;
    // A check that was never reached cannot fail, so an empty script is the proof that all of them
    // ran.
    EXPECT_EQ(run.pending(), 0u) << c.what;
  }
}

TEST_F(DirListTest, UnreadableSubdirectoryKeepsTheWayBack) {
  MakeDir(C("BBS/SUB"));
  Write(C("BBS/SUB/A.TXT"), "a");
  dos::Faults faults;
  // Must be set before Browse: FaultHost looks at the pointer when the System is made and leaves
  // the real calls in place while it is null.
  faults_ = &faults;
  kit::HeadlessSession& run = NewSession();
  // Armed from inside the script, when C:\BBS has already been read, so that the failure hits the
  // reading of SUB. Armed earlier, it would be used up before Enter.
  run.check([&] { faults.failNth = {dos::FailNth{dos::HostOp::ReadDir, "*", 1, EACCES}}; });
  run.key(kit::KeyEnter).check([&] {
    EXPECT_EQ(Directory(), "C:\\BBS\\SUB");
    // A.TXT is missing because the read failed, but the parent entry is still there to leave by.
    EXPECT_EQ(ListRows(2), (std::vector<std::string>{kParent, kBlankRow}));
    EXPECT_EQ(Entry(), "1 von 1");
  });
  run.key(kit::KeyCtrlPgUp).check([&] {
    EXPECT_EQ(Directory(), "C:\\BBS\\");
    EXPECT_EQ(ListRow(1), "SUB         ");
  });
  run.key(kit::KeyEsc);
  EXPECT_EQ(Browse("C:\\BBS"), 0);
}

TEST_F(DirListTest, EmptyTopDirectoryHasNoEntryToActOn) {
  MakeDir(C("EMPTY"));
  kit::HeadlessSession& run = NewSession();
  run.check([&] {
    EXPECT_EQ(Entry(), "0 von 0");
    EXPECT_EQ(Size(), "---");
    EXPECT_EQ(Memo(), "");
  });
  // With no entry Enter has nothing to open, and Ctrl-PgUp does not climb above the directory the
  // program was started on.
  run.keys({kit::KeyEnter, kit::KeyCtrlPgUp}).check([&] {
    EXPECT_EQ(Directory(), "C:\\EMPTY");
    EXPECT_EQ(Entry(), "0 von 0");
  });
  // F6 opens the go-to dialog; the search finds nothing in no entries.
  run.key(kit::KeyF6).check([&] { EXPECT_TRUE(run.contains(" Gehe zu Eintrag ")); });
  run.type("a").key(kit::KeyEnter).check([&] { EXPECT_TRUE(run.contains("Kein Eintrag mit")); });
  // Enter closes the message and Esc leaves the browser; the go-to dialog needs no Esc of its own.
  run.keys({kit::KeyEnter, kit::KeyEsc});
  EXPECT_EQ(Browse("C:\\EMPTY"), 0);
  EXPECT_EQ(run.pending(), 0u);
}

}  // namespace
}  // namespace browser_test
