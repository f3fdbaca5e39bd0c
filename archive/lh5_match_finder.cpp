#include "archive/lh5_match_finder.h"

#include <bit>
#include <cstring>

#include "archive/lh5_work.h"

namespace archive {

namespace {

constexpr std::uint32_t kMask = kLh5DictSize - 1;
constexpr std::uint32_t kHeadsAt = 2 * kLh5DictSize;  // the hash heads in Lh5Next

inline std::uint32_t Hash(const std::uint8_t* p) {
  std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
  return (v * 2654435761u) >> (32 - 13);
}

// The number of equal bytes from `from` on, up to kLh5MaxMatch.
inline std::uint32_t Extend(const std::uint8_t* a, const std::uint8_t* b, std::uint32_t from) {
  std::uint32_t n = from;
  while (n + 8 <= kLh5MaxMatch) {
    std::uint64_t x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) {
      std::uint64_t d = x ^ y;
      if constexpr (std::endian::native == std::endian::little)
        return n + (__builtin_ctzll(d) >> 3);
      return n + (__builtin_clzll(d) >> 3);
    }
    n += 8;
  }
  while (n < kLh5MaxMatch && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

void Lh5MatchInit() {
  std::memset(Lh5Next + kHeadsAt, 0, kLh5DictSize * 2);
  std::memset(Lh5Parent, 0, 2 * kLh5DictSize * 2);
}

Lh5Match Lh5MatchInsert(const std::uint8_t* text, std::uint32_t pos) {
  // son[2k] is the link to the strings below position k's, son[2k + 1] to
  // those above it.
  std::uint16_t* const son = Lh5Parent;
  std::uint16_t* const head = Lh5Next + kHeadsAt + Hash(text + pos);
  const std::uint32_t oldest = pos - (kLh5DictSize - 1);
  const std::uint8_t* const key = text + pos;

  std::uint32_t cur = *head;
  *head = static_cast<std::uint16_t>(pos);
  std::uint16_t* lessSlot = &son[2 * (pos & kMask)];         // gets the next string below the key
  std::uint16_t* greaterSlot = &son[2 * (pos & kMask) + 1];  // gets the next string above it
  std::uint32_t lessLen = 0;
  std::uint32_t greaterLen = 0;
  std::uint32_t bestLength = 0;
  std::uint32_t bestPosition = 0;

  // Positions are at least 8192, so the oldest is at least 1 and 0 (none)
  // ends the walk as well.
  while (cur >= oldest) {
    const std::uint8_t* const cand = text + cur;
    std::uint16_t* const pair = &son[2 * (cur & kMask)];
    std::uint32_t len = Extend(key, cand, lessLen < greaterLen ? lessLen : greaterLen);
    if (len == kLh5MaxMatch) {
      // The same 256 bytes: the new position takes the old one's place.
      *lessSlot = pair[0];
      *greaterSlot = pair[1];
      return {static_cast<std::uint16_t>(kLh5MaxMatch), static_cast<std::uint16_t>(cur)};
    }
    const bool longer = len > bestLength;
    bestPosition = longer ? cur : bestPosition;
    bestLength = longer ? len : bestLength;
    // Below the key: cur goes to the lower side and the walk on to its
    // upper link; above it, the other way round.
    const bool below = cand[len] < key[len];
    const std::uint32_t next = pair[below ? 1 : 0];
    if (below) {
      *lessSlot = static_cast<std::uint16_t>(cur);
      lessSlot = &pair[1];
      lessLen = len;
    } else {
      *greaterSlot = static_cast<std::uint16_t>(cur);
      greaterSlot = &pair[0];
      greaterLen = len;
    }
    cur = next;
  }
  *lessSlot = 0;
  *greaterSlot = 0;
  if (bestLength < kLh5MinMatch) bestLength = 0;
  return {static_cast<std::uint16_t>(bestLength), static_cast<std::uint16_t>(bestPosition)};
}

void Lh5MatchSlide() {
  auto slide = [](std::uint16_t* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
      p[i] = p[i] > kLh5DictSize ? static_cast<std::uint16_t>(p[i] - kLh5DictSize) : 0;
  };
  slide(Lh5Next + kHeadsAt, kLh5DictSize);
  slide(Lh5Parent, 2 * kLh5DictSize);
}

}  // namespace archive
