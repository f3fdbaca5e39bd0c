/*
 * Checks how a zip archive is opened and its directory read, using archives built in memory,
 * random bytes and files made by the zip program. ZipOpen searches for the end record and leaves
 * its place in ZipEndRecordPos; ZipReadDirectory starts from there and appends the entries that
 * match the spec list to a linked list. Both report through the global ArchiveError. Since reading
 * appends, tests free the list before a fresh read. The open archive, the options and the comment
 * handler are also global, so the fixture closes the archive and removes the handler after a test.
 */
#include "archive/zip/zip_directory.h"

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive_fixture.h"
#include "archive_writers/zip_builder.h"

namespace {

using namespace archive;
using archive_test::BuiltMember;
using archive_test::Stored;
using archive_test::ZipBuilder;
using testing_support::RunCapture;
using testing_support::RunCommand;
using testing_support::ShellQuote;

// What one call of the comment handler received. hadBlock tells a null block from a real one,
// which an empty comment string alone could not.
struct CommentCall {
  std::string archive;
  bool hadBlock = false;
  std::string comment;
  std::uint16_t length = 0;
};
// The handler is a free function with no place for state of its own, so its calls are gathered
// here; the fixture empties it before a test.
std::vector<CommentCall> g_comments;

void RecordComment(const base::PathString& name, const std::uint8_t* block, std::uint16_t length) {
  CommentCall c;
  c.archive = name.str();
  c.hadBlock = block != nullptr;
  // Copied by length, not as a C string, because a comment may contain zero bytes.
  if (block) c.comment.assign(reinterpret_cast<const char*>(block), length);
  c.length = length;
  g_comments.push_back(c);
}

class ZipDirectoryTest : public archive_test::ArchiveTest {
 protected:
  // Both lists are initialised before a test can fill or free them, and a handler left from
  // elsewhere is removed.
  ZipDirectoryTest() {
    Start();
    ZipEntryListInit(list_);
    FileSpecListInit(specs_);
    g_comments.clear();
    ZipSetCommentHandler(nullptr);
  }
  ~ZipDirectoryTest() override {
    ZipEntryListFree(list_);
    FileSpecListFree(specs_);
    ZipClose();
    ZipSetCommentHandler(nullptr);
  }
  // Writes bytes as C:\<name> and opens it.
  void OpenBytes(const std::string& bytes, const std::string& name = "T.ZIP") {
    Write(C(name), bytes);
    // The outcome stays in ArchiveError and is not asserted here, so tests of failing opens can
    // use this helper too.
    ZipOpen("C:\\" + name);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> v;
    // Follows the links from the head, so the result also shows the order in which entries were
    // appended.
    for (const ZipEntry* e = list_.head; e; e = e->next) v.push_back(e->name.str());
    return v;
  }

