// The names of one host directory as the DOS side sees them: folded names
// for look-up, and the shown name (8.3 or alias) of every entry. Kept
// current by the layer's own changes so that look-ups never rescan.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <string_view>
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

// The entries lie in one array and are found through two small tables of
// hashes (by host name and by folded name) rather than through a node per
// name: a run over many files looks up and adds a name in each folder it
// writes to, and in a tree of folders each index is cold in the cache by
// the time it is used again, so a search that touches one line of a table
// beats one that chases nodes; letting go of an index frees three blocks.
// What needs the byte order (the names of a search, the aliases, which go
// to the names in that order) sorts when it is asked for.
class NameIndex {
 public:
  void Build(std::vector<std::string> hostNames, const DirStamp& stamp);
  void Add(std::string host);
  void Remove(const std::string& host);

  const DirStamp& stamp() const { return stamp_; }
  void SetStamp(const DirStamp& s) { stamp_ = s; }

  bool Contains(std::string_view host) const { return FindHost(host, NameHash{}(host)) != kNone; }
  // The first host name in byte order whose folded CP437 form is folded.
  // Pointers into the index last until its next change.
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
  std::size_t size() const { return live_; }

 private:
  struct Entry {
    std::string host;
    std::string folded;  // folded CP437 form when convertible
    bool convertible = false;
    bool valid83 = false;
    bool live = true;  // false once removed (until the tables are made again)
  };
  // A table slot: 0 when empty, else the upper half of the key's hash over
  // the entry's number + 1. Tables are a power of two long and never more
  // than half full, counting removed entries, so a search ends at an empty
  // slot.
  using Slot = std::uint64_t;
  static constexpr std::uint32_t kNone = ~std::uint32_t{0};

  static std::uint32_t TagOf(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
  // Hands visit the number of every entry in table whose slot carries the
  // hash's tag, in probe order, until visit gives true or a slot is empty.
  template <typename Visit>
  static void Probe(const std::vector<Slot>& table, std::size_t hash, Visit&& visit) {
    if (table.empty()) return;
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = hash & mask; table[i] != 0; i = (i + 1) & mask) {
      const Slot s = table[i];
      if (static_cast<std::uint32_t>(s >> 32) == TagOf(hash) &&
          visit(static_cast<std::uint32_t>(s) - 1))
        return;
    }
  }
  std::uint32_t FindHost(std::string_view host, std::size_t hash) const;
  static void Place(std::vector<Slot>& table, std::size_t hash, std::uint32_t at);
  // Drops removed entries and makes the tables again, with room for want.
  void Remake(std::size_t want);
  void ComputeAliases();
  bool Holds83(const Entry& e) const;
  // The live entries' numbers in byte order of their host names.
  const std::vector<std::uint32_t>& Sorted() const;

  std::vector<Entry> entries_;
  std::vector<Slot> byHost_, byFold_;
  std::size_t live_ = 0;
  mutable std::vector<std::uint32_t> sorted_;
  mutable bool sortedValid_ = false;
  bool aliasesValid_ = false;
  std::map<std::string, std::string> aliasOf_;  // host -> alias
  std::map<std::string, std::string> hostOfAlias_;
  DirStamp stamp_;
};

}  // namespace dos
