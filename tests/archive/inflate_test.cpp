/*
 * Checks the Deflate decoder through whole extraction runs: a stream, built bit by bit or by a
 * real archiver, goes into a ZIP, the ZIP is extracted, and the result code and the files left
 * behind are compared. The helpers at the top write code lengths, symbols and stored blocks, and
 * the fixture wraps one stream as one member and runs it. Later tests extract archives of zip, 7z
 * and Python, and damaged ones. The progress log and the heap controls outlive a run, so a test
 * that sets them resets them before its next run.
 */
#include "archive/zip/inflate.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "archive_writers/zip_builder.h"
#include "zip_extract_fixture.h"

namespace {

using namespace archive;
using archive_test::BuiltMember;
using archive_test::CanonicalCodes;
using archive_test::DeflateWriter;
using archive_test::g_log;
using archive_test::ZipBuilder;
using testing_support::RunCommand;
using testing_support::ShellQuote;
namespace fs = std::filesystem;

// Pseudo-random bytes that depend only on n and seed, so a shorter pattern is a prefix of a longer
// one with the same seed. Each byte is bits 23 to 30 of the generator's state, since the low bits
// of such a generator repeat with short periods.
std::string Pattern(std::size_t n, unsigned seed = 7) {
  std::string s(n, '\0');
  std::uint32_t x = seed;
  for (auto& c : s) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 23);
  return s;
}

// A dynamic block header with nl literal/length and nd distance lengths,
// sent through a code-length code of the given lengths as the given
// sequence of (symbol, extra value, extra bits).
void DynamicHeader(DeflateWriter& w, bool final, int nl, int nd, const std::vector<int>& cl,
                   const std::vector<std::tuple<int, int, int>>& seq) {
  w.DynamicHeader(final, nl, nd, cl);
  auto codes = CanonicalCodes(cl);
  for (auto [sym, extra, bits] : seq) {
    w.Code(codes[static_cast<std::size_t>(sym)], cl[static_cast<std::size_t>(sym)]);
    // Only the repeat symbols carry extra bits: (16, 3, 2) repeats the previous length 3 + 3 = 6
    // times, (18, 127, 7) sends 11 + 127 = 138 zeros.
    if (bits) w.Bits(static_cast<std::uint32_t>(extra), bits);
  }
}

// The same with every length sent plainly through a code-length code in
// which the symbols 0 to 15 have four bits each.
void DynamicHeader(DeflateWriter& w, bool final, const std::vector<int>& lit,
                   const std::vector<int>& dist) {
  // Sixteen codes of four bits fill the code space exactly (16 / 16), so the code is complete and
  // any length from 0 to 15 can be sent.
  std::vector<int> cl(19, 0);
  for (int i = 0; i < 16; ++i) cl[static_cast<std::size_t>(i)] = 4;
  std::vector<std::tuple<int, int, int>> seq;
  // Literal/length and distance lengths form one sequence, in this order; the counts in the header
  // tell the decoder where to split it.
  for (int l : lit) seq.emplace_back(l, 0, 0);
  for (int l : dist) seq.emplace_back(l, 0, 0);
  DynamicHeader(w, final, static_cast<int>(lit.size()), static_cast<int>(dist.size()), cl, seq);
}

// n code lengths, all 0 (unused) but those in set. Each symbol must be below n, as the index is
// not checked; n is 257 when the end-of-block symbol 256 is the last one, 258 when length symbol
// 257 is needed too.
std::vector<int> Lengths(int n, std::initializer_list<std::pair<int, int>> set) {
  std::vector<int> v(static_cast<std::size_t>(n), 0);
  for (auto [sym, len] : set) v[static_cast<std::size_t>(sym)] = len;
  return v;
}

// Writes sym in the canonical code that lengths define. The lengths must be those sent in the
// block's header, or the decoder reads other symbols.
void Symbol(DeflateWriter& w, const std::vector<int>& lengths, int sym) {
  w.Code(CanonicalCodes(lengths)[static_cast<std::size_t>(sym)],
         lengths[static_cast<std::size_t>(sym)]);
}