  ZipEntryList list_;
  FileSpecList specs_;
};

TEST_F(ZipDirectoryTest, EndRecordSearchWindows) {
  // One small member and a comment of chosen length. The end record has 22 bytes before its
  // comment, so a comment of n bytes puts the signature 22 + n bytes before the end of the file:
  // 44 gives 66, two bytes outside the last 64-byte window.
  auto withComment = [](const std::string& comment) {
    ZipBuilder b;
    b.members.push_back(Stored("A.TXT", "alpha"));
    b.comment = comment;
    return b.Build();
  };
  std::string fakeNearEnd(100, 'x');
  // The false signature lies 10 bytes before the end and the real one 122, outside the last
  // window. The false one is therefore taken, and reading a record from so few bytes comes up
  // short with code 100.
  fakeNearEnd.replace(90, 4, "PK\x05\x06");
  std::string fakeBehindReal(30, 'x');
  // Here the false signature is 20 bytes before the end and the real one 52. Both are in the last
  // window, where the lower offset wins, so the archive reads normally.
  fakeBehindReal.replace(10, 4, "PK\x05\x06");
  // A whole end record whose fields are zero: opening finds it, and reading then finds no entries.
  // In a file of 262146 bytes a 256 KiB block counted from the end starts at offset 2, in the
  // middle of this signature.
  std::string sigFirst = std::string("PK\x05\x06", 4) + std::string(18, '\0');
  std::string garbage(200000, '\x55');

  struct Case {
    const char* what;
    std::string bytes;
    // The read code is compared only when opening succeeded; in the rows that fail to open, its 0
    // has no meaning.
    std::uint16_t openCode, readCode;
  } cases[] = {
      {"no comment: 22 bytes before the end", withComment(""), 0, 0},
      {"signature straddles two 60-byte windows", withComment(std::string(44, 'c')), 0, 0},
      {"a comment of 65516 bytes", withComment(std::string(65516, 'c')), 0, 0},
      {"signature straddles a 256 KiB read block", sigFirst + std::string(262146 - 22, '\x55'), 0,
       ErrNoEntryFound},
      {"signature straddles a 64 KiB boundary", sigFirst + std::string(65538 - 22, '\x55'), 0,
       ErrNoEntryFound},
      {"longest comment", withComment(std::string(65535, 'c')), 0, 0},
      {"comment signature in a window nearer the end wins", withComment(fakeNearEnd), 0, 100},
      {"within one window the first occurrence wins", withComment(fakeBehindReal), 0, 0},
      {"a file of fewer than 64 bytes", ZipBuilder{}.Build(), 0, ErrNoEntryFound},
      {"an empty file", "", ErrNotZipArchive, 0},
      {"a part of a signature", std::string("PK\x05", 3), ErrNotZipArchive, 0},
      {"no signature in a large file", garbage, ErrNotZipArchive, 0},
      {"the search covers the whole file", sigFirst + garbage, 0, ErrNoEntryFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenBytes(c.bytes);
    EXPECT_EQ(ArchiveError, c.openCode);
    if (c.openCode == 0) {
      // Without this, entries of the previous row would stay in front and Names() would list A.TXT
      // more than once.
      ZipEntryListFree(list_);
      ZipReadDirectory(list_, specs_);
      EXPECT_EQ(ArchiveError, c.readCode);
      if (c.readCode == 0) {
        EXPECT_EQ(Names(), std::vector<std::string>{"A.TXT"});
      }
    }
    ZipClose();
  }
}

// The window rule read plainly: windows of 64 bytes from the end, each
// further one the 60 bytes before the last one's start and its first four
// bytes; the first window that holds the signature wins, and in it the
// occurrence nearest the start. The signature's offset, or -1.
std::int64_t PlainWindowRule(const std::string& file) {
  const std::string sig("PK\x05\x06", 4);
  const std::int64_t size = static_cast<std::int64_t>(file.size());
  if (size < 4) return -1;
  // For 200 bytes the windows are 136 to 200, 76 to 140, 16 to 80 and 0 to 20. A file of 64 bytes
  // or fewer is one window.
  std::int64_t start = size > 64 ? size - 64 : 0;
  std::int64_t end = size;
  for (;;) {
    for (std::int64_t i = start; i + 4 <= end; ++i)
      if (file.compare(static_cast<std::size_t>(i), 4, sig) == 0) return i;
    // Tested after the scan, so the window that begins at offset 0 is still searched before giving
    // up.
    if (start == 0) return -1;
    // The new window takes in the first four bytes of the old one, so a signature lying across the
    // border is seen whole in one of the two.
    end = start + 4;
    start = std::max<std::int64_t>(start - 60, 0);
  }
}

TEST_F(ZipDirectoryTest, EndRecordSearchAgreesWithThePlainWindowRule) {
  // The fixed seed produces the same files on every run, so a round that fails can be repeated.
  std::mt19937 rng(1951);
  auto below = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  const std::size_t kBlock = 256 * 1024;
  for (int round = 0; round < 300; ++round) {
    // Mostly small files; every tenth one spans the search's 256 KiB blocks.
    const std::size_t size = round % 10 == 0 ? kBlock - 200 + below(kBlock + 400) : below(3000);
    std::string file(size, '\0');
    // More than a quarter of the bytes are P, which gives the search many false starts on the
    // first signature byte.
    for (char& c : file) c = static_cast<char>(rng() % 4 == 0 ? 'P' : rng() & 0xFF);
    // Files under 4 bytes get no signature: they have no room for one, and size - 3 below would be
    // zero or wrap around.
    const std::size_t signatures = size < 4 ? 0 : below(6);
    for (std::size_t k = 0; k < signatures; ++k) {
      // Near the end, near a block boundary or anywhere.
      std::size_t at = below(size - 3);
      // Starts the signature within the last 133 bytes, around the first window borders. The min
      // keeps small files in range: for 10 bytes below() gives at most 6, so the offset is never
      // negative.
      if (k % 3 == 0) at = size - 4 - below(std::min<std::size_t>(size - 3, 130));
      if (k % 3 == 1 && size > kBlock) at = size - kBlock - 2 + below(4);
      file.replace(at, 4, "PK\x05\x06");
    }
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(size) + " bytes");
    // Worked out from the finished bytes, so signatures that overwrite one another or arise by
    // chance need no special care.
    const std::int64_t expected = PlainWindowRule(file);
    OpenBytes(file);
    if (expected < 0) {
      EXPECT_EQ(ArchiveError, ErrNotZipArchive);
    } else {
      EXPECT_EQ(ArchiveError, 0);
      // The stored position is that of the first byte after the four signature bytes.
      EXPECT_EQ(ZipEndRecordPos, expected + 4);
    }
    ZipClose();
  }
}

TEST_F(ZipDirectoryTest, EndRecordPositionIsSearchedOnceAndReused) {
  ZipBuilder b;
  b.members.push_back(Stored("A.TXT", "alpha"));
  b.members.push_back(Stored("B.TXT", "beta"));
  std::string bytes = b.Build();
  OpenBytes(bytes);
  ASSERT_EQ(ArchiveError, 0);
  // This archive has no comment, so its end record is the last 22 bytes; adding 4 steps over the
  // signature.
  EXPECT_EQ(ZipEndRecordPos, static_cast<std::int32_t>(bytes.size() - 22 + 4));
  EXPECT_EQ(ZipGetArchiveName().str(), "C:\\T.ZIP");
  ZipReadDirectory(list_, specs_);
  ASSERT_EQ(ArchiveError, 0);
  ZipReadDirectory(list_, specs_);  // appends a second time from the same place
  EXPECT_EQ(ArchiveError, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A.TXT", "B.TXT", "A.TXT", "B.TXT"}));
  EXPECT_EQ(list_.count, 4);
}

TEST_F(ZipDirectoryTest, CentralDirectoryWalk) {
  // 2 + 94 + 4 = 100 characters. The list keeps the first 79, while the header still reports 100.
  const std::string name100 = "D/" + std::string(94, 'n') + ".TXT";
  ZipBuilder b;
  b.members.push_back(Stored(name100, "long"));
  // The extra field and the comment follow the name in the directory record. The walk has to step
  // over both by their lengths, or it would not land on the second member's signature.
  b.members.back().extra = std::string(7, 'e');
  b.members.back().comment = "member comment";
  b.members.push_back(Stored("docs/ReadMe.txt", "x"));
  b.members.push_back(Stored("Z.BIN", "zz"));
  OpenBytes(b.Build());
  ASSERT_EQ(ArchiveError, 0);
  ZipReadDirectory(list_, specs_);
  ASSERT_EQ(ArchiveError, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{name100.substr(0, 79), "docs/ReadMe.txt", "Z.BIN"}));
  EXPECT_EQ(list_.head->header.nameLength, 100);
  EXPECT_EQ(list_.count, 3);
  EXPECT_EQ(list_.tail->header.uncompressedSize, 2u);

  // The spec list selects; no match at all gives 19906.
  ZipEntryListFree(list_);
  // Backslash and capitals in the pattern are meant to match docs/ReadMe.txt: letter case and the
  // kind of slash make no difference.
  ASSERT_TRUE(FileSpecListAdd("DOCS\\*.TXT", specs_));
  ASSERT_TRUE(FileSpecListAdd("*.BIN", specs_));
  ZipReadDirectory(list_, specs_);
  EXPECT_EQ(ArchiveError, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"docs/ReadMe.txt", "Z.BIN"}));
  ZipEntryListFree(list_);
  // The old patterns have to go first: NONE.* added beside them would still leave two members
  // selected.
  FileSpecListFree(specs_);
  ASSERT_TRUE(FileSpecListAdd("NONE.*", specs_));
  ZipReadDirectory(list_, specs_);
  EXPECT_EQ(ArchiveError, ErrNoEntryFound);
  EXPECT_EQ(list_.head, nullptr);
}

