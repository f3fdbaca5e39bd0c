#include "kit/lists/pick_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/heap.h"
#include "kit/dialogs/dialog.h"
#include "kit/input/keyboard.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/frame.h"
#include "kit/windows/init_status.h"
#include "kit/windows/scroll_arrows.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

// The browser's geometry: a dialog (4,3)-(77,22) with the list's frame at
// its (1,2): items on screen rows 4-21, columns 6-19, the frame's right
// side (with the scroll bar) in column 20, its bottom side on row 22.
constexpr int kFirstRow = 4;
constexpr int kRows = 18;
constexpr int kBarCol = 20;

class PickListTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedKeySets(); }
  void TearDown() override { ResetSharedKeySets(); }

  void Build(PickChoice choice, std::uint32_t count) {
    SetScrollArrows(kTriangleArrows);
    ASSERT_TRUE(dialog.Init(4, 3, 77, 22, KitWindowColours(), KitDialogColours(), WinOptDialog));
    dialog.AttachProcessor(processor);
    ASSERT_TRUE(list.Init(2, 2, 15, 19, KitWindowColours(), WinOptListControl, 14, choice, count,
                          [this](std::uint32_t item, std::uint8_t mode, std::uint8_t& type,
                                 base::String255& text, PickList&) {
                            calls.push_back({item, mode});
                            EXPECT_EQ(type, PickItemNormal);
                            if (isProtected(item)) type = PickItemProtected;
                            text = "Item " + std::to_string(item);
                          }));
    list.GetFrame().SetChars(kDoubleFrame);
    list.GetFrame().SetAltChars(kSingleFrame);
    list.SetChoiceMarks("\xAF", "\xAE");
    list.SetMoreIndicator(" || ", HeaderBottomRight, 2, 3, 0x18, 0x19);
    list.GetFrame().AddScrollBar(Side::Right, 1, 1, 1, 2147483647, 0x12, 0xB1);
    list.SetMoveHook([this](PickList& l) { moves.push_back(l.Current()); });
    ASSERT_EQ(dialog.AddWindowControl("", 0, 0, 1, 2, list), 0);
    dialog.AddPushButton(" &Ende ", 19, 38, 8, 203, false);
  }

  // Runs the dialog until Esc, with the checks between the keys.
  void Run() {
    run.key(KeyEsc);
    EXPECT_EQ(dialog.Process(), CmdEscape);
  }

  // The calls since the last check are all for items on screen; the draw
  // calls among them, in order.
  std::vector<std::uint32_t> DrawCalls() {
    std::vector<std::uint32_t> drawn;
    for (const auto& [item, mode] : calls) {
      EXPECT_GE(item, list.FirstVisible()) << "mode " << int(mode);
      EXPECT_LT(item, list.FirstVisible() + kRows) << "mode " << int(mode);
      if (mode == PickModeDraw) drawn.push_back(item);
    }
    calls.clear();
    return drawn;
  }
  static std::vector<std::uint32_t> Range(std::uint32_t from, std::uint32_t n) {
    std::vector<std::uint32_t> r(n);
    for (std::uint32_t i = 0; i < n; ++i) r[i] = from + i;
    return r;
  }
  std::vector<std::uint32_t> Marked() const {
    std::vector<std::uint32_t> m;
    for (std::uint32_t i = list.FirstSelected(); i != 0; i = list.NextSelected(i)) m.push_back(i);
    return m;
  }
  std::string ItemRow(std::uint32_t item) const {
    return run.rowText(kFirstRow + static_cast<int>(item - list.FirstVisible()), 6, 19);
  }

  HeadlessSession run;
  Dialog dialog;
  CommandProcessor processor{PickKeys(), kPickKeysCapacity};
  PickList list;
  std::vector<std::pair<std::uint32_t, std::uint8_t>> calls;
  std::vector<std::uint32_t> moves;
  std::function<bool(std::uint32_t)> isProtected = [](std::uint32_t) { return false; };
};

