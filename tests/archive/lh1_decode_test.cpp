// Hand-coded -lh1- streams for the window rules that an archiver's output
// rarely shows: matches into the space-filled start of the window, and a
// match that overlaps the bytes it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/lzh/lh1_model.h"
#include "archive/lzh/lzh_extract.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/target_dir.h"
#include "archive_writers/lzh_builder.h"
#include "lzh_drive.h"

namespace archive {
namespace {

// Codes symbols with the adaptive model, in step with the decoder.
class Lh1Coder {
 public:
  Lh1Coder() { Lh1LoadTree(); }

  void Literal(char c) { Symbol(static_cast<unsigned char>(c)); }
  // A match of length 3..60 starting position + 1 bytes back.
  void Match(int length, unsigned position) {
    Symbol(length + 253);
    // The first 8 bits pick the upper 6 bits of the position through the
    // table; the bits after them end the lower 6 bits.
    static const int kRuns[6][3] = {{1, 32, 1}, {3, 16, 2}, {8, 8, 3},
                                    {12, 4, 4}, {24, 2, 5}, {16, 1, 6}};
    unsigned first = 0, upper = 0;
    for (const auto& run : kRuns) {
      for (int v = 0; v < run[0]; ++v, ++upper) {
        for (int k = 0; k < run[1]; ++k, ++first) {
          const int extra = run[2];
          const unsigned value = (first << extra) | (position & ((1u << extra) - 1));
          if (upper == position >> 6 && (value & 0x3F) == (position & 0x3F)) {
            Bits(value, 8 + extra);
            return;
          }
        }
      }
    }
    FAIL() << "no code for position " << position;
  }
  std::string Finish() {
    if (count_) out_ += static_cast<char>(acc_ << (8 - count_));
    return out_;
  }

 private:
  void Symbol(int s) {
    std::vector<int> path;
    for (unsigned c = Lh1Parent[Lh1NodeCount + s]; c != Lh1Root; c = Lh1Parent[c]) {
      path.push_back(static_cast<int>(c - Lh1Son[Lh1Parent[c]]));
    }
    for (auto it = path.rbegin(); it != path.rend(); ++it) Bits(static_cast<unsigned>(*it), 1);
    Lh1BumpFrequency(s);
  }
  void Bits(unsigned value, int n) {
    for (int i = n - 1; i >= 0; --i) {
      acc_ = (acc_ << 1) | ((value >> i) & 1);
      if (++count_ == 8) {
        out_ += static_cast<char>(acc_);
        acc_ = 0;
        count_ = 0;
      }
    }
  }
  std::string out_;
  unsigned acc_ = 0;
  int count_ = 0;
};

TEST(Lh1Decode, WindowStartAndOverlappingMatches) {
  lzh_test::Drive drive;
  InitLzhUnit();
  Lh1Coder coder;
  coder.Match(5, 100);  // into the spaces before the first byte
  coder.Literal('X');
  coder.Match(60, 0);  // repeats the byte just written
  coder.Literal('a');
  coder.Literal('b');
  coder.Match(7, 1);     // "ab" repeated
  coder.Match(3, 4090);  // back over the window's wrap into the spaces
  const std::string expected = "     X" + std::string(60, 'X') + "ab" + "abababa" + "   ";
  lzh_test::Member m = lzh_test::Stored("EDGE.TXT", coder.Finish());
  m.method = "-lh1-";
  m.originalSize = static_cast<std::uint32_t>(expected.size());
  m.crc = lzh_test::Crc16(expected);
  drive.Put("E.LZH", lzh_test::Build({m}));
  std::filesystem::create_directory(drive.Host("OUT"));
  LzhOpen("C:\\E.LZH");
  ASSERT_EQ(ArchiveError, 0);
  ArchiveSetTargetDir("C:\\OUT");
  FileSpecList all;
  FileSpecListInit(all);
  LzhExtractMatching(all);
  EXPECT_EQ(ArchiveError, 0);
  LzhClose();
  ArchiveSetTargetDir("");
  EXPECT_EQ(testing_support::ReadFileBytes(drive.Host("OUT/EDGE.TXT")), expected);
}

// A match is clipped to the original size, and the stream is read only
// within its packed size: needing a bit after it is damaged data (9964),
// even where the archive goes on with a next member.
TEST(Lh1Decode, StaysWithinThePackedDataAndTheOriginalSize) {
  Lh1Coder coder;
  coder.Literal('X');
  coder.Match(60, 0);
  const std::string packed = coder.Finish();
  struct Case {
    const char* what;
    std::string data;
    std::uint32_t size;
    std::uint16_t code;
  } cases[] = {
      {"whole", packed, 61, 0},
      {"a last match past the size", packed, 40, 0},
      {"packed data one byte short", packed.substr(0, packed.size() - 1), 61, ErrBadArchiveData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lzh_test::Drive drive;
    InitLzhUnit();
    const std::string expected(c.size, 'X');
    lzh_test::Member m = lzh_test::Stored("EDGE.TXT", c.data);
    m.method = "-lh1-";
    m.originalSize = c.size;
    m.crc = lzh_test::Crc16(expected);
    drive.Put("E.LZH", lzh_test::Build({m, lzh_test::Stored("NEXT.TXT", std::string(64, '\xFF'))}));
    LzhOpen("C:\\E.LZH");
    ASSERT_EQ(ArchiveError, 0);
    ArchiveSetTargetDir("C:\\OUT");
    ArchiveOptionsSet(ArcOptKeepPaths);
    FileSpecList one;
    FileSpecListInit(one);
    FileSpecListAdd("EDGE.TXT", one);
    LzhExtractMatching(one);
    EXPECT_EQ(ArchiveError, c.code);
    FileSpecListFree(one);
    LzhClose();
    ArchiveOptions = 0;
    ArchiveSetTargetDir("");
    const std::filesystem::path out = drive.Host("OUT/EDGE.TXT");
    EXPECT_EQ(std::filesystem::exists(out), c.code == 0);
    if (c.code == 0) {
      EXPECT_EQ(testing_support::ReadFileBytes(out), expected);
    }
  }
}

}  // namespace
}  // namespace archive
