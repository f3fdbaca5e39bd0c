/*
 * Marks lines and blocks in a pager and checks what is printed, written to files or reported when
 * that fails. The fixture rebuilds the DOS system with a file as printer and a host that injects
 * faults; Shown opens bytes in a fresh pager and draws it. The block begin and end commands act on
 * the line at the top of the window, so tests move first and mark afterwards. WriteBlock(true)
 * sends the block to the printer, WriteBlock(false) to a file name, which the tests stuff
 * beforehand.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "common/stalled_fifo.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/windows/frame.h"
#include "kit/windows/window.h"
#include "pager/pager_keys.h"
#include "pager/pager_messages.h"
#include "pager/text_pager.h"
#include "pager_fixture.h"
#include "scaffold/fault_host.h"

namespace pager_test {
namespace {

using browser::PagerMark;
using browser::TextPager;

std::string Numbered(int n) {
  std::string s;
  // Rows 1 to 9 take 7 bytes each, so row n starts at 7 * (n - 1): row 3 at 14, row 5 at 28.
  for (int i = 1; i <= n; ++i) s += "row " + std::to_string(i) + "\r\n";
  return s;
}

class PagerBlock : public PagerTest {
 protected:
  PagerBlock() {
    browser::InitPagerUnit();
    // A system with a printer sink and room for faults.
    sys_.reset();
    dos::Config config = dos::TestConfig({{'C', tmp_ / "c"}});
    config.lpt1 = tmp_ / "lpt1";
    sys_ = std::make_unique<dos::ScopedSystem>(config, dos::MakeFaultHost(config, faults));
  }
  // The pager and the system use the faults: they go first.
  ~PagerBlock() override {
    // `faults` is a member of this class and so is destroyed before the members of the base;
    // without these resets pager and system would outlive it.
    pager_.reset();
    sys_.reset();
  }
  std::string Printed() const {
    return std::filesystem::exists(tmp_ / "lpt1") ? testing_support::ReadFileBytes(tmp_ / "lpt1")
                                                  : "";
  }
  TextPager& Shown(const std::string& bytes) {
    // Open replaces the pager, so references from earlier calls are dead from here on.
    TextPager& p = Open(bytes);
    p.Draw();
    return p;
  }
  dos::Faults faults;
};

TEST_F(PagerBlock, PlaceMarkersSetClearAndAreForgotten) {
  TextPager& p = Shown(Numbered(20));
  p.MoveToLine(3);
  p.SetMarker(2);
  EXPECT_EQ(p.Marker(2), (PagerMark{14, 3}));
  // The digit covers no text: the row moves one column to the right.
  EXPECT_EQ(Row(1).substr(0, 6), "2row 3");  // the digit in the first column
  p.SetMarker(2);                            // again on the same top: cleared
  EXPECT_EQ(p.Marker(2).pos, -1);
  p.SetMarker(2);
  p.MoveToLine(10);
  p.GotoMarker(2);
  EXPECT_EQ(p.TopLine(), 3);
  EXPECT_EQ(p.TopPos(), 14);
  // A display-mode change and a new file forget them.
  p.ToggleHex();
  EXPECT_EQ(p.Marker(2).pos, -1);
  p.ToggleHex();
  p.SetMarker(9);
  ASSERT_EQ(p.Marker(9).pos, p.TopPos());
  p.OpenFile(Put("U.TXT", "other\r\n"));
  EXPECT_EQ(p.Marker(9).pos, -1);
  p.GotoMarker(9);
  EXPECT_EQ(p.TopLine(), 1);
}

TEST_F(PagerBlock, BlockEndsShowingAndJumping) {
  TextPager& p = Shown(Numbered(20));
  p.MoveToLine(4);
  p.RunCommand(browser::PagerCmdBlockBegin);
  p.RunCommand(browser::PagerCmdBlockEnd);
  // F7 and F8 on one line: exactly that line.
  EXPECT_EQ(p.BlockBegin(), (PagerMark{21, 4}));
  // The end is exclusive, the start of the next line: bytes 21 to 27 are "row 4" and its line end.
  EXPECT_EQ(p.BlockEnd(), (PagerMark{28, 5}));
  EXPECT_TRUE(p.BlockShown());
  p.MoveToLine(1);
  p.GotoBlockMark(p.BlockEnd());  // the line after the block at the top
  EXPECT_EQ(p.TopLine(), 5);
  p.GotoBlockMark(p.BlockBegin());
  EXPECT_EQ(p.TopLine(), 4);
  p.ToggleBlock();
  EXPECT_FALSE(p.BlockShown());
  // To the bottom of the window on a short file: the line after the last.
  TextPager& q = Shown("a\r\nb\r\nc\r\n");
  q.RunCommand(browser::PagerCmdBlockToBottom);
  EXPECT_EQ(q.BlockEnd(), (PagerMark{9, 4}));
  // And on the full window: the line after the last one shown.
  TextPager& r = Shown(Numbered(20));
  r.RunCommand(browser::PagerCmdBlockToBottom);
  EXPECT_EQ(r.BlockEnd().line, 6);
}

TEST_F(PagerBlock, PrintingWritesTheMaskedBlock) {
  const std::string file = "one\r\ntw\xC1\r\nthree\r\n";
  for (const bool sevenBit : {false, true}) {
    SCOPED_TRACE(sevenBit ? "7-bit" : "8-bit");
    std::filesystem::remove(tmp_ / "lpt1");
    TextPager& p = Shown(file);
    if (sevenBit) p.ToggleSevenBit();
    p.MoveToLine(2);
    p.RunCommand(browser::PagerCmdBlockBegin);
    p.RunCommand(browser::PagerCmdBlockEnd);
    p.WriteBlock(true);
    EXPECT_EQ(Printed(), sevenBit ? "twA\r\n" : "tw\xC1\r\n");
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(PagerBlock, NothingIsWrittenWithoutAShownBlock) {
  TextPager& p = Shown(Numbered(5));
  p.WriteBlock(true);  // no block
  p.MoveToLine(3);
  p.RunCommand(browser::PagerCmdBlockBegin);
  p.MoveToLine(2);
  p.RunCommand(browser::PagerCmdBlockEnd);  // the end at the begin: empty
  p.WriteBlock(true);
  p.MoveToLine(4);
  p.RunCommand(browser::PagerCmdBlockEnd);
  p.ToggleBlock();  // hidden
  p.WriteBlock(true);
  EXPECT_EQ(Printed(), "");
  EXPECT_TRUE(errors.empty());
  p.ToggleBlock();
  p.WriteBlock(true);
  EXPECT_EQ(Printed(), "row 3\r\nrow 4\r\n");
}

TEST_F(PagerBlock, WithoutAPrinterTheWriteFailsAndIsOnlyShown) {
  sys_.reset();
  sys_ = std::make_unique<dos::ScopedSystem>(dos::TestConfig({{'C', tmp_ / "c"}}));
  TextPager& p = Shown(Numbered(5));
  p.RunCommand(browser::PagerCmdBlockBegin);
  p.RunCommand(browser::PagerCmdBlockEnd);
  p.WriteBlock(true);
  ASSERT_EQ(errors.size(), 1u);
  // Errors of the output side are reported with 10000 added, here to 152; read errors keep their
  // bare code.
  EXPECT_EQ(errors[0],
            (std::pair<std::uint16_t, std::string>{10152, "Fehler beim Schreiben der Datei"}));
  EXPECT_EQ(p.ErrorCode(), 0);  // nothing pending
}

// A printer that takes nothing more: Esc ends the print with the write
// error, and the pager goes on.
TEST_F(PagerBlock, EscEndsAPrintThatAStalledPrinterDoesNotTakeWithTheWriteError) {
  testing_support::StalledFifo printer(tmp_ / "lpt1");
  // A line has at least 7 bytes, so the text is at least 1.75 times what the pipe holds: a
  // capacity of 65536 would give 16384 rows and more than 114,000 bytes.
  const int rows = static_cast<int>(printer.Capacity() / 4);
  TextPager& p = Shown(Numbered(rows));
  p.RunCommand(browser::PagerCmdBlockBegin);
  p.MoveToLine(rows);
  p.RunCommand(browser::PagerCmdBlockEnd);
  // Queued first, as the stalled print does not return until the key is read.
  run.now().key(kit::KeyEsc);
  printer.Run([&p] { p.WriteBlock(true); });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            (std::pair<std::uint16_t, std::string>{10152, "Fehler beim Schreiben der Datei"}));
  EXPECT_EQ(p.ErrorCode(), 0);
  EXPECT_FALSE(kit::KeyPressed()) << "the Esc was taken";
  EXPECT_GT(printer.Drain(), 0u);
}

// Stuffed output names: the console, a read-only file, a write failure over
// an existing file (the old file stays).
TEST_F(PagerBlock, WritingToFilesByStuffedNames) {
  Put("RO.TXT", "keep");
  std::filesystem::permissions(Host("RO.TXT"), std::filesystem::perms::owner_read);
  Put("OLD.TXT", "old contents");
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::vector<std::pair<std::uint16_t, std::string>> errors;
    const char* hostName;
    std::string contents;
  } cases[] = {
      {"C:\\NEW.TXT", nullptr, {}, "NEW.TXT", "row 1\r\n"},
      {"CON", nullptr, {{17101, "Datei kann nicht angezeigt werden"}}, nullptr, ""},
      {"C:\\RO.TXT",
       nullptr,
       {{10005,
         "Datei kann nicht ge\x94"
         "ffnet werden"}},
       "RO.TXT",
       "keep"},
      {"C:\\OLD.TXT",
       [this] {
         faults.failNth.push_back({dos::HostOp::Write, "*", 1, EIO});
       },
       {{10000 + 160, "Fehler beim Schreiben der Datei"}},
       "OLD.TXT",
       "old contents"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    faults.failNth.clear();
    TextPager& p = Shown(Numbered(5));
    p.RunCommand(browser::PagerCmdBlockBegin);
    p.RunCommand(browser::PagerCmdBlockEnd);
    // Arranged after opening and marking, so that only WriteBlock can meet the fault.
    if (c.arrange) c.arrange();
    browser::PagerCommands().StuffAnswer(c.name);
    p.WriteBlock(false);
    EXPECT_EQ(errors, c.errors);
    // Refused names use up the answer too; one left over would reach the prompt of the next case.
    EXPECT_FALSE(browser::PagerCommands().HasStuffedAnswer());
    if (c.hostName) {
      EXPECT_EQ(testing_support::ReadFileBytes(Host(c.hostName)), c.contents);
    }
  }
}

TEST_F(PagerBlock, AReadFaultInsideTheBlockEndsTheLoopAndKeepsTheOldFile) {
  std::string s;
  for (int i = 0; i < 600; ++i) s += "line of the block number " + std::to_string(i) + "\r\n";
  Put("OLD.TXT", "old contents");
  TextPager& p = Open(s);
  browser::PagerCommands().StuffAnswer("C:\\OLD.TXT");
  run.keys({kit::KeyF7, kit::KeyCtrlPgDn, kit::KeyF8});
  // The fault comes only after F8, so marking meets none. The text has 17,890 bytes, and after the
  // jump to the end the two slots hold late pages; the write must read offset 5000 anew.
  run.check([this] { file->faults.push_back({5000, 161}); });
  run.keys({kit::KeyCtrlK, kit::KeyCtrlW, kit::KeyEsc});
  EXPECT_EQ(p.Process(), kit::CmdError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, 161);
  EXPECT_EQ(testing_support::ReadFileBytes(Host("OLD.TXT")), "old contents");
}

}  // namespace
}  // namespace pager_test
