/*
 * Writes the first header of the list's frame and puts its usual text and colours back.
 */
#include "archive_window/list_header.h"

#include "archive_window/archive_globals.h"
#include "kit/screen/colour_set.h"

namespace browser {
namespace {

// The column header is the first header the list's frame gets.
constexpr int kColumnHeader = 0;

}  // namespace

void SetListHeader(kit::PickList& list, std::string_view text) {
  list.GetFrame().SetHeaderText(kColumnHeader, text);
}

void SetListHeaderColours(kit::PickList& list, std::uint8_t colour, std::uint8_t mono) {
  list.GetFrame().SetHeaderColours(kColumnHeader, colour, mono);
}

void RestoreListHeader(kit::PickList& list) {
  // The table holds pairs, the colour value before the mono one: pair p lies at 2 * p and 2 * p +
  // 1.
  SetListHeaderColours(list, ArchiveListColours[2 * kit::PairHeader],
                       ArchiveListColours[2 * kit::PairHeader + 1]);
  SetListHeader(list, ArchiveColumnHeader);
}

}  // namespace browser
