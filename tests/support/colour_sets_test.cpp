/*
 * Compares the standard colour records, and what recolouring by box kind makes of them, with
 * values written out here. A record is a flat array of byte pairs, colour at the even index and
 * mono after it, so bytes 24 and 25 in the tables are pair 12. The recolouring tests start from
 * the standard records and also check the standard value of each byte they list, so changing such
 * a value fails there too.
 */
#include "support/colour_sets.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "support/box_kind.h"

namespace support {
namespace {

struct Pair {
  std::uint8_t colour, mono;
};

template <std::size_t N>
std::array<std::uint8_t, N> FromPairs(const std::vector<Pair>& pairs) {
  std::array<std::uint8_t, N> record{};
  // EXPECT and not ASSERT, which works only in functions returning void. The test goes on after a
  // wrong count, so the loop below needs its own bound on N.
  EXPECT_EQ(pairs.size() * 2, N);
  for (std::size_t k = 0; k < pairs.size() && 2 * k + 1 < N; ++k) {
    record[2 * k] = pairs[k].colour;
    record[2 * k + 1] = pairs[k].mono;
  }
  return record;
}

// The window record takes 31 pairs for its 62 bytes, the dialog record 11 pairs for 22.
TEST(ColourSets, StandardRecordsPairByPair) {
  const WindowColourSet window = FromPairs<62>({
      {0x30, 0x70}, {0x1E, 0x0F}, {0x3F, 0x70}, {0x3E, 0x70}, {0x08, 0x07}, {0xE5, 0x0F},
      {0x70, 0x70}, {0x7F, 0x70}, {0x70, 0x07}, {0x1E, 0x07}, {0x1F, 0x0F}, {0x70, 0x07},
      {0x13, 0x07}, {0x13, 0x0F}, {0x30, 0x70}, {0x1E, 0x0F}, {0x1F, 0x70}, {0x7E, 0x70},
      {0x31, 0x70}, {0x7E, 0x0F}, {0xE1, 0x0F}, {0x38, 0x70}, {0x3E, 0x0F}, {0x3E, 0x0F},
      {0x2F, 0x70}, {0x3E, 0x0F}, {0x3F, 0x0F}, {0x31, 0x70}, {0x1E, 0x09}, {0x5F, 0x70},
      {0x4F, 0x07},
  });
  const DialogColourSet dialog = FromPairs<22>({
      {0x7E, 0x0F},
      {0x28, 0x07},
      {0x2B, 0x07},
      {0x2F, 0x0F},
      {0x2E, 0x0F},
      {0x70, 0x07},
      {0x70, 0x70},
      {0x30, 0x07},
      {0x70, 0x07},
      {0x3E, 0x0F},
      {0x3F, 0x0F},
  });
  EXPECT_EQ(DefaultWindowColours, window);
  EXPECT_EQ(DefaultDialogColours, dialog);

  // Both start from zero: no expected byte is 0, so a byte that the loading leaves out shows up as
  // a difference.
  WindowColourSet w{};
  DialogColourSet d{};
  LoadWindowColours(w);
  LoadDialogColours(d);
  EXPECT_EQ(w, window);
  EXPECT_EQ(d, dialog);
}

// One row of a recolouring table: the byte, its standard value, and the
// value each kind writes (-1: left as it is).
struct PatchRow {
  int byte, standard;
  // Runs parallel to the list of kinds; a shorter row would be read past its end.
  std::vector<int> byKind;
};

template <std::size_t N>
void ExpectKinds(const std::array<std::uint8_t, N>& standard, const std::vector<int>& kinds,
                 const std::vector<PatchRow>& rows,
                 void (*recolour)(std::array<std::uint8_t, N>&, std::uint8_t)) {
  for (const PatchRow& row : rows)
    EXPECT_EQ(standard[row.byte], row.standard) << "standard value of byte " << row.byte;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // Built from the whole standard record, so a byte without a row must come out unchanged.
    std::array<std::uint8_t, N> want = standard;
    for (const PatchRow& row : rows)
      if (row.byKind[i] >= 0) want[row.byte] = static_cast<std::uint8_t>(row.byKind[i]);
    // A new copy for each kind, so that the recolourings do not add up.
    std::array<std::uint8_t, N> got = standard;
    recolour(got, static_cast<std::uint8_t>(kinds[i]));
    EXPECT_EQ(got, want) << "kind " << kinds[i];
  }
}

// Kind 3, for example, turns byte 0 from 0x30 into 0x4E, while kind 0 changes only bytes 0, 4 and
// 6. Where an entry repeats the standard value, as 0x0F does for byte 27, the test passes whether
// or not the byte is written.
TEST(BoxKindColours, RecoloursTheWindowRecordByKind) {
  const int _ = -1;
  // Columns: kinds 0, 2, 3, 4, and kinds that change nothing.
  ExpectKinds<62>(DefaultWindowColours, {0, 2, 3, 4, 1, 5, 7, 255},
                  {
                      {0, 0x30, {0x70, 0x20, 0x4E, 0x1E, _, _, _, _}},
                      {1, 0x70, {_, _, 0x0F, 0x0F, _, _, _, _}},
                      {4, 0x3F, {0x7F, 0x2F, 0x4F, 0x1F, _, _, _, _}},
                      {5, 0x70, {_, _, 0x0F, 0x0F, _, _, _, _}},
                      {6, 0x3E, {0x70, 0x2E, 0x4E, 0x1F, _, _, _, _}},
                      {7, 0x70, {_, _, 0x0F, 0x0F, _, _, _, _}},
                      {12, 0x70, {_, 0x20, 0x4E, 0x4E, _, _, _, _}},
                      {13, 0x70, {_, 0x70, 0x07, 0x07, _, _, _, _}},
                      {24, 0x13, {_, 0x27, 0x8F, 0x1F, _, _, _, _}},
                      {25, 0x07, {_, _, 0x0F, 0x0F, _, _, _, _}},
                      {26, 0x13, {_, 0x2F, 0x8F, 0x1E, _, _, _, _}},
                      {27, 0x0F, {_, _, 0x0F, 0x0F, _, _, _, _}},
                      {28, 0x30, {_, 0x2E, 0x8F, 0x1F, _, _, _, _}},
                      {29, 0x70, {_, _, 0x0F, 0x0F, _, _, _, _}},
                      {31, 0x0F, {_, 0x0F, _, _, _, _, _, _}},
                      {50, 0x3E, {_, 0x2E, _, _, _, _, _, _}},
                      {52, 0x3F, {_, 0x2F, _, _, _, _, _, _}},
                      {54, 0x31, {_, 0x21, _, _, _, _, _, _}},
                      {56, 0x1E, {_, 0x9F, _, _, _, _, _, _}},
                  },
                  &BoxKindColours);
}

// Kind 0 changes nothing here, unlike in the window record. Kinds 3 and 4 give the same result;
// kind 2 alone changes byte 12 and leaves the odd bytes, the mono halves, as they are.
TEST(BoxKindDialogColours, RecoloursTheDialogRecordByKind) {
  const int _ = -1;
  // Columns: kinds 2, 3, 4, and kinds that change nothing.
  ExpectKinds<22>(DefaultDialogColours, {2, 3, 4, 0, 1, 5, 7},
                  {
                      {2, 0x28, {0x87, 0x87, 0x87, _, _, _, _}},
                      {3, 0x07, {_, 0x07, 0x07, _, _, _, _}},
                      {4, 0x2B, {0x8F, 0x8F, 0x8F, _, _, _, _}},
                      {5, 0x07, {_, 0x07, 0x07, _, _, _, _}},
                      {6, 0x2F, {0x8E, 0x8E, 0x8E, _, _, _, _}},
                      {7, 0x0F, {_, 0x0F, 0x0F, _, _, _, _}},
                      {8, 0x2E, {0x8F, 0x8F, 0x8F, _, _, _, _}},
                      {9, 0x0F, {_, 0x0F, 0x0F, _, _, _, _}},
                      {12, 0x70, {0x20, _, _, _, _, _, _}},
                      {13, 0x70, {_, 0x07, 0x07, _, _, _, _}},
                  },
                  &BoxKindDialogColours);
}

}  // namespace
}  // namespace support
