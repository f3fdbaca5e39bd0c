#include "kit/input/command_input.h"

#include <utility>

#include "kit/input/mouse.h"
#include "kit/input/next_input.h"

namespace kit {
namespace {

CommandInputReader& InstalledReader() {
  static CommandInputReader reader;
  return reader;
}

}  // namespace

void SetCommandInputReader(CommandInputReader reader) { InstalledReader() = std::move(reader); }

CommandInput ReadCommandInput() {
  if (InstalledReader()) return InstalledReader()();
  // The kit's own source: keys and mouse events in the order they arrived;
  // events that give no command (plain releases) come as ButtonUp.
  KitInput in = NextInput();
  if (!in.isMouse) return CommandInput{CommandInput::Kind::Key, in.key};
  switch (in.mouse.kind) {
    case MouseEventKind::Press:
      return CommandInput{CommandInput::Kind::ButtonDown, MouseEventWord(in.mouse)};
    case MouseEventKind::Move:
    case MouseEventKind::Repeat: return CommandInput{CommandInput::Kind::ButtonHeld, MouseHeld};
    case MouseEventKind::Release: break;
  }
  return CommandInput{CommandInput::Kind::ButtonUp, 0};
}

}  // namespace kit
