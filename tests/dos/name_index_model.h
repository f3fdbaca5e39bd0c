// The plain model of a folder's name index: its names in an ordered map,
// each with its folded CP437 form, and the comparison of an index with it
// (and with an index built afresh from the same names, for the shown
// names). Shared by the index's test and its fuzz target.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dos/dos_names.h"
#include "dos/name_index.h"

namespace dos_test {

class NameIndexModel {
 public:
  void Add(const std::string& host) { names_[host] = FoldedOf(host); }
  void Remove(const std::string& host) { names_.erase(host); }

  // The folded form of a host name, empty for one outside CP437.
  static std::string FoldedOf(const std::string& host) {
    std::string cp;
    return dos::HostNameToCp437(host, cp) ? dos::Fold(cp) : std::string();
  }

  // Where index answers otherwise than the model for the names asked (and
  // for every name it holds): a line that says so, else empty.
  std::string Differences(dos::NameIndex& index, const std::vector<std::string>& asked) const {
    std::vector<std::string> names;
    for (const auto& kv : names_) names.push_back(kv.first);
    if (index.Names() != names) return "the names differ";
    if (index.size() != names.size()) return "the size differs";
    dos::NameIndex built;
    built.Build(names, dos::DirStamp{});
    for (const std::string& host : asked) {
      if (index.Contains(host) != (names_.count(host) != 0)) return "Contains(" + host + ")";
      const std::string folded = FoldedOf(host);
      const std::string* want = FirstOfFold(folded);
      const std::string* got = index.FoldMatch(folded);
      if ((got ? *got : "(none)") != (want ? *want : "(none)")) return "FoldMatch(" + folded + ")";
    }
    for (const std::string& host : names) {
      const std::string shown = index.Shown(host);
      if (shown != built.Shown(host)) return "Shown(" + host + ") against a fresh index";
      const std::string* back = index.Find(shown, true);
      if (!back || *back != host) return host + " shown as " + shown + " finds another";
    }
    return std::string();
  }

 private:
  // The folded name's first host name in byte order (a name outside CP437
  // has no folded form).
  const std::string* FirstOfFold(const std::string& folded) const {
    for (const auto& [host, f] : names_)
      if (!f.empty() && f == folded) return &host;
    return nullptr;
  }

  std::map<std::string, std::string> names_;  // host -> folded
};

}  // namespace dos_test
