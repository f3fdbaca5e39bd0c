// The pager's key set and its command processor.
//
// PagerKeys starts as the 220-byte image below (58 bindings, in the kit's
// key-set format) in a 260-byte area; the rest is room for the bindings a
// viewer adds through PagerCommands. Every pager window reads its commands
// through PagerCommands, and every processor built on PagerKeys sees what
// any of them binds.
#pragma once

#include <array>
#include <cstdint>

#include "kit/input/command_processor.h"
#include "kit/input/key_set.h"

namespace browser {

inline constexpr std::size_t kPagerKeysImageSize = 220;
extern const std::array<std::uint8_t, kPagerKeysImageSize> kPagerKeysImage;

// The pager's commands beyond the kit's own numbers.
inline constexpr kit::Command PagerCmdSetMarker0 = 60;   // .. 69
inline constexpr kit::Command PagerCmdGotoMarker0 = 70;  // .. 79
inline constexpr kit::Command PagerCmdBlockBegin = 81;
inline constexpr kit::Command PagerCmdBlockEnd = 82;
inline constexpr kit::Command PagerCmdBlockToBottom = 83;
inline constexpr kit::Command PagerCmdToggleBlock = 84;
inline constexpr kit::Command PagerCmdWriteBlock = 86;
inline constexpr kit::Command PagerCmdGotoBlockBegin = 98;
inline constexpr kit::Command PagerCmdGotoBlockEnd = 99;
inline constexpr kit::Command PagerCmdGotoLine = 100;
inline constexpr kit::Command PagerCmdSearch = 103;
inline constexpr kit::Command PagerCmdSearchAgain = 105;
inline constexpr kit::Command PagerCmdToggleHex = 106;
inline constexpr kit::Command PagerCmdToggleTabs = 107;
inline constexpr kit::Command PagerCmdToggleSevenBit = 111;
inline constexpr kit::Command PagerCmdNewFile = 112;
inline constexpr kit::Command PagerCmdPrintBlock = 118;

// The shared key set; holds the image until a processor binds more.
kit::KeySet& PagerKeys();
// The module's processor over PagerKeys (capacity 260 bytes).
kit::CommandProcessor& PagerCommands();

// Start-up of the module: PagerKeys back to its image, PagerCommands anew.
void InitPagerUnit();

}  // namespace browser
