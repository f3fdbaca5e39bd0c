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

// The farthest a match may reach back.
constexpr std::uint32_t kWindowSize = 32768;
// The member's one heap request: the window with its margins, and the
// input block. The decoder reads its compressed data a block at a time,
// which saves system calls and changes nothing else (it stops at its next
// check after any error).
constexpr std::uint32_t kInflateRequest = 65536;
// The window is a ring of kRingSize bytes. It holds kRingSlack bytes more
// than a match can reach, so the kRingSlack bytes after the next position
// are never read again: a short copy may write whole 16-byte steps past
// its end. A write that runs past the ring's end goes on into kRingSpill
// bytes behind it, which are then moved to the ring's start.
//
// The ring's one rule: nothing writes a window byte that has not been
// handed on to the output ring. Decoded bytes wait from fwdPos_ up to pos_
// (Pending() of them); the rest of the ring, ahead of pos_, holds bytes
// already handed on. A write that starts at pos_ and reaches w bytes on
// (the spill counting as the ring's start) is therefore safe only while
// Pending() + w <= kRingSize. The writers:
// - the code loops: every symbol starts with fewer than kForwardAt bytes
//   pending and reaches at most 258 bytes on (up to four literals, a match
//   by CopyRun or Copy, or the short copy's 16-byte step, whose bytes past
//   the match land in the slack or the spill; of the spill only the bytes
//   made are moved to the start);
// - a stored block's bytes from the bit buffer, a few, at a block's start,
//   where fewer than kForwardAt are pending;
// - a stored block's bytes from the input block, up to the rest of the
//   ring at once: every pending byte is handed on before they are written.
constexpr std::uint32_t kRingSlack = 64;
constexpr std::uint32_t kRingSize = kWindowSize + kRingSlack;
constexpr std::uint32_t kRingSpill = 64;
constexpr std::uint16_t kInputBlock = kInflateRequest - kRingSize - kRingSpill;
// Decoded bytes wait in the window until this many are pending, and are
// then handed to the output ring in one run.
constexpr std::uint32_t kForwardAt = 16384;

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
constexpr std::uint16_t kLengthBase[31] = {3,  4,   5,   6,   7,   8,   9,   10, 11, 13, 15,
                                           17, 19,  23,  27,  31,  35,  43,  51, 59, 67, 83,
                                           99, 115, 131, 163, 195, 227, 258, 0,  0};
constexpr std::uint16_t kLengthExtra[31] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2,  2, 2,
                                            3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0, 99, 99};
constexpr std::uint16_t kDistBase[30] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint16_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                          6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                               11, 4,  12, 3, 13, 2, 14, 1, 15};

constexpr std::uint64_t Mask(unsigned n) { return (std::uint64_t(1) << n) - 1; }

// Status of InflateBuildTable.
constexpr int kBuildOk = 0;
constexpr int kBuildIncomplete = 1;
constexpr int kBuildOversubscribed = 2;
constexpr int kBuildNoMemory = 3;

// How many codes each length has (count[0]: the unused symbols), the
// shortest and the longest length used, and the codes a complete code
// would still have room for at the longest length (negative when the
// lengths ask for more codes than there are).
struct LengthCensus {
  unsigned count[17] = {};
  unsigned minLen = 0, maxLen = 0;
  long left = 0;
};

// Entry: every length is at most 16. With all of them 0 only the counts
// are set.
LengthCensus TakeCensus(const std::uint16_t* lengths, unsigned n) {
  LengthCensus c;
  for (unsigned i = 0; i < n; ++i) ++c.count[lengths[i]];
  if (c.count[0] == n) return c;
  c.minLen = 1;
  while (c.count[c.minLen] == 0) ++c.minLen;
  c.maxLen = 16;
  while (c.count[c.maxLen] == 0) --c.maxLen;
  c.left = 1L << c.minLen;
  for (unsigned len = c.minLen; len <= c.maxLen; ++len) {
    c.left -= c.count[len];
    if (c.left < 0) return c;
    if (len < c.maxLen) c.left <<= 1;
  }
  return c;
}

// The table entry of a used symbol: below simple a literal (or, for 256,
// the end of the block); from simple on a length or distance with its base
// and extra-bit count.
InflateEntry SymbolEntry(unsigned sym, unsigned simple, const std::uint16_t* base,
                         const std::uint16_t* extra) {
  InflateEntry entry;
  if (sym < simple) {
    entry.op = sym < 256 ? kOpLiteral : kOpEndOfBlock;
    entry.value = static_cast<std::uint16_t>(sym);
  } else {
    entry.op = static_cast<std::uint8_t>(extra[sym - simple]);
    entry.value = base[sym - simple];
  }
  return entry;
}