// Names flagged as UTF-8 (bit 11) are read as code page 437; the same bytes
// without the flag stay as stored. The cut to 79 and the whole length count
// the converted characters, and the spec list sees the converted name.
TEST_F(ZipDirectoryTest, Utf8NamesAreReadAsCodePage437) {
  const std::string oe = "\xC3\xB6";  // ö in UTF-8
  auto utf8 = [](const std::string& name) {
    BuiltMember m = Stored(name, "x");
    // 0x0800 is bit 11 of the general flags, which declares the name to be UTF-8.
    m.flags = 0x0800;
    return m;
  };
  // 80 characters but 160 bytes. If the cut were made before conversion, 79 bytes would end inside
  // a character and leave about half the name.
  std::string long80;
  for (int i = 0; i < 80; ++i) long80 += oe;
  ZipBuilder b;
  // The fourth name goes past the 79-character cut. The last holds a euro sign, which code page
  // 437 lacks, and a byte that is not valid UTF-8; one underscore stands for each. The split
  // literals stop the "e" from being read as another hex digit.
  b.members = {utf8("Gr" + oe +
                    "\xC3\x9F"
                    "e.txt"),
               Stored("Gr" + oe + ".txt", "x"), utf8("docs/" + std::string(74, 'a')), utf8(long80),
               utf8("\xE2\x82\xAC\xFF.txt")};
  OpenBytes(b.Build());
  ASSERT_EQ(ArchiveError, 0);
  ZipReadDirectory(list_, specs_);
  ASSERT_EQ(ArchiveError, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Gr\x94\xE1"
                                               "e.txt",
                                               "Gr" + oe + ".txt", "docs/" + std::string(74, 'a'),
                                               std::string(79, '\x94'), "__.txt"}));
  std::vector<int> lengths;
  for (const ZipEntry* e = list_.head; e; e = e->next) lengths.push_back(e->nameLength);
  // Lengths after conversion and before the cut, hence 80 for the long name. The unflagged second
  // name counts its two raw bytes: 2 + 2 + 4 = 8.
  EXPECT_EQ(lengths, (std::vector<int>{9, 8, 79, 80, 6}));
  // As stored, the first name has 2 + 2 + 2 + 5 = 11 bytes, against 9 characters once converted.
  EXPECT_EQ(list_.head->header.nameLength, 11) << "the header keeps the stored length";

  ZipEntryListFree(list_);
  // 0x99 is the capital of 0x94 in code page 437, so the match ignores case beyond ASCII too. The
  // unflagged name still holds two other bytes there and is not selected.
  ASSERT_TRUE(
      FileSpecListAdd("GR\x99\xE1"
                      "E.TXT",
                      specs_));
  ZipReadDirectory(list_, specs_);
  EXPECT_EQ(ArchiveError, 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"Gr\x94\xE1"
                                              "e.txt"});
}

