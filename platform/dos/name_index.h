// The names of one host directory as the DOS side sees them: folded names
// for look-up, and the shown name (8.3 or alias) of every entry. Kept
// current by the layer's own changes so that look-ups never rescan.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dos {

// What tells a folder's content changed: its times, size and link count.
struct DirStamp {
  timespec mtime{};
  timespec ctime{};
  long long size = 0;
  unsigned long nlink = 0;
  bool operator==(const DirStamp& o) const {
    return mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
           ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec && size == o.size &&
           nlink == o.nlink;
  }
};

// The stamp of a folder from its status.
inline DirStamp StampFrom(const struct stat& st) {
  DirStamp s;
  s.mtime = st.st_mtim;
  s.ctime = st.st_ctim;
  s.size = st.st_size;
  s.nlink = st.st_nlink;
  return s;
}

// Hashes a name given as a string or a view of one, so that hashed tables of
// names are searched without making a string first.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    return std::hash<std::string_view>{}(s);
  }
};

// The entries are hashed rather than kept in order: a run over many files
// looks up and adds a name in each folder it writes to, and in a tree of
// folders each index is cold in the cache by the time it is used again, so
// a search that touches one or two nodes beats one that walks a dozen.
// What needs the byte order (the names of a search, the aliases, which go
// to the names in that order) sorts when it is asked for.
class NameIndex {
 public:
  void Build(std::vector<std::string> hostNames, const DirStamp& stamp);
  void Add(std::string host);
  void Remove(const std::string& host);

  const DirStamp& stamp() const { return stamp_; }
  void SetStamp(const DirStamp& s) { stamp_ = s; }

  bool Contains(std::string_view host) const { return entries_.find(host) != entries_.end(); }
  // The first host name in byte order whose folded CP437 form is folded.
  const std::string* FoldMatch(const std::string& folded) const;
  // The host name shown under the alias folded.
  const std::string* AliasMatch(const std::string& folded);
  // The host name a folded DOS name finds: by its folded form, then (with
  // alias) as a shown alias; null when none.
  const std::string* Find(const std::string& folded, bool alias) {
    if (const std::string* h = FoldMatch(folded)) return h;
    return alias ? AliasMatch(folded) : nullptr;
  }
  // The shown name of a host name in the index (8.3 or alias).
  std::string Shown(const std::string& host);

  // Host names in byte order.
  std::vector<std::string> Names() const;
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    bool convertible = false;
    bool valid83 = false;
    std::string folded;  // folded CP437 form when convertible
  };
  using Entries = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;
  void ComputeAliases();
  bool Holds83(const std::string& host, const Entry& e) const;
  // The entries in byte order of their host names.
  const std::vector<const Entries::value_type*>& Sorted() const;

  Entries entries_;
  // folded -> host name (the key in entries_, which stays where it is
  // until its entry goes)
  std::unordered_multimap<std::string, const std::string*, NameHash, std::equal_to<>> byFold_;
  mutable std::vector<const Entries::value_type*> sorted_;
  mutable bool sortedValid_ = false;
  bool aliasesValid_ = false;
  std::map<std::string, std::string> aliasOf_;  // host -> alias
  std::map<std::string, std::string> hostOfAlias_;
  DirStamp stamp_;
};

}  // namespace dos
