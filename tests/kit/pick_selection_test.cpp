/*
 * Exercises a set of marks on item numbers that start at 1, with 0 as the end of the walk. Marks
 * are set and removed, then read back through First, Next, Count and IsSelected. Resizing, the
 * version number and a refused allocation are covered too, since each must leave marks and count
 * in agreement.
 */
#include "kit/lists/pick_selection.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/heap.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

std::vector<std::uint32_t> Enumerate(const PickSelection& s) {
  std::vector<std::uint32_t> items;
  for (std::uint32_t i = s.First(); i != 0; i = s.Next(i)) items.push_back(i);
  return items;
}

TEST(PickSelectionTest, MarksAcrossWordBoundariesEnumerateInOrderAndCount) {
  HeadlessSession run;
  PickSelection s;
  ASSERT_TRUE(s.Resize(70000));
  // Neighbours on both sides of 64 and 128 test the step from one 64-bit word to the next. 65536
  // no longer fits 16 bits, and 70000 equals the capacity, so it is the last valid number.
  const std::vector<std::uint32_t> items = {1, 63, 64, 65, 128, 129, 65536, 69999, 70000};
  for (std::uint32_t i : items) s.Select(i);
  s.Select(64);  // twice: counted once
  s.Select(0);   // outside: nothing
  s.Select(70001);
  s.Deselect(5);  // not marked: nothing
  EXPECT_EQ(Enumerate(s), items);
  EXPECT_EQ(s.Count(), items.size());
  EXPECT_EQ(s.Next(65), 128u);
  EXPECT_EQ(s.Next(70000), 0u);
  // 64 was marked and goes, 2 was not and comes, so the count stays at nine.
  s.Toggle(64);
  s.Toggle(2);
  EXPECT_EQ(Enumerate(s),
            (std::vector<std::uint32_t>{1, 2, 63, 65, 128, 129, 65536, 69999, 70000}));
  // Shrinking inside a word drops the marks beyond and their count.
  ASSERT_TRUE(s.Resize(129));
  EXPECT_EQ(Enumerate(s), (std::vector<std::uint32_t>{1, 2, 63, 65, 128, 129}));
  EXPECT_EQ(s.Count(), 6u);
  ASSERT_TRUE(s.Resize(128));
  EXPECT_EQ(s.Count(), 5u);
  EXPECT_FALSE(s.IsSelected(129));
  // Growing again must not bring 129 back: shrinking has to erase the mark, not merely hide it
  // behind the smaller capacity.
  ASSERT_TRUE(s.Resize(200));
  EXPECT_FALSE(s.IsSelected(129));
  s.Clear();
  EXPECT_EQ(s.First(), 0u);
  EXPECT_EQ(s.Count(), 0u);
}

TEST(PickSelectionTest, VersionChangesExactlyWhenAMarkChanges) {
  HeadlessSession run;
  PickSelection s;
  ASSERT_TRUE(s.Resize(200));
  std::uint32_t v = s.Version();
  // Each step, and whether the marks changed with it.
  const struct {
    void (*act)(PickSelection&);
    bool changes;
    const char* what;
  } steps[] = {
      {[](PickSelection& p) { p.Select(7); }, true, "select"},
      {[](PickSelection& p) { p.Select(7); }, false, "select again"},
      {[](PickSelection& p) { p.Select(0); }, false, "select outside"},
      {[](PickSelection& p) { p.Deselect(8); }, false, "deselect unmarked"},
      {[](PickSelection& p) { p.Toggle(8); }, true, "toggle on"},
      {[](PickSelection& p) { p.Deselect(7); }, true, "deselect"},
      {[](PickSelection& p) { p.Select(150); }, true, "select far"},
      {[](PickSelection& p) { (void)p.Resize(100); }, true, "shrink over a mark"},
      {[](PickSelection& p) { (void)p.Resize(300); }, false, "grow"},
      {[](PickSelection& p) { p.Clear(); }, true, "clear"},
      {[](PickSelection& p) { p.Clear(); }, false, "clear empty"},
  };
  // The steps share one selection, so their order matters: shrinking to 100 drops 150, and the
  // first Clear still finds 8 to remove. Reading v again after each step limits the comparison to
  // that step.
  for (const auto& step : steps) {
    step.act(s);
    EXPECT_EQ(s.Version() != v, step.changes) << step.what;
    v = s.Version();
  }
}

TEST(PickSelectionTest, GrowingThatTheHeapRefusesChangesNothing) {
  HeadlessSession run;
  const std::size_t before = base::HeapInUse();
  {
    // The inner block destroys the selection before the heap is compared with the figure taken
    // ahead of it.
    PickSelection s;
    ASSERT_TRUE(s.Resize(100));
    s.Select(100);
    // The growth to 100000 meets the failed allocation, and the old capacity and marks must
    // survive it.
    base::FailAllocation(1);
    EXPECT_FALSE(s.Resize(100000));
    EXPECT_EQ(s.Capacity(), 100u);
    EXPECT_TRUE(s.IsSelected(100));
    EXPECT_FALSE(s.IsSelected(101));
  }
  EXPECT_EQ(base::HeapInUse(), before);
}

}  // namespace
}  // namespace kit
