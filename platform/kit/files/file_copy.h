// The kit's file copy over a buffer that the caller provides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kit {

// Results of CopyFile: 0 or the step that failed.
enum CopyResult : std::uint8_t {
  CopyOk = 0,
  CopySourceUnreadable = 1,
  CopyDestNotCreatable = 2,
  CopyReadError = 3,
  CopyWriteError = 4,  // also a short write
  CopyTimeNotReadable = 5,
  CopyTimeNotSettable = 6,
  CopyDestNotClosable = 7,
};

// Copies source to dest in blocks of size bytes through buffer: source is
// opened read-only (its attributes read first), dest is created (a device
// name such as "LPT1" opens the device), then dest gets the date, time and
// attributes of source. Both files are closed on every path. Without a
// buffer (null or size 0) nothing is opened and the result is CopyReadError.
std::uint8_t CopyFile(std::string_view source, std::string_view dest, void* buffer,
                      std::size_t size);

}  // namespace kit
