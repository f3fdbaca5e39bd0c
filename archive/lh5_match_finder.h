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
// first position that lies outside the dictionary. Links live in the
// compressor's blocks: hash heads in Lh5Next, the pairs of links in
// Lh5Parent, indexed by position mod 8192.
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
Lh5Match Lh5MatchInsert(const std::uint8_t* text, std::uint32_t pos);
// The window moved down by 8192 bytes: every stored position follows it.
void Lh5MatchSlide();

}  // namespace archive
