/*
 * Keeps a folder's names in one array and finds them through two open-addressed tables of entry
 * numbers, one keyed by host name and one by folded name. Build fills the array through Add. Later
 * calls of Add and Remove change it in place, and a removed entry stays behind, dead, until Remake
 * packs the array. The sorted list and the aliases are caches behind flags, worked out again by
 * the first call that needs them after a change.
 */
#include "dos/name_index.h"

#include <algorithm>
#include <set>

#include "dos/dos_names.h"

namespace dos {

void NameIndex::Build(std::vector<std::string> hostNames, const DirStamp& stamp) {
  entries_.clear();
  live_ = 0;
  aliasOf_.clear();
  hostOfAlias_.clear();
  aliasesValid_ = false;
  sortedValid_ = false;
  entries_.reserve(hostNames.size());
  // Sized for the whole list at once, so no Add below has to make the tables again.
  Remake(hostNames.size());
  for (auto& n : hostNames) Add(std::move(n));
  stamp_ = stamp;
}

std::uint32_t NameIndex::FindHost(std::string_view host, std::size_t hash) const {
  std::uint32_t found = kNone;
  Probe(byHost_, hash, [&](std::uint32_t at) {
    // Equal tags do not prove equal names, so the names are compared too. The live test keeps an
    // empty host from matching a removed entry, whose name was emptied.
    if (!entries_[at].live || entries_[at].host != host) return false;
    found = at;
    return true;
  });
  return found;
}

void NameIndex::Place(std::vector<Slot>& table, std::size_t hash, std::uint32_t at) {
  const std::size_t mask = table.size() - 1;
  std::size_t i = hash & mask;
  while (table[i] != 0) i = (i + 1) & mask;
  // The + 1 keeps entry 0 with a zero tag from reading as an empty slot.
  table[i] = (Slot{TagOf(hash)} << 32) | (Slot{at} + 1);
}

// Packing renumbers the entries, so both tables are refilled and the sorted list is dropped; the
// aliases are kept as strings and stay valid. A want of 9 needs 36 slots and gets 64, enough for
// 32 entries.
void NameIndex::Remake(std::size_t want) {
  std::erase_if(entries_, [](const Entry& e) { return !e.live; });
  // Room for four times what is wanted: the tables double when half full.
  std::size_t size = 16;
  while (size < want * 4) size *= 2;
  byHost_.assign(size, 0);
  byFold_.assign(size, 0);
  for (std::uint32_t at = 0; at < entries_.size(); ++at) {
    const Entry& e = entries_[at];
    Place(byHost_, NameHash{}(e.host), at);
    if (e.convertible) Place(byFold_, NameHash{}(e.folded), at);
  }
  sortedValid_ = false;
}

void NameIndex::Add(std::string host) {
  const std::size_t hash = NameHash{}(host);
  if (FindHost(host, hash) != kNone) return;
  Entry e;
  e.host = std::move(host);
  std::string cp;
  if (HostNameToCp437(e.host, cp)) {
    e.convertible = true;
    e.folded = Fold(cp);
    e.valid83 = IsValid83(e.folded);
  }
  // A new valid name that no alias uses and no earlier name holds leaves
  // every alias as it is; anything else is worked out again when needed.
  if (aliasesValid_) {
    bool keep = false;
    if (e.valid83 && !hostOfAlias_.count(e.folded)) keep = FoldMatch(e.folded) == nullptr;
    if (!keep) aliasesValid_ = false;
  }
  if ((entries_.size() + 1) * 2 > byHost_.size()) Remake(live_ + 1);
  // Taken after Remake, which may have shortened the array.
  const auto at = static_cast<std::uint32_t>(entries_.size());
  Place(byHost_, hash, at);
  if (e.convertible) Place(byFold_, NameHash{}(e.folded), at);
  entries_.push_back(std::move(e));
  ++live_;
  sortedValid_ = false;
}

void NameIndex::Remove(const std::string& host) {
  const std::uint32_t at = FindHost(host, NameHash{}(host));
  if (at == kNone) return;
  // Its slots stay until the tables are made again; searches pass over them.
  Entry& e = entries_[at];
  e.live = false;
  std::string().swap(e.host);
  std::string().swap(e.folded);
  --live_;
  // Another name may now take over the removed one's 8.3 form or alias.
  aliasesValid_ = false;
  sortedValid_ = false;
}

const std::string* NameIndex::FoldMatch(const std::string& folded) const {
  const std::string* first = nullptr;
  Probe(byFold_, NameHash{}(folded), [&](std::uint32_t at) {
    const Entry& e = entries_[at];
    // If README.TXT and readme.txt fold alike, README.TXT wins, as R (0x52) sorts before r (0x72).
    if (e.live && e.folded == folded && (!first || e.host < *first)) first = &e.host;
    return false;  // every entry of that folded name counts
  });
  return first;
}

bool NameIndex::Holds83(const Entry& e) const {
  // This compares addresses, so e must be an element of entries_, not a copy.
  return e.valid83 && FoldMatch(e.folded) == &e.host;
}

const std::vector<std::uint32_t>& NameIndex::Sorted() const {
  if (!sortedValid_) {
    sorted_.clear();
    sorted_.reserve(live_);
    for (std::uint32_t at = 0; at < entries_.size(); ++at)
      if (entries_[at].live) sorted_.push_back(at);
    std::sort(sorted_.begin(), sorted_.end(), [this](std::uint32_t a, std::uint32_t b) {
      return entries_[a].host < entries_[b].host;
    });
    sortedValid_ = true;
  }
  return sorted_;
}

void NameIndex::ComputeAliases() {
  aliasOf_.clear();
  hostOfAlias_.clear();
  std::set<std::string> used;
  // Real 8.3 names are reserved before any alias is made, so no alias can hide one.
  for (const Entry& e : entries_)
    if (e.live && e.valid83) used.insert(e.folded);
  for (std::uint32_t at : Sorted()) {
    const Entry& e = entries_[at];
    if (Holds83(e)) continue;
    AliasStem stem = MakeAliasStem(e.host);
    for (unsigned n = 1;; ++n) {
      std::string a = AliasCandidate(stem, n);
      // A candidate already taken fails to insert, and the next number is tried.
      if (used.insert(a).second) {
        aliasOf_[e.host] = a;
        hostOfAlias_[a] = e.host;
        break;
      }
    }
  }
  aliasesValid_ = true;
}

const std::string* NameIndex::AliasMatch(const std::string& folded) {
  if (!LooksLikeAlias(folded)) return nullptr;
  if (!aliasesValid_) ComputeAliases();
  auto it = hostOfAlias_.find(folded);
  return it == hostOfAlias_.end() ? nullptr : &it->second;
}

std::string NameIndex::Shown(const std::string& host) {
  const std::uint32_t at = FindHost(host, NameHash{}(host));
  if (at == kNone) return std::string();
  if (Holds83(entries_[at])) return entries_[at].folded;
  if (!aliasesValid_) ComputeAliases();
  return aliasOf_[host];
}

std::vector<std::string> NameIndex::Names() const {
  std::vector<std::string> out;
  out.reserve(live_);
  for (std::uint32_t at : Sorted()) out.push_back(entries_[at].host);
  return out;
}

}  // namespace dos
