// A folder's name index, changed name by name as a run changes the folder,
// against an ordered model of the same names and against an index built
// afresh from them: case variants, removals (whose table slots linger) and
// growth past every table size.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "name_index_model.h"

namespace dos_test {
namespace {

TEST(NameIndexTest, ChangedNameByNameItAnswersAsTheModelAndAFreshIndex) {
  // Case variants of a few names, long names that need aliases, names
  // outside CP437, and enough distinct names to grow the tables.
  std::vector<std::string> pool = {
      "readme.txt",       "README.TXT",      "ReadMe.Txt",   "notes",           "NOTES",
      "Report 2023.txt",  "report 2023.TXT", ".bashrc",      "caf\xC3\xA9.txt", "CAFE.TXT",
      "\xE6\x97\xA5.txt", "x+y.txt",         "FOOBAR~1.TXT", "foobarbaz.txt"};
  for (int i = 0; i < 300; ++i) pool.push_back("file" + std::to_string(i) + ".txt");
  std::mt19937 rng(7);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    dos::NameIndex changed;
    NameIndexModel model;
    if (round % 2) {
      std::vector<std::string> start(pool.begin(), pool.begin() + 40);
      changed.Build(start, dos::DirStamp{});
      for (const auto& h : start) model.Add(h);
    }
    for (int step = 0; step < 1500; ++step) {
      const std::string& host = pool[rng() % pool.size()];
      // Adds outnumber removals early, removals later: the index grows and
      // then empties while removed entries wait for the tables to be made.
      if (rng() % 100 < (step < 900 ? 75u : 25u)) {
        changed.Add(host);
        model.Add(host);
      } else {
        changed.Remove(host);
        model.Remove(host);
      }
      if (step % 100 == 99) {
        ASSERT_EQ(model.Differences(changed, pool), "") << "step " << step;
      }
    }
    ASSERT_EQ(model.Differences(changed, pool), "");
  }
}

}  // namespace
}  // namespace dos_test
