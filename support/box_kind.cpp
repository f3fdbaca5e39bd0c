/*
 * Recolours a colour record by writing short lists of byte and value pairs over it. Bytes that a
 * list leaves out keep what they held, so the caller loads the standard record first, and a second
 * kind applied on top mixes with the first.
 */
#include "support/box_kind.h"

#include <cstddef>
#include <initializer_list>

namespace support {
namespace {

struct Patch {
  std::uint8_t byte;
  std::uint8_t value;
};

// The index is not checked: each patch byte must be below N, which is 62 for the 31 pairs of a
// window record.
template <std::size_t N>
void Apply(std::array<std::uint8_t, N>& record, std::initializer_list<Patch> patches) {
  for (const Patch& p : patches) record[p.byte] = p.value;
}

}  // namespace

// clang-format off
void BoxKindColours(WindowColourSet& c, std::uint8_t kind) {
  switch (kind) {
    case BoxGrey:
      Apply(c, {{0, 0x70}, {4, 0x7F}, {6, 0x70}});
      break;
    case BoxGreen:
      // Even bytes are for colour screens, odd ones for monochrome: {12, 0x20} and {13, 0x70} are
      // the two halves of pair 6.
      Apply(c, {{0, 0x20}, {4, 0x2F}, {6, 0x2E}, {12, 0x20}, {13, 0x70}, {24, 0x27},
                {26, 0x2F}, {28, 0x2E}, {31, 0x0F}, {50, 0x2E}, {52, 0x2F}, {54, 0x21},
                {56, 0x9F}});
      break;
    case BoxRed:
      Apply(c, {{0, 0x4E}, {1, 0x0F}, {4, 0x4F}, {5, 0x0F}, {6, 0x4E}, {7, 0x0F},
                {12, 0x4E}, {13, 0x07}, {24, 0x8F}, {25, 0x0F}, {26, 0x8F}, {27, 0x0F},
                {28, 0x8F}, {29, 0x0F}});
      break;
    case BoxBlue:
      Apply(c, {{0, 0x1E}, {1, 0x0F}, {4, 0x1F}, {5, 0x0F}, {6, 0x1F}, {7, 0x0F},
                {12, 0x4E}, {13, 0x07}, {24, 0x1F}, {25, 0x0F}, {26, 0x1E}, {27, 0x0F},
                {28, 0x1F}, {29, 0x0F}});
      break;
    default:
      break;
  }
}

void BoxKindDialogColours(DialogColourSet& d, std::uint8_t kind) {
  switch (kind) {
    case BoxGreen:
      Apply(d, {{2, 0x87}, {4, 0x8F}, {6, 0x8E}, {8, 0x8F}, {12, 0x20}});
      break;
    case BoxRed:
    case BoxBlue:
      Apply(d, {{2, 0x87}, {3, 0x07}, {4, 0x8F}, {5, 0x07}, {6, 0x8E}, {7, 0x0F},
                {8, 0x8F}, {9, 0x0F}, {13, 0x07}});
      break;
    default:
      break;
  }
}

// clang-format on

}  // namespace support
