// The Deflate decoder against a plain one written from the rules, bit by
// bit and byte by byte, on random streams: well-formed ones with every
// block type and codes up to 15 bits long, and the same streams cut short,
// with flipped bits or with garbage appended. Both must agree on success
// or failure, on the bytes of a success, and on how many bytes a failing
// stream produced before its fault.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/zip/zip_output.h"
#include "archive_writers/zip_builder.h"
#include "zip_extract_fixture.h"

namespace {

using archive_test::DeflateWriter;

constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The plain decoder. Bits past the end of the data read as zero; a stream
// that uses one has run past its end, which shows at the next check: after
// a block or table header, after a code-length symbol, at a stored byte,
// before the next literal/length symbol and at the end of a block. So the
// symbol that used the bit has made its bytes when the fault shows.
class PlainInflater {
 public:
  explicit PlainInflater(const std::string& in) : in_(in) {}

  // The bytes made, and whether the stream was whole.
  bool Run(std::string& out) {
    out_ = &out;
    bool final = false;
    while (!final) {
      final = Bit();
      const unsigned type = Bits(2);
      if (past_) return false;
      bool ok = type == 0 ? Stored() : type == 1 ? Fixed() : type == 2 ? Dynamic() : false;
      if (!ok) return false;
      if (out.size() > kLimit) return false;
    }
    return true;
  }
  static constexpr std::size_t kLimit = 4 << 20;

 private:
  // A code: the symbol of each (length, canonical code).
  struct Code {
    std::vector<int> lengths;
    std::vector<int> count = std::vector<int>(16, 0);
    std::vector<int> sorted;  // symbols by length, then value
  };
  // 0: fine; 1: incomplete; 2: over-subscribed; 3: no used symbol.
  static int Make(const std::vector<int>& lengths, Code& c) {
    c.lengths = lengths;
    for (int l : lengths) ++c.count[static_cast<std::size_t>(l)];
    if (c.count[0] == static_cast<int>(lengths.size())) return 3;
    long left = 1;
    int maxLen = 0;
    for (int len = 1; len <= 15; ++len) {
      left = left * 2 - c.count[static_cast<std::size_t>(len)];
      if (left < 0) return 2;
      if (c.count[static_cast<std::size_t>(len)]) maxLen = len;
    }
    for (int len = 1; len <= 15; ++len)
      for (std::size_t s = 0; s < lengths.size(); ++s)
        if (lengths[s] == len) c.sorted.push_back(static_cast<int>(s));
    return left > 0 && maxLen != 1 ? 1 : 0;
  }
  // The next symbol, or -1 for an unused code.
  int Decode(const Code& c) {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= 15; ++len) {
      code |= static_cast<int>(Bit());
      const int n = c.count[static_cast<std::size_t>(len)];
      if (code - first < n) return c.sorted[static_cast<std::size_t>(index + code - first)];
      index += n;
      first = (first + n) << 1;
      code <<= 1;
    }
    return -1;
  }

  bool Bit() {
    const std::size_t byte = pos_ >> 3;
    bool b = false;
    if (byte < in_.size()) {
      b = (static_cast<unsigned char>(in_[byte]) >> (pos_ & 7)) & 1;
    } else {
      past_ = true;
    }
    ++pos_;
    return b;
  }
  unsigned Bits(int n) {
    unsigned v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<unsigned>(Bit()) << i;
    return v;
  }
  void Put(char c) { out_->push_back(c); }

  bool Stored() {
    pos_ = (pos_ + 7) & ~std::size_t(7);
    const unsigned len = Bits(16), nlen = Bits(16);
    if (past_ || nlen != (~len & 0xFFFF)) return false;
    for (unsigned i = 0; i < len; ++i) {
      const char c = static_cast<char>(Bits(8));
      if (past_) return false;
      Put(c);
    }
    return true;
  }

  bool Fixed() {
    std::vector<int> lit(288), dist(30, 5);
    for (int i = 0; i < 288; ++i)
      lit[static_cast<std::size_t>(i)] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    Code l, d;
    Make(lit, l);
    Make(dist, d);
    return Codes(l, &d);
  }

