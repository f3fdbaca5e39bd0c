// Where the -lh5- decoder and compressor read their bytes from, write them
// to and report progress to. The LZH extraction binds the archive, the output
// file and the progress handler; tests bind memory.
#pragma once

#include <cstdint>

namespace archive {

class Lh5Io {
 public:
  virtual ~Lh5Io() = default;
  // Reads up to n bytes into buf: got is the count, atEnd tells that nothing
  // follows them. Returns an I/O code (0 on success).
  virtual std::uint16_t Read(std::uint8_t* buf, std::uint16_t n, std::uint16_t& got,
                             bool& atEnd) = 0;
  // Writes n bytes from buf; put is the count taken. Returns an I/O code.
  virtual std::uint16_t Write(const std::uint8_t* buf, std::uint16_t n, std::uint16_t& put) = 0;
  // Whether a progress handler is set; Progress is called only then. False
  // cancels.
  virtual bool HasProgress() const = 0;
  virtual bool Progress(std::int32_t done, std::int32_t total) = 0;
};

}  // namespace archive
