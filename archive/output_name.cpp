/*
 * Turns a stored name into an output path: separators are unified, the text is reduced to a bare
 * name or a confined path, and ArchiveTargetDir goes in front. Lengths are checked before
 * assembly, so an oversized name is refused with out left empty.
 */
#include "archive/output_name.h"

#include <cctype>
#include <string>

#include "archive/archive_options.h"
#include "archive/target_dir.h"

namespace archive {
namespace {

constexpr std::size_t kBareLimit = 64;

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Drops leading drive prefixes and separators until neither applies, then
// every part that is "..".
std::string ConfinedPath(std::string_view s) {
  for (;;) {
    if (s.size() >= 2 && IsDriveLetter(s[0]) && s[1] == ':') {
      s.remove_prefix(2);
    } else if (!s.empty() && s[0] == '\\') {
      s.remove_prefix(1);
    } else {
      break;
    }
  }
  std::string out;
  while (!s.empty()) {
    std::size_t sep = s.find('\\');
    std::string_view part = s.substr(0, sep);
    bool last = sep == std::string_view::npos;
    // Parts are dropped, not resolved: a\..\b gives a\b, not b.
    if (part != "..") {
      out.append(part);
      if (!last) out += '\\';
    }
    s.remove_prefix(last ? s.size() : sep + 1);
  }
  return out;
}

}  // namespace

bool ArchiveOutputName(std::string_view stored, base::PathString& out) {
  out.clear();
  if (stored.size() > kArchiveNameLimit) return false;
  std::string name(stored);
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  std::string text;
  if (ArchiveOptionsTest(ArcOptKeepPaths)) {
    text = ConfinedPath(name);
  } else {
    std::size_t sep = name.find_last_of("\\:");
    // A name ending in a separator gives empty text, and out becomes the target alone.
    text = sep == std::string::npos ? name : name.substr(sep + 1);
    if (text.size() > kBareLimit) return false;
  }
  // Exactly 79 passes: a 20-character target leaves 59 for the text.
  if (ArchiveTargetDir.size() + text.size() > kArchiveNameLimit) return false;
  out = ArchiveTargetDir;
  out += text;
  return true;
}

bool ArchiveIsDirectoryName(std::string_view stored) {
  return !stored.empty() && (stored.back() == '/' || stored.back() == '\\');
}

}  // namespace archive
