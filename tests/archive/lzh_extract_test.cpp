#include "archive/lzh/lzh_extract.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/target_dir.h"
#include "archive_writers/lzh_builder.h"
#include "archive_writers/mixed_stream.h"
#include "base/heap.h"
#include "dos/packed_time.h"
#include "lzh_drive.h"
#include "selection_cases.h"

namespace archive {
namespace {

namespace fs = std::filesystem;
using lzh_test::Build;
using lzh_test::Member;
using lzh_test::Stored;
using testing_support::ReadFileBytes;
using testing_support::ShellQuote;

std::string TextOf(std::size_t size, unsigned seed) {
  static const char* const kWords[] = {"Archiv", "Datei", "entpacken",   "der",
                                       "die",    "das",   "Verzeichnis", "und",
                                       "mit",    "LZH",   "\x84nderung", "\xE1"};
  std::mt19937 rng(seed);
  std::string s;
  while (s.size() < size) {
    s += kWords[rng() % 12];
    s += (rng() % 9 == 0) ? "\r\n" : " ";
  }
  s.resize(size);
  return s;
}

// Bytes of every value in repeating structures: compressible, not text.
std::string BinaryOf(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s;
  while (s.size() < size) {
    const unsigned kind = rng() % 3;
    const std::size_t run = 8 + rng() % 200;
    for (std::size_t i = 0; i < run; ++i) {
      s += static_cast<char>(kind == 0 ? i & 0xFF : kind == 1 ? (i * i) >> 2 : rng() & 0x0F);
    }
  }
  s.resize(size);
  return s;
}

std::string RandomOf(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// The contexts the handlers were called with.
std::set<void*> g_contexts;

// The progress calls of a run.
std::vector<std::pair<std::int32_t, std::int32_t>> g_progress;
int g_cancelAt = 0;  // the call that answers false; 0 never
bool RecordProgress(void* context, std::int32_t done, std::int32_t total) {
  g_contexts.insert(context);
  g_progress.emplace_back(done, total);
  return static_cast<int>(g_progress.size()) != g_cancelAt;
}

std::vector<std::string> g_confirmed;
std::string g_refuse;  // the member name the confirm handler refuses
bool Confirm(void* context, LzhHeader& header, const base::PathString& path) {
  g_contexts.insert(context);
  g_confirmed.push_back(path.str());
  return header.name.str() != g_refuse;
}

std::vector<std::string> g_started;
void Started(void* context, char method, const base::PathString& path) {
  g_contexts.insert(context);
  g_started.push_back(std::string(1, method) + " " + path.str());
}

class LzhExtractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLzhUnit();
    ArchiveOptions = 0;
    ArchiveError = 0;
    g_progress.clear();
    g_cancelAt = 0;
    g_confirmed.clear();
    g_contexts.clear();
    g_refuse.clear();
    g_started.clear();
  }
  void TearDown() override {
    LzhClose();
    InitLzhUnit();
    ArchiveOptions = 0;
    ArchiveSetTargetDir("");
    base::ResetHeapControls();
  }

  // Writes the sources and runs make-lzh; false when it fails. Each member
  // as METHOD:LEVEL:STOREDNAME with its content.
  bool MakeLzh(const std::string& archive,
               const std::vector<std::pair<std::string, std::string>>& members) {
    std::string cmd = "TZ=UTC " + testing_support::MakeLzhCommand() + " " +
                      ShellQuote(drive_.Host(archive).string());
    int k = 0;
    for (const auto& [member, content] : members) {
      fs::path src = drive_.Host("src") / std::to_string(k++);
      testing_support::WriteFileBytes(src, content);
      cmd += " " + ShellQuote(member + "=" + src.string());
    }
    int rc = testing_support::RunCommand(cmd + " >/dev/null 2>&1");
    return rc == 0;
  }

