#include "archive/zip/inflate.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "archive/archive_error.h"
#include "archive/zip/zip_input.h"
#include "archive/zip/zip_output.h"
#include "base/heap.h"

namespace archive {
namespace {

constexpr std::uint32_t kWindowSize = 32768;
constexpr std::uint32_t kWindowMask = kWindowSize - 1;
// Decoded bytes wait in the window until this many are pending, and are
// then handed to the output ring in one run.
constexpr std::uint32_t kForwardAt = 16384;
constexpr std::uint16_t kInputBlock = 32768;

// Operations of a table entry.
constexpr std::uint8_t kOpLiteral = 16;
constexpr std::uint8_t kOpEndOfBlock = 15;
constexpr std::uint8_t kOpInvalid = 99;

struct InflateEntry {
  std::uint8_t op = kOpInvalid;  // 0..13 extra bits, 15 end, 16 literal, 17..32 link, 99 invalid
  std::uint8_t bits = 0;         // bits this entry consumes at its level
  std::uint16_t value = 0;       // literal byte, or base of a length or distance
  InflateEntry* next = nullptr;  // the sub-table of a link
};

// Every table of a code is one heap block with this header in front of its
// entries; the blocks are chained so that a whole code is freed in one walk.
struct TableBlock {
  TableBlock* chain;
  std::size_t charge;
};

struct InflateTable {
  InflateEntry* root = nullptr;  // null: the code has no used symbol
  TableBlock* blocks = nullptr;
};

void InflateFreeTable(InflateTable& t) {
  TableBlock* b = t.blocks;
  while (b) {
    TableBlock* next = b->chain;
    void* p = b;
    base::FreeMemChecked(p, b->charge);
    b = next;
  }
  t.root = nullptr;
  t.blocks = nullptr;
}

InflateEntry* NewTableLevel(InflateTable& t, unsigned indexBits) {
  std::size_t n = std::size_t(1) << indexBits;
  std::size_t charge = sizeof(TableBlock) + n * sizeof(InflateEntry);
  void* p = nullptr;
  if (!base::GetMemChecked(p, charge, "inflate table")) return nullptr;
  auto* b = static_cast<TableBlock*>(p);
  b->chain = t.blocks;
  b->charge = charge;
  t.blocks = b;
  auto* entries = reinterpret_cast<InflateEntry*>(b + 1);
  std::uninitialized_fill_n(entries, n, InflateEntry{});
  return entries;
}

// Bases and extra-bit counts of RFC 1951; length symbols 286 and 287 carry
// the extra-bit count 99 so that they decode as invalid.
constexpr std::uint16_t kLengthBase[31] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27, 31,
                                           35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258, 0,  0};
constexpr std::uint16_t kLengthExtra[31] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,  2,
                                            3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0, 99, 99};
constexpr std::uint16_t kDistBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                         193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint16_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                          6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

constexpr std::uint64_t Mask(unsigned n) { return (std::uint64_t(1) << n) - 1; }

// Status of InflateBuildTable.
constexpr int kBuildOk = 0;
constexpr int kBuildIncomplete = 1;
constexpr int kBuildOversubscribed = 2;
constexpr int kBuildNoMemory = 3;

