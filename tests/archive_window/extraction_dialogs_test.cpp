// The extraction's dialogs on the virtual screen: the target dialog with its
// rules and help, the overwrite question, and the error texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive_window/extract_error_report.h"
#include "archive_window/extract_target.h"
#include "archive_window/overwrite_question.h"
#include "base/heap.h"
#include "common/test_support.h"
#include "dos/system.h"
#include "kit/dialogs/dialog.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/command_numbers.h"
#include "kit/input/command_processor.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/frame.h"
#include "kit/windows/init_status.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"
#include "scaffold/test_config.h"
#include "support/status_line.h"

namespace browser {
namespace {

// CheckExtractTarget changes the string it is given, so verdict and resulting text are checked
// together. Trailing blanks and backslashes go first, which turns a target of nothing but
// backslashes into an empty one. A single backslash is added back for an accepted target, while
// "TMP" is refused and stays without one.
TEST(ExtractTargetRules, TrailingBackslashesGoAndOneComesBack) {
  struct Case {
    const char* typed;
    TargetVerdict verdict;
    const char* after;
  } cases[] = {
      {"d:\\tmp\\\\", TargetVerdict::Accepted, "d:\\tmp\\"},
      {"D:", TargetVerdict::Accepted, "D:\\"},
      {"D:\\  ", TargetVerdict::Accepted, "D:\\"},
      {"TMP", TargetVerdict::NoDrive, "TMP"},
      {"\\\\", TargetVerdict::Empty, ""},
      {"", TargetVerdict::Empty, ""},
      // Only the colon is asked for: the first character is taken as the drive.
      {"1:x", TargetVerdict::Accepted, "1:x\\"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, because the check edits it in place.
    base::PathString target = c.typed;
    EXPECT_EQ(CheckExtractTarget(target), c.verdict) << c.typed;
    EXPECT_EQ(target, c.after) << c.typed;
  }
}

// The dialog under test uses key sets shared by all dialogs, so they are reset on both sides of
// each test. Otherwise a binding changed in one test would reach the next.
class TargetDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::ResetSharedKeySets(); }
  void TearDown() override { kit::ResetSharedKeySets(); }
  kit::HeadlessSession run;
};

// Strips the padding of a status line so that it can be compared with plain text. For a line of
// blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole string is erased and
// the result is empty.
std::string Shown(std::string_view statusLine) {
  std::string s(statusLine);
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Interior columns 18-61, rows 9-17: dialog row r is screen row 8 + r.
TEST_F(TargetDialogTest, TypedTargetConfirmedInUpperCaseWithTheBoxTicked) {
  base::PathString target = "C:\\ZIPS";
  bool overwrite = false;
  // A marker text: the dialog replaces it with its own hint, and the last check expects it back.
  support::ShowStatusLine("vorher");
  run.check([&] {
    EXPECT_TRUE(run.contains(" Entpack-Ziel eingeben "));
    // The column range includes both ends: 20 to 52 are 33 cells, exactly the length of this
    // prompt. A count with more digits needs a wider range.
    EXPECT_EQ(run.rowText(10, 20, 52), "3 von 12 Eintr\x84gen entpacken nach");
    EXPECT_EQ(run.rowText(11, 20, 26), "C:\\ZIPS");
    // The literal is split after \x81 because a hex escape takes in every hex digit that follows.
    // Joined up, the b and e of "berschreiben" would become part of the escape. The other split
    // strings here are split for the same reason.
    EXPECT_EQ(run.rowText(14, 20, 58),
              "[ ] existierende Dateien \x81"
              "berschreiben ");
    EXPECT_EQ(Shown(support::CurStatusLine),
              " \x01TAB\x01 weiter    \x01Space\x01/\x01+\x01 Options-Feld ankreuzen    \x01"
              "ESC\x01 Abbruch");
  });
  // Ctrl+Y empties the field, so the typed text replaces the old target instead of being added to
  // it. Tab moves on to the check box, Space ticks it and Enter confirms.
  run.key(kit::KeyCtrlY).type("d:\\tmp\\\\").key(kit::KeyTab).key(kit::KeySpace).key(kit::KeyEnter);
  // The call returns only after the dialog has ended, so the whole script has to be queued before
  // it.
  EXPECT_TRUE(AskExtractTarget(target, 3, 12, overwrite));
  EXPECT_EQ(target, "D:\\TMP\\");
  EXPECT_TRUE(overwrite);
  EXPECT_FALSE(run.contains("Entpack-Ziel"));
  EXPECT_EQ(Shown(support::CurStatusLine), "vorher");
}

// A cancelled dialog drops the typed target and the tick. The old target still comes back in upper
// case, so a caller must not expect its string to be untouched byte for byte.
TEST_F(TargetDialogTest, SingularPromptAndEveryWayToCancelKeepsTheOldValues) {
  struct Case {
    const char* what;
    std::function<void(kit::HeadlessSession&)> act;
  } cases[] = {
      {"Esc", [](kit::HeadlessSession& r) { r.key(kit::KeyEsc); }},
      {"Abbruch", [](kit::HeadlessSession& r) { r.key(kit::AltKeyWord('A')); }},
      {"close mark", [](kit::HeadlessSession& r) { r.click(8, 19); }},
  };
  for (const Case& c : cases) {
    base::PathString target = "c:\\zips";
    bool overwrite = false;
    run.check(
        [&] { EXPECT_EQ(run.rowText(10, 20, 49), "1 von 1 Eintrag entpacken nach") << c.what; });
    // Both values are changed before cancelling; without that, a dialog that wrote them back by
    // mistake would go unnoticed.
    run.key(kit::KeyCtrlY).type("x:\\neu").key(kit::KeyTab).key(kit::KeySpace);
    c.act(run);
    EXPECT_FALSE(AskExtractTarget(target, 1, 1, overwrite)) << c.what;
    EXPECT_EQ(target, "C:\\ZIPS") << c.what;
    EXPECT_FALSE(overwrite) << c.what;
    EXPECT_FALSE(run.contains("Entpack-Ziel")) << c.what;
  }
}

TEST_F(TargetDialogTest, RefusedTargetsAndTheHelpKeepTheDialogOpen) {
  base::PathString target = "";
  bool overwrite = false;
  // Queues a check that each line is on screen, then the Enter that closes the box. The lines are
  // captured by value because the check runs inside AskExtractTarget, long after this lambda has
  // returned and its parameter is gone.
  auto message = [&](std::vector<std::string> lines) {
    run.check([&, lines] {
      for (const std::string& l : lines) EXPECT_TRUE(run.contains(l)) << l << "\n" << run.dump();
    });
    run.key(kit::KeyEnter);
  };
  // The field starts out empty, so Enter alone brings the refusal for a missing target. The one
  // call further down plays both refusals, the help and the final answer.
  run.key(kit::KeyEnter);
  message({"Es wurde kein Ziel angegeben...", "Bitte Neueingabe oder Abbruch!"});
  // After a refusal the focus is back in the field.
  run.type("TMP").key(kit::KeyEnter);
  message({"Das Ziel mu\xE1 einen", "Laufwerksbuchstaben enthalten!",
           "Beispiel: \xAF"
           "C:\\TST\xAE"});
  run.key(kit::KeyF1);
  message({"Bitte geben Sie  das Ziel der zu entpackenden",
           "Ist Option EXISTIERENDE DATEIEN \x9A"
           "BERSCHREIBEN",
           "im Zielpfad OHNE R\x9A"
           "CKMELDUNG \x81"
           "berschrieben!"});
  // After the help, too.
  run.key(kit::KeyCtrlY).type("e:").key(kit::KeyEnter);
  // Zero chosen entries do not stop the dialog from accepting a target: it returns true for 0 of
  // 3.
  EXPECT_TRUE(AskExtractTarget(target, 0, 3, overwrite));
  EXPECT_EQ(target, "E:\\");
}

TEST_F(TargetDialogTest, HelpBoxIsGreenAndF1StaysBoundAfterwards) {
  base::PathString target = "C:\\ZIPS";
  bool overwrite = false;
  run.key(kit::KeyF1);
  run.check([&] {
    const auto at = run.find("Bitte geben Sie");
    ASSERT_TRUE(at);
    // In a text-mode attribute the high four bits are the background: 0x20 is black on green.
    EXPECT_EQ(run.attr(at->first, at->second), 0x20);
  });
  // Enter closes the help box and Esc then cancels the dialog beneath it.
  run.key(kit::KeyEnter).key(kit::KeyEsc);
  EXPECT_FALSE(AskExtractTarget(target, 0, 3, overwrite));
  // A later dialog on the shared set ends with 203 on F1.
  kit::CommandProcessor commands(kit::DialogKeys(), kit::kDialogKeysCapacity);
  kit::Dialog later;
  ASSERT_TRUE(later.Init(21, 9, 60, 15, kit::KitWindowColours(), kit::KitDialogColours(),
                         kit::WinOptDialog));
  later.AttachProcessor(commands);
  // The button ends the dialog with 201, so the 203 expected below shows that F1 was answered by
  // the shared key set and not by a control.
  later.AddPushButton("&Ok", 3, 5, 8, 201, true);
  run.key(kit::KeyF1);
  EXPECT_EQ(later.Process(), 203);
  later.Done();
}

TEST_F(TargetDialogTest, DialogThatCannotBeBuiltIsReportedAndCancels) {
  base::PathString target = "c:\\zips";
  bool overwrite = false;
  support::ShowStatusLine("vorher");
  // Armed right before the call, so that the allocation to fail is one the dialog makes. Work that
  // allocates between here and the call could use the failure up.
  base::FailAllocation(1);  // the dialog's window
  run.check([&] {
    EXPECT_TRUE(run.contains("Init-Fehler des Ziel-Dialogs!")) << run.dump();
    EXPECT_TRUE(run.contains("M\x94glichste Ursache: Zu wenig Speicher..."));
  });
  run.key(kit::KeyEnter);
  EXPECT_FALSE(AskExtractTarget(target, 1, 2, overwrite));
  // The target is already in upper case although the dialog never appeared.
  EXPECT_EQ(target, "C:\\ZIPS");
  EXPECT_TRUE(Shown(support::CurStatusLine).ends_with("Abbruch")) << "the dialog's hint stays";
  // This fixture does not reset the heap controls itself, so it is done here for the tests that
  // follow. The checks above are EXPECTs, which do not leave the test early.
  base::ResetHeapControls();
}

// Provides a drive D: that is the temporary directory itself, with one existing file of 12 bytes
// for the question to name. The members depend on their order: sys_ is built from dir_.path(), so
// dir_ must be declared first, and it is then destroyed after sys_.
class OverwriteQuestionTest : public ::testing::Test {
 protected:
  OverwriteQuestionTest() {
    std::filesystem::create_directories(dir_ / "tmp" / "docs");
    testing_support::WriteFileBytes(dir_ / "tmp" / "docs" / "a.txt", "zwoelf Bytes");
  }
  testing_support::TempDir dir_;
  dos::ScopedSystem sys_{dos::TestConfig({{'D', dir_.path()}})};
  kit::HeadlessSession run;
};

// Enter takes Ja, and the other answers are picked by their letter. Esc is no answer: in the last
// case the question is still open afterwards and takes the "n".
TEST_F(OverwriteQuestionTest, OnlyTheFourButtonsAnswer) {
  struct Case {
    const char* what;
    std::function<void(kit::HeadlessSession&)> act;
    OverwriteAnswer answer;
  } cases[] = {
      {"Enter on Ja", [](kit::HeadlessSession& r) { r.key(kit::KeyEnter); }, AnswerYes},
      {"Nein", [](kit::HeadlessSession& r) { r.type("n"); }, AnswerNo},
      {"Immer", [](kit::HeadlessSession& r) { r.type("i"); }, AnswerAlways},
      {"Abbruch", [](kit::HeadlessSession& r) { r.type("a"); }, AnswerAbort},
      {"Esc, then Nein", [](kit::HeadlessSession& r) { r.key(kit::KeyEsc).type("n"); }, AnswerNo},
  };
  for (const Case& c : cases) {
    run.check([&] {
      EXPECT_TRUE(
          run.contains("Datei \xAF"
                       "A.TXT\xAE existiert!"))
          << run.dump();
      EXPECT_TRUE(run.contains(" - Name  : D:\\TMP\\DOCS\\A.TXT"));
      EXPECT_TRUE(
          run.contains(" - Gr\x94\xE1"
                       "e : 12 Bytes"))
          << run.dump();
      EXPECT_TRUE(
          run.contains("Datei \x81"
                       "berschreiben oder \x81"
                       "bergehen, immer"));
      EXPECT_TRUE(
          run.contains("\x81"
                       "berschreiben bzw. Entpacken abbrechen?"));
      EXPECT_EQ(Shown(support::CurStatusLine),
                " \x01"
                "Buchstabe\x01 Wahl");
    });
    c.act(run);
    // The path is passed in lower case but shown in upper case. The size in the question comes
    // from the file on disk, the 12 bytes written by the fixture.
    EXPECT_EQ(AskOverwrite("d:\\tmp\\docs\\a.txt"), c.answer) << c.what;
    EXPECT_FALSE(run.contains("existiert!")) << c.what;
  }
}

TEST_F(OverwriteQuestionTest, LongNameIsShownWhole) {
  // "kapitel05" has nine characters, one more than an 8.3 name allows.
  testing_support::WriteFileBytes(dir_ / "tmp" / "kapitel05.txt", "x");
  run.check([&] {
    EXPECT_TRUE(
        run.contains("Datei \xAF"
                     "KAPITEL05.TXT\xAE existiert!"))
        << run.dump();
  });
  run.type("n");
  EXPECT_EQ(AskOverwrite("D:\\TMP\\kapitel05.txt"), AnswerNo);
}

// The size of the file to be replaced is its own, also past 2 and 4 GiB.
TEST_F(OverwriteQuestionTest, LargeFilesShowTheirWholeSize) {
  // 2,147,483,647 is the largest signed 32-bit number and the next value is one past it.
  // 5,000,000,000 does not fit into 32 bits at all; cut to them it would show as 705,032,704.
  const struct {
    std::uintmax_t size;
    const char* shown;
  } cases[] = {{2'147'483'647, "2.147.483.647"},
               {2'147'483'648, "2.147.483.648"},
               {5'000'000'000, "5.000.000.000"}};
  for (const auto& c : cases) {
    std::filesystem::resize_file(dir_ / "tmp" / "docs" / "a.txt", c.size);  // sparse
    run.check([&] {
      EXPECT_TRUE(run.contains(std::string(" - Gr\x94\xE1"
                                           "e : ") +
                               c.shown + " Bytes"))
          << run.dump();
    });
    run.type("n");
    EXPECT_EQ(AskOverwrite("D:\\TMP\\DOCS\\A.TXT"), AnswerNo) << c.shown;
  }
}

// The thousands digits above 9999 are dropped before the lookup, so 19906 is treated as 9906.
// 10000 becomes 0, which means no error and gives no message.
TEST(ExtractErrorText, CodesModulo10000PickTheirLines) {
  struct Case {
    std::uint16_t code;
    const char* line1;
    const char* line3;
    const char* line4;
    std::uint8_t kind;
  } cases[] = {
      {3, "Entpack-Fehler!",
       "R\x81"
       "ckmeldung: Pfad nicht gefunden!",
       "", 3},
      {15, "Entpack-Fehler!", "Ziel-Laufwerk existiert nicht!", "", 3},
      {101, "Entpack-Fehler!", "Ziel-Laufwerk ist voll!", "", 3},
      {152, "Entpack-Fehler!", "Laufwerk nicht bereit!", "", 3},
      {8, "Entpack-Fehler!", "Zu wenig Speicher um den", "Archiv-Inhalt zu bearbeiten!", 3},
      {9964, "Entpack-Fehler!",
       "Datei m\x94glicherweise besch\x84"
       "digt",
       "oder keine g\x81ltige Archiv-Datei!", 3},
      {19906, "Entpack-Fehler!", "...keine Dateien gefunden!", "", 3},
      {2926, "...Abbruch durch User!", "", "", 4},
      {19960, "Entpack-Fehler!", "Unbekannte Komprimierungsmethode!", "", 3},
      {19963, "Entpack-Fehler!", "Ausgabe- bzw. Zieldatei kann", "nicht erzeugt werden!", 3},
      {19961, "Entpack IO-Fehler!", "Ursache unbekannt!", "Archiv kann nicht entpackt werden!", 3},
      {100, "Entpack IO-Fehler!", "Ursache unbekannt!", "Archiv kann nicht entpackt werden!", 3},
      {10000, nullptr, nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    const auto m = ExtractErrorFor(c.code, "");
    // A case without a first line expects no message at all. It has to be left here, before m is
    // dereferenced.
    if (!c.line1) {
      EXPECT_FALSE(m) << c.code;
      continue;
    }
    ASSERT_TRUE(m) << c.code;
    EXPECT_EQ(m->lines[0], c.line1) << c.code;
    EXPECT_EQ(m->lines[2], c.line3) << c.code;
    EXPECT_EQ(m->lines[3], c.line4) << c.code;
    EXPECT_EQ(m->kind, c.kind) << c.code;
  }
}

// The path has 51 characters and is cut in the middle, so the drive, the first folder and the file
// name stay readable.
TEST(ExtractErrorText, CrcErrorNamesTheOutputShortened) {
  const auto m =
      ExtractErrorFor(19962, "D:\\TMP\\EIN\\SEHR\\LANGER\\PFAD\\MIT\\VIELEN\\TEILEN\\A.TXT");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->lines[1],
            "Archiv/Archiv-Datei ist besch\x84"
            "digt!");
  const std::string at = m->lines[2].str();
  EXPECT_EQ(at.rfind("Fehler bei \xAF"
                     "D:\\TMP\\\xFA\xFA\xFA",
                     0),
            0u)
      << at;
  EXPECT_TRUE(at.ends_with("\\A.TXT\xAE")) << at;
  // The fixed text with its two quote characters takes 13 bytes, which leaves at most 40 for the
  // path and 53 in all.
  EXPECT_LE(at.size(), std::string("Fehler bei \xAF\xAE").size() + 40);
  EXPECT_EQ(m->lines[3], "Ung\x81ltige/unkorrekte Checksumme (CRC)");

  kit::HeadlessSession run;
  // ReportExtractError gets just the path as its argument; the code comes from this global, which
  // must be set before the call.
  archive::ArchiveError = 19962;
  run.check([&] {
    EXPECT_TRUE(
        run.contains("Fehler bei \xAF"
                     "D:\\A.TXT\xAE"));
  });
  run.key(kit::KeyEnter);
  EXPECT_TRUE(ReportExtractError("D:\\A.TXT"));
  // With the code at 0 the report returns false and needs no key. It also leaves the global clean
  // for later tests.
  archive::ArchiveError = 0;
  EXPECT_FALSE(ReportExtractError("D:\\A.TXT"));
}

}  // namespace
}  // namespace browser