  // Opens C:\<archive>, extracts what specs select to C:\OUT and closes.
  std::uint16_t Extract(const std::string& archive, const std::vector<std::string>& specs = {},
                        bool keepPaths = true, const std::string& target = "C:\\OUT") {
    LzhOpen("C:\\" + archive);
    if (ArchiveError != 0) return ArchiveError;
    FileSpecList list;
    FileSpecListInit(list);
    for (const auto& s : specs) EXPECT_TRUE(FileSpecListAdd(s, list));
    ArchiveSetTargetDir(target);
    if (keepPaths) {
      ArchiveOptionsSet(ArcOptKeepPaths);
    } else {
      ArchiveOptionsClear(ArcOptKeepPaths);
    }
    LzhExtractMatching(list);
    const std::uint16_t result = ArchiveError;
    FileSpecListFree(list);
    LzhClose();
    return result;
  }

  std::string Out(const std::string& relative) const {
    return ReadFileBytes(drive_.Host("OUT") / relative);
  }
  bool OutExists(const std::string& relative) const {
    return fs::exists(drive_.Host("OUT") / relative);
  }

  lzh_test::Drive drive_;
};

// make-lzh must be there (else the test is skipped) and must work (else it
// fails).
#define FB_REQUIRE_MAKE_LZH(ok)            \
  do {                                     \
    FB_REQUIRE(testing_support::kMakeLzh); \
    ASSERT_TRUE(ok) << "make-lzh failed";  \
  } while (0)

// -lh0- and -lh1- at header levels 0 and 1, over text, binary, empty,
// incompressible and large inputs, extracted byte for byte.
TEST_F(LzhExtractTest, RoundTripsThroughAnIndependentArchiver) {
  struct Input {
    std::string name;
    std::string content;
  };
  std::vector<Input> inputs = {
      {"TEXT.TXT", TextOf(50000, 1)},
      {"BINARY.BIN", BinaryOf(70000, 2)},
      {"EMPTY.DAT", ""},
      {"NOISE.BIN", RandomOf(5000, 3)},
      {"LARGE.DAT", TextOf(2500000, 4) + BinaryOf(1500000, 5)},
  };
  std::vector<std::pair<std::string, std::string>> members;
  std::vector<std::pair<std::string, const std::string*>> expected;
  for (const char* method : {"-lh0-", "-lh1-"}) {
    for (int level : {0, 1}) {
      const std::string dir = std::string("L") + method[3] + std::to_string(level);
      for (const Input& in : inputs) {
        members.emplace_back(
            std::string(method) + ":" + std::to_string(level) + ":" + dir + "/" + in.name,
            in.content);
        expected.emplace_back(dir + "/" + in.name, &in.content);
      }
    }
  }
  FB_REQUIRE_MAKE_LZH(MakeLzh("ROUND.LZH", members));
  ASSERT_EQ(Extract("ROUND.LZH"), 0);
  for (const auto& [path, content] : expected) {
    std::string got = Out(path);
    EXPECT_EQ(got.size(), content->size()) << path;
    EXPECT_TRUE(got == *content) << path;
  }
}

// Our listing of an archive agrees with the second opinion's.
// -lh5- and -lh1- at header levels 0 and 1 over long mixed streams (text,
// runs, random bytes, repeats) and over text of many lengths around
// multiples of the decoders' rings (4 KB for -lh1-, 8 and 16 KB for -lh5-)
// before a random tail, so that incompressible data meets every phase of
// the rings; extracted byte for byte.
TEST_F(LzhExtractTest, LongMixedStreamsThroughTheRings) {
  using archive_test::Segment;
  std::vector<std::string> inputs = {
      archive_test::MixedStream({{Segment::kText, 300000},
                                 {Segment::kRandom, 70000},
                                 {Segment::kRepeat, 120000},
                                 {Segment::kRun, 40000},
                                 {Segment::kText, 200000},
                                 {Segment::kRandom, 24524},
                                 {Segment::kRepeat, 50000},
                                 {Segment::kText, 250000}},
                                31),
      archive_test::MixedStream({{Segment::kRandom, 9000},
                                 {Segment::kText, 150000},
                                 {Segment::kRun, 70000},
                                 {Segment::kRandom, 30000},
                                 {Segment::kRepeat, 80000}},
                                32),
  };
  const std::string text = TextOf(70000, 33), tail = RandomOf(9000, 34);
  for (std::size_t lap : {4096u, 16384u, 49152u}) {
    for (std::size_t t = lap - 2000; t <= lap + 2000; t += 571)
      inputs.push_back(text.substr(0, t) + tail);
  }
  std::vector<std::pair<std::string, std::string>> members;
  std::vector<std::pair<std::string, const std::string*>> expected;
  for (const char* method : {"-lh5-", "-lh1-"}) {
    for (int level : {0, 1}) {
      const std::string dir = std::string("L") + method[3] + std::to_string(level);
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string name = dir + "/S" + std::to_string(i) + ".BIN";
        members.emplace_back(std::string(method) + ":" + std::to_string(level) + ":" + name,
                             inputs[i]);
        expected.emplace_back(name, &inputs[i]);
      }
    }
  }
  FB_REQUIRE_MAKE_LZH(MakeLzh("LONG.LZH", members));
  ASSERT_EQ(Extract("LONG.LZH"), 0);
  for (const auto& [path, content] : expected) {
    const std::string got = Out(path);
    EXPECT_EQ(got.size(), content->size()) << path;
    EXPECT_TRUE(got == *content) << path;
  }
}

