#include "archive/lzh/lzh_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/lzh/lzh_entry_list.h"
#include "archive_writers/lzh_builder.h"
#include "base/heap.h"
#include "lzh_drive.h"

namespace archive {
namespace {

using lzh_test::Build;
using lzh_test::Member;
using lzh_test::Stored;

struct Listing {
  std::uint16_t openError = 0;
  std::uint16_t error = 0;
  std::vector<LzhHeader> headers;
  std::vector<std::uint32_t> dataPos;
};

class LzhReaderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    LzhClose();
    base::ResetHeapControls();
  }

  // Opens bytes as C:\T.LZH and reads its directory with the given specs.
  Listing Read(const std::string& bytes, const std::vector<std::string>& specs = {}) {
    drive_.Put("T.LZH", bytes);
    Listing out;
    LzhOpen("c:\\t.lzh");
    out.openError = ArchiveError;
    if (ArchiveError != 0) return out;
    FileSpecList specList;
    FileSpecListInit(specList);
    for (const auto& s : specs) EXPECT_TRUE(FileSpecListAdd(s, specList));
    LzhEntryList list;
    LzhEntryListInit(list);
    LzhReadDirectory(list, specList);
    out.error = ArchiveError;
    // The list's own count is 16 bits wide and wraps.
    EXPECT_EQ(list.count, [&] {
      std::uint16_t n = 0;
      for (LzhEntry* e = list.head; e; e = e->next) {
        out.headers.push_back(e->header);
        out.dataPos.push_back(e->dataPos);
        ++n;
      }
      return n;
    }());
    LzhEntryListFree(list);
    FileSpecListFree(specList);
    LzhClose();
    return out;
  }

  lzh_test::Drive drive_;
};

// Emptiness is the list's, not its 16-bit count's: 65,536 and 65,537
// members are all listed.
TEST_F(LzhReaderTest, EveryMemberOfALargeArchiveIsListed) {
  for (std::size_t n : {std::size_t{65536}, std::size_t{65537}}) {
    std::vector<Member> members(n, Stored("E", ""));
    const Listing l = Read(Build(members));
    EXPECT_EQ(l.error, 0) << n;
    EXPECT_EQ(l.headers.size(), n);
  }
}

std::vector<std::string> Names(const Listing& l) {
  std::vector<std::string> names;
  for (const auto& h : l.headers) names.push_back(h.name.str());
  return names;
}

// Every field of a level-0 and a level-1 header, with the data positions,
// and the walk from one header to the next.
TEST_F(LzhReaderTest, ReadsLevel0AndLevel1Fields) {
  Member a = Stored("A.TXT", "hello");
  a.time = 0x7BCF;
  a.date = 0x5821;
  a.attribute = 0x21;
  Member b = Stored("B.BIN", "xyz", 1);
  b.method = "-lh1-";
  b.originalSize = 1000;
  b.crc = 0xBEEF;
  b.ext = {std::string("\x00\x34\x12", 3), std::string("\x40\x21\x00", 3),
           std::string("\x01LONGNAME.TEXT", 14)};
  Listing l = Read(Build({a, b}));
  ASSERT_EQ(l.error, 0);
  ASSERT_EQ(l.headers.size(), 2u);
  const LzhHeader& h0 = l.headers[0];
  EXPECT_EQ(std::string(h0.method, 5), "-lh0-");
  EXPECT_EQ(h0.headerSize, 22 + 5);
  EXPECT_EQ(h0.packedSize, 5u);
  EXPECT_EQ(h0.originalSize, 5u);
  EXPECT_EQ(h0.time, 0x7BCF);
  EXPECT_EQ(h0.date, 0x5821);
  EXPECT_EQ(h0.attribute, 0x21);
  EXPECT_EQ(h0.level, 0);
  EXPECT_EQ(h0.name, "A.TXT");
  EXPECT_EQ(h0.crc, lzh_test::Crc16("hello"));
  EXPECT_EQ(l.dataPos[0], 22u + 5 + 2);
  const LzhHeader& h1 = l.headers[1];
  EXPECT_EQ(std::string(h1.method, 5), "-lh1-");
  EXPECT_EQ(h1.level, 1);
  EXPECT_EQ(h1.osId, 'M');
  EXPECT_EQ(h1.packedSize, 3u + 5 + 5 + 16);
  EXPECT_EQ(h1.originalSize, 1000u);
  EXPECT_EQ(h1.crc, 0xBEEF);
  EXPECT_EQ(h1.commonHeader.size, 5);
  EXPECT_EQ(h1.commonHeader.headerCrc, 0x1234);
  EXPECT_EQ(h1.attrHeader.size, 5);
  EXPECT_EQ(h1.attrHeader.type, 0x40);
  EXPECT_EQ(h1.attrHeader.attribute, 0x21);
  EXPECT_EQ(h1.nameHeader.type, 0x01);
  EXPECT_EQ(h1.nameHeader.fileName, "LONGNAME.TEXT");
  EXPECT_EQ(h1.name, "B.BIN");  // the file-name header is kept, not used
  EXPECT_EQ(h1.dirHeader.size, 0);
  EXPECT_EQ(h1.nextExtSize, 0);
  const std::uint32_t second = 29 + 5;
  EXPECT_EQ(l.dataPos[1], second + 22 + 5 + 2 + 3 + 5 + 5 + 16);
}

