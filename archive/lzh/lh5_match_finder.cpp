#include "archive/lzh/lh5_match_finder.h"

#include <bit>
#include <cstring>

#include "archive/lzh/lh5_work.h"

namespace archive {

namespace {

constexpr std::uint32_t kMask = kLh5DictSize - 1;
constexpr int kHashBits = 14;
constexpr std::uint32_t kHeads = 1u << kHashBits;  // the hash heads, from Lh5Next[0] on

// The hash of the first three bytes, read as one word (a fourth byte
// always follows them in the text).
inline std::uint32_t Hash(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  v = std::endian::native == std::endian::little ? v & 0xFFFFFF : v >> 8;
  return (v * 2654435761u) >> (32 - kHashBits);
}

inline std::uint64_t Load64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// The first differing byte of two 8-byte words as loaded from memory.
inline std::uint32_t FirstDifference(std::uint64_t d) {
  if constexpr (std::endian::native == std::endian::little) return __builtin_ctzll(d) >> 3;
  return __builtin_clzll(d) >> 3;
}

// The words in memory order, so that comparing them compares the bytes.
inline std::uint64_t InByteOrder(std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(v);
  return v;
}

// Marks the second link of a waiting position; its first link is the
// bucket's previous head. No position reaches 0x4000; a slide lowers the
// mark by 8192 like every link, and a position leaves the dictionary before
// a second slide, so a mark still reads 0xC000 or more whenever it counts.
constexpr std::uint16_t kWaiting = 0xFFFF;
inline bool IsWaiting(std::uint16_t link) { return link >= 0xC000; }

// One step of the walk past the string at pi / 2: the tree's side for it
// (above: cand > key, compared as big-endian words) decides which slot gets
// it, which slot follows it, which common length it sets and which of its
// links the walk takes. On x86-64 the five choices are conditional moves off
// one comparison; the side is a coin toss that a branch would mispredict
// about half the time, and the compiler turns the plain form into branches.
struct Side {
  std::uint32_t slot;  // son index that gets the string
  std::uint32_t next;  // the link the walk takes
};
inline Side TakeSide(std::uint64_t candWord, std::uint64_t keyWord, std::uint32_t pi,
                     std::uint32_t links, std::uint32_t len, std::uint32_t& low,
                     std::uint32_t& high, std::uint32_t& lessLen, std::uint32_t& greaterLen) {
  // links holds pair[0] (below) and pair[1] (above) in memory order.
  const std::uint32_t first = links & 0xFFFF;
  const std::uint32_t second = links >> 16;
  const std::uint32_t lowerLink = std::endian::native == std::endian::little ? first : second;
  std::uint32_t upperLink = std::endian::native == std::endian::little ? second : first;
  std::uint32_t slot = low;
  const std::uint32_t pi1 = pi + 1;
#if defined(__x86_64__) && !defined(FB_PORTABLE)
  asm("cmp %[key], %[cand]\n\t"
      "cmova %[high], %[slot]\n\t"
      "cmova %[lower], %[next]\n\t"
      "cmova %[pi], %[high]\n\t"
      "cmovbe %[pi1], %[low]\n\t"
      "cmova %[len], %[greater]\n\t"
      "cmovbe %[len], %[less]"
      : [slot] "+&r"(slot), [next] "+&r"(upperLink), [high] "+&r"(high), [low] "+&r"(low),
        [greater] "+&r"(greaterLen), [less] "+&r"(lessLen)
      : [key] "r"(keyWord), [cand] "r"(candWord), [lower] "r"(lowerLink), [pi] "r"(pi),
        [pi1] "r"(pi1), [len] "r"(len)
      : "cc");
  return {slot, upperLink};
#else
  if (candWord > keyWord) {
    // Above the key: to the upper side; the walk goes on below it.
    slot = high;
    high = pi;
    greaterLen = len;
    return {slot, lowerLink};
  }
  low = pi1;
  lessLen = len;
  return {slot, upperLink};
#endif
}

// Puts pos at the root of the tree whose root is cur, walking down from it
// over the positions from oldest on and splitting the tree around pos.
// Returns the best match as length << 16 | position (length 256 when the
// walk met the same 256 bytes).
std::uint32_t Walk(const std::uint8_t* text, std::uint32_t pos, std::uint32_t cur,
                   std::uint32_t oldest) {
  // son[2k] is the link to the strings below position k's, son[2k + 1] to
  // those above it.
  std::uint16_t* const son = Lh5Parent;
  const std::uint8_t* const key = text + pos;
  // low gets the next string below the key, high the next above it.
  std::uint32_t low = 2 * (pos & kMask);
  std::uint32_t high = low + 1;
  std::uint32_t lessLen = 0;
  std::uint32_t greaterLen = 0;
  // The best match as length << 16 | position: positions fall along the
  // walk, so the largest value is the longest match and, of the matches that
  // long, the most recent.
  std::uint32_t best = 0;
  // Every string still ahead shares its first min(lessLen, greaterLen) bytes
  // with the key. The comparison starts at that length as it stood one node
  // back, which is no more than it is now, so the next node's loads need not
  // wait for this node's length.
  std::uint32_t skip = 0;

  // Positions are at least 8192, so the oldest is at least 1 and 0 (none)
  // ends the walk as well.
  while (cur >= oldest) {
    const std::uint32_t pi = 2 * (cur & kMask);
    // Both links at once, before the side is known.
    std::uint32_t links;
    std::memcpy(&links, &son[pi], 4);
    // Compare on eight bytes at a time. A word starts below the 256th byte,
    // and the text holds 8 bytes beyond the longest match, so no word
    // reaches past it.
    std::uint32_t n = skip;
    skip = lessLen < greaterLen ? lessLen : greaterLen;
    std::uint64_t k = Load64(key + n);
    std::uint64_t c = Load64(text + cur + n);
    std::uint32_t len = kLh5MaxMatch;
    if (k == c) [[unlikely]] {
      while ((n += 8) < kLh5MaxMatch) {
        k = Load64(key + n);
        c = Load64(text + cur + n);
        if (k != c) break;
      }
    }
    if (k != c) len = n + FirstDifference(k ^ c);
    if (len >= kLh5MaxMatch) [[unlikely]] {
      // The same 256 bytes: the new position takes the old one's place.
      son[low] = son[pi];
      son[high] = son[pi + 1];
      return kLh5MaxMatch << 16 | cur;
    }
    const std::uint32_t found = len << 16 | cur;
    best = found > best ? found : best;
    const Side side =
        TakeSide(InByteOrder(c), InByteOrder(k), pi, links, len, low, high, lessLen, greaterLen);
    son[side.slot] = static_cast<std::uint16_t>(cur);
    cur = side.next;
  }
  son[low] = 0;
  son[high] = 0;
  return best;
}

}  // namespace

void Lh5MatchInit() {
  std::memset(Lh5Next, 0, kHeads * 2);
  std::memset(Lh5Parent, 0, 2 * kLh5DictSize * 2);
}

Lh5Match Lh5MatchInsert(const std::uint8_t* text, std::uint32_t pos, bool wanted) {
  std::uint16_t* const son = Lh5Parent;
  std::uint16_t* const head = Lh5Next + Hash(text + pos);
  std::uint32_t cur = *head;
  *head = static_cast<std::uint16_t>(pos);
  if (!wanted) {
    son[2 * (pos & kMask)] = static_cast<std::uint16_t>(cur);
    son[2 * (pos & kMask) + 1] = kWaiting;
    return {0, 0};
  }

  // The waiting positions of the bucket, newest first, down to its tree.
  const std::uint32_t oldest = pos - (kLh5DictSize - 1);
  std::uint16_t* const waiting = Lh5Prev;
  std::uint32_t count = 0;
  while (cur >= oldest && IsWaiting(son[2 * (cur & kMask) + 1])) {
    waiting[count++] = static_cast<std::uint16_t>(cur);
    cur = son[2 * (cur & kMask)];
  }
  // Positions older than this search's dictionary are never found again,
  // and their links may already belong to newer positions: the waiting ones
  // are sorted in among the rest only, which leaves the order of every
  // position still in the dictionary as it would have been.
  if (cur < oldest) cur = 0;
  while (count != 0) {
    const std::uint32_t p = waiting[--count];
    Walk(text, p, cur, oldest);
    cur = p;
  }

  const std::uint32_t best = Walk(text, pos, cur, oldest);
  const std::uint32_t bestLength = best >> 16;
  return {static_cast<std::uint16_t>(bestLength < kLh5MinMatch ? 0 : bestLength),
          static_cast<std::uint16_t>(best)};
}

void Lh5MatchSlide() {
  auto slide = [](std::uint16_t* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
      p[i] = p[i] > kLh5DictSize ? static_cast<std::uint16_t>(p[i] - kLh5DictSize) : 0;
  };
  slide(Lh5Next, kHeads);
  slide(Lh5Parent, 2 * kLh5DictSize);
}

}  // namespace archive
