#include "archive/zip/zip_explode.h"

#include "archive/zip/shannon_fano.h"
#include "archive/zip/shannon_fano_table.h"
#include "archive/zip/zip_member_stream.h"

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

// The trees' decoding tables, for the driver's member stream.
struct ImplodeTables {
  SfTable literal;
  SfTable length;
  SfTable distance;
};

std::uint8_t Value(const SfTree& tree, const SfTable*, OldMethodStream& in) {
  return SfDecode(tree, in);
}
std::uint8_t Value(const SfTree& tree, const SfTable* table, ZipMemberStream& in) {
  return SfDecode(tree, *table, in);
}

template <class Stream>
void Decode(Stream& in, const ImplodeTrees& trees, const ImplodeTables& tables, std::uint16_t flags,
            std::int32_t size) {
  const std::uint8_t lowBits = (flags & kImplode8KDictionary) ? 7 : 6;
  const std::int32_t minLength = trees.hasLiteral ? 3 : 2;
  while (!in.InputEnded() && in.OutTotal() < size) {
    if (in.GetBits(1) == 1) {
      in.PutByte(trees.hasLiteral ? Value(trees.literal, &tables.literal, in)
                                  : static_cast<std::uint8_t>(in.GetBits(8)));
      continue;
    }
    std::int32_t low = in.GetBits(lowBits);
    std::int32_t distance = (Value(trees.distance, &tables.distance, in) << lowBits) | low;
    std::int32_t length = Value(trees.length, &tables.length, in);
    if (length == kLongLength) length += in.GetBits(8);
    length += minLength;
    CopyBack(in, distance + 1, length);
  }
}

}  // namespace

std::uint16_t ExplodeStream(OldMethodStream& in, std::uint16_t flags, std::int32_t size) {
  ImplodeTrees trees;
  trees.hasLiteral = (flags & kImplodeLiteralTree) != 0;
  std::uint16_t result = trees.Take();
  if (result == 0) result = trees.Build(in);
  static const ImplodeTables kUnused{};  // the byte reader decodes without tables
  if (result == 0) Decode(in, trees, kUnused, flags, size);
  trees.GiveBack();
  return result;
}

std::uint16_t ExplodeStream(ZipMemberStream& in, std::uint16_t flags, std::int32_t size) {
  ImplodeTrees trees;
  trees.hasLiteral = (flags & kImplodeLiteralTree) != 0;
  std::uint16_t result = trees.Take();
  if (result == 0) result = trees.Build(in);
  if (result == 0) {
    ImplodeTables tables;
    if (trees.hasLiteral) SfMakeTable(trees.literal, tables.literal);
    SfMakeTable(trees.length, tables.length);
    SfMakeTable(trees.distance, tables.distance);
    Decode(in, trees, tables, flags, size);
  }
  trees.GiveBack();
  return result;
}

}  // namespace archive
