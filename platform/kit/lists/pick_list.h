// Pick lists: a framed window showing items 1..ItemCount in one vertical
// column, one item per row, with a bar on the current item. The program
// delivers each item's text through the item hook; the list asks only for
// the rows it draws (mode 0) and for the type of an item the bar is to
// pass or rest on (mode 1). An item of type 2 is protected: the bar skips
// it. A multiple-choice list keeps a mark per item and draws the choice
// marks around marked items; a single-choice list with option
// PickOptMarkCurrentUnfocused draws them around the current item while it
// has no focus.
//
// Keys when focused (commands): 12/13 one item, 18/19 one page, 8/22 the
// first and 9/23 the last item, 1 the character hook; multiple choice:
// 119 (Space, Ins) toggles the bar's item and moves down, 120/121 mark and
// unmark it, 122/123 (Shift+Up/Down) move and mark every item passed. A
// click moves the bar to an item, a second click on the bar's item toggles
// its mark; clicks on the frame's scroll bar move the bar, and a held
// button keeps moving it.
//
// The move hook runs whenever the bar moves to another item, and at the
// next processing after the program set the item count or the current
// item (also when the number stayed the same) and after the list was
// first shown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "base/byte_string.h"
#include "kit/dialogs/window_control.h"
#include "kit/lists/pick_selection.h"

namespace kit {

class PickList;

inline constexpr std::uint8_t PickItemNormal = 0;
inline constexpr std::uint8_t PickItemProtected = 2;
// Modes the item hook is called with.
inline constexpr std::uint8_t PickModeDraw = 0;
inline constexpr std::uint8_t PickModeType = 1;

// Pick-list options (16 bits). PickOptMarkCurrentUnfocused: a single-choice
// list without focus marks its current item with the choice marks (and
// shows no bar). PickOptsListOn and PickOptsListOff: the bits the program's
// lists switch on and off; they are kept with the list and change nothing
// in what it does.
inline constexpr std::uint16_t PickOptMarkCurrentUnfocused = 0x0010;
inline constexpr std::uint16_t PickOptsListOn = 0x1881;
inline constexpr std::uint16_t PickOptsListOff = 0x4028;

enum class PickChoice : std::uint8_t { Single, Multiple };

// The text and type of an item; type is 0 on entry.
using PickItemHook = std::function<void(std::uint32_t item, std::uint8_t mode, std::uint8_t& type,
                                        base::String255& text, PickList& list)>;
using PickMoveHook = std::function<void(PickList& list)>;
// True: the list ends its own handling of the key.
using PickCharHook = std::function<bool(PickList& list)>;

// The attributes of an item: [0] normal, [1]..[3] after the switch bytes.
using ItemAttrs = std::array<std::uint8_t, 4>;

class PickList : public Window, public WindowControl {
 public:
  PickList() = default;
  ~PickList() override;

  // The interior (x1, y1)-(x2, y2) (a window control keeps only its size),
  // colours, window options, the item width, the choice, the initial item
  // count and the item hook. False (InitStatus 8 or 8100) when it fails.
  bool Init(int x1, int y1, int x2, int y2, const WindowColourSet& colours, std::uint32_t options,
            int itemWidth, PickChoice choice, std::uint32_t itemCount, PickItemHook itemHook);
  void Done();

  // ---- Settings ----
  void SetPadding(int left, int right);
  // Drawn left and right of a marked item; they may hold switch bytes.
  void SetChoiceMarks(std::string_view left, std::string_view right);
  void PickOptionsOn(std::uint16_t bits) {
    pickOptions_ = static_cast<std::uint16_t>(pickOptions_ | bits);
  }
  void PickOptionsOff(std::uint16_t bits) {
    pickOptions_ = static_cast<std::uint16_t>(pickOptions_ & ~bits);
  }
  std::uint16_t PickOptions() const { return pickOptions_; }
  // Attributes of items not under the bar, and under it (colour, mono).
  void SetItemAttrs(const ItemAttrs& colour, const ItemAttrs& mono);
  void SetBarAttrs(const ItemAttrs& colour, const ItemAttrs& mono);
  // A frame header at position whose characters upPos and downPos (from 1)
  // become upChar while items lie above the first row and downChar while
  // items lie below the last.
  bool SetMoreIndicator(std::string_view text, int position, int upPos, int downPos,
                        std::uint8_t upChar, std::uint8_t downChar);
  void SetItemHook(PickItemHook hook) { itemHook_ = std::move(hook); }
  void SetMoveHook(PickMoveHook hook) { moveHook_ = std::move(hook); }
  void SetCharHook(PickCharHook hook) { charHook_ = std::move(hook); }
  PickChoice Choice() const { return choice_; }

