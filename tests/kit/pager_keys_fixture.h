// The viewer's pager key set as the program defines it: 58 bindings in their
// stored order. Used to check the key-set format against real contents.
#pragma once

#include <vector>

#include "kit/input/key_set.h"

namespace kit_testing {

// Builds a new vector at each call, so a test may change its copy freely. The number of bindings
// and their packed size are both asserted by the key-set test, so adding, removing or changing the
// kind of an entry means adjusting those totals.
inline std::vector<kit::KeyBinding> PagerBindings() {
  using kit::SingleKey;
  using kit::TwoKeys;
  // These two only start sequences here. Neither is bound alone, so a lookup after the first key
  // reports a prefix and waits for the second.
  const std::uint16_t kK = 0x250B, kQ = 0x1011;  // Ctrl-K, Ctrl-Q
  // Packed, an entry is a length byte, its key bytes and the command. The 20 keys with a zero
  // character take 4 bytes each, the 13 single characters 3 and the 25 pairs 4: 80 + 39 + 100 and
  // a terminator make 220.
  return {
      SingleKey(0x0000, 4),         SingleKey(0x3B00, 31),    SingleKey(0x3D00, 112),
      SingleKey(0x4100, 81),        SingleKey(0x4200, 82),    SingleKey(0x4700, 8),
      SingleKey(0x4800, 12),        SingleKey(0x4900, 18),    SingleKey(0x4B00, 10),
      SingleKey(0x4D00, 11),        SingleKey(0x4F00, 9),     SingleKey(0x5000, 13),
      SingleKey(0x5100, 19),        SingleKey(0x7300, 16),    SingleKey(0x7400, 17),
      SingleKey(0x7600, 23),        SingleKey(0x8400, 22),    SingleKey(0x1E01, 16),
      SingleKey(0x2E03, 19),        SingleKey(0x2004, 11),    SingleKey(0x1205, 12),
      SingleKey(0x2106, 17),        SingleKey(0x2308, 106),   SingleKey(0x260C, 105),
      SingleKey(0x1312, 18),        SingleKey(0x1F13, 10),    SingleKey(0x1117, 12),
      SingleKey(0x2D18, 13),        SingleKey(0x2C1A, 13),    SingleKey(0x011B, 4),
      TwoKeys(0x3002, kK, 83),       // Ctrl-B Ctrl-K
      TwoKeys(0x240A, 0x260C, 100),  // Ctrl-J Ctrl-L
      TwoKeys(kK, 0x3002, 81),      TwoKeys(kK, 0x2308, 84),  TwoKeys(kK, kK, 82),
      TwoKeys(kK, 0x310E, 112),     TwoKeys(kK, 0x1910, 118), TwoKeys(kK, 0x1117, 86),
      TwoKeys(kK, 0x0B30, 60),      TwoKeys(kK, 0x0231, 61),  TwoKeys(kK, 0x0332, 62),
      TwoKeys(kK, 0x0433, 63),      TwoKeys(kQ, 0x3002, 98),  TwoKeys(kQ, 0x2E03, 23),
      TwoKeys(kQ, 0x2004, 9),       TwoKeys(kQ, 0x2106, 103), TwoKeys(kQ, 0x2308, 111),
      TwoKeys(kQ, kK, 99),          TwoKeys(kQ, 0x1312, 22),  TwoKeys(kQ, 0x1F13, 8),
      TwoKeys(kQ, 0x1414, 107),     TwoKeys(kQ, 0x0B30, 70),  TwoKeys(kQ, 0x0231, 71),
      TwoKeys(kQ, 0x0332, 72),      TwoKeys(kQ, 0x0433, 73),  SingleKey(0xEF00, 6),
      SingleKey(0xEE00, 4),         SingleKey(0xED00, 31),
  };
}

}  // namespace kit_testing