  bool Dynamic() {
    const unsigned nl = Bits(5) + 257, nd = Bits(5) + 1, nb = Bits(4) + 4;
    if (past_ || nl > 286 || nd > 30) return false;
    std::vector<int> cl(19, 0);
    for (unsigned i = 0; i < nb; ++i)
      cl[static_cast<std::size_t>(archive_test::kCodeLengthOrder[i])] = static_cast<int>(Bits(3));
    if (past_) return false;
    Code lens;
    if (Make(cl, lens) != 0) return false;
    std::vector<int> lengths;
    int prev = 0;
    while (lengths.size() < nl + nd) {
      const int sym = Decode(lens);
      if (sym < 0 || past_) return false;
      int repeat = 1, value = sym;
      if (sym == 16) {
        repeat = 3 + static_cast<int>(Bits(2));
        value = prev;
      } else if (sym == 17) {
        repeat = 3 + static_cast<int>(Bits(3));
        value = 0;
      } else if (sym == 18) {
        repeat = 11 + static_cast<int>(Bits(7));
        value = 0;
      }
      if (past_ || lengths.size() + static_cast<std::size_t>(repeat) > nl + nd) return false;
      lengths.insert(lengths.end(), static_cast<std::size_t>(repeat), value);
      prev = value;
    }
    Code l, d;
    if (Make({lengths.begin(), lengths.begin() + nl}, l) != 0) return false;
    const int ds = Make({lengths.begin() + nl, lengths.end()}, d);
    if (ds == 1 || ds == 2) return false;
    return Codes(l, ds == 3 ? nullptr : &d);
  }

  bool Codes(const Code& lit, const Code* dist) {
    for (;;) {
      if (past_) return false;
      const int sym = Decode(lit);
      if (sym < 0) return false;
      if (sym < 256) {
        Put(static_cast<char>(sym));
        continue;
      }
      if (sym == 256) return !past_;
      if (sym > 285) return false;
      const int len = kLengthBase[sym - 257] + static_cast<int>(Bits(kLengthExtra[sym - 257]));
      if (!dist) return false;
      const int ds = Decode(*dist);
      if (ds < 0 || ds > 29) return false;
      const std::size_t distance = static_cast<std::size_t>(kDistBase[ds]) + Bits(kDistExtra[ds]);
      for (int i = 0; i < len; ++i) {
        // Before the member's first byte the window holds zeros.
        const std::size_t n = out_->size();
        Put(distance > n ? '\0' : (*out_)[n - distance]);
      }
      if (out_->size() > kLimit) return false;
    }
  }

  const std::string& in_;
  std::string* out_ = nullptr;
  std::size_t pos_ = 0;
  bool past_ = false;
};

// Random well-formed streams.
class StreamMaker {
 public:
  explicit StreamMaker(unsigned seed) : rng_(seed) {}

  std::string Make() {
    DeflateWriter w;
    made_ = 0;
    const int blocks = 1 + Below(4);
    for (int b = 0; b < blocks; ++b) {
      const bool final = b == blocks - 1;
      switch (Below(5)) {
        case 0: StoredBlock(w, final); break;
        case 1: FixedBlock(w, final); break;
        default: DynamicBlock(w, final); break;
      }
    }
    return w.Finish();
  }

 private:
  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

  // A complete code over the given symbols of n, made by splitting random
  // leaves (the deepest one half of the time), so that some codes get long
  // (up to maxLen bits).
  std::vector<int> RandomCode(int n, std::vector<int> syms, int maxLen) {
    std::vector<int> leaves{0};
    while (leaves.size() < syms.size()) {
      auto at = Below(2) ? std::max_element(leaves.begin(), leaves.end())
                         : leaves.begin() + Below(static_cast<int>(leaves.size()));
      if (*at >= maxLen) at = std::min_element(leaves.begin(), leaves.end());
      const int d = ++*at;
      leaves.push_back(d);
    }
    if (leaves.size() == 1) leaves[0] = 1;  // a single code has one bit
    std::shuffle(syms.begin(), syms.end(), rng_);
    std::vector<int> lengths(static_cast<std::size_t>(n), 0);
    for (std::size_t i = 0; i < leaves.size(); ++i)
      lengths[static_cast<std::size_t>(syms[i])] = leaves[i];
    return lengths;
  }
  // The same over `used` random symbols of n, always with `always` among them.
  std::vector<int> RandomLengths(int n, int used, int maxLen, int always = -1) {
    std::vector<int> all;
    for (int i = 0; i < n; ++i)
      if (i != always) all.push_back(i);
    std::shuffle(all.begin(), all.end(), rng_);
    all.resize(static_cast<std::size_t>(used));
    if (always >= 0) all.back() = always;
    return RandomCode(n, all, maxLen);
  }

