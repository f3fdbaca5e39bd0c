// A scripted input source for processors: keys and mouse events handed out
// in order; reading past the end fails the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "kit/input/command_input.h"

namespace kit_testing {

class ScriptedInput {
 public:
  ScriptedInput() {
    // The reader captures this, so the script must stay at its address for as long as the reader
    // is installed. The deleted copy operations also rule out moving it.
    kit::SetCommandInputReader([this] {
      // Calling front on an empty deque is undefined, so the check has to come first.
      if (items_.empty()) throw std::runtime_error("script exhausted");
      kit::CommandInput in = items_.front();
      items_.pop_front();
      return in;
    });
  }
  // An empty reader replaces the lambda, which would otherwise point at a destroyed script.
  ~ScriptedInput() { kit::SetCommandInputReader({}); }
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  // Returning the script itself lets events be chained in the order they will be read.
  ScriptedInput& Key(std::uint16_t word) {
    items_.push_back({kit::CommandInput::Kind::Key, word});
    return *this;
  }
  ScriptedInput& Keys(std::initializer_list<std::uint16_t> words) {
    for (std::uint16_t w : words) Key(w);
    return *this;
  }
  ScriptedInput& Down(std::uint16_t buttonWord) {
    items_.push_back({kit::CommandInput::Kind::ButtonDown, buttonWord});
    return *this;
  }
  ScriptedInput& Held() {
    // 0xE700 is also the word kDialtext binds to 253 in the shared key set test, so a held button
    // can be answered by a key binding.
    items_.push_back({kit::CommandInput::Kind::ButtonHeld, 0xE700});
    return *this;
  }
  ScriptedInput& Up() {
    items_.push_back({kit::CommandInput::Kind::ButtonUp, 0});
    return *this;
  }
  std::size_t Remaining() const { return items_.size(); }

 private:
  std::deque<kit::CommandInput> items_;
};

}  // namespace kit_testing