// One stored block in a writer of its own. It begins and ends on a byte boundary, so blocks can be
// joined as strings and a Huffman block can follow one. nlenXor flips bits of the length's
// complement: for 0x1234 the complement is 0xEDCB, and with nlenXor 1 it becomes 0xEDCA. The
// length has 16 bits, so bytes must stay below 65,536.
std::string StoredBlock(bool final, const std::string& bytes, std::uint16_t nlenXor = 0) {
  DeflateWriter w;
  w.Bits(final, 1).Bits(0, 2).Align();
  std::string h;
  archive_test::Put16(h, static_cast<std::uint16_t>(bytes.size()));
  archive_test::Put16(h, static_cast<std::uint16_t>(~bytes.size() ^ nlenXor));
  w.Raw(h + bytes);
  return w.Finish();
}

// Reaches the decoder the way a real archive does, so the tests see what a caller sees: the run's
// code and whether OUT.BIN exists.
class InflateTest : public archive_test::ZipExtractTest {
 protected:
  // Extracts a method-8 member holding stream, whose CRC is that of expected.
  // declared: the uncompressed size in the directory, by default that of
  // the expected bytes.
  std::uint16_t Inflate(const std::string& stream, const std::string& expected,
                        std::int64_t declared = -1) {
    BuiltMember m = archive_test::Stored("OUT.BIN", expected);
    m.method = 8;
    m.data = stream;
    if (declared >= 0) m.size = static_cast<std::uint32_t>(declared);
    // A file left by the run before would otherwise pass for output of this one.
    fs::remove_all(Out());
    return ExtractBytes(ZipBuilder{{m}, "", ""}.Build());
  }
};

