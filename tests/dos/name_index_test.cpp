// A folder's name index, changed name by name as a run changes the folder,
// against an ordered model of the same names and against an index built
// afresh from them: case variants, removals (whose table slots linger) and
// growth past every table size.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "dos/dos_names.h"
#include "dos/name_index.h"

namespace dos_test {
namespace {

// The folded name's first host name in byte order, by the model (a name
// outside CP437 has no folded form).
const std::string* FirstOfFold(const std::map<std::string, std::string>& model,
                               const std::string& folded) {
  for (const auto& [host, f] : model)
    if (!f.empty() && f == folded) return &host;
  return nullptr;
}

// The folded form of a host name, empty for one outside CP437.
std::string FoldedOf(const std::string& host) {
  std::string cp;
  return dos::HostNameToCp437(host, cp) ? dos::Fold(cp) : std::string();
}

void ExpectSame(dos::NameIndex& changed, const std::map<std::string, std::string>& model,
                const std::vector<std::string>& pool) {
  std::vector<std::string> names;
  for (const auto& kv : model) names.push_back(kv.first);
  ASSERT_EQ(changed.Names(), names);
  ASSERT_EQ(changed.size(), model.size());
  dos::NameIndex built;
  built.Build(names, dos::DirStamp{});
  for (const std::string& host : pool) {
    SCOPED_TRACE(host);
    ASSERT_EQ(changed.Contains(host), model.count(host) != 0);
    const std::string folded = FoldedOf(host);
    const std::string* want = FirstOfFold(model, folded);
    const std::string* got = changed.FoldMatch(folded);
    ASSERT_EQ(got ? *got : "(none)", want ? *want : "(none)");
    if (model.count(host)) {
      ASSERT_EQ(changed.Shown(host), built.Shown(host));
    }
  }
  for (const auto& host : names) {
    const std::string shown = changed.Shown(host);
    const std::string* back = changed.Find(shown, true);
    ASSERT_TRUE(back && *back == host) << host << " shown as " << shown;
  }
}

TEST(NameIndexTest, ChangedNameByNameItAnswersAsTheModelAndAFreshIndex) {
  // Case variants of a few names, long names that need aliases, names
  // outside CP437, and enough distinct names to grow the tables.
  std::vector<std::string> pool = {"readme.txt", "README.TXT", "ReadMe.Txt", "notes",
                                   "NOTES",      "Report 2023.txt", "report 2023.TXT",
                                   ".bashrc",    "caf\xC3\xA9.txt", "CAFE.TXT",
                                   "\xE6\x97\xA5.txt", "x+y.txt", "FOOBAR~1.TXT",
                                   "foobarbaz.txt"};
  for (int i = 0; i < 300; ++i) pool.push_back("file" + std::to_string(i) + ".txt");
  std::mt19937 rng(7);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    dos::NameIndex changed;
    std::map<std::string, std::string> model;  // host -> folded
    if (round % 2) {
      std::vector<std::string> start(pool.begin(), pool.begin() + 40);
      changed.Build(start, dos::DirStamp{});
      for (const auto& h : start) model[h] = FoldedOf(h);
    }
    for (int step = 0; step < 1500; ++step) {
      const std::string& host = pool[rng() % pool.size()];
      // Adds outnumber removals early, removals later: the index grows and
      // then empties while removed entries wait for the tables to be made.
      if (rng() % 100 < (step < 900 ? 75u : 25u)) {
        changed.Add(host);
        model[host] = FoldedOf(host);
      } else {
        changed.Remove(host);
        model.erase(host);
      }
      if (step % 100 == 99) ExpectSame(changed, model, pool);
    }
    ExpectSame(changed, model, pool);
  }
}

}  // namespace
}  // namespace dos_test
