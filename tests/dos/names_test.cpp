#include <map>
#include <set>
#include <vector>

#include "dos/dos_names.h"
#include "dos/file.h"
#include "dos_fixture.h"

namespace dos_test {
namespace {

// Shown names of a folder's entries, by host name.
std::map<std::string, std::string> Listing(const std::string& pattern) {
  std::vector<std::string> shown;
  dos::FindRec r;
  for (dos::Code c = dos::Sys().FindFirst(pattern, dos::kAttrAny, r); c == 0;
       c = dos::Sys().FindNext(r))
    shown.push_back(r.name.str());
  std::map<std::string, std::string> out;
  for (auto& s : shown) out[s] = s;
  return out;
}

TEST_F(DosTest, HostNamesShowAsValid83NamesOrStableUniqueAliases) {
  struct Case {
    const char* host;
    const char* shown;
  } cases[] = {
      {"readme.txt", "README~1.TXT"},  // README.TXT comes first in byte order
      {"README.TXT", "README.TXT"},
      {"Report 2023.txt", "REPORT~1.TXT"},
      {"Report 2024.txt", "REPORT~2.TXT"},
      {".bashrc", "BASHRC~1"},
      {"a.b.c", "A_B~1.C"},
      {"longfilename.html", "LONGFI~1.HTM"},
      {"caf\xC3\xA9.txt", "CAFE.TXT"},               // é folds to E
      {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "__~1.TXT"},  // no CP437 bytes
      {"x+y.txt", "X_Y~1.TXT"},
      {"FOOBAR~1.TXT", "FOOBAR~1.TXT"},   // a real 8.3 name keeps its number ...
      {"foobarbaz.txt", "FOOBAR~2.TXT"},  // ... and the alias takes the next
      {"mixed.Md", "MIXED.MD"},
  };
  for (const auto& c : cases) Write(C(c.host), c.host);
  Start();
  std::map<std::string, std::string> shownOf;
  for (const auto& c : cases) {
    // Every shown name leads back to its host file.
    dos::File f(std::string("C:\\") + c.shown);
    ASSERT_EQ(f.Open(0), 0) << c.shown;
    char buf[64];
    std::size_t got = 0;
    f.Read(buf, sizeof buf, got);
    EXPECT_EQ(std::string(buf, got), c.host) << c.shown;
  }
  auto listed = Listing("C:\\*.*");
  std::set<std::string> expected;
  for (const auto& c : cases) expected.insert(c.shown);
  std::set<std::string> got;
  for (auto& kv : listed) got.insert(kv.first);
  EXPECT_EQ(got, expected);
  // Stable: a second System over the same folder gives the same names.
  sys_.reset();
  Start();
  auto again = Listing("C:\\*.*");
  EXPECT_EQ(again, listed);
}

TEST_F(DosTest, LookUpTriesExactThenFoldedThenAlias) {
  Write(C("Docs/Report 2023.txt"), "long");
  Write(C("Docs/notes.txt"), "notes");
  Write(C("Docs/NOTES.TXT"), "NOTES");
  Start();
  struct Case {
    const char* dos;
    const char* content;
  } cases[] = {
      {"C:\\Docs\\notes.txt", "notes"},       // exact
      {"C:\\DOCS\\NOTES.TXT", "NOTES"},       // exact again, folder folded
      {"C:\\docs\\Notes.Txt", "NOTES"},       // fold: first in byte order
      {"C:\\DOCS\\NOTES~1.TXT", "notes"},     // alias of the second
      {"C:\\DOCS\\report 2023.TXT", "long"},  // fold of a long name
      {"C:\\DOCS\\REPORT~1.TXT", "long"},     // alias
      {"C:\\DOCS\\NOTES.TXT.", "NOTES"},      // trailing dots stripped
      {"C:\\DOCS\\.\\..\\DOCS\\NOTES.TXT", "NOTES"},
  };
  for (const auto& c : cases) {
    dos::File f(c.dos);
    ASSERT_EQ(f.Open(0), 0) << c.dos;
    char buf[16];
    std::size_t got = 0;
    f.Read(buf, sizeof buf, got);
    EXPECT_EQ(std::string(buf, got), c.content) << c.dos;
  }
}

TEST_F(DosTest, CreationKeepsTheGivenNameAndNeverUsesAliases) {
  Write(C("Report 2023.txt"), "keep me");
  Write(C("Mixed.TXT"), "old");
  Start();
  dos::File a("C:\\REPORT~1.TXT");
  ASSERT_EQ(a.Create(), 0);
  ASSERT_EQ(a.WriteExact("new", 3), 0);
  ASSERT_EQ(a.Close(), 0);
  EXPECT_EQ(Read(C("Report 2023.txt")), "keep me");
  EXPECT_EQ(Read(C("REPORT~1.TXT")), "new");
  // A fold match replaces the existing entry under its host spelling.
  dos::File b("C:\\MIXED.TXT");
  ASSERT_EQ(b.Create(), 0);
  ASSERT_EQ(b.WriteExact("x", 1), 0);
  ASSERT_EQ(b.Close(), 0);
  EXPECT_EQ(Read(C("Mixed.TXT")), "x");
  EXPECT_FALSE(std::filesystem::exists(C("MIXED.TXT")));
  // Long names and names the 8.3 rule refuses are created as given.
  for (const char* n : {"A long member name.text", "a+b,c;d=e[f]", "\x84rger.txt"}) {
    dos::File f(std::string("C:\\") + n);
    EXPECT_EQ(f.Create(), 0) << n;
  }
  EXPECT_TRUE(std::filesystem::exists(C("A long member name.text")));
  EXPECT_TRUE(std::filesystem::exists(C("a+b,c;d=e[f]")));
  EXPECT_TRUE(std::filesystem::exists(C("\xC3\xA4rger.txt")));
  // Making a folder whose alias exists counts as "exists".
  EXPECT_EQ(dos::Sys().MakeDir("C:\\REPORT~2.TXT"), dos::kAccessDenied);
}

TEST_F(DosTest, ReservedNamesAndCharactersAreRefused) {
  std::filesystem::create_directory(C("SUB"));
  Start();
  struct Case {
    const char* name;
    dos::Code create;
    dos::Code open;
  } cases[] = {
      {"C:\\A*B", 5, 2},
      {"C:\\A?B", 5, 2},
      {"C:\\A<B", 5, 2},
      {"C:\\A>B", 5, 2},
      {"C:\\A|B", 5, 2},
      {"C:\\A\"B", 5, 2},
      {"C:\\A:B", 5, 2},
      {"C:\\A\x01"
       "B",
       5, 2},
      {"C:\\A\x7F", 5, 2},
      {"C:\\...", 5, 2},
      {"C:\\.. ", 5, 2},
      {"C:\\SUB\\..", 5, 5},
      {"C:\\SUB\\.", 5, 5},
      {"C:\\SUB\\", 3, 3},
      {"C:\\A*B\\F", 3, 3},
      {"C:\\...\\F", 3, 3},
      {"C:\\.. \\F", 3, 3},
      {"C:\\..\\F", 3, 3},
      {"\\\\SERVER\\SHARE", 3, 3},
      {"1:\\F", 15, 15},
      {"Q:\\F", 15, 15},
  };
  for (const auto& c : cases) {
    dos::File f(c.name);
    EXPECT_EQ(f.Create(), c.create) << c.name;
    EXPECT_EQ(f.Open(0), c.open) << c.name;
  }
  // Nothing was made on the way.
  std::vector<std::string> left;
  for (auto& e : std::filesystem::directory_iterator(C())) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"SUB"});
}

