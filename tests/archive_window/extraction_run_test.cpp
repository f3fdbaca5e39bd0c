// An extraction's run: the overwrite questions, cancelling by a key, the
// free-space check, the progress window and the report of the engine's
// result.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "archive_window/extraction_fixture.h"

namespace browser_test {
namespace {

using archive_test::Stored;
using archive_test::ZipBuilder;

// Three members, each of which exists already below D:\TMP\DOCS.
class OverwriteTest : public ExtractionTest {
 protected:
  // The archive holds "neu A" and so on, while the files on disk hold "alt", so the content tells
  // whether a file was replaced. Creating the folder again in each pass does no harm.
  OverwriteTest() {
    for (const char* n : {"A", "B", "C"}) {
      zip_.members.push_back(Stored("DOCS/" + std::string(n) + ".TXT", std::string("neu ") + n));
      fs::create_directories(D("TMP/DOCS"));
      testing_support::WriteFileBytes(D("TMP/DOCS/" + std::string(n) + ".TXT"), "alt");
    }
  }
  // Anything other than "alt" counts as "neu"; the exact new text is not compared.
  std::string Content(const char* n) const {
    const std::string s = testing_support::ReadFileBytes(D("TMP/DOCS/" + std::string(n) + ".TXT"));
    return s == "alt" ? "alt" : "neu";
  }
  ZipBuilder zip_;
};

// Each answer is queued behind a check that the question names the expected file. That fixes which
// files are asked about and in which order, as well as the final contents.
TEST_F(OverwriteTest, AnswersAndTheCheckBoxDecideEachExistingFile) {
  auto question = [](const char* name) {
    return "Datei \xAF" + std::string(name) + "\xAE existiert!";
  };
  struct Case {
    const char* what;
    bool ticked;
    // The answers in turn, each after the question naming the file.
    std::vector<std::pair<const char*, std::uint16_t>> answers;
    const char* after;  // A, B, C: "neu" or "alt"
  } cases[] = {
      {"Ja to each",
       false,
       {{"A.TXT", kit::KeyEnter}, {"B.TXT", 'j'}, {"C.TXT", 'j'}},
       "neu neu neu"},
      {"Nein skips only that one",
       false,
       {{"A.TXT", 'n'}, {"B.TXT", 'j'}, {"C.TXT", 'n'}},
       "alt neu alt"},
      {"Immer answers the rest", false, {{"A.TXT", 'n'}, {"B.TXT", 'i'}}, "alt neu neu"},
      {"Abbruch skips the rest without a message",
       false,
       {{"A.TXT", 'j'}, {"B.TXT", 'a'}},
       "neu alt alt"},
      {"Esc leaves the question open",
       false,
       {{"A.TXT", kit::KeyEsc}, {"A.TXT", 'n'}, {"B.TXT", 'n'}, {"C.TXT", 'n'}},
       "alt alt alt"},
      {"the box ticked: no question", true, {}, "neu neu neu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Earlier cases may have replaced these files, so each round starts from the old content
    // again.
    for (const char* n : {"A", "B", "C"})
      testing_support::WriteFileBytes(D("TMP/DOCS/" + std::string(n) + ".TXT"), "alt");
    OpenZip(zip_);
    // Target is not used because it sends Enter straight after the text. The check box has to be
    // ticked between the two.
    run.key(kit::KeyCtrlY).type("D:\\TMP");
    if (c.ticked) run.key(kit::KeyTab).key(kit::KeySpace);
    run.key(kit::KeyEnter);
    for (const auto& [name, key] : c.answers) {
      Prompt(question(name));
      // Letters such as 'j' lie below 0x100 and are typed as text; larger values are sent as key
      // codes.
      if (key < 0x100)
        run.type(std::string(1, static_cast<char>(key)));
      else
        run.key(key);
    }
    // Once the listed answers are used up no further question may be open. After "Immer" at B.TXT
    // this shows that C.TXT is replaced without being asked about.
    run.check([&] { EXPECT_FALSE(run.contains("existiert!")) << run.dump(); });
    run.key(kit::KeyEsc);
    RunWindow();
    browser::CloseZipArchive(state_);
    EXPECT_EQ(Content("A") + " " + Content("B") + " " + Content("C"), c.after);
  }
}

TEST_F(ExtractionTest, KeyDuringTheRunAsksAndYesCancelsTheMember) {
  ZipBuilder zip;
  // The large member is what gives the keys below time to arrive: each write advances the virtual
  // clock by a millisecond, and the run looks for a key at most once in that time.
  zip.members = {Stored("GROSS.DAT", std::string(100000, 'g')), Stored("KLEIN.TXT", "k")};
  fs::create_directories(D("TMP"));
  testing_support::WriteFileBytes(D("TMP/GROSS.DAT"), "alt");
  OpenZip(zip);
  // With the box ticked no overwrite question comes up for the existing GROSS.DAT, so the next
  // question is the one about cancelling.
  run.key(kit::KeyCtrlY).type("D:\\TMP").key(kit::KeyTab).key(kit::KeySpace).key(kit::KeyEnter);
  run.afterPolls(3).key('x');
  Prompt("...Entpacken abbrechen?");
  run.type("n");
  // Later in the same member: the question's own flush is over by then.
  run.afterPolls(10).key('x');
  Prompt("...Entpacken abbrechen?");
  run.type("j");
  run.check([&] {
    const auto at = run.find("...Abbruch durch User!");
    // ASSERT_TRUE returns from this lambda alone. It guards the dereference of at, and the script
    // goes on after it.
    ASSERT_TRUE(at) << run.dump();
    EXPECT_EQ(run.attr(at->first, at->second), 0x1E) << "a blue box";
  });
  run.key(kit::KeyEnter).key(kit::KeyEsc);
  RunWindow();
  // Replacing the file had been allowed, yet a cancelled member leaves the old content in place.
  EXPECT_EQ(testing_support::ReadFileBytes(D("TMP/GROSS.DAT")), "alt");
  EXPECT_FALSE(fs::exists(D("TMP/KLEIN.TXT"))) << "the run ended";
}

TEST_F(ExtractionTest, EngineFailuresAreReportedOnce) {
  struct Case {
    const char* what;
    archive_test::BuiltMember member;
    std::function<void(dos::Faults&)> fault;
    std::vector<std::string> lines;
  };
  auto flippedCrc = Stored("A.TXT", "abc");
  // One flipped bit is enough: the data stays "abc" but no longer matches the stored checksum.
  flippedCrc.crc ^= 1;
  auto encrypted = Stored("A.TXT", "abc");
  // Bit 0 of a ZIP member's flags marks it as encrypted.
  encrypted.flags = 1;
  auto bzip2 = Stored("A.TXT", "abc");
  bzip2.method = 12;
  bzip2.version = 46;
  bzip2.version = 20;
  const std::vector<Case> cases = {
      {"a flipped CRC",
       flippedCrc,
       nullptr,
       {"Entpack-Fehler!",
        "Archiv/Archiv-Datei ist besch\x84"
        "digt!",
        "Fehler bei \xAF"
        "D:\\TMP\\A.TXT\xAE",
        "Ung\x81ltige/unkorrekte Checksumme (CRC)"}},
      {"an encrypted member",
       encrypted,
       nullptr,
       {"Entpack IO-Fehler!", "Ursache unbekannt!", "Archiv kann nicht entpackt werden!"}},
      {"an unknown method",
       bzip2,
       nullptr,
       {"Entpack-Fehler!", "Unbekannte Komprimierungsmethode!"}},
      {"a drive that fills up during the run",
       Stored("A.TXT", std::string(20000, 'v')),
       [](dos::Faults& f) {
         // The first write to A.TXT fails with ENOSPC, which has to come out as the message about
         // a full drive.
         f.failNth.push_back({dos::HostOp::Write, "A.TXT", 1, ENOSPC});
       },
       {"Entpack-Fehler!", "Ziel-Laufwerk ist voll!"}},
      {"a drive that stops being ready",
       Stored("A.TXT", "abc"),
       [](dos::Faults& f) {
         f.failNth.push_back({dos::HostOp::Open, "A.TXT", 1, ENXIO});
       },
       {"Entpack-Fehler!", "Laufwerk nicht bereit!"}},
      {"a name the drive refuses",
       Stored("a|b.txt", "abc"),
       nullptr,
       {"Entpack-Fehler!", "Ausgabe- bzw. Zieldatei kann", "nicht erzeugt werden!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Assigned in place because the host made by Restart works on this same object. The new value
    // has no beforeCall hook, so writes in this test no longer advance the virtual clock.
    faults_ = dos::Faults{};
    fs::remove_all(D("TMP"));
    ZipBuilder zip;
    zip.members = {c.member};
    OpenZip(zip);
    // Set after the archive has been written and opened, so the faults meet the extraction and not
    // the preparation.
    if (c.fault) c.fault(faults_);
    Target("D:\\TMP");
    Message(c.lines);
    run.key(kit::KeyEsc);
    RunWindow();
    browser::CloseZipArchive(state_);
    faults_ = dos::Faults{};
  }
}

TEST_F(ExtractionTest, TargetDriveWithoutRoomAsksForAnotherTarget) {
  ZipBuilder zip;
  // Headers only: sizes past 2 GiB and 4 GiB together.
  auto big = Stored("GROSS1.DAT", "");
  // 0xC0000000 is 3 GiB and the 0x80000000 below is 2 GiB, 5 GiB together. Each is too large for a
  // signed 32-bit number, and the sum for an unsigned one as well.
  big.size = 0xC0000000u;
  auto bigger = Stored("GROSS2.DAT", "");
  bigger.size = 0x80000000u;
  zip.members = {big, bigger};
  OpenZip(zip);
  // Three different causes must lead to the same refusal: D: has 1 MiB free, C: is
  // write-protected, and X: is not among the configured drives.
  faults_.drives['D'].freeBytes = 1 << 20;
  faults_.drives['C'].writeProtected = true;
  const std::vector<std::string> refusal = {"ausreichend, Ziel ist schreibgesch\x81tzt",
                                            "bzw. Ihre Eingabe ist ung\x81ltig!",
                                            "Bitte anderes Ziel angeben!"};
  auto refused = [&](const std::string& drive) {
    std::vector<std::string> lines = refusal;
    // The line naming the drive is added last though it belongs above the others on screen.
    // Message looks for each line separately, so the order does not matter.
    lines.push_back("Die Kapazit\x84t von Laufwerk " + drive + ": ist nicht");
    Message(lines);
  };
  Prompt("2 von 2 Eintr\x84gen entpacken nach");
  Target("d:\\tmp");
  refused("D");
  run.check([&] { EXPECT_EQ(run.rowText(11, 20, 26), "D:\\TMP\\") << "the typed target again"; });
  Target("X:\\");
  refused("X");
  Target("c:\\");
  refused("C");
  // After the third refusal the dialog is open again: one Esc closes it, the next closes the
  // window.
  run.key(kit::KeyEsc).key(kit::KeyEsc);
  RunWindow();
  EXPECT_FALSE(fs::exists(D("TMP")));
}

TEST_F(ExtractionTest, ProgressWindowShowsTheRunAndTheRunSurvivesItsFailure) {
  ZipBuilder zip;
  // 12,000 and 345 bytes add up to the 12.345 shown in the progress window.
  zip.members = {Stored("A.TXT", std::string(12000, 'a')), Stored("B.TXT", std::string(345, 'b'))};
  OpenZip(zip);
  Target("D:\\TMP");
  // At the first progress call of the first member.
  run.when([&] { return run.contains("D:\\TMP\\A.TXT") && run.cell(15, 27) == 0xDB; }).check([&] {
    for (const char* l : {"Archiv  :", "Ziel    :", "Datei   :", "Aktuell :", "Aktuell", "Gesamt",
                          "D:\\P.ZIP", "1 von 2 (\xE4 = 12.345 Bytes)", "D:\\TMP\\A.TXT"})
      EXPECT_TRUE(run.contains(l)) << l << "\n" << run.dump();
    // Columns 27 to 62 are 36 cells, so 18 filled ones are exactly half of the bar.
    EXPECT_EQ(run.rowText(16, 27, 62), std::string(18, '\xDB') + std::string(18, ' '))
        << run.dump();
  });
  // The second time the window cannot be built: the report, a key, and the
  // run goes on.
  run.key(kit::AltKeyWord('E'));
  // The window's request, not the dialog's.
  run.check([&] { base::FailAllocationsAtLeast(1300); });
  Target("D:\\TMP2");
  Prompt("Schwerer Window-Fehler (Local-ID: Obj.OP_UPW, Main) !");
  // Lifted while the report is still on screen, so that the extraction that follows gets its
  // memory. Waiting for the fixture's destructor would be too late.
  run.check([&] { base::ResetHeapControls(); });
  run.type("x");
  run.key(kit::KeyEsc);
  RunWindow();
  EXPECT_EQ(Tree(D("TMP")), (std::set<std::string>{"A.TXT", "B.TXT"}));
  // TMP2 was filled by the run without a progress window and must hold the same files as TMP.
  EXPECT_EQ(Tree(D("TMP2")), (std::set<std::string>{"A.TXT", "B.TXT"}));
}

}  // namespace
}  // namespace browser_test
