/*
 * Turns wildcard specs into list nodes and tests member names against them. Adding and matching
 * share one path: the text is normalized, split into directory, name and extension, and compared
 * part by part. Wildcards are completed once, when a spec is added, so matching handles only '?'
 * and literal characters. Each node owns a directory copy, and both are freed with the same
 * charges they were allocated with.
 */
#include "archive/member_patterns.h"

#include <algorithm>

#include "archive/archive_error.h"
#include "base/heap.h"
#include "base/upper_case.h"

namespace archive {
namespace {

// Heap charges in the sizes of the system's own records: a node holds two
// pointers and the two short strings with their length bytes.
constexpr std::size_t kNodeCharge = 4 + 9 + 5 + 4;
std::size_t DirectoryCharge(const base::Str<67>& dir) { return dir.size() + 1; }

// The extension part as it is compared: a lone "." is no extension, and the
// leading dot is dropped otherwise.
base::Str<4> BareExtension(const base::Str<4>& part) {
  if (part.empty() || part == ".") return {};
  return part.view().substr(1);
}

}  // namespace

SplitName SplitPath(std::string_view path) {
  SplitName out;
  std::size_t sep = path.find_last_of("\\:");
  std::string_view rest = path;
  if (sep != std::string_view::npos) {
    out.directory = path.substr(0, sep + 1);
    rest = path.substr(sep + 1);
  }
  // The first dot splits, not the last: "A.TAR.GZ" gives the name "A" and the extension ".TAR"
  // after the cut to 4.
  std::size_t dot = rest.find('.');
  out.name = rest.substr(0, dot);
  if (dot != std::string_view::npos) out.extension = rest.substr(dot);
  return out;
}

base::PathString NormalizeSpecName(std::string_view name) {
  base::PathString s = name;
  std::replace(s.begin(), s.end(), '/', '\\');
  base::UpCaseInPlace(s);
  return s;
}

void FileSpecListInit(FileSpecList& list) {
  list.head = nullptr;
  list.tail = nullptr;
}

bool FileSpecListAdd(std::string_view spec, FileSpecList& list) {
  SplitName parts = SplitPath(NormalizeSpecName(spec));

  auto* dir = base::NewChecked<base::Str<67>>(DirectoryCharge(parts.directory), parts.directory);
  if (!dir) {
    ArchiveError = ErrNoMemory;
    return false;
  }

  base::Str<8> name = parts.name;
  if (name.empty()) name = "????????";
  base::Str<4> ext;
  // "README" therefore matches "README.TXT" too, while "README." has a lone dot, gets an empty
  // extension and matches only names without one.
  if (parts.extension.empty()) {
    ext = "???";  // no dot: any extension, or none
  } else {
    ext = BareExtension(parts.extension);
  }
  if (std::size_t star = name.view().find('*'); star != std::string_view::npos) {
    name.resize(8);
    for (std::size_t i = star; i < 8; ++i) name[i] = '?';
  }
  if (std::size_t star = ext.view().find('*'); star != std::string_view::npos) {
    ext.resize(3);
    for (std::size_t i = star; i < 3; ++i) ext[i] = '?';
  }

  auto* node = base::NewChecked<FileSpec>(kNodeCharge);
  if (!node) {
    // No node has taken over the directory copy yet, so it is released here.
    base::DeleteChecked(dir, DirectoryCharge(*dir));
    return false;
  }
  node->directory = dir;
  node->name = name;
  node->extension = ext;
  node->next = nullptr;
  if (list.tail) {
    list.tail->next = node;
  } else {
    list.head = node;
  }
  list.tail = node;
  return true;
}

bool FileSpecMatch(std::string_view name, const FileSpec& spec) {
  SplitName parts = SplitPath(name);
  base::Str<4> ext = BareExtension(parts.extension);
  // Characters beyond the pattern's length would never be compared below, so a longer name is
  // refused first: "ABC" fails against "AB".
  if (parts.name.size() > spec.name.size() || ext.size() > spec.extension.size()) return false;
  // A spec without a directory matches in every directory; otherwise the directories must be
  // equal, without wildcards.
  if (spec.directory && !spec.directory->empty() && !(*spec.directory == parts.directory))
    return false;

  // Padding with the byte 0 lets '?' accept a missing character at the end.
  char padName[8] = {};
  char padExt[3] = {};
  std::copy(parts.name.begin(), parts.name.end(), padName);
  std::copy(ext.begin(), ext.end(), padExt);
  // For the name "A", the spec "A?" accepts the padding byte, while "AB" fails on it.
  for (std::size_t i = 0; i < spec.name.size(); ++i) {
    if (spec.name[i] != '?' && spec.name[i] != padName[i]) return false;
  }
  for (std::size_t i = 0; i < spec.extension.size() && i < 3; ++i) {
    if (spec.extension[i] != '?' && spec.extension[i] != padExt[i]) return false;
  }
  return true;
}

bool FileSpecListMatch(std::string_view name, const FileSpecList& list) {
  if (!list.head) return true;
  base::PathString n = NormalizeSpecName(name);
  for (const FileSpec* s = list.head; s; s = s->next) {
    if (FileSpecMatch(n, *s)) return true;
  }
  return false;
}

void FileSpecListFree(FileSpecList& list) {
  FileSpec* s = list.head;
  while (s) {
    // The link is read before its node is deleted.
    FileSpec* next = s->next;
    base::DeleteChecked(s->directory, DirectoryCharge(*s->directory));
    base::DeleteChecked(s, kNodeCharge);
    s = next;
  }
  FileSpecListInit(list);
}

}  // namespace archive
