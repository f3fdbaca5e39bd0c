/*
 * Compresses input by finding repeats in a sliding window and packing literals and matches into
 * Huffman-coded blocks. Run steps through the window and hands each choice to Output, which
 * buffers it and counts its symbols. When the buffer reaches its limit, and once more at the end,
 * SendBlock turns the counts into code tables and sends tables and items through PutBits and
 * EmitByte. I/O errors and cancellation unwind as a thrown Lh5Abort, whereas exhausting the packed
 * budget sets Lh5Unpackable and lets the loops wind down. Work area, counters and output position
 * are globals, so two compressions must not overlap.
 */
#include "archive/lzh/lh5_encoder.h"

#include <cstring>

#include "archive/archive_error.h"
#include "archive/lzh/lh5_huffman.h"
#include "archive/lzh/lh5_match_finder.h"
#include "archive/lzh/lh5_work.h"
#include "archive/lzh/lzh_crc.h"
#include "archive/lzh/lzh_member.h"

namespace archive {

std::size_t Lh5PackOutPos = 1;

namespace {

struct Lh5Abort {
  std::uint16_t code;
};

constexpr std::uint32_t kWindowStart = kLh5DictSize + kLh5MaxMatch;  // 8448: the first byte read
// Reads fill the window up to 16639, so position 16383, the last before a slide, still has 257
// loaded bytes ahead of it while input lasts: a longest match and one more.
constexpr std::uint32_t kSlidePoint = 2 * kLh5DictSize;              // 16384
constexpr std::size_t kOutBlock = 4096;

// The position's bit count: 0 for 0, else the number of its significant bits.
inline int BitCount(std::uint32_t p) { return p == 0 ? 0 : 32 - __builtin_clz(p); }

class Encoder {
 public:
  Encoder(Lh5WorkArea& work, Lh5Io& io) : t_(work.enc), work_(work), io_(io) {}
  void Run();

 private:
  // Input and window.
  std::uint32_t ReadInput(std::uint32_t at, std::uint32_t count);
  void CallProgress();
  // wanted false: the match found is not used, only the position recorded.
  void UpdateTree(bool wanted = true);
  void NextMatch(bool wanted = true);
  void SlideWindow(bool wanted);

  // Items and blocks.
  void Output(std::uint32_t symbol, std::uint32_t position);
  void SendBlock();
  int LiteralLengthCount() const;
  template <typename Send>
  void ForEachLengthSymbol(Send send) const;
  void CountTFreq();
  void WriteAuxLengths(int n, int bits, int special);
  void WriteLiteralLengths();
  void PutCode(std::uint8_t len, std::uint16_t code) { PutBitsLeft(len, code); }

  // Bit writer.
  void PutBits(int n, std::uint32_t v);
  void PutBitsLeft(int n, std::uint16_t v) {
    PutBits(n, static_cast<std::uint32_t>(v) >> (16 - n));
  }
  void EmitByte(std::uint8_t b);

  Lh5EncodeTables& t_;
  Lh5WorkArea& work_;
  Lh5Io& io_;

  std::uint32_t pos_ = 0;
  // Loaded input bytes from pos_ onward that are not yet passed; Run ends when it reaches 0. It is
  // unsigned, so a match must never be longer than it.
  std::uint32_t remainder_ = 0;
  std::uint32_t matchLength_ = 0;
  // A window index, not a distance; Run converts it when the match is sent.
  std::uint32_t matchPosition_ = 0;

  std::size_t bufPos_ = 0;   // fill of the symbol buffer
  std::size_t flagPos_ = 0;  // the flag byte of the current group
  std::uint8_t mask_ = 0;    // the current item's flag bit; 0: a new group is due