// Turns the code lengths of n symbols (0 unused, at most 16) into a table
// of 2^m primary entries with sub-tables for longer codes. Codes left free
// are filled as invalid entries, so every entry of every table is set.
int InflateBuildTable(const std::uint16_t* lengths, unsigned n, unsigned simple, const std::uint16_t* base,
                      const std::uint16_t* extra, InflateTable& out, unsigned& m) {
  out = InflateTable{};
  unsigned count[17] = {};
  for (unsigned i = 0; i < n; ++i) ++count[lengths[i]];
  if (count[0] == n) {
    m = 0;
    return kBuildOk;
  }
  unsigned minLen = 1;
  while (count[minLen] == 0) ++minLen;
  unsigned maxLen = 16;
  while (count[maxLen] == 0) --maxLen;
  m = std::clamp(m, minLen, maxLen);

  long left = 1L << minLen;
  for (unsigned len = minLen; len <= maxLen; ++len) {
    left -= count[len];
    if (left < 0) return kBuildOversubscribed;
    if (len < maxLen) left <<= 1;
  }

  // Symbols ordered by length, then value; the invalid fill codes come last.
  unsigned offset[18] = {};
  for (unsigned len = 1; len <= 16; ++len) offset[len + 1] = offset[len] + count[len];
  std::uint16_t sorted[320];
  for (unsigned i = 0; i < n; ++i) {
    if (lengths[i]) sorted[offset[lengths[i]]++] = static_cast<std::uint16_t>(i);
  }
  const unsigned used = n - count[0];
  const unsigned total = used + static_cast<unsigned>(left);

  unsigned pending[17];  // codes of each length not yet placed
  std::copy(count, count + 17, pending);
  pending[maxLen] += static_cast<unsigned>(left);

  InflateEntry* level[17];
  unsigned covered[17];  // bits decoded before the table of a level
  unsigned width[17];    // index bits of the table of a level
  std::uint32_t prefix[17];
  unsigned depth = 0;  // levels currently open beyond the primary table
  level[0] = NewTableLevel(out, m);
  if (!level[0]) return kBuildNoMemory;
  out.root = level[0];
  covered[0] = 0;
  width[0] = m;

  std::uint32_t code = 0;  // canonical code, first bit in the high position
  unsigned prevLen = 0;
  unsigned lenOf = minLen;
  unsigned placedAtLen = 0;
  for (unsigned k = 0; k < total; ++k) {
    // Length of the k-th code in canonical order; the fill codes have the
    // longest length.
    unsigned len = maxLen;
    if (k < used) {
      while (placedAtLen >= count[lenOf]) {
        ++lenOf;
        placedAtLen = 0;
      }
      len = lenOf;
      ++placedAtLen;
    }
    if (prevLen) code <<= (len - prevLen);
    prevLen = len;
    std::uint32_t rev = 0;  // the code's bits in stream order, first bit lowest
    for (unsigned b = 0; b < len; ++b) rev |= ((code >> (len - 1 - b)) & 1u) << b;
    ++code;

    InflateEntry entry;
    entry.bits = 0;
    if (k < used) {
      unsigned sym = sorted[k];
      if (sym < simple) {
        entry.op = sym < 256 ? kOpLiteral : kOpEndOfBlock;
        entry.value = static_cast<std::uint16_t>(sym);
      } else {
        entry.op = static_cast<std::uint8_t>(extra[sym - simple]);
        entry.value = base[sym - simple];
      }
    } else {
      entry.op = kOpInvalid;
    }

    // Descend to the table that holds this code, opening sub-tables.
    unsigned lv = 0;
    while (len > covered[lv] + width[lv]) {
      const unsigned c = covered[lv] + width[lv];
      const std::uint32_t p = rev & static_cast<std::uint32_t>(Mask(c));
      if (depth < lv + 1 || prefix[lv + 1] != p) {
        // Smallest size at which the codes still to be placed fill it.
        const unsigned limit = std::min(m, maxLen - c);
        unsigned t = len - c;
        if (t >= limit) {
          t = limit;
        } else {
          long f = (1L << t) - static_cast<long>(pending[len]);
          while (f > 0 && t < limit) {
            ++t;
            f = 2 * f - static_cast<long>(pending[c + t]);
          }
        }
        InflateEntry* sub = NewTableLevel(out, t);
        if (!sub) {
          InflateFreeTable(out);
          return kBuildNoMemory;
        }
        InflateEntry& link = level[lv][p >> covered[lv]];
        link.op = static_cast<std::uint8_t>(16 + t);
        link.bits = static_cast<std::uint8_t>(width[lv]);
        link.next = sub;
        level[lv + 1] = sub;
        covered[lv + 1] = c;
        width[lv + 1] = t;
        prefix[lv + 1] = p;
        depth = lv + 1;
      }
      ++lv;
    }
    const unsigned l = len - covered[lv];
    entry.bits = static_cast<std::uint8_t>(l);
    for (std::uint32_t j = rev >> covered[lv]; j < (1u << width[lv]); j += 1u << l) level[lv][j] = entry;
    --pending[len];
  }
  return (left > 0 && maxLen != 1) ? kBuildIncomplete : kBuildOk;
}

