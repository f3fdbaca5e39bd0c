// DOS result codes. Every call of the layer returns one; 0 is success.
#pragma once

#include <cstdint>

namespace dos {

using Code = std::uint16_t;

inline constexpr Code kOk = 0;
inline constexpr Code kFileNotFound = 2;
inline constexpr Code kPathNotFound = 3;
inline constexpr Code kTooManyOpenFiles = 4;
inline constexpr Code kAccessDenied = 5;
inline constexpr Code kInvalidAccess = 12;
inline constexpr Code kInvalidDrive = 15;
inline constexpr Code kNoMoreFiles = 18;
inline constexpr Code kFileExists = 80;
inline constexpr Code kReadShort = 100;   // a read delivered fewer bytes than asked
inline constexpr Code kWriteShort = 101;  // a write took fewer bytes than asked (disk full)
inline constexpr Code kFileNotOpen = 103;

// Hardware (critical) errors are 150 plus the critical-error number.
inline constexpr Code Critical(unsigned n) { return static_cast<Code>(150 + n); }
inline constexpr Code kWriteProtected = Critical(0);   // 150
inline constexpr Code kNotReady = Critical(2);         // 152
inline constexpr Code kWriteFault = Critical(10);      // 160
inline constexpr Code kReadFault = Critical(11);       // 161
inline constexpr Code kGeneralFailure = Critical(12);  // 162

// The console handle refused as print output.
inline constexpr Code kConsoleOutput = 17101;

}  // namespace dos
