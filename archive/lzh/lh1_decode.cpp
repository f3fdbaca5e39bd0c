#include "archive/lzh/lh1_decode.h"

#include <array>
#include <cstring>

#include "archive/archive_error.h"
#include "archive/lzh/lh1_model.h"
#include "archive/lzh/lzh_member.h"
#include "archive/lzh/lzh_reader.h"

namespace archive {

namespace {

// The history. Positions 4036..4095 are not filled at a member's start and
// keep what the member before left there.
std::uint8_t Lh1Window[Lh1WindowSize];

struct PositionTables {
  std::uint8_t upper[256] = {};  // upper 6 bits of the position
  std::uint8_t extra[256] = {};  // further bits to read after the first 8
  constexpr PositionTables() {
    // Runs of equal upper bits: (how many codes of one value, bits read).
    constexpr int kRuns[6][3] = {{1, 32, 1}, {3, 16, 2}, {8, 8, 3},
                                 {12, 4, 4}, {24, 2, 5}, {16, 1, 6}};
    int code = 0, value = 0;
    for (const auto& run : kRuns) {
      for (int v = 0; v < run[0]; ++v, ++value) {
        for (int k = 0; k < run[1]; ++k, ++code) {
          upper[code] = static_cast<std::uint8_t>(value);
          extra[code] = static_cast<std::uint8_t>(run[2]);
        }
      }
    }
  }
};

constexpr PositionTables kPosition;

// The archive bytes, read in 4096-byte blocks into LzhInBuffer, and the bit
// buffer over them: the bits not yet used sit at the top of bits.
struct Lh1Input {
  std::uint32_t inPos = 0;
  std::uint32_t inCount = 0;
  bool inEnd = false;      // the archive has no more bytes, or a read failed
  bool packedEnd = false;  // ... or the member's packed bytes are used up
  std::int64_t packedLeft = 0;
  std::uint32_t phantom = 0;  // zero bytes handed out after the end
  std::uint32_t bits = 0;
  int count = 0;
};

// The next archive byte. After the end of the file it yields zero bytes and
// counts them, so that the decoder can tell when it used one.
inline std::uint8_t Lh1ReadByte(Lh1Input& in) {
  if (in.inPos < in.inCount) return LzhInBuffer[in.inPos++];
  if (!in.inEnd && in.packedLeft <= 0) {
    in.inEnd = true;
    in.packedEnd = true;
  }
  if (!in.inEnd) {
    std::size_t got = 0;
    const std::size_t want = in.packedLeft < static_cast<std::int64_t>(LzhInBufferSize)
                                 ? static_cast<std::size_t>(in.packedLeft)
                                 : LzhInBufferSize;
    dos::Code code = LzhArchiveFile.Read(LzhInBuffer, want, got);
    if (code != dos::kOk) {
      ArchiveError = code;
      got = 0;
    }
    in.inPos = 0;
    in.inCount = static_cast<std::uint32_t>(got);
    in.packedLeft -= static_cast<std::int64_t>(got);
    if (got > 0) return LzhInBuffer[in.inPos++];
    in.inEnd = true;
  }
  ++in.phantom;
  return 0;
}

// Tops the bit buffer up to more than 24 bits.
inline void Fill(Lh1Input& in) {
  while (in.count <= 24) {
    in.bits |= static_cast<std::uint32_t>(Lh1ReadByte(in)) << (24 - in.count);
    in.count += 8;
  }
}

// True when the decoder has used a bit of a byte handed out after the end.
inline bool UsedPastEnd(const Lh1Input& in) {
  return static_cast<std::uint64_t>(in.phantom) * 8 > static_cast<std::uint64_t>(in.count);
}

// Walks the tree from the root, one bit per level, and updates the model.
inline int Lh1DecodeSymbol(Lh1Input& in) {
  unsigned c = Lh1Son[Lh1Root];
  while (c < static_cast<unsigned>(Lh1NodeCount)) {
    if (in.count == 0) Fill(in);
    c = Lh1Son[c + (in.bits >> 31)];
    in.bits <<= 1;
    --in.count;
  }
  int s = static_cast<int>(c) - Lh1NodeCount;
  Lh1BumpFrequency(s);
  return s;
}

// One match position 0..4095: 8 bits through the table, then 1 to 6 more.
inline unsigned Lh1DecodeDistance(Lh1Input& in) {
  if (in.count < 14) Fill(in);
  unsigned i = in.bits >> 24;
  in.bits <<= 8;
  unsigned upper = kPosition.upper[i];
  int extra = kPosition.extra[i];
  i = (i << extra) | (in.bits >> (32 - extra));
  in.bits <<= extra;
  in.count -= 8 + extra;
  return (upper << 6) | (i & 0x3F);
}

}  // namespace

void Lh1Decode(std::int32_t originalSize, std::int64_t packedSize) {
  std::int32_t remaining = originalSize;
  unsigned fill = 0;
  LzhCrc = 0;
  std::memset(Lh1Window, ' ', Lh1WindowSize - Lh1LongestMatch);
  unsigned pos = Lh1WindowSize - Lh1LongestMatch;
  Lh1Input in;
  in.packedLeft = packedSize;
  Fill(in);
  std::uint8_t* const out = LzhOutBuffer;
  constexpr unsigned kMask = Lh1WindowSize - 1;

  while (remaining > 0) {
    if (in.count <= 24) Fill(in);
    if (in.inEnd && (ArchiveError != 0 || UsedPastEnd(in))) break;
    int s = Lh1DecodeSymbol(in);
    if (s < 256) {
      out[fill++] = static_cast<std::uint8_t>(s);
      Lh1Window[pos] = static_cast<std::uint8_t>(s);
      pos = (pos + 1) & kMask;
      --remaining;
    } else {
      // A match never runs past the member's size.
      const int length = s - 253 < remaining ? s - 253 : remaining;
      unsigned src = (pos - Lh1DecodeDistance(in) - 1) & kMask;
      for (int k = 0; k < length; ++k) {
        std::uint8_t b = Lh1Window[src];
        out[fill++] = b;
        Lh1Window[pos] = b;
        src = (src + 1) & kMask;
        pos = (pos + 1) & kMask;
      }
      remaining -= length;
    }
    if (fill >= Lh1WindowSize) {
      LzhWriteBlock(static_cast<std::uint16_t>(fill));
      fill = 0;
      if (ArchiveError != 0) return;
    }
  }
  if (ArchiveError == 0 && in.inEnd && UsedPastEnd(in))
    ArchiveError = in.packedEnd ? ErrBadArchiveData : ErrShortRead;
  if (ArchiveError != 0) return;
  LzhWriteBlock(static_cast<std::uint16_t>(fill));
}

}  // namespace archive