TEST_F(PickListTest, HookIsCalledForVisibleRowsOnlyOncePerRowAndRedraw) {
  Build(PickChoice::Single, 3000);
  run.check([&] {
    DrawCalls();
    list.Redraw();
    EXPECT_EQ(DrawCalls(), Range(1, kRows));
  });
  run.key(KeyDown).check([&] {
    EXPECT_EQ(DrawCalls(),
              (std::vector<std::uint32_t>{1, 2}));  // the rows the bar left and reached
  });
  run.key(KeyPgDn).check([&] {
    EXPECT_EQ(list.Current(), 2u + kRows);
    EXPECT_EQ(DrawCalls(), Range(1 + kRows, kRows));
  });
  run.key(KeyEnd).check([&] {
    EXPECT_EQ(list.Current(), 3000u);
    EXPECT_EQ(DrawCalls(), Range(3000 - kRows + 1, kRows));
    EXPECT_EQ(ItemRow(3000), " Item 3000    ");
  });
  run.key(KeyHome).check([&] {
    EXPECT_EQ(DrawCalls(), Range(1, kRows));
    EXPECT_EQ(ItemRow(1).substr(0, 8), " Item 1 ");
  });
  Run();
  EXPECT_EQ(moves.front(), 1u);  // first shown
  EXPECT_EQ(moves.back(), 1u);
}

TEST_F(PickListTest, MoreIndicatorAndListDrivenScrollBar) {
  Build(PickChoice::Single, 3000);
  const auto more = [&] { return run.rowText(22, 16, 19); };
  const auto sliderRow = [&] {
    for (int row = kFirstRow + 1; row < kFirstRow + kRows - 1; ++row)
      if (run.cell(row, kBarCol) == 0x12) return row;
    return 0;
  };
  run.check([&] {
    EXPECT_EQ(more(), " |\x19 ");
    EXPECT_EQ(sliderRow(), kFirstRow + 1);
    EXPECT_EQ(run.cell(kFirstRow, kBarCol), 0x1E);  // the kit's arrows
  });
  run.keys({KeyPgDn, KeyPgDn}).check([&] { EXPECT_EQ(more(), " \x18\x19 "); });
  run.key(KeyEnd).check([&] {
    EXPECT_EQ(more(), " \x18| ");
    EXPECT_EQ(sliderRow(), kFirstRow + kRows - 2);
  });
  // Clicks on the bar: the down arrow steps, the track jumps.
  run.click(kFirstRow + 1, kBarCol).check([&] { EXPECT_EQ(list.Current(), 1u); });
  run.click(kFirstRow + kRows - 1, kBarCol).check([&] { EXPECT_EQ(list.Current(), 2u); });
  run.click(kFirstRow + kRows - 2, kBarCol).check([&] { EXPECT_EQ(list.Current(), 3000u); });
  run.click(kFirstRow + 8, kBarCol).check([&] {
    // Track cell 7 of 16: item 1 + round(7 * 2999 / 15).
    EXPECT_EQ(list.Current(), 1401u);
    EXPECT_EQ(sliderRow(), kFirstRow + 8);
  });
  // A button held on the down arrow keeps moving the bar.
  run.press(kFirstRow + kRows - 1, kBarCol).hold(1000).release().check([&] {
    EXPECT_GT(list.Current(), 1403u);
  });
  Run();
}

TEST_F(PickListTest, BarSkipsProtectedItemsAndRestsNowhereWhenAllAre) {
  std::set<std::uint32_t> prot = {1, 3, 4, 2998, 2999, 3000};
  isProtected = [&](std::uint32_t i) { return prot.count(i) != 0; };
  Build(PickChoice::Single, 3000);
  run.check([&] { EXPECT_EQ(list.Current(), 2u); });  // item 1 is protected
  run.key(KeyDown).check([&] { EXPECT_EQ(list.Current(), 5u); });
  run.key(KeyUp).check([&] { EXPECT_EQ(list.Current(), 2u); });
  run.key(KeyUp).check([&] { EXPECT_EQ(list.Current(), 2u); });  // nothing above
  run.key(KeyEnd).check([&] { EXPECT_EQ(list.Current(), 2997u); });
  run.key(KeyDown).check([&] { EXPECT_EQ(list.Current(), 2997u); });
  run.click(kFirstRow + kRows - 1, 8).check([&] { EXPECT_EQ(list.Current(), 2997u); });  // 3000: no
  Run();
  EXPECT_EQ(moves, (std::vector<std::uint32_t>{2, 5, 2, 2997}));

  list.SetCurrent(3);  // the program's bar passes protected items on downwards
  EXPECT_EQ(list.Current(), 5u);

  isProtected = [](std::uint32_t) { return true; };
  list.SetItemCount(40);
  EXPECT_EQ(list.Current(), 0u);
  run.keys({KeyDown, KeyEnd, KeyPgUp}).click(kFirstRow + 2, 8).check([&] {
    EXPECT_EQ(list.Current(), 0u);
  });
  Run();
  EXPECT_EQ(moves.back(), 0u);
}