TEST_F(InflateTest, HandBuiltStreams) {
  // The two bytes of this length differ (0x34, 0x12), so reading them in the wrong order would
  // show.
  const std::string p4660 = Pattern(0x1234);
  const std::string p32768 = Pattern(32768);
  // Both codes are complete, 1/2 + 1/4 + 1/4 = 1. In allLit 'a' is 0, 'b' is 10 and 256 is 11; in
  // litLen 256 is 10 and 257, a match of length 3, is 11.
  const auto allLit = Lengths(257, {{'a', 1}, {'b', 2}, {256, 2}});
  const auto litLen = Lengths(258, {{'a', 1}, {256, 2}, {257, 2}});

  // A case holds a function, not a stream, so that each stream is built under its own trace. out
  // matters only when code is 0.
  struct Case {
    const char* what;
    std::function<std::string()> stream;
    std::uint16_t code;
    std::string out;
  } cases[] = {
      {"a final stored block of length 0", [] { return StoredBlock(true, ""); }, 0, ""},
      {"stored data starts at the byte after the header bits",
       [] {
         DeflateWriter w;
         // 3 header bits, 8 for 'A' and 7 for the end of block make 18; the next header brings
         // them to 21, so Align skips 3 bits and the length starts at byte 3.
         w.Bits(0, 1).Bits(1, 2).FixedLiteral('A').FixedLiteral(256);
         w.Bits(1, 1).Bits(0, 2).Align();
         // The explicit size 4 keeps the zero byte, at which a plain C string would end.
         return w.Raw(std::string("\x02\x00\xFD\xFF", 4) + "BC").Finish();
       },
       0, "ABC"},
      {"LEN 0x1234 with NLEN 0xEDCB", [&] { return StoredBlock(true, p4660); }, 0, p4660},
      {"NLEN 0xEDCA", [&] { return StoredBlock(true, p4660, 1); }, ErrBadArchiveData, ""},
      {"block type 3", [] { return std::string("\x07", 1); }, ErrBadArchiveData, ""},
      {"block type 3 after a good block",
       [] { return StoredBlock(false, "ok") + std::string("\x07", 1); }, ErrBadArchiveData, ""},
      {"fixed literal/length symbol 286",
       [] {
         // The fixed code assigns bits to 286 and 287 though they stand for no length, so the
         // symbol itself has to be refused, not an unknown code.
         return DeflateWriter().Bits(1, 1).Bits(1, 2).FixedLiteral('A').FixedLiteral(286).Finish();
       },
       ErrBadArchiveData, ""},
      {"fixed literal/length symbol 287",
       [] { return DeflateWriter().Bits(1, 1).Bits(1, 2).FixedLiteral(287).Finish(); },
       ErrBadArchiveData, ""},
      {"fixed distance symbol 30",
       [] {
         return DeflateWriter()
             .Bits(1, 1)
             .Bits(1, 2)
             .FixedLiteral('A')
             .FixedLiteral(257)
             .FixedDistance(30)
             .Finish();
       },
       ErrBadArchiveData, ""},
      {"HLIT 30",
       [] {
         // 257 + 30 = 287 literal/length codes, one more than the 286 allowed.
         return DeflateWriter().Bits(1, 1).Bits(2, 2).Bits(30, 5).Bits(0, 5).Bits(0, 4).Finish();
       },
       ErrBadArchiveData, ""},
      {"HDIST 30",
       [] {
         // 1 + 30 = 31 distance codes, one more than the 30 allowed.
         return DeflateWriter().Bits(1, 1).Bits(2, 2).Bits(0, 5).Bits(30, 5).Bits(0, 4).Finish();
       },
       ErrBadArchiveData, ""},
      {"no distance code, literals only",
       [&] {
         DeflateWriter w;
         // The header cannot announce zero distance codes, so a block without any sends a single
         // length of 0.
         DynamicHeader(w, true, allLit, {0});
         for (int s : {97, 98, 97, 256}) Symbol(w, allLit, s);
         return w.Finish();
       },
       0, "aba"},
      {"a length in a block without distance codes",
       [&] {
         DeflateWriter w;
         DynamicHeader(w, true, litLen, {0});
         Symbol(w, litLen, 'a');
         Symbol(w, litLen, 257);
         // Bits still follow the length symbol, so the input has not simply run out where the
         // distance is wanted.
         return w.Bits(0, 8).Finish();
       },
       ErrBadArchiveData, ""},
      {"a single distance code of length 1",
       [&] {
         DeflateWriter w;
         DynamicHeader(w, true, litLen, {1});
         Symbol(w, litLen, 'a');
         Symbol(w, litLen, 257);
         // The lone code 0 is distance symbol 0, distance 1: three copies of 'a' follow the
         // literal. A distance code with one symbol is accepted although half its code space is
         // empty.
         w.Code(0, 1);
         Symbol(w, litLen, 256);
         return w.Finish();
       },
       0, "aaaa"},
      {"the unused code of a one-code distance code",
       [&] {
         DeflateWriter w;
         DynamicHeader(w, true, litLen, {1});
         Symbol(w, litLen, 'a');
         Symbol(w, litLen, 257);
         // Bit 1 is the empty half of that code and belongs to no symbol.
         w.Code(1, 1);
         return w.Bits(0, 8).Finish();
       },
       ErrBadArchiveData, ""},
      {"repeat 16 as the first code length repeats 0",
       [] {
         // Code-length code: 16 one bit, 0 two bits, 1 three bits, 2 unused filler.
         std::vector<int> cl(19, 0);
         // 1/2 + 1/4 + 1/8 + 1/8 = 1: without the filler the code would be incomplete.
         cl[16] = 1;
         cl[0] = 2;
         cl[1] = 3;
         cl[2] = 3;
         std::vector<std::tuple<int, int, int>> seq;
         seq.emplace_back(16, 3, 2);  // six zeros for symbols 0..5
         // With the first one, 16 repeats of 6 give the 96 zeros for symbols 0 to 95.
         for (int i = 0; i < 15; ++i) seq.emplace_back(16, 3, 2);
         seq.emplace_back(0, 0, 0);  // 96
         seq.emplace_back(1, 0, 0);  // 'a'
         seq.emplace_back(0, 0, 0);
         // 26 * 6 = 156 zeros for symbols 99 to 254; the single zeros on either side cover 98 and
         // 255, which brings the total to exactly 257.
         for (int i = 0; i < 26; ++i) seq.emplace_back(16, 3, 2);
         seq.emplace_back(0, 0, 0);  // 98..255
         seq.emplace_back(1, 0, 0);  // 256
         seq.emplace_back(0, 0, 0);  // the one distance length
         DeflateWriter w;
         DynamicHeader(w, true, 257, 1, cl, seq);
         w.Code(0, 1).Code(1, 1);  // 'a', end of block
         return w.Finish();
       },
       0, "a"},
      {"distance 1 with length 258",
       [] {
         // The match overlaps its own output: each byte copied is the one just written, so one 'x'
         // grows to 1 + 258 = 259.
         return DeflateWriter()
             .Bits(1, 1)
             .Bits(1, 2)
             .FixedLiteral('x')
             .FixedLiteral(285)
             .FixedDistance(0)
             .FixedLiteral(256)
             .Finish();
       },
       0, std::string(259, 'x')},
      {"distance 32768",
       [&] {
         std::string s = StoredBlock(false, p32768);
         DeflateWriter w;
         // Distance symbol 29 starts at 24577 and takes 13 extra bits; 32768 - 24577 = 8191 sets
         // them all, the farthest distance there is. It reaches the very first byte of the stored
         // block.
         w.Bits(1, 1)
             .Bits(1, 2)
             .FixedLiteral(257)
             .FixedDistance(29)
             .Bits(32768 - 24577, 13)
             .FixedLiteral(256);
         return s + w.Finish();
       },
       0, p32768 + p32768.substr(0, 3)},
      {"a back-reference before the start copies zeros",
       [] {
         // Distance symbol 3 is distance 4, but only one byte has been written: the three copies
         // come from positions -3 to -1. The decoder is expected to yield zeros there, not an
         // error.
         return DeflateWriter()
             .Bits(1, 1)
             .Bits(1, 2)
             .FixedLiteral('A')
             .FixedLiteral(257)
             .FixedDistance(3)
             .FixedLiteral(256)
             .Finish();
       },
       0, std::string("A\0\0\0", 4)},
      {"an over-subscribed code",
       [] {
         DeflateWriter w;
         // Three codes of one bit need 3/2 of the code space.
         DynamicHeader(w, true, Lengths(257, {{'a', 1}, {'b', 1}, {256, 1}}), {0});
         return w.Bits(0, 8).Finish();
       },
       ErrBadArchiveData, ""},
      {"an incomplete literal/length code",
       [] {
         DeflateWriter w;
         // Two codes of two bits fill only half the code space; unlike a lone distance code, this
         // is refused.
         DynamicHeader(w, true, Lengths(257, {{'a', 2}, {256, 2}}), {0});
         return w.Bits(0, 8).Finish();
       },
       ErrBadArchiveData, ""},
      {"a code-length repeat past the end",
       [] {
         std::vector<int> cl(19, 0);
         cl[18] = 1;
         cl[1] = 1;
         DeflateWriter w;
         // 257 + 1 = 258 lengths are due; the first repeat gives 138 and the second would reach
         // 276.
         DynamicHeader(w, true, 257, 1, cl, {{18, 127, 7}, {18, 127, 7}, {18, 127, 7}});
         return w.Bits(0, 8).Finish();
       },
       ErrBadArchiveData, ""},
      {"a code-length code without any used symbol",
       [] {
         DeflateWriter w;
         DynamicHeader(w, true, 257, 1, std::vector<int>(19, 0), {});
         return w.Bits(0, 16).Finish();
       },
       ErrBadArchiveData, ""},
      {"the unused code of a one-code code-length code",
       [] {
         std::vector<int> cl(19, 0);
         cl[0] = 1;
         DeflateWriter w;
         DynamicHeader(w, true, 257, 1, cl, {});
         // Only bit 0 has a symbol here, so the first code length read already fails.
         return w.Code(1, 1).Bits(0, 16).Finish();
       },
       ErrBadArchiveData, ""},
      {"a stream that never reaches a final block",
       [] { return StoredBlock(false, "a") + StoredBlock(false, "b") + StoredBlock(false, ""); },
       ErrBadArchiveData, ""},
      {"a stream cut inside a stored block",
       [] { return StoredBlock(true, std::string(100, 'z')).substr(0, 30); }, ErrBadArchiveData,
       ""},
      {"a stream cut inside a Huffman block",
       [] {
         // 3 + 8 + 8 = 19 bits leave 5 to fill the last byte, fewer than the shortest fixed code
         // of 7, so padding cannot pass for an end of block.
         return DeflateWriter().Bits(1, 1).Bits(1, 2).FixedLiteral('A').FixedLiteral('B').Finish();
       },
       ErrBadArchiveData, ""},
      {"bytes after the final block are ignored",
       [] { return StoredBlock(true, "end") + "trailing garbage"; }, 0, "end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A damaged stream declares room for whatever it produces first.
    EXPECT_EQ(Inflate(c.stream(), c.out, c.code == 0 ? -1 : 1 << 20), c.code);
    // A member whose data is bad must leave no file, not even the part decoded before the fault.
    EXPECT_EQ(fs::exists(Out("OUT.BIN")), c.code == 0);
    if (c.code == 0) {
      EXPECT_EQ(Read(Out("OUT.BIN")), c.out);
    }
  }
}

// All 50,000 literals lie in one fixed block, so the cancel arrives while that block is being
// decoded and its code must come through instead of a data error.
TEST_F(InflateTest, CancelInsideAHuffmanBlockLeavesTheCancelCode) {
  DeflateWriter w;
  w.Bits(1, 1).Bits(1, 2);
  std::string text = Pattern(50000);
  // Without the cast, bytes from 0x80 up could become negative symbols where char is signed.
  for (char ch : text) w.FixedLiteral(static_cast<unsigned char>(ch));
  w.FixedLiteral(256);
  const std::string stream = w.Finish();
  g_log.cancelAfter = 2;
  EXPECT_EQ(Inflate(stream, text), ErrCancelled);
  EXPECT_EQ(g_log.progress.size(), 3u);
  EXPECT_FALSE(fs::exists(Out("OUT.BIN")));
  g_log.cancelAfter = -1;
  // The log keeps the three entries of the cancelled run, which would spoil the count below.
  g_log.progress.clear();
  // The same stream now succeeds, so the failure above was the cancel's doing.
  EXPECT_EQ(Inflate(stream, text), 0);
  EXPECT_EQ(g_log.progress.size(), 7u);  // 6 full rings and the rest
  EXPECT_EQ(g_log.progress.back(), (std::pair<std::int32_t, std::int32_t>{50000, 50000}));
}

TEST_F(InflateTest, MemoryForTablesAndLengths) {
  // Fixed blocks take a length array and two tables per block.
  const std::string stream =
      DeflateWriter().Bits(1, 1).Bits(1, 2).FixedLiteral('A').FixedLiteral(256).Finish();
  for (std::size_t k = 4; k <= 6; ++k) {  // after the two buffers and the window
    SCOPED_TRACE(k);
    base::FailAllocation(k);
    EXPECT_EQ(Inflate(stream, "A"), ErrNoMemory);
    // Lifts the forced failure before the next round sets its own, and before the last run, which
    // must succeed.
    base::ResetHeapControls();
    EXPECT_FALSE(fs::exists(Out("OUT.BIN")));
  }
  EXPECT_EQ(Inflate(stream, "A"), 0);
}

// Files of the shapes that exercise the decoder: empty, tiny, the ring
// sizes, text beyond the window, random data, long runs, short periods.
void WriteSamples(const fs::path& dir) {
  std::string text;
  const char* words[] = {"archive ",     "member ", "window ", "Verzeichnis ",
                         "\xE4nderung ", "the ",    "of ",     "data\n"};
  // The top three bits of x pick a word, 0 to 7, so the list must keep exactly eight words or the
  // shift must change with it.
  std::uint32_t x = 1;
  while (text.size() < 300000) text += words[(x = x * 69069u + 1u) >> 29];
  std::string period;
  for (int i = 0; i < 50000; ++i) period += "abcde"[i % 5];
  std::map<std::string, std::string> files = {
      {"empty.txt", ""},
      {"one.txt", "1"},
      {"ring.bin", Pattern(8193)},
      {"ring1.bin", Pattern(8194)},
      {"text.txt", text},
      {"random.bin", Pattern(300000, 99)},
      {"zeros.bin", std::string(100000, '\0')},
      {"period.txt", period},
      {"dir/sub/nested.txt", text.substr(1000, 70000)},
  };
  for (const auto& [name, bytes] : files) {
    // For names without a directory the parent is dir itself, so this also creates the sample
    // root.
    fs::create_directories((dir / name).parent_path());
    testing_support::WriteFileBytes(dir / name, bytes);
  }
}

// Compares every regular file under a with its namesake under b; files found only in b are not
// looked at. The count keeps an empty a from passing.
void ExpectSameTree(const fs::path& a, const fs::path& b) {
  std::size_t n = 0;
  for (auto& e : fs::recursive_directory_iterator(a)) {
    if (!e.is_regular_file()) continue;
    auto rel = fs::relative(e.path(), a);
    EXPECT_EQ(testing_support::ReadFileBytes(b / rel), testing_support::ReadFileBytes(e.path()))
        << rel;
    ++n;
  }
  EXPECT_GT(n, 0u);
}

TEST_F(InflateTest, RoundTripsThroughRealArchivers) {
  const auto src = tmp_ / "src";
  WriteSamples(src);
  struct Tool {
    const char* tool;
    std::string command;  // run in src; writes $ZIP
  } tools[] = {
      {"zip", "zip -q -r -0 \"$ZIP\" ."},
      {"zip", "zip -q -r -1 \"$ZIP\" ."},
      {"zip", "zip -q -r -6 \"$ZIP\" ."},
      {"zip", "zip -q -r -9 \"$ZIP\" ."},
      {"7z", "7z a -bd -tzip -mm=Deflate -mx=1 \"$ZIP\" . >/dev/null"},
      {"7z", "7z a -bd -tzip -mm=Deflate -mx=9 \"$ZIP\" . >/dev/null"},
      {"7z", "7z a -bd -tzip -mm=Copy \"$ZIP\" . >/dev/null"},
      {"python3",
       "python3 -c 'import os, sys, zipfile\n"
       "z = zipfile.ZipFile(sys.argv[1], \"w\")\n"
       "for root, dirs, files in os.walk(\".\"):\n"
       "  for f in files:\n"
       "    p = os.path.join(root, f)[2:]\n"
       "    z.write(p, p, zipfile.ZIP_DEFLATED, compresslevel=(len(p) % 9) + 1)\n"
       "with z.open(\"streamed.txt\", \"w\") as w: w.write(open(\"text.txt\", \"rb\").read())\n"
       "z.close()' \"$ZIP\""},
  };
  for (const auto& t : tools) {
    SCOPED_TRACE(t.command);
    if (testing_support::FindTool(t.tool).empty()) continue;  // reported by the tool checks below
    fs::remove_all(Out());
    // zip and 7z add to an archive that already exists, so the one of the previous tool has to go.
    fs::remove(C("R.ZIP"));
    // ZIP is set as a command of its own: written as a prefix to the tool's command, it would be
    // set only after the shell had expanded "$ZIP".
    ASSERT_EQ(RunCommand("cd " + ShellQuote(src.string()) +
                         " && ZIP=" + ShellQuote(C("R.ZIP").string()) + " && " + t.command),
              0);
    EXPECT_EQ(ExtractFile("R.ZIP"), 0);
    ExpectSameTree(src, Out());
  }
  // Checked last, so that the tools at hand are exercised before a missing one is reported.
  FB_REQUIRE("zip");
  FB_REQUIRE("7z");
  FB_REQUIRE("python3");
}

TEST_F(InflateTest, RealArchiveFailures) {
  FB_REQUIRE("zip");
  testing_support::WriteFileBytes(tmp_ / "plain.txt", Pattern(5000) + std::string(5000, 'q'));
  const std::string dir = ShellQuote(tmp_.path().string());
  ASSERT_EQ(RunCommand("cd " + dir + " && zip -q -e -P x c/ENC.ZIP plain.txt"), 0);
  EXPECT_EQ(ExtractFile("ENC.ZIP"), ErrEntryEncrypted);
  EXPECT_FALSE(fs::exists(Out("plain.txt")));
  // A zip built without bzip2 fails here, and the check is then left out.
  if (RunCommand("cd " + dir + " && zip -q -Z bzip2 c/BZ.ZIP plain.txt 2>/dev/null") == 0) {
    EXPECT_EQ(ExtractFile("BZ.ZIP"), ErrEntryUnknownMethod);
    EXPECT_FALSE(fs::exists(Out("plain.txt")));
  }
  // Flipping the stored CRC keeps the file and ends the run.
  ASSERT_EQ(RunCommand("cd " + dir +
                       " && zip -q c/CRC.ZIP plain.txt && cp plain.txt second.txt && zip -q "
                       "c/CRC.ZIP second.txt"),
            0);
  std::string bytes = Read(C("CRC.ZIP"));
  // The first central directory header belongs to plain.txt, which was added first; its CRC is at
  // offset 16.
  std::size_t central = bytes.find(std::string("PK\x01\x02", 4));
  ASSERT_NE(central, std::string::npos);
  bytes[central + 16] ^= 0x01;
  // A wrong CRC is known only once all bytes are written, so plain.txt stays, complete, while
  // second.txt is never reached.
  EXPECT_EQ(ExtractBytes(bytes, {}, "CRC2.ZIP"), ErrEntryBadCrc);
  EXPECT_EQ(Read(Out("plain.txt")), Read(tmp_ / "plain.txt"));
  EXPECT_FALSE(fs::exists(Out("second.txt")));
  // A truncated member: the data ends early and the directory claims more.
  std::string cut = Read(C("CRC.ZIP"));
  std::size_t data = 30 + 9;
  BuiltMember m = archive_test::Stored("plain.txt", Read(tmp_ / "plain.txt"));
  m.method = 8;
  m.data = cut.substr(data, 40);
  m.centralCompressedSize = 40;
  fs::remove_all(Out());
  EXPECT_EQ(ExtractBytes(ZipBuilder{{m}, "", ""}.Build(), {}, "CUT.ZIP"), ErrBadArchiveData);
  m.centralCompressedSize = 4000;  // past the end of the archive
  EXPECT_NE(ExtractBytes(ZipBuilder{{m}, "", ""}.Build(), {}, "CUT2.ZIP"), 0);
  EXPECT_FALSE(fs::exists(Out("plain.txt")));

  // A real archive cut anywhere ends with an error, never with a hang.
  const std::string whole = Read(C("CRC.ZIP"));
  // The cuts take the last byte of the end record, the whole 22-byte record, half the archive, and
  // all but 60 and all but 3 bytes, the last shorter than a signature. Which error comes back may
  // differ, so only success is ruled out.
  for (std::size_t keep :
       {whole.size() - 1, whole.size() - 22, whole.size() / 2, std::size_t(60), std::size_t(3)}) {
    SCOPED_TRACE(keep);
    EXPECT_NE(ExtractBytes(whole.substr(0, keep), {}, "TRUNC.ZIP"), 0);
  }
}

}  // namespace
