#include "viewer/viewer.h"

#include <optional>

#include "base/byte_string.h"
#include "kit/input/command_numbers.h"
#include "kit/input/command_processor.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/screen.h"
#include "kit/windows/frame.h"
#include "kit/windows/window.h"
#include "pager/pager_keys.h"
#include "pager/text_pager.h"
#include "support/box_kind.h"
#include "support/colour_sets.h"
#include "support/frame_marks.h"
#include "support/message_box.h"
#include "support/path_helpers.h"
#include "support/window_openers.h"
#include "viewer/print_file.h"
#include "viewer/search_dialog.h"
#include "viewer/viewer_frame.h"
#include "viewer/viewer_help.h"
#include "viewer/viewer_hooks.h"
#include "viewer/viewer_keys.h"

namespace browser {
namespace {

// Two page slots of the pager's cache.
constexpr std::int32_t kViewerBufferSize = 10000;

// The program's one pager, made anew by each ViewFile.
std::optional<TextPager> g_viewerPager;

// Runs the pager until the user closes the viewer; acts on the commands
// with which the pager's loop hands back what is the viewer's.
void ViewerLoop(TextPager& pager, std::string_view fileName) {
  if (kit::MouseInstalled()) kit::ShowMouse();
  for (bool done = false; !done;) {
    const kit::Command command = pager.Process();
    // The drag and resize spots were acted on by the kit already.
    if (support::CloseMarkClicked(command, pager, {.waitRelease = true})) break;
    switch (command) {
      case CmdViewerHelp: ViewerHelp(); break;
      case CmdViewerHex:
        // The switch runs as the pager's own command, inside its loop: a
        // page read that fails on the way ends the loop, and the viewer.
        pager.Processor()->StuffCommand(PagerCmdToggleHex);
        break;
      case CmdViewerPrint: PrintWholeFile(fileName); break;
      case kit::CmdEnter:
      case kit::CmdEscape:
      case kit::CmdError: done = true; break;
      default: break;
    }
  }
  if (kit::MouseInstalled()) kit::HideMouse();
  pager.Erase();
}

}  // namespace

void ViewFile(std::uint8_t x1, std::uint8_t y1, std::uint8_t x2, std::uint8_t y2, bool zoomMarker,
              bool statusLine, std::string_view fileName) {
  support::WindowColourSet colours = support::DefaultWindowColours;
  kit::MonoByte(colours, kit::PairBlock) = 0xF0;  // the marked block on monochrome screens
  const base::Str<79> name(fileName);
  if (name.empty()) return;
  if (statusLine && y2 == kit::ScreenRows()) --y2;

  TextPager& pager = g_viewerPager.emplace();
  if (!pager.Init(x1 + 1, y1 + 1, x2 - 1, y2 - 1, colours, kit::WinOptPager, kViewerBufferSize)) {
    g_viewerPager.reset();
    support::ShowMessage(" FEHLER ", " ", "Zu wenig Speicher, um Browser auszuf\x81hren!", "",
                         support::BoxRed);
    return;
  }
  kit::CommandProcessor commands(PagerKeys(), kit::kPagerKeysCapacity);
  pager.ClearOptions(PagerPageArrows);
  DressViewerWindow(pager, zoomMarker, statusLine, name, colours);
  pager.SetPromptHook([&pager](std::uint16_t code, std::string_view prompt, std::uint8_t,
                               std::uint8_t, std::uint8_t maxLen, base::String255& answer) {
    return ViewerPromptHook(pager, code, prompt, maxLen, answer);
  });
  pager.SetErrorProcedure(ViewerErrorHook);
  pager.AttachProcessor(commands);
  AddViewerKeys(PagerCommands());
  support::SetMouseCursorColours(commands, colours);

  pager.OpenFile(name);
  if (pager.TakeError() != 0) {
    support::ShowMessage(
        "Fehler beim \x99"
        "ffnen von",
        support::ShortenPath(name, 30), "", "", support::BoxRed);
  } else {
    ViewerLoop(pager, name);
  }
  pager.Done();
  g_viewerPager.reset();
}

void InitViewerUnit() { SearchFlags = TextSearchFlags{}; }

}  // namespace browser
