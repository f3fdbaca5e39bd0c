// The work memory of the -lh5- decoder and compressor, and the LZH engine's
// -lh5- counters. One member is decoded or compressed at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace archive {

inline constexpr int kLh5LiteralSymbols = 510;  // 0-255 bytes, 256-509 lengths 3-256
inline constexpr int kLh5AuxSymbols = 19;       // code-length code
inline constexpr int kLh5PositionSymbols = 14;  // bit counts of positions 0-8191
inline constexpr int kLh5TreeSize = 2 * kLh5LiteralSymbols - 1;
inline constexpr int kLh5MaxCodeBits = 16;
inline constexpr int kLh5LiteralTableBits = 12;
inline constexpr int kLh5AuxTableBits = 8;
inline constexpr std::size_t kLh5RingSize = 16384;
inline constexpr int kLh5DictSize = 8192;
inline constexpr int kLh5MaxMatch = 256;
inline constexpr int kLh5MinMatch = 3;

// The compressor's window: two dictionaries and one longest match.
inline constexpr std::size_t kLh5TextSize = 2 * kLh5DictSize + kLh5MaxMatch;

// Tables of one decoded block. A code is looked up in a table plus a tree:
// the table has 2^tableBits entries, indexed by the next tableBits bits of
// the stream. An entry below the symbol count m is the symbol whose code
// begins with those bits (a code of len <= tableBits bits fills
// 2^(tableBits - len) entries). An entry of m or more is the root of a
// binary tree in left/right, whose nodes are numbered from m, and the bits
// after the first tableBits walk it one level per bit (0 left, 1 right) to
// the symbol of a longer code. The literal table (12 bits, 510 symbols,
// nodes from 510) and the aux table (8 bits; first the code-length code of
// 19 symbols, then the 14 position codes, nodes from 19 and from 14) share
// the node arrays: the literal tree and the position tree are in use
// together and never meet, and the code-length tree is done with once the
// literal lengths are read.
struct Lh5DecodeTables {
  // Room for a match copy that runs a few bytes past its end.
  std::uint8_t ring[kLh5RingSize + 16];
  std::uint16_t left[kLh5TreeSize];
  std::uint16_t right[kLh5TreeSize];
  std::uint16_t literalTable[1 << kLh5LiteralTableBits];
  std::uint16_t auxTable[1 << kLh5AuxTableBits];  // code-length code, then positions
  std::uint8_t literalLength[kLh5LiteralSymbols];
  std::uint8_t auxLength[kLh5AuxSymbols];
  std::uint16_t count[kLh5MaxCodeBits + 1];
  std::uint32_t start[kLh5MaxCodeBits + 2];
  std::uint32_t weight[kLh5MaxCodeBits + 1];
};

// The compressor's window, Huffman trees and codes.
struct Lh5EncodeTables {
  std::uint8_t text[kLh5TextSize + 8];
  std::uint16_t left[kLh5TreeSize];
  std::uint16_t right[kLh5TreeSize];
  std::uint16_t literalFreq[kLh5TreeSize];
  std::uint16_t positionFreq[2 * kLh5PositionSymbols - 1];
  std::uint16_t auxFreq[2 * kLh5AuxSymbols - 1];
  std::uint16_t literalCode[kLh5LiteralSymbols];
  std::uint16_t auxCode[kLh5AuxSymbols];  // code-length code, then positions
  std::uint8_t literalLength[kLh5LiteralSymbols];
  std::uint8_t auxLength[kLh5AuxSymbols];
  std::uint16_t heap[kLh5LiteralSymbols + 1];
  std::uint16_t lengthCount[kLh5MaxCodeBits + 1];
  std::uint16_t sortOrder[kLh5LiteralSymbols];  // symbols in the order they were taken
};

struct Lh5WorkArea {
  Lh5DecodeTables dec;
  Lh5EncodeTables enc;
  std::uint32_t bytesWritten;  // decoding: written to the output; encoding: input read
};

// The size the work area is charged with on the heap.
inline constexpr std::size_t kLh5WorkBytes = 30720;

// Encode-mode blocks of the compressor's match finder, with the sizes of a
// suffix tree over the dictionary (links and hash heads; parents and
// positions of nodes and roots; back links, levels and child counts).
inline constexpr std::size_t kLh5NextEntries = 3 * kLh5DictSize;
inline constexpr std::size_t kLh5NodeEntries = kLh5DictSize + 256;  // internal nodes and roots
inline constexpr std::size_t kLh5NextBytes = kLh5NextEntries * 2;
inline constexpr std::size_t kLh5ParentBytes = 2 * kLh5DictSize * 2 + kLh5NodeEntries * 2;
inline constexpr std::size_t kLh5PrevBytes = 2 * kLh5DictSize * 2 + kLh5NodeEntries * 2;
inline constexpr std::size_t kLh5SymbolBufStep = 4096;
inline constexpr std::size_t kLh5SymbolBufMax = 16384;  // the buffer stays below this

extern Lh5WorkArea* Lh5Work;
// Compressor blocks; null outside encode mode.
// The binary-tree match finder keeps its hash heads in Lh5Next[0..16383],
// two links per dictionary position in Lh5Parent[0..16383] and the waiting
// positions of a search in Lh5Prev[0..8191]; the rest it leaves unused.
extern std::uint16_t* Lh5Next;
extern std::uint16_t* Lh5Parent;
extern std::uint16_t* Lh5Prev;
extern std::uint8_t* Lh5SymbolBuf;
extern std::size_t Lh5SymbolBufSize;
extern std::size_t Lh5SymbolLimit;

// Counters shared with the LZH extraction.
extern std::uint16_t Lh5Crc;           // CRC-16 of the bytes written (decoding) or read (encoding)
extern std::int64_t Lh5OutputLeft;     // output bytes still to produce
extern std::uint32_t Lh5OriginalSize;  // the progress total
extern std::int64_t Lh5PackedLeft;     // packed bytes that may still be taken or written
extern std::uint16_t Lh5InPos;         // 1-based position of the next byte in the block buffer
extern std::uint16_t Lh5InCount;       // bytes in the block buffer
extern bool Lh5InEnd;                  // nothing follows the block buffer's bytes
extern std::uint8_t Lh5Unpackable;     // the compressor ran out of its packed budget

// Sets every pointer of the work memory to null (without freeing).
void Lh5ClearWork();
// Mode 0 decodes: the work area, LzhOutBuffer and LzhInBuffer. Any other
// mode compresses: the work area and the match finder's blocks. On a
// shortage: ArchiveError = 8, everything freed again, false.
bool Lh5AllocWork(std::uint8_t mode);
void Lh5FreeWork(std::uint8_t mode);

}  // namespace archive