// The directory extended header goes in front of the name, 0xFF becoming
// '\'; a type seen twice keeps its last value; unknown types are dropped.
TEST_F(LzhReaderTest, ExtendedHeadersBuildTheName) {
  Member m = Stored("C.TXT", "c", 1);
  m.ext = {std::string("\x02OLD\xFF", 5), std::string("\x7Fignored", 8),
           std::string("\x02"
                       "A\xFF"
                       "B\xFF",
                       5)};
  Member level2 = Stored("D.TXT", "d", 2);
  level2.ext = {std::string("\x02SUB\xFF", 5)};
  Listing l = Read(Build({m, level2}));
  ASSERT_EQ(l.error, 0);
  EXPECT_EQ(Names(l), (std::vector<std::string>{"A\\B\\C.TXT", "SUB\\D.TXT"}));
  EXPECT_EQ(l.headers[0].dirHeader.directory, "A\\B\\");
  EXPECT_EQ(l.headers[0].dirHeader.size, 7);
}

// A base header with an empty name takes the name of its file-name
// extended header (0x01), behind the directory; a base name of its own
// wins over the 0x01 name, which is only kept.
TEST_F(LzhReaderTest, AnEmptyBaseNameTakesTheFileNameHeader) {
  Member only = Stored("", "a", 1);
  only.ext = {"\x01ONLY.TXT"};
  Member inDir = Stored("", "b", 1);
  inDir.ext = {"\x01IN.TXT", std::string("\x02SUB\xFF", 5)};
  Member both = Stored("BASE.TXT", "c", 1);
  both.ext = {"\x01OTHER.TXT"};
  Member longName = Stored("", "d", 1);
  longName.ext = {"\x01" + std::string(90, 'L')};
  Member none = Stored("", "e", 1);
  none.ext = {std::string("\x02SUB\xFF", 5), "\x01"};
  Listing l = Read(Build({only, inDir, both, longName, none}));
  ASSERT_EQ(l.error, 0);
  EXPECT_EQ(Names(l), (std::vector<std::string>{"ONLY.TXT", "SUB\\IN.TXT", "BASE.TXT",
                                                std::string(79, 'L'), "SUB\\"}));
  EXPECT_EQ(l.headers[2].nameHeader.fileName, "OTHER.TXT");
  std::vector<int> lengths;
  std::vector<bool> named;
  for (const LzhHeader& h : l.headers) {
    lengths.push_back(h.fullNameLength);
    named.push_back(LzhHasFileName(h));
  }
  EXPECT_EQ(lengths, (std::vector<int>{8, 10, 8, 90, 4}));
  EXPECT_EQ(named, (std::vector<bool>{true, true, true, true, false}));
}

