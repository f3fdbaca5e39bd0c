#include "archive/lzh/lh5_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

#include "archive/archive_error.h"
#include "archive/lzh/lh5_work.h"
#include "archive/lzh/lzh_crc.h"
#include "archive/lzh/lzh_member.h"

namespace archive {

namespace {

// The error exit: unwinds the whole decode from wherever the failure arose.
struct Lh5Abort {
  std::uint16_t code;
};

[[noreturn]] void Abort(std::uint16_t code) { throw Lh5Abort{code}; }

constexpr std::int32_t kProgressStep = 8192;
// The lengths of the code-length code: after the first three (symbols 0-2,
// the codes of the zero runs among the literal lengths) a 2-bit count of
// further zero lengths follows, since symbols 3-5 (literal lengths 1-3) are
// seldom used. The position code's lengths have no such count.
constexpr std::uint16_t kCodeLengthSkipIndex = 3;
constexpr std::uint16_t kNoSkipIndex = 0xFFFF;

// The bit reader keeps the next stream bits left-aligned in 64 bits; avail
// counts the valid ones, and the bits below them are zero (or the true next
// bits). Bytes already in the block buffer are taken early; a new block is
// read, and the end of the archive noticed, exactly when the stream needs the
// byte: when fewer than 16 bits would be left. Past the member's packed data
// the look-ahead is filled with zero bits; a stream that uses one of them
// has run past its end.
class Decoder {
 public:
  Decoder(Lh5WorkArea& work, Lh5Io& io) : t_(work.dec), work_(work), io_(io), in_(LzhInBuffer) {}

  void Run();

 private:
  void Start();

  // Bit reader, block reader.
  void Fill(int need);
  int ReadByte();
  void Consume(int n) {
    if (avail_ < n + 16) Fill(n + 16);
    buf_ <<= n;
    avail_ -= n;
  }
  std::uint32_t GetBits(int n) {
    std::uint32_t v = n == 0 ? 0 : static_cast<std::uint32_t>(buf_ >> (64 - n));
    Consume(n);
    return v;
  }

  // Block header and tables.
  void ReadBlockHeader();
  void ReadAuxLengths(int nn, int countBits, std::uint16_t skipIndex);
  void ReadLiteralLengths();
  void BuildTable(int m, const std::uint8_t* length, int tableBits, std::uint16_t* table);
  std::uint32_t WalkTree(std::uint32_t j, int m, int tableBits) const;
  void PackTables();

  // Output.
  void WriteBlock(std::uint32_t start, std::uint32_t count);
  void CallProgress();

  Lh5DecodeTables& t_;
  Lh5WorkArea& work_;
  Lh5Io& io_;
  std::uint8_t* in_;

