// Commands queued as if typed, and keystrokes queued as an answer to a
// prompt. A processor hands queued commands out before any key, as the
// commands themselves (no key-set lookup).
#pragma once

#include <deque>

#include "base/byte_string.h"
#include "kit/input/command_numbers.h"

namespace kit {

class CommandQueue {
 public:
  void Stuff(Command command) { commands_.push_back(command); }
  bool Empty() const { return commands_.empty(); }
  Command Take() {
    Command c = commands_.front();
    commands_.pop_front();
    return c;
  }
  void Clear() { commands_.clear(); }

  // An answer waiting for the next prompt. Nothing in the program queues one.
  void StuffAnswer(std::string_view text) {
    answer_ = text;
    hasAnswer_ = true;
  }
  bool HasAnswer() const { return hasAnswer_; }
  base::String255 TakeAnswer() {
    base::String255 a = answer_;
    answer_.clear();
    hasAnswer_ = false;
    return a;
  }

 private:
  std::deque<Command> commands_;
  base::String255 answer_;
  bool hasAnswer_ = false;
};

}  // namespace kit