TEST_F(PickListTest, MoveHookAfterTheProgramSetsCountOrBarEvenWhenUnchanged) {
  Build(PickChoice::Single, 50);
  Run();
  EXPECT_EQ(moves.size(), 1u);  // first shown
  Run();
  EXPECT_EQ(moves.size(), 1u);  // nothing changed
  list.SetItemCount(50);        // the same count, the same current item
  Run();
  EXPECT_EQ(moves.size(), 2u);
  list.SetCurrent(1);
  Run();
  EXPECT_EQ(moves.size(), 3u);
  list.SetItemCount(0);
  EXPECT_EQ(list.Current(), 0u);
  Run();
  EXPECT_EQ(moves, (std::vector<std::uint32_t>{1, 1, 1, 0}));
}

TEST_F(PickListTest, SetFirstVisibleClampsAndKeepsTheBarVisible) {
  Build(PickChoice::Single, 3000);
  struct Case {
    std::uint32_t count, current, asked, first;
  } cases[] = {
      {3000, 40, 35, 35},        // the search's n - 5
      {3000, 3, 3, 3},           // n itself
      {3000, 40, 1, 23},         // the bar stays on the last row
      {3000, 100, 200, 100},     // ... or on the first
      {3000, 2995, 2990, 2983},  // no empty rows after the last item
      {10, 5, 5, 1},             // fewer items than rows
      {0, 0, 7, 1},
  };
  for (const Case& c : cases) {
    list.SetItemCount(c.count);
    list.SetCurrent(c.current);
    list.SetFirstVisible(c.asked);
    EXPECT_EQ(list.FirstVisible(), c.first) << c.count << " " << c.current << " " << c.asked;
    EXPECT_EQ(list.Current(), c.current);
  }
}

// Shift+Down and Shift+Up mark the item they leave and the one they reach
// before the move hook is called, so the hook sees both marks (also over a
// protected item); at the list's end only the bar's item is marked and the
// bar does not move, so the hook is not called.
TEST_F(PickListTest, MarkingMovesCallTheMoveHookWithBothMarks) {
  std::set<std::uint32_t> prot = {4};
  isProtected = [&](std::uint32_t i) { return prot.count(i) != 0; };
  Build(PickChoice::Multiple, 6);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> seen;  // bar, marks
  list.SetMoveHook([&](PickList& l) { seen.emplace_back(l.Current(), l.SelectedCount()); });
  run.keys({KeyShiftDown, KeyShiftDown, KeyShiftDown, KeyEnd, KeyShiftDown, KeyShiftUp});
  Run();
  using P = std::pair<std::uint32_t, std::uint32_t>;
  // The first showing; 1 → 2, 2 → 3, 3 → 5 over 4; End to 6 unmarked; 6 at
  // the end, no move; 6 → 5.
  EXPECT_EQ(seen, (std::vector<P>{{1, 0}, {2, 2}, {3, 3}, {5, 4}, {6, 4}, {5, 5}}));
  EXPECT_EQ(Marked(), (std::vector<std::uint32_t>{1, 2, 3, 5, 6}));
}

