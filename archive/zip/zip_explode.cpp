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

// The same loop on the driver's member stream, with the stream's bits in
// locals: through the stream object they went to memory after every code
// and came back for the next, as the bytes stored into the output could
// have changed them. The stream's own members do everything but the common
// case: a code or bit field that the bits at hand hold.
void DecodeMember(ZipMemberStream& in, const ImplodeTrees& trees, const ImplodeTables& tables,
                  std::uint16_t flags, std::int32_t size) {
  const std::uint8_t lowBits = (flags & kImplode8KDictionary) ? 7 : 6;
  const std::int32_t minLength = trees.hasLiteral ? 3 : 2;
  std::uint64_t bits = 0;
  unsigned ready = 0;
  in.Lend(bits, ready);
  auto getBits = [&](unsigned n) __attribute__((always_inline))->std::uint32_t {
    if (ready < n) {
      in.Restore(bits, ready);
      const std::uint32_t v = in.GetBits(static_cast<std::uint8_t>(n));
      in.Lend(bits, ready);
      return v;
    }
    const auto v = static_cast<std::uint32_t>(bits & ((1u << n) - 1));
    bits >>= n;
    ready -= n;
    return v;
  };
  // A code, as SfDecode reads it.
  auto value = [&](const SfTree& tree, const SfTable& table) __attribute__((always_inline))
                   ->std::uint8_t {
    if (ready < 56) {
      in.Restore(bits, ready);
      in.Ready();
      in.Lend(bits, ready);
    }
    const std::uint16_t e = table.entry[bits & ((1u << kSfTableBits) - 1)];
    const unsigned len = e >> 8;
    if (len != 0 && len <= ready) {
      bits >>= len;
      ready -= len;
      return static_cast<std::uint8_t>(e);
    }
    in.Restore(bits, ready);
    const std::uint8_t v = SfDecode(tree, table, in);
    in.Lend(bits, ready);
    return v;
  };
  while (!ZipInputEnd && ZipOutTotal < size) {
    if (getBits(1) == 1) {
      in.PutByte(trees.hasLiteral ? value(trees.literal, tables.literal)
                                  : static_cast<std::uint8_t>(getBits(8)));
      continue;
    }
    std::int32_t low = static_cast<std::int32_t>(getBits(lowBits));
    std::int32_t distance = (value(trees.distance, tables.distance) << lowBits) | low;
    std::int32_t length = value(trees.length, tables.length);
    if (length == kLongLength) length += static_cast<std::int32_t>(getBits(8));
    length += minLength;
    in.CopyBack(distance + 1, length);
  }
  in.Restore(bits, ready);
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
    DecodeMember(in, trees, tables, flags, size);
  }
  trees.GiveBack();
  return result;
}

}  // namespace archive