// A code's bits in stream order (its first bit lowest), from the canonical
// code of len bits whose first bit is the highest.
struct ByteReversal {
  std::uint8_t r[256];
  constexpr ByteReversal() : r{} {
    for (unsigned i = 0; i < 256; ++i) {
      for (unsigned b = 0; b < 8; ++b)
        r[i] |= static_cast<std::uint8_t>(((i >> b) & 1u) << (7 - b));
    }
  }
};
constexpr ByteReversal kReversed;

std::uint32_t StreamOrder(std::uint32_t code, unsigned len) {
  const std::uint32_t rev16 =
      (std::uint32_t(kReversed.r[code & 0xFF]) << 8) | kReversed.r[(code >> 8) & 0xFF];
  return rev16 >> (16 - len);
}

// The tables of one code while they are filled: the primary table of m
// index bits and, for longer codes, one open sub-table per level. A code is
// placed in canonical order; the first code of a new prefix opens the
// sub-table it needs.
class TableFill {
 public:
  TableFill(InflateTable& out, unsigned m, const unsigned* pending, unsigned maxLen)
      : out_(out), m_(m), maxLen_(maxLen) {
    std::copy(pending, pending + 17, pending_);
  }

  bool Open() {
    level_[0] = NewTableLevel(out_, m_);
    if (!level_[0]) return false;
    out_.root = level_[0];
    covered_[0] = 0;
    width_[0] = m_;
    return true;
  }

  // Puts entry at every index of its table that starts with the code rev
  // (len bits, stream order). False when a sub-table got no memory.
  bool Place(InflateEntry entry, std::uint32_t rev, unsigned len) {
    unsigned lv = 0;
    while (len > covered_[lv] + width_[lv]) {
      const unsigned c = covered_[lv] + width_[lv];
      const std::uint32_t p = rev & static_cast<std::uint32_t>(Mask(c));
      if ((depth_ < lv + 1 || prefix_[lv + 1] != p) && !OpenSubTable(lv, c, p, len)) return false;
      ++lv;
    }
    const unsigned l = len - covered_[lv];
    entry.bits = static_cast<std::uint8_t>(l);
    for (std::uint32_t j = rev >> covered_[lv]; j < (1u << width_[lv]); j += 1u << l)
      level_[lv][j] = entry;
    --pending_[len];
    return true;
  }

 private:
  // Opens the sub-table below level lv for the codes of prefix p (c bits),
  // the first of them len bits long, and links it from level lv. Its size
  // is the smallest at which the codes still to be placed fill it, at most
  // m bits.
  bool OpenSubTable(unsigned lv, unsigned c, std::uint32_t p, unsigned len) {
    const unsigned limit = std::min(m_, maxLen_ - c);
    unsigned t = len - c;
    if (t >= limit) {
      t = limit;
    } else {
      long f = (1L << t) - static_cast<long>(pending_[len]);
      while (f > 0 && t < limit) {
        ++t;
        f = 2 * f - static_cast<long>(pending_[c + t]);
      }
    }
    InflateEntry* sub = NewTableLevel(out_, t);
    if (!sub) return false;
    InflateEntry& link = level_[lv][p >> covered_[lv]];
    link.op = static_cast<std::uint8_t>(16 + t);
    link.bits = static_cast<std::uint8_t>(width_[lv]);
    link.next = sub;
    level_[lv + 1] = sub;
    covered_[lv + 1] = c;
    width_[lv + 1] = t;
    prefix_[lv + 1] = p;
    depth_ = lv + 1;
    return true;
  }

  InflateTable& out_;
  const unsigned m_, maxLen_;
  unsigned pending_[17];  // codes of each length not yet placed
  InflateEntry* level_[17];
  unsigned covered_[17];  // bits decoded before the table of a level
  unsigned width_[17];    // index bits of the table of a level
  std::uint32_t prefix_[17];
  unsigned depth_ = 0;  // levels currently open beyond the primary table
};

