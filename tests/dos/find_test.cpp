/*
 * Checks folder searches, from the pattern matcher alone up to full listings. FindFirst starts a
 * search and fills a record, and FindNext moves that same record on until it returns a nonzero
 * code. FindAll wraps this loop for the tests that compare whole listings, while the others drive
 * it themselves. The expected lists fix the order as well as the contents.
 */
#include "dos/find.h"

#include <sys/stat.h>

#include <vector>

#include "dos/file.h"
#include "dos_fixture.h"

namespace dos_test {
namespace {

struct Found {
  std::string name;
  int attr;
  bool operator==(const Found&) const = default;
};
// Lets the test library print an entry when a comparison fails. It finds the operator through the
// type, so both must stay in the same namespace.
std::ostream& operator<<(std::ostream& o, const Found& f) { return o << f.name << "/" << f.attr; }

// Runs one search to its end. An empty list cannot tell "no match" from a bad path or drive, so
// the code from FindFirst is handed out through first when the caller wants it.
std::vector<Found> FindAll(const std::string& pattern, std::uint8_t mask,
                           dos::Code* first = nullptr) {
  std::vector<Found> out;
  dos::FindRec r;
  dos::Code c = dos::Sys().FindFirst(pattern, mask, r);
  if (first) *first = c;
  for (; c == 0; c = dos::Sys().FindNext(r)) out.push_back({r.name.str(), r.attr});
  return out;
}

class FindTest : public DosTest {
 protected:
  // The files are made out of order and in mixed case, so a listing that merely followed creation
  // order or ignored case would fail.
  FindTest() {
    Write(C("SUB/b.txt"), "bb");
    Write(C("SUB/a.txt"), "a");
    Write(C("SUB/Z.TXT"), "zzz");
    Write(C("SUB/.hidden"), "h");
    Write(C("SUB/noext"), "n");
    std::filesystem::create_directory(C("SUB/inner"));
    Write(C("top.txt"), "t");
  }
};

TEST_F(FindTest, ListsInFixedOrderWithDotsOnlyInSubfolders) {
  Start();
  // After the dot entries the order follows the host names, not the DOS ones: .hidden comes first,
  // and Z.TXT comes before a.txt because capitals sort before small letters.
  std::vector<Found> expected{{".", 0x10},     {"..", 0x10},    {"HIDDEN~1", 0x22},
                              {"Z.TXT", 0x20}, {"A.TXT", 0x20}, {"B.TXT", 0x20},
                              {"INNER", 0x10}, {"NOEXT", 0x20}};
  EXPECT_EQ(FindAll("C:\\SUB\\*.*", 0x3F), expected);
  EXPECT_EQ(FindAll("C:\\*.*", 0x3F), (std::vector<Found>{{"SUB", 0x10}, {"TOP.TXT", 0x20}}));
  // Entries carry size and packed time.
  dos::FindRec r;
  ASSERT_EQ(dos::Sys().FindFirst("C:\\SUB\\Z.TXT", 0, r), 0);
  EXPECT_EQ(r.size, 3);
  struct stat st {};
  ::stat(C("SUB/Z.TXT").c_str(), &st);
  EXPECT_EQ(r.packed(), dos::PackHostTime(st.st_mtim.tv_sec, true));
  EXPECT_EQ(dos::Sys().FindNext(r), dos::kNoMoreFiles);
}

TEST_F(FindTest, MaskFiltersHiddenSystemAndDirectoriesOnly) {
  ASSERT_EQ(::chmod(C("SUB/a.txt").c_str(), 0444), 0);
  Start();
  // A.TXT is now read-only and still listed with mask 0, as 0x20 + 0x01 = 0x21. The hidden file
  // and the folders are missing.
  std::vector<Found> plain{{"Z.TXT", 0x20}, {"A.TXT", 0x21}, {"B.TXT", 0x20}, {"NOEXT", 0x20}};
  EXPECT_EQ(FindAll("C:\\SUB\\*.*", 0x00), plain);
  EXPECT_EQ(FindAll("C:\\SUB\\*.*", 0x21), plain);  // read-only and archive never filter
  auto withHidden = FindAll("C:\\SUB\\*.*", 0x02);
  EXPECT_EQ(withHidden.front(), (Found{"HIDDEN~1", 0x22}));
  auto withDirs = FindAll("C:\\SUB\\*.*", 0x10);
  // The three extra entries are the two dot entries and INNER; the hidden file needs its own bit.
  EXPECT_EQ(withDirs.size(), plain.size() + 3);
}

TEST_F(FindTest, PatternsAndCodes) {
  Start();
  struct Case {
    const char* pattern;
    dos::Code code;
    std::vector<std::string> names;
  } cases[] = {
      {"C:\\SUB\\*.TXT", 0, {"Z.TXT", "A.TXT", "B.TXT"}},
      {"C:\\SUB\\?.TXT", 0, {"Z.TXT", "A.TXT", "B.TXT"}},
      {"C:\\SUB\\a*.*", 0, {"A.TXT"}},
      {"C:\\SUB\\*", 0, {".", "..", "HIDDEN~1", "INNER", "NOEXT"}},  // * alone: no extension
      {"C:\\SUB\\*.", 0, {"HIDDEN~1", "INNER", "NOEXT"}},
      {"C:\\SUB\\.", 0, {"."}},
      {"C:\\SUB\\..", 0, {".."}},
      {"C:\\.", dos::kNoMoreFiles, {}},  // a drive root has no dot entries
      {"C:\\SUB\\b.txt", 0, {"B.TXT"}},  // no wildcards: a by-name look-up
      {"C:\\SUB\\.hidden", 0, {"HIDDEN~1"}},
      {"C:\\SUB\\", dos::kNoMoreFiles, {}},
      {"C:\\SUB\\*.ZIP", dos::kNoMoreFiles, {}},
      {"C:\\NODIR\\*.*", dos::kPathNotFound, {}},
      {"C:\\TOP.TXT\\*.*", dos::kPathNotFound, {}},
      {"Q:\\*.*", dos::kInvalidDrive, {}},
      {"SUB\\Z*.*", 0, {"Z.TXT"}},  // relative to the current folder
      {"C:SUB\\Z*.*", 0, {"Z.TXT"}},
  };
  for (const auto& c : cases) {
    // The search uses mask 0x3F, so a name missing from a result was turned down by the pattern
    // and not by its attributes.
    dos::Code first = 0;
    auto found = FindAll(c.pattern, 0x3F, &first);
    EXPECT_EQ(first, c.code) << c.pattern;
    std::vector<std::string> names;
    for (auto& f : found) names.push_back(f.name);
    EXPECT_EQ(names, c.names) << c.pattern;
  }
}

TEST(MatchPattern, DosFieldMatching) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.*", "README.TXT", true},
      {"*.*", "README", true},
      {"*", "README", true},
      {"*", "README.TXT", false},
      {"*.TXT", "a.txt", true},
      {"R*.T?T", "README.TXT", true},
      {"?.TXT", "AB.TXT", false},
      {"??.TXT", "A.TXT", true},
      {"A*B.TXT", "AXYZ.TXT", true},
      {"*.T", "A.TXT", false},
      {"readme.*", "README", true},
      {"*.", "README", true},
      {"*.", "A.TXT", false},
      {"????????.???", "ABCDEFGH.IJK", true},
      {"*.T*", "A.TXT", true},
      {"\x84*.*",
       "\x8E"
       "RGER.TXT",
       true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dos::MatchPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(FindTest, SnapshotIgnoresChangesDuringTheListing) {
  Start();
  dos::FindRec r;
  // The matches are fixed at this call. C.TXT, created afterwards, does not appear, and B.TXT is
  // still returned although it has been erased, so a caller may change the folder while listing
  // it.
  ASSERT_EQ(dos::Sys().FindFirst("C:\\SUB\\*.TXT", 0, r), 0);
  dos::File f("C:\\SUB\\C.TXT");
  ASSERT_EQ(f.Create(), 0);
  ASSERT_EQ(f.Close(), 0);
  ASSERT_EQ(dos::Sys().Erase("C:\\SUB\\B.TXT"), 0);
  std::vector<std::string> names{r.name.str()};
  while (dos::Sys().FindNext(r) == 0) names.push_back(r.name.str());
  EXPECT_EQ(names, (std::vector<std::string>{"Z.TXT", "A.TXT", "B.TXT"}));
}

}  // namespace
}  // namespace dos_test