  void StoredBlock(DeflateWriter& w, bool final) {
    const int len = Below(3) ? Below(300) : 0;
    w.Bits(final, 1).Bits(0, 2).Align();
    std::string h;
    archive_test::Put16(h, static_cast<std::uint16_t>(len));
    archive_test::Put16(h, static_cast<std::uint16_t>(~len));
    for (int i = 0; i < len; ++i) h += static_cast<char>(rng_());
    w.Raw(h);
    made_ += static_cast<std::size_t>(len);
  }

  // Symbols of a block: literals, matches (some reaching before the first
  // byte), the end of the block.
  void Symbols(DeflateWriter& w, const std::vector<int>& lit,
               const std::vector<std::uint32_t>& litCodes, const std::vector<int>& dist,
               const std::vector<std::uint32_t>& distCodes) {
    std::vector<int> lits, lens, dists;
    for (std::size_t s = 0; s < lit.size() && s < 286; ++s) {
      if (!lit[s] || s == 256) continue;
      (s < 256 ? lits : lens).push_back(static_cast<int>(s));
    }
    for (std::size_t s = 0; s < dist.size() && s < 30; ++s)
      if (dist[s]) dists.push_back(static_cast<int>(s));
    auto put = [&](int s) {
      w.Code(litCodes[static_cast<std::size_t>(s)], lit[static_cast<std::size_t>(s)]);
    };
    const int n = Below(3) ? Below(400) : Below(6000);
    for (int k = 0; k < n; ++k) {
      if (!lits.empty() && (lens.empty() || dists.empty() || Below(3))) {
        const int run = 1 + Below(8);
        for (int r = 0; r < run; ++r)
          put(lits[static_cast<std::size_t>(Below(static_cast<int>(lits.size())))]);
        made_ += static_cast<std::size_t>(run);
      } else if (!lens.empty() && !dists.empty()) {
        const int ls = lens[static_cast<std::size_t>(Below(static_cast<int>(lens.size())))];
        put(ls);
        const int le = kLengthExtra[ls - 257];
        const int lx = le ? Below(1 << le) : 0;
        w.Bits(static_cast<std::uint32_t>(lx), le);
        // A distance within what was made, mostly; now and then beyond it.
        int ds = dists[static_cast<std::size_t>(Below(static_cast<int>(dists.size())))];
        for (int tries = 0; tries < 8 && static_cast<std::size_t>(kDistBase[ds]) > made_ + 40;
             ++tries)
          ds = dists[static_cast<std::size_t>(Below(static_cast<int>(dists.size())))];
        w.Code(distCodes[static_cast<std::size_t>(ds)], dist[static_cast<std::size_t>(ds)]);
        const int de = kDistExtra[ds];
        w.Bits(static_cast<std::uint32_t>(de ? Below(1 << de) : 0), de);
        made_ += static_cast<std::size_t>(kLengthBase[ls - 257] + lx);
      }
      if (made_ > 200000) break;
    }
    put(256);
  }

  void FixedBlock(DeflateWriter& w, bool final) {
    w.Bits(final, 1).Bits(1, 2);
    std::vector<int> lit(288), dist(30, 5);
    for (int i = 0; i < 288; ++i)
      lit[static_cast<std::size_t>(i)] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    Symbols(w, lit, archive_test::CanonicalCodes(lit), dist, archive_test::CanonicalCodes(dist));
  }