  std::uint32_t bitBuf_ = 0;  // pending bits, the newest at the bottom
  int bitCount_ = 0;
};

// Takes a count below the request as the end of input: the next refill goes to a fixed place, so a
// partial read earlier on would leave a gap. The CRC covers the input, and bytesWritten counts
// input bytes here, which is what progress reports.
std::uint32_t Encoder::ReadInput(std::uint32_t at, std::uint32_t count) {
  std::uint16_t got = 0;
  bool atEnd = false;
  std::uint16_t code = io_.Read(t_.text + at, static_cast<std::uint16_t>(count), got, atEnd);
  if (code != 0) throw Lh5Abort{code};
  work_.bytesWritten += got;
  Lh5Crc = LzhCrcUpdate(Lh5Crc, t_.text + at, got);
  return got;
}

void Encoder::CallProgress() {
  if (!io_.HasProgress()) return;
  if (!io_.Progress(static_cast<std::int32_t>(work_.bytesWritten),
                    static_cast<std::int32_t>(Lh5OriginalSize))) {
    throw Lh5Abort{ErrCancelled};
  }
}

void Encoder::UpdateTree(bool wanted) {
  Lh5Match m = Lh5MatchInsert(t_.text, pos_, wanted);
  matchLength_ = m.length;
  matchPosition_ = m.position;
}

void Encoder::SlideWindow(bool wanted) {
  // Keeps the 8192 bytes of history before the current position and the 256 bytes of lookahead
  // after it. The match finder must be shifted by the same step before UpdateTree inserts the
  // position under its new index, 8192.
  std::memmove(t_.text, t_.text + kLh5DictSize, kWindowStart);
  Lh5MatchSlide();
  std::uint32_t n = ReadInput(kWindowStart, kLh5DictSize);
  remainder_ += n;
  if (n != 0) CallProgress();
  pos_ = kLh5DictSize;
  UpdateTree(wanted);
}

void Encoder::NextMatch(bool wanted) {
  --remainder_;
  if (++pos_ == kSlidePoint) {
    SlideWindow(wanted);
  } else {
    UpdateTree(wanted);
  }
}

void Encoder::EmitByte(std::uint8_t b) {
  // A packed size exactly equal to the budget still fits; the first byte beyond it is dropped and
  // sets the flag. Nothing is thrown, so callers have to test Lh5Unpackable.
  if (Lh5PackedLeft <= 0) {
    Lh5Unpackable = 1;
    return;
  }
  --Lh5PackedLeft;
  LzhPutByte(io_, b);
  if (ArchiveError != 0) throw Lh5Abort{ArchiveError};
}

void Encoder::PutBits(int n, std::uint32_t v) {
  if (n == 0) return;
  // At most 7 bits are pending between calls, so the 16 bits of the widest field make 23 and
  // nothing is lost off the top of the 32-bit buffer.
  bitBuf_ = (bitBuf_ << n) | (v & ((1u << n) - 1));
  bitCount_ += n;
  while (bitCount_ >= 8) {
    bitCount_ -= 8;
    EmitByte(static_cast<std::uint8_t>(bitBuf_ >> bitCount_));
  }
  bitBuf_ &= (1u << bitCount_) - 1;
}

void Encoder::Output(std::uint32_t symbol, std::uint32_t position) {
  std::uint8_t* const buf = Lh5SymbolBuf;
  if ((mask_ >>= 1) == 0) {
    mask_ = 0x80;
    // Tested only between groups of eight items. A group takes up to 25 bytes (one flag byte and
    // eight matches of three), so the buffer needs room for 24 bytes beyond the limit. The current
    // item is not counted yet, so the block's frequencies match its contents.
    if (bufPos_ >= Lh5SymbolLimit) {
      SendBlock();
      if (Lh5Unpackable) return;
      bufPos_ = 0;
    }
    flagPos_ = bufPos_++;
    buf[flagPos_] = 0;
  }
  buf[bufPos_++] = static_cast<std::uint8_t>(symbol);
  ++t_.literalFreq[symbol];
  if (symbol >= 256) {
    buf[flagPos_] |= mask_;
    const int j = BitCount(position);
    // Puts the position's bits below its leading one at the top of the word and the bit count in
    // the low four. Position 9 (binary 1001) has j = 4 and gives 0x2004: the top three bits are
    // 001. The largest position, 8191, has j = 13 and still leaves the low four bits free.
    const std::uint32_t word =
        j <= 1 ? static_cast<std::uint32_t>(j)
               : ((position << (17 - j)) & 0xFFFF) | static_cast<std::uint32_t>(j);
    buf[bufPos_++] = static_cast<std::uint8_t>(word >> 8);
    buf[bufPos_++] = static_cast<std::uint8_t>(word);
    ++t_.positionFreq[j];
  }
}

int Encoder::LiteralLengthCount() const {
  int n = kLh5LiteralSymbols;
  while (n > 0 && t_.literalLength[n - 1] == 0) --n;
  return n;
}

// The literal code lengths up to the last nonzero one, as the aux symbols
// that send them: a length k as k + 2; a run of zeros as symbol 0 once per
// zero (up to two), symbol 1 with 4 bits of run - 3 (3-18), symbol 0 then
// symbol 1 with 15 (19), or symbol 2 with 9 bits of run - 20 (20 and more).
template <typename Send>
void Encoder::ForEachLengthSymbol(Send send) const {
  const int n = LiteralLengthCount();
  const std::uint8_t* const length = t_.literalLength;
  int i = 0;
  while (i < n) {
    const int k = length[i++];
    if (k != 0) {
      send(k + 2, 0, 0);
      continue;
    }
    int run = 1;
    while (i < n && length[i] == 0) {
      ++i;
      ++run;
    }
    if (run <= 2) {
      for (int r = 0; r < run; ++r) send(0, 0, 0);
    } else if (run <= 18) {
      send(1, 4, static_cast<std::uint32_t>(run - 3));
    } else if (run == 19) {
      // Symbol 1 reaches 18 zeros and symbol 2 starts at 20, so 19 is sent as one zero plus a run
      // of 18.
      send(0, 0, 0);
      send(1, 4, 15);
    } else {
      send(2, 9, static_cast<std::uint32_t>(run - 20));
    }
  }
}

void Encoder::CountTFreq() {
  for (int i = 0; i < kLh5AuxSymbols; ++i) t_.auxFreq[i] = 0;
  // Uses the same walk as WriteLiteralLengths, so each symbol sent later has been counted and has
  // a code.
  ForEachLengthSymbol([this](int symbol, int, std::uint32_t) { ++t_.auxFreq[symbol]; });
}

void Encoder::WriteAuxLengths(int nn, int bits, int special) {
  int n = nn;
  while (n > 0 && t_.auxLength[n - 1] == 0) --n;
  PutBits(bits, static_cast<std::uint32_t>(n));
  int i = 0;
  while (i < n) {
    const int k = t_.auxLength[i++];
    if (k <= 6) {
      PutBits(3, static_cast<std::uint32_t>(k));
    } else {
      PutBits(k - 3, (1u << (k - 3)) - 2);  // k - 4 one bits, then a zero bit
    }
    // After the third length, two bits tell how many of the next three are zero and left out. If
    // entries 3 and 4 are zero and 5 is not, 2 is sent and the loop resumes at 5. With special =
    // -1 this never happens, since i is at least 1 here.
    if (i == special) {
      while (i < 6 && t_.auxLength[i] == 0) ++i;
      PutBits(2, static_cast<std::uint32_t>(i - 3));
    }
  }
}

void Encoder::WriteLiteralLengths() {
  PutBits(9, static_cast<std::uint32_t>(LiteralLengthCount()));
  ForEachLengthSymbol([this](int symbol, int extraBits, std::uint32_t extra) {
    PutCode(t_.auxLength[symbol], t_.auxCode[symbol]);
    PutBits(extraBits, extra);
  });
}

void Encoder::SendBlock() {
  const int root =
      Lh5MakeTree(kLh5LiteralSymbols, t_.literalFreq, t_.literalLength, t_.literalCode);
  PutBits(16, t_.literalFreq[root]);
  // A root below the symbol count is itself the single symbol in use; a zero count followed by
  // that symbol then replaces the table.
  if (root >= kLh5LiteralSymbols) {
    CountTFreq();
    const int auxRoot = Lh5MakeTree(kLh5AuxSymbols, t_.auxFreq, t_.auxLength, t_.auxCode);
    if (auxRoot >= kLh5AuxSymbols) {
      WriteAuxLengths(kLh5AuxSymbols, 5, 3);
    } else {
      PutBits(5, 0);
      PutBits(5, static_cast<std::uint32_t>(auxRoot));
    }
    WriteLiteralLengths();
  } else {
    PutBits(5, 0);
    PutBits(5, 0);
    PutBits(9, 0);
    PutBits(9, static_cast<std::uint32_t>(root));
  }
  // Reuses the aux length and code arrays, so the literal lengths must already be written. From
  // here on these arrays hold the position codes that the items below need.
  const int posRoot = Lh5MakeTree(kLh5PositionSymbols, t_.positionFreq, t_.auxLength, t_.auxCode);
  if (posRoot >= kLh5PositionSymbols) {
    WriteAuxLengths(kLh5PositionSymbols, 4, -1);
  } else {
    PutBits(4, 0);
    PutBits(4, static_cast<std::uint32_t>(posRoot));
  }

  const std::uint8_t* const buf = Lh5SymbolBuf;
  std::uint8_t flags = 0;
  for (std::size_t i = 0, item = 0; i < bufPos_; ++item) {
    if (item % 8 == 0) flags = buf[i++];
    if (i >= bufPos_) break;
    const std::uint32_t b = buf[i++];
    if (flags & (0x80 >> (item % 8))) {
      const std::uint32_t s = b + 256;
      PutCode(t_.literalLength[s], t_.literalCode[s]);
      const std::uint32_t word = (static_cast<std::uint32_t>(buf[i]) << 8) | buf[i + 1];
      i += 2;
      const int j = static_cast<int>(word & 0x0F);
      PutCode(t_.auxLength[j], t_.auxCode[j]);
      // The leading one bit is implied by j, so j - 1 bits follow; for j of 0 or 1 the code alone
      // gives the position.
      if (j > 1) PutBitsLeft(j - 1, static_cast<std::uint16_t>(word));
    } else {
      PutCode(t_.literalLength[b], t_.literalCode[b]);
    }
  }
  for (int i = 0; i < kLh5LiteralSymbols; ++i) t_.literalFreq[i] = 0;
  for (int i = 0; i < kLh5PositionSymbols; ++i) t_.positionFreq[i] = 0;
}

void Encoder::Run() {
  work_.bytesWritten = 0;
  Lh5Unpackable = 0;
  Lh5Crc = 0;
  Lh5MatchInit();
  for (int i = 0; i < kLh5LiteralSymbols; ++i) t_.literalFreq[i] = 0;
  for (int i = 0; i < kLh5PositionSymbols; ++i) t_.positionFreq[i] = 0;
  bufPos_ = 0;
  mask_ = 1;  // the first item starts a flag byte
  bitBuf_ = 0;
  bitCount_ = 0;

  // After a short first read, the text past the input is spaces rather than leftovers from earlier
  // use of the work area.
  std::memset(t_.text + kWindowStart, ' ', kLh5TextSize + 8 - kWindowStart);
  remainder_ = ReadInput(kWindowStart, kLh5DictSize);
  if (remainder_ != 0) CallProgress();
  pos_ = kWindowStart;
  matchLength_ = 0;
  UpdateTree();
  // A match can run on into the bytes past the end of the input; cutting it keeps remainder_ from
  // wrapping below zero.
  if (matchLength_ > remainder_) matchLength_ = remainder_;

  while (remainder_ != 0 && !Lh5Unpackable) {
    const std::uint32_t lastLength = matchLength_;
    const std::uint32_t lastPosition = matchPosition_;
    NextMatch();
    if (matchLength_ > remainder_) matchLength_ = remainder_;
    // The match at the previous position is held back until this one is known. Lengths 4 then 5
    // send the previous byte as a literal and keep the 5 for the next round; 4 then 4 send the
    // earlier match.
    if (matchLength_ > lastLength || lastLength < kLh5MinMatch) {
      Output(t_.text[pos_ - 1], 0);
    } else {
      // Length 3 becomes symbol 256. The match began at pos_ - 1, so the value is the distance
      // less one: pos_ 9001 and lastPosition 8990 give 9 for a distance of 10. The mask also
      // corrects for a slide in NextMatch, which lowers pos_ by 8192 but not lastPosition.
      Output(lastLength + 253, (pos_ - lastPosition - 2) & (kLh5DictSize - 1));
      // Only the match at the last of these positions is used.
      for (std::uint32_t k = 1; k < lastLength; ++k) NextMatch(k + 1 == lastLength);
      if (matchLength_ > remainder_) matchLength_ = remainder_;
    }
  }
  if (!Lh5Unpackable) {
    SendBlock();
    // With no bits pending, these seven stay unsent and add no byte.
    PutBits(7, 0);  // completes a partly filled last byte
  }
}

}  // namespace

void LzhPutByte(Lh5Io& out, std::uint8_t b) {
  LzhOutBuffer[Lh5PackOutPos - 1] = b;
  if (++Lh5PackOutPos > kOutBlock) {
    std::uint16_t put = 0;
    ArchiveError = out.Write(LzhOutBuffer, static_cast<std::uint16_t>(kOutBlock), put);
    if (ArchiveError == 0 && put < kOutBlock) ArchiveError = ErrWriteFailed;
    Lh5PackOutPos = 1;
  }
}

void Lh5Encode(Lh5Io& io) {
  // EmitByte aborts on any nonzero ArchiveError after storing a byte, so a code left from earlier
  // work would stop compression at once.
  ArchiveError = 0;
  try {
    Encoder encoder(*Lh5Work, io);
    encoder.Run();
  } catch (const Lh5Abort& abort) {
    ArchiveError = abort.code;
  }
}

}  // namespace archive
