#include "kit/input/command_processor.h"

#include "kit/input/mouse.h"

namespace kit {

bool CommandProcessor::AddKey(std::uint16_t keyWord, Command command) {
  if (command > 0xFF) return false;
  return keys_->Bind(KeySequence(keyWord).view(), static_cast<std::uint8_t>(command), capacity_);
}

bool CommandProcessor::AddKeySequence(std::uint16_t first, std::uint16_t second, Command command) {
  if (command > 0xFF) return false;
  return keys_->Bind(KeySequence(first, second).view(), static_cast<std::uint8_t>(command),
                     capacity_);
}

bool CommandProcessor::AddKeys(std::span<const KeyBinding> bindings) {
  bool all = true;
  for (const KeyBinding& b : bindings) {
    const bool fits = b.second == kNoSecondKey ? AddKey(b.key, b.command)
                                               : AddKeySequence(b.key, b.second, b.command);
    all = all && fits;
  }
  return all;
}

void CommandProcessor::ApplyPointerCell(int i) const {
  kit::SetPointerCells(pointerCells_);
  kit::UsePointerCell(i);
}

Command CommandProcessor::GetCommand() { return Read(false); }
Command CommandProcessor::GetCommandOrKey() { return Read(true); }

Command CommandProcessor::Read(bool unboundKeys) {
  for (;;) {
    if (!queue_.Empty()) {
      lastCommand_ = queue_.Take();
      lastFromKey_ = false;
      return lastCommand_;
    }
    unbound_ = false;
    std::optional<Command> c = Translate(ReadCommandInput());
    if (!c && unboundKeys && unbound_) c = CmdNone;
    if (c) {
      lastCommand_ = *c;
      return *c;
    }
  }
}

std::optional<Command> CommandProcessor::Lookup(std::uint16_t word) const {
  KeySet::Lookup found = keys_->Find(KeySequence(word).view());
  if (found.match == KeySet::Match::Full) return found.command;
  return std::nullopt;
}

std::optional<Command> CommandProcessor::Translate(const CommandInput& input) {
  switch (input.kind) {
    case CommandInput::Kind::Key: return TranslateKey(input.word);
    case CommandInput::Kind::ButtonDown: {
      pending_ = KeySequence();
      lastKey_ = input.word;
      lastFromKey_ = false;
      if (std::optional<Command> c = Lookup(input.word)) return c;
      if (std::optional<Command> c = Lookup(MousePressed)) return c;
      return CmdMousePressed;
    }
    case CommandInput::Kind::ButtonHeld: {
      pending_ = KeySequence();
      lastKey_ = MouseHeld;
      lastFromKey_ = false;
      if (std::optional<Command> c = Lookup(MouseHeld)) return c;
      return CmdMouseMoved;
    }
    case CommandInput::Kind::ButtonUp: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Command> CommandProcessor::TranslateKey(std::uint16_t keyWord) {
  lastKey_ = keyWord;
  lastFromKey_ = true;
  const bool waited = pending_.size != 0;
  KeySequence seq = pending_;
  seq.Append(BytesOfKey(keyWord));
  pending_ = KeySequence();
  KeySet::Lookup found = keys_->Find(seq.view());
  if (found.match == KeySet::Match::Full) return found.command;
  if (found.match == KeySet::Match::Prefix) {
    pending_ = seq;
    return std::nullopt;
  }
  if (waited) return std::nullopt;  // the pair matches nothing: both keys are dropped
  if ((keyWord & 0xFF) >= 0x20) return CmdChar;
  unbound_ = true;
  return std::nullopt;
}

}  // namespace kit