  // ---- The items and the bar ----
  std::uint32_t ItemCount() const { return count_; }
  // Clamps the current and first visible item; 0 items: no current item.
  // False (RawError 8, count unchanged) when the marks cannot grow.
  bool SetItemCount(std::uint32_t n);
  // The bar's item, 0 for none (no items, or every item protected).
  std::uint32_t Current() const { return current_; }
  // The bar goes to n (clamped; a protected item passes it on to the next
  // selectable one below, else above).
  void SetCurrent(std::uint32_t n);
  std::uint32_t FirstVisible() const { return first_; }
  // The first row shows item k, kept within 1..count - rows + 1 and so
  // that the current item stays visible.
  void SetFirstVisible(std::uint32_t k);
  int Rows() const { return Interior().Height(); }

  // What the list was last handed, and the key it came from.
  Command LastCommand() const { return lastCommand_; }
  void SetLastCommand(Command c) { lastCommand_ = c; }
  std::uint16_t LastKey() const { return lastKey_; }

  // ---- Marks (multiple choice); the program's calls set or clear only ----
  std::uint32_t SelectedCount() const { return marks_.Count(); }
  // Changes whenever a mark changes, by the user or the program.
  std::uint32_t SelectionVersion() const { return marks_.Version(); }
  bool IsSelected(std::uint32_t item) const { return marks_.IsSelected(item); }
  void Select(std::uint32_t item) { marks_.Select(item); }
  void Deselect(std::uint32_t item) { marks_.Deselect(item); }
  std::uint32_t FirstSelected() const { return marks_.First(); }
  std::uint32_t NextSelected(std::uint32_t item) const { return marks_.Next(item); }

  // Items, marks, more indicator and scroll bar, on screen at once.
  void Redraw();
  bool Focused() const { return focused_; }

  // ---- As a window and as a dialog control ----
  using Window::Draw;
  void DrawContents() override;
  Window& ControlWindow() override { return *this; }
  bool TakesCharacters() const override { return static_cast<bool>(charHook_); }
  void Draw(const DialogCanvas& canvas, bool focused) override;
  void NoteKey(std::uint16_t key) override {
    lastKey_ = key;
    hadFocus_ = true;
  }
  ControlResult Handle(Command command, std::uint8_t ch, const DialogCanvas& canvas) override;
  bool Contains(int row, int col, const DialogCanvas& canvas) const override;
  ControlResult Click(int row, int col, const DialogCanvas& canvas) override;
  void FocusGained(bool forward) override;
  void FocusLost() override { focused_ = false; }
  bool RefreshFromData() override;
  std::uint16_t ControlError() const override { return RawError(); }

 private:
  std::uint8_t TypeOf(std::uint32_t item);
  bool Selectable(std::uint32_t item) { return TypeOf(item) != PickItemProtected; }
  // The selectable item nearest to target, looking first in direction dir.
  std::uint32_t NearestSelectable(std::uint32_t target, int dir);
  std::uint32_t MaxFirst() const;
  void KeepCurrentVisible();
  // Moves the bar off a protected item (to the nearest selectable one).
  void SettleBar();
  // After the program set the bar or the count: settle and show it.
  void ShowNewBar();
  // Moves the bar to target (see NearestSelectable), redraws what changed
  // and runs the move hook when the item changed.
  void MoveBar(std::uint32_t target, int dir);
  void MoveBarFrom(std::uint32_t target, int dir, std::uint32_t oldFirst);
  void MoveBy(std::int64_t delta);
  void MoveByFrom(std::int64_t delta, std::uint32_t oldFirst);
  void MarkMove(int dir);
  void NotifyMove();
  void DrawRow(int row);
  void DrawRowOf(std::uint32_t item);
  void UpdateIndicators();
  bool OnBar(int row, int col, int* partOut, int* cellOut) const;
  ControlResult BarClick(int part, int cell);
  ControlResult Held();
  std::uint8_t Attr(const ItemAttrs& colour, const ItemAttrs& mono, int k) const;

  PickChoice choice_ = PickChoice::Single;
  int itemWidth_ = 1;
  int padLeft_ = 0, padRight_ = 0;
  base::String255 markLeft_, markRight_;
  std::uint16_t pickOptions_ = 0;
  ItemAttrs itemColour_{}, itemMono_{}, barColour_{}, barMono_{};
  bool barAttrsSet_ = false, itemAttrsSet_ = false;
  int moreHeader_ = -1;
  base::String255 moreText_;
  int moreUp_ = 0, moreDown_ = 0;
  std::uint8_t moreUpChar_ = 0x18, moreDownChar_ = 0x19;

  PickItemHook itemHook_;
  PickMoveHook moveHook_;
  PickCharHook charHook_;

  std::uint32_t count_ = 0;
  std::uint32_t current_ = 0;
  std::uint32_t first_ = 1;
  bool normalizePending_ = false;  // the bar's item type is not yet checked
  bool movePending_ = false;       // the program changed count or bar
  bool focused_ = false;
  bool hadFocus_ = false;  // the last input came while the list had the focus
  Command lastCommand_ = CmdNone;
  std::uint16_t lastKey_ = 0;
  PickSelection marks_;
  // Types of the rows drawn last, indexed from the first visible item.
  std::vector<std::uint8_t> rowTypes_;
  std::uint32_t rowTypesFirst_ = 0;
};

}  // namespace kit
