// Finding a search pattern in spans of bytes through a compare table.
//
// Every byte of the text is compared as table[b]; the pattern is compared
// as it is (the caller upper-cases it when case is ignored). The table is
// table[b] = upper(b AND mask) when case is ignored, else b AND mask, so
// one table serves the 7-bit display and the case rule at once.
//
// The matcher screens start positions sixteen at a time by two pattern
// bytes whose inverse sets under the table are smallest (an OR of vector
// compares for up to six text bytes each), memchr for a one-byte pattern,
// a membership table beyond; each start that passes is verified through
// the table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace browser {

using CompareTable = std::array<std::uint8_t, 256>;

// upper(b AND mask) with ignoreCase (the base's upper-case rule), else b AND mask.
CompareTable MakeCompareTable(bool ignoreCase, std::uint8_t mask);

class PatternMatcher {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  static constexpr std::size_t kMaxPattern = 255;

  // pattern: 1 to 255 bytes (longer is cut).
  PatternMatcher(const CompareTable& table, std::span<const std::uint8_t> pattern);

  std::size_t Size() const { return size_; }
  // Whether any text can hold the pattern (every pattern byte has a text
  // byte that compares equal to it).
  bool Possible() const { return anchorSet_.count != 0; }

  // The index of the first (last) occurrence lying wholly inside text, npos
  // when there is none.
  std::size_t FindFirst(std::span<const std::uint8_t> text) const;
  std::size_t FindLast(std::span<const std::uint8_t> text) const;

 private:
  // The text bytes that compare equal to one pattern byte.
  struct ByteSet {
    std::array<std::uint8_t, 256> bytes{};
    std::size_t count = 0;
  };
  ByteSet SetOf(std::uint8_t patternByte) const;
  bool MatchesAt(const std::uint8_t* start) const;
  // Whether the starts are screened by vector compares.
  bool Vectored() const;
  // Screen 32 starts at a time from s on (up to top) or below end (down
  // to 0), where the processor has the wide vectors: the first (last)
  // verified start, or npos with s (end) where the screening stopped.
  std::size_t ScreenFirstWide(const std::uint8_t* base, std::size_t top, std::size_t& s) const;
  std::size_t ScreenLastWide(const std::uint8_t* base, std::size_t& end) const;

  CompareTable table_;
  std::array<std::uint8_t, kMaxPattern> pattern_{};
  std::size_t size_ = 0;
  // Starts are screened by two pattern bytes: the one matched by the
  // fewest text bytes (the anchor) and, of the others, the next fewest
  // (farthest from the anchor on a tie); with one byte both are the same.
  static constexpr std::size_t kMaxVectorBytes = 6;
  std::size_t anchor_ = 0, second_ = 0;
  ByteSet anchorSet_, secondSet_;
  std::array<bool, 256> isAnchor_{};
};

}  // namespace browser
