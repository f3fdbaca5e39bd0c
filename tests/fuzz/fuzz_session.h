// A headless kit run for the fuzz targets above the engine: whenever the
// program waits for input and the script is empty, the next of the given
// answer keys is pressed (Esc when none are given), so no dialog waits
// forever and no input runs the script dry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "kit/input/keyboard.h"
#include "scaffold/headless_session.h"

namespace fuzz_support {

class AnsweringSession : public kit::HeadlessSession {
 public:
  // One session serves a whole fuzzing run: no limits on time or polls.
  AnsweringSession()
      : HeadlessSession({}, {std::numeric_limits<std::int64_t>::max(),
                             std::numeric_limits<std::uint64_t>::max()}) {}

  // The keys to answer with, in turn, from the next wait on.
  void Answer(std::vector<std::uint16_t> keys) {
    answers_ = std::move(keys);
    next_ = 0;
  }

  std::optional<kit::InputEvent> Poll(kit::Wait wait) override {
    if (wait.kind != kit::Wait::Kind::None && pending() == 0) {
      const std::uint16_t k = answers_.empty() ? kit::KeyEsc : answers_[next_++ % answers_.size()];
      key(k);
    }
    return kit::HeadlessSession::Poll(wait);
  }

 private:
  std::vector<std::uint16_t> answers_;
  std::size_t next_ = 0;
};

}  // namespace fuzz_support
