#include "archive/zip/zip_unreduce.h"

#include <cstddef>
#include <cstring>

#include "base/heap.h"

namespace archive {

namespace {

constexpr std::size_t kSetSize = 33;  // a count and up to 32 followers
constexpr std::size_t kSetsSize = 256 * kSetSize;
constexpr std::uint8_t kMaxFollowers = 32;
constexpr std::uint8_t kRunMark = 0x90;

// The bytes after the follower-set step are a plain byte stream with one
// escape: kRunMark starts a back reference (kRunMark 0 is the byte 0x90
// itself). A reference is the byte V, whose low 8 - factor bits hold the
// length - 3 (all ones: one more byte adds to it) and whose high bits, with
// the last byte, the distance - 1.
enum class ReduceState : std::uint8_t {
  Literal,       // a byte, or kRunMark
  AfterMark,     // 0 for the byte 0x90, else V
  LengthByte,    // the length's extra byte
  DistanceByte,  // the distance's low byte; then the copy
};

// Bits of an index into a follower set of count entries: enough for
// count - 1, at least 1.
std::uint8_t IndexBits(std::uint8_t count) {
  std::uint8_t bits = 1;
  while ((1u << bits) < count) ++bits;
  return bits;
}

std::uint16_t ReadFollowerSets(OldMethodStream& in, std::uint8_t* sets) {
  for (int x = 255; x >= 0; --x) {
    std::uint8_t* set = sets + x * kSetSize;
    std::uint8_t count = static_cast<std::uint8_t>(in.GetBits(6));
    if (count > kMaxFollowers) return kOldMethodBadData;
    set[0] = count;
    for (std::uint8_t i = 1; i <= count; ++i) set[i] = static_cast<std::uint8_t>(in.GetBits(8));
  }
  return 0;
}

std::uint16_t Decode(OldMethodStream& in, std::uint8_t* sets, std::uint8_t factor,
                     std::int32_t size) {
  std::memset(sets, 0, kSetsSize);
  if (std::uint16_t code = ReadFollowerSets(in, sets); code != 0) return code;

  const std::uint8_t mask = static_cast<std::uint8_t>(0xFF >> factor);
  const std::uint8_t highShift = static_cast<std::uint8_t>(8 - factor);
  std::uint8_t last = 0;
  ReduceState state = ReduceState::Literal;
  std::uint8_t v = 0;
  std::int32_t length = 0;
  while (!in.InputEnded() && in.OutTotal() < size) {
    const std::uint8_t* set = sets + last * kSetSize;
    std::uint8_t count = set[0];
    if (count == 0 || in.GetBits(1) == 1)
      last = static_cast<std::uint8_t>(in.GetBits(8));
    else
      last = set[1 + in.GetBits(IndexBits(count))];
    if (in.InputEnded()) break;

    const std::uint8_t c = last;
    switch (state) {
      case ReduceState::Literal:
        if (c != kRunMark)
          in.PutByte(c);
        else
          state = ReduceState::AfterMark;
        break;
      case ReduceState::AfterMark:
        if (c == 0) {
          in.PutByte(kRunMark);
          state = ReduceState::Literal;
        } else {
          v = c;
          length = v & mask;
          state = length == mask ? ReduceState::LengthByte : ReduceState::DistanceByte;
        }
        break;
      case ReduceState::LengthByte:
        length += c;
        state = ReduceState::DistanceByte;
        break;
      case ReduceState::DistanceByte: {
        std::int32_t distance = (v >> highShift) * 256 + c + 1;
        CopyBackReference(in, distance, length + 3);
        state = ReduceState::Literal;
        break;
      }
    }
  }
  return 0;
}

}  // namespace

std::uint16_t UnreduceStream(OldMethodStream& in, std::uint8_t factor, std::int32_t size) {
  std::uint8_t* sets = nullptr;
  if (!base::GetMemChecked(sets, kSetsSize, "follower sets")) return kOldMethodNoMemory;
  std::uint16_t result = Decode(in, sets, factor, size);
  base::FreeMemChecked(sets, kSetsSize);
  return result;
}

}  // namespace archive