TEST_F(LzhExtractTest, ListingAgreesWithLhasa) {
  FB_REQUIRE("lhasa");
  FB_REQUIRE_MAKE_LZH(MakeLzh("LIST.LZH", {{"-lh1-:0:A.TXT", TextOf(9000, 6)},
                                           {"-lh0-:1:DOCS/B.TXT", TextOf(300, 7)},
                                           {"-lh1-:1:X/Y/C.BIN", BinaryOf(20000, 8)},
                                           {"-lh0-:0:E.TXT", ""}}));
  int status = 0;
  std::string out = testing_support::RunCapture(
      "lhasa v " + ShellQuote(drive_.Host("LIST.LZH").string()), &status);
  ASSERT_EQ(status, 0);
  struct Row {
    std::uint32_t packed, size;
    std::string method, crc, name;
  };
  std::vector<Row> rows;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    std::size_t pct = 0;
    while (pct < w.size() && w[pct].find('%') == std::string::npos) ++pct;
    if (pct < 2 || pct + 6 >= w.size() || w[0] == "Total") continue;
    rows.push_back({static_cast<std::uint32_t>(std::stoul(w[pct - 2])),
                    static_cast<std::uint32_t>(std::stoul(w[pct - 1])), w[pct + 1], w[pct + 2],
                    w[pct + 6]});
  }
  LzhOpen("C:\\LIST.LZH");
  ASSERT_EQ(ArchiveError, 0);
  LzhEntryList list;
  LzhEntryListInit(list);
  FileSpecList all;
  FileSpecListInit(all);
  LzhReadDirectory(list, all);
  ASSERT_EQ(ArchiveError, 0);
  ASSERT_EQ(list.count, rows.size());
  std::size_t i = 0;
  for (LzhEntry* e = list.head; e; e = e->next, ++i) {
    const LzhHeader& h = e->header;
    std::string name = h.name.str();
    for (char& c : name) c = c == '\\' ? '/' : static_cast<char>(std::tolower(c));
    const std::uint32_t ext =
        h.level ? h.dirHeader.size + h.attrHeader.size + h.nameHeader.size + h.commonHeader.size
                : 0;
    char crc[8];
    std::snprintf(crc, sizeof crc, "%04x", h.crc);
    EXPECT_EQ(name, rows[i].name);
    EXPECT_EQ(h.packedSize - ext, rows[i].packed) << name;
    EXPECT_EQ(h.originalSize, rows[i].size) << name;
    EXPECT_EQ(std::string(h.method, 5), rows[i].method) << name;
    EXPECT_EQ(crc, rows[i].crc) << name;
  }
  LzhEntryListFree(list);
}