TEST_F(PickListTest, MarksByKeysRangesAndClicksAndTheirEnumeration) {
  std::set<std::uint32_t> prot = {12};
  isProtected = [&](std::uint32_t i) { return prot.count(i) != 0; };
  Build(PickChoice::Multiple, 3000);
  run.keys({KeySpace, KeyIns});  // toggle 1 and 2, the bar moves on
  run.keys({KeyShiftDown, KeyShiftDown, KeyShiftDown}).check([&] {
    EXPECT_EQ(list.Current(), 6u);
    EXPECT_EQ(ItemRow(3), "\xAFItem 3      \xAE");
    EXPECT_EQ(ItemRow(7), " Item 7       ");
  });
  run.keys({KeyDown, KeyDown, KeyShiftUp, KeyShiftUp});  // 8, 7, 6 again
  run.key(KeySpace);                                     // 6 off, bar to 7
  // Shift+Down over the protected item 12 marks 10, 11 and 13 but not 12.
  run.keys({KeyDown, KeyDown, KeyDown, KeyShiftDown, KeyShiftDown});
  run.check([&] { EXPECT_EQ(list.Current(), 13u); });
  Run();
  EXPECT_EQ(Marked(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 7, 8, 10, 11, 13}));
  EXPECT_EQ(list.SelectedCount(), 10u);

  // A click moves the bar; a second click on the bar's item toggles it.
  run.click(kFirstRow + 15 - 1, 8).check([&] { EXPECT_FALSE(list.IsSelected(15)); });
  run.click(kFirstRow + 15 - 1, 8).check([&] { EXPECT_TRUE(list.IsSelected(15)); });
  run.click(kFirstRow + 15 - 1, 8).check([&] { EXPECT_FALSE(list.IsSelected(15)); });
  // Coming from another field, a click on the bar's item only gives the focus.
  run.key(KeyTab).click(kFirstRow + 15 - 1, 8).check([&] {
    EXPECT_EQ(list.Current(), 15u);
    EXPECT_FALSE(list.IsSelected(15));
  });
  Run();

  // The program's own marks: set or cleared, counted, no hook and no drawing.
  calls.clear();
  list.Select(12);
  list.Select(2999);
  list.Deselect(1);
  list.Deselect(500);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(list.SelectedCount(), 11u);
  EXPECT_EQ(list.NextSelected(13), 2999u);
  EXPECT_EQ(list.NextSelected(2999), 0u);
  // Shrinking drops the marks beyond the end; growing keeps the others.
  list.SetItemCount(100);
  list.SetItemCount(5000);
  EXPECT_EQ(list.SelectedCount(), 10u);
  EXPECT_FALSE(list.IsSelected(2999));
}

// The archive list's rows: marks and separators in switched attributes
// inside the item width, its own attributes under the bar, protected lines
// in the kit's.
TEST_F(PickListTest, MarksAndItemTextSwitchAttributesInsideTheItemWidth) {
  isProtected = [](std::uint32_t i) { return i == 3; };
  ASSERT_TRUE(dialog.Init(4, 3, 77, 22, KitWindowColours(), KitDialogColours(), WinOptDialog));
  dialog.AttachProcessor(processor);
  ASSERT_TRUE(
      list.Init(2, 2, 57, 13, KitWindowColours(), WinOptListControl, 56, PickChoice::Multiple, 500,
                [this](std::uint32_t item, std::uint8_t, std::uint8_t& type, base::String255& text,
                       PickList&) {
                  if (isProtected(item)) type = PickItemProtected;
                  text = "NAME" + std::to_string(item) + " \x02\xB3\x02" + std::string(60, '.');
                }));
  list.SetChoiceMarks("\x03\x10\x03", "\x03\x11\x03");
  list.SetItemAttrs({0x30, 0x30, 0x31, 0x3E}, {0x0F, 0x0F, 0x0F, 0x0F});
  list.SetBarAttrs({0xE0, 0x20, 0xE1, 0xE5}, {0x70, 0x70, 0x7F, 0x7F});
  ASSERT_EQ(dialog.AddWindowControl("", 0, 0, 1, 2, list), 0);
  list.Select(1);
  list.Select(2);
  list.Select(3);
  run.check([&] {
    // Row of item 2 (not under the bar): the left mark in attribute 3,
    // the name in 0, the separator in 2, the right mark at column 61.
    const int r = kFirstRow + 1;
    EXPECT_EQ(run.cell(r, 6), 0x10);
    EXPECT_EQ(run.attr(r, 6), 0x3E);
    EXPECT_EQ(run.rowText(r, 7, 12), "NAME2 ");
    EXPECT_EQ(run.attr(r, 7), 0x30);
    EXPECT_EQ(run.cell(r, 13), 0xB3);
    EXPECT_EQ(run.attr(r, 13), 0x31);
    EXPECT_EQ(run.rowText(r, 14, 60), std::string(47, '.'));  // the text cut before the mark
    EXPECT_EQ(run.cell(r, 61), 0x11);
    EXPECT_EQ(run.attr(r, 61), 0x3E);
    // Item 1 under the bar.
    EXPECT_EQ(run.attr(kFirstRow, 6), 0xE5);
    EXPECT_EQ(run.attr(kFirstRow, 7), 0xE0);
    EXPECT_EQ(run.attr(kFirstRow, 13), 0xE1);
    // Item 3 is protected: the kit's attribute for all of it, marks included.
    const std::uint8_t prot = PairAttr(KitWindowColours(), PairListProtected);
    EXPECT_EQ(run.cell(kFirstRow + 2, 6), 0x10);
    EXPECT_EQ(run.attr(kFirstRow + 2, 6), prot);
    EXPECT_EQ(run.attr(kFirstRow + 2, 13), prot);
  });
  Run();
}

