/*
 * Builds small ZIP archives in memory, extracts them below a temporary C: drive and checks three
 * things: the error code, the files left on disk and the calls the handlers recorded in g_log.
 * Most tests go through ExtractBytes, which writes the archive, opens it, extracts and closes it
 * again. Two tests drive the units by hand instead, to reach the input readers and to fail a
 * chosen allocation. Handlers, target folder, options and g_log are global state that the fixture
 * sets once per test, so a test that runs several extractions resets what it compares in between.
 */
#include "archive/zip/zip_extract.h"

#include <algorithm>
#include <string>
#include <vector>

#include "archive/zip/zip_input.h"
#include "archive/zip/zip_output.h"
#include "archive_writers/zip_builder.h"
#include "selection_cases.h"
#include "zip_extract_fixture.h"

namespace {

using namespace archive;
using archive_test::BuiltMember;
using archive_test::g_log;
using archive_test::Stored;
using archive_test::ZipBuilder;
using Progress = std::vector<std::pair<std::int32_t, std::int32_t>>;
namespace fs = std::filesystem;

// The bytes alone would repeat every 256 positions; the i / 7 term stretches that to 1792. A block
// of 4096 or 8193 bytes that is lost, doubled or written at the wrong place therefore changes the
// content and not just the length.
std::string Pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 31 + i / 7) & 0xFF);
  return s;
}

// A method-8 member whose Deflate stream is one final stored block.
BuiltMember DeflatedAsStored(const std::string& name, const std::string& bytes) {
  // The block holds at most 65535 bytes, because its length is a 16-bit field followed by its
  // one's complement: 100 bytes give 64 00 9B FF. Align comes first since a stored block's length
  // starts on a byte boundary after the three header bits.
  archive_test::DeflateWriter w;
  w.Bits(1, 1).Bits(0, 2).Align();
  std::string len;
  archive_test::Put16(len, static_cast<std::uint16_t>(bytes.size()));
  archive_test::Put16(len, static_cast<std::uint16_t>(~bytes.size()));
  w.Raw(len + bytes);
  // Stored gets the plain bytes, so what it derives from them still describes the extracted file;
  // only the method and the packed data are replaced.
  BuiltMember m = Stored(name, bytes);
  m.method = 8;
  m.data = w.Finish();
  return m;
}

class ZipExtractDriverTest : public archive_test::ZipExtractTest {};

// Stored data is copied in steps of 4096 bytes with one progress call after each, so 10000 bytes
// report 4096, 8192 and 10000. An empty stored member still reports once, as 0 of 0.
TEST_F(ZipExtractDriverTest, StoredMembersWithProgressAndTimeStamps) {
  ZipBuilder b;
  b.members.push_back(Stored("DOCS/BIG.BIN", Pattern(10000)));
  // DOS keeps the seconds halved: the low five bits hold 21, which stands for 42.
  b.members.back().time = 0x7A35;  // 15:17:42
  b.members.back().date = 0x4F8C;  // 2019-12-12
  b.members.push_back(Stored("EMPTY.TXT", ""));
  std::string bytes = b.Build();
  // Offset 10 is the low byte of the time field, behind the signature and three 16-bit fields.
  bytes[10] = '\x11';  // the local header's own time differs and is not used
  EXPECT_EQ(ExtractBytes(bytes), 0);
  EXPECT_EQ(Read(Out("DOCS/BIG.BIN")), Pattern(10000));
  EXPECT_EQ(Read(Out("EMPTY.TXT")), "");
  EXPECT_EQ(g_log.progress, (Progress{{4096, 10000}, {8192, 10000}, {10000, 10000}, {0, 0}}));
  EXPECT_EQ(g_log.confirmed,
            (std::vector<std::string>{"C:\\OUT\\DOCS\\BIG.BIN", "C:\\OUT\\EMPTY.TXT"}));
  ASSERT_EQ(g_log.started.size(), 2u);
  EXPECT_EQ(g_log.started[0], (std::pair<int, std::string>{0, "C:\\OUT\\DOCS\\BIG.BIN"}));
  EXPECT_EQ(g_log.comments, 1);  // the extraction run reads the directory again

  // The stamp is read back through the DOS layer, so it can be compared in the packed form the
  // directory entry holds.
  dos::File f("C:\\OUT\\DOCS\\BIG.BIN");
  ASSERT_EQ(f.Open(0), 0);
  dos::Packed t;
  ASSERT_EQ(f.GetTime(t), 0);
  EXPECT_EQ(t, (dos::Packed{0x7A35, 0x4F8C}));
}