// The archives of an archiver of the time: the same three files stored and
// packed with -lh1-, checked against the second opinion.
TEST_F(LzhExtractTest, LegacyArchives) {
  FB_REQUIRE(testing_support::kLegacyFixtures);
  const fs::path dir = testing_support::LegacyFixtureDir();
  drive_.Put("LH0.LZH", ReadFileBytes(dir / "LH0.LZH"));
  drive_.Put("LH113.LZH", ReadFileBytes(dir / "LH113.LZH"));
  ASSERT_EQ(Extract("LH0.LZH", {}, true, "C:\\OUT\\LH0"), 0);
  ASSERT_EQ(Extract("LH113.LZH", {}, true, "C:\\OUT\\LH113"), 0);
  for (const char* name : {"TESTDAT1.TXT", "TESTDAT2.TXT", "TESTDAT3.TXT"}) {
    const std::string stored = Out(std::string("LH0/") + name);
    EXPECT_FALSE(stored.empty()) << name;
    EXPECT_TRUE(Out(std::string("LH113/") + name) == stored) << name;
  }
}

TEST_F(LzhExtractTest, LegacyArchivesAgreeWithLhasa) {
  FB_REQUIRE(testing_support::kLegacyFixtures);
  FB_REQUIRE("lhasa");
  const fs::path dir = testing_support::LegacyFixtureDir();
  drive_.Put("LH113.LZH", ReadFileBytes(dir / "LH113.LZH"));
  ASSERT_EQ(Extract("LH113.LZH", {}, true, "C:\\OUT\\LH113"), 0);
  for (const char* name : {"TESTDAT1.TXT", "TESTDAT2.TXT", "TESTDAT3.TXT"}) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    std::string theirs = testing_support::RunCapture(
        "lhasa pq " + ShellQuote((dir / "LH113.LZH").string()) + " " + lower);
    EXPECT_TRUE(theirs == Out(std::string("LH113/") + name)) << name;
  }
}

// Edits the stored CRC-16 of the member at header position pos, keeping the
// header checksum right.
void BumpStoredCrc(std::string& bytes, std::size_t pos) {
  const std::size_t crcAt = pos + 22 + static_cast<unsigned char>(bytes[pos + 21]);
  bytes[crcAt] = static_cast<char>(bytes[crcAt] + 1);
  bytes[pos + 1] = static_cast<char>(bytes[pos + 1] + 1);
}

std::size_t NextHeader(const std::string& bytes, std::size_t pos) {
  auto byte = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
  };
  const std::uint32_t packed =
      byte(pos + 7) | byte(pos + 8) << 8 | byte(pos + 9) << 16 | byte(pos + 10) << 24;
  return pos + byte(pos) + 2 + packed;
}

// A CRC-16 mismatch keeps the written file and ends the run with 19962.
TEST_F(LzhExtractTest, CrcMismatchKeepsTheFile) {
  Member empty = Stored("EMPTY.TXT", "");
  empty.crc = 0x1234;
  drive_.Put("E.LZH", Build({empty}));
  EXPECT_EQ(Extract("E.LZH"), ErrEntryBadCrc);
  EXPECT_TRUE(OutExists("EMPTY.TXT"));
  EXPECT_EQ(Out("EMPTY.TXT"), "");

  const std::string text = TextOf(12000, 9);
  FB_REQUIRE_MAKE_LZH(MakeLzh(
      "CRC.LZH", {{"-lh0-:0:A.TXT", text}, {"-lh1-:1:B.TXT", text}, {"-lh0-:0:C.TXT", text}}));
  const std::string original = ReadFileBytes(drive_.Host("CRC.LZH"));
  for (int member : {0, 1}) {
    std::string bytes = original;
    std::size_t pos = 0;
    for (int k = 0; k < member; ++k) pos = NextHeader(bytes, pos);
    BumpStoredCrc(bytes, pos);
    drive_.Put("CRC.LZH", bytes);
    fs::remove_all(drive_.Host("OUT"));
    EXPECT_EQ(Extract("CRC.LZH"), ErrEntryBadCrc) << member;
    EXPECT_TRUE(Out(member ? "B.TXT" : "A.TXT") == text) << member;
    EXPECT_FALSE(OutExists("C.TXT")) << "the run ends at the bad member";
  }
}

