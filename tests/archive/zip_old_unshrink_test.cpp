// Shrink: code-size steps, codes not yet defined, partial clearing, a full
// table, and damaged streams that would leave the tables.
#include <gtest/gtest.h>

#include <string>

#include "archive/zip/zip_unshrink.h"
#include "base/heap.h"
#include "zip_old_test_support.h"

namespace {

using zip_old_testing::BitWriter;
using zip_old_testing::DecodeInMemory;
using zip_old_testing::DecodeResult;
using zip_old_testing::MemoryStream;

// Writes shrink codes at the current code size.
class Codes {
 public:
  Codes& operator<<(std::uint32_t code) {
    w_.Put(code, size_);
    return *this;
  }
  Codes& Text(const std::string& s) {
    for (char c : s) *this << static_cast<std::uint8_t>(c);
    return *this;
  }
  Codes& Grow() {
    *this << 256 << 1;
    ++size_;
    return *this;
  }
  Codes& Clear() { return *this << 256 << 2; }
  std::string Finish() const { return w_.Finish(); }

 private:
  BitWriter w_;
  int size_ = 9;
};

DecodeResult Unshrink(const std::string& data) {
  return DecodeInMemory(data, [](MemoryStream& s) { return archive::UnshrinkStream(s); });
}

TEST(ZipOldUnshrinkTest, DecodesCodeSequences) {
  struct Case {
    const char* what;
    Codes codes;
    std::string want;
  };
  const Case cases[] = {
      {"literals", Codes().Text("Hello"), "Hello"},
      {"a code made from the previous two", Codes().Text("AB") << 257, "ABAB"},
      {"the next free code, not yet defined", Codes().Text("A") << 257 << 258, "AAAAAA"},
      // The sub-code after a step is read at the new size too.
      {"code size steps", Codes().Text("A").Grow().Text("B").Grow().Text("C") << 258, "ABCBC"},
      // 257 "AB" stays (it is the prefix of 260 "ABX"); 258 to 260 are freed
      // and given out again from 258 on.
      {"partial clear",
       Codes().Text("ABC") << 257 << 'X' << 256 << 2 << 'Y' << 258 << 257 << 260 << 259,
       "ABC"
       "AB"
       "X"
       "Y"
       "XY"
       "AB"
       "XYA"
       "YX"},
      {"an unknown sub-code does nothing", Codes().Text("A") << 256 << 7 << 'B' << 257, "ABAB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DecodeResult r = Unshrink(c.codes.Finish());
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.output, c.want);
  }
}

// 7935 new codes fill the table; later codes add nothing until a partial
// clear, which here frees every code, so 257 is given out again.
TEST(ZipOldUnshrinkTest, FullTableAddsNoCodeUntilCleared) {
  std::string literals;
  for (int i = 0; i < 7936 + 3; ++i) literals.push_back(static_cast<char>('a' + (i * 7) % 26));
  Codes codes;
  codes.Text(literals.substr(0, 1)).Grow().Grow().Grow().Grow().Text(literals.substr(1));  // 13
                                                                                           // bits
  // 8191, the last code made, is the 7935th and 7936th literals.
  codes << 8191 << 'Z' << 256 << 2 << 'Q' << 257;
  std::string want = literals + literals.substr(7934, 2) + "Z" + "Q" + "ZQ";
  DecodeResult r = Unshrink(codes.Finish());
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.output.size(), want.size());
  EXPECT_TRUE(r.output == want);
}

TEST(ZipOldUnshrinkTest, EndsWhenTheInputIsUsedUp) {
  // A code whose bits run past the end is dropped; the padding of the last
  // byte gives no code of its own.
  EXPECT_EQ(Unshrink(BitWriter().Put('A', 9).Put('B', 9).Put(0x1F, 5).Finish()).output, "AB");
  EXPECT_EQ(Unshrink("").output, "");
  EXPECT_EQ(Unshrink(std::string(1, 'A')).output, "");
}

TEST(ZipOldUnshrinkTest, DataThatWouldLeaveTheTablesIsBadData) {
  struct Case {
    const char* what;
    Codes codes;
    std::string want;
  };
  const Case cases[] = {
      {"code size beyond 13 bits", Codes().Text("A").Grow().Grow().Grow().Grow() << 256 << 1 << 'B',
       "A"},
      // 301's previous code 300 is not defined either: the chain never ends.
      {"chain longer than the stack", Codes().Text("A") << 300 << 301, "AAA"},
      // 258 was made with the undefined 300 as prefix; the clear marks 300
      // as a used prefix, so it reads as defined but leads outside.
      {"prefix outside the tables", Codes().Text("A") << 300 << 'B' << 256 << 2 << 300, "AAAB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DecodeResult r = Unshrink(c.codes.Finish());
    EXPECT_EQ(r.code, 9964);
    EXPECT_EQ(r.output, c.want);
  }
}

TEST(ZipOldUnshrinkTest, EachTableThatCannotBeHadGivesNoMemory) {
  const std::string data = Codes().Text("AB").Finish();
  for (std::size_t k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    base::FailAllocation(k);
    DecodeResult r = Unshrink(data);
    base::ResetHeapControls();
    EXPECT_EQ(r.code, 8);
    EXPECT_EQ(r.output, "");
  }
}

}  // namespace
