// The -lh5- compressor's match finder over its 16640-byte window: for the
// current position it finds the longest earlier string (up to 256 bytes)
// that starts at most 8191 bytes back, and of the strings that long the most
// recent one.
//
// The inserted positions form one binary search tree per hash of their first
// three bytes, ordered by their next 256 bytes and rooted at the newest
// position: each insertion walks from the root, newer to older, splitting the
// tree around the new position. The first position met with the longest
// common length is therefore the most recent one, and the walk stops at the
// first position that lies outside the dictionary.
//
// A position whose match nobody asks for (inside a match the compressor has
// already sent) only waits at the head of its hash bucket, linked to the
// bucket's previous head; the next search in that bucket sorts the waiting
// positions into the tree, oldest first, before its own walk. A waiting
// position that leaves the dictionary first is never sorted in at all. The
// trees then hold the same positions of the dictionary in the same order, so
// every search gives what it would have given with every position sorted in
// at once.
//
// Links live in the compressor's blocks: hash heads in Lh5Next, the pairs of
// links in Lh5Parent, indexed by position mod 8192, the waiting positions of
// one search in Lh5Prev.
#pragma once

#include <cstdint>

namespace archive {

struct Lh5Match {
  std::uint16_t length;    // 0 when no string shares the first three bytes
  std::uint16_t position;  // window position of the match
};

// Empties the trees.
void Lh5MatchInit();
// Finds the match for pos in text (positions before pos that were inserted)
// and inserts pos (8192 to 16383). text holds at least pos + 264 bytes.
// With wanted false pos is only recorded and the result is {0, 0}.
Lh5Match Lh5MatchInsert(const std::uint8_t* text, std::uint32_t pos, bool wanted = true);
// The window moved down by 8192 bytes: every stored position follows it.
void Lh5MatchSlide();

}  // namespace archive
