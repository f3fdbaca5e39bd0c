/*
 * Takes paths apart, joins them again and shortens them to a given length. Shortening edits the
 * split parts and rejoins them after each step, stopping as soon as the text fits. The end of the
 * last part is given up last, since it tells the user most.
 */
#include "support/path_helpers.h"

#include <algorithm>

#include "support/text_helpers.h"

namespace support {

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  std::string_view rest = path;
  if (rest.size() >= 2 && rest[1] == ':') {
    parts.drive = rest.substr(0, 2);
    rest.remove_prefix(2);
  }
  rest = TrimmedView(rest, '\\', TrimBoth);
  while (!rest.empty() && parts.count < PathParts::kMaxParts) {
    const std::size_t cut = rest.find('\\');
    // Parts are stored from index 1. A doubled backslash inside the path gives an empty part,
    // which JoinPath skips.
    parts.part[++parts.count] = rest.substr(0, cut);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }
  return parts;
}

LongPath JoinPath(const PathParts& parts, bool closeUp) {
  base::String255 r;
  for (std::size_t k = 1; k <= parts.count; ++k) {
    if (parts.part[k].empty()) continue;
    r += parts.part[k];
    r += '\\';
  }
  if (!parts.drive.empty()) r = base::Concat<255>(parts.drive, "\\", r);
  TrimChar(r, '\\', TrimTrailing);
  if (!closeUp) {
    const std::size_t mark = r.view().find(kLeftOutMark);
    const std::size_t after = mark + kLeftOutMark.size();
    // Drops the one character after the mark, the backslash before the next part.
    if (mark != std::string_view::npos && after < r.size())
      r = base::Concat<255>(r.view().substr(0, after), r.view().substr(after + 1));
  }
  return LongPath(r);
}

LongPath ShortenPath(std::string_view path, std::uint8_t maxLen) {
  LongPath w(path);
  NoTrailingBackslash(w);
  if (w.size() <= maxLen) return w;

  PathParts parts = SplitPath(w);
  const std::size_t n = parts.count;
  if (n == 2) parts.part[1] = kLeftOutMark;
  // For "D:\TOOLS\DATA\OLD\README.TXT" the mark replaces DATA; if needed OLD goes next, then
  // TOOLS, then the front of README.TXT.
  if (n > 2) parts.part[2] = kLeftOutMark;
  w = JoinPath(parts, true);

  // Blank the middle parts after the mark, one at a time.
  for (std::size_t k = 3; k + 1 <= n && w.size() > maxLen; ++k) {
    if (parts.part[k] != kLeftOutMark) parts.part[k].clear();
    w = JoinPath(parts, true);
  }
  if (w.size() > maxLen && parts.part[1] != kLeftOutMark) {
    parts.part[1].clear();
    w = JoinPath(parts, true);
  }
  // Take characters off the front of the last part.
  for (int tries = 0; tries < 21 && w.size() > maxLen; ++tries) {
    base::FileName& last = parts.part[n];
    last = last.view().substr(last.empty() ? 0 : 1);
    w = JoinPath(parts, false);
  }
  // With only a drive such as "D:" left, the mark shows that something was left out.
  if (w.size() == 2) w += base::Concat<4>("\\", kLeftOutMark);
  // The final cut keeps the result within maxLen even where the steps above did not suffice.
  w.resize(std::min<std::size_t>(w.size(), maxLen));
  return w;
}

std::string QuotedShortPath(std::string_view path, std::uint8_t maxLen) {
  // maxLen limits the path alone; the guillemets come on top.
  return InGuillemets(ShortenPath(path, maxLen));
}

}  // namespace support
