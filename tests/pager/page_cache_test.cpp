/*
 * Drives a pager over real files and checks how it keeps 4096-byte pages in a few slots, and what
 * it does when memory or reads fail. ScanAt sets the position and FetchByte brings in the byte,
 * loading its page on a miss. The seam `file` logs the reads and fails those that cover a listed
 * offset; reports gather in `errors`. Make replaces both pager and seam, while `errors` keeps its
 * contents until cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/heap.h"
#include "kit/windows/init_status.h"
#include "pager/text_pager.h"
#include "pager_fixture.h"

namespace pager_test {
namespace {

using browser::TextPager;

class PageCache : public PagerTest {};

TEST_F(PageCache, SlotsFollowTheBufferSizeAndTheHeap) {
  // A slot costs 4106 bytes, 4096 for the page and 10 beside it, and two slots are the least that
  // Init accepts: 8212 / 4106 = 2, while 8211 gives no object. 10,000,000 bytes would hold 2435
  // slots, but the count stops at 500.
  struct Case {
    std::int32_t bufferSize;
    std::size_t budgetLeft;  // bytes free after the window's own charge; 0: no budget
    int failRequest;         // the k-th heap request after the window's fails; 0: none
    int slots;               // 0: no object
  } cases[] = {
      {8212, 0, 0, 2},         {8211, 0, 0, 0},     {10000, 0, 0, 2},
      {10'000'000, 0, 0, 500}, {10000, 8211, 0, 0}, {10000, 8212, 0, 2},
      {10000, 0, 1, 0},        {10000, 0, 2, 0},    {10000, 0, 3, 0},
  };
  for (const Case& c : cases) {
    const std::size_t before = base::HeapInUse();
    {
      TextPager probe;
      ASSERT_TRUE(probe.Init(2, 2, 41, 6, kit::KitWindowColours(), kit::WinOptFramed, 8212));
      // What the probe took beyond its two slots is the window's own charge, so the budget below
      // can be set exact to the byte.
      const std::size_t windowCharge = base::HeapInUse() - before - 2 * 4096 - 2 * 10;
      probe.Done();
      std::optional<base::ScopedHeapBudget> budget;
      if (c.budgetLeft) budget.emplace(before + windowCharge + c.budgetLeft);
      TextPager p;
      // The window's own request is number 1, so the k-th one after it is k + 1.
      if (c.failRequest) base::FailAllocation(static_cast<std::size_t>(c.failRequest) + 1);
      kit::SetInitStatus(0);
      const bool ok = p.Init(2, 2, 41, 6, kit::KitWindowColours(), kit::WinOptFramed, c.bufferSize);
      base::ResetHeapControls();
      EXPECT_EQ(ok, c.slots > 0) << c.bufferSize << " " << c.budgetLeft << " " << c.failRequest;
      EXPECT_EQ(p.SlotCount(), ok ? c.slots : 0);
      if (!ok) {
        EXPECT_EQ(kit::InitStatus(), kit::InitOutOfMemory);
      }
    }
    EXPECT_EQ(base::HeapInUse(), before) << "everything given back";
  }
}

TEST_F(PageCache, LeastRecentlyStampedSlotIsReused) {
  std::string s;
  for (int page = 0; page < 10; ++page) s += std::string(4096, static_cast<char>('A' + page));
  TextPager& p = Make({}, 8212, 0);  // no read-ahead: one read per miss
  p.OpenFile(Put("T.TXT", s));
  const auto byteAt = [&](std::int32_t pos) {
    p.ScanAt(pos);
    p.FetchByte();
    return static_cast<char>(p.Scan().byte);
  };
  // Empty slots are filled first, lowest first.
  EXPECT_EQ(byteAt(0), 'A');
  EXPECT_EQ(p.Slot(0).page, 0);
  EXPECT_EQ(byteAt(4096), 'B');
  EXPECT_EQ(p.Slot(1).page, 1);
  // Page 0 used again stays; page 2 replaces page 1.
  EXPECT_EQ(byteAt(10), 'A');
  EXPECT_EQ(byteAt(2 * 4096), 'C');
  EXPECT_EQ(p.Slot(0).page, 0);
  EXPECT_EQ(p.Slot(1).page, 2);
  // A sequential walk reads each page once.
  file->reads.clear();
  for (std::int32_t pos = 0; pos < static_cast<std::int32_t>(s.size()); ++pos)
    ASSERT_EQ(byteAt(pos), 'A' + pos / 4096);
  // Page 2 is cached too when the walk starts, but page 1 takes its slot because page 0 was just
  // used; so pages 1 to 9 are read.
  EXPECT_EQ(file->reads.size(), 9u);  // page 0 was cached
}

TEST_F(PageCache, AgeClockWrapsAndBytesStayRight) {
  const std::string s = std::string(4096, 'a') + std::string(4096, 'b') + std::string(4096, 'c');
  TextPager& p = Make({}, 8212, 0);
  p.OpenFile(Put("T.TXT", s));
  for (int i = 0; i < 65536 + 7; ++i) {
    // Three pages in turn on two slots keep the cache replacing pages, and 65,543 steps run past
    // what 16 bits can count. For i = 4097 the position is 2 * 4096 + 1, in the page of 'c'.
    const std::int32_t pos = (i % 3) * 4096 + i % 4096;
    p.ScanAt(pos);
    p.FetchByte();
    ASSERT_EQ(p.Scan().byte, "abc"[i % 3]) << i;
  }
  EXPECT_LT(p.AgeClock(), 0xFFFF);
}

TEST_F(PageCache, AFailedReadEmptiesTheSlotAndIsTriedAgain) {
  const std::string s(3 * 4096, 'x');
  TextPager& p = Make({}, 8212, 0);
  p.OpenFile(Put("T.TXT", s));
  file->faults = {{4096 + 5, 152}};
  p.ScanAt(4096);
  p.FetchByte();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], (std::pair<std::uint16_t, std::string>{152, "Fehler beim Lesen der Datei"}));
  EXPECT_TRUE(p.ReadFailedLatch());
  EXPECT_EQ(p.Slot(0).page, -1);
  EXPECT_EQ(p.Scan().pos, p.LastPos() + 1) << "the walk ends";
  // Latched: no read, no report.
  const std::size_t reads = file->reads.size();
  // Page 0 holds no fault and still isn't read: the latch stops reads of the whole file, not just
  // of the page that failed.
  p.ScanAt(0);
  p.FetchByte();
  EXPECT_EQ(file->reads.size(), reads);
  EXPECT_EQ(errors.size(), 1u);
  // Armed again, the page is read anew.
  file->faults.clear();
  TextPager::RecoveryGuard armed(p);
  p.ScanAt(4096);
  p.FetchByte();
  EXPECT_EQ(p.Scan().byte, 'x');
  EXPECT_FALSE(p.ReadFailedLatch());
}

TEST_F(PageCache, ReadAheadDeliversThePagesOfSingleReads) {
  std::string s;
  // The period of 23 shifts the pattern by two letters a page (4096 = 178 * 23 + 2), so the ten
  // pages start with different letters and a page from the wrong offset shows.
  for (int i = 0; i < 40000; ++i) s += static_cast<char>('a' + i % 23);
  for (std::size_t readAhead : {std::size_t{0}, std::size_t{8192}, std::size_t{256 * 1024}}) {
    TextPager& p = Make({}, 10000, readAhead);
    p.OpenFile(Put("T.TXT", s));
    std::string back;
    for (std::int32_t pos = p.LastPos(); pos >= 0; --pos) {
      p.ScanAt(pos);
      p.FetchByte();
      back += static_cast<char>(p.Scan().byte);
    }
    EXPECT_EQ(std::string(back.rbegin(), back.rend()), s) << readAhead;
    EXPECT_EQ(errors.size(), 0u);
  }
}

TEST_F(PageCache, ReadFaultsEndTheCommandOrTheMoveAndKeepTheView) {
  std::string s;
  for (int i = 0; i < 3000; ++i) s += "Zeile " + std::to_string(i) + "\r\n";
  // First draw, unarmed: one report, the latch set.
  {
    TextPager& p = Make();
    p.OpenFile(Put("T.TXT", s));
    file->faults = {{100, 5}};
    p.Draw();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(p.ReadFailedLatch());
    EXPECT_EQ(p.TopPos(), 0);
  }
  // The redraw after a display-mode change, unarmed: one report.
  {
    errors.clear();
    TextPager& p = Make();
    p.OpenFile(Put("T.TXT", s));
    file->faults = {{100, 152}};
    p.ToggleHex();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(p.ReadFailedLatch());
    EXPECT_EQ(p.TopPos(), 0);
  }
  // Walks back and forth with the latch set end, reading nothing more.
  {
    errors.clear();
    TextPager& p = Make();
    p.OpenFile(Put("T.TXT", s));
    p.Draw();
    // Going to the end leaves the last pages of the file in the two slots, so the faulty pages
    // near the start have to be read again.
    p.GotoEnd(true);
    file->faults = {{0, 5}, {8192, 5}, {16384, 5}};
    p.MoveToPos(10000);  // armed: reported, the top kept
    ASSERT_EQ(errors.size(), 1u);
    file->reads.clear();
    p.SetTop(0, 1);
    EXPECT_TRUE(p.ReadFailedLatch());
    const std::size_t reads = file->reads.size();
    p.PageDown();
    p.ScrollEnd();
    p.GotoEnd(false);
    p.PageUp();
    p.ScrollUp();
    // One report is from MoveToPos and one from SetTop, which meets the fault at 0; the commands
    // after it add none.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(file->reads.size(), reads);
  }
  // Inside a move: the top stays where it was.
  {
    errors.clear();
    TextPager& p = Make();
    p.OpenFile(Put("T.TXT", s));
    p.Draw();
    file->faults = {{20000, 5}};
    p.MoveToPos(25000);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(p.TopPos(), 0);
    EXPECT_EQ(p.TopLine(), 1);
    EXPECT_EQ(p.ErrorCode(), 5) << "pending for the command loop";
  }
  // The file shortened after the open: a short page is a read error 100.
  {
    errors.clear();
    TextPager& p = Make();
    p.OpenFile(Put("T.TXT", s));
    // The pager still works with the length from the open, 34,890 bytes. Page 2 runs from 8192 to
    // 12287 but the file now ends at 10000, so its read comes up 2288 bytes short.
    std::filesystem::resize_file(Host("T.TXT"), 10000);
    p.MoveToPos(20000);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, 100);
    EXPECT_EQ(p.TopPos(), 0);
  }
}

}  // namespace
}  // namespace pager_test
