// The -lh5- coder's two ends over memory: reads a byte range in the blocks
// the coder asks for and appends what it writes to a string. No progress.
// Shared by the benchmarks, the fuzz targets and the demo tree's maker.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "archive/lzh/lh5_io.h"

namespace lh5_test {

class BytesIo : public archive::Lh5Io {
 public:
  // The bytes must outlive the object.
  explicit BytesIo(std::string_view in) : in_(in) {}

  std::uint16_t Read(std::uint8_t* buf, std::uint16_t n, std::uint16_t& got, bool& atEnd) override {
    const std::size_t left = in_.size() - pos_;
    got = static_cast<std::uint16_t>(left < n ? left : n);
    if (got) std::memcpy(buf, in_.data() + pos_, got);
    pos_ += got;
    atEnd = pos_ == in_.size();
    return 0;
  }
  std::uint16_t Write(const std::uint8_t* buf, std::uint16_t n, std::uint16_t& put) override {
    out.append(reinterpret_cast<const char*>(buf), n);
    put = n;
    return 0;
  }
  bool HasProgress() const override { return false; }
  bool Progress(std::int32_t, std::int32_t) override { return true; }

  std::string out;

 private:
  std::string_view in_;
  std::size_t pos_ = 0;
};

}  // namespace lh5_test