// The decoder of one member. The bit buffer holds up to 64 bits, bit 0
// being the next unread bit of the stream. Once the compressed data is used
// up, zero bytes are appended so that a look-ahead beyond the last code
// works; `phantom` counts those bits, which always lie on top, and a stream
// that consumes any of them has run past its end.
class Inflater {
 public:
  explicit Inflater(std::uint8_t* window) : win_(window) {}

  void Run() {
    bool final = false;
    for (;;) {
      bool ok = Block(final);
      if (!ok && ArchiveError == 0) {
        Forward();  // the bytes before the fault reach the ring as they would have
        if (ArchiveError == 0) ArchiveError = ErrBadArchiveData;
      }
      if (ArchiveError || final) break;
    }
    if (ArchiveError == 0) Forward();
  }

 private:
  // Hands the bytes decoded since the last call to the output ring.
  void Forward() {
    while (fwd_ < out_) {
      const std::uint32_t at = static_cast<std::uint32_t>(fwd_) & kWindowMask;
      const std::uint32_t n = static_cast<std::uint32_t>(std::min<std::uint64_t>(out_ - fwd_, kWindowSize - at));
      ZipPutBytes(win_ + at, n);
      fwd_ += n;
      if (ArchiveError) return;
    }
  }
  std::uint64_t Pending() const { return out_ - fwd_; }
  std::uint32_t Pos() const { return static_cast<std::uint32_t>(out_) & kWindowMask; }

  // Fills the bit buffer to at least 56 bits. False when a read failed.
  bool Refill() {
    if (bc_ >= 56) return true;
    if (ZipInPos + 7u <= ZipInCount) {
      std::uint64_t w;
      std::memcpy(&w, ZipInBuf + ZipInPos - 1, 8);
      if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
      bb_ |= w << bc_;
      unsigned take = (63 - bc_) >> 3;
      ZipInPos = static_cast<std::uint16_t>(ZipInPos + take);
      bc_ += take * 8;
      return true;
    }
    while (bc_ <= 56) {
      if (ZipInPos <= ZipInCount) {
        bb_ |= std::uint64_t(ZipInBuf[ZipInPos - 1]) << bc_;
        ++ZipInPos;
        bc_ += 8;
      } else if (end_) {
        phantom_ += 8;
        bc_ += 8;
      } else {
        Forward();  // output made before this read is written before it
        if (ArchiveError) return false;
        if (!ZipFillInput()) {
          if (ArchiveError) return false;
          end_ = true;
        }
      }
    }
    return true;
  }
  // True when the bits consumed so far are all real stream bits.
  bool WithinData() const { return bc_ >= phantom_; }
  std::uint32_t Take(unsigned n) {
    std::uint32_t v = static_cast<std::uint32_t>(bb_ & Mask(n));
    bb_ >>= n;
    bc_ -= n;
    return v;
  }
  void Drop(unsigned n) {
    bb_ >>= n;
    bc_ -= n;
  }
  void PutByte(std::uint8_t b) { win_[out_++ & kWindowMask] = b; }

  // Looks up the next code, following links; null for an invalid code.
  const InflateEntry* Decode(const InflateEntry* table, unsigned bits) {
    const InflateEntry* e = &table[bb_ & Mask(bits)];
    while (e->op > kOpLiteral) {
      if (e->op == kOpInvalid) return nullptr;
      const unsigned t = e->op - 16u;
      const InflateEntry* sub = e->next;
      Drop(e->bits);
      e = &sub[bb_ & Mask(t)];
    }
    Drop(e->bits);
    return e;
  }

