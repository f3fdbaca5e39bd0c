/*
 * Checks the list that gives ZIP entries and LZH members one common record. ZipNode makes numbered
 * entries, ArchiveMember::Of wraps an entry by its address, Append stores the record and At finds
 * it by a number that starts at 1. The entries therefore have to stay in place as long as the
 * records are used. The two list tests compare the heap before and after an inner scope, so that
 * the list is destroyed before the last check.
 */
#include "archive_window/archive_members.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/heap.h"

namespace browser_test {
namespace {

using browser::ArchiveMember;
using browser::ArchiveMembers;

// The sizes n and 2 * n tell the nodes apart, so a record that names the wrong node is noticed.
archive::ZipEntry ZipNode(std::uint32_t n, std::uint8_t attr = 0x20) {
  archive::ZipEntry e;
  e.name = "DIR/F" + std::to_string(n) + ".TXT";
  e.header.compressedSize = n;
  e.header.uncompressedSize = 2 * n;
  e.header.crc32 = 0x1234ABCD;
  e.header.date = 0x1E21;
  e.header.time = 0x38A4;
  // The bits above the attribute byte are set on purpose: 0x21 is stored as 0x00FF0021, and
  // Attributes() must still give 0x21.
  e.header.externalAttributes = 0x00FF0000u | attr;
  return e;
}

// Records across the block seams stay where they were made and name their
// own nodes; beyond the count there is none.
TEST(ArchiveMembersTest, RecordsAcrossBlocksKeepTheirNodes) {
  // Two full blocks and three records in a third.
  const std::uint32_t count = 2 * ArchiveMembers::kBlockRecords + 3;
  std::vector<archive::ZipEntry> nodes;
  // All nodes are made before the first record, because a growing vector moves its elements and
  // the records point to them.
  for (std::uint32_t n = 1; n <= count; ++n) nodes.push_back(ZipNode(n));
  const std::size_t heap = base::HeapInUse();
  {
    ArchiveMembers members;
    for (const archive::ZipEntry& e : nodes) ASSERT_TRUE(members.Append(ArchiveMember::Of(e)));
    ASSERT_EQ(members.Count(), count);
    const std::uint32_t seam = ArchiveMembers::kBlockRecords;
    // The first and last record of each of the three blocks.
    for (std::uint32_t n : {1u, seam, seam + 1, 2 * seam, 2 * seam + 1, count}) {
      const ArchiveMember* m = members.At(n);
      ASSERT_NE(m, nullptr) << n;
      EXPECT_EQ(m->Zip(), &nodes[n - 1]) << n;
      EXPECT_EQ(m->Lzh(), nullptr) << n;
      EXPECT_EQ(m->Name(), nodes[n - 1].name.view()) << n;
      EXPECT_EQ(m->PackedSize(), n) << n;
      EXPECT_EQ(m->OriginalSize(), 2 * n) << n;
    }
    EXPECT_EQ(members.At(0), nullptr);
    EXPECT_EQ(members.At(count + 1), nullptr);
    // Shows that the blocks are counted at all; otherwise the equality after the scope would prove
    // nothing.
    EXPECT_GT(base::HeapInUse(), heap);
  }
  EXPECT_EQ(base::HeapInUse(), heap);
}

// A block the heap refuses leaves the records made so far; the charge is
// given back whole.
TEST(ArchiveMembersTest, RefusedBlockKeepsTheRecordsMade) {
  const archive::ZipEntry node = ZipNode(1);
  const std::size_t heap = base::HeapInUse();
  {
    ArchiveMembers members;
    for (std::uint32_t n = 0; n < ArchiveMembers::kBlockRecords; ++n)
      ASSERT_TRUE(members.Append(ArchiveMember::Of(node)));
    // Set only once the first block is exactly full, so the refusal hits the second block that the
    // next Append needs.
    base::FailAllocation(1);
    EXPECT_FALSE(members.Append(ArchiveMember::Of(node)));
    EXPECT_STREQ(base::LastRefusedTag(), "entry index");
    base::ResetHeapControls();
    EXPECT_EQ(members.Count(), ArchiveMembers::kBlockRecords);
    EXPECT_NE(members.At(ArchiveMembers::kBlockRecords), nullptr);
    // The refused Append leaves the list usable: the same call succeeds once the heap gives memory
    // again.
    EXPECT_TRUE(members.Append(ArchiveMember::Of(node)));
    EXPECT_EQ(members.Count(), ArchiveMembers::kBlockRecords + 1);
  }
  EXPECT_EQ(base::HeapInUse(), heap);
}

// What each kind of entry shows: a ZIP entry by its attribute byte, an LZH
// member always as a file for the choice, listed as a directory when it
// stands for one.
TEST(ArchiveMembersTest, KindsOfBothArchives) {
  const archive::ZipEntry file = ZipNode(1, 0x21), dir = ZipNode(2, 0x10), label = ZipNode(3, 0x08);
  const ArchiveMember f = ArchiveMember::Of(file), d = ArchiveMember::Of(dir),
                      v = ArchiveMember::Of(label);
  EXPECT_EQ(f.Kind(), support::AttrFile);
  EXPECT_FALSE(f.ListedAsDirectory());
  EXPECT_EQ(f.Attributes(), 0x21);
  // Only the low 16 bits of the ZIP checksum are given: 0x1234ABCD becomes 0xABCD.
  EXPECT_EQ(f.Crc(), 0xABCD);
  EXPECT_EQ(f.Date(), 0x1E21);
  EXPECT_EQ(f.Time(), 0x38A4);
  EXPECT_EQ(d.Kind(), support::AttrDirectory);
  EXPECT_TRUE(d.ListedAsDirectory());
  EXPECT_EQ(v.Kind(), support::AttrVolume);
  EXPECT_FALSE(v.ListedAsDirectory());

  // The method -lhd- or a separator at the end of the name makes a directory line; one inside, as
  // in A\B.TXT, does not. The attribute is the same in all cases, so it cannot decide.
  struct Case {
    const char* method;
    const char* name;
    bool listedAsDirectory;
  } cases[] = {{"-lh5-", "A\\B.TXT", false},
               {"-lhd-", "A", true},
               {"-lh0-", "A\\", true},
               {"-lh0-", "A/", true}};
  for (const Case& c : cases) {
    archive::LzhEntry e;
    std::memcpy(e.header.method, c.method, 5);
    e.header.name = c.name;
    e.header.packedSize = 7;
    e.header.originalSize = 9;
    e.header.crc = 0xBEEF;
    e.header.attribute = 0x20;
    const ArchiveMember m = ArchiveMember::Of(e);
    EXPECT_EQ(m.Kind(), support::AttrFile) << c.name;
    EXPECT_EQ(m.ListedAsDirectory(), c.listedAsDirectory) << c.method << " " << c.name;
    EXPECT_EQ(m.Lzh(), &e);
    EXPECT_EQ(m.Zip(), nullptr);
    EXPECT_EQ(m.Name(), c.name);
    EXPECT_EQ(m.PackedSize(), 7u);
    EXPECT_EQ(m.OriginalSize(), 9u);
    EXPECT_EQ(m.Crc(), 0xBEEF);
    EXPECT_EQ(m.Attributes(), 0x20);
  }
}

}  // namespace
}  // namespace browser_test
