// The first header of a list's frame, where long work over the list tells
// what it does, in alarm colours while it works; and the walk over a list's
// entries that shows there how far it got and stops when the user asks it
// to.
#pragma once

#include <cstdint>
#include <string_view>

#include "kit/input/keyboard.h"
#include "kit/lists/pick_list.h"
#include "kit/windows/frame.h"
#include "support/colour_sets.h"
#include "support/question_box.h"

namespace support {

// The header, and what it shows while no work runs.
struct ListHeader {
  kit::Frame* frame = nullptr;               // null: no list yet, nothing is shown
  const WindowColourSet* colours = nullptr;  // the list's, whose header pair is given back
  std::string_view text;                     // given back too
};

// Yellow on red (0xF0 on monochrome screens) with text.
void ShowBusyHeader(const ListHeader& header, std::string_view text);
// A new text, presented soon also while the program only works.
void SetBusyHeaderText(const ListHeader& header, std::string_view text);
// The list's header colours and its own text again.
void RestoreListHeader(const ListHeader& header);

struct BusyWalkSetup {
  ListHeader header;
  // The question that stops the walk (AskYesNoBox or AskYesNo), and the
  // test for a waiting key or button (kit::KeyOrButtonWaiting for a walk
  // that looks on every step).
  bool (*ask)(std::string_view question) = AskYesNoBox;
  bool (*waiting)() = kit::KeyOrButtonPressed;
  bool busyCursor = false;  // the busy mouse cursor while it walks
};

// What a search walk found: the first entry that is a hit (0: none), or
// that the user stopped it.
struct WalkHit {
  std::uint32_t entry = 0;
  bool stopped = false;
};

// The bar of list on the entry a search found, which stands as the sixth
// row when there are five before it.
void ShowFoundEntry(kit::PickList& list, std::uint32_t n);

// A search or marking walk over a list's entries.
class BusyWalk {
 public:
  // " Suche Eintrag... " on the header in the alarm colours; the status
  // line says that a key or a click interrupts.
  explicit BusyWalk(const BusyWalkSetup& setup);
  // " Suche Eintrag... (n) ", n with thousands dots.
  void ShowPlace(std::uint32_t n) const;
  // "  Listensuche abbrechen?  " while a key or a button waits, then the
  // keyboard is emptied; true when the user stops the walk.
  bool StopAsked() const;
  // Looks at the entries from..to in order for the first one isHit(n)
  // takes: the place is shown on the entries where n % every is every - 1
  // (every 1: on each), and the stop question comes after each entry is
  // looked at, before its hit counts.
  template <class IsHit>
  WalkHit Find(std::uint32_t from, std::uint32_t to, std::uint32_t every, IsHit isHit) const {
    for (std::uint32_t n = from; n <= to; ++n) {
      if (n % every == every - 1) ShowPlace(n);
      const bool hit = isHit(n);
      if (StopAsked()) return {0, true};
      if (hit) return {n, false};
    }
    return {};
  }
  // The header's own colours and text.
  void RestoreHeader() const { RestoreListHeader(setup_.header); }
  // The keyboard emptied, the normal mouse cursor (after the busy one) and
  // the status line back.
  void End() const;

 private:
  BusyWalkSetup setup_;
};

}  // namespace support
