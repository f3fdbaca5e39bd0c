#include "dos/name_index.h"

#include <algorithm>
#include <set>

#include "dos/dos_names.h"

namespace dos {

void NameIndex::Build(std::vector<std::string> hostNames, const DirStamp& stamp) {
  entries_.clear();
  byFold_.clear();
  aliasOf_.clear();
  hostOfAlias_.clear();
  aliasesValid_ = false;
  sortedValid_ = false;
  entries_.reserve(hostNames.size());
  byFold_.reserve(hostNames.size());
  for (auto& n : hostNames) Add(std::move(n));
  stamp_ = stamp;
}

void NameIndex::Add(std::string host) {
  auto [it, added] = entries_.try_emplace(std::move(host));
  if (!added) return;
  Entry& e = it->second;
  std::string cp;
  if (HostNameToCp437(it->first, cp)) {
    e.convertible = true;
    e.folded = Fold(cp);
    e.valid83 = IsValid83(e.folded);
  }
  // A new valid name that no alias uses and no earlier name holds leaves
  // every alias as it is; anything else is worked out again when needed.
  if (aliasesValid_) {
    bool keep = false;
    if (e.valid83 && !hostOfAlias_.count(e.folded)) keep = byFold_.find(e.folded) == byFold_.end();
    if (!keep) aliasesValid_ = false;
  }
  if (e.convertible) byFold_.emplace(e.folded, &it->first);
  sortedValid_ = false;
}

void NameIndex::Remove(const std::string& host) {
  auto it = entries_.find(host);
  if (it == entries_.end()) return;
  if (it->second.convertible) {
    auto [from, to] = byFold_.equal_range(it->second.folded);
    for (; from != to; ++from) {
      if (from->second == &it->first) {
        byFold_.erase(from);
        break;
      }
    }
  }
  entries_.erase(it);
  aliasesValid_ = false;
  sortedValid_ = false;
}

const std::string* NameIndex::FoldMatch(const std::string& folded) const {
  auto [from, to] = byFold_.equal_range(folded);
  const std::string* first = nullptr;
  for (; from != to; ++from)
    if (!first || *from->second < *first) first = from->second;
  return first;
}

const std::vector<const NameIndex::Entries::value_type*>& NameIndex::Sorted() const {
  if (!sortedValid_) {
    sorted_.clear();
    sorted_.reserve(entries_.size());
    for (const auto& kv : entries_) sorted_.push_back(&kv);
    std::sort(sorted_.begin(), sorted_.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    sortedValid_ = true;
  }
  return sorted_;
}

bool NameIndex::Holds83(const std::string& host, const Entry& e) const {
  if (!e.valid83) return false;
  const std::string* first = FoldMatch(e.folded);
  return first && *first == host;
}

void NameIndex::ComputeAliases() {
  aliasOf_.clear();
  hostOfAlias_.clear();
  std::set<std::string> used;
  for (const auto& [host, e] : entries_)
    if (e.valid83) used.insert(e.folded);
  for (const auto* kv : Sorted()) {
    const auto& [host, e] = *kv;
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
  for (const auto* kv : Sorted()) out.push_back(kv->first);
  return out;
}

}  // namespace dos