// Methods the -lh0-/-lh1- path does not know end the run with 19960 and
// leave no file; -lh5- goes to its own decoder.
TEST_F(LzhExtractTest, OtherMethods) {
  // -lz5- goes the -lh5- way, whose id check refuses it; -lzs- and -lh4-
  // get an output file on the -lh0-/-lh1- path, which is erased again.
  struct Case {
    const char* method;
    std::uint16_t code;
  } cases[] = {{"-lz5-", ErrUnknownMethod},
               {"-lzs-", ErrEntryUnknownMethod},
               {"-lh4-", ErrEntryUnknownMethod}};
  for (const Case& c : cases) {
    Member m = Stored("ODD.TXT", "odd data");
    m.method = c.method;
    drive_.Put("ODD.LZH", Build({m, Stored("NEXT.TXT", "next")}));
    fs::remove_all(drive_.Host("OUT"));
    EXPECT_EQ(Extract("ODD.LZH"), c.code) << c.method;
    EXPECT_FALSE(OutExists("ODD.TXT")) << c.method;
    EXPECT_FALSE(OutExists("NEXT.TXT")) << c.method;
  }

  const std::string text = TextOf(30000, 10);
  for (const char* method : {"-lh6-", "-lh7-"}) {
    FB_REQUIRE_MAKE_LZH(MakeLzh("M.LZH", {{"-lh0-:0:FIRST.TXT", text},
                                          {std::string(method) + ":1:PACKED.TXT", text},
                                          {"-lh0-:0:LAST.TXT", text}}));
    fs::remove_all(drive_.Host("OUT"));
    EXPECT_EQ(Extract("M.LZH"), ErrEntryUnknownMethod) << method;
    EXPECT_TRUE(Out("FIRST.TXT") == text);
    EXPECT_FALSE(OutExists("PACKED.TXT")) << method;
    EXPECT_FALSE(OutExists("LAST.TXT")) << method;
  }
  // Until the -lh5- decoder is built in, such a member is refused with 9960
  // and no file; with it, the member comes out whole.
  FB_REQUIRE_MAKE_LZH(MakeLzh("M5.LZH", {{"-lh5-:0:FIVE.TXT", text}}));
  fs::remove_all(drive_.Host("OUT"));
  const std::uint16_t code = Extract("M5.LZH");
  if (code == ErrUnknownMethod) {
    EXPECT_FALSE(OutExists("FIVE.TXT"));
  } else {
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Out("FIVE.TXT") == text);
  }
}

// An archive cut anywhere ends with an error and leaves no file for the cut
// member; nothing hangs.
TEST_F(LzhExtractTest, TruncatedArchivesEndWithAnError) {
  const std::string text = TextOf(20000, 11);
  FB_REQUIRE_MAKE_LZH(MakeLzh("CUT.LZH", {{"-lh0-:0:A.TXT", text}, {"-lh1-:1:B.TXT", text}}));
  const std::string whole = ReadFileBytes(drive_.Host("CUT.LZH"));
  const std::size_t second = NextHeader(whole, 0);
  const std::size_t secondData = second + static_cast<unsigned char>(whole[second]) + 2;
  struct Cut {
    const char* what;
    std::size_t size;
    const char* missing;
  } cuts[] = {
      {"inside the first header", 15, "A.TXT"},
      {"inside stored data", 5000, "A.TXT"},
      {"inside the second header", second + 10, "B.TXT"},
      {"at the start of packed data", secondData + 12, "B.TXT"},
      {"inside packed data", (secondData + whole.size()) / 2, "B.TXT"},
      {"two bytes before the end", whole.size() - 3, "B.TXT"},
  };
  for (const Cut& c : cuts) {
    drive_.Put("CUT.LZH", whole.substr(0, c.size));
    fs::remove_all(drive_.Host("OUT"));
    EXPECT_NE(Extract("CUT.LZH"), 0) << c.what;
    EXPECT_FALSE(OutExists(c.missing)) << c.what;
  }
}