  void DynamicBlock(DeflateWriter& w, bool final) {
    const int nl = 257 + Below(30), nd = 1 + Below(30);
    const std::vector<int> lit = RandomLengths(nl, 2 + Below(nl - 1), 15, 256);
    std::vector<int> dist = RandomLengths(nd, 1 + Below(nd), 15);
    if (Below(10) == 0) std::fill(dist.begin(), dist.end(), 0);  // no distances: literals only
    std::vector<int> lengths = lit;
    lengths.insert(lengths.end(), dist.begin(), dist.end());
    // The lengths go through a random complete code-length code over the
    // values they use and some of the repeat symbols 16, 17 and 18.
    std::vector<int> clSyms;
    for (int v = 0; v <= 15; ++v)
      if (std::count(lengths.begin(), lengths.end(), v)) clSyms.push_back(v);
    for (int r : {16, 17, 18})
      if (Below(3)) clSyms.push_back(r);
    const std::vector<int> cl = RandomCode(19, clSyms, 7);
    const auto clCodes = archive_test::CanonicalCodes(cl);
    w.DynamicHeader(final, nl, nd, cl);
    auto put = [&](int s) {
      w.Code(clCodes[static_cast<std::size_t>(s)], cl[static_cast<std::size_t>(s)]);
    };
    int prev = -1;
    for (std::size_t i = 0; i < lengths.size();) {
      const int v = lengths[i];
      std::size_t run = 1;
      while (i + run < lengths.size() && lengths[i + run] == v) ++run;
      if (v == 0 && run >= 11 && cl[18]) {
        const std::size_t k = std::min<std::size_t>(run, 138);
        put(18);
        w.Bits(static_cast<std::uint32_t>(k - 11), 7);
        i += k;
        prev = 0;
      } else if (v == 0 && run >= 3 && cl[17]) {
        const std::size_t k = std::min<std::size_t>(run, 10);
        put(17);
        w.Bits(static_cast<std::uint32_t>(k - 3), 3);
        i += k;
        prev = 0;
      } else if (v == prev && run >= 3 && cl[16]) {
        const std::size_t k = std::min<std::size_t>(run, 6);
        put(16);
        w.Bits(static_cast<std::uint32_t>(k - 3), 2);
        i += k;
      } else {
        put(v);
        prev = v;
        ++i;
      }
    }
    Symbols(w, lit, archive_test::CanonicalCodes(lit), dist, archive_test::CanonicalCodes(dist));
  }

  std::mt19937 rng_;
  std::size_t made_ = 0;
};

class InflateDifferentialTest : public archive_test::ZipExtractTest {
 protected:
  // A final block's dynamic header whose code lengths (lit, then dist) are
  // each sent as they are, without repeat symbols.
  static void PlainDynamicHeader(DeflateWriter& w, const std::vector<int>& lit,
                                 const std::vector<int>& dist, const std::vector<int>& cl) {
    const auto clCodes = archive_test::CanonicalCodes(cl);
    w.DynamicHeader(true, static_cast<int>(lit.size()), static_cast<int>(dist.size()), cl);
    std::vector<int> lengths = lit;
    lengths.insert(lengths.end(), dist.begin(), dist.end());
    for (int v : lengths)
      w.Code(clCodes[static_cast<std::size_t>(v)], cl[static_cast<std::size_t>(v)]);
  }
  // The engine, given stream as a Deflate member, writes expected.
  void ExpectEngineGives(const std::string& stream, const std::string& expected) {
    archive_test::BuiltMember m = archive_test::Stored("OUT.BIN", expected);
    m.method = 8;
    m.data = stream;
    ASSERT_EQ(ExtractBytes(archive_test::ZipBuilder{{m}, "", ""}.Build()), 0);
    EXPECT_TRUE(Read(Out("OUT.BIN")) == expected);
  }
};

