// Host errno values as DOS codes.
#pragma once

#include "dos/codes.h"

namespace dos {

enum class ErrContext {
  Read,       // reading an open file
  Write,      // writing an open file
  Create,     // creating a file
  CreateNew,  // creating a file that must not exist
  MakeDir,    // making a directory
  Directory,  // a directory component of a path
  Other,      // any other call on a final component
};

// A host may give a DOS code directly; it travels as -(kInjectedCode + code).
inline constexpr int kInjectedCode = 100000;

// err is a positive errno (or kInjectedCode + code).
Code MapErrno(int err, ErrContext ctx);

}  // namespace dos
