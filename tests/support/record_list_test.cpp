/*
 * Checks a list of fixed-size records that are appended at the end and fetched by index. Init sets
 * the record size and the first index, each append raises the last index by one, and a fetch
 * copies the record out and makes its node the current one. Further tests cover the release of
 * memory, appending when the heap is short, and the end of the program on a record size outside
 * the limits.
 */
#include "support/record_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "base/heap.h"
#include "kit/kit.h"
#include "scaffold/headless_session.h"

namespace support {
namespace {

using Rec = std::array<char, 8>;

// Makes a record that differs for each index the tests use: 27 gives 'r', 'b', 'b'. The other
// bytes are zero, so whole records can be compared.
Rec Make(int i) {
  Rec r{};
  r[0] = 'r';
  r[1] = static_cast<char>('a' + i % 26);
  r[2] = static_cast<char>('a' + i / 26);
  return r;
}

TEST(RecordList, AppendedRecordsComeBackByIndexFromEitherEnd) {
  struct Case {
    std::int32_t first;
    int count;
  } cases[] = {{1, 10}, {1, 1}, {0, 7}, {-5, 12}, {100, 9}};
  for (const Case& c : cases) {
    RecordList l;
    RecordListInit(sizeof(Rec), c.first, l);
    // An empty list has its last index one below the first. Starting at -5 that is -6, and twelve
    // appends bring it to 6.
    EXPECT_EQ(l.lastIndex, c.first - 1);
    for (int i = 0; i < c.count; ++i) {
      const Rec r = Make(i);
      ASSERT_TRUE(RecordListAdd(r.data(), l));
      // An append makes the new node the current one.
      EXPECT_EQ(std::memcmp(l.current->record, r.data(), r.size()), 0);
    }
    EXPECT_EQ(l.lastIndex, c.first + c.count - 1);
    for (int i = 0; i < c.count; ++i) {
      Rec got{};
      ASSERT_TRUE(RecordListGet(c.first + i, got.data(), l)) << c.first << "+" << i;
      EXPECT_EQ(got, Make(i)) << c.first << "+" << i;
      EXPECT_EQ(RecordListNodeAt(c.first + i, l), l.current);
    }
    // The indexes just before the first record and just after the last one.
    for (std::int32_t outside : {c.first - 1, c.first + c.count}) {
      Rec got;
      // Filled with another character first, so the zeros expected below can only come from the
      // failed fetch.
      got.fill('?');
      EXPECT_FALSE(RecordListGet(outside, got.data(), l)) << outside;
      EXPECT_EQ(got, Rec{}) << "zero-filled";
      EXPECT_EQ(l.current, nullptr);
    }
  }
}

TEST(RecordList, DoneFreesEverythingAndEmptiesTheList) {
  // Measured before the list exists, so that everything it allocates must be given back to reach
  // this value again.
  const std::size_t before = base::HeapInUse();
  RecordList l;
  RecordListInit(kMaxRecordSize, 1, l);
  std::string big(kMaxRecordSize, 'x');
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(RecordListAdd(big.data(), l));
  // More than the records alone, since the nodes take memory too.
  EXPECT_GT(base::HeapInUse(), before + 3 * kMaxRecordSize);
  RecordListDone(l);
  EXPECT_EQ(base::HeapInUse(), before);
  EXPECT_EQ(l.firstIndex, 0);
  EXPECT_EQ(l.lastIndex, 0);
  EXPECT_EQ(l.recordSize, 0);
  EXPECT_TRUE(l.nodes.Empty());
  char c;
  EXPECT_FALSE(RecordListGet(1, &c, l));
}

TEST(RecordList, ReserveRuleAndARefusedHeap) {
  RecordList l;
  RecordListInit(sizeof(Rec), 1, l);
  const Rec r = Make(1);
  {
    // Leaves exactly the reserve free. RecordListAddReserved wants more than that, while
    // RecordListAdd does not look at the reserve.
    base::ScopedHeapBudget budget(base::HeapInUse() + kRecordListReserve);
    EXPECT_EQ(base::MaxAvail(), kRecordListReserve);
    EXPECT_FALSE(RecordListAddReserved(r.data(), l)) << "exactly the reserve is not enough";
    EXPECT_EQ(l.lastIndex, 0);
    EXPECT_TRUE(RecordListAdd(r.data(), l)) << "without the test it appends";
  }
  {
    // The heap in use is read again because the append above has raised it; one byte over the
    // reserve is now enough.
    base::ScopedHeapBudget budget(base::HeapInUse() + kRecordListReserve + 1);
    EXPECT_TRUE(RecordListAddReserved(r.data(), l));
    EXPECT_EQ(l.lastIndex, 2);
  }
  // The node or its copy refused: nothing is appended.
  for (std::size_t k : {1u, 2u}) {
    base::FailAllocation(k);
    EXPECT_FALSE(RecordListAdd(r.data(), l)) << k;
    // A refused append leaves the index range as it was, so the next one that succeeds gets 3.
    EXPECT_EQ(l.lastIndex, 2) << k;
  }
  base::ResetHeapControls();
  EXPECT_TRUE(RecordListAdd(r.data(), l));
  EXPECT_EQ(l.lastIndex, 3);
}

// In the headless session the end of the program arrives as a ProgramExit exception, so the test
// can go on and read the report from the screen.
TEST(RecordList, SizeOutsideTheLimitsEndsTheProgramAfterTheReport) {
  struct Case {
    std::uint16_t size;
    // The literals for this text are split after \xE1 and \x81 because a hex escape takes in every
    // hex digit that follows, and the next letters, e and b, are such digits.
    std::string line2;
  } cases[] = {
      {0,
       "\a         Die Gr\x94\xE1"
       "e ihres Records (0 Bytes) \x81"
       "berschreitet"},
      {4097,
       "\a         Die Gr\x94\xE1"
       "e ihres Records (4097 Bytes) \x81"
       "berschreitet"},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    RecordList l;
    const std::int64_t t0 = run.virtualTime();
    try {
      RecordListInit(c.size, 1, l);
      ADD_FAILURE() << "the program goes on after size " << c.size;
    } catch (const kit::ProgramExit& e) {
      EXPECT_EQ(e.code, 1);
    }
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_EQ(run.rowText(1, 1, 23), "OPLISTE: Internal ERROR");
    EXPECT_EQ(run.attr(1, 1), 0x0F);
    // The bell sounds and takes no cell.
    EXPECT_EQ(run.rowText(2, 1, static_cast<int>(c.line2.size()) - 1), c.line2.substr(1));
    EXPECT_EQ(run.beeps().size(), 1u);
    EXPECT_EQ(run.rowText(3, 1, 31), "         die 4096 Bytes-Grenze.");
    EXPECT_GE(run.virtualTime() - t0, 1000) << "a pause before the end";
  }
  // The largest size allowed is itself accepted and does not end the program.
  kit::HeadlessSession run;
  RecordList l;
  RecordListInit(kMaxRecordSize, 1, l);
  EXPECT_EQ(l.recordSize, kMaxRecordSize);
  EXPECT_FALSE(run.exitCode().has_value());
}

}  // namespace
}  // namespace support