// The handler slots: confirm before each member with its output path (false
// skips without an error), entry start with the method character, progress
// after each block; every one gets the context they were installed with.
TEST_F(LzhExtractTest, Handlers) {
  Member a = Stored("A.TXT", std::string(10000, 'a'));
  Member b = Stored("B.TXT", "bee");
  Member c = Stored("C.TXT", "");
  drive_.Put("H.LZH", Build({a, b, c}));
  int context = 0;
  LzhSetHandlers({&context, nullptr, Confirm, Started, RecordProgress});
  g_refuse = "B.TXT";
  fs::create_directory(drive_.Host("OUT"));
  EXPECT_EQ(Extract("H.LZH", {}, false), 0);
  EXPECT_EQ(g_confirmed,
            (std::vector<std::string>{"C:\\OUT\\A.TXT", "C:\\OUT\\B.TXT", "C:\\OUT\\C.TXT"}));
  EXPECT_EQ(g_started, (std::vector<std::string>{"0 C:\\OUT\\A.TXT", "0 C:\\OUT\\C.TXT"}));
  using P = std::pair<std::int32_t, std::int32_t>;
  EXPECT_EQ(g_progress, (std::vector<P>{{4096, 10000}, {8192, 10000}, {10000, 10000}}));
  EXPECT_TRUE(Out("A.TXT") == a.data);
  EXPECT_FALSE(OutExists("B.TXT"));
  EXPECT_TRUE(OutExists("C.TXT"));
  EXPECT_EQ(g_contexts, std::set<void*>{&context});

  // A false progress answer cancels with 2926 and erases the member's file.
  g_refuse.clear();
  g_progress.clear();
  g_cancelAt = 2;
  fs::remove_all(drive_.Host("OUT"));
  fs::create_directory(drive_.Host("OUT"));
  EXPECT_EQ(Extract("H.LZH", {}, false), ErrCancelled);
  EXPECT_EQ(g_progress.size(), 2u);
  EXPECT_FALSE(OutExists("A.TXT"));
  EXPECT_FALSE(OutExists("B.TXT"));
}

// The select handler is asked first, for every member in directory order;
// a member it passes over is never checked, so an unchosen name too long to
// be written does not stop the run, while a chosen one still does.
std::vector<std::string> g_asked;
std::vector<bool> g_answers;
bool Select(void*, const LzhHeader& header) {
  const bool answer = g_answers[g_asked.size()];
  g_asked.push_back(header.name.str());
  return answer;
}

TEST_F(LzhExtractTest, SelectionComesBeforeTheNameRule) {
  const std::string longName = std::string(100, 'x') + ".txt";
  drive_.Put("S.LZH",
             Build({Stored("OK.TXT", "ok"), Stored(longName, "long", 1), Stored("ZZ.TXT", "zz")}));
  LzhSetSelectHandler(Select);
  LzhSetConfirmHandler(Confirm);
  LzhSetEntryStartHandler(Started);

  for (const archive_test::SelectionCase& c : archive_test::SelectionCases()) {
    SCOPED_TRACE(::testing::PrintToString(c.answers));
    fs::remove_all(drive_.Host("OUT"));
    fs::create_directory(drive_.Host("OUT"));
    g_asked.clear();
    g_confirmed.clear();
    g_started.clear();
    g_answers = c.answers;
    EXPECT_EQ(Extract("S.LZH"), c.error);
    std::vector<std::string> confirmed;
    for (const std::string& name : c.written) confirmed.push_back("C:\\OUT\\" + name);
    for (const char* name : {"OK.TXT", "ZZ.TXT"}) {
      const bool listed = std::find(c.written.begin(), c.written.end(), name) != c.written.end();
      EXPECT_EQ(OutExists(name), listed) << name;
    }
    EXPECT_EQ(g_confirmed, confirmed);
    EXPECT_EQ(g_started.size(), c.written.size());
    const std::vector<std::string> all = {"OK.TXT", longName.substr(0, 79), "ZZ.TXT"};
    EXPECT_EQ(g_asked, std::vector<std::string>(all.begin(), all.begin() + c.asked));
  }
}

