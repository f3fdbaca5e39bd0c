// What a command processor reads: one key or one mouse-button event.
#pragma once

#include <cstdint>
#include <functional>

namespace kit {

struct CommandInput {
  enum class Kind : std::uint8_t {
    Key,         // word: the key word
    ButtonDown,  // word: 0xEF00 left, 0xEE00 right, 0xED00 both buttons
    ButtonHeld,  // moved with a button down, or an auto-repeat tick
    ButtonUp,
  };
  Kind kind = Kind::Key;
  std::uint16_t word = 0;
};

// Where every processor reads its input. The kit's own source (keyboard and
// mouse) unless a reader is installed; an empty reader restores it.
using CommandInputReader = std::function<CommandInput()>;
void SetCommandInputReader(CommandInputReader reader);
// Blocks until the next input.
CommandInput ReadCommandInput();

}  // namespace kit
