#include "archive/zip/zip_unshrink.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "archive/zip/zip_member_stream.h"
#include "base/heap.h"

namespace archive {

namespace {

constexpr std::size_t kEntries = 8193;       // prefix, suffix and stack
constexpr std::uint16_t kFreeCode = 0xFFFF;  // prefix of a code not defined
constexpr std::uint16_t kControlCode = 256;
constexpr std::uint16_t kFirstNewCode = 257;
constexpr std::uint16_t kCodeLimit = 8192;  // no code is added from here on
constexpr std::uint8_t kFirstCodeSize = 9;
constexpr std::uint8_t kMaxCodeSize = 13;
constexpr std::uint16_t kUnusedBit = 0x8000;

struct ShrinkTables {
  std::uint16_t* prefix = nullptr;
  std::uint8_t* suffix = nullptr;
  std::uint8_t* stack = nullptr;

  bool Take() {
    return base::GetMemChecked(prefix, kEntries * 2, "shrink prefix") &&
           base::GetMemChecked(suffix, kEntries, "shrink suffix") &&
           base::GetMemChecked(stack, kEntries, "shrink stack");
  }
  void GiveBack() {
    base::FreeMemChecked(stack, kEntries);
    base::FreeMemChecked(suffix, kEntries);
    base::FreeMemChecked(prefix, kEntries * 2);
  }
};

// The lowest free code above code, or kCodeLimit when there is none below
// it. After a partial clearing the free codes lie scattered among those
// kept, and a loop that tests one code at a time mispredicted its end at
// most steps. Four codes are tested at once instead: a lane of 0xFFFF is a
// zero lane of the complement, and the lowest lane the zero-lane test flags
// is the lowest zero lane (a borrow only carries upwards, into lanes above
// a zero one). The words read lie below kCodeLimit, inside the table.
std::uint16_t NextFreeAfter(const std::uint16_t* prefix, std::uint16_t code) {
  std::uint16_t c = static_cast<std::uint16_t>(code + 1);
  if constexpr (std::endian::native == std::endian::little) {
    for (; c + 4 <= kCodeLimit; c += 4) {
      std::uint64_t w;
      std::memcpy(&w, prefix + c, 8);  // prefix[c] in the low lane
      w = ~w;
      const std::uint64_t zero = (w - 0x0001000100010001u) & ~w & 0x8000800080008000u;
      if (zero != 0) return static_cast<std::uint16_t>(c + std::countr_zero(zero) / 16);
    }
  }
  while (c < kCodeLimit && prefix[c] != kFreeCode) ++c;
  return c;
}

// Frees every code from 257 to nextFree - 1 that is no other code's prefix
// and returns the lowest free code; 0 for a prefix outside the tables.
// (nextFree goes in and out by value: a reference would keep the decoder's
// copy in memory for the whole member.)
std::uint16_t ClearPartially(std::uint16_t* prefix, std::uint16_t nextFree) {
  // freed[c] is 0xFFFF for a code that is no prefix and 0 for a prefix, so
  // freeing is prefix[c] |= freed[c]: a free code is 0xFFFF, a kept one
  // keeps its value. A select (isPrefix ? prefix : 0xFFFF) was compiled to
  // a branch that mispredicted on every other code. The marks are cleared
  // without a branch for every prefix, also for those below 257, whose
  // marks are not read; only a prefix from nextFree on (seldom) takes one.
  std::uint16_t freed[kEntries];
  std::memset(freed + kFirstNewCode, 0xFF, (nextFree - kFirstNewCode) * sizeof freed[0]);
  for (std::uint16_t c = kFirstNewCode; c < nextFree; ++c) {
    const std::uint16_t p = prefix[c] & ~kUnusedBit & 0xFFFF;
    if (p >= kEntries) [[unlikely]]
      return 0;
    freed[p] = 0;
    if (p >= nextFree) [[unlikely]]
      prefix[p] &= static_cast<std::uint16_t>(~kUnusedBit);  // a free code reads as defined
  }
  // Four codes at a time as one 64-bit OR: the same OR per code, and no
  // epilogue for the compiler to weigh against vectorising.
  std::uint16_t c = kFirstNewCode;
  for (; c + 4 <= nextFree; c += 4) {
    std::uint64_t v, f;
    std::memcpy(&v, prefix + c, 8);
    std::memcpy(&f, freed + c, 8);
    v |= f;
    std::memcpy(prefix + c, &v, 8);
  }
  for (; c < nextFree; ++c) prefix[c] |= freed[c];
  return NextFreeAfter(prefix, kFirstNewCode - 1);
}

// Outputs a code's string: its first character, then the rest collected
// backwards on the stack.
void PutString(OldMethodStream& in, std::uint8_t first, const std::uint8_t* stack,
               std::size_t depth) {
  in.PutByte(first);
  while (depth > 0) in.PutByte(stack[--depth]);
}
void PutString(ZipMemberStream& in, std::uint8_t first, const std::uint8_t* stack,
               std::size_t depth) {
  in.PutReversed(first, stack, depth);
}

template <class Stream>
std::uint16_t Decode(Stream& in, const ShrinkTables& t) {
  std::uint16_t* prefix = t.prefix;
  std::uint8_t* suffix = t.suffix;
  std::uint8_t* stack = t.stack;
  for (std::size_t c = 0; c < kEntries; ++c) prefix[c] = kFreeCode;
  std::memset(suffix, 0, kEntries);
  for (std::uint16_t c = 0; c < 256; ++c) {
    prefix[c] = 0;
    suffix[c] = static_cast<std::uint8_t>(c);
  }
  std::uint8_t codeSize = kFirstCodeSize;
  std::uint16_t nextFree = kFirstNewCode;

  std::uint16_t oldCode = in.GetBits(codeSize);
  if (in.InputEnded()) return 0;
  std::uint8_t firstChar = static_cast<std::uint8_t>(oldCode);
  in.PutByte(firstChar);

  for (;;) {
    std::uint16_t code = in.GetBits(codeSize);
    if (in.InputEnded()) return 0;
    while (code == kControlCode) {
      std::uint16_t sub = in.GetBits(codeSize);
      if (in.InputEnded()) return 0;
      if (sub == 1) {
        if (codeSize == kMaxCodeSize) return kOldMethodBadData;
        ++codeSize;
      } else if (sub == 2) {
        nextFree = ClearPartially(prefix, nextFree);
        if (nextFree == 0) return kOldMethodBadData;
      }
      code = in.GetBits(codeSize);
      if (in.InputEnded()) return 0;
    }
    const std::uint16_t inCode = code;

    // Collect the string backwards; a code not yet defined stands for the
    // previous code's string plus its first character.
    std::size_t depth = 0;
    while (code >= kFirstNewCode) {
      if (code >= kEntries || depth == kEntries) return kOldMethodBadData;
      if (prefix[code] == kFreeCode) {
        stack[depth++] = firstChar;
        code = oldCode;
      } else {
        stack[depth++] = suffix[code];
        code = prefix[code];
      }
    }
    firstChar = suffix[code];
    PutString(in, firstChar, stack, depth);

    if (nextFree < kCodeLimit) {
      prefix[nextFree] = oldCode;  // at most 8191, never kFreeCode
      suffix[nextFree] = firstChar;
      nextFree = NextFreeAfter(prefix, nextFree);
    }
    oldCode = inCode;
  }
}

template <class Stream>
std::uint16_t Unshrink(Stream& in) {
  ShrinkTables tables;
  std::uint16_t result = tables.Take() ? Decode(in, tables) : kOldMethodNoMemory;
  tables.GiveBack();
  return result;
}

}  // namespace

std::uint16_t UnshrinkStream(OldMethodStream& in) { return Unshrink(in); }
std::uint16_t UnshrinkStream(ZipMemberStream& in) { return Unshrink(in); }

}  // namespace archive
