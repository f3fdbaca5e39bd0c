#include "pager/pager_keys.h"

#include "kit/input/shared_key_sets.h"

namespace browser {

// Entries: length byte n, n - 1 key bytes, command byte. A character key is
// its character (08 is Backspace and Ctrl-H, 0A Ctrl-J and Ctrl-Enter, 0D
// Enter and Ctrl-M), an extended key 00 and its scan code, a two-key
// sequence both keys in a row, the mouse buttons 00 EF / EE / ED.
const std::array<std::uint8_t, kPagerKeysImageSize> kPagerKeysImage = {
    0x03, 0x00, 0x00, 4,    // Ctrl-Break
    0x03, 0x00, 0x3B, 31,   // F1
    0x03, 0x00, 0x3D, 112,  // F3
    0x03, 0x00, 0x41, 81,   // F7
    0x03, 0x00, 0x42, 82,   // F8
    0x03, 0x00, 0x47, 8,    // Home
    0x03, 0x00, 0x48, 12,   // Up
    0x03, 0x00, 0x49, 18,   // PgUp
    0x03, 0x00, 0x4B, 10,   // Left
    0x03, 0x00, 0x4D, 11,   // Right
    0x03, 0x00, 0x4F, 9,    // End
    0x03, 0x00, 0x50, 13,   // Down
    0x03, 0x00, 0x51, 19,   // PgDn
    0x03, 0x00, 0x73, 16,   // Ctrl-Left
    0x03, 0x00, 0x74, 17,   // Ctrl-Right
    0x03, 0x00, 0x76, 23,   // Ctrl-PgDn
    0x03, 0x00, 0x84, 22,   // Ctrl-PgUp
    0x02, 0x01, 16,         // Ctrl-A
    0x02, 0x03, 19,         // Ctrl-C
    0x02, 0x04, 11,         // Ctrl-D
    0x02, 0x05, 12,         // Ctrl-E
    0x02, 0x06, 17,         // Ctrl-F
    0x02, 0x08, 106,        // Ctrl-H, Backspace
    0x02, 0x0C, 105,        // Ctrl-L
    0x02, 0x12, 18,         // Ctrl-R
    0x02, 0x13, 10,         // Ctrl-S
    0x02, 0x17, 12,         // Ctrl-W
    0x02, 0x18, 13,         // Ctrl-X
    0x02, 0x1A, 13,         // Ctrl-Z
    0x02, 0x1B, 4,          // Esc
    0x03, 0x02, 0x0B, 83,   // Ctrl-B Ctrl-K
    0x03, 0x0A, 0x0C, 100,  // Ctrl-J Ctrl-L
    0x03, 0x0B, 0x02, 81,   // Ctrl-K Ctrl-B
    0x03, 0x0B, 0x08, 84,   // Ctrl-K Ctrl-H
    0x03, 0x0B, 0x0B, 82,   // Ctrl-K Ctrl-K
    0x03, 0x0B, 0x0E, 112,  // Ctrl-K Ctrl-N
    0x03, 0x0B, 0x10, 118,  // Ctrl-K Ctrl-P
    0x03, 0x0B, 0x17, 86,   // Ctrl-K Ctrl-W
    0x03, 0x0B, '0',  60,   // Ctrl-K 0
    0x03, 0x0B, '1',  61,   // Ctrl-K 1
    0x03, 0x0B, '2',  62,   // Ctrl-K 2
    0x03, 0x0B, '3',  63,   // Ctrl-K 3
    0x03, 0x11, 0x02, 98,   // Ctrl-Q Ctrl-B
    0x03, 0x11, 0x03, 23,   // Ctrl-Q Ctrl-C
    0x03, 0x11, 0x04, 9,    // Ctrl-Q Ctrl-D
    0x03, 0x11, 0x06, 103,  // Ctrl-Q Ctrl-F
    0x03, 0x11, 0x08, 111,  // Ctrl-Q Ctrl-H
    0x03, 0x11, 0x0B, 99,   // Ctrl-Q Ctrl-K
    0x03, 0x11, 0x12, 22,   // Ctrl-Q Ctrl-R
    0x03, 0x11, 0x13, 8,    // Ctrl-Q Ctrl-S
    0x03, 0x11, 0x14, 107,  // Ctrl-Q Ctrl-T
    0x03, 0x11, '0',  70,   // Ctrl-Q 0
    0x03, 0x11, '1',  71,   // Ctrl-Q 1
    0x03, 0x11, '2',  72,   // Ctrl-Q 2
    0x03, 0x11, '3',  73,   // Ctrl-Q 3
    0x03, 0x00, 0xEF, 6,    // left button
    0x03, 0x00, 0xEE, 4,    // right button
    0x03, 0x00, 0xED, 31,   // both buttons
    0x00,
};

namespace {

struct PagerUnit {
  kit::KeySet keys{kit::kPagerKeysCapacity, kPagerKeysImage};
  kit::CommandProcessor commands{keys, kit::kPagerKeysCapacity};
};

PagerUnit& Unit() {
  static PagerUnit unit;
  return unit;
}

}  // namespace

kit::KeySet& PagerKeys() { return Unit().keys; }

kit::CommandProcessor& PagerCommands() { return Unit().commands; }

void InitPagerUnit() {
  PagerUnit& u = Unit();
  u.keys.Load(kPagerKeysImage);
  // Windows keep the processor's address: it is reset in place.
  u.commands = kit::CommandProcessor(u.keys, kit::kPagerKeysCapacity);
}

}  // namespace browser