// Inflated data collects in a ring of 8193 bytes, written when full and once more for the rest.
// 8193 bytes give a single call with no empty one after it, and 8194 give a second call for one
// byte. Unlike a stored member, an empty one reports nothing.
TEST_F(ZipExtractDriverTest, OutputRingWritesWholeBlocks) {
  struct Case {
    std::size_t size;
    Progress progress;
  } cases[] = {
      {0, {}},
      {1, {{1, 1}}},
      {8193, {{8193, 8193}}},
      {8194, {{8193, 8194}, {8194, 8194}}},
      {20000, {{8193, 20000}, {16386, 20000}, {20000, 20000}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // All rounds share the fixture's one log, so calls of the previous size would otherwise be
    // counted here.
    g_log.progress.clear();
    ZipBuilder b;
    b.members.push_back(DeflatedAsStored("R.BIN", Pattern(c.size)));
    EXPECT_EQ(ExtractBytes(b.Build()), 0);
    EXPECT_EQ(Read(Out("R.BIN")), Pattern(c.size));
    EXPECT_EQ(g_log.progress, c.progress);
  }
}

TEST_F(ZipExtractDriverTest, ByteAndBitReaders) {
  // Read a member's data through ZipNextByte and ZipGetBits directly.
  std::string data = "\xA5\x3C\xFF\x01" + Pattern(5000);
  ZipBuilder b;
  b.members.push_back(Stored("X", data));
  Write(C("R.ZIP"), b.Build());
  ZipOpen("C:\\R.ZIP");
  ASSERT_EQ(ArchiveError, 0);
  std::uint8_t inbuf[ZipInBufSize];
  // The readers work on a global pointer that must lead to a buffer before the first byte is read.
  // This one is on the stack, so the pointer is cleared again before the test returns.
  ZipInBuf = inbuf;
  // The data follows the local header's 30 fixed bytes and the one-byte name X.
  ASSERT_EQ(ZipFile.Seek(30 + 1), 0);
  ZipResetInput(static_cast<std::int32_t>(data.size()));
  // Bits are taken from the low end of each byte, and later bytes supply the higher bits of a
  // value. The low half of A5 therefore comes first.
  EXPECT_EQ(ZipGetBits(4), 0x5);
  EXPECT_EQ(ZipGetBits(8), 0xCA);    // 4 high bits of A5, 4 low of 3C
  EXPECT_EQ(ZipGetBits(12), 0xFF3);  // rest of 3C and all of FF
  EXPECT_EQ(ZipGetBits(1), 1);
  EXPECT_EQ(ZipGetBits(7), 0);
  // The five reads above took 4 + 8 + 12 + 1 + 7 = 32 bits, exactly four bytes, so no bits are
  // left over and byte reading goes on at index 4.
  std::size_t n = 4;
  while (!ZipInputEnd && n < data.size()) {
    ZipNextByte();
    ASSERT_EQ(ZipInByte, static_cast<std::uint8_t>(data[n])) << n;
    ++n;
  }
  // The count is that of the latest buffer fill: 5004 bytes arrive as 4096 and then 908.
  EXPECT_EQ(ZipInCount, 5004 - 4096);
  ZipNextByte();  // past the end: the last byte again
  EXPECT_TRUE(ZipInputEnd);
  EXPECT_EQ(ZipInByte, static_cast<std::uint8_t>(data.back()));
  EXPECT_EQ(ArchiveError, 0);
  ZipInBuf = nullptr;
}

TEST_F(ZipExtractDriverTest, HandlersDecideAndCancel) {
  ZipBuilder b;
  b.members.push_back(DeflatedAsStored("ONE.BIN", Pattern(30000)));
  b.members.push_back(Stored("TWO.TXT", "two"));
  const std::string bytes = b.Build();

  // Declining a member is no error: the run goes on to ask about the next one, and since nothing
  // gets written even the target folder is not made.
  g_log.confirmAnswer = false;
  EXPECT_EQ(ExtractBytes(bytes), 0);
  EXPECT_EQ(g_log.confirmed.size(), 2u);
  EXPECT_TRUE(g_log.started.empty());
  EXPECT_FALSE(fs::exists(Out()));

  g_log = archive_test::HandlerLog{};
  // The handler answers false once the log holds more entries than cancelAfter, and it logs before
  // it answers. The refused call is thus the last entry, here 16386.
  g_log.cancelAfter = 1;  // the second progress call answers false
  EXPECT_EQ(ExtractBytes(bytes), ErrCancelled);
  EXPECT_EQ(g_log.progress, (Progress{{8193, 30000}, {16386, 30000}}));
  EXPECT_FALSE(fs::exists(Out("ONE.BIN")));
  EXPECT_FALSE(fs::exists(Out("TWO.TXT")));  // the run ends with the cancelled member

  g_log = archive_test::HandlerLog{};
  g_log.cancelAfter = 0;
  // The same cancelling for the stored path, whose first report comes at 4096. The constant bytes
  // were built earlier and keep the deflated member for the last run.
  b.members[0] = Stored("ONE.BIN", Pattern(30000));
  EXPECT_EQ(ExtractBytes(b.Build()), ErrCancelled);
  EXPECT_EQ(g_log.progress, (Progress{{4096, 30000}}));
  EXPECT_FALSE(fs::exists(Out("ONE.BIN")));

  // No handlers at all.
  InitZipUnit();
  // Without a confirm handler members are extracted, and without a progress handler nothing
  // cancels.
  EXPECT_EQ(ExtractBytes(bytes), 0);
  EXPECT_EQ(Read(Out("TWO.TXT")), "two");
}

TEST_F(ZipExtractDriverTest, FailureTable) {
  // Applies one change to M.TXT before the archive is built. The untouched NEXT.TXT behind it
  // shows whether the run went on.
  auto with = [](auto change) {
    BuiltMember m = Stored("M.TXT", "member data");
    change(m);
    ZipBuilder b;
    b.members.push_back(m);
    b.members.push_back(Stored("NEXT.TXT", "next"));
    return b.Build();
  };
  std::string badLocal = with([](BuiltMember&) {});
  badLocal[0] = 'X';  // the local signature is skipped unchecked
  // The archive ends with the 22-byte end record, before it the 5-byte name, and before that the
  // central header, whose last four bytes are the local header offset. The byte changed is the
  // highest of the four, turning offset 0 into 0x7F000000.
  std::string farLocal = ZipBuilder{{Stored("M.TXT", "m")}, "", ""}.Build();
  farLocal[farLocal.size() - 22 - 5 - 1] = '\x7F';  // local header offset far beyond the end

  struct Case {
    const char* what;
    std::string bytes;
    std::uint16_t code;
    // Whether M.TXT exists after the run. Only the low byte of the version counts against the
    // limit of 20: 0x0314 has 0x14, which is 20, and passes, while 21 is refused before a file
    // appears.
    bool fileKept;
  } cases[] = {
      {"version 2.0 is extracted", with([](BuiltMember& m) { m.version = 20; }), 0, true},
      {"version 2.1", with([](BuiltMember& m) { m.version = 21; }), ErrEntryUnknownMethod, false},
      {"version high byte is the host", with([](BuiltMember& m) { m.version = 0x0314; }), 0, true},
      {"method 7", with([](BuiltMember& m) { m.method = 7; }), ErrEntryUnknownMethod, false},
      {"method 9", with([](BuiltMember& m) { m.method = 9; }), ErrEntryUnknownMethod, false},
      {"method 12", with([](BuiltMember& m) { m.method = 12; }), ErrEntryUnknownMethod, false},
      {"encrypted", with([](BuiltMember& m) { m.flags = 1; }), ErrEntryEncrypted, false},
      {"bad CRC keeps the file", with([](BuiltMember& m) { m.crc ^= 1; }), ErrEntryBadCrc, true},
      {"local signature unchecked", badLocal, 0, true},
      {"local header beyond the end", farLocal, 100, false},
      {"stored data past the end of the archive", with([](BuiltMember& m) {
         // Both sizes claim 100000 bytes where 11 are present, so copying runs through the headers
         // that follow and hits the end of the archive.
         m.centralCompressedSize = 100000;
         m.size = 100000;
       }),
       100, false},
      {"damaged deflate stream", with([](BuiltMember& m) {
         m.method = 8;
         // The low three bits of 07 are all set: one marks the final block, the other two give
         // type 3, which Deflate reserves.
         m.data = "\x07\x00";  // block type 3
       }),
       ErrBadArchiveData, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A file left by the previous row would pass for one this row kept.
    fs::remove_all(Out());
    EXPECT_EQ(ExtractBytes(c.bytes), c.code);
    EXPECT_EQ(fs::exists(Out("M.TXT")), c.fileKept);
    // The checksum can be judged only after the last byte, so the file is complete by then and
    // stays, unlike one whose data breaks off.
    if (c.code == ErrEntryBadCrc) {
      EXPECT_EQ(Read(Out("M.TXT")), "member data");
    }
    EXPECT_EQ(fs::exists(Out("NEXT.TXT")), c.code == 0);  // a failure ends the run
  }
}

TEST_F(ZipExtractDriverTest, CreationFailures) {
  const std::string bytes = ZipBuilder{{Stored("SUB/F.TXT", "new")}, "", ""}.Build();
  ArchiveSetTargetDir("Q:\\OUT");
  EXPECT_EQ(ExtractBytes(bytes), 15);
  ArchiveSetTargetDir("C:\\OUT");
  // With paths dropped, the target folder is no longer created on demand, so a missing one fails
  // with 3. It also makes SUB/F.TXT land directly on the F.TXT written below.
  ArchiveOptionsClear(ArcOptKeepPaths);
  ArchiveSetTargetDir("C:\\NOWHERE\\DEEP");
  EXPECT_EQ(ExtractBytes(bytes), 3);
  ArchiveSetTargetDir("C:\\OUT");
  Write(Out("F.TXT"), "old");
  ASSERT_EQ(dos::Sys().SetAttr("C:\\OUT\\F.TXT", 0x01), 0);
  EXPECT_EQ(ExtractBytes(bytes), ErrEntryCreateFailed);  // 5 becomes 19963
  EXPECT_EQ(Read(Out("F.TXT")), "old");
}

// A member that fails while decoding must leave an existing file of its name as it was; the old
// content may go only once the new data has been decoded. The second run shows that a good member
// does replace it.
TEST_F(ZipExtractDriverTest, ReplacedFileSurvivesAFailedMember) {
  Write(Out("M.TXT"), "precious");
  BuiltMember m = Stored("M.TXT", "");
  m.method = 8;
  m.data = "\x07\x00";
  EXPECT_EQ(ExtractBytes(ZipBuilder{{m}, "", ""}.Build()), ErrBadArchiveData);
  EXPECT_EQ(Read(Out("M.TXT")), "precious");
  EXPECT_EQ(ExtractBytes(ZipBuilder{{Stored("M.TXT", "replaced")}, "", ""}.Build()), 0);
  EXPECT_EQ(Read(Out("M.TXT")), "replaced");
}

TEST_F(ZipExtractDriverTest, MemoryShortage) {
  // The member uses method 8 because a stored one needs no Deflate window, and the third round
  // would have nothing to fail.
  const std::string bytes = ZipBuilder{{DeflatedAsStored("M.BIN", Pattern(100))}, "", ""}.Build();
  Write(C("A.ZIP"), bytes);
  // The output buffer, the input buffer, the Deflate window.
  for (std::size_t k : {1, 2, 3}) {
    SCOPED_TRACE(k);
    ZipOpen("C:\\A.ZIP");
    ASSERT_EQ(ArchiveError, 0);
    FileSpecList none;
    FileSpecListInit(none);
    ZipEntryList list;
    ZipEntryListInit(list);
    ZipReadDirectory(list, none);
    ASSERT_EQ(ArchiveError, 0);
    // Opening the archive and reading its directory come first, so that the count starts at the
    // allocations of the extraction itself. ExtractBytes would run all of it in one go.
    base::FailAllocation(k);
    ZipExtractList(list);
    base::ResetHeapControls();
    EXPECT_EQ(ArchiveError, ErrNoMemory);
    EXPECT_FALSE(fs::exists(Out("M.BIN")));
    ZipEntryListFree(list);
    ZipClose();
  }
}

// A name ending in a slash makes a directory. It is confirmed like a file while paths are kept,
// and is passed over without a question when they are dropped.
TEST_F(ZipExtractDriverTest, DirectoryMembers) {
  ZipBuilder b;
  b.members.push_back(Stored("DOCS/", ""));
  b.members.push_back(Stored("DOCS/EMPTY/", ""));
  b.members.push_back(Stored("DOCS/A.TXT", "a"));
  const std::string bytes = b.Build();
  EXPECT_EQ(ExtractBytes(bytes), 0);
  EXPECT_TRUE(fs::is_directory(Out("DOCS/EMPTY")));
  EXPECT_EQ(Read(Out("DOCS/A.TXT")), "a");
  EXPECT_EQ(g_log.confirmed.size(), 3u);
  EXPECT_EQ(g_log.progress.size(), 1u);  // only the file has data

  fs::remove_all(Out());
  fs::create_directories(Out());  // without kept paths no directory is made, the target neither
  g_log = archive_test::HandlerLog{};
  ArchiveOptionsClear(ArcOptKeepPaths);
  EXPECT_EQ(ExtractBytes(bytes), 0);
  EXPECT_EQ(g_log.confirmed, std::vector<std::string>{"C:\\OUT\\A.TXT"});
  EXPECT_EQ(Read(Out("A.TXT")), "a");
  EXPECT_FALSE(fs::exists(Out("DOCS")));
  EXPECT_TRUE(g_log.started.size() == 1 && g_log.started[0].second == "C:\\OUT\\A.TXT");
}

TEST_F(ZipExtractDriverTest, NamesThatDoNotFitAreNotCut) {
  const std::string long100(100, 'L');
  EXPECT_EQ(ExtractBytes(ZipBuilder{{Stored(long100, "x")}, "", ""}.Build()), ErrEntryCreateFailed);
  ArchiveSetTargetDir("C:\\" + std::string(70, 'T'));
  EXPECT_EQ(ExtractBytes(ZipBuilder{{Stored("ABCDEFGH.TXT", "x")}, "", ""}.Build()),
            ErrEntryCreateFailed);
  ArchiveSetTargetDir("C:\\OUT");
  ArchiveOptionsClear(ArcOptKeepPaths);
  EXPECT_EQ(ExtractBytes(ZipBuilder{{Stored("D/" + std::string(65, 'B'), "x")}, "", ""}.Build()),
            ErrEntryCreateFailed);
  // The length is checked before the confirm handler is asked and before the target folder is
  // made.
  EXPECT_TRUE(g_log.confirmed.empty());
  EXPECT_FALSE(fs::exists(Out()));
  std::size_t files = 0;
  // Walks the whole temporary folder, since a shortened name could have ended up anywhere in it.
  for (auto& e : fs::recursive_directory_iterator(tmp_.path())) {
    if (e.is_regular_file() && e.path().extension() != ".ZIP") ++files;
  }
  EXPECT_EQ(files, 0u);
}

// The select handler is asked first, for every member in directory order;
// a member it passes over is never checked, so an unchosen name too long to
// be written does not stop the run, while a chosen one still does.
TEST_F(ZipExtractDriverTest, SelectionComesBeforeTheNameRule) {
  // Static, because the handler below is a lambda without captures and can reach only variables of
  // static storage.
  static std::vector<std::string> asked;
  static std::vector<bool> answers;
  ZipSetSelectHandler([](void*, const ZipCentralHeader&, const base::PathString& name) {
    // The number of names asked so far picks the answer, so each case needs an answer for every
    // member it reaches.
    const bool answer = answers[asked.size()];
    asked.push_back(name.str());
    return answer;
  });
  const std::string longName = std::string(200, 'x') + ".txt";
  const std::string bytes =
      ZipBuilder{{Stored("OK.TXT", "ok"), Stored(longName, "long"), Stored("ZZ.TXT", "zz")}, "", ""}
          .Build();

  for (const archive_test::SelectionCase& c : archive_test::SelectionCases()) {
    SCOPED_TRACE(::testing::PrintToString(c.answers));
    fs::remove_all(Out());
    g_log = archive_test::HandlerLog{};
    asked.clear();
    answers = c.answers;
    EXPECT_EQ(ExtractBytes(bytes), c.error);
    std::vector<std::string> confirmed;
    for (const std::string& name : c.written) confirmed.push_back("C:\\OUT\\" + name);
    for (const char* name : {"OK.TXT", "ZZ.TXT"}) {
      const bool listed = std::find(c.written.begin(), c.written.end(), name) != c.written.end();
      EXPECT_EQ(fs::exists(Out(name)), listed) << name;
    }
    EXPECT_EQ(g_log.confirmed, confirmed);
    EXPECT_EQ(g_log.started.size(), c.written.size());
    // The handler sees the long name cut to 79 characters, although it has 204. A run that stops
    // early has asked only the first c.asked names.
    const std::vector<std::string> all = {"OK.TXT", longName.substr(0, 79), "ZZ.TXT"};
    EXPECT_EQ(asked, std::vector<std::string>(all.begin(), all.begin() + c.asked));
  }
}

// Every file below the temporary folder, except the archives.
std::vector<fs::path> FilesBelow(const fs::path& root) {
  std::vector<fs::path> v;
  for (auto& e : fs::recursive_directory_iterator(root)) {
    // A symbolic link whose target is missing is listed as well, because is_directory follows the
    // link and finds no directory.
    if (!e.is_directory() && e.path().extension() != ".ZIP")
      v.push_back(fs::relative(e.path(), root));
  }
  return v;
}

// A name that Python's zipfile stores as UTF-8 (it sets bit 11 for every
// name beyond ASCII) is written under its code page 437 form, which the DOS
// layer gives the host as the same UTF-8 name: the file on disk reads as
// the user typed it into the archive.
TEST_F(ZipExtractDriverTest, Utf8NamesAreWrittenUnderTheirOwnName) {
  FB_REQUIRE("python3");
  const fs::path zip = C("U.ZIP");
  const char* script =
      "import sys, zipfile\n"
      "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
      "  z.writestr('Gr\\u00f6\\u00dfe.txt', 'umlaut')\n"
      "  z.writestr('Ordner/\\u00c4rger.txt', 'dir')\n"
      "  z.writestr('\\u20ac.txt', 'euro')\n"
      "print(' '.join(str(i.flag_bits & 0x800) for i in "
      "zipfile.ZipFile(sys.argv[1]).infolist()))\n";
  int status = 0;
  const std::string flags =
      testing_support::RunCapture("python3 -c " + testing_support::ShellQuote(script) + " " +
                                      testing_support::ShellQuote(zip.string()),
                                  &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(flags, "2048 2048 2048\n") << "python marks the names as UTF-8";

  EXPECT_EQ(ExtractFile("U.ZIP"), 0);
  // 94, E1 and 8E are the code page 437 bytes of the three German letters; the euro sign has none
  // there and becomes an underscore. The first literal is split because the e after \xE1 would be
  // read as another hex digit.
  EXPECT_EQ(g_log.confirmed,
            (std::vector<std::string>{"C:\\OUT\\Gr\x94\xE1"
                                      "e.txt",
                                      "C:\\OUT\\Ordner\\\x8Erger.txt", "C:\\OUT\\_.txt"}));
  EXPECT_EQ(Read(Out("Gr\u00f6\u00dfe.txt")), "umlaut");
  EXPECT_EQ(Read(Out("Ordner/\u00c4rger.txt")), "dir");
  EXPECT_EQ(Read(Out("_.txt")), "euro");
  // Exactly three, so no member was also written under a second spelling.
  EXPECT_EQ(FilesBelow(Out()).size(), 3u);
}

TEST_F(ZipExtractDriverTest, HostileNamesStayBelowTheTarget) {
  fs::create_directories(Out());
  // The link leads out of the target folder to a file that does not exist. Extracting LINK.TXT
  // must not create that file by writing through the link.
  fs::create_symlink(tmp_ / "outside.txt", Out("LINK.TXT"));
  const char* names[] = {
      "../EVIL1",     "..\\EVIL2",     "/EVIL3",        "\\C:\\EVIL4", "C:\\..\\EVIL5",
      "/\\/EVIL6",    "A/../../EVIL7", "S/../../../E8", "C:EVIL9",     "D:\\EVIL10",
      "..",           "X/..",          "...\\EVIL11",   ".. \\EVIL12", "CON",
      "LPT1.TXT",     "AUX/X",         "A:B",           "NUL",         "LINK.TXT",
      "C:/D:/../E13", "\\\\SRV\\E14",  "..\\..\\",      "X/CON/Y",
  };
  for (bool keep : {true, false}) {
    ArchiveOptions = keep ? ArcOptKeepPaths : 0;
    for (const char* n : names) {
      // The result is ignored on purpose: some of these names may fail, and what counts is where
      // files end up.
      ExtractBytes(ZipBuilder{{Stored(n, "evil")}, "", ""}.Build());
    }
  }
  for (const auto& p : FilesBelow(tmp_.path())) {
    // A prefix test: rfind from position 0 finds the text only at the very start. The C: drive is
    // the folder c here.
    EXPECT_EQ(p.string().rfind("c/OUT/", 0), 0u) << p;
  }
  EXPECT_TRUE(fs::exists(Out("EVIL1")));  // confined, not refused
  EXPECT_TRUE(fs::exists(Out("EVIL7")));
  EXPECT_FALSE(fs::exists(tmp_ / "outside.txt"));
  EXPECT_FALSE(fs::exists(tmp_ / "d" / "EVIL10"));
}

}  // namespace