TEST_F(ZipDirectoryTest, UnknownRecordOrShortDirectoryEndsTheWalk) {
  ZipBuilder b;
  b.members.push_back(Stored("A.TXT", "alpha"));
  b.beforeEnd = std::string("PK\x05\x05", 4) + std::string(6, '\0');  // a digital signature record
  OpenBytes(b.Build());
  ZipReadDirectory(list_, specs_);
  EXPECT_EQ(ArchiveError, ErrBadArchiveData);
  EXPECT_EQ(Names(), std::vector<std::string>{"A.TXT"});  // kept for the caller to free
  ZipEntryListFree(list_);
  ZipClose();

  // A central directory offset that points past the end reads short.
  std::string bytes = ZipBuilder{{Stored("A.TXT", "a")}, "", ""}.Build();
  // The directory offset fills the four bytes that begin 6 before the end when there is no
  // comment. Changing its low byte to 0x7F makes the offset 127.
  bytes[bytes.size() - 6] = '\x7F';
  OpenBytes(bytes, "FAR.ZIP");
  ZipReadDirectory(list_, specs_);
  EXPECT_EQ(ArchiveError, 100);
}

TEST_F(ZipDirectoryTest, CommentHandlerContract) {
  ZipSetCommentHandler(RecordComment);
  ZipBuilder b;
  b.members.push_back(Stored("A.TXT", "alpha"));
  static const char kComment[] = "note \x01\x00 PK\x05\x06 end";
  // The length comes from sizeof less the terminator, 16 bytes, because the text has a zero byte
  // inside that would end a plain C string early. It also carries a signature, which loses to the
  // real one ahead of it in the same window.
  b.comment = std::string(kComment, sizeof kComment - 1);
  OpenBytes(b.Build());
  ArchiveOptionsSet(ArcOptPassComment);
  ZipReadDirectory(list_, specs_);
  ArchiveOptionsClear(ArcOptPassComment);
  ZipEntryListFree(list_);
  // With the option clear the handler is still called, but without a block. That makes one call
  // per read, three in all.
  ZipReadDirectory(list_, specs_);
  ZipClose();
  OpenBytes(ZipBuilder{{Stored("B.TXT", "b")}, "", ""}.Build(), "NOCOM.ZIP");
  ArchiveOptionsSet(ArcOptPassComment);
  ZipEntryListFree(list_);
  ZipReadDirectory(list_, specs_);
  ASSERT_EQ(g_comments.size(), 3u);
  EXPECT_EQ(g_comments[0].archive, "C:\\T.ZIP");
  EXPECT_TRUE(g_comments[0].hadBlock);
  EXPECT_EQ(g_comments[0].comment, b.comment);
  EXPECT_EQ(g_comments[0].length, 16);
  EXPECT_FALSE(g_comments[1].hadBlock);  // option clear: none, 0
  EXPECT_EQ(g_comments[1].length, 0);
  EXPECT_FALSE(g_comments[2].hadBlock);  // no comment: none, 0
  EXPECT_EQ(g_comments[2].length, 0);
}

