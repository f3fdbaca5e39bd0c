#include "viewer/viewer_keys.h"

#include <cstdint>

#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "pager/pager_keys.h"

namespace browser {
namespace {

struct ViewerKey {
  std::uint16_t key;
  kit::Command command;
};

constexpr ViewerKey kViewerKeys[] = {
    {kit::MouseRight, kit::CmdEscape},
    {kit::KeyCtrlM, kit::CmdEscape},  // Enter, stored as its character
    {kit::KeyCtrlP, CmdViewerPrint},
    {kit::KeyAltH, CmdViewerHex},
    {0x1F73, PagerCmdSearch},       // s, as Ctrl-Q Ctrl-F
    {0x1F53, PagerCmdSearch},       // S
    {0x1177, PagerCmdSearchAgain},  // w, as Ctrl-L
    {0x1157, PagerCmdSearchAgain},  // W
    {kit::KeyF1, CmdViewerHelp},    // in place of the pager's help command
};

}  // namespace

void AddViewerKeys(kit::CommandProcessor& pagerCommands) {
  for (const ViewerKey& k : kViewerKeys) pagerCommands.AddKey(k.key, k.command);
}

}  // namespace browser
