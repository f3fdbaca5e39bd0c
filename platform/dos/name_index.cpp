/*
 * Keeps a folder's host names in a map and, beside it, an ordered set of (folded, host) pairs that
 * answers look-ups by DOS name. A name that holds its 8.3 form is shown as that form; the others
 * are shown by an alias. Aliases depend on the whole set of names, so they are worked out together
 * on first need and reused until a change may alter them.
 */
#include "dos/name_index.h"

#include "dos/dos_names.h"

namespace dos {

void NameIndex::Build(std::vector<std::string> hostNames, const DirStamp& stamp) {
  entries_.clear();
  byFold_.clear();
  aliasOf_.clear();
  hostOfAlias_.clear();
  // Cleared before the loop, so Add skips its alias check and aliases are computed at most once
  // for the whole list.
  aliasesValid_ = false;
  for (auto& n : hostNames) Add(n);
  stamp_ = stamp;
}

void NameIndex::Add(const std::string& host) {
  if (entries_.count(host)) return;
  Entry e;
  std::string cp;
  // A name with no CP437 form stays out of byFold_ and can be reached only through its alias.
  if (HostNameToCp437(host, cp)) {
    e.convertible = true;
    e.folded = Fold(cp);
    e.valid83 = IsValid83(e.folded);
  }
  // A new valid name that no alias uses and no earlier name holds leaves
  // every alias as it is; anything else is worked out again when needed.
  if (aliasesValid_) {
    bool keep = false;
    if (e.valid83 && !hostOfAlias_.count(e.folded)) {
      // The empty host name sorts before all others, so this lands on the first pair with that
      // folded name, if there is one. The new pair must be inserted after this test, or it would
      // find itself.
      auto it = byFold_.lower_bound({e.folded, std::string()});
      keep = it == byFold_.end() || it->first != e.folded;
    }
    if (!keep) aliasesValid_ = false;
  }
  if (e.convertible) byFold_.insert({e.folded, host});
  entries_.emplace(host, std::move(e));
}

void NameIndex::Remove(const std::string& host) {
  auto it = entries_.find(host);
  if (it == entries_.end()) return;
  if (it->second.convertible) byFold_.erase({it->second.folded, host});
  entries_.erase(it);
  // Removal can free an alias, or pass an 8.3 form on to the next host name that folds to it.
  aliasesValid_ = false;
}

const std::string* NameIndex::FoldMatch(const std::string& folded) const {
  auto it = byFold_.lower_bound({folded, std::string()});
  if (it == byFold_.end() || it->first != folded) return nullptr;
  return &it->second;
}

// When several host names fold to the same 8.3 form, the first in byte order holds it and the rest
// need aliases.
bool NameIndex::Holds83(const std::string& host, const Entry& e) const {
  if (!e.valid83) return false;
  const std::string* first = FoldMatch(e.folded);
  return first && *first == host;
}

void NameIndex::ComputeAliases() {
  aliasOf_.clear();
  hostOfAlias_.clear();
  std::set<std::string> used;
  // Real 8.3 names are reserved before any alias is chosen, so an alias cannot hide one. Below, n
  // rises until a candidate is unused.
  for (const auto& [host, e] : entries_)
    if (e.valid83) used.insert(e.folded);
  for (const auto& [host, e] : entries_) {
    if (Holds83(host, e)) continue;
    AliasStem stem = MakeAliasStem(host);
    for (unsigned n = 1;; ++n) {
      std::string a = AliasCandidate(stem, n);
      if (used.insert(a).second) {
        aliasOf_[host] = a;
        hostOfAlias_[a] = host;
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
  auto it = entries_.find(host);
  if (it == entries_.end()) return std::string();
  if (Holds83(host, it->second)) return it->second.folded;
  if (!aliasesValid_) ComputeAliases();
  return aliasOf_[host];
}

std::vector<std::string> NameIndex::Names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& kv : entries_) out.push_back(kv.first);
  return out;
}

}  // namespace dos
