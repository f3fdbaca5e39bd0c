#include "archive/zip/shannon_fano.h"

#include <cstring>

#include "base/heap.h"

namespace archive {

namespace {

bool Before(const SfEntry& a, const SfEntry& b) {
  return a.bitLength != b.bitLength ? a.bitLength < b.bitLength : a.value < b.value;
}

// Finds where each bit length's run lies in the sorted entries.
void IndexRuns(SfTree& tree) {
  for (int len = 0; len <= kSfMaxBits; ++len) tree.runStart[len] = tree.runEnd[len] = 0;
  tree.maxLength = 0;
  for (std::uint16_t i = 0; i < tree.count; ++i) {
    std::uint8_t len = tree.entry[i].bitLength;
    if (i == 0 || len != tree.entry[i - 1].bitLength) tree.runStart[len] = i;
    tree.runEnd[len] = static_cast<std::uint16_t>(i + 1);
    if (len > tree.maxLength) tree.maxLength = len;
  }
}

// A tree's block is its 16-bit entry count followed by the entries.
std::size_t TreeBlockSize(std::uint16_t count) { return 2 + std::size_t{count} * sizeof(SfEntry); }

}  // namespace

bool SfTakeTree(SfTree& tree, std::uint16_t count) {
  tree.count = count;
  tree.entry = nullptr;
  void* block = nullptr;
  if (!base::GetMemChecked(block, TreeBlockSize(count), "SfTree")) return false;
  std::memcpy(block, &count, 2);
  tree.entry = reinterpret_cast<SfEntry*>(static_cast<char*>(block) + 2);
  return true;
}

void SfGiveBackTree(SfTree& tree) {
  if (!tree.entry) return;
  void* block = reinterpret_cast<char*>(tree.entry) - 2;
  base::FreeMemChecked(block, TreeBlockSize(tree.count));
  tree.entry = nullptr;
}

std::uint16_t SfReadLengths(SfTree& tree, OldMethodStream& in) {
  std::memset(tree.entry, 0, std::size_t{tree.count} * sizeof(SfEntry));
  for (std::uint16_t i = 0; i < tree.count; ++i) tree.entry[i].value = static_cast<std::uint8_t>(i);
  std::uint32_t k = 0;
  std::uint32_t bytes = in.GetBits(8) + 1u;
  for (; bytes > 0; --bytes) {
    std::uint16_t b = in.GetBits(8);
    std::uint8_t len = static_cast<std::uint8_t>((b & 0x0F) + 1);
    std::uint32_t repeat = (b >> 4) + 1u;
    if (k + repeat > tree.count) return kOldMethodBadData;
    for (; repeat > 0; --repeat) tree.entry[k++].bitLength = len;
  }
  return 0;
}

void SfSortTree(SfTree& tree) {
  // A diminishing-gap exchange sort; each gap's pass repeats until it
  // exchanges nothing.
  for (std::uint16_t gap = tree.count / 2; gap > 0; gap /= 2) {
    bool exchanged = true;
    while (exchanged) {
      exchanged = false;
      for (std::uint16_t i = 0; i + gap < tree.count; ++i) {
        SfEntry& a = tree.entry[i];
        SfEntry& b = tree.entry[i + gap];
        if (Before(b, a)) {
          SfEntry t = a;
          a = b;
          b = t;
          exchanged = true;
        }
      }
    }
  }
}

void SfGenerateCodes(SfTree& tree) {
  std::uint16_t code = 0;
  std::uint16_t increment = 0;
  std::uint8_t lastLength = 0;
  for (std::uint16_t i = tree.count; i-- > 0;) {
    code = static_cast<std::uint16_t>(code + increment);
    if (tree.entry[i].bitLength != lastLength) {
      lastLength = tree.entry[i].bitLength;
      increment = static_cast<std::uint16_t>((1u << (16 - lastLength)) & 0xFFFF);
    }
    tree.entry[i].code = code;
  }
}

std::uint16_t SfBuildTree(SfTree& tree, OldMethodStream& in) {
  if (std::uint16_t code = SfReadLengths(tree, in); code != 0) return code;
  SfSortTree(tree);
  SfGenerateCodes(tree);
  for (std::uint16_t i = 0; i < tree.count; ++i)
    tree.entry[i].code = SfReverse16(tree.entry[i].code);
  IndexRuns(tree);
  return 0;
}

std::uint8_t SfDecode(const SfTree& tree, OldMethodStream& in) {
  // The codes of one bit length L were given from the run's last entry
  // backwards in steps of 2^(16-L), so instead of comparing every entry the
  // index of the first match follows from the bits read. `read` holds the
  // bits in reading order from bit 15 down, i.e. the code before reversal.
  std::uint16_t read = 0;
  for (std::uint8_t len = 1; len <= tree.maxLength; ++len) {
    read = static_cast<std::uint16_t>(read | (in.GetBits(1) << (16 - len)));
    std::uint16_t start = tree.runStart[len];
    std::uint16_t end = tree.runEnd[len];
    if (start == end) continue;
    std::uint16_t lastCode = SfReverse16(tree.entry[end - 1].code);
    std::uint32_t stepBits = 16u - len;
    if ((lastCode & ((1u << stepBits) - 1)) != 0) continue;  // no code of this run fits
    std::uint32_t t = ((static_cast<std::uint32_t>(read) - lastCode) & 0xFFFF) >> stepBits;
    std::uint32_t size = static_cast<std::uint32_t>(end - start);
    if (t >= size) continue;
    // Codes repeat every 2^len entries of a run; the first entry in sorted
    // order is the one furthest back from the run's end.
    t += ((size - 1 - t) >> len) << len;
    return tree.entry[end - 1 - t].value;
  }
  return 0;
}

}  // namespace archive
