// The older methods on members of real archives of the time, decoded from
// their compressed bytes, and the same members damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/zip/zip_explode.h"
#include "archive/zip/zip_unreduce.h"
#include "archive/zip/zip_unshrink.h"
#include "base/heap.h"
#include "common/test_support.h"
#include "zip_old_test_support.h"

namespace {

using zip_old_testing::LocalMember;
using zip_old_testing::MemoryStream;

std::uint16_t Decode(const LocalMember& m, MemoryStream& s) {
  auto size = static_cast<std::int32_t>(m.size);
  if (m.method == 1) return archive::UnshrinkStream(s);
  if (m.method >= 2 && m.method <= 5)
    return archive::UnreduceStream(s, static_cast<std::uint8_t>(m.method - 1), size);
  return archive::ExplodeStream(s, m.flags, size);
}

struct FixtureMember {
  const char* archive;
  const char* name;
  std::uint16_t method;
  // Where `unzip -p` finds the same content (a reduced member's twin).
  const char* twinArchive;
};

const FixtureMember kMembers[] = {
    {"SHRUNK.ZIP", "TEST1.XML", 1, "SHRUNK.ZIP"},
    {"SHRUNK.ZIP", "TEST2.XML", 1, "SHRUNK.ZIP"},
    {"Zip.shrink.zip", "TECT.TXT", 1, "Zip.shrink.zip"},
    {"Zip.shrink.zip", "TEST.EXE", 1, "Zip.shrink.zip"},
    {"Zip.reduce1.zip", "TEST.EXE", 2, "Zip.shrink.zip"},
    {"Zip.reduce1.zip", "TEST.JPG", 2, "Zip.shrink.zip"},
    {"Zip.reduce2.zip", "TEST.EXE", 3, "Zip.shrink.zip"},
    {"Zip.reduce2.zip", "TEST.JPG", 3, "Zip.shrink.zip"},
    {"Zip.reduce3.zip", "TEST.EXE", 4, "Zip.shrink.zip"},
    {"Zip.reduce3.zip", "TEST.JPG", 4, "Zip.shrink.zip"},
    {"Zip.reduce4.zip", "TEST.EXE", 5, "Zip.shrink.zip"},
    {"Zip.reduce4.zip", "TEST.JPG", 5, "Zip.shrink.zip"},
    {"imploding-4Kdict-2trees.zip", "HEADER.TXT", 6, "imploding-4Kdict-2trees.zip"},
    {"imploding-8Kdict-3trees.zip", "LICENSE.TXT", 6, "imploding-8Kdict-3trees.zip"},
};

LocalMember FindMember(const FixtureMember& f) {
  for (const LocalMember& m :
       zip_old_testing::ReadLocalMembers(testing_support::LegacyFixtureDir() / f.archive))
    if (m.name == f.name) return m;
  ADD_FAILURE() << f.archive << " has no member " << f.name;
  return {};
}

TEST(ZipOldFixtureTest, EveryMemberDecodesToItsContent) {
  FB_REQUIRE(testing_support::kLegacyFixtures);
  const bool haveUnzip = !testing_support::FindTool("unzip").empty();
  for (const FixtureMember& f : kMembers) {
    SCOPED_TRACE(std::string(f.archive) + " " + f.name);
    LocalMember m = FindMember(f);
    ASSERT_EQ(m.method, f.method);
    std::size_t heapBefore = base::HeapInUse();
    MemoryStream s(m.data);
    EXPECT_EQ(Decode(m, s), 0);
    EXPECT_EQ(base::HeapInUse(), heapBefore);
    EXPECT_EQ(s.output().size(), m.size);
    EXPECT_EQ(zip_old_testing::Crc32(s.output()), m.crc);
    if (haveUnzip) {
      std::string expected =
          zip_old_testing::UnzipMember(testing_support::LegacyFixtureDir() / f.twinArchive, f.name);
      EXPECT_EQ(expected.size(), m.size);
      EXPECT_TRUE(s.output() == expected);
    }
  }
}

// Flipped bytes anywhere in the compressed data: the decoder ends, within
// its tables, with 0 or 9964, gives its tables back, and a reduced or
// imploded member never runs past its size by more than one copy.
TEST(ZipOldFixtureTest, DamagedMembersEndBoundedly) {
  FB_REQUIRE(testing_support::kLegacyFixtures);
  for (const FixtureMember& f : kMembers) {
    SCOPED_TRACE(std::string(f.archive) + " " + f.name);
    LocalMember m = FindMember(f);
    const std::size_t n = m.data.size();
    for (std::size_t k = 0; k < 48; ++k) {
      std::size_t at = k < 16 ? k : (n * k) / 48;  // the tables at the start, then spread
      for (std::uint8_t flip : {0xFF, 0x10}) {
        std::string data = m.data;
        data[at % n] = static_cast<char>(data[at % n] ^ flip);
        std::size_t heapBefore = base::HeapInUse();
        MemoryStream s(data);
        std::uint16_t code = Decode(m, s);
        EXPECT_TRUE(code == 0 || code == 9964) << "code " << code << " at " << at;
        EXPECT_EQ(base::HeapInUse(), heapBefore);
        if (m.method != 1) {
          EXPECT_LE(s.output().size(), m.size + 385);
        }
      }
    }
  }
}

}  // namespace
