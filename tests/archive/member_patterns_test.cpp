/*
 * Checks how file specs are split into directory, name and extension patterns, how member names
 * are matched against them, and what a failed allocation leaves behind. Specs builds a list
 * through FileSpecListAdd and frees it on destruction, so the table-driven tests start each row
 * with a fresh list. The out-of-memory test handles its list directly because it compares heap use
 * before and after.
 */
#include "archive/member_patterns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "base/heap.h"

namespace {

using namespace archive;

// A list built from specs, freed with the object.
struct Specs {
  FileSpecList list;
  explicit Specs(std::initializer_list<std::string> specs) {
    FileSpecListInit(list);
    for (const auto& s : specs) EXPECT_TRUE(FileSpecListAdd(s, list)) << s;
  }
  ~Specs() { FileSpecListFree(list); }
  bool Match(const std::string& name) const { return FileSpecListMatch(name, list); }
};

TEST(FileSpecListTest, WildcardCompletionOfStoredNodes) {
  struct Case {
    std::string spec, dir, name, ext;
  } cases[] = {
      {"*.*", "", "????????", "???"},
      {"*", "", "????????", "???"},
      {"", "", "????????", "???"},
      {"README", "", "README", "???"},
      {"README.", "", "README", ""},
      {"A*B", "", "A???????", "???"},
      {"*.T*", "", "????????", "T??"},
      {"sub/*.txt", "SUB\\", "????????", "TXT"},
      {"c:x.y", "C:", "X", "Y"},
      {"verylongname.text", "", "VERYLONG", "TEX"},
      {"\x84rger.txt", "", "\x8ERGER", "TXT"},
  };
  for (const auto& c : cases) {
    Specs s{c.spec};
    // Even an empty spec must produce a node, and its directory is an empty string, not null.
    ASSERT_NE(s.list.head, nullptr);
    const FileSpec& n = *s.list.head;
    ASSERT_NE(n.directory, nullptr);
    EXPECT_EQ(n.directory->str(), c.dir) << c.spec;
    EXPECT_EQ(n.name.str(), c.name) << c.spec;
    EXPECT_EQ(n.extension.str(), c.ext) << c.spec;
  }
}

// A question mark also matches the end of a field: AB? accepts AB. It still uses up a character
// when there is one, so A?C rejects AC, where the mark takes the C and nothing is left for the
// last letter. Directories must match in full, ignoring case and slash direction.
TEST(FileSpecListTest, MatchingTable) {
  struct Case {
    std::string spec, name;
    bool match;
  } cases[] = {
      {"*.*", "A", true},
      {"*.*", "DIR\\SUB\\FILE.TXT", true},
      {"", "X.Y", true},
      {"README", "README", true},
      {"README", "README.TXT", true},
      {"README", "README.1", true},
      {"README", "READ", false},
      {"README.", "README", true},
      {"README.", "README.TXT", false},
      {"SUB\\*.TXT", "SUB\\A.TXT", true},
      {"SUB\\*.TXT", "sub/a.txt", true},
      {"SUB\\*.TXT", "A.TXT", false},
      {"SUB\\*.TXT", "X\\SUB\\A.TXT", false},
      {"*.T*", "A.T", true},
      {"*.T*", "A.TX", true},
      {"*.T*", "A.TXT", true},
      {"*.T*", "A", false},
      {"A?C.TXT", "ABC.TXT", true},
      {"A?C.TXT", "AC.TXT", false},
      {"AB?", "AB", true},
      {"AB?", "ABC", true},
      {"AB?", "ABCD", false},
      {"ABC", "AB", false},
      {"VERYLONGNAMX.TXT", "VERYLONGNAME.TXT", true},
      {"*.TEX", "A.TEXT", true},
      {"A*B", "ANYTHING.DOC", true},
      {"A*B", "BA", false},
      {".", "NOEXT", true},
      {".", "HAS.EXT", false},
      {"A.", "A.", true},
      {"readme.txt", "README.TXT", true},
      {"\x84.txt", "\x8E.TXT", true},  // a-umlaut and its capital
      {"C:*.*", "C:X.Y", true},
      {"C:*.*", "X.Y", false},
  };
  for (const auto& c : cases) {
    Specs s{c.spec};
    EXPECT_EQ(s.Match(c.name), c.match) << "spec '" << c.spec << "' name '" << c.name << "'";
  }
}

TEST(FileSpecListTest, EmptyListMatchesAllAndNodesKeepTheirOrder) {
  // Without a default constructor, empty braces call the initializer-list constructor, which
  // leaves an initialised list with no nodes.
  Specs none{};
  EXPECT_TRUE(none.Match("ANY\\DIR\\NAME.EXT"));

  Specs several{"*.TXT", "DOCS\\*.*", "ONE.BIN"};
  std::vector<std::string> names;
  for (const FileSpec* n = several.list.head; n; n = n->next) names.push_back(n->name.str());
  EXPECT_EQ(names, (std::vector<std::string>{"????????", "????????", "ONE"}));
  EXPECT_EQ(several.list.tail->name.str(), "ONE");
  // One matching node is enough; these three names are accepted by the first, second and third
  // spec in turn.
  EXPECT_TRUE(several.Match("A.TXT"));
  EXPECT_TRUE(several.Match("docs/x"));
  EXPECT_TRUE(several.Match("ONE.BIN"));
  EXPECT_FALSE(several.Match("TWO.BIN"));
  // The destructor frees this list again, so the first call has to leave both pointers null.
  FileSpecListFree(several.list);
  EXPECT_EQ(several.list.head, nullptr);
  EXPECT_EQ(several.list.tail, nullptr);
}

TEST(FileSpecListTest, OutOfMemoryLeavesTheListUnchanged) {
  const std::size_t before = base::HeapInUse();
  FileSpecList list;
  FileSpecListInit(list);
  ASSERT_TRUE(FileSpecListAdd("FIRST.TXT", list));

  ArchiveError = 0;
  base::FailAllocation(1);  // the directory copy
  EXPECT_FALSE(FileSpecListAdd("DIR\\X.Y", list));
  EXPECT_EQ(ArchiveError, ErrNoMemory);

  // Cleared so that the check below shows the failed node allocation leaves the code at 0, unlike
  // the failed directory copy.
  ArchiveError = 0;
  base::FailAllocation(2);  // the node
  EXPECT_FALSE(FileSpecListAdd("DIR\\X.Y", list));
  EXPECT_EQ(ArchiveError, 0);
  base::ResetHeapControls();

  EXPECT_EQ(list.head, list.tail);
  EXPECT_EQ(list.head->next, nullptr);
  FileSpecListFree(list);
  // Equal heap use also shows that the directory copied before the node failed was released.
  EXPECT_EQ(base::HeapInUse(), before);
}

}  // namespace
