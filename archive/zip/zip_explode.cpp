#include "archive/zip/zip_explode.h"

#include "archive/zip/shannon_fano.h"

namespace archive {

namespace {

constexpr std::uint16_t kLiteralCount = 256;
constexpr std::uint16_t kLengthCount = 64;
constexpr std::uint16_t kDistanceCount = 64;
constexpr std::uint8_t kLongLength = 63;  // followed by 8 more length bits

struct ImplodeTrees {
  SfTree literal;
  SfTree length;
  SfTree distance;
  bool hasLiteral = false;

  // Takes the trees' blocks; 8 when the heap refuses one.
  std::uint16_t Take() {
    if (!SfTakeTree(length, kLengthCount) || !SfTakeTree(distance, kDistanceCount))
      return kOldMethodNoMemory;
    if (hasLiteral && !SfTakeTree(literal, kLiteralCount)) return kOldMethodNoMemory;
    return 0;
  }
  void GiveBack() {
    SfGiveBackTree(literal);
    SfGiveBackTree(distance);
    SfGiveBackTree(length);
  }
  // The trees stand in the stream as literal (when present), length, distance.
  std::uint16_t Build(OldMethodStream& in) {
    std::uint16_t code = hasLiteral ? SfBuildTree(literal, in) : 0;
    if (code == 0) code = SfBuildTree(length, in);
    if (code == 0) code = SfBuildTree(distance, in);
    return code;
  }
};

void Decode(OldMethodStream& in, const ImplodeTrees& trees, std::uint16_t flags,
            std::int32_t size) {
  const std::uint8_t lowBits = (flags & kImplode8KDictionary) ? 7 : 6;
  const std::int32_t minLength = trees.hasLiteral ? 3 : 2;
  while (!in.InputEnded() && in.OutTotal() < size) {
    if (in.GetBits(1) == 1) {
      in.PutByte(trees.hasLiteral ? SfDecode(trees.literal, in)
                                  : static_cast<std::uint8_t>(in.GetBits(8)));
      continue;
    }
    std::int32_t low = in.GetBits(lowBits);
    std::int32_t distance = (SfDecode(trees.distance, in) << lowBits) | low;
    std::int32_t length = SfDecode(trees.length, in);
    if (length == kLongLength) length += in.GetBits(8);
    length += minLength;
    CopyBackReference(in, distance + 1, length);
  }
}

}  // namespace

std::uint16_t ExplodeStream(OldMethodStream& in, std::uint16_t flags, std::int32_t size) {
  ImplodeTrees trees;
  trees.hasLiteral = (flags & kImplodeLiteralTree) != 0;
  std::uint16_t result = trees.Take();
  if (result == 0) result = trees.Build(in);
  if (result == 0) Decode(in, trees, flags, size);
  trees.GiveBack();
  return result;
}

}  // namespace archive
