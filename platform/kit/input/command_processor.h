// Command processors: turn keys and mouse events into command numbers
// through a key set.
//
// Lookup: a queued command comes first, as itself. A key becomes its key
// bytes (its character, or 00 and its scan code) and is matched against the
// set; bytes that begin a two-key entry wait for the next key, and a pair
// that matches nothing is dropped. An unmatched character of 0x20 or above
// gives the character command 1; other unmatched keys give nothing and the
// processor reads on. A button going down looks up its own word (left,
// right, both), then the general "pressed" word, else gives 134; a move with
// a button down or a repeat tick looks up the "moved" word, else gives 135.
// Releases give nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "kit/input/command_input.h"
#include "kit/input/command_numbers.h"
#include "kit/input/command_queue.h"
#include "kit/input/key_set.h"

namespace kit {

// Processor option: the pointer shows the processor's own pointer cells.
inline constexpr std::uint16_t kProcessorPointerCells = 0x0002;

class CommandProcessor {
 public:
  CommandProcessor(KeySet& keys, std::size_t capacity) : keys_(&keys), capacity_(capacity) {}

  KeySet& Keys() const { return *keys_; }
  std::size_t Capacity() const { return capacity_; }

  // Binds a key (or a two-key sequence) in the shared set: replaces the
  // command of a sequence already there, else appends it within this
  // processor's capacity. False, set unchanged, when it does not fit or the
  // command does not fit in a byte.
  bool AddKey(std::uint16_t keyWord, Command command);
  bool AddKeySequence(std::uint16_t first, std::uint16_t second, Command command);
  // Binds each of bindings in turn, as AddKey or AddKeySequence; false when
  // one did not fit (the others are bound all the same).
  bool AddKeys(std::span<const KeyBinding> bindings);

  // Blocks until a command.
  Command GetCommand();
  // As GetCommand, but a single key that the set does not bind and that is
  // no typed character is handed out too, as command 0 (see LastKey): a
  // dialog chooses its hot letters by Alt keys.
  Command GetCommandOrKey();
  // The command one input gives, if any (keeps the two-key state).
  std::optional<Command> Translate(const CommandInput& input);

  void StuffCommand(Command command) { queue_.Stuff(command); }
  bool HasQueuedCommand() const { return !queue_.Empty(); }
  bool HasStuffedAnswer() const { return queue_.HasAnswer(); }
  base::String255 TakeStuffedAnswer() { return queue_.TakeAnswer(); }
  void StuffAnswer(std::string_view text) { queue_.StuffAnswer(text); }

  // The full key word of the last key or mouse word read.
  std::uint16_t LastKey() const { return lastKey_; }
  Command LastCommand() const { return lastCommand_; }
  // Whether the last command came from a key (not from the queue or the mouse).
  bool LastCameFromKey() const { return lastFromKey_; }

  // Pointer cells: normal, while a window is dragged, while it is resized.
  void SetPointerCells(const std::array<std::uint16_t, 3>& cells) { pointerCells_ = cells; }
  std::uint16_t PointerCell(std::size_t i) const { return pointerCells_.at(i); }
  // Hands the cells to the mouse pointer and shows cell i.
  void ApplyPointerCell(int i) const;
  void OptionsOn(std::uint16_t bits) { options_ = static_cast<std::uint16_t>(options_ | bits); }
  void OptionsOff(std::uint16_t bits) { options_ = static_cast<std::uint16_t>(options_ & ~bits); }
  std::uint16_t Options() const { return options_; }

 private:
  std::optional<Command> TranslateKey(std::uint16_t keyWord);
  Command Read(bool unboundKeys);
  std::optional<Command> Lookup(std::uint16_t word) const;

  KeySet* keys_;
  std::size_t capacity_;
  CommandQueue queue_;
  KeySequence pending_;
  std::uint16_t lastKey_ = 0;
  Command lastCommand_ = CmdNone;
  bool lastFromKey_ = false;
  bool unbound_ = false;  // the last key read was a single key the set does not bind
  std::array<std::uint16_t, 3> pointerCells_ = {0x4F04, 0x4F12, 0x4FF1};
  std::uint16_t options_ = 0;
};

}  // namespace kit
