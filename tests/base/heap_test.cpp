/*
 * Checks the accounting of the heap layer: budgets, refusals on demand, block alignment and list
 * nodes. The budget and the failure controls are state shared by the whole process, so the fixture
 * resets them after each test. Charges are compared as exact byte counts, which means that what a
 * test takes it must also release with the same size.
 */
#include "base/heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>

#include "base/linked_list.h"

namespace {

class HeapTest : public ::testing::Test {
 protected:
  void TearDown() override { base::ResetHeapControls(); }
};

TEST_F(HeapTest, BudgetChargesExactSizesAndRefusesWithoutABlock) {
  base::ScopedHeapBudget budget(10000);
  EXPECT_EQ(base::MemAvail(), 10000);
  void* a = nullptr;
  ASSERT_TRUE(base::GetMemChecked(a, 4106));
  void* b = nullptr;
  ASSERT_TRUE(base::GetMemChecked(b, 4106));
  EXPECT_EQ(base::MemAvail(), 10000 - 2 * 4106);
  // Starts as a non-null value, so the check below proves that a refused request sets the pointer
  // to null.
  void* c = reinterpret_cast<void*>(1);
  EXPECT_FALSE(base::GetMemChecked(c, 4106, "third"));
  EXPECT_EQ(c, nullptr);
  EXPECT_STREQ(base::LastRefusedTag(), "third");
  base::FreeMemChecked(a, 4106);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(base::MaxAvail(), 10000 - 4106);
  base::FreeMemChecked(b, 4106);
  base::FreeMemChecked(b, 4106);  // null: no-op
  EXPECT_EQ(base::MemAvail(), 10000);
}

TEST_F(HeapTest, ExactlyTheRemainingBudgetCanBeHad) {
  base::ScopedHeapBudget budget(10240);
  EXPECT_TRUE(base::ChargeHeap(10240));
  EXPECT_EQ(base::MaxAvail(), 0);
  EXPECT_FALSE(base::ChargeHeap(1));
  base::ReleaseHeap(10240);
}

TEST_F(HeapTest, InjectedFailuresAndTheLargestBlockCap) {
  // Counts from here: the first charge passes, the second fails, and the third passes again. Two
  // charges of 10 succeeded, hence the release of 20.
  base::FailAllocation(2);
  EXPECT_TRUE(base::ChargeHeap(10));
  EXPECT_FALSE(base::ChargeHeap(10));
  EXPECT_TRUE(base::ChargeHeap(10));
  base::ReleaseHeap(20);

  base::FailAllocationsAtLeast(1000);
  EXPECT_TRUE(base::ChargeHeap(999));
  EXPECT_FALSE(base::ChargeHeap(1000));
  base::ReleaseHeap(999);
  base::ResetHeapControls();

  // Set relative to what is already in use, so exactly 100000 bytes remain whatever was allocated
  // before.
  base::SetHeapBudget(base::HeapInUse() + 100000);
  base::CapMaxAvail(20000);
  EXPECT_EQ(base::MemAvail(), 100000);
  EXPECT_EQ(base::MaxAvail(), 20000);
  // One byte over the cap is refused although the budget still has 100000 bytes.
  EXPECT_FALSE(base::ChargeHeap(20001));
}

// Blocks from a page up start on a cache line; every byte asked for is
// usable, small and large blocks mixed and freed in any order.
TEST_F(HeapTest, LargeBlocksStartOnACacheLine) {
  // The sizes sit on both sides of 4096, the size from which alignment is checked below.
  const std::size_t sizes[] = {1, 100, 4095, 4096, 4097, 8193, 32768 + 32768, 262147};
  void* blocks[2][std::size(sizes)] = {};
  for (auto& round : blocks) {
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
      ASSERT_TRUE(base::GetMemChecked(round[i], sizes[i]));
      std::memset(round[i], 0xA5, sizes[i]);
      if (sizes[i] >= 4096) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(round[i]) % 64, 0u) << sizes[i];
      }
    }
  }
  const std::size_t before = base::HeapInUse();
  // The first round is freed from the last block to the first, the second in the order of
  // allocation.
  for (std::size_t i = std::size(sizes); i-- > 0;) base::FreeMemChecked(blocks[0][i], sizes[i]);
  for (std::size_t i = 0; i < std::size(sizes); ++i) base::FreeMemChecked(blocks[1][i], sizes[i]);
  std::size_t total = 0;
  for (std::size_t n : sizes) total += 2 * n;
  // The sizes add up to 348265, so both rounds give back 696530 bytes, with no rounding or
  // overhead counted.
  EXPECT_EQ(before - base::HeapInUse(), total);
}

TEST_F(HeapTest, WithoutABudgetTheQueriesReportTheMachine) {
  EXPECT_GT(base::MemAvail(), 0);
  EXPECT_LE(base::MaxAvail(), base::MemAvail());
}

// Keeps a count of living objects through a pointer; the int must outlive the nodes.
struct Counted : base::DoubleNode {
  explicit Counted(int* live) : live(live) { ++*live; }
  ~Counted() override { --*live; }
  int* live;
};

TEST_F(HeapTest, ListNodesComeFromTheHeapAndGoBack) {
  base::ScopedHeapBudget budget(100);
  int live = 0;
  base::DoubleList list;
  for (int i = 0; i < 3; ++i) {
    auto* n = base::NewNode<Counted>(30, &live);
    ASSERT_NE(n, nullptr);
    list.Append(n);
  }
  EXPECT_EQ(base::NewNode<Counted>(30, &live), nullptr);  // 90 of 100 in use
  EXPECT_EQ(list.Count(), 3u);

  base::DoubleNode* mid = list.Head()->Next();
  list.Remove(mid);
  EXPECT_EQ(list.Head()->Next(), list.Tail());
  EXPECT_EQ(list.Tail()->Prev(), list.Head());
  // Remove only unlinks the node; it is destroyed here. The count of 2 also shows that the refused
  // fourth node left no living object.
  base::DeleteNode(mid);
  EXPECT_EQ(live, 2);

  // Destroys the two nodes still linked and returns their 60 bytes to the budget.
  list.Done();
  EXPECT_EQ(live, 0);
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(base::MemAvail(), 100);
}

}  // namespace
