// Find first/next: a snapshot of the matching entries of one directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_string.h"
#include "dos/packed_time.h"

namespace dos {

// Attribute bits.
inline constexpr std::uint8_t kAttrReadOnly = 0x01;
inline constexpr std::uint8_t kAttrHidden = 0x02;
inline constexpr std::uint8_t kAttrSystem = 0x04;
inline constexpr std::uint8_t kAttrVolume = 0x08;
inline constexpr std::uint8_t kAttrDirectory = 0x10;
inline constexpr std::uint8_t kAttrArchive = 0x20;
inline constexpr std::uint8_t kAttrAny = 0x3F;

struct FindEntry {
  std::string name;  // shown name, at most 12 characters
  std::uint8_t attr = 0;
  std::int32_t size = 0;   // capped at 0x7FFFFFFF
  std::uint32_t time = 0;  // packed: date high, time low
  std::int64_t bytes = 0;  // the whole size, for display
};

struct FindRec {
  base::FileName name;
  std::uint8_t attr = 0;
  std::int32_t size = 0;
  std::uint32_t time = 0;  // packed: date high, time low
  std::int64_t bytes = 0;  // the whole size, for display
  Packed packed() const { return FromLong(time); }

  // The snapshot taken by FindFirst, walked by FindNext.
  std::vector<FindEntry> entries;
  std::size_t next = 0;
};

// DOS field matching of a shown name against a pattern with * and ?;
// both are folded.
bool MatchPattern(std::string_view pattern, std::string_view name);

}  // namespace dos
