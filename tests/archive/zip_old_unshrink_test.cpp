// Shrink: code-size steps, codes not yet defined, partial clearing, a full
// table, and damaged streams that would leave the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

// Free codes used as previous codes make 8189 to 8191 prefixes of codes
// below the next free one; the clearing that follows marks them as defined
// (though leading outside the tables) and frees everything else. Refilled,
// the table is full after 8188: no code is made for "q", and 8191 still
// leads outside.
TEST(ZipOldUnshrinkTest, CodesTakenJustBelowTheLimitAreSkipped) {
  std::string fill;
  for (int i = 0; i < 7936; ++i) fill.push_back(static_cast<char>('a' + (i * 7) % 26));
  std::string refill;
  for (int i = 0; i < 7932; ++i) refill.push_back(static_cast<char>('A' + (i * 5) % 26));
  const char last = fill.back();
  Codes codes;
  codes.Text(fill.substr(0, 1)).Grow().Grow().Grow().Grow().Text(fill.substr(1)).Clear();
  codes << 8191 << 'x' << 8190 << 'y' << 8189 << 'z';
  codes.Clear().Text(refill).Text("q") << 8191;
  const std::string want = fill + last + last + "xxxyyyz" + refill + "q";
  DecodeResult r = Unshrink(codes.Finish());
  EXPECT_EQ(r.code, 9964);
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

// The rules of shrink one code at a time, for comparison with the decoder,
// which clears and looks for the next free code several codes at a time.
// Fed the codes (and sub-codes) as read; none grows beyond 13 bits.
class ReferenceUnshrink {
 public:
  static constexpr std::uint16_t kFree = 0xFFFF;

  ReferenceUnshrink() : prefix_(8193, kFree), suffix_(8193, 0) {
    for (int c = 0; c < 256; ++c) {
      prefix_[c] = 0;
      suffix_[c] = static_cast<std::uint8_t>(c);
    }
  }
  // False once the data are bad (code 9964).
  bool Feed(std::uint16_t code) {
    if (bad_) return false;
    if (!started_) {
      started_ = true;
      oldCode_ = code;
      firstChar_ = static_cast<std::uint8_t>(code);
      out_ += static_cast<char>(firstChar_);
    } else if (afterControl_) {
      afterControl_ = false;
      if (code == 2) Clear();
    } else if (code == 256) {
      afterControl_ = true;
    } else {
      Decode(code);
    }
    return !bad_;
  }
  bool Defined(std::uint16_t code) const { return prefix_[code] != kFree; }
  int nextFree() const { return nextFree_; }
  std::uint16_t oldCode() const { return oldCode_; }
  DecodeResult Result() const { return {static_cast<std::uint16_t>(bad_ ? 9964 : 0), out_}; }

 private:
  int NextFreeFrom(int c) const {
    while (c < 8192 && prefix_[c] != kFree) ++c;
    return c;
  }
  void Clear() {
    std::vector<bool> isPrefix(8193, false);
    for (int c = 257; c < nextFree_; ++c) {
      const int p = prefix_[c] & 0x7FFF;
      if (p >= 8193) {
        bad_ = true;
        return;
      }
      isPrefix[p] = true;
      if (p >= nextFree_) prefix_[p] &= 0x7FFF;
    }
    for (int c = 257; c < nextFree_; ++c)
      if (!isPrefix[c]) prefix_[c] = kFree;
    nextFree_ = NextFreeFrom(257);
  }
  void Decode(std::uint16_t code) {
    std::string reversed;
    int c = code;
    while (c >= 257) {
      if (c >= 8193 || reversed.size() == 8193) {
        bad_ = true;
        return;
      }
      if (prefix_[c] == kFree) {
        reversed += static_cast<char>(firstChar_);
        c = oldCode_;
      } else {
        reversed += static_cast<char>(suffix_[c]);
        c = prefix_[c];
      }
    }
    firstChar_ = suffix_[c];
    out_ += static_cast<char>(firstChar_);
    out_.append(reversed.rbegin(), reversed.rend());
    if (nextFree_ < 8192) {
      prefix_[nextFree_] = oldCode_;
      suffix_[nextFree_] = firstChar_;
      nextFree_ = NextFreeFrom(nextFree_);
    }
    oldCode_ = code;
  }

  std::vector<std::uint16_t> prefix_;
  std::vector<std::uint8_t> suffix_;
  int nextFree_ = 257;
  std::uint16_t oldCode_ = 0;
  std::uint8_t firstChar_ = 0;
  bool started_ = false;
  bool afterControl_ = false;
  bool bad_ = false;
  std::string out_;
};

// Random streams that fill the table and clear it partially many times, so
// that free and kept codes lie scattered up to the last codes below 8192:
// literals, defined codes (some kept above the next free one by a
// clearing) and the next free code. Most end in a chain that never ends or
// leads outside, as such streams do, after tens of thousands of bytes.
TEST(ZipOldUnshrinkTest, ClearingAndReusingCodesAgreesWithTheOneCodeRules) {
  std::mt19937 rng(1989);
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    BitWriter w;
    ReferenceUnshrink ref;
    int size = 9;
    auto put = [&](std::uint16_t code) {
      w.Put(code, size);
      return ref.Feed(code);
    };
    bool ok = put(static_cast<std::uint16_t>(rng() % 256));
    for (int i = 1; ok && i < 60000; ++i) {
      const int nextFree = ref.nextFree();
      if (size < 13 && i % 40 == round % 4) {
        ok = put(256) && put(1);
        ++size;
      } else if (rng() % (round < 4 ? 3000 : 500) == 0) {
        ok = put(256) && put(2);
      } else if (rng() % 3 == 0 || nextFree == 257) {
        ok = put(static_cast<std::uint16_t>(rng() % 256));
      } else if (rng() % 30 == 0 && nextFree < (1 << size)) {
        // Not yet defined: the previous code's string and its first byte.
        ok = put(static_cast<std::uint16_t>(nextFree));
      } else {
        // A defined code: mostly a recent one, sometimes one kept above
        // the next free code by a clearing.
        const int top = (1 << size) - 1;
        const std::uint32_t back =
            (rng() % 2 ? rng() % 64 : rng()) % static_cast<std::uint32_t>(nextFree - 257);
        int c = nextFree - 1 - static_cast<int>(back);
        if (rng() % 16 == 0 && nextFree < top) {
          const int above = nextFree + 1 + static_cast<int>(rng() % (top - nextFree));
          if (ref.Defined(static_cast<std::uint16_t>(above))) c = above;
        }
        ok = put(static_cast<std::uint16_t>(std::min(c, top)));
      }
    }
    const DecodeResult want = ref.Result();
    const DecodeResult got = Unshrink(w.Finish());
    EXPECT_EQ(got.code, want.code);
    EXPECT_EQ(got.output.size(), want.output.size());
    EXPECT_TRUE(got.output == want.output);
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