TEST_F(InflateDifferentialTest, AgreesWithThePlainDecoderOnRandomAndDamagedStreams) {
  StreamMaker maker(20);
  std::mt19937 rng(21);
  int wholeStreams = 0, faults = 0;
  for (int k = 0; k < 500; ++k) {
    std::string stream = maker.Make();
    switch (k % 5) {
      case 0: break;
      case 1: stream.resize(rng() % (stream.size() + 1)); break;
      case 2:
        for (int f = 0, n = 1 + static_cast<int>(rng() % 3); f < n && !stream.empty(); ++f)
          stream[rng() % stream.size()] ^= static_cast<char>(1u << (rng() % 8));
        break;
      case 3:
        for (int g = 0; g < 20; ++g) stream += static_cast<char>(rng());
        break;
      case 4:
        stream.assign(rng() % 64 + 1, '\0');
        for (char& c : stream) c = static_cast<char>(rng());
        break;
    }
    std::string expected;
    const bool whole = PlainInflater(stream).Run(expected);
    if (expected.size() > PlainInflater::kLimit) continue;
    SCOPED_TRACE("case " + std::to_string(k) + ", " + std::to_string(stream.size()) + " bytes");
    archive_test::BuiltMember m = archive_test::Stored("OUT.BIN", expected);
    m.method = 8;
    m.data = stream;
    if (!whole) m.size = 1u << 24;  // room for whatever comes before the fault
    std::filesystem::remove_all(Out());
    const std::uint16_t code = ExtractBytes(archive_test::ZipBuilder{{m}, "", ""}.Build());
    ASSERT_EQ(code, whole ? 0 : archive::ErrBadArchiveData);
    ASSERT_EQ(archive::ZipOutTotal, static_cast<std::int64_t>(expected.size()));
    if (whole) {
      ASSERT_EQ(Read(Out("OUT.BIN")), expected);
      ++wholeStreams;
    } else {
      ++faults;
    }
  }
  // Both kinds were met often.
  EXPECT_GT(wholeStreams, 80);
  EXPECT_GT(faults, 150);
}

// Matches of short and long lengths at the distances where copies overlap
// themselves, reach the far end of the window, or cross the end of the
// decoder's buffer, at every phase over several laps of the window.
TEST_F(InflateDifferentialTest, AgreesWhereCopiesMeetTheWindowsEdges) {
  std::vector<int> lit(288), dist(30, 5);
  for (int i = 0; i < 288; ++i)
    lit[static_cast<std::size_t>(i)] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
  const auto litCodes = archive_test::CanonicalCodes(lit);
  const auto distCodes = archive_test::CanonicalCodes(dist);
  archive_test::DeflateWriter w;
  w.Bits(1, 1).Bits(1, 2);
  auto put = [&](int s) {
    w.Code(litCodes[static_cast<std::size_t>(s)], lit[static_cast<std::size_t>(s)]);
  };
  // The symbol of a length or distance: the last base not above it.
  auto putValue = [&](int value, const int* base, const int* extra, int n, bool isLength) {
    int s = n - 1;
    while (base[s] > value) --s;
    if (isLength) {
      put(257 + s);
    } else {
      w.Code(distCodes[static_cast<std::size_t>(s)], 5);
    }
    w.Bits(static_cast<std::uint32_t>(value - base[s]), extra[s]);
  };
  std::mt19937 rng(5);
  for (int i = 0; i < 33000; ++i) put(static_cast<int>(rng() % 256));
  const int lengths[] = {3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 64, 65, 100, 258};
  const int distances[] = {1,  2,  3,  7,  8,  9,    15,    16,    17,   31,
                           32, 33, 63, 64, 65, 1000, 32700, 32767, 32768};
  for (int round = 0; round < 12; ++round) {
    for (int len : lengths) {
      for (int d : distances) {
        putValue(len, kLengthBase, kLengthExtra, 29, true);
        putValue(d, kDistBase, kDistExtra, 30, false);
        for (int k = 0; k < round % 4; ++k) put(static_cast<int>(rng() % 256));
      }
    }
  }
  put(256);
  const std::string stream = w.Finish();
  std::string expected;
  ASSERT_TRUE(PlainInflater(stream).Run(expected));
  ASSERT_GT(expected.size(), 4u * 32768u);
  ExpectEngineGives(stream, expected);
}