// An -lh1- output of exactly 4096 bytes is one block: one progress call.
TEST_F(LzhExtractTest, OneBlockOfLh1Output) {
  const std::string data = TextOf(4096, 12);
  FB_REQUIRE_MAKE_LZH(MakeLzh("ONE.LZH", {{"-lh1-:0:ONE.TXT", data}}));
  LzhSetProgressHandler(RecordProgress);
  EXPECT_EQ(Extract("ONE.LZH"), 0);
  using P = std::pair<std::int32_t, std::int32_t>;
  EXPECT_EQ(g_progress, (std::vector<P>{{4096, 4096}}));
  EXPECT_TRUE(Out("ONE.TXT") == data);
}

// Output paths stay below the target: stored directories only with
// keep-paths, a directory member is made or skipped, a name that would be
// cut fails with 19963, and the file gets the stored date and time.
TEST_F(LzhExtractTest, OutputPathsDirectoriesAndTimes) {
  auto withDir = [](std::string dir, std::string name, std::string data) {
    Member m = Stored(std::move(name), std::move(data), 1);
    m.ext = {"\x02" + dir};
    return m;
  };
  Member docs = withDir("DOCS\xFF", "", "");
  docs.method = "-lhd-";
  Member hostile = withDir("..\xFF..\xFF", "UP.TXT", "up");
  Member rooted = Stored("\\ROOT.TXT", "root");
  Member drive = Stored("C:\\DRIVE.TXT", "drive");
  Member nested = withDir(
      "A\xFF"
      "B\xFF",
      "C.TXT", "nested");
  nested.time = 0x7BCF;  // 15:30:30
  nested.date = 0x5821;  // 2024-01-01
  drive_.Put("P.LZH", Build({docs, hostile, rooted, drive, nested}));

  EXPECT_EQ(Extract("P.LZH"), 0);
  EXPECT_TRUE(fs::is_directory(drive_.Host("OUT/DOCS")));
  EXPECT_EQ(Out("UP.TXT"), "up");
  EXPECT_EQ(Out("ROOT.TXT"), "root");
  EXPECT_EQ(Out("DRIVE.TXT"), "drive");
  EXPECT_EQ(Out("A/B/C.TXT"), "nested");
  EXPECT_FALSE(fs::exists(drive_.Host("UP.TXT")));
  struct stat st {};
  ASSERT_EQ(::stat(drive_.Host("OUT/A/B/C.TXT").c_str(), &st), 0);
  EXPECT_EQ(dos::PackHostTime(st.st_mtime, true), (dos::Packed{0x7BCF, 0x5821}));

  fs::remove_all(drive_.Host("OUT"));
  fs::create_directory(drive_.Host("OUT"));
  EXPECT_EQ(Extract("P.LZH", {}, false), 0);
  EXPECT_FALSE(fs::exists(drive_.Host("OUT/DOCS")));
  EXPECT_EQ(Out("C.TXT"), "nested");
  EXPECT_FALSE(fs::exists(drive_.Host("OUT/A")));

  // Target and name together longer than 79 characters.
  Member deep = withDir(std::string(60, 'D') + "\xFF", "LONGNAME.TXT", "deep");
  drive_.Put("L.LZH", Build({deep, Stored("AFTER.TXT", "x")}));
  fs::remove_all(drive_.Host("OUT"));
  EXPECT_EQ(Extract("L.LZH", {}, true, "C:\\OUT\\TARGET"), ErrEntryCreateFailed);
  EXPECT_FALSE(fs::exists(drive_.Host("OUT")));
  // A stored name of 80 characters, listed as its first 79, which would fit.
  drive_.Put("N.LZH", Build({Stored(std::string(80, 'N'), "n")}));
  EXPECT_EQ(Extract("N.LZH", {}, true, ""), ErrEntryCreateFailed);
  EXPECT_FALSE(fs::exists(drive_.Host(std::string(79, 'N'))));
}

