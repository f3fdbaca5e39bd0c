/*
 * Builds, runs and takes down the directory browser: a dialog with a pick list, three protected
 * text fields, a description memo and two buttons. RunBrowser creates the tables, the controls,
 * the dialog and the key bindings in that order, reads the directory, and then passes commands to
 * Dispatch until it returns false. The list and the memo are allocated apart from the dialog that
 * shows them, so they are freed separately too. Both teardown functions cope with a half-built
 * state, and RunBrowser calls them after success and failure alike.
 */
#include "dirlist/browser_window.h"

#include "base/heap.h"
#include "base/upper_case.h"
#include "dirlist/browser_state.h"
#include "dirlist/description.h"
#include "dirlist/dir_list.h"
#include "dirlist/file_action.h"
#include "dirlist/files_bbs.h"
#include "dirlist/list_search.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/kit.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/screen.h"
#include "kit/windows/frame.h"
#include "kit/windows/scroll_arrows.h"
#include "kit/windows/window.h"
#include "support/box_kind.h"
#include "support/frame_marks.h"
#include "support/message_box.h"
#include "support/path_helpers.h"
#include "support/status_line.h"
#include "support/window_openers.h"

namespace browser {

namespace {

// The browser's own commands.
constexpr kit::Command CmdAction = 201;
constexpr kit::Command CmdLeave = 203;
constexpr kit::Command CmdNextBrowserField = 209;
constexpr kit::Command CmdSearchAgain = 211;
constexpr kit::Command CmdToParent = 212;

// The heap charges of the list and memo objects.
constexpr std::size_t kPickListBytes = 420;
// Fixed amounts for the heap account, not sizeof; creation and deletion must use the same one or
// the account drifts.
constexpr std::size_t kMemoBytes = 260;

// Filled by BuildBrowserDialog, so BindBrowserKeys can run only after it.
std::optional<kit::CommandProcessor> BrowserCommands;

// A T on the heap, charged with bytes; null when the heap refuses.
template <typename T>
T* NewCharged(std::size_t bytes, const char* tag) {
  // Charged before anything is allocated, so a refusal leaves nothing to undo.
  if (!base::ChargeHeap(bytes, tag)) return nullptr;
  return new T();
}
template <typename T>
void DeleteCharged(T*& p, std::size_t bytes) {
  // A null pointer was never charged, so nothing may be released for it; this also makes a second
  // call harmless.
  if (!p) return;
  delete p;
  p = nullptr;
  base::ReleaseHeap(bytes);
}

void PrepareColours() {
  // The whole set has to be loaded first, since loading it later would overwrite the single byte
  // changed below.
  support::LoadBoxColours(BrowserColours, BrowserDialogColours, support::BoxGrey);
  kit::ColourByte(BrowserColours, kit::PairProtectedField) =
      0x1F;  // protected fields: bright white on blue
  support::LoadWindowColours(ListColours);
  kit::ColourByte(ListColours, kit::PairListBar) = 0x9F;  // the bar: bright white on light blue
}

// Called for the list and the memo once their Init has succeeded, so that both frames look alike.
void FrameLikeTheList(kit::Frame& frame) {
  frame.SetChars(kit::kDoubleFrame);
  frame.SetAltChars(kit::kSingleFrame);
  frame.SetArrows(kit::kTriangleArrows);
  frame.AddScrollBar(kit::Side::Right, 1, 1, 1, 2147483647, 0x12, 0xB1);
}

// On false DirPickList may still point to an allocated list; DestroyBrowserDialog frees it.
bool CreateList() {
  DirPickList = NewCharged<kit::PickList>(kPickListBytes, "directory list");
  if (!DirPickList) return false;
  kit::PickList& list = *DirPickList;
  const int rows = kit::ScreenRows();
  // Columns 2 to 15 give the item width of 14, and rows 2 to rows - 6 give rows - 7 lines: 18 on a
  // 25-row screen. The list stores no texts, but gets each line from DirListLine when it needs it.
  if (!list.Init(2, 2, 15, rows - 6, ListColours, kit::WinOptListControl, 14,
                 kit::PickChoice::Single, static_cast<std::uint32_t>(rows - 7),
                 [](std::uint32_t item, std::uint8_t, std::uint8_t&, base::String255& text,
                    kit::PickList&) { DirListLine(item, text); }))
    return false;
  list.SetPadding(0, 0);
  list.SetChoiceMarks("\xAF", "\xAE");
  list.PickOptionsOn(kit::PickOptsListOn | kit::PickOptMarkCurrentUnfocused);
  list.PickOptionsOff(kit::PickOptsListOff);
  list.SetItemAttrs({0x30, 0x3F, 0x31, 0x3E}, support::StatusMonoAttrs);
  kit::Frame& frame = list.GetFrame();
  frame.AddHeader("", kit::HeaderTopLeft);
  list.SetMoreIndicator(" || ", kit::HeaderBottomRight, 2, 3, 0x18, 0x19);
  FrameLikeTheList(frame);
  // Still 0 here; RunBrowser sets the real count once the directory has been read.
  list.SetItemCount(DirCount);
  list.SetCharHook([](kit::PickList& l) { return GotoListEntry(l); });
  list.SetMoveHook([](kit::PickList& l) { DirListMoved(l); });
  return true;
}

bool CreateMemo() {
  DescriptionMemo = NewCharged<kit::Memo>(kMemoBytes, "description memo");
  if (!DescriptionMemo) return false;
  kit::Memo& memo = *DescriptionMemo;
  if (!memo.Init(2, 2, 53, kit::ScreenRows() - 13, ListColours, kit::WinOptListControl,
                 DescriptionBuffer))
    return false;
  memo.MemoOptionsOn(kit::MemoOptWordWrap | kit::MemoOptReadOnly | kit::MemoOptReformatOnReread);
  memo.MemoOptionsOff(kit::MemoOptInsert);
  // Columns 2 to 53 are 52 wide, so text wrapped at 51 stays one column short of the edge.
  memo.SetRightMargin(51);
  memo.SetLineLength(51);
  FrameLikeTheList(memo.GetFrame());
  return true;
}

}  // namespace

void DestroyBrowserDialog() {
  // The window is erased while its controls still exist. The dialog object goes after them, and
  // the command processor attached to it goes last.
  if (BrowserDialog) BrowserDialog->Erase();
  if (DescriptionMemo) {
    DescriptionMemo->Done();
    DeleteCharged(DescriptionMemo, kMemoBytes);
  }
  if (DirPickList) {
    DirPickList->Done();
    DeleteCharged(DirPickList, kPickListBytes);
  }
  BrowserDialog.reset();
  BrowserCommands.reset();
}

// Both tables are tried even if the first is refused; whichever was obtained is released by
// FreeBrowserTables.
bool AllocateBrowserTables() {
  FilesBbsIndex = NewCharged<FilesBbsTable>(kFilesBbsTableBytes, "description index");
  DirList = NewCharged<DirTable>(kDirTableBytes, "directory table");
  return FilesBbsIndex && DirList;
}

void FreeBrowserTables() {
  DeleteCharged(FilesBbsIndex, kFilesBbsTableBytes);
  DeleteCharged(DirList, kDirTableBytes);
  // The counts go to 0 with the tables, so that no loop over them reaches freed entries.
  DirCount = 0;
  FilesBbsCount = 0;
}

namespace {

void CannotBuild() {
  support::ShowMessage("Listen-Dialog kann nicht aufgerufen werden!", "(Initialisierungs-Fehler!)",
                       "Fehlerursache unbekannt;", "m\x94glich: Zu wenig Speicher.",
                       support::BoxRed);
}

// Acts on one command of the window; false when the browser ends.
bool Dispatch(kit::Command command) {
  kit::Dialog& dialog = *BrowserDialog;
  // Tested before the switch, so a click on the close mark ends the browser whatever the command
  // number is.
  if (support::CloseMarkClicked(command, dialog, {.waitRelease = true, .dropEvents = true}))
    return false;
  switch (command) {
    case CmdAction: FileAction(false); return true;
    case CmdToParent:
      // Entries count from 1, and the parent entry is looked for only in first place. The count is
      // tested first because an empty list has no entry 1; in that case the key does nothing.
      if (DirCount > 0 && IsParentEntry(DirAt(1))) FileAction(true);
      return true;
    case CmdSearchAgain:
      // With no earlier search text there is nothing to repeat, so F6 starts a search just as
      // typing in the list does.
      if (DirSearchText.empty())
        GotoListEntry(*DirPickList);
      else
        SearchDirList(DirSearchText, true, DirCount);
      return true;
    case CmdNextBrowserField:
      // Wraps from the last field to the list: of the seven fields, FieldEnd is 6, and as 7 < 7
      // fails the next one is 0.
      dialog.SetNextField(
          dialog.CurrentField() + 1 < dialog.FieldCount() ? dialog.CurrentField() + 1 : FieldList);
      return true;
    case kit::CmdEnter:
    case kit::CmdEscape:
    case CmdLeave: return false;
    case kit::CmdError:
      support::ShowMessage("Fataler Fehler bei Aufbau der Pickliste!",
                           "M\x94glichste Ursache: Zu wenig Speicher!", " ", "Beende Prozess!",
                           support::BoxRed);
      return false;
    default: return true;
  }
}

}  // namespace

// On false the parts made so far stay in place for DestroyBrowserDialog.
bool CreateBrowserDialog() {
  BrowserDialog.emplace();
  if (!support::OpenDialogWindow(4, 3, 77, kit::ScreenRows() - 3, "", *BrowserDialog,
                                 BrowserColours, BrowserDialogColours))
    return false;
  // Must precede CreateList, which hands DirCount to the new list.
  DirCount = 0;
  return CreateList() && CreateMemo();
}

// The order of the Add calls fixes the field numbers, so it must match FieldList (0) to FieldEnd
// (6) in the header; a control inserted here shifts all those after it.
void BuildBrowserDialog() {
  kit::Dialog& d = *BrowserDialog;
  // The window spans rows 3 to ScreenRows() - 3, so this is its last interior row but one: 19 of
  // 20 on a 25-row screen.
  const int buttonRow = kit::ScreenRows() - 6;
  d.AddWindowControl("", 1, 2, 1, 2, *DirPickList);
  // Holds for the three text fields up to FieldOptionsOff. They are tied to CurrentDir, EntryText
  // and SizeText, which the program fills and the user cannot edit.
  d.FieldOptionsOn(kit::FieldProtected);
  d.AddStringField("Verzeichnis", 2, 20, "X", 2, 32, 42, 42, 0, CurrentDir);
  d.AddStringField("Eintrag    ", 3, 20, "X", 3, 32, 15, 15, 0, EntryText);
  d.AddStringField(
      "Gr\x94\xE1"
      "e            Bytes",
      3, 52, "XXXXXXXXXX", 3, 58, 10, 10, 0, SizeText);
  d.FieldOptionsOff(kit::FieldProtected);
  d.AddWindowControl("", 5, 20, 5, 20, *DescriptionMemo);
  d.AddPushButton(" &Aktion ", buttonRow, 20, 10, CmdAction, true);
  d.AddPushButton(" &Ende ", buttonRow, 38, 8, CmdLeave, false);
  BrowserCommands.emplace(kit::PickKeys(), kit::kPickKeysCapacity);
  d.AttachProcessor(*BrowserCommands);
  support::SetMouseCursorColours(*BrowserCommands, ListColours);
}

namespace {

// The order matters at the end: kPickKeys takes the last four entries by position, so Shift-Tab,
// F6, Ctrl-PgUp and Tab must stay there, and a new dialog key belongs above them.
constexpr kit::KeyBinding kDialogKeys[] = {
    kit::SingleKey(kit::KeyUp, kit::CmdUp),
    kit::SingleKey(kit::KeyDown, kit::CmdDown),
    kit::SingleKey(kit::KeyHome, kit::CmdHome),
    kit::SingleKey(kit::KeyEnd, kit::CmdEnd),
    kit::SingleKey(kit::KeyPgUp, kit::CmdPageUp),
    kit::SingleKey(kit::KeyPgDn, kit::CmdPageDown),
    kit::SingleKey(kit::KeyEsc, kit::CmdEscape),
    kit::SingleKey(kit::KeyShiftTab, kit::CmdPrevField),
    kit::SingleKey(kit::KeyF6, CmdSearchAgain),
    kit::SingleKey(kit::KeyCtrlPgUp, CmdToParent),
    kit::SingleKey(kit::KeyTab, CmdNextBrowserField),
};
// The list's own: the last four of the dialog set's.
constexpr auto kPickKeys = std::span(kDialogKeys).last<4>();

}  // namespace

std::span<const kit::KeyBinding> BrowserDialogKeys() { return kDialogKeys; }
std::span<const kit::KeyBinding> BrowserPickKeys() { return kPickKeys; }

void BindBrowserKeys() {
  // The temporary processor writes into the kit's shared dialog key set, so the bindings outlast
  // it. The list's keys go through BrowserCommands, which was built over the pick key set.
  kit::CommandProcessor(kit::DialogKeys(), kit::kDialogKeysCapacity).AddKeys(kDialogKeys);
  BrowserCommands->AddKeys(kPickKeys);
}

void RunBrowser() {
  base::UpCaseInPlace(CurrentDir);
  EntryText.clear();
  SizeText.clear();
  // Only noted here and tested below, so that missing tables and a failed dialog end in the same
  // message and the same cleanup.
  const bool tables = AllocateBrowserTables();
  support::AddTrailingBackslash(RootDir);
  base::UpCaseInPlace(RootDir);
  DirSearchText.clear();
  PrepareColours();
  // Without the tables the dialog is not even tried.
  if (!tables || !CreateBrowserDialog()) {
    CannotBuild();
  } else {
    BuildBrowserDialog();
    BindBrowserKeys();
    // Drawn before the directory is read, because the reading reports what it does in the frame of
    // the list.
    BrowserDialog->Draw();
    ReadDirectory(CurrentDir);
    // The list was created with 0 items and now gets the count just read.
    DirPickList->SetItemCount(DirCount);
    if (kit::MouseInstalled()) kit::ShowMouse();
    for (;;) {
      // Set again in each round, since the command handled before may have shown a status line of
      // its own.
      support::ShowStatusLine(
          " \x01Return\x01 Wechseln/Entpacken    \x01TAB\x01 Weiter    \x01"
          "ESC\x01 Beenden");
      if (!Dispatch(BrowserDialog->Process())) break;
    }
    if (kit::MouseInstalled()) kit::HideMouse();
  }
  // Reached on both paths; the controls go first, then the tables that the list's lines are read
  // from.
  DestroyBrowserDialog();
  FreeBrowserTables();
}

}  // namespace browser
