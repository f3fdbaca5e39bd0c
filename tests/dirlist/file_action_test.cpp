// The File-Action on files: archives open in the archive window, programs
// are refused, every other file opens in the viewer.
#include <gtest/gtest.h>

#include <string>

#include "archive/lzh/lzh_crc.h"
#include "archive/zip/crc32.h"
#include "browser_fixture.h"
#include "dirlist/browser_controls.h"
#include "dirlist/browser_state.h"
#include "kit/input/keyboard.h"

namespace browser_test {
namespace {

// Builds tiny ZIP and LZH archives in memory, writes them beside ordinary files in C:\BBS, and
// checks which window Enter opens for each entry. The builders append their fields in file order
// through one little-endian helper, so lengths, offsets and checksums must be taken at the right
// moment. Tests that open several windows script them one at a time: each step queues the next
// once EscapeToBrowser has found the browser again. An empty script at the end shows that the
// whole chain ran.
void Le(std::string& s, std::uint32_t v, int bytes) {
  // Lowest byte first: 0x5A21 in 2 bytes adds 0x21, then 0x5A. The shift stays below the 32 bits
  // of v only for up to 4 bytes.
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A ZIP archive of one stored member.
std::string StoredZip(const std::string& name, const std::string& data) {
  // Crc32Update changes the running value in place; ZIP's CRC-32 starts from all ones and is
  // inverted at the end.
  std::uint32_t crc = 0xFFFFFFFF;
  archive::Crc32Update(crc, data.data(), data.size());
  crc = ~crc;
  // The 26 bytes that the local header and the central directory record have in common, in the
  // same order. Writing both through here keeps them in agreement.
  auto common = [&](std::string& h) {
    Le(h, 10, 2);  // version needed
    Le(h, 0, 2);   // flags
    Le(h, 0, 2);   // stored
    Le(h, 0x6000, 2);
    Le(h, 0x5A21, 2);
    Le(h, crc, 4);
    // Packed and unpacked size are equal, since a stored member is not compressed.
    Le(h, static_cast<std::uint32_t>(data.size()), 4);
    Le(h, static_cast<std::uint32_t>(data.size()), 4);
    Le(h, static_cast<std::uint32_t>(name.size()), 2);
    Le(h, 0, 2);  // extra
  };
  std::string z;
  Le(z, 0x04034B50, 4);
  common(z);
  z += name + data;
  // Taken before the first central byte is added, because the end record needs this offset. For
  // INNEN.TXT with 7 bytes of data it is 30 + 9 + 7 = 46.
  const std::uint32_t central = static_cast<std::uint32_t>(z.size());
  Le(z, 0x02014B50, 4);
  Le(z, 20, 2);  // made by
  common(z);
  Le(z, 0, 2);     // comment
  Le(z, 0, 2);     // disk
  Le(z, 0, 2);     // internal attributes
  Le(z, 0x20, 4);  // external attributes
  Le(z, 0, 4);     // local header offset
  z += name;
  // Must be measured before the end record is appended; for the same member it is 46 + 9 = 55.
  const std::uint32_t size = static_cast<std::uint32_t>(z.size()) - central;
  Le(z, 0x06054B50, 4);
  Le(z, 0, 4);
  Le(z, 1, 2);
  Le(z, 1, 2);
  Le(z, size, 4);
  Le(z, central, 4);
  Le(z, 0, 2);
  return z;
}

// An LZH archive of one -lh0- member in a level-0 header.
std::string StoredLzh(const std::string& name, const std::string& data) {
  // Holds the places of the header's length and checksum, which can be filled in only when the
  // rest is complete.
  std::string h(2, '\0');
  h += "-lh0-";
  Le(h, static_cast<std::uint32_t>(data.size()), 4);
  Le(h, static_cast<std::uint32_t>(data.size()), 4);
  Le(h, 0x6000, 2);
  Le(h, 0x5A21, 2);
  h += '\x20';
  h += '\0';
  h += static_cast<char>(name.size());
  h += name;
  Le(h, archive::LzhCrcUpdate(0, data.data(), data.size()), 2);
  // The length leaves out the first two bytes: a header for DRIN.TXT is 32 bytes long and stores
  // 30. The checksum likewise sums from byte 2 on, so nothing may be added to h after it.
  h[0] = static_cast<char>(h.size() - 2);
  unsigned sum = 0;
  for (std::size_t i = 2; i < h.size(); ++i) sum += static_cast<unsigned char>(h[i]);
  h[1] = static_cast<char>(sum & 0xFF);
  // The closing zero byte stands where the next header's length would be and ends the archive.
  return h + data + '\0';
}

TEST_F(BrowserTest, ArchivesOpenInTheArchiveWindowWhateverTheCase) {
  Write(C("BBS/X.ZIP"), StoredZip("INNEN.TXT", "innen\r\n"));
  Write(C("BBS/Y.LZH"), StoredLzh("DRIN.TXT", "drin\r\n"));
  Write(C("BBS/lower.zip"), StoredZip("KLEIN.TXT", "klein\r\n"));
  kit::HeadlessSession& run = NewSession();
  // In list order, because k picks both the entry and its case; lower.zip sorts first and appears
  // in upper case in the window's header.
  struct Case {
    const char* header;
    const char* member;
  } cases[] = {{" Archiv \xAF"
                "C:\\BBS\\LOWER.ZIP\xAE ",
                "KLEIN   .TXT"},
               {" Archiv \xAF"
                "C:\\BBS\\X.ZIP\xAE ",
                "INNEN   .TXT"},
               {" Archiv \xAF"
                "C:\\BBS\\Y.LZH\xAE ",
                "DRIN    .TXT"}};
  // Entry k of the list, then its window, back, and on to the next.
  std::function<void(int)> open = [&](int k) {
    // The comma with void() drops the session that key returns, so that every path of the lambda
    // returns void.
    if (k == 3) return run.key(kit::KeyEsc), void();
    // Starting from Home makes the k steps down independent of where the bar stood after the last
    // window.
    run.key(kit::KeyHome);
    for (int i = 0; i < k; ++i) run.key(kit::KeyDown);
    run.key(kit::KeyEnter).check([&, k] {
      EXPECT_TRUE(run.contains(cases[k].header)) << run.dump();
      EXPECT_TRUE(run.contains(cases[k].member)) << cases[k].header;
    });
    EscapeToBrowser([&, k] { open(k + 1); });
  };
  run.check([&] {
    EXPECT_EQ(ListRows(3),
              (std::vector<std::string>{"lower   .zip", "x       .zip", "y       .lzh"}));
  });
  // Queues only the first archive; open and cases are used by reference while Browse runs and must
  // outlive it.
  open(0);
  EXPECT_EQ(Browse("C:\\BBS"), 0);
  EXPECT_EQ(run.pending(), 0u);
}

// The archive window binds the grey '+' and '-' as typed characters in the
// shared pick-list set for the rest of the run; back in the directory list
// '+' and '-' still open no go-to dialog.
TEST_F(BrowserTest, PlusAndMinusOpenNoGoToDialogAfterAnArchive) {
  Write(C("BBS/Y.LZH"), StoredLzh("DRIN.TXT", "drin\r\n"));
  Write(C("BBS/Z.TXT"), "z");
  kit::HeadlessSession& run = NewSession();
  run.key(kit::KeyEnter).check([&] { EXPECT_TRUE(run.contains("DRIN    .TXT")); });
  EscapeToBrowser([&] {
    run.type("+-").key(kit::KeyGreyPlus).key(kit::KeyGreyMinus).check([&] {
      EXPECT_FALSE(run.contains(" Gehe zu Eintrag "));
      // The keys have not moved the bar from Y.LZH either.
      EXPECT_EQ(browser::DirPickList->Current(), 1u);
    });
    run.type("z").check([&] { EXPECT_TRUE(run.contains(" Gehe zu Eintrag ")); });
    // The first Esc closes the dialog, the second leaves the browser.
    run.key(kit::KeyEsc).key(kit::KeyEsc);
  });
  EXPECT_EQ(Browse("C:\\BBS"), 0);
  EXPECT_EQ(run.pending(), 0u);
}

TEST_F(BrowserTest, ProgramFilesAreRefused) {
  for (const char* f : {"A.BAT", "C.COM", "SETUP.EXE"}) Write(C(std::string("BBS/") + f), "MZ");
  kit::HeadlessSession& run = NewSession();
  for (int entry = 1; entry <= 3; ++entry) {
    run.key(entry == 1 ? kit::KeyHome : kit::KeyDown).key(kit::KeyEnter).check([&, entry] {
      const auto at = run.find("File-Action COM/EXE/BAT nicht verf\x81gbar!");
      // ASSERT_TRUE leaves only this lambda, but that is enough to keep an empty position from
      // being dereferenced below.
      ASSERT_TRUE(at.has_value()) << entry;
      // The high four bits of an attribute are the background colour.
      EXPECT_EQ(run.attr(at->first, at->second) >> 4, 0x1) << "a blue box";
    });
    run.key(kit::KeyEnter).check([&] {
      EXPECT_FALSE(run.contains("File-Action"));
      EXPECT_EQ(browser::CurrentDir.view(), "C:\\BBS\\");
    });
  }
  run.key(kit::KeyEsc);
  EXPECT_EQ(Browse("C:\\BBS"), 0);
  EXPECT_EQ(run.pending(), 0u);
}

TEST_F(BrowserTest, EveryOtherFileOpensInTheViewer) {
  Write(C("BBS/README.TXT"), "Erste Zeile\r\nZweite Zeile\r\n");
  // A file called ZIP without an extension is no archive: the extension counts, not the name.
  Write(C("BBS/ZIP"), "kein Archiv, nur ein Name\r\n");
  kit::HeadlessSession& run = NewSession();
  struct Case {
    const char* header;
    const char* line;
  } cases[] = {{" Datei: C:\\BBS\\README.TXT ", "Erste Zeile"},
               {" Datei: C:\\BBS\\ZIP ", "kein Archiv, nur ein Name"}};
  std::function<void(int)> open = [&](int k) {
    if (k == 2) return run.key(kit::KeyEsc), void();
    run.key(kit::KeyHome);
    for (int i = 0; i < k; ++i) run.key(kit::KeyDown);
    run.key(kit::KeyEnter).check([&, k] {
      EXPECT_TRUE(run.contains(cases[k].header)) << run.dump();
      EXPECT_TRUE(run.contains(cases[k].line)) << cases[k].header;
    });
    EscapeToBrowser([&, k] { open(k + 1); });
  };
  open(0);
  EXPECT_EQ(Browse("C:\\BBS"), 0);
  EXPECT_EQ(run.pending(), 0u);
}

}  // namespace
}  // namespace browser_test