// A member named only in its file-name extended header is written under
// that name; one with no file name at all stops the run with 19963 when it
// is chosen (the members before it stay), and is passed over when it is
// not; a directory member (-lhd-) needs no file name.
TEST_F(LzhExtractTest, MembersNamedByTheFileNameHeaderOrNotAtAll) {
  Member named = Stored("", "named", 1);
  named.ext = {"\x01NAMED.TXT", std::string("\x02SUB\xFF", 5)};
  Member dir = Stored("", "", 1);
  dir.method = "-lhd-";
  dir.ext = {
      std::string("\x02"
                  "DIR\xFF",
                  5)};
  Member nameless = Stored("", "lost", 1);
  nameless.ext = {std::string("\x02SUB\xFF", 5)};
  Member bare = Stored("", "bare");
  drive_.Put("E.LZH", Build({named, dir, nameless, Stored("AFTER.TXT", "after")}));
  LzhSetConfirmHandler(Confirm);
  EXPECT_EQ(Extract("E.LZH"), ErrEntryCreateFailed);
  EXPECT_EQ(Out("SUB/NAMED.TXT"), "named");
  EXPECT_TRUE(fs::is_directory(drive_.Host("OUT/DIR")));
  EXPECT_FALSE(OutExists("AFTER.TXT"));
  EXPECT_EQ(g_confirmed, (std::vector<std::string>{"C:\\OUT\\SUB\\NAMED.TXT", "C:\\OUT\\DIR\\"}));
  std::size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(drive_.Host("OUT")))
    files += e.is_regular_file();
  EXPECT_EQ(files, 1u);

  // Level 0 too; passed over by the selection, it stops nothing.
  drive_.Put("B.LZH", Build({bare, Stored("AFTER.TXT", "after")}));
  EXPECT_EQ(Extract("B.LZH"), ErrEntryCreateFailed);
  EXPECT_FALSE(OutExists("AFTER.TXT"));
  LzhSetSelectHandler([](void*, const LzhHeader& h) { return !h.name.empty(); });
  EXPECT_EQ(Extract("B.LZH"), 0);
  EXPECT_EQ(Out("AFTER.TXT"), "after");
}

// Out of memory for a member's buffers gives 8 and no file; a failed
// creation passes 3, 15, 101 and 152 on and turns others into 19963.
TEST_F(LzhExtractTest, MemoryAndCreationFailures) {
  drive_.Put("F.LZH", Build({Stored("A.TXT", "aaa")}));
  for (std::size_t size : {std::size_t{4156}, std::size_t{4096}}) {
    base::FailAllocationsAtLeast(size);
    EXPECT_EQ(Extract("F.LZH"), ErrNoMemory) << size;
    EXPECT_FALSE(OutExists("A.TXT"));
    base::ResetHeapControls();
  }
  EXPECT_EQ(Extract("F.LZH", {}, true, "Q:\\OUT"), 15);
  EXPECT_EQ(Extract("F.LZH", {}, false, "C:\\MISSING\\OUT"), 3);
  testing_support::WriteFileBytes(drive_.Host("OUT/A.TXT"), "old");
  ::chmod(drive_.Host("OUT/A.TXT").c_str(), 0444);
  EXPECT_EQ(Extract("F.LZH"), ErrEntryCreateFailed);
  EXPECT_EQ(Out("A.TXT"), "old");
}

}  // namespace
}  // namespace archive