// Turns the code lengths of n symbols (0 unused, at most 16) into a table
// of 2^m primary entries with sub-tables for longer codes. Codes left free
// are filled as invalid entries, so every entry of every table is set.
int InflateBuildTable(const std::uint16_t* lengths, unsigned n, unsigned simple,
                      const std::uint16_t* base, const std::uint16_t* extra, InflateTable& out,
                      unsigned& m) {
  out = InflateTable{};
  const LengthCensus c = TakeCensus(lengths, n);
  if (c.count[0] == n) {
    m = 0;
    return kBuildOk;
  }
  if (c.left < 0) return kBuildOversubscribed;
  m = std::clamp(m, c.minLen, c.maxLen);

  // Symbols ordered by length, then value; the invalid fill codes come last.
  unsigned offset[18] = {};
  for (unsigned len = 1; len <= 16; ++len) offset[len + 1] = offset[len] + c.count[len];
  std::uint16_t sorted[320];
  for (unsigned i = 0; i < n; ++i) {
    if (lengths[i]) sorted[offset[lengths[i]]++] = static_cast<std::uint16_t>(i);
  }
  const unsigned used = n - c.count[0];
  const unsigned total = used + static_cast<unsigned>(c.left);

  unsigned pending[17];
  std::copy(c.count, c.count + 17, pending);
  pending[c.maxLen] += static_cast<unsigned>(c.left);
  TableFill fill(out, m, pending, c.maxLen);
  if (!fill.Open()) return kBuildNoMemory;

  std::uint32_t code = 0;  // canonical code, first bit in the high position
  unsigned prevLen = 0;
  unsigned lenOf = c.minLen;
  unsigned placedAtLen = 0;
  for (unsigned k = 0; k < total; ++k) {
    // Length of the k-th code in canonical order; the fill codes have the
    // longest length.
    unsigned len = c.maxLen;
    if (k < used) {
      while (placedAtLen >= c.count[lenOf]) {
        ++lenOf;
        placedAtLen = 0;
      }
      len = lenOf;
      ++placedAtLen;
    }
    if (prevLen) code <<= (len - prevLen);
    prevLen = len;
    const std::uint32_t rev = StreamOrder(code, len);
    ++code;

    InflateEntry entry;
    if (k < used) entry = SymbolEntry(sorted[k], simple, base, extra);
    if (!fill.Place(entry, rev, len)) {
      InflateFreeTable(out);
      return kBuildNoMemory;
    }
  }
  return (c.left > 0 && c.maxLen != 1) ? kBuildIncomplete : kBuildOk;
}

// The code loop's own tables. The chained tables above keep their layout,
// their sizes and their heap requests (a heap budget or an injected
// refusal meets them as before); decoding from them costs a chain
// of dependent steps per symbol (load a 16-byte entry, compare its
// operation, load the value, mask the extra bits, and follow a link for
// every code longer than 9 bits). The code loop therefore decodes from a
// second, flat table of 32-bit entries built from the same lengths, with
// more index bits: one load gives everything a symbol needs, and a length
// or distance drops its code and extra bits in one shift. Codes longer
// than the flat table's index bits are rare (each occurs with a
// probability below 2^-11) and are decoded from the chained table, which
// also answers for every index that holds no code of its own: invalid
// codes are reported exactly where the chained table reports them. The
// flat tables (10 KiB) live in the decoder object, not on the heap, so the
// member's heap requests stay as they were; those of the fixed code are
// made once.
//
// Entry: bits 0..5 the bits to drop (the code's length, plus the extra
// bits of a length or distance); bits 8..11 the code's length alone; bit
// 13 end of block; bit 14 decode from the chained table instead; bits
// 16..30 the base of a length or distance.
//
// A literal (bit 31) is laid out as the pair entry below of a match of
// length 1 whose distance entry is named by the literal's byte: bits 0..5
// the code's length, bits 6..9 zero, bits 10..18 the length 1 and bits
// 19..26 the byte. The code loop decodes both in one path.
//
// Most matches take few bits: a length code, its extra bits and the
// distance code together fit the literal table's 11 index bits. For
// these the literal table holds a pair entry (bit 30) that gives the
// length itself and the distance's flat entry, so a match costs one
// dependent look-up instead of two: bits 0..5 all the bits of the match
// (the length code, its extra bits, the distance code and its extra
// bits); bits 6..9 the bits before the distance's extra bits (at most
// 11); bits 10..18 the length; bits 19..27 the index of the distance's
// entry in the distance table.
constexpr unsigned kFastLitBits = 11;
constexpr unsigned kFastDistBits = 9;
constexpr std::uint32_t kFastLiteral = 0x80000000u;
constexpr std::uint32_t kFastPair = 0x40000000u;
constexpr std::uint32_t kFastSlow = 0x4000u;
constexpr std::uint32_t kFastEnd = 0x2000u;

struct FastTables {
  std::uint32_t lit[1u << kFastLitBits];
  std::uint32_t dist[1u << kFastDistBits];
};

