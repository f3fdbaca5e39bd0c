/*
 * Checks the archive window's list lines and member fields character by character for ZIP and LZH
 * archives. The helpers pack dates and attributes into the members, the builders turn these into
 * archive bytes, and the window shows them as columns. Keys and checks are queued first and run
 * while the window is open, so the opening call stands at the end of a test. Texts are in the DOS
 * character set, with \xB3 as the line between columns.
 */
#include <gtest/gtest.h>

#include "archive_window_fixture.h"
#include "archive_writers/lzh_builder.h"

namespace browser_test {
namespace {

using archive_test::BuiltMember;
using archive_test::Stored;

// Packs a date as ZIP and LZH headers store it: years since 1980 from bit 9, the month from bit 5,
// the day below. 2025-01-01 gives 45 << 9 | 1 << 5 | 1 = 0x5A21. The seven year bits cover 1980 to
// 2107.
constexpr std::uint16_t DosDate(int y, int m, int d) {
  return static_cast<std::uint16_t>((y - 1980) << 9 | m << 5 | d);
}
// Seconds are stored in steps of two, so an odd second would come back one lower. 07:05:08 gives 7
// << 11 | 5 << 5 | 4 = 0x38A4. Tests that compare the shown time need even seconds.
constexpr std::uint16_t DosTime(int h, int m, int s) {
  return static_cast<std::uint16_t>(h << 11 | m << 5 | s / 2);
}

// Works on its own copy of the member and returns it, so calls can be nested around Stored. The
// attributes are DOS bits: 0x01 read-only, 0x02 hidden, 0x04 system, 0x08 volume label, 0x10
// directory, 0x20 archive.
BuiltMember With(BuiltMember m, std::uint32_t attrs, std::uint16_t date = DosDate(2025, 1, 1),
                 std::uint16_t time = DosTime(12, 0, 0)) {
  m.externalAttributes = attrs;
  m.date = date;
  m.time = time;
  return m;
}

// Every kind of line, and the member fields of the entry under the bar.
TEST_F(ArchiveWindowTest, LinesAndMemberFieldsOfEveryKindOfEntry) {
  archive_test::ZipBuilder zip;
  zip.members.push_back(
      With(Stored("DOCS/A.TXT", "123456789012"), 0x01, DosDate(1995, 3, 5), DosTime(7, 5, 8)));
  zip.members.push_back(With(Stored("B.DAT", "x"), 0x02, DosDate(2005, 12, 31)));
  zip.members.push_back(With(Stored("DOCS/", ""), 0x10));
  zip.members.push_back(With(Stored("MYDISK", ""), 0x08));
  BuiltMember grown = With(Stored("GROWN.BIN", "123456789012"), 0x04);
  grown.size = 10;  // 12 packed bytes for 10: -20 %
  // The CRC field has room for four digits and shows the low half, ABCD.
  grown.crc = 0x1234ABCD;
  zip.members.push_back(grown);
  // 0x27 sets all four shown letters, RHSA. With a size of 0 there is nothing to divide by, and
  // the ratio is expected as 0 %.
  zip.members.push_back(With(Stored("EMPTY", ""), 0x27));
  PutZip("P.ZIP", zip);

  const char* const lines[] = {
      "A       .TXT \xB3         12 \xB3 05.03.95 \xB3 07:05:08 \xB3 R---",
      "B       .DAT \xB3          1 \xB3 31.12.05 \xB3 12:00:00 \xB3 -H--",
      "PFAD-INFO: DOCS/                                      ",
      "MYDISK       \xB3 <VOLUMEID> \xB3          \xB3          \xB3 xxxx",
      "GROWN   .BIN \xB3         10 \xB3 01.01.25 \xB3 12:00:00 \xB3 --S-",
      "EMPTY        \xB3          0 \xB3 01.01.25 \xB3 12:00:00 \xB3 RHSA",
  };
  // The member fields as the bar reaches each file line.
  struct Fields {
    int row;
    const char *packed, *ratio, *name;
  };
  auto shows = [&](Fields f) {
    // f is captured by value, because the check runs long after shows has returned. The other
    // names refer to objects of the test itself.
    run.check([&, f] {
      EXPECT_EQ(run.attr(kListTop + f.row - 1, kListCol), 0xE0) << "the bar on row " << f.row;
      EXPECT_EQ(Field(13), f.packed) << f.row;
      EXPECT_EQ(Field(16), f.ratio) << f.row;
      EXPECT_EQ(Panel(kPanelName),
                (" " + std::string(f.name) + std::string(55 - std::string(f.name).size(), ' ')))
          << f.row;
    });
  };
  run.check([&] {
    // The literal is split after \xAF because a hex escape takes every hex digit that follows: the
    // D of the path would become part of it. The same holds for \xE1 before the e below.
    EXPECT_TRUE(
        run.contains(" Archiv \xAF"
                     "D:\\P.ZIP\xAE "));
    EXPECT_EQ(run.rowText(3, 6, 61),
              " Dateiname \xCD\xCD\xCD\xCD Dateigr\x94\xE1"
              "e \xCD\xCD Datum \xCD\xCD\xCD Uhrzeit \xCD\xCD Attr ");
    EXPECT_EQ(run.rowText(25, 1, 77),
              " F1 Hilfe  F3 Zeigen  Zeichen Gehe zu  F6 Gehe zu Wh.  NumPad \xF1 (de)markieren");
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(ListRow(r), lines[r - 1]) << r;
    EXPECT_EQ(ListRow(7), std::string(54, ' '));
    // The separators in item attribute 2, the directory line in the kit's protected colours.
    EXPECT_EQ(run.attr(kListTop + 1, kListCol + 13), 0x31);
    // Directory and volume label lines share one colour, which differs from the 0x30 of normal
    // lines.
    EXPECT_EQ(run.attr(kListTop + 2, kListCol), run.attr(kListTop + 3, kListCol));
    EXPECT_NE(run.attr(kListTop + 2, kListCol), 0x30);
    // Fields are 11 columns wide. Eight blanks fit only while the archive has a three-digit size,
    // so adding much data here means changing the padding.
    EXPECT_EQ(Field(5), "        " + std::to_string(zip.Build().size()));
    EXPECT_EQ(Field(8), "          6");
    EXPECT_EQ(
        Field(19), "       " + [&] {
          char hex[5];
          std::snprintf(hex, sizeof hex, "%04X", archive_test::Crc32Of("123456789012") & 0xFFFF);
          return std::string(hex);
        }());
  });
  shows({1, "         12", "         0%", "DOCS/A.TXT"});
  run.key(kit::KeyDown).key(kit::KeyDown);  // over the two protected lines
  shows({5, "         12", "       -20%", "GROWN.BIN"});
  run.check([&] { EXPECT_EQ(Field(19), "       ABCD"); });
  run.key(kit::KeyDown);
  shows({6, "          0", "         0%", "EMPTY"});
  run.key(kit::KeyEsc);
  // The path is given in small letters, while the title is expected in capitals.
  ASSERT_TRUE(OpenZipAndRun("d:\\p.zip"));
}

// The size column has 11 places: from 1,000,000,000 bytes on the dotted
// number would pass them, and the digits stand alone.
TEST_F(ArchiveWindowTest, SizesOfAGigabyteAndMoreKeepTheColumns) {
  const struct {
    std::uint32_t size;
    const char* shown;
  } cases[] = {{12'345, "     12.345"},
               {999'999'999, "999.999.999"},
               {1'000'000'000, " 1000000000"},
               {2'147'483'648, " 2147483648"},
               {4'294'967'295, " 4294967295"}};
  archive_test::ZipBuilder zip;
  for (const auto& c : cases) {
    // All members bear the same name. Each still gets its own line, so the rows differ only in
    // size.
    BuiltMember m = Stored("A.DAT", "");
    m.size = c.size;  // the window reads only the headers
    zip.members.push_back(m);
  }
  PutZip("G.ZIP", zip);
  run.check([&] {
    for (std::size_t i = 0; i < std::size(cases); ++i)
      EXPECT_EQ(ListRow(static_cast<int>(i) + 1), std::string("A       .DAT \xB3") +
                                                      cases[i].shown +
                                                      " \xB3 01.01.25 \xB3 12:00:00 \xB3 ---A")
          << cases[i].size;
  });
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\G.ZIP"));
}

// The bytes 0x01 to 0x03 are the line's attribute switches: in a stored
// name they show as '_' and keep their column, in file, directory and
// volume-label lines alike, and the name keeps the normal attribute.
TEST_F(ArchiveWindowTest, SwitchBytesInNamesShowAsUnderscores) {
  archive_test::ZipBuilder zip;
  // The literal is split because B is a hex digit and would be read as part of \x01. The base name
  // A_B_ is padded to eight places, so the extension starts in its usual column.
  zip.members = {Stored("A\x01"
                        "B\x02.T\x03X",
                        "x"),
                 With(Stored("D\x02IR/", ""), 0x10), With(Stored("V\x03OL", ""), 0x08),
                 Stored("NEXT.TXT", "y")};
  PutZip("S.ZIP", zip);
  // End takes the bar to NEXT.TXT. On the first line its colour 0xE0 would hide the 0x30 that is
  // checked below.
  run.key(kit::KeyEnd).check([&] {
    EXPECT_EQ(ListRow(1), "A_B_    .T_X \xB3          1 \xB3 01.01.25 \xB3 12:00:00 \xB3 ---A");
    EXPECT_EQ(ListRow(2), "PFAD-INFO: D_IR/" + std::string(38, ' '));
    EXPECT_EQ(ListRow(3), "V_OL         \xB3 <VOLUMEID> \xB3          \xB3          \xB3 xxxx");
    for (int col = 0; col < 12; ++col)
      EXPECT_EQ(run.attr(kListTop, kListCol + col), 0x30) << "column " << col;
  });
  run.key(kit::KeyEsc);
  ASSERT_TRUE(OpenZipAndRun("D:\\S.ZIP"));
}

// LZH lines: files of both header levels and a directory member, which is
// a protected path line; the CRC field shows the CRC-16.
TEST_F(ArchiveWindowTest, LzhLinesAndTheDirectoryMember) {
  lzh_test::Member a = lzh_test::Stored("A.TXT", "alpha");
  a.date = DosDate(1995, 3, 5);
  a.attribute = 0x01;
  lzh_test::Member dir = lzh_test::Stored("SUB\\", "");
  // This method marks the member as a directory. The line is expected to follow from it, with the
  // name's backslash kept.
  dir.method = "-lhd-";
  lzh_test::Member b = lzh_test::Stored("SUB\\B.TXT", "beta", 1);
  Put("L.LZH", lzh_test::Build({a, dir, b}));
  // Seven blanks, four digits and the closing zero fill the 12 bytes exactly.
  char crc[12];
  std::snprintf(crc, sizeof crc, "       %04X", lzh_test::Crc16("beta"));
  run.check([&] {
    EXPECT_EQ(ListRow(1), "A       .TXT \xB3          5 \xB3 05.03.95 \xB3 12:00:00 \xB3 R---");
    EXPECT_EQ(ListRow(2), "PFAD-INFO: SUB\\" + std::string(39, ' '));
    EXPECT_EQ(ListRow(3), "B       .TXT \xB3          4 \xB3 01.01.25 \xB3 12:00:00 \xB3 ---A");
  });
  // One key is enough to get from the first line to the third, since the bar cannot stop on the
  // directory.
  run.key(kit::KeyDown);
  run.check([&] {
    EXPECT_EQ(run.attr(kListTop + 2, kListCol), 0xE0) << "the bar passes the directory";
    EXPECT_EQ(Field(19), crc);
    EXPECT_EQ(Panel(kPanelName).substr(0, 12), " SUB\\B.TXT  ");
  });
  run.key(kit::KeyEsc);
  ASSERT_TRUE(browser::OpenLzhArchive("D:\\L.LZH", state));
  browser::RunArchiveWindow(0, state);
  EXPECT_FALSE(state.HasNonFiles) << "only ZIP entries count as non-files";
}

}  // namespace
}  // namespace browser_test