TEST_F(ZipDirectoryTest, OutOfMemoryForAnEntryOrTheComment) {
  ZipBuilder b;
  for (const char* n : {"A", "B", "C"}) b.members.push_back(Stored(n, n));
  b.comment = "comment";
  OpenBytes(b.Build());
  ArchiveOptionsSet(ArcOptPassComment);
  // Taken with the archive already open, so whatever the open file holds is not counted against
  // the reads.
  const std::size_t before = base::HeapInUse();
  base::FailAllocation(1);  // the comment block
  ZipReadDirectory(list_, specs_);
  EXPECT_EQ(ArchiveError, ErrNoMemory);
  // The comment block is requested before the first entry, so this failure leaves the list empty.
  EXPECT_EQ(list_.head, nullptr);
  base::FailAllocation(3);  // comment, A, then B fails
  ZipReadDirectory(list_, specs_);
  EXPECT_EQ(ArchiveError, ErrNoMemory);
  EXPECT_EQ(Names(), std::vector<std::string>{"A"});
  ZipEntryListFree(list_);
  // Once the entry for A is freed nothing remains, which shows that the comment block was given
  // back after the failed read as well.
  EXPECT_EQ(base::HeapInUse(), before);
}

TEST_F(ZipDirectoryTest, RefusedSearchBlockGivesOutOfMemoryOnOpen) {
  ZipBuilder b;
  b.members.push_back(Stored("A.TXT", "alpha"));
  const std::string bytes = b.Build();
  const std::size_t before = base::HeapInUse();
  {
    SCOPED_TRACE("the request fails");
    base::FailAllocation(1);
    OpenBytes(bytes);
    EXPECT_EQ(ArchiveError, ErrNoMemory);
    // The file had to be opened to be searched, so the failure path must close it again.
    EXPECT_FALSE(ZipFile.IsOpen());
  }
  {
    SCOPED_TRACE("the budget is too small for the block");
    // Leaves 1000 bytes above present use, too few for the search block. The limit ends with this
    // scope, and the same archive then opens normally.
    base::ScopedHeapBudget budget(before + 1000);
    OpenBytes(bytes);
    EXPECT_EQ(ArchiveError, ErrNoMemory);
  }
  EXPECT_EQ(base::HeapInUse(), before);
  OpenBytes(bytes);
  EXPECT_EQ(ArchiveError, 0);
}