// The entry of the literal table at index i for the length entry e: a pair
// entry when the distance code right after the length's extra bits is
// settled by the index bits left above them, that is when it is no longer
// than they are (every index of the distance table dist that starts with
// those bits then holds its entry); else e itself.
std::uint32_t PairedEntry(std::uint32_t e, std::uint32_t i, const std::uint32_t* dist) {
  const unsigned used = e & 63;
  if (used >= kFastLitBits) return e;
  const std::uint32_t j = (i >> used) & ((1u << kFastDistBits) - 1);
  const std::uint32_t d = dist[j];
  const unsigned dCode = (d >> 8) & 15;
  if ((d & kFastSlow) || dCode > kFastLitBits - used) return e;
  const unsigned code = (e >> 8) & 15;
  const std::uint32_t length = (e >> 16) + ((i & ((1u << used) - 1)) >> code);
  return kFastPair | (j << 19) | (length << 10) | ((used + dCode) << 6) | (used + (d & 63));
}

// Fills a flat table of 2^bits entries from the code lengths of n symbols,
// numbered as InflateBuildTable numbers them; with pairWith (the finished
// distance table) the lengths of a literal table become pair entries where
// they can. Entry: the lengths form a code that InflateBuildTable accepted.
void BuildFastTable(const std::uint16_t* lengths, unsigned n, unsigned simple,
                    const std::uint16_t* base, const std::uint16_t* extra, std::uint32_t* table,
                    unsigned bits, const std::uint32_t* pairWith = nullptr) {
  const std::uint32_t size = 1u << bits;
  unsigned count[17] = {};
  for (unsigned i = 0; i < n; ++i) ++count[lengths[i]];
  // The first canonical code of each length (RFC 1951, 3.2.2), and whether
  // the codes fill the code space: then every index is set below, by a
  // code or as the prefix of a longer one, and the table need not be
  // cleared first.
  std::uint32_t next[17] = {};
  std::uint32_t space = 0;
  count[0] = 0;
  for (unsigned len = 1; len <= 16; ++len) {
    next[len] = (next[len - 1] + count[len - 1]) << 1;
    space += count[len] << (16 - len);
  }
  if (space != 1u << 16) std::fill_n(table, size, kFastSlow);
  for (unsigned sym = 0; sym < n; ++sym) {
    const unsigned len = lengths[sym];
    if (len == 0) continue;
    const std::uint32_t rev = StreamOrder(next[len]++, len);
    if (len > bits) {  // left to the chained table
      table[rev & (size - 1)] = kFastSlow;
      continue;
    }
    std::uint32_t entry = kFastSlow;  // symbols 286 and 287: invalid, as the chained table says
    if (sym < simple) {
      entry =
          sym < 256 ? kFastLiteral | (sym << 19) | (1u << 10) | len : kFastEnd | kFastSlow | len;
    } else if (const unsigned ex = extra[sym - simple]; ex <= 13) {
      entry = (std::uint32_t(base[sym - simple]) << 16) | (len << 8) | (len + ex);
      if (pairWith) {
        for (std::uint32_t j = rev; j < size; j += 1u << len)
          table[j] = PairedEntry(entry, j, pairWith);
        continue;
      }
    }
    for (std::uint32_t j = rev; j < size; j += 1u << len) table[j] = entry;
  }
}