  bool Block(bool& final) {
    if (!Refill()) return false;
    final = Take(1) != 0;
    unsigned type = Take(2);
    if (!WithinData()) return false;
    switch (type) {
      case 0:
        return Stored();
      case 1:
        return Fixed();
      case 2:
        return Dynamic();
      default:
        return false;
    }
  }

  bool Stored() {
    Drop(bc_ & 7);
    if (!Refill()) return false;
    unsigned len = Take(16);
    unsigned nlen = Take(16);
    if (!WithinData() || nlen != (~len & 0xFFFF)) return false;
    // Whole bytes still in the bit buffer come first.
    while (len && bc_ >= 8) {
      if (bc_ - 8 < phantom_) return false;
      PutByte(static_cast<std::uint8_t>(Take(8)));
      --len;
    }
    if (len == 0) return ForwardIfDue();
    bb_ = 0;  // its upper bits were a look-ahead at the bytes read directly below
    while (len) {
      if (ZipInPos > ZipInCount) {
        if (end_) return false;
        Forward();
        if (ArchiveError) return false;
        if (!ZipFillInput()) {
          if (ArchiveError) return false;
          end_ = true;
          return false;  // the data ends inside the block
        }
      }
      std::uint32_t n = std::min<std::uint32_t>({len, static_cast<std::uint32_t>(ZipInCount - ZipInPos + 1),
                                                 kWindowSize - Pos()});
      std::memcpy(win_ + Pos(), ZipInBuf + ZipInPos - 1, n);
      ZipInPos = static_cast<std::uint16_t>(ZipInPos + n);
      out_ += n;
      len -= n;
      if (!ForwardIfDue()) return false;
    }
    return true;
  }

  bool ForwardIfDue() {
    if (Pending() >= kForwardAt) Forward();
    return ArchiveError == 0;
  }

  // Allocates an array of n code lengths; false (with 8) when there is no memory.
  static bool NewLengths(std::uint16_t*& p, std::size_t n) {
    if (base::GetMemChecked(p, n * 2, "inflate lengths")) return true;
    ArchiveError = ErrNoMemory;
    return false;
  }

  static bool TableStatusOk(int status, bool incompleteOk) {
    if (status == kBuildNoMemory) {
      ArchiveError = ErrNoMemory;
      return false;
    }
    return status == kBuildOk || (incompleteOk && status == kBuildIncomplete);
  }

