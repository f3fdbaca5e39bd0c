// Arbitrary bytes as -lh5- data: the first two bytes give the original size
// (up to 64 KB), the rest is the packed stream, decoded from memory. The
// same bytes also go through the compressor and back, which must give them
// again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "archive/archive_error.h"
#include "archive/lzh/lh5_decoder.h"
#include "archive/lzh/lh5_encoder.h"
#include "archive/lzh/lh5_io.h"
#include "archive/lzh/lh5_work.h"
#include "archive/lzh/lzh_member.h"
#include "archive_writers/lh5_bytes_io.h"
#include "base/heap.h"

namespace {

std::string Decode(const std::uint8_t* data, std::size_t size, std::uint32_t originalSize) {
  using namespace archive;
  if (!Lh5AllocWork(0)) std::abort();
  Lh5OutputLeft = originalSize;
  Lh5OriginalSize = originalSize;
  Lh5PackedLeft = static_cast<std::int64_t>(size);
  Lh5InPos = 1;
  Lh5InCount = 0;
  Lh5InEnd = false;
  lh5_test::BytesIo io({reinterpret_cast<const char*>(data), size});
  Lh5Decode(io);
  Lh5FreeWork(0);
  // An early end or a result at most one match longer than asked.
  if (ArchiveError == 0 && (io.out.size() < originalSize || io.out.size() > originalSize + 255u))
    std::abort();
  return io.out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace archive;
  if (size >= 2) Decode(data + 2, size - 2, data[0] | (data[1] << 8));

  if (!Lh5AllocWork(1)) std::abort();
  std::uint8_t* out = nullptr;
  if (!base::GetMemChecked(out, 4096)) std::abort();
  LzhOutBuffer = out;
  Lh5PackOutPos = 1;
  Lh5PackedLeft = 1 << 30;
  Lh5OriginalSize = static_cast<std::uint32_t>(size);
  lh5_test::BytesIo in({reinterpret_cast<const char*>(data), size});
  Lh5Encode(in);
  std::string packed = in.out + std::string(reinterpret_cast<char*>(out), Lh5PackOutPos - 1);
  base::FreeMemChecked(out, 4096);
  LzhOutBuffer = nullptr;
  Lh5FreeWork(1);
  if (ArchiveError != 0) std::abort();
  const std::string back = Decode(reinterpret_cast<const std::uint8_t*>(packed.data()),
                                  packed.size(), static_cast<std::uint32_t>(size));
  if (ArchiveError != 0 || back.size() != size || std::memcmp(back.data(), data, size) != 0)
    std::abort();
  return 0;
}