// The flat tables of the fixed code, made once.
const FastTables& FixedFastTables() {
  static const FastTables tables = [] {
    FastTables t;
    std::uint16_t lengths[288];
    for (unsigned i = 0; i < 30; ++i) lengths[i] = 5;
    BuildFastTable(lengths, 30, 0, kDistBase, kDistExtra, t.dist, kFastDistBits);
    for (unsigned i = 0; i < 288; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    BuildFastTable(lengths, 288, 257, kLengthBase, kLengthExtra, t.lit, kFastLitBits, t.dist);
    return t;
  }();
  return tables;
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
      const std::uint32_t n =
          static_cast<std::uint32_t>(std::min<std::uint64_t>(out_ - fwd_, kRingSize - fwdPos_));
      ZipPutBytes(win_ + fwdPos_, n);
      fwd_ += n;
      fwdPos_ += n;
      if (fwdPos_ == kRingSize) fwdPos_ = 0;
      if (ArchiveError) return;
    }
  }
  std::uint64_t Pending() const { return out_ - fwd_; }
  static std::uint32_t Advance(std::uint32_t at, std::uint32_t n) {
    at += n;
    return at >= kRingSize ? at - kRingSize : at;
  }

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
    while (bc_ < 56) {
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
  void PutByte(std::uint8_t b) {
    win_[pos_] = b;
    pos_ = Advance(pos_, 1);
    ++out_;
  }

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
      case 0: return Stored();
      case 1: return Fixed();
      case 2: return Dynamic();
      default: return false;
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
      const std::uint32_t n = std::min<std::uint32_t>(
          {len, static_cast<std::uint32_t>(ZipInCount - ZipInPos + 1), kRingSize - pos_});
      const std::uint8_t* const from = ZipInBuf + ZipInPos - 1;
      ZipInPos = static_cast<std::uint16_t>(ZipInPos + n);
      // The bytes still waiting in the window are handed on first: the copy
      // below may cover them where they wrap past the ring's end. Then the
      // block's bytes go to the output ring straight from the input block;
      // only those that the window must hold at the end of the block (its
      // last 32768) are copied into it.
      Forward();
      if (ArchiveError) return false;
      if (len - n < kWindowSize) std::memcpy(win_ + pos_, from, n);
      ZipPutBytes(from, n);
      out_ += n;
      fwd_ += n;
      pos_ = Advance(pos_, n);
      fwdPos_ = pos_;
      len -= n;
      if (ArchiveError) return false;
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
    bool ok = TableStatusOk(
        InflateBuildTable(lengths, 288, 257, kLengthBase, kLengthExtra, lit, bl), false);
    if (ok) {
      for (unsigned i = 0; i < 30; ++i) lengths[i] = 5;
      ok = TableStatusOk(InflateBuildTable(lengths, 30, 0, kDistBase, kDistExtra, dist, bd), true);
    }
    if (ok) ok = Codes(lit, bl, dist, bd, FixedFastTables());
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

  bool DynamicTables(std::uint16_t* lengths, InflateTable& lit, InflateTable& dist,
                     InflateTable& lens) {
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
    if (!TableStatusOk(InflateBuildTable(cl, 19, 19, nullptr, nullptr, lens, bb), false))
      return false;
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
    if (!TableStatusOk(InflateBuildTable(lengths, nl, 257, kLengthBase, kLengthExtra, lit, bl),
                       false))
      return false;
    if (!TableStatusOk(InflateBuildTable(lengths + nl, nd, 0, kDistBase, kDistExtra, dist, bd),
                       false))
      return false;
    BuildFastTable(lengths + nl, nd, 0, kDistBase, kDistExtra, fast_.dist, kFastDistBits);
    BuildFastTable(lengths, nl, 257, kLengthBase, kLengthExtra, fast_.lit, kFastLitBits,
                   fast_.dist);
    return Codes(lit, bl, dist, bd, fast_);
  }

  // Copies len bytes from dist bytes back, in runs that stop where either
  // position reaches the end of the window. A source that overlaps the
  // bytes being written repeats them.
  void Copy(std::uint32_t len, std::uint32_t dist) {
    std::uint32_t pos = pos_;
    std::uint32_t src = Advance(pos, kRingSize - dist);
    out_ += len;
    while (len) {
      std::uint32_t n = std::min(len, kRingSize - std::max(src, pos));
      std::uint8_t* d = win_ + pos;
      const std::uint8_t* s = win_ + src;
      if (src < pos && pos - src < n) {
        const std::uint32_t gap = pos - src;
        if (gap == 1) {
          std::memset(d, *s, n);
        } else if (gap < 8) {
          for (std::uint32_t i = 0; i < n; ++i) d[i] = s[i];
        } else {
          for (std::uint32_t i = 0; i < n; i += gap)
            std::memcpy(d + i, s + i, std::min(gap, n - i));
        }
      } else {
        std::memmove(d, s, n);
      }
      pos = Advance(pos, n);
      src = Advance(src, n);
      len -= n;
    }
    pos_ = pos;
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

  // Decodes a block's codes. The hot loop keeps the bit buffer, the output
  // count and the input position in locals: stores into the window (a byte
  // pointer) could otherwise alias them. Until the compressed data is used
  // up no zero bits have been appended, so the loop need not check for them;
  // from then on it runs in its careful form.
  bool Codes(const InflateTable& lit, unsigned bl, const InflateTable& dist, unsigned bd,
             const FastTables& fast) {
    if (!lit.root) return false;
    const Code code{lit.root, bl, dist.root, bd, fast.lit, fast.dist};
    if (!end_) {
      int r = FastCodes(code);
      if (r >= 0) return r != 0;
    }
    return CodesLoop<true>(code) != 0;
  }

  // The tables of one block: the chained tables (null where a code has no
  // used symbol) with their index bits, and the flat tables built from the
  // same lengths.
  struct Code {
    const InflateEntry* lit;
    unsigned bl;
    const InflateEntry* dist;
    unsigned bd;
    const std::uint32_t* fastLit;
    const std::uint32_t* fastDist;
  };

  // The fast form, built twice: once for any x86-64 processor and once
  // for those with the BMI2 shifts, which shift by a count in any register
  // and take the low bits of a word in one step. The loop shifts by counts
  // from its table entries all the time; without them every such shift
  // goes through the one count register, which costs moves and registers
  // the loop needs. The processor is asked once.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(FB_PORTABLE)
  __attribute__((target("bmi2"))) int FastCodesBmi2(const Code& code) {
    return CodesLoop<false>(code);
  }
  int FastCodes(const Code& code) {
    static const bool bmi2 = __builtin_cpu_supports("bmi2");
    return bmi2 ? FastCodesBmi2(code) : CodesLoop<false>(code);
  }
#else
  int FastCodes(const Code& code) { return CodesLoop<false>(code); }
#endif

  // 1 at the end of the block, 0 for a fault or a pending code, -1 when the
  // data ran out and the careful form must go on. The careful form decodes
  // one symbol at a time and stops with a fault once a symbol has used bits
  // past the end of the data; the bytes of that symbol are still made, as
  // they were decoded before the fault showed.
  template <bool kCareful>
  [[gnu::always_inline]] inline int CodesLoop(const Code& tables) {
    constexpr std::uint64_t litMask = Mask(kFastLitBits);
    constexpr std::uint64_t distMask = Mask(kFastDistBits);
    // A copy the window's stores cannot alias, so that it stays in registers.
    const Code code = tables;
    const std::uint32_t* const lt = code.fastLit;
    const std::uint32_t* const dt = code.fastDist;
    std::uint8_t* const win = win_;
    std::uint64_t bb = bb_;
    unsigned bc = bc_;
    // The loop counts its output by the ring position alone: out_ is
    // lapStart + pos. Once pos reaches limit, bytes have run into the spill
    // or are due to be handed on.
    std::uint32_t pos = pos_;
    std::uint64_t lapStart = out_ - pos_;
    std::uint32_t limit = 0;
    auto setLimit = [&]() __attribute__((always_inline)) {
      const std::int64_t due = static_cast<std::int64_t>(fwd_ + kForwardAt - lapStart);
      limit = static_cast<std::uint32_t>(std::clamp<std::int64_t>(due, 0, kRingSize));
    };
    setLimit();
    const std::uint8_t* in = ZipInBuf + ZipInPos - 1;
    const std::uint8_t* inEnd = ZipInBuf + ZipInCount;
    // The state goes to the members before any call that uses them, and
    // comes back after. These are macros, not lambdas: a lambda captured by
    // the other lambdas made the compiler keep the bit buffer in memory.
#define FB_INFLATE_SAVE()                                 \
  (bb_ = bb, bc_ = bc, out_ = lapStart + pos, pos_ = pos, \
   ZipInPos = static_cast<std::uint16_t>(in - ZipInBuf + 1))
#define FB_INFLATE_LOAD()                                                                \
  (bb = bb_, bc = bc_, pos = pos_, lapStart = out_ - pos_, in = ZipInBuf + ZipInPos - 1, \
   inEnd = ZipInBuf + ZipInCount, setLimit())
    // The next symbol's entry is looked up as soon as the bits before it
    // are dropped, before the refill: the look-up then runs beside the
    // refill instead of after it. It needs the next 11 bits to be stream
    // bits even where fewer are counted. After a refill by word all 64
    // bits are (the bits loaded above the count are the next bytes' own,
    // so loading them again later changes nothing), and at most 48 are
    // used before the next refill. Where a refill had to go byte by byte
    // the bits above the count are zero; that refill looks the entry up
    // again, and so does the next one unless eight more bytes were there
    // to load above the count.
    //
    // refill tops the bit buffer up to 56..63 bits: 1, or 2 when the entry
    // must be looked up again, or 0 for a failed read, or (in the fast form)
    // -1 when the data ran out. While the input block holds eight more bytes
    // it takes no branch: it loads eight bytes above the bits held and
    // counts the whole bytes that fit.
    auto refill = [&]() __attribute__((always_inline))->int {
      if (inEnd - in >= 8) [[likely]] {
        std::uint64_t w;
        std::memcpy(&w, in, 8);
        if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
        bb |= w << bc;
        in += (63 - bc) >> 3;
        bc |= 56;  // bc + 8 * ((63 - bc) >> 3) for bc below 64
        return 1;
      }
      FB_INFLATE_SAVE();
      if (!Refill()) return 0;
      FB_INFLATE_LOAD();
      if (!kCareful && end_) return -1;
      if (inEnd - in >= 8) {
        std::uint64_t w;
        std::memcpy(&w, in, 8);
        if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
        bb |= w << bc;  // above the count only: nothing is counted
      }
      return 2;
    };
    auto drop = [&bb, &bc ](unsigned n) __attribute__((always_inline)) {
      bb >>= n;
      bc -= n;
    };
    // The value of a length or distance entry with its extra bits, which
    // lie right above its code; both are then dropped.
    auto lengthOf = [&bb, &bc ](std::uint32_t entry) __attribute__((always_inline)) {
      const unsigned all = entry & 63;
      const std::uint32_t v =
          (entry >> 16) + static_cast<std::uint32_t>((bb & Mask(all)) >> ((entry >> 8) & 15));
      bb >>= all;
      bc -= all;
      return v;
    };
    // Follows the links of the chained table from t to the entry of a
    // code; null for an invalid code.
    auto follow = [&bb, &bc](const InflateEntry* t) -> const InflateEntry* {
      while (t->op > kOpLiteral) {
        if (t->op == kOpInvalid) return nullptr;
        const unsigned n = t->op - 16u;
        const InflateEntry* sub = t->next;
        bb >>= t->bits;
        bc -= t->bits;
        t = &sub[bb & Mask(n)];
      }
      bb >>= t->bits;
      bc -= t->bits;
      return t;
    };
    // Copies len bytes from distance back. Entry: pos lies inside the
    // ring and distance is at most the window size.
    auto copyMatch = [&](std::uint32_t len, std::uint32_t distance) __attribute__((always_inline)) {
      // A source from the previous lap lies after pos, at least kRingSlack
      // bytes; its run must end inside the ring, as the ring goes on at its
      // start.
      //
      // Where the source lies is unpredictable from match to match, so it
      // is worked out without a branch: the ring's size is added by mask
      // where the distance reaches back past the ring's start. Its run
      // crosses the ring's end exactly when pos < distance < pos + len
      // (one unsigned compare), and the short copy is chosen by one branch
      // over all its conditions at once.
      const bool sameLap = distance <= pos;
      const std::uint32_t src =
          pos - distance + (kRingSize & (0u - static_cast<std::uint32_t>(!sameLap)));
      const bool crossesEnd = distance - pos - 1 < len - 1;
      if ((len <= 16) & (distance >= len) & !crossesEnd) {
        // A short copy in one 16-byte step, loaded before it is stored. The
        // bytes after the copy's end fall into the slack before the ring's
        // next position, or into the spill, neither of which is read again
        // before it is written.
        std::uint8_t step[16];
        std::memcpy(step, win + src, 16);
        std::memcpy(win + pos, step, 16);
      } else if (distance >= 8 && pos + len <= kRingSize &&
                 (sameLap || (src + len <= kRingSize && pos + len <= src))) {
        CopyRun(win + pos, win + src, len);
      } else {
        out_ = lapStart + pos;
        pos_ = pos;
        Copy(len, distance);
        pos = pos_;
        lapStart = out_ - pos_;
        setLimit();
        return;
      }
      pos += len;
    };
    // Once pos reaches limit: moves the bytes written past the ring's end
    // to its start, and hands the window's pending bytes on once kForwardAt
    // of them wait. False when writing failed.
    auto catchUp = [&]() __attribute__((always_inline)) {
      if (pos < limit) [[likely]]
        return true;
      if (pos >= kRingSize) {
        std::memcpy(win, win + kRingSize, pos - kRingSize);
        pos -= kRingSize;
        lapStart += kRingSize;
      }
      if (lapStart + pos >= fwd_ + kForwardAt) {
        FB_INFLATE_SAVE();
        Forward();
        if (ArchiveError) return false;
      }
      setLimit();
      return true;
    };

    if (const int r = refill(); r <= 0) return r;
    std::uint32_t e = lt[bb & litMask];
    // Decodes a literal or a pair, in one path without a branch between them:
    // which of the two comes next is unpredictable in ordinary data,
    // and a branch on it mispredicted every few symbols. A literal
    // entry is laid out as a match of length 1, so both drop their bits
    // in one shift, look a distance up and copy one 16-byte step; for
    // a literal the step's first byte is replaced by the literal. Its
    // distance (from the entry its byte names) is meaningless but lies
    // within the ring, so the step reads inside the block. The step's
    // bytes past the symbol's end fall into the slack after the ring's
    // next position, or into the spill: both were handed on (fewer than
    // kForwardAt bytes are pending) and neither is read before it is
    // written again.
    auto literalOrPair = [&]() __attribute__((always_inline)) {
      const std::uint32_t sym = e;
      const std::uint32_t d = dt[(sym >> 19) & distMask];
      const unsigned all = sym & 63;
      const std::uint32_t extra = static_cast<std::uint32_t>((bb & Mask(all)) >> ((sym >> 6) & 15));
      drop(all);
      e = lt[bb & litMask];
      const std::uint32_t len = (sym >> 10) & 511;
      const std::uint32_t distance = (d >> 16) + extra;
      const bool literal = (sym & kFastLiteral) != 0;
      // Where the source lies is worked out without a branch: the ring's
      // size is added by mask where the distance reaches back past the
      // ring's start. Its run crosses the ring's end exactly when pos <
      // distance < pos + len (one unsigned compare).
      const std::uint32_t src =
          pos - distance + (kRingSize & (0u - static_cast<std::uint32_t>(distance > pos)));
      const bool crossesEnd = distance - pos - 1 < len - 1;
      if (literal | ((len <= 16) & (distance >= len) & !crossesEnd)) [[likely]] {
        std::uint64_t lo, hi;
        std::memcpy(&lo, win + src, 8);
        std::memcpy(&hi, win + src + 8, 8);
        const std::uint64_t m = (0u - static_cast<std::uint64_t>(literal)) & 0xFF;
        lo = (lo & ~m) | ((sym >> 19) & m);
        std::memcpy(win + pos, &lo, 8);
        std::memcpy(win + pos + 8, &hi, 8);
        pos += len;
      } else {
        copyMatch(len, distance);
      }
    };
    for (;;) {
      // Here at least 56 bits are held; one symbol with its length and
      // distance takes at most 48, and so do two literals or pairs (at
      // most 24 each: a pair's codes and its length's extra bits fit the
      // literal table's 11 index bits, its distance's extra bits are at
      // most 13).
      if (kCareful && bc < phantom_) return FB_INFLATE_SAVE(), 0;  // the stream ran past its data
      if (e & (kFastLiteral | kFastPair)) {
        // A literal or a pair, then perhaps a second one: two take at most
        // 48 bits, so the second needs no refill. It needs only the check
        // that keeps its step and its copy inside the ring and the
        // pending bytes below kForwardAt (pos below limit).
        literalOrPair();
        if (!kCareful && (e & (kFastLiteral | kFastPair)) && pos < limit) literalOrPair();
      } else {
        std::uint32_t len;
        if (!(e & kFastSlow)) [[likely]] {
          len = lengthOf(e);
        } else if (e & kFastEnd) {
          drop(e & 63);
          FB_INFLATE_SAVE();
          return WithinData() ? 1 : 0;
        } else {
          // A code longer than the flat table's index bits, or none.
          const InflateEntry* s = follow(&code.lit[bb & Mask(code.bl)]);
          if (!s) return FB_INFLATE_SAVE(), 0;
          if (s->op == kOpEndOfBlock) {
            FB_INFLATE_SAVE();
            return WithinData() ? 1 : 0;
          }
          if (s->op == kOpLiteral) {
            win[pos++] = static_cast<std::uint8_t>(s->value);
            len = 0;
          } else {
            len = s->value + static_cast<std::uint32_t>(bb & Mask(s->op));
            drop(s->op);
          }
        }
        if (len) {
          if (!code.dist) return FB_INFLATE_SAVE(), 0;  // a length in a block without distances
          std::uint32_t distance;
          if (const std::uint32_t d = dt[bb & distMask]; !(d & kFastSlow)) [[likely]] {
            distance = lengthOf(d);
          } else {
            const InflateEntry* s = follow(&code.dist[bb & Mask(code.bd)]);
            if (!s) return FB_INFLATE_SAVE(), 0;
            distance = s->value + static_cast<std::uint32_t>(bb & Mask(s->op));
            drop(s->op);
          }
          e = lt[bb & litMask];
          copyMatch(len, distance);
        } else {
          e = lt[bb & litMask];
        }
      }
      if (!catchUp()) return 0;
      if (const int r = refill(); r != 1) {
        if (r <= 0) return r;
        e = lt[bb & litMask];
      }
    }
  }
#undef FB_INFLATE_SAVE
#undef FB_INFLATE_LOAD

  FastTables fast_;
  std::uint8_t* win_;
  std::uint64_t out_ = 0;     // bytes written into the window
  std::uint64_t fwd_ = 0;     // bytes handed to the output ring
  std::uint32_t pos_ = 0;     // where the next byte goes in the ring
  std::uint32_t fwdPos_ = 0;  // where the next byte to hand on lies
  std::uint64_t bb_ = 0;
  unsigned bc_ = 0;
  unsigned phantom_ = 0;
  bool end_ = false;
};

}  // namespace

void ZipInflate() {
  // The ring with its spill, then the input block (kInflateRequest).
  std::uint8_t* block = nullptr;
  if (!base::GetMemChecked(block, kInflateRequest, "inflate window")) {
    ArchiveError = ErrNoMemory;
    return;
  }
  std::memset(block, 0, kRingSize);
  const ZipInBlock memberBlock = ZipIn.block;
  ZipIn.block = {block + kRingSize + kRingSpill, kInputBlock};
  Inflater(block).Run();
  ZipIn.block = memberBlock;
  ZipInPos = static_cast<std::uint16_t>(ZipInCount + 1);
  base::FreeMemChecked(block, kInflateRequest);
}

}  // namespace archive