  std::uint64_t buf_ = 0;
  int avail_ = 0;
  std::int64_t padBits_ = 0;  // zero bits put in after the packed data
  std::uint32_t inPos_ = 0;   // 0-based
  std::uint32_t inCount_ = 0;
  bool inEnd_ = false;
  std::int64_t packedLeft_ = 0;
  std::uint32_t blockLeft_ = 0;
  // The block's literal and position tables with each symbol's code length
  // beside it (bits 16 and up): the length then comes with the symbol in
  // one look-up instead of from a second look-up that waits for the first.
  std::uint32_t packedLiteral_[1 << kLh5LiteralTableBits];
  std::uint32_t packedPosition_[1 << kLh5AuxTableBits];
};

void Decoder::Fill(int need) {
  for (;;) {
    while (avail_ <= 56) {
      if (packedLeft_ <= 0) {
        // Past the member's packed data every bit is 0; nothing is read.
        if (padBits_ > avail_) Abort(ErrBadArchiveData);
        padBits_ += 64 - avail_;
        avail_ = 64;
        return;
      }
      if (inPos_ >= inCount_) break;
      buf_ |= static_cast<std::uint64_t>(in_[inPos_++]) << (56 - avail_);
      avail_ += 8;
      --packedLeft_;
    }
    if (avail_ >= need) return;
    int b = ReadByte();
    if (b < 0) Abort(ErrBadArchiveData);
    buf_ |= static_cast<std::uint64_t>(b) << (56 - avail_);
    avail_ += 8;
    --packedLeft_;
  }
}

int Decoder::ReadByte() {
  if (inPos_ >= inCount_) {
    if (inEnd_) return -1;
    inPos_ = 0;
    std::uint16_t got = 0;
    bool atEnd = false;
    std::uint16_t code = io_.Read(in_, static_cast<std::uint16_t>(LzhInBufferSize), got, atEnd);
    if (code != 0) Abort(code);
    inCount_ = got;
    inEnd_ = got < LzhInBufferSize || atEnd;
    if (got == 0) return -1;
  }
  return in_[inPos_++];
}

// Builds the table plus tree of m symbols from their code lengths (see
// Lh5DecodeTables). The lengths must form a complete prefix code, or all be
// zero; anything else is bad data.
void Decoder::BuildTable(int m, const std::uint8_t* length, int tableBits, std::uint16_t* table) {
  std::uint16_t* count = t_.count;
  std::uint32_t* start = t_.start;
  std::uint32_t* weight = t_.weight;
  for (int len = 1; len <= kLh5MaxCodeBits; ++len) count[len] = 0;
  for (int i = 0; i < m; ++i) {
    if (length[i] >= 1 && length[i] <= kLh5MaxCodeBits) ++count[length[i]];
  }
  start[1] = 0;
  for (int len = 1; len <= kLh5MaxCodeBits; ++len) {
    start[len + 1] = start[len] + (static_cast<std::uint32_t>(count[len]) << (16 - len));
  }
  const std::uint32_t total = start[kLh5MaxCodeBits + 1];
  if (total != 0x10000 && total != 0) Abort(ErrBadArchiveData);

  const int shift = 16 - tableBits;
  for (int len = 1; len <= tableBits; ++len) {
    start[len] >>= shift;
    weight[len] = 1u << (tableBits - len);
  }
  for (int len = tableBits + 1; len <= kLh5MaxCodeBits; ++len) weight[len] = 1u << (16 - len);

  const std::uint32_t tableSize = 1u << tableBits;
  for (std::uint32_t i = start[tableBits + 1] >> shift; i < tableSize; ++i) table[i] = 0;

  std::uint32_t next = static_cast<std::uint32_t>(m);
  for (int sym = 0; sym < m; ++sym) {
    const int len = length[sym];
    if (len == 0) continue;
    if (len <= tableBits) {
      for (std::uint32_t i = 0; i < weight[len]; ++i)
        table[start[len] + i] = static_cast<std::uint16_t>(sym);
    } else {
      const std::uint32_t k = start[len];
      std::uint16_t* slot = &table[k >> shift];
      for (int i = 0; i < len - tableBits; ++i) {
        if (*slot == 0) {
          if (next >= static_cast<std::uint32_t>(kLh5TreeSize)) Abort(ErrBadArchiveData);
          t_.left[next] = 0;
          t_.right[next] = 0;
          *slot = static_cast<std::uint16_t>(next++);
        }
        slot = ((k >> (15 - tableBits - i)) & 1) ? &t_.right[*slot] : &t_.left[*slot];
      }
      *slot = static_cast<std::uint16_t>(sym);
    }
    start[len] += weight[len];
  }
}

// Follows the overflow tree from node j with the bits after the first
// tableBits of the window. A valid code ends within its 16 bits.
std::uint32_t Decoder::WalkTree(std::uint32_t j, int m, int tableBits) const {
  std::uint64_t mask = 1ull << (63 - tableBits);
  for (int steps = tableBits; steps < kLh5MaxCodeBits && j >= static_cast<std::uint32_t>(m);
       ++steps) {
    j = (buf_ & mask) ? t_.right[j] : t_.left[j];
    mask >>= 1;
  }
  if (j >= static_cast<std::uint32_t>(m)) Abort(ErrBadArchiveData);
  return j;
}

// Reads the code lengths of the code-length code or the position code (nn
// symbols, the count in countBits bits) and builds the aux table; a count of
// 0 gives one symbol for every entry.
void Decoder::ReadAuxLengths(int nn, int countBits, std::uint16_t skipIndex) {
  const int n = static_cast<int>(GetBits(countBits));
  if (n > nn) Abort(ErrBadArchiveData);
  std::uint8_t* length = t_.auxLength;
  if (n == 0) {
    std::memset(length, 0, static_cast<std::size_t>(nn));
    const std::uint32_t c = GetBits(countBits);
    // A single symbol outside the code would lead into the tree.
    if (c >= static_cast<std::uint32_t>(nn)) Abort(ErrBadArchiveData);
    for (auto& e : t_.auxTable) e = static_cast<std::uint16_t>(c);
    return;
  }
  int i = 0;
  while (i < n) {
    int c = static_cast<int>(GetBits(3));
    if (c == 7) {
      const int ones = std::countl_one(static_cast<std::uint16_t>(buf_ >> 48));
      c = 7 + ones;
      Consume(ones + 1);
      if (c > kLh5MaxCodeBits) Abort(ErrBadArchiveData);
    }
    length[i++] = static_cast<std::uint8_t>(c);
    if (i == skipIndex) {
      int r = static_cast<int>(GetBits(2));
      while (r-- > 0 && i < nn) length[i++] = 0;
    }
  }
  for (; i < nn; ++i) length[i] = 0;
  BuildTable(nn, length, kLh5AuxTableBits, t_.auxTable);
}

void Decoder::ReadLiteralLengths() {
  const int n = static_cast<int>(GetBits(9));
  if (n > kLh5LiteralSymbols) Abort(ErrBadArchiveData);
  std::uint8_t* length = t_.literalLength;
  if (n == 0) {
    std::memset(length, 0, kLh5LiteralSymbols);
    const std::uint32_t c = GetBits(9);
    if (c >= static_cast<std::uint32_t>(kLh5LiteralSymbols)) Abort(ErrBadArchiveData);
    for (auto& e : t_.literalTable) e = static_cast<std::uint16_t>(c);
    return;
  }
  int i = 0;
  while (i < n) {
    std::uint32_t c = t_.auxTable[buf_ >> 56];
    if (c >= static_cast<std::uint32_t>(kLh5AuxSymbols))
      c = WalkTree(c, kLh5AuxSymbols, kLh5AuxTableBits);
    Consume(t_.auxLength[c]);
    if (c <= 2) {
      const int run = c == 0   ? 1
                      : c == 1 ? static_cast<int>(GetBits(4)) + 3
                               : static_cast<int>(GetBits(9)) + 20;
      if (i + run > kLh5LiteralSymbols) Abort(ErrBadArchiveData);
      std::memset(length + i, 0, static_cast<std::size_t>(run));
      i += run;
    } else {
      length[i++] = static_cast<std::uint8_t>(c - 2);
    }
  }
  std::memset(length + i, 0, static_cast<std::size_t>(kLh5LiteralSymbols - i));
  BuildTable(kLh5LiteralSymbols, length, kLh5LiteralTableBits, t_.literalTable);
}

void Decoder::ReadBlockHeader() {
  blockLeft_ = GetBits(16);
  if (blockLeft_ == 0) blockLeft_ = 0x10000;
  ReadAuxLengths(kLh5AuxSymbols, 5, kCodeLengthSkipIndex);
  ReadLiteralLengths();
  ReadAuxLengths(kLh5PositionSymbols, 4, kNoSkipIndex);
  PackTables();
}

// An entry that leads into the tree keeps the node and a length of 0.
void Decoder::PackTables() {
  for (std::size_t i = 0; i < std::size(packedLiteral_); ++i) {
    const std::uint32_t j = t_.literalTable[i];
    packedLiteral_[i] =
        j | (j < static_cast<std::uint32_t>(kLh5LiteralSymbols) ? t_.literalLength[j] << 16 : 0u);
  }
  for (std::size_t i = 0; i < std::size(packedPosition_); ++i) {
    const std::uint32_t j = t_.auxTable[i];
    packedPosition_[i] =
        j | (j < static_cast<std::uint32_t>(kLh5PositionSymbols) ? t_.auxLength[j] << 16 : 0u);
  }
}

void Decoder::WriteBlock(std::uint32_t start, std::uint32_t count) {
  Lh5Crc = LzhCrcUpdate(Lh5Crc, t_.ring + start, count);
  if (count == 0) return;
  std::uint16_t put = 0;
  std::uint16_t code = io_.Write(t_.ring + start, static_cast<std::uint16_t>(count), put);
  work_.bytesWritten += put;
  if (code != 0 || put < count) Abort(ErrWriteFailed);
}

void Decoder::CallProgress() {
  if (!io_.HasProgress()) return;
  if (!io_.Progress(static_cast<std::int32_t>(work_.bytesWritten),
                    static_cast<std::int32_t>(Lh5OriginalSize))) {
    Abort(ErrCancelled);
  }
}

// Resets the output and the bit reader for a new member and fills the
// first 16 bits. Entry: the member's stream starts at Lh5InPos of the block
// buffer (1-based), Lh5InCount bytes of it are there.
void Decoder::Start() {
  work_.bytesWritten = 0;
  Lh5Crc = 0;
  std::memset(t_.ring, 0x20, kLh5RingSize);
  inPos_ = Lh5InPos > 0 ? Lh5InPos - 1u : 0u;
  inCount_ = Lh5InCount;
  inEnd_ = Lh5InEnd;
  packedLeft_ = Lh5PackedLeft;
  padBits_ = 0;
  blockLeft_ = 0;
  buf_ = 0;
  avail_ = 0;
  Fill(16);
}

// Decodes the member: block by block, a literal table entry per symbol;
// literals go to the ring, lengths take a position and copy a match. The
// ring is written out whenever it is full and at the end.
void Decoder::Run() {
  Start();

  std::uint8_t* const ring = t_.ring;
  const std::uint32_t* const litTable = packedLiteral_;
  const std::uint8_t* const litLength = t_.literalLength;
  const std::uint32_t* const posTable = packedPosition_;
  const std::uint8_t* const posLength = t_.auxLength;
  const std::uint8_t* const in = in_;

  std::uint32_t r = 0;  // next ring position to write
  std::int32_t countdown = kProgressStep - 1;
  std::int64_t outLeft = Lh5OutputLeft;

  // Hot state lives in locals; it goes back to the members around every
  // call that needs it. The two moves are macros, and no helper below calls
  // another helper: a lambda that captures another lambda made the compiler
  // keep the bit buffer in memory, and every shift then went through it.
  std::uint64_t buf = buf_;
  int avail = avail_;
  std::uint32_t inPos = inPos_;
  std::uint32_t inCount = inCount_;
  std::uint32_t blockLeft = blockLeft_;
  std::int64_t packedLeft = packedLeft_;
#define FB_LH5_SYNC_OUT()                                                                    \
  (buf_ = buf, avail_ = avail, inPos_ = inPos, inCount_ = inCount, packedLeft_ = packedLeft, \
   blockLeft_ = blockLeft)
#define FB_LH5_SYNC_IN()                                                                     \
  (buf = buf_, avail = avail_, inPos = inPos_, inCount = inCount_, packedLeft = packedLeft_, \
   blockLeft = blockLeft_)
  // Drops n bits; below 16 valid bits the block reader refills.
  auto consume = [&](int n) __attribute__((always_inline)) {
    buf <<= n;
    avail -= n;
    if (avail < 16) [[unlikely]] {
      FB_LH5_SYNC_OUT();
      Fill(16);
      FB_LH5_SYNC_IN();
    }
  };
  // Takes the next whole bytes of the block buffer into buf when eight of
  // them are there and belong to the member; the slow path stays with
  // consume.
  auto takeBufferedBytes = [&]() __attribute__((always_inline)) {
    if (avail > 56 || inPos + 8 > inCount || packedLeft < 8) return;
    std::uint64_t v;
    std::memcpy(&v, in + inPos, 8);
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    buf |= v >> avail;
    const int k = (63 - avail) >> 3;
    inPos += static_cast<std::uint32_t>(k);
    packedLeft -= k;
    avail += k * 8;
  };
#define FB_LH5_FLUSH_IF_FULL()     \
  do {                             \
    if (r == kLh5RingSize) {       \
      WriteBlock(0, kLh5RingSize); \
      r = 0;                       \
    }                              \
  } while (false)
  // Copies length bytes from p + 1 back. Entry: r < kLh5RingSize. When
  // neither source nor destination wraps, whole runs are copied at once.
  auto copyMatch = [&](std::uint32_t p, std::uint32_t length) __attribute__((always_inline)) {
    std::uint32_t src = (r - p - 1) & (kLh5RingSize - 1);
    if (r + length <= kLh5RingSize && src + length <= kLh5RingSize) {
      std::uint8_t* d = ring + r;
      const std::uint8_t* s = ring + src;
      const std::uint32_t dist = p + 1;
      if (src > r || dist >= length) {
        std::memcpy(d, s, length);
      } else if (dist >= 8) {
        // Overlapping: eight bytes at a time never reads a byte not yet
        // written; the ring's spare bytes take a final overrun.
        for (std::uint32_t i = 0; i < length; i += 8) std::memcpy(d + i, s + i, 8);
      } else if (dist == 1) {
        std::memset(d, *s, length);
      } else {
        for (std::uint32_t i = 0; i < length; ++i) d[i] = s[i];
      }
      r += length;
      FB_LH5_FLUSH_IF_FULL();
    } else {
      for (std::uint32_t i = 0; i < length; ++i) {
        ring[r++] = ring[src];
        src = (src + 1) & (kLh5RingSize - 1);
        FB_LH5_FLUSH_IF_FULL();
      }
    }
  };
  auto reportProgress = [&] {
    countdown += kProgressStep;
    CallProgress();
  };

  while (outLeft != 0) {
    if (blockLeft == 0) [[unlikely]] {
      FB_LH5_SYNC_OUT();
      ReadBlockHeader();
      FB_LH5_SYNC_IN();
    }
    --blockLeft;
    takeBufferedBytes();

    // The next literal/length symbol (0-255 a byte, 256-509 lengths 3-256);
    // at least 16 valid bits are in buf.
    const std::uint32_t entry = litTable[buf >> (64 - kLh5LiteralTableBits)];
    std::uint32_t j = entry & 0xFFFF;
    int bits = static_cast<int>(entry >> 16);
    if (j >= static_cast<std::uint32_t>(kLh5LiteralSymbols)) [[unlikely]] {
      buf_ = buf;
      j = WalkTree(j, kLh5LiteralSymbols, kLh5LiteralTableBits);
      bits = litLength[j];
    }
    consume(bits);
    if (j < 256) {
      ring[r++] = static_cast<std::uint8_t>(j);
      FB_LH5_FLUSH_IF_FULL();
      --outLeft;
      --countdown;
      if (outLeft == 0) break;
      if (countdown < 0) reportProgress();
      continue;
    }

    // A match never runs past the member's size.
    const std::uint32_t length =
        static_cast<std::uint32_t>(std::min<std::int64_t>(j - 253, outLeft));
    // The distance code and its extra bits: the match starts p + 1 bytes
    // back.
    const std::uint32_t pEntry = posTable[buf >> (64 - kLh5AuxTableBits)];
    std::uint32_t pj = pEntry & 0xFFFF;
    int pBits = static_cast<int>(pEntry >> 16);
    if (pj >= static_cast<std::uint32_t>(kLh5PositionSymbols)) [[unlikely]] {
      buf_ = buf;
      pj = WalkTree(pj, kLh5PositionSymbols, kLh5AuxTableBits);
      pBits = posLength[pj];
    }
    consume(pBits);
    std::uint32_t p = pj;
    if (pj >= 2) {
      const int extra = static_cast<int>(pj) - 1;
      p = (1u << extra) + static_cast<std::uint32_t>(buf >> (64 - extra));
      consume(extra);
    }
    countdown -= static_cast<std::int32_t>(length);
    if (countdown < 0) reportProgress();
    copyMatch(p, length);
    outLeft -= length;
    if (outLeft <= 0) break;
  }
  FB_LH5_SYNC_OUT();
  if (padBits_ > avail_) Abort(ErrBadArchiveData);
  WriteBlock(0, r);
  if (countdown != kProgressStep - 1) reportProgress();
#undef FB_LH5_SYNC_OUT
#undef FB_LH5_SYNC_IN
#undef FB_LH5_FLUSH_IF_FULL
}

}  // namespace

void Lh5Decode(Lh5Io& io) {
  ArchiveError = 0;
  try {
    Decoder decoder(*Lh5Work, io);
    decoder.Run();
  } catch (const Lh5Abort& abort) {
    ArchiveError = abort.code;
  }
}

}  // namespace archive