TEST_F(ZipDirectoryTest, OpenFailuresAndReadOnlyArchives) {
  // The three codes keep their DOS meanings: 2 for a missing file, 3 for a missing directory and
  // 15 for a drive that does not exist.
  ZipOpen("C:\\MISSING.ZIP");
  EXPECT_EQ(ArchiveError, 2);
  ZipOpen("C:\\NODIR\\X.ZIP");
  EXPECT_EQ(ArchiveError, 3);
  ZipOpen("Q:\\X.ZIP");
  EXPECT_EQ(ArchiveError, 15);

  Write(C("RO.ZIP"), ZipBuilder{{Stored("A", "a")}, "", ""}.Build());
  ASSERT_EQ(dos::Sys().SetAttr("C:\\RO.ZIP", 0x01), 0);
  ZipOpen("C:\\RO.ZIP");
  EXPECT_EQ(ArchiveError, 0);  // read only: nothing is ever written to an archive
  ZipReadDirectory(list_, specs_);
  EXPECT_EQ(ArchiveError, 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"A"});
}

// What Python's zipfile reports for every member: name, method, flags,
// CRC, sizes, DOS time and date, low byte of the external attributes.
std::string ReferenceListing(const std::filesystem::path& zip) {
  // Python gives the time in parts, so the script packs it as DOS does: 13:45:30 becomes 13 * 2048
  // + 45 * 32 + 15 = 28079. It prints orig_filename, the name before zipfile adjusts it.
  const char* script =
      "import sys, zipfile\n"
      "for i in zipfile.ZipFile(sys.argv[1]).infolist():\n"
      "  y, mo, d, h, mi, s = i.date_time\n"
      "  t = h << 11 | mi << 5 | s // 2\n"
      "  dt = (y - 1980) << 9 | mo << 5 | d\n"
      "  print(i.orig_filename, i.compress_type, i.flag_bits, i.CRC, i.compress_size, i.file_size, "
      "t, dt,\n"
      "        i.external_attr & 0xFF)\n";
  int status = 0;
  std::string out =
      RunCapture("python3 -c " + ShellQuote(script) + " " + ShellQuote(zip.string()), &status);
  // This text cannot equal a real listing, so a failed script shows up as a mismatch in the
  // caller.
  return status == 0 ? out : "python failed";
}

std::string OurListing(const ZipEntryList& list) {
  std::ostringstream o;
  for (const ZipEntry* e = list.head; e; e = e->next) {
    const ZipCentralHeader& h = e->header;
    // Fields, order and separators mirror the Python script; a change to one needs the same change
    // in the other.
    o << e->name.str() << ' ' << h.method << ' ' << h.flags << ' ' << h.crc32 << ' '
      << h.compressedSize << ' ' << h.uncompressedSize << ' ' << h.time << ' ' << h.date << ' '
      << (h.externalAttributes & 0xFF) << '\n';
  }
  return o.str();
}