TEST_F(DosTest, DevicesExistOnlyAsBareNames) {
  Start();
  struct Case {
    const char* name;
    dos::Device device;
  } cases[] = {
      {"LPT1", dos::Device::Lpt1},      {"lpt1:", dos::Device::Lpt1},
      {"PRN", dos::Device::Prn},        {"nul", dos::Device::Nul},
      {"CON", dos::Device::Con},        {"LPT1.TXT", dos::Device::None},
      {"C:\\LPT1", dos::Device::None},  {"D:CON", dos::Device::None},
      {"ZIPS\\NUL", dos::Device::None}, {"LPT2", dos::Device::None},
  };
  for (const auto& c : cases) EXPECT_EQ(dos::DeviceOf(c.name), c.device) << c.name;
  // With a prefix or an extension, a device name is an ordinary file.
  for (const char* n : {"C:\\LPT1", "C:\\LPT1.TXT", "D:CON", "C:\\nul"}) {
    dos::File f(n);
    ASSERT_EQ(f.Create(), 0) << n;
    EXPECT_EQ(f.WriteExact("x", 1), 0);
    EXPECT_EQ(f.Close(), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(C("LPT1")));
  EXPECT_TRUE(std::filesystem::exists(C("LPT1.TXT")));
  EXPECT_TRUE(std::filesystem::exists(D("CON")));
  EXPECT_TRUE(std::filesystem::exists(C("nul")));
  EXPECT_FALSE(std::filesystem::exists(tmp_ / "lpt1"));
}

TEST_F(DosTest, OutsideChangesAreSeenAndOwnChangesKeepTheIndex) {
  Write(C("DIR/first.txt"), "1");
  Start();
  std::uint8_t a = 0;
  EXPECT_EQ(dos::Sys().GetAttr("C:\\DIR\\FIRST.TXT", a), 0);
  Write(C("DIR/second.txt"), "2");
  EXPECT_EQ(dos::Sys().GetAttr("C:\\DIR\\SECOND.TXT", a), 0);
  std::filesystem::remove(C("DIR/first.txt"));
  EXPECT_EQ(dos::Sys().GetAttr("C:\\DIR\\FIRST.TXT", a), dos::kFileNotFound);
  // Many creates, each after a look-up, all found by their folded names.
  for (int i = 0; i < 300; ++i) {
    std::string n = "C:\\DIR\\file" + std::to_string(i) + ".dat";
    ASSERT_EQ(dos::Sys().GetAttr(n, a), dos::kFileNotFound);
    dos::File f(n);
    ASSERT_EQ(f.Create(), 0);
  }
  for (int i = 0; i < 300; i += 37)
    EXPECT_EQ(dos::Sys().GetAttr("C:\\DIR\\FILE" + std::to_string(i) + ".DAT", a), 0) << i;
  EXPECT_EQ(dos::Sys().Erase("C:\\DIR\\FILE5.DAT"), 0);
  EXPECT_EQ(dos::Sys().GetAttr("C:\\DIR\\FILE5.DAT", a), dos::kFileNotFound);
}

}  // namespace
}  // namespace dos_test