// Literals are decoded like matches, through the distance entry that
// their byte names. Here the distance code has one symbol of one bit, so
// half the bytes name its entry (distances that reach back past the
// ring's start) and half name an unused one (one of them with a distance
// of 0); runs of every length put literals of all kinds at every position
// of the ring over several laps.
TEST_F(InflateDifferentialTest, AgreesOnLiteralsWhateverDistanceEntryTheyName) {
  constexpr int kNl = 265, kNd = 21;
  std::vector<int> lit(kNl, 0), dist(kNd, 0), cl(19, 0);
  for (int i = 0; i < 256; ++i) lit[static_cast<std::size_t>(i)] = i < 248 ? 8 : 9;
  lit[1] = 7;  // code 0: the byte 1 names an unused entry with a distance of 0
  lit[256] = lit[257] = lit[264] = 8;  // end, lengths 3 and 10
  dist[20] = 1;                        // distances 1025 .. 1536
  cl[0] = cl[8] = cl[9] = 2;
  cl[1] = cl[7] = 3;
  const auto litCodes = archive_test::CanonicalCodes(lit);
  archive_test::DeflateWriter w;
  PlainDynamicHeader(w, lit, dist, cl);
  auto put = [&](int s) {
    w.Code(litCodes[static_cast<std::size_t>(s)], lit[static_cast<std::size_t>(s)]);
  };
  std::mt19937 rng(9);
  std::size_t made = 0;
  for (int run = 1; made < 4 * 32768 + 5000; run = run % 40 + 1) {
    for (int k = 0; k < run + (made < 2000 ? 2000 : 0); ++k) put(static_cast<int>(rng() % 256));
    made += static_cast<std::size_t>(run) + (made < 2000 ? 2000 : 0);
    const bool ten = rng() % 2;
    put(ten ? 264 : 257);
    w.Code(0, 1).Bits(rng() % 512, 9);
    made += ten ? 10 : 3;
  }
  put(256);
  const std::string stream = w.Finish();
  std::string expected;
  ASSERT_TRUE(PlainInflater(stream).Run(expected));
  ASSERT_EQ(expected.size(), made);
  ExpectEngineGives(stream, expected);
}

// Two literals or pairs in a row are decoded with one refill, the second
// only while the first has left room in the ring. Here a short match that
// may run past the end of the decoder's buffer is followed by a pair
// whose copy overlaps itself, at shifting positions over many laps.
TEST_F(InflateDifferentialTest, AgreesWhereAPairFollowsAShortMatchAcrossTheEnd) {
  constexpr int kNl = 271, kNd = 14;
  std::vector<int> lit(kNl, 0), dist(kNd, 0), cl(19, 0);
  for (int i = 0; i < 16; ++i) lit[static_cast<std::size_t>(i)] = 5;
  lit[256] = 3;
  lit[267] = 2;  // lengths 15 and 16
  lit[270] = 3;  // lengths 23 .. 26
  dist[2] = 1;   // distance 3
  dist[13] = 1;  // distances 97 .. 128
  cl[0] = cl[1] = cl[5] = 2;
  cl[2] = cl[3] = 3;
  const auto litCodes = archive_test::CanonicalCodes(lit);
  const auto distCodes = archive_test::CanonicalCodes(dist);
  archive_test::DeflateWriter w;
  PlainDynamicHeader(w, lit, dist, cl);
  auto put = [&](int s) {
    w.Code(litCodes[static_cast<std::size_t>(s)], lit[static_cast<std::size_t>(s)]);
  };
  auto putDist = [&](int s) {
    w.Code(distCodes[static_cast<std::size_t>(s)], dist[static_cast<std::size_t>(s)]);
  };
  std::mt19937 rng(11);
  for (int k = 0; k < 200; ++k) put(static_cast<int>(rng() % 16));
  std::size_t made = 200;
  for (int i = 0; made < 30 * 32768; ++i) {
    put(267);
    w.Bits(1, 1);  // 16
    putDist(13);
    w.Bits(3, 5);  // 100
    put(270);
    w.Bits(static_cast<std::uint32_t>(i % 4), 2);
    putDist(2);
    for (int k = 0; k < i % 5; ++k) put(static_cast<int>(rng() % 16));
    made += 16 + 23 + static_cast<std::size_t>(i % 4 + i % 5);
  }
  put(256);
  const std::string stream = w.Finish();
  std::string expected;
  ASSERT_TRUE(PlainInflater(stream).Run(expected));
  ASSERT_EQ(expected.size(), made);
  ExpectEngineGives(stream, expected);
}

}  // namespace