TEST_F(ZipDirectoryTest, RealArchivesAgreeWithAnIndependentReader) {
  FB_REQUIRE("zip");
  FB_REQUIRE("python3");
  const auto src = tmp_ / "src";
  Write(src / "text.txt", std::string(3000, 'a') + "tail\n");
  std::string rnd;
  // Scattered but repeatable bytes. The -n .bin option below keeps zip from compressing this file,
  // which provides the stored member.
  for (int i = 0; i < 5000; ++i) rnd += static_cast<char>((i * 7919 + i / 13) & 0xFF);
  Write(src / "data.bin", rnd);
  Write(src / "empty.txt", "");
  Write(src / "sub" / "deeper" / "n.txt", "nested");
  std::filesystem::create_directories(src / "emptydir");
  const auto zip = C("REAL.ZIP");
  const auto sig = C("SIG.ZIP");
  auto makeZip = [&](const std::filesystem::path& out, const std::string& comment) {
    // The comment reaches zip on standard input. Its file lies beside src, not in it, so it does
    // not become a member.
    Write(tmp_ / "comment", comment);
    return RunCommand("cd " + ShellQuote(src.string()) + " && zip -q -r -n .bin -z " +
                      ShellQuote(out.string()) + " . < " + ShellQuote((tmp_ / "comment").string()));
  };
  ASSERT_EQ(makeZip(zip, "An archive comment\n"), 0);
  // Independent readers take the last signature in the file for the end
  // record, so this one is only read by ours: both lie in the last window,
  // and the first in the window, the real one, wins.
  ASSERT_EQ(makeZip(sig, std::string("Signature PK\x05\x06 inside\n")), 0);

  ZipSetCommentHandler(RecordComment);
  ArchiveOptionsSet(ArcOptPassComment);
  ZipOpen("C:\\REAL.ZIP");
  ASSERT_EQ(ArchiveError, 0);
  ZipReadDirectory(list_, specs_);
  ASSERT_EQ(ArchiveError, 0);
  const std::string listing = OurListing(list_);
  EXPECT_EQ(listing, ReferenceListing(zip));
  bool stored = false, deflated = false, directory = false;
  for (const ZipEntry* e = list_.head; e; e = e->next) {
    // empty.txt and the directories are stored with size 0, so the size test makes sure a stored
    // member with real data was compared.
    stored |= e->header.method == 0 && e->header.uncompressedSize > 0;
    deflated |= e->header.method == 8;
    directory |= (e->header.externalAttributes & 0x10) != 0;
  }
  EXPECT_TRUE(stored && deflated && directory);

  // Opened while REAL.ZIP is still the current archive: a new open needs no close before it.
  ZipOpen("C:\\SIG.ZIP");
  ASSERT_EQ(ArchiveError, 0);
  ZipEntryListFree(list_);
  ZipReadDirectory(list_, specs_);
  ASSERT_EQ(ArchiveError, 0);
  // Both archives come from the same tree and differ in their comment, which the listing leaves
  // out.
  EXPECT_EQ(OurListing(list_), listing);
  ASSERT_EQ(g_comments.size(), 2u);
  EXPECT_EQ(g_comments[0].comment.substr(0, 18), "An archive comment");
  EXPECT_EQ(g_comments[1].comment.substr(0, 20), std::string("Signature PK\x05\x06 inside", 20));

  // Deleting every member leaves an archive of its end record alone.
  ZipClose();
  ASSERT_EQ(RunCommand("cd " + ShellQuote(src.string()) + " && zip -q -d " +
                       ShellQuote(zip.string()) + " '*'"),
            0);
  ZipOpen("C:\\REAL.ZIP");
  ASSERT_EQ(ArchiveError, 0);
  ZipEntryListFree(list_);
  ZipReadDirectory(list_, specs_);
  EXPECT_EQ(ArchiveError, ErrNoEntryFound);
}

TEST_F(ZipDirectoryTest, FiveThousandMembers) {
  FB_REQUIRE("zip");
  FB_REQUIRE("python3");
  const auto src = tmp_ / "many";
  std::filesystem::create_directories(src);
  for (int i = 0; i < 5000; ++i)
    testing_support::WriteFileBytes(src / ("f" + std::to_string(i) + ".txt"), "x");
  const auto zip = C("MANY.ZIP");
  ASSERT_EQ(RunCommand("cd " + ShellQuote(src.string()) + " && zip -q -r " +
                       ShellQuote(zip.string()) + " ."),
            0);
  ZipOpen("C:\\MANY.ZIP");
  ASSERT_EQ(ArchiveError, 0);
  ZipReadDirectory(list_, specs_);
  ASSERT_EQ(ArchiveError, 0);
  EXPECT_EQ(list_.count, 5000);
  // Both listings follow the order of the central directory, so no sorting is needed even though
  // zip may take the files in any order.
  EXPECT_EQ(OurListing(list_), ReferenceListing(zip));
}

}  // namespace
