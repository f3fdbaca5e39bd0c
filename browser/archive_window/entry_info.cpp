/*
 * Turns the entry under the bar and the current marks into the texts of state, then shows them.
 * ShowEntryInfo runs as the list's move hook: it fills the member fields, redraws them, renews the
 * marked summary and draws the panel. The sum over the marked entries is kept between calls, so
 * moving the bar does not walk all marks again.
 */
#include "archive_window/entry_info.h"

#include <cstdio>

#include "archive_window/archive_commands.h"
#include "archive_window/archive_globals.h"
#include "archive_window/list_lines.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/crt.h"
#include "kit/screen/screen.h"
#include "support/number_format.h"

namespace browser {
namespace {

constexpr int kPanelWidth = 56;

// The marked sum and the marks it was taken over.
struct MarkedSum {
  // The kept sum counts only while both the list and its mark version match; a null list matches
  // none.
  const kit::PickList* list = nullptr;
  std::uint32_t version = 0;
  std::uint64_t bytes = 0;
};
MarkedSum g_markedSum;

// An entry without a member record adds nothing to the sum.
std::uint64_t EntrySize(const ArchiveState& state, std::uint32_t n) {
  const ArchiveMember* m = state.Members.At(n);
  return m ? m->OriginalSize() : 0;
}

std::uint64_t MarkedBytes(const ArchiveState& state, const kit::PickList& list) {
  if (g_markedSum.list == &list && g_markedSum.version == list.SelectionVersion())
    return g_markedSum.bytes;
  std::uint64_t sum = 0;
  for (std::uint32_t i = list.FirstSelected(); i != 0; i = list.NextSelected(i))
    sum += EntrySize(state, i);
  g_markedSum = {&list, list.SelectionVersion(), sum};
  return sum;
}

void SetMemberTexts(ArchiveState& state, const ArchiveMember& m) {
  state.PackedText = support::FormatNumberFitting(m.PackedSize(), 11);
  state.RatioText = PackRatioText(m.PackedSize(), m.OriginalSize());
  // Room for four hex digits and the terminator; seven blanks in front bring the text to the
  // field's 11 columns.
  char hex[5];
  std::snprintf(hex, sizeof hex, "%04X", m.Crc());
  state.CrcText = base::Concat<11>("       ", hex);
  state.EntryName = ShortenStoredName(m.Name(), 55);
}

void DrawPanel(const ArchiveState& state) {
  // Drawing goes straight to the screen, so it is skipped while another window is in front, which
  // it would overwrite.
  if (!ArchiveWindow || !ArchiveWindow->IsCurrent()) return;
  const kit::Rect in = ArchiveWindow->Interior();
  const std::uint8_t a = kit::PairAttr(ArchiveListColours, kit::PairText);
  const int col = in.x1 + 2;
  // One blank and a name shortened to 55 fill the 56 columns exactly.
  base::Str<kPanelWidth> name = base::Concat<kPanelWidth>(" ", state.EntryName);
  name.resize(kPanelWidth);
  kit::FastWrite(name, in.y2 - 5, col, a);
  // Blanks the row first, because a shorter or empty summary would leave the end of the old one
  // standing.
  kit::FastFill(kPanelWidth, ' ', in.y2 - 4, col, a);
  // Large sums make the summary longer than the panel: it is cut at the
  // list's frame.
  kit::FastWrite(state.MarkedText.view().substr(0, kPanelWidth), in.y2 - 4, col, a);
}

}  // namespace

void ResetMarkedSummary() { g_markedSum = {}; }

void MarkedSummaryText(ArchiveState& state, const kit::PickList& list) {
  const std::uint32_t m = list.SelectedCount();
  if (m == 0) {
    state.MarkedText.clear();
    return;
  }
  const auto count = static_cast<std::int64_t>(m);
  state.MarkedText = base::Concat<60>(
      " ", support::FormatNumber64(count, true, 0),
      count == 1 ? std::string_view(" Eintrag markiert = ") : " Eintr\x84ge markiert = ",
      support::FormatNumber64(static_cast<std::int64_t>(MarkedBytes(state, list)), true, 0), " / ",
      support::FormatNumber64(static_cast<std::int64_t>(state.TotalSize), true, 0), " Bytes");
}

// The texts are cleared first, so they stay empty when the bar is on no entry. The summary must be
// made before DrawPanel, which reads it.
void ShowEntryInfo(ArchiveState& state, kit::PickList& list) {
  state.PackedText.clear();
  state.RatioText.clear();
  state.CrcText.clear();
  state.EntryName.clear();
  if (const ArchiveMember* m = state.Members.At(list.Current())) SetMemberTexts(state, *m);
  if (ArchiveWindow)
    for (int field = PackedField; field <= ViewButton; ++field) ArchiveWindow->RedrawField(field);
  MarkedSummaryText(state, list);
  DrawPanel(state);
}

}  // namespace browser
