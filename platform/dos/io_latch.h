// A code kept from the first failing call until it is taken, for passages
// that read a pending code after several calls.
#pragma once

#include "dos/codes.h"

namespace dos {

// Keeps the first non-zero code until it is taken.
class IoLatch {
 public:
  // Records c unless a code is already held; returns c.
  Code Note(Code c) {
    if (code_ == kOk) code_ = c;
    return c;
  }
  Code Peek() const { return code_; }
  Code Take() {
    Code c = code_;
    code_ = kOk;
    return c;
  }

 private:
  Code code_ = kOk;
};

}  // namespace dos
