// Find first/next of the DOS layer over a snapshot of one folder.
#include <algorithm>
#include <cerrno>

#include "dos/dos_names.h"
#include "dos/errno_map.h"
#include "dos/find.h"
#include "dos/packed_time.h"
#include "dos/system.h"
#include "dos/system_impl.h"

namespace dos {
namespace {

bool Admitted(std::uint8_t attr, std::uint8_t mask) {
  return (attr & (kAttrHidden | kAttrSystem | kAttrDirectory) & ~mask) == 0;
}

void Take(FindRec& rec) {
  const FindEntry& e = rec.entries[rec.next++];
  rec.name = e.name;
  rec.attr = e.attr;
  rec.size = e.size;
  rec.time = e.time;
  rec.bytes = e.bytes;
}

}  // namespace

Code System::FindFirst(std::string_view pattern, std::uint8_t mask, FindRec& rec) {
  Impl& m = *impl_;
  rec.entries.clear();
  rec.next = 0;
  Resolved r;
  if (Code c = m.Resolve(pattern, r, FinalKind::Pattern)) return c;
  const std::string& pat = r.finalRaw;
  if (pat.empty()) return kNoMoreFiles;
  struct stat st {};
  if (int e = m.host->Stat(r.dirHost, st); e < 0) return MapErrno(-e, ErrContext::Directory);
  bool atRoot = r.hostParts.empty();
  bool utc = m.config.utcTimes;
  auto dotEntry = [&](const char* name) {
    FindEntry e;
    e.name = name;
    e.attr = kAttrDirectory;
    e.time = ToLong(PackHostTime(st.st_mtim.tv_sec, utc));
    if (Admitted(e.attr, mask)) rec.entries.push_back(e);
  };
  auto entryOf = [&](const std::string& hostName, const std::string& shown, FindEntry& e) {
    std::string hp = JoinHost(r.dirHost, hostName);
    struct stat est {};
    if (m.host->Stat(hp, est) < 0) return false;
    if (!S_ISDIR(est.st_mode) && !S_ISREG(est.st_mode)) return false;
    e.name = shown;
    e.attr = m.AttrOf(hostName, hp, est);
    e.bytes = S_ISDIR(est.st_mode) ? 0 : static_cast<std::int64_t>(est.st_size);
    e.size = static_cast<std::int32_t>(std::min<std::int64_t>(e.bytes, 0x7FFFFFFF));
    e.time = ToLong(PackHostTime(est.st_mtim.tv_sec, utc));
    return true;
  };

  if (!HasWildcards(pat)) {
    if (pat == "." || pat == "..") {
      if (!atRoot) dotEntry(pat.c_str());
    } else {
      std::string hostName;
      std::string name(StripTrailing(pat));
      if (!IsDotsOnly(name) && m.Lookup(r.dirHost, name, true, hostName)) {
        int err = 0;
        NameIndex* idx = m.IndexOf(r.dirHost, err);
        FindEntry e;
        if (idx && idx->Contains(hostName) && entryOf(hostName, idx->Shown(hostName), e) &&
            Admitted(e.attr, mask))
          rec.entries.push_back(e);
      }
    }
  } else {
    int err = 0;
    NameIndex* idx = m.IndexOf(r.dirHost, err);
    if (!idx) return MapErrno(err, ErrContext::Directory);
    std::string folded = Fold(pat);
    if (!atRoot && (folded == "*.*" || folded == "*")) {
      dotEntry(".");
      dotEntry("..");
    }
    for (const std::string& hostName : idx->Names()) {
      std::string shown = idx->Shown(hostName);
      if (!MatchPattern(folded, shown)) continue;
      FindEntry e;
      if (entryOf(hostName, shown, e) && Admitted(e.attr, mask))
        rec.entries.push_back(std::move(e));
    }
  }
  if (rec.entries.empty()) return kNoMoreFiles;
  Take(rec);
  return kOk;
}

Code System::FindNext(FindRec& rec) {
  if (rec.next >= rec.entries.size()) return kNoMoreFiles;
  Take(rec);
  return kOk;
}

}  // namespace dos
