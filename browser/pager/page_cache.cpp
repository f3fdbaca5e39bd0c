/*
 * Supplies the scan cursor with bytes from a small set of page slots, reusing the one least
 * recently used. ScanAt only sets a position and detaches the cursor; the next FetchByte has
 * ReadPage find or load the page and attach it. A slot of -1 marks a detached cursor.
 */
#include "pager/text_pager.h"

namespace browser {

void TextPager::EmptySlots() {
  for (int i = 0; i <= lastSlot_; ++i) {
    // Page -1 matches no position from 0 up, and age 0 makes these slots the first to be reused.
    slots_[i].page = -1;
    slots_[i].count = 0;
    slots_[i].age = 0;
  }
  scan_.slot = -1;
}

void TextPager::ScanAt(std::int32_t pos) {
  scan_.pos = pos;
  scan_.slot = -1;
  scan_.offset = 0;
  scan_.count = 0;
}

void TextPager::ScanFromTop() {
  ScanAt((options_ & PagerHex) ? RowStart(state_.topPos) : state_.topPos);
}

void TextPager::ScanFromBottom() { ScanAt(state_.bottomPos); }

// A failed read leaves the cursor on no page, past the end of the file in
// the direction of the walk, so that every byte loop ends.
static void ParkCursor(PagerScan& scan, std::int32_t lastPos) {
  scan.slot = -1;
  scan.offset = 0;
  scan.count = 0;
  scan.byte = 0;
  scan.pos = scan.backward ? -1 : lastPos + 1;
}

void TextPager::ReadPage() {
  // Position 5000 is in page 1, at offset 904.
  const std::int32_t page = scan_.pos >> 12;
  scan_.page = page;
  // After a failure, unarmed walks stop here without another read or message, even if the page is
  // in a slot.
  if (readFailed_ && !Armed()) {
    ParkCursor(scan_, state_.lastPos);
    return;
  }
  int found = -1, oldest = -1;
  std::uint16_t oldestAge = 0xFFFF;
  for (int i = 0; i <= lastSlot_; ++i) {
    if (slots_[i].page == page) {
      found = i;
      break;
    }
    if (slots_[i].age < oldestAge) {
      oldest = i;
      oldestAge = slots_[i].age;
    }
  }
  if (found < 0) {
    found = oldest < 0 ? 0 : oldest;
    PageSlot& slot = slots_[found];
    SetBusy(false);
    std::uint16_t count = 0;
    const dos::Code code = file_ ? file_->ReadPage(page, slot.buffer, count) : dos::Code{6};
    if (code != 0) {
      // The failed read may have overwritten part of the buffer, so the slot must not keep its
      // former page number.
      slot.page = -1;
      slot.count = 0;
      ParkCursor(scan_, state_.lastPos);
      ReportError(code, PagerTextReadError);
      if (Armed()) throw PageReadFailed{};
      readFailed_ = true;
      return;
    }
    slot.count = count;
    readFailed_ = false;
    PageLoaded(slot.buffer, count);
  }
  // Resetting the ages loses their order once, but keeps them below 0xFFFF, the value the search
  // for the oldest slot starts from.
  if (++state_.ageClock == 0xFFFF) {
    state_.ageClock = 0;
    for (int i = 0; i <= lastSlot_; ++i) slots_[i].age = 0;
  }
  PageSlot& slot = slots_[found];
  slot.age = state_.ageClock;
  slot.page = page;
  scan_.slot = found;
  scan_.count = slot.count;
  scan_.offset = scan_.pos - page * kPageBytes;
}

void TextPager::FetchByte() {
  if (!scan_.InBuffer()) {
    if (scan_.pos < 0 || scan_.pos > state_.lastPos) {
      scan_.slot = -1;
      scan_.byte = 0;
      return;
    }
    ReadPage();
    if (!scan_.InBuffer()) {
      scan_.byte = 0;
      return;
    }
  }
  // The mask is applied to the byte taken out; the slot's copy is not changed by it.
  scan_.byte = slots_[scan_.slot].buffer[scan_.offset] & byteMask_;
}

// Copies masked bytes of [from, to), ending early at maxCount or the end of the file. `to` must
// lie above `from`, since it is compared after the first step.
void TextPager::CopyBytes(std::int32_t from, std::int32_t to, std::uint8_t* buffer,
                          std::uint16_t maxCount) {
  ScanAt(from);
  scan_.backward = false;
  std::uint16_t stored = 0;
  for (;;) {
    if (scan_.pos > state_.lastPos) return;
    LoadByte();
    if (stored == maxCount) return;
    buffer[stored++] = scan_.byte;
    StepForward();
    if (scan_.pos == to) return;
  }
}

}  // namespace browser
