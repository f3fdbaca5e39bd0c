// The parsing of FILES.BBS into the description index.
#include "dirlist/files_bbs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser_fixture.h"
#include "kit/input/keyboard.h"

namespace browser_test {
namespace {

// Feeds hand-written FILES.BBS contents to ReadFilesBbs and compares the stored records: name,
// offset of the description in the file, and its length. Parse does this without starting the
// browser, so message boxes and their answers must be scripted on a session before it is called.
// Faults take effect through faults_, which Parse passes on when it sets up the System.
struct Stored {
  std::string name;
  std::int32_t offset;
  std::uint16_t length;
  bool operator==(const Stored&) const = default;
};
// Lets a failed comparison print readable records, such as FOO.ZIP@9+9.
std::ostream& operator<<(std::ostream& os, const Stored& s) {
  return os << s.name << "@" << s.offset << "+" << s.length;
}

class FilesBbsTest : public BrowserTest {
 protected:
  // Reads bytes as C:\FILES.BBS into a fresh index.
  std::vector<Stored> Parse(const std::string& bytes, bool* ok = nullptr) {
    Write(C("FILES.BBS"), bytes);
    dos::ScopedSystem system(config_, FaultHost());
    // The parser fills whatever table this global points to. The records are copied out before it
    // is cleared again, so it never outlasts table_.
    browser::FilesBbsIndex = &table_;
    const bool result = browser::ReadFilesBbs("C:\\FILES.BBS");
    if (ok) *ok = result;
    std::vector<Stored> out;
    // Records are numbered from 1 to FilesBbsCount inclusive.
    for (std::size_t i = 1; i <= browser::FilesBbsCount; ++i) {
      const browser::FilesBbsEntry& e = browser::FilesBbsAt(i);
      out.push_back({e.Name.str(), e.Offset, e.Length});
    }
    browser::FilesBbsIndex = nullptr;
    return out;
  }
  browser::FilesBbsTable table_;
};

TEST_F(FilesBbsTest, RecordsByTheReadingRules) {
  NewSession();
  // One byte more than the 10240 that a description keeps.
  const std::string big(10241, 'x');
  // Offsets count from 0 over the whole file. In the second case the first line takes 11 bytes,
  // and BAR.ZIP and its blank 8 more, giving 19; the one-letter description before it is dropped.
  // With LF only, the description from offset 6 takes in both line feeds: 3 + 1 + 9 + 1 = 14.
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Stored> stored;
  } cases[] = {
      {"two blanks", "FOO.ZIP  Some text\r\n", {{"FOO.ZIP", 9, 9}}},
      {"blank and one letter", "FOO.ZIP a\r\nBAR.ZIP bb\r\n", {{"BAR.ZIP", 19, 2}}},
      {"name alone", "FOO.ZIP\r\nBAR.ZIP   \r\n", {}},
      {"TAB joins the next word", "FOO.ZIP\tSome text\r\n", {{"FOO.ZIPSome", 13, 4}}},
      {"LF only: a description runs over line ends", "A.TXT one\nB.TXT two\n", {{"A.TXT", 6, 14}}},
      {"LF only: a name runs over the line end", "A.TXT\nB.TXT two\r\n", {{"A.TXTB.TXT", 12, 3}}},
      {"last line without CR LF", "X.ZIP  last words", {{"X.ZIP", 7, 10}}},
      {"case kept", "foo.zip Text\r\n", {{"foo.zip", 8, 4}}},
      {"a name twice", "A.ZIP eins\r\nA.ZIP zwei\r\n", {{"A.ZIP", 6, 4}, {"A.ZIP", 18, 4}}},
      {"names keep 12 characters", "ABCDEFGHIJKLMN desc\r\n", {{"ABCDEFGHIJKL", 15, 4}}},
      {"leading control bytes and blanks", "\x1A\r\n  \tB.ZIP   xy z\r\n", {{"B.ZIP", 14, 4}}},
      {"a long description keeps 10240 bytes", "BIG.TXT " + big + "\r\n", {{"BIG.TXT", 8, 10240}}},
  };
  for (const Case& c : cases) {
    bool ok = false;
    EXPECT_EQ(Parse(c.bytes, &ok), c.stored) << c.what;
    EXPECT_TRUE(ok) << c.what;
  }
}

TEST_F(FilesBbsTest, LimitOf1501Descriptions) {
  auto lines = [](int n) {
    std::string s;
    for (int i = 1; i <= n; ++i)
      s += "F" + std::to_string(i) + ".TXT Text " + std::to_string(i) + "\r\n";
    return s;
  };
  {
    NewSession();
    // The table takes 1501 records without a word, although the message names 1.500 as the
    // maximum.
    EXPECT_EQ(Parse(lines(1501)).size(), 1501u);
    EXPECT_FALSE(run_->contains("zuviele"));
  }
  // Record 1502 brings the message even when its description is a single letter, which would not
  // be stored anyway.
  for (const std::string& more : {std::string("X.TXT ab\r\n"), std::string("X.TXT a\r\n")}) {
    kit::HeadlessSession& run = NewSession();
    run.check([&] {
      EXPECT_TRUE(run.contains("Beschreibungsdatei FILES.BBS enth\x84lt"));
      EXPECT_TRUE(run.contains("zuviele Eintr\x84ge! (max: 1.500)"));
      EXPECT_TRUE(run.contains("Breche Lesevorgang ab!"));
    });
    run.key(kit::KeyEnter);
    bool ok = false;
    // The size stays 1501, so neither the extra record nor Y.TXT after it got in.
    EXPECT_EQ(Parse(lines(1501) + more + "Y.TXT more\r\n", &ok).size(), 1501u);
    EXPECT_TRUE(ok) << "stopping at the limit is no error";
    EXPECT_EQ(run.pending(), 0u);
  }
}

TEST_F(FilesBbsTest, ReadErrorEmptiesTheIndexWithAMessageAndOpenErrorIsSilent) {
  dos::Faults faults;
  faults_ = &faults;
  {
    kit::HeadlessSession& run = NewSession();
    // Only the second read fails, so the file must be too long for one read; hence the 30000
    // letters.
    faults.failNth = {dos::FailNth{dos::HostOp::Read, "FILES.BBS", 2, EIO}};
    run.check([&] {
      EXPECT_TRUE(run.contains("Lesefehler beim Analysieren der FILES.BBS!"));
      EXPECT_TRUE(run.contains("Datei-Beschreibungen nicht verf\x81gbar!"));
    });
    run.key(kit::KeyEnter);
    bool ok = true;
    EXPECT_TRUE(Parse(std::string(30000, 'a') + " desc\r\nB.TXT more\r\n", &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(run.pending(), 0u);
  }
  {
    kit::HeadlessSession& run = NewSession();
    // Here the file exists but cannot be opened: the result is false as well, yet no box appears,
    // so no key is scripted.
    faults.failNth = {dos::FailNth{dos::HostOp::Open, "FILES.BBS", 1, EACCES}};
    bool ok = true;
    EXPECT_TRUE(Parse("A.TXT desc\r\n", &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(run.contains("FILES.BBS")) << "no message";
  }
}

}  // namespace
}  // namespace browser_test