TEST_F(PickListTest, SingleChoiceMarksTheCurrentItemOnlyWithoutFocus) {
  Build(PickChoice::Single, 30);
  list.PickOptionsOn(PickOptMarkCurrentUnfocused);
  run.key(KeyDown).check([&] {
    EXPECT_EQ(ItemRow(2), " Item 2       ");
    EXPECT_EQ(run.attr(kFirstRow + 1, 6), PairAttr(KitWindowColours(), PairListBar));
    EXPECT_EQ(run.cell(3, 5), 0xC9);  // the focused list's double frame
  });
  run.key(KeyTab).check([&] {
    EXPECT_EQ(ItemRow(2), "\xAFItem 2      \xAE");
    EXPECT_EQ(run.attr(kFirstRow + 1, 6), PairAttr(KitWindowColours(), PairListItem));
    EXPECT_EQ(run.cell(3, 5), 0xDA);
  });
  Run();
}

TEST_F(PickListTest, CharacterHookGetsTheKeyAndMayMoveTheBar) {
  Build(PickChoice::Single, 3000);
  std::vector<std::uint16_t> keys;
  list.SetCharHook([&](PickList& l) {
    EXPECT_EQ(l.LastCommand(), CmdChar);
    keys.push_back(l.LastKey());
    l.SetCurrent(40);
    l.SetFirstVisible(35);
    l.SetLastCommand(CmdNone);
    return false;
  });
  // A single-choice list has no marks, and its marking keys are no typed
  // characters: Space, Ins, '+' and '-' reach no hook and leave the bar.
  run.type(" +-").key(KeyGreyPlus).key(KeyGreyMinus).key(KeyIns).check([&] {
    EXPECT_EQ(list.Current(), 1u);
    EXPECT_TRUE(keys.empty());
  });
  run.type("a").check([&] {
    EXPECT_EQ(list.Current(), 40u);
    EXPECT_EQ(list.FirstVisible(), 35u);
    EXPECT_EQ(list.LastCommand(), CmdNone);
  });
  // Bound to the typed-character command, as the archive window binds it,
  // the grey '+' reaches the hook with its scan code.
  run.check([&] {
    EXPECT_TRUE(PickKeys().Bind(BytesOfKey(KeyGreyPlus).view(), CmdChar, kPickKeysCapacity));
  });
  run.key(KeyGreyPlus);
  Run();
  EXPECT_EQ(keys, (std::vector<std::uint16_t>{0x1E61, KeyGreyPlus}));
  // Each time the program set the bar the move hook follows.
  EXPECT_EQ(moves, (std::vector<std::uint32_t>{1, 40, 40}));
}

TEST_F(PickListTest, ItemStorageThatCannotGrowEndsProcessingWithAnError) {
  Build(PickChoice::Multiple, 10);
  base::FailAllocation(1);
  EXPECT_FALSE(list.SetItemCount(100000));
  EXPECT_EQ(list.ItemCount(), 10u);
  EXPECT_EQ(list.RawError(), InitOutOfMemory);
  EXPECT_EQ(dialog.Process(), CmdError);

  PickList other;
  base::FailAllocation(2);  // the window goes through, the marks do not
  EXPECT_FALSE(other.Init(2, 2, 57, 13, KitWindowColours(), WinOptListControl, 56,
                          PickChoice::Multiple, 70000, {}));
  EXPECT_EQ(InitStatus(), InitOutOfMemory);
  EXPECT_FALSE(other.Created());
}

}  // namespace
}  // namespace kit
