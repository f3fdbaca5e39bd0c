// Paths as text: trailing backslashes, and the shortening of long paths with
// a mark of three middle dots for messages and window titles.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_string.h"
#include "support/text_helpers.h"

namespace support {

// A path as the display helpers take it.
using LongPath = base::Str<127>;

// The mark for left-out parts of a shortened path (three middle dots).
inline constexpr std::string_view kLeftOutMark = "\xFA\xFA\xFA";

// Removes all trailing blanks and then all trailing backslashes from s;
// returns the result.
template <std::size_t N>
base::Str<N> NoTrailingBackslash(base::Str<N>& s) {
  TrimChar(s, ' ', TrimTrailing);
  TrimChar(s, '\\', TrimTrailing);
  return s;
}

// NoTrailingBackslash(s) with one backslash appended; a lone backslash
// becomes the empty string. Returns the result.
template <std::size_t N>
base::Str<N> AddTrailingBackslash(base::Str<N>& s) {
  NoTrailingBackslash(s);
  s += '\\';
  if (s == "\\") s.clear();
  return s;
}

// The working record of ShortenPath: a drive ("D:" or empty) and up to 20
// parts, numbered from 1.
struct PathParts {
  static constexpr std::size_t kMaxParts = 20;
  std::uint8_t count = 0;
  base::Str<3> drive;
  std::array<base::FileName, kMaxParts + 1> part;  // part[0] unused
};

// Cuts a path into its drive and parts, each part kept to 12 characters.
PathParts SplitPath(std::string_view path);

// Joins the non-empty parts, with the drive in front. Without closeUp the
// backslash after the first mark is dropped, so that the mark runs straight
// into the shortened last part.
LongPath JoinPath(const PathParts& parts, bool closeUp);

// A display form of path of at most maxLen characters: middle directories
// are replaced by the mark, then the first, then the last part loses
// characters at its front (with M for the mark,
// D:\ARCHIV\SPIELE\ABENTEUER\NEU\DATEI.ZIP gives D:\M\DATEI.ZIP in 20
// and D:\MATEI.ZIP in 14).
LongPath ShortenPath(std::string_view path, std::uint8_t maxLen);

// ShortenPath of path in guillemets, "»D:\M\DATEI.ZIP«": how messages name
// a file.
std::string QuotedShortPath(std::string_view path, std::uint8_t maxLen);

}  // namespace support