// A name of 100 bytes is kept as its first 79, the checksum covers all 100
// and the walk stays in step; a directory plus name is cut to 79 as well.
TEST_F(LzhReaderTest, LongNamesAreCutAndTheWalkStaysInStep) {
  std::string longName(100, 'N');
  Member dir = Stored("F.TXT", "f", 1);
  dir.ext = {"\x02" + std::string(77, 'D') + "\xFF"};
  Listing l = Read(Build({Stored(longName, "x"), dir, Stored("NEXT.TXT", "y")}));
  ASSERT_EQ(l.error, 0);
  ASSERT_EQ(l.headers.size(), 3u);
  EXPECT_EQ(l.headers[0].name, std::string(79, 'N'));
  EXPECT_EQ(l.headers[1].name, std::string(77, 'D') + "\\F");
  EXPECT_EQ(l.headers[2].name, "NEXT.TXT");
}

// A first extended-header size of 256 or more is covered with both bytes.
TEST_F(LzhReaderTest, ChecksumCoversBothBytesOfTheFirstExtSize) {
  Member m = Stored("BIG.TXT", "b", 1);
  m.ext = {"\x7F" + std::string(300, 'z')};
  Listing l = Read(Build({m}));
  ASSERT_EQ(l.error, 0);
  ASSERT_EQ(l.headers.size(), 1u);
  EXPECT_EQ(l.headers[0].packedSize, 1u + 303);
}

struct BadCase {
  const char* what;
  std::string bytes;
  std::uint16_t error;
  std::vector<std::string> names;  // the members listed before the end
};

// Damaged and unusual archives: the code left and the members kept.
TEST_F(LzhReaderTest, DamagedArchives) {
  Member good = Stored("GOOD.TXT", "good");
  Member badSum = Stored("BAD.TXT", "bad");
  badSum.checksumDelta = 1;
  Member badDash = Stored("DASH.TXT", "d");
  badDash.method = "-lh0_";
  Member ext2 = Stored("E.TXT", "e", 1);
  ext2.ext = {"\x7F"};
  ext2.firstExtSize = 2;
  Member ext1028 = Stored("E.TXT", "e", 1);
  ext1028.firstExtSize = 1028;
  Member ext1027 = Stored("E.TXT", "e", 1);
  ext1027.ext = {"\x7F" + std::string(1024, 'q')};
  Member lz5 = Stored("LZ.TXT", "z");
  lz5.method = "-lz5-";
  Member wrap = Stored("WRAP.TXT", "w");
  wrap.originalSize = 1;
  std::string wrapBytes = lzh_test::Header(wrap);
  // A packed size that would carry the next header position past 32 bits,
  // back onto this same header.
  std::string huge("\xE0\xFF\xFF\xFF", 4);
  wrapBytes.replace(7, 4, huge);
  unsigned sum = 0;
  for (std::size_t i = 2; i < wrapBytes.size(); ++i)
    sum += static_cast<unsigned char>(wrapBytes[i]);
  wrapBytes[1] = static_cast<char>(sum);
  // A header cut inside a name whose missing bytes are zeros: the checksum
  // still passes and the short read is reported.
  Member zeros = Stored(std::string("Z\0\0\0", 4), "");
  zeros.crc = 0;
  std::string cutName = lzh_test::Header(zeros).substr(0, 23);
  // Cut inside an extended header.
  Member cutExt = Stored("X.TXT", "x", 1);
  cutExt.ext = {"\x7F" + std::string(40, 'e')};
  std::string cutExtBytes = lzh_test::Header(cutExt).substr(0, 40);

  const std::vector<BadCase> cases = {
      {"bad checksum after a good member", Build({good, badSum}), ErrBadArchiveData, {"GOOD.TXT"}},
      {"wrong dash", Build({good, badDash}), ErrBadArchiveData, {"GOOD.TXT"}},
      {"header size 0 first", std::string(30, '\0').replace(2, 5, "-lh0-"), ErrNoEntryFound, {}},
      {"header size 0 after a member", Build({good}) + std::string(40, '\0'), 0, {"GOOD.TXT"}},
      {"no end mark", Build({good}, false), 0, {"GOOD.TXT"}},
      {"extended header of size 2", Build({ext2}), ErrBadArchiveData, {}},
      {"extended header of size 1028", Build({ext1028}), ErrBadArchiveData, {}},
      {"extended header of size 1027", Build({ext1027, good}), 0, {"E.TXT", "GOOD.TXT"}},
      {"other methods are listed", Build({lz5}), 0, {"LZ.TXT"}},
      {"next position past 32 bits",
       Build({good}, false) + wrapBytes + "w",
       0,
       {"GOOD.TXT", "WRAP.TXT"}},
      {"cut inside a zero name", cutName, ErrShortRead, {}},
      {"cut inside an extended header",
       Build({good}, false) + cutExtBytes,
       ErrShortRead,
       {"GOOD.TXT"}},
      {"cut inside the base header",
       Build({good}, false) + lzh_test::Header(good).substr(0, 15),
       ErrBadArchiveData,
       {"GOOD.TXT"}},
  };
  for (const BadCase& c : cases) {
    Listing l = Read(c.bytes);
    EXPECT_EQ(l.openError, 0) << c.what;
    EXPECT_EQ(l.error, c.error) << c.what;
    EXPECT_EQ(Names(l), c.names) << c.what;
  }
}

