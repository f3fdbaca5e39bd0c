/*
 * Builds the text of one list line from an archive member, with separate forms for files,
 * directories and volume labels. ArchiveListLine picks the form, and the small formatters each
 * supply one column. Stored names pass through Plain before they enter a line, because bytes in
 * the text itself switch the colours.
 */
#include "archive_window/list_lines.h"

#include "dos/find.h"
#include "support/date_time_format.h"
#include "support/name_column.h"
#include "support/number_format.h"
#include "support/path_helpers.h"

namespace browser {
namespace {

// The column separator, drawn in item attribute 2.
constexpr std::string_view kSep = " \x02\xB3\x02";

// A stored name's bytes 0x01 to 0x03 would switch the line's attributes and
// take no column: in a line they show as '_'.
template <std::size_t N>
base::Str<N> Plain(base::Str<N> text) {
  for (char& c : text)
    if (c >= 0x01 && c <= 0x03) c = '_';
  return text;
}

// DD.MM.YY of a DOS date word.
base::Str<10> DateText(std::uint16_t date) {
  // Day in bits 0 to 4, month in 5 to 8, years since 1980 above: 0x1C79 gives 25, 3 and 14, thus
  // 1994. Of "25.03.1994" the cut below keeps "25.03." and "94".
  base::Str<10> text = support::FormatDate(date & 0x1F, (date >> 5) & 0x0F, 1980 + (date >> 9));
  if (text.size() > 8) {
    // Drop the century: characters 7 and 8.
    base::Str<10> cut = text.view().substr(0, 6);
    cut += text.view().substr(8);
    text = cut;
  }
  return text;
}

base::Str<8> TimeText(std::uint16_t time) {
  // DOS stores seconds halved: 0x6DAF gives 13 hours, 45 minutes and 15 * 2 = 30 seconds.
  return support::FormatTime(time >> 11, (time >> 5) & 0x3F, (time & 0x1F) * 2);
}

base::String255 FileLine(std::string_view name, std::uint32_t size, std::uint16_t date,
                         std::uint16_t time, std::uint8_t attr) {
  // From 1,000,000,000 bytes on the dotted size passes its 11 columns: the
  // digits stand alone (at most 10).
  const base::String255 sizeText = support::FormatNumberFitting(size, 11);
  // Plain covers the name alone; the \x02 bytes in the separators have to go on switching
  // attributes.
  return base::Concat<255>(Plain(EntryNameColumn(name)), kSep, sizeText, kSep, " ", DateText(date),
                           kSep, " ", TimeText(time), kSep, " ", AttrText(attr));
}

base::String255 DirectoryLine(std::string_view name) {
  return base::Concat<255>("PFAD-\x02INFO\x02: ", Plain(ShortenStoredName(name, 43)));
}

}  // namespace

base::PathString SlashToBackslash(std::string_view name) {
  base::PathString out = name;
  for (char& c : out)
    if (c == '/') c = '\\';
  return out;
}

base::Str<127> ShortenStoredName(std::string_view name, std::uint8_t max) {
  if (name.size() <= max) return name;
  return support::ShortenPath(SlashToBackslash(name), max);
}

// Leading backslashes go before the drive is put in front, so "/docs/read.me" is split as
// "X:docs\read.me". A name that has a drive already, or at most two characters, is passed on
// without "X:".
base::FileName EntryNameColumn(std::string_view name) {
  const base::PathString slashed = SlashToBackslash(name);
  std::string_view n = slashed.view();
  while (!n.empty() && n.front() == '\\') n.remove_prefix(1);
  base::PathString full = n;
  if (full.size() > 2 && full[1] != ':') full = base::Concat<79>("X:", n);
  return support::NameExtOfPath(full, 1);
}

// Each bit has its fixed place, so the columns line up: 0x21 gives "R--A".
base::Str<4> AttrText(std::uint8_t attr) {
  base::Str<4> text = "----";
  if (attr & dos::kAttrReadOnly) text[0] = 'R';
  if (attr & dos::kAttrHidden) text[1] = 'H';
  if (attr & dos::kAttrSystem) text[2] = 'S';
  if (attr & dos::kAttrArchive) text[3] = 'A';
  return text;
}

base::Str<11> PackRatioText(std::uint32_t packed, std::uint32_t original) {
  // The product needs 64 bits, since packed * 100 passes 32 bits from 42,949,673 bytes on. The
  // division rounds down: 1 of 3 bytes gives 100 - 33 = 67. The signed cast lets 120 of 100 come
  // out as -20.
  const std::int64_t ratio =
      original == 0 ? 0 : 100 - static_cast<std::int64_t>(std::uint64_t(packed) * 100 / original);
  return base::Concat<11>(support::FormatNumber64(ratio, false, 10), "%");
}

void ArchiveListLine(const ArchiveState& state, std::uint32_t item, std::uint8_t& type,
                     base::String255& text) {
  // Entries count from 1; an item outside the list gets an empty line and keeps its type.
  if (item == 0 || item > static_cast<std::uint32_t>(state.EntryCount)) {
    text.clear();
    return;
  }
  const ArchiveMember* m = state.Members.At(item);
  if (!m) {
    text = "*** ERROR ***";
  } else if (m->ListedAsDirectory()) {
    text = DirectoryLine(m->Name());
    type = kit::PickItemProtected;
  } else if (m->Kind() == support::AttrVolume) {
    // Cut to 12 and then brought to 12, so the separators stand in the same column for short and
    // long labels.
    base::Str<12> label = Plain(base::Str<12>(m->Name().substr(0, 12)));
    label.resize(12);
    text = base::Concat<255>(label, " \xB3 <VOLUMEID> \xB3         ", " \xB3          \xB3 xxxx ");
    type = kit::PickItemProtected;
  } else {
    text = FileLine(m->Name(), m->OriginalSize(), m->Date(), m->Time(), m->Attributes());
  }
}

}  // namespace browser
