#include "viewer/viewer_keys.h"

#include <cstdint>

#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"

namespace browser {
namespace {

// The pager's search (as Ctrl-Q Ctrl-F) and search again (as Ctrl-L).
constexpr kit::Command kPagerSearch = 103;
constexpr kit::Command kPagerSearchAgain = 105;

struct ViewerKey {
  std::uint16_t key;
  kit::Command command;
};

constexpr ViewerKey kViewerKeys[] = {
    {kit::MouseRight, kit::CmdEscape},
    {kit::KeyCtrlM, kit::CmdEscape},  // Enter, stored as its character
    {kit::KeyCtrlP, CmdViewerPrint},
    {kit::KeyAltH, CmdViewerHex},
    {0x1F73, kPagerSearch},       // s
    {0x1F53, kPagerSearch},       // S
    {0x1177, kPagerSearchAgain},  // w
    {0x1157, kPagerSearchAgain},  // W
    {kit::KeyF1, CmdViewerHelp},  // in place of the pager's help command
};

}  // namespace

void AddViewerKeys(kit::CommandProcessor& pagerCommands) {
  for (const ViewerKey& k : kViewerKeys) pagerCommands.AddKey(k.key, k.command);
}

}  // namespace browser