// The first header is found by its id within the first 2048 bytes.
TEST_F(LzhReaderTest, OpeningFindsTheFirstId) {
  std::string member = Build({Stored("A.TXT", "a")});
  struct Case {
    const char* what;
    std::string bytes;
    std::uint16_t openError;
    std::uint16_t error;
  } cases[] = {
      {"other data in front", std::string(2000, 'j') + member, 0, 0},
      {"id beyond 2048 bytes", std::string(2046, 'j') + member, ErrNotLzhArchive, 0},
      {"id at position 0", member.substr(2), 0, ErrNoEntryFound},
      {"five bytes", "-lh0-", ErrNotLzhArchive, 0},
      {"empty file", "", ErrNotLzhArchive, 0},
      {"any characters between", std::string("\x05\x00-lZz-", 7) + std::string(20, '\0'), 0,
       ErrBadArchiveData},
  };
  for (const Case& c : cases) {
    Listing l = Read(c.bytes);
    EXPECT_EQ(l.openError, c.openError) << c.what;
    EXPECT_EQ(l.error, c.error) << c.what;
  }
  EXPECT_FALSE(LzhArchiveFile.IsOpen());
  LzhOpen("C:\\MISSING.LZH");
  EXPECT_EQ(ArchiveError, 2);
  // Opened for reading only: a read-only archive opens and lists.
  drive_.Put("RO.LZH", member);
  ::chmod(drive_.Host("RO.LZH").c_str(), 0444);
  LzhOpen("C:\\RO.LZH");
  EXPECT_EQ(ArchiveError, 0);
  LzhClose();
}

TEST_F(LzhReaderTest, SpecsSelectMembersAndAnEmptyResultIs19906) {
  Member sub = Stored("S.TXT", "s", 1);
  sub.ext = {std::string("\x02SUB\xFF", 5)};
  std::string bytes = Build({Stored("A.TXT", "a"), Stored("B.DOC", "b"), sub});
  EXPECT_EQ(Names(Read(bytes, {"*.TXT"})), (std::vector<std::string>{"A.TXT", "SUB\\S.TXT"}));
  EXPECT_EQ(Names(Read(bytes, {"sub\\*.*"})), (std::vector<std::string>{"SUB\\S.TXT"}));
  Listing none = Read(bytes, {"*.EXE"});
  EXPECT_EQ(none.error, ErrNoEntryFound);
  EXPECT_TRUE(none.headers.empty());
}

// A node that cannot be allocated ends the read with 8; the nodes before
// it stay in the list.
TEST_F(LzhReaderTest, NoMemoryForANode) {
  std::string bytes = Build({Stored("A.TXT", "a"), Stored("B.TXT", "b")});
  base::FailAllocation(2);
  Listing l = Read(bytes);
  EXPECT_EQ(l.error, ErrNoMemory);
  EXPECT_EQ(Names(l), (std::vector<std::string>{"A.TXT"}));
}

}  // namespace
}  // namespace archive
