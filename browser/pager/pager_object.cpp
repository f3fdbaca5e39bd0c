/*
 * Sets up and takes down the pager's window, file and page slots, and keeps the option bits with
 * the state that depends on them. Init starts with Done, so an object can be initialised again,
 * and failures after the window is open go back through Done. Slot memory is charged to the
 * program's heap account as well as allocated, so both must be undone together. Option changes
 * pass through UpdateMask, which drops the line memo when the byte mask changes.
 */
#include <algorithm>
#include <new>

#include "base/heap.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/init_status.h"
#include "kit/windows/window.h"
#include "pager/text_pager.h"

namespace browser {

TextPager::TextPager() = default;

TextPager::~TextPager() { Done(); }

bool TextPager::Init(int x1, int y1, int x2, int y2, const kit::WindowColourSet& colours,
                     std::uint32_t options, std::int32_t bufferSize,
                     std::unique_ptr<PageFile> file) {
  Done();
  armed_ = 0;
  readFailed_ = false;
  searchString_ = "";
  searchOptions_ = "";
  state_ = FileState{};
  scan_ = PagerScan{};
  memo_ = LineMemo{};
  drawnRowBytes_ = 0;
  // The pager owns the file object; a null argument gets a plain PageFile.
  file_ = file ? std::move(file) : std::make_unique<PageFile>();
  if (!CommandWindow::Init(x1, y1, x2, y2, colours, options | kit::WinOptMouse, PagerCommands(),
                           PagerModule))
    return false;
  // These are the pager's own bits; the options parameter went to the window.
  options_ = PagerDefaultOptions;
  textWidth_ = static_cast<std::uint8_t>(x2 - x1 + 1);
  maxOffset_ = PagerMaxOffset;
  SetHelpTopic(0);
  defaultExtension_ = "";
  printerNumber_ = 1;
  promptHook_ = nullptr;
  fileNameHook_ = nullptr;
  statusHook_ = nullptr;
  TakeColours();
  UpdateMask();

  bufferSize = std::min(bufferSize, base::MaxAvail());
  // A negative size counts as 0, which gives no slots and fails below.
  const int slots = std::min<std::int32_t>(std::max(bufferSize, 0) / PageSlotCharge, PagerMaxSlots);
  const auto fail = [this] {
    Done();
    kit::SetInitStatus(kit::InitOutOfMemory);
    return false;
  };
  if (slots < 2) return fail();
  const std::size_t charge = static_cast<std::size_t>(slots) * PageSlotRecord;
  if (!base::ChargeHeap(charge, "page table")) return fail();
  slots_ = new (std::nothrow) PageSlot[static_cast<std::size_t>(slots)];
  if (!slots_) {
    // tableCharge_ is not set yet, so Done would not give this charge back.
    base::ReleaseHeap(charge);
    return fail();
  }
  // Table, charge and last index are set before the first buffer is requested, so that Done can
  // undo a partly filled table.
  tableCharge_ = charge;
  lastSlot_ = static_cast<std::int16_t>(slots - 1);
  for (int i = 0; i < slots; ++i)
    if (!base::GetMemChecked(slots_[i].buffer, kPageBytes, "page")) return fail();
  return true;
}

void TextPager::Done() {
  if (slots_) {
    // The buffers go first, because the table holds their addresses.
    for (int i = lastSlot_; i >= 0; --i) base::FreeMemChecked(slots_[i].buffer, kPageBytes);
    delete[] slots_;
    slots_ = nullptr;
    base::ReleaseHeap(tableCharge_);
    tableCharge_ = 0;
  }
  lastSlot_ = -1;
  if (file_) file_->Close();
  Window::Done();
}

void TextPager::TakeColours() {
  const kit::WindowColourSet& c = Colours();
  blockColours_ = {kit::ColourByte(c, kit::PairBlock), kit::MonoByte(c, kit::PairBlock)};
  markerColours_ = {kit::ColourByte(c, kit::PairMarker), kit::MonoByte(c, kit::PairMarker)};
  foundColours_ = {kit::ColourByte(c, kit::PairFound), kit::MonoByte(c, kit::PairFound)};
}

// ---- Options ----

void TextPager::SetOptions(std::uint16_t bits) {
  // Each display keeps its own line count, and the two are swapped only on a real change: setting
  // the bit twice would otherwise bring back the text count for hexadecimal rows.
  if ((bits & PagerHex) && !(options_ & PagerHex)) {
    std::swap(state_.lineCount, state_.otherLineCount);
    ResetMarks();
  }
  options_ |= bits;
  UpdateMask();
}

void TextPager::ClearOptions(std::uint16_t bits) {
  if ((bits & PagerHex) && (options_ & PagerHex)) {
    std::swap(state_.lineCount, state_.otherLineCount);
    ResetMarks();
  }
  options_ &= static_cast<std::uint16_t>(~bits);
  UpdateMask();
}

void TextPager::UpdateMask() {
  const std::uint8_t mask = (options_ & PagerSevenBit) ? 0x7F : 0xFF;
  if (mask != byteMask_) memo_.valid = false;
  byteMask_ = mask;
}

void TextPager::ResetMarks() {
  // Position -1 means no marker; for the block ends a line of 0 means not set.
  for (PagerMark& m : state_.markers) m = {-1, -1};
  state_.blockBegin = {0, 0};
  state_.blockEnd = {0, 0};
  state_.foundPos = -1;
  UpdateMask();
}

// ---- Busy notification ----

void TextPager::SetBusy(bool force) {
  // Busy goes from 0 to 1 to FF: the first call only notes the work, the second notifies, and
  // later ones do nothing. With force the first call notifies at once.
  if (state_.busy == 0xFF) return;
  if (state_.busy == 1 || force) {
    state_.busy = 0xFF;
    NotifyBusy();
  } else {
    state_.busy = 1;
  }
}

void TextPager::NotifyBusy() {
  if (statusHook_ && IsCurrent() && OutputToScreen()) statusHook_(*this);
}

void TextPager::PageLoaded(const std::uint8_t*, std::uint16_t) {}

}  // namespace browser