  bool Fixed() {
    std::uint16_t* lengths = nullptr;
    if (!NewLengths(lengths, 288)) return false;
    for (unsigned i = 0; i < 288; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    InflateTable lit, dist;
    unsigned bl = 7, bd = 5;
    bool ok = TableStatusOk(InflateBuildTable(lengths, 288, 257, kLengthBase, kLengthExtra, lit, bl), false);
    if (ok) {
      for (unsigned i = 0; i < 30; ++i) lengths[i] = 5;
      ok = TableStatusOk(InflateBuildTable(lengths, 30, 0, kDistBase, kDistExtra, dist, bd), true);
    }
    if (ok) ok = Codes(lit, bl, dist, bd);
    InflateFreeTable(lit);
    InflateFreeTable(dist);
    base::FreeMemChecked(lengths, 288 * 2);
    return ok;
  }

  bool Dynamic() {
    std::uint16_t* lengths = nullptr;
    if (!NewLengths(lengths, 316)) return false;
    InflateTable lit, dist, lens;
    bool ok = DynamicTables(lengths, lit, dist, lens);
    InflateFreeTable(lens);
    InflateFreeTable(lit);
    InflateFreeTable(dist);
    base::FreeMemChecked(lengths, 316 * 2);
    return ok;
  }

  bool DynamicTables(std::uint16_t* lengths, InflateTable& lit, InflateTable& dist, InflateTable& lens) {
    if (!Refill()) return false;
    const unsigned nl = Take(5) + 257;
    const unsigned nd = Take(5) + 1;
    const unsigned nb = Take(4) + 4;
    if (!WithinData() || nl > 286 || nd > 30) return false;
    std::uint16_t cl[19] = {};
    for (unsigned i = 0; i < nb; ++i) {
      if (!Refill()) return false;
      cl[kCodeLengthOrder[i]] = static_cast<std::uint16_t>(Take(3));
    }
    if (!WithinData()) return false;
    unsigned bb = 7;
    if (!TableStatusOk(InflateBuildTable(cl, 19, 19, nullptr, nullptr, lens, bb), false)) return false;
    if (!lens.root) return false;

    const unsigned total = nl + nd;
    unsigned i = 0;
    unsigned prev = 0;
    while (i < total) {
      if (!Refill()) return false;
      const InflateEntry* e = Decode(lens.root, bb);
      // An unused code of a one-symbol code-length code is a data error.
      if (!e || !WithinData()) return false;
      unsigned sym = e->value;
      unsigned repeat;
      unsigned value;
      if (sym < 16) {
        lengths[i++] = static_cast<std::uint16_t>(sym);
        prev = sym;
        continue;
      } else if (sym == 16) {
        repeat = 3 + Take(2);
        value = prev;
      } else if (sym == 17) {
        repeat = 3 + Take(3);
        value = 0;
        prev = 0;
      } else {
        repeat = 11 + Take(7);
        value = 0;
        prev = 0;
      }
      if (!WithinData() || i + repeat > total) return false;
      while (repeat--) lengths[i++] = static_cast<std::uint16_t>(value);
    }
    InflateFreeTable(lens);

    unsigned bl = 9, bd = 6;
    if (!TableStatusOk(InflateBuildTable(lengths, nl, 257, kLengthBase, kLengthExtra, lit, bl), false)) return false;
    if (!TableStatusOk(InflateBuildTable(lengths + nl, nd, 0, kDistBase, kDistExtra, dist, bd), false)) return false;
    return Codes(lit, bl, dist, bd);
  }

  // Copies len bytes from dist bytes back, in runs that stop where either
  // position reaches the end of the window. A source that overlaps the
  // bytes being written repeats them.
  void Copy(std::uint32_t len, std::uint32_t dist) {
    std::uint32_t pos = Pos();
    std::uint32_t src = (pos - dist) & kWindowMask;
    out_ += len;
    while (len) {
      std::uint32_t n = std::min(len, kWindowSize - std::max(src, pos));
      std::uint8_t* d = win_ + pos;
      const std::uint8_t* s = win_ + src;
      if (src < pos && pos - src < n) {
        const std::uint32_t gap = pos - src;
        if (gap == 1) {
          std::memset(d, *s, n);
        } else if (gap < 8) {
          for (std::uint32_t i = 0; i < n; ++i) d[i] = s[i];
        } else {
          for (std::uint32_t i = 0; i < n; i += gap) std::memcpy(d + i, s + i, std::min(gap, n - i));
        }
      } else {
        std::memmove(d, s, n);
      }
      pos = (pos + n) & kWindowMask;
      src = (src + n) & kWindowMask;
      len -= n;
    }
  }

  // Copies len (3..258) bytes within one run whose source lies at least 8
  // bytes before the destination, or after its end. The steps overlap instead of running a
  // byte loop; a step reads only bytes that an earlier step has written, so
  // the result equals a byte-by-byte copy. Nothing past d + len is touched.
  static void CopyRun(std::uint8_t* d, const std::uint8_t* s, std::uint32_t len) {
    if (len >= 8) {
      std::uint32_t i = 0;
      for (; i + 8 < len; i += 8) std::memcpy(d + i, s + i, 8);
      std::memcpy(d + len - 8, s + len - 8, 8);
    } else if (len >= 4) {
      std::memcpy(d, s, 4);
      std::memcpy(d + len - 4, s + len - 4, 4);
    } else {
      std::memcpy(d, s, 2);
      d[len - 1] = s[len - 1];
    }
  }

  template <typename Save>
  static int Fail(Save& save) {
    save();
    return 0;
  }

  // Decodes a block's codes. The hot loop keeps the bit buffer, the output
  // count and the input position in locals: stores into the window (a byte
  // pointer) could otherwise alias them. Until the compressed data is used
  // up no zero bits have been appended, so the loop need not check for them;
  // from then on it runs in its careful form.
  bool Codes(const InflateTable& lit, unsigned bl, const InflateTable& dist, unsigned bd) {
    if (!lit.root) return false;
    if (!end_) {
      int r = CodesLoop<false>(lit.root, bl, dist.root, bd);
      if (r >= 0) return r != 0;
    }
    return CodesLoop<true>(lit.root, bl, dist.root, bd) != 0;
  }

  // 1 at the end of the block, 0 for a fault or a pending code, -1 when the
  // data ran out and the careful form must go on.
  template <bool kCareful>
  int CodesLoop(const InflateEntry* const lt, unsigned bl, const InflateEntry* const dt, unsigned bd) {
    const std::uint64_t lmask = Mask(bl);
    const std::uint64_t dmask = Mask(bd);
    std::uint8_t* const win = win_;
    std::uint64_t bb = bb_;
    unsigned bc = bc_;
    std::uint64_t out = out_;
    std::uint64_t forwardAt = fwd_ + kForwardAt;
    const std::uint8_t* in = ZipInBuf + ZipInPos - 1;
    const std::uint8_t* inEnd = ZipInBuf + ZipInCount;
    auto save = [&] {
      bb_ = bb;
      bc_ = bc;
      out_ = out;
      ZipInPos = static_cast<std::uint16_t>(in - ZipInBuf + 1);
    };
    auto load = [&] {
      bb = bb_;
      bc = bc_;
      out = out_;
      in = ZipInBuf + ZipInPos - 1;
      inEnd = ZipInBuf + ZipInCount;
      forwardAt = fwd_ + kForwardAt;
    };
    for (;;) {
      // One symbol with its length and distance takes at most 48 bits.
      if (bc < 48) {
        if (inEnd - in >= 8) {
          std::uint64_t w;
          std::memcpy(&w, in, 8);
          if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
          bb |= w << bc;
          const unsigned take = (63 - bc) >> 3;
          in += take;
          bc += take * 8;
        } else {
          save();
          if (!Refill()) return 0;
          load();
          if (!kCareful && end_) return -1;
        }
      }
      if (kCareful && bc < phantom_) return Fail(save);  // the stream ran past its data
      const InflateEntry* e = &lt[bb & lmask];
      if (e->op == kOpLiteral) {
        // Literals come in runs: two more fit in the bits held, as a primary
        // literal entry takes at most 9 of the 48.
        bb >>= e->bits;
        bc -= e->bits;
        win[out++ & kWindowMask] = static_cast<std::uint8_t>(e->value);
        e = &lt[bb & lmask];
        if (e->op == kOpLiteral) {
          bb >>= e->bits;
          bc -= e->bits;
          win[out++ & kWindowMask] = static_cast<std::uint8_t>(e->value);
          e = &lt[bb & lmask];
          if (e->op == kOpLiteral) {
            bb >>= e->bits;
            bc -= e->bits;
            win[out++ & kWindowMask] = static_cast<std::uint8_t>(e->value);
          }
        }
        if (out >= forwardAt) {
          save();
          Forward();
          if (ArchiveError) return 0;
          forwardAt = fwd_ + kForwardAt;
        }
        continue;
      }
      while (e->op > kOpLiteral) {
        if (e->op == kOpInvalid) return Fail(save);
        const unsigned t = e->op - 16u;
        const InflateEntry* sub = e->next;
        bb >>= e->bits;
        bc -= e->bits;
        e = &sub[bb & Mask(t)];
      }
      bb >>= e->bits;
      bc -= e->bits;
      const unsigned op = e->op;
      if (op == kOpLiteral) {
        win[out++ & kWindowMask] = static_cast<std::uint8_t>(e->value);
      } else if (op == kOpEndOfBlock) {
        save();
        return WithinData() ? 1 : 0;
      } else {
        const std::uint32_t len = e->value + static_cast<std::uint32_t>(bb & Mask(op));
        bb >>= op;
        bc -= op;
        if (!dt) return Fail(save);
        const InflateEntry* d = &dt[bb & dmask];
        while (d->op > kOpLiteral) {
          if (d->op == kOpInvalid) return Fail(save);
          const unsigned t = d->op - 16u;
          const InflateEntry* sub = d->next;
          bb >>= d->bits;
          bc -= d->bits;
          d = &sub[bb & Mask(t)];
        }
        bb >>= d->bits;
        bc -= d->bits;
        const std::uint32_t distance = d->value + static_cast<std::uint32_t>(bb & Mask(d->op));
        bb >>= d->op;
        bc -= d->op;
        const std::uint32_t pos = static_cast<std::uint32_t>(out) & kWindowMask;
        const std::uint32_t src = (pos - distance) & kWindowMask;
        // The fast copies need both runs, and 16 bytes after them, inside
        // the window, and a source either before the destination or (from
        // the previous lap) well after it.
        const bool inside = pos + len + 16 <= kWindowSize && src + len + 16 <= kWindowSize &&
                            (src < pos || src >= pos + len + 16);
        if (inside && len <= 16 && distance >= len) {
          // A short copy in one 16-byte step; the 16 bytes after it are
          // saved first and put back, so nothing past the copy changes.
          std::uint8_t* dp = win + pos;
          std::uint8_t keep[16];
          std::uint8_t step[16];
          std::memcpy(keep, dp + len, 16);
          std::memcpy(step, win + src, 16);
          std::memcpy(dp, step, 16);
          std::memcpy(dp + len, keep, 16);
          out += len;
        } else if (inside && distance >= 8) {
          CopyRun(win + pos, win + src, len);
          out += len;
        } else {
          out_ = out;
          Copy(len, distance);
          out = out_;
        }
      }
      if (out >= forwardAt) {
        save();
        Forward();
        if (ArchiveError) return 0;
        forwardAt = fwd_ + kForwardAt;
      }
    }
  }

  std::uint8_t* win_;
  std::uint64_t out_ = 0;  // bytes written into the window; the next goes to out_ mod 32768
  std::uint64_t fwd_ = 0;  // bytes handed to the output ring
  std::uint64_t bb_ = 0;
  unsigned bc_ = 0;
  unsigned phantom_ = 0;
  bool end_ = false;
};

}  // namespace

void ZipInflate() {
  // The window and a larger input block in one request: the decoder reads
  // its compressed data 32768 bytes at a time, which saves system calls and
  // changes nothing else (it stops at its next check after any error).
  std::uint8_t* block = nullptr;
  if (!base::GetMemChecked(block, kWindowSize + kInputBlock, "inflate window")) {
    ArchiveError = ErrNoMemory;
    return;
  }
  std::memset(block, 0, kWindowSize);
  std::uint8_t* const savedBuf = ZipInBuf;
  const std::uint16_t savedCapacity = ZipInCapacity;
  ZipInBuf = block + kWindowSize;
  ZipInCapacity = kInputBlock;
  Inflater(block).Run();
  ZipInBuf = savedBuf;
  ZipInCapacity = savedCapacity;
  ZipInPos = static_cast<std::uint16_t>(ZipInCount + 1);
  base::FreeMemChecked(block, kWindowSize + kInputBlock);
}

}  // namespace archive
