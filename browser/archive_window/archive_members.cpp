/*
 * Turns ZIP and LZH nodes into records of one common form and stores them in blocks that stay put
 * while the collection grows. Append asks AddBlock for room when the last block is full, and Clear
 * gives back memory and heap charge together. The records point into the engine's listing, so
 * names can be read only while that listing exists.
 */
#include "archive_window/archive_members.h"

#include <cstring>
#include <new>

#include "base/heap.h"

namespace browser {
namespace {

// An LZH member that stands for a directory: a -lhd- member, or one whose
// name ends in a separator.
bool IsLzhDirectory(const archive::LzhHeader& header) {
  // Compares exactly five bytes, so the method field needs no terminator.
  if (std::memcmp(header.method, "-lhd-", 5) == 0) return true;
  return !header.name.empty() && (header.name.back() == '\\' || header.name.back() == '/');
}

}  // namespace

ArchiveMember ArchiveMember::Of(const archive::ZipEntry& entry) {
  const archive::ZipCentralHeader& h = entry.header;
  ArchiveMember m;
  m.zip_ = &entry;
  m.packed_ = h.compressedSize;
  m.original_ = h.uncompressedSize;
  // A CRC-32 of 0x12345678 is kept as 0x5678.
  m.crc_ = static_cast<std::uint16_t>(h.crc32 & 0xFFFF);
  m.date_ = h.date;
  m.time_ = h.time;
  m.attr_ = static_cast<std::uint8_t>(h.externalAttributes & 0xFF);
  const support::AttrKind kind = support::EntryKindOfAttr(m.attr_);
  m.flags_ = kind;
  if (kind == support::AttrDirectory) m.flags_ |= kDirectoryLine;
  return m;
}

ArchiveMember ArchiveMember::Of(const archive::LzhEntry& entry) {
  const archive::LzhHeader& h = entry.header;
  ArchiveMember m;
  m.lzh_ = &entry;
  m.packed_ = h.packedSize;
  m.original_ = h.originalSize;
  m.crc_ = h.crc;
  m.date_ = h.date;
  m.time_ = h.time;
  m.attr_ = h.attribute;
  // An LZH directory thus reports AttrFile from Kind() and still true from ListedAsDirectory().
  m.flags_ = support::AttrFile | kLzh;
  if (IsLzhDirectory(h)) m.flags_ |= kDirectoryLine;
  return m;
}

bool ArchiveMembers::AddBlock() {
  if (blockCount_ == tableRoom_) {
    // Room goes 16, 32, 64 and so on; only the added slots are charged, so the charges always sum
    // to tableRoom_ times kSlotCharge.
    const std::uint32_t grown = tableRoom_ ? tableRoom_ * 2 : 16;
    const std::size_t charge = std::size_t(grown - tableRoom_) * kSlotCharge;
    if (!base::ChargeHeap(charge, "entry index")) return false;
    auto** table = new (std::nothrow) ArchiveMember*[grown];
    if (!table) {
      base::ReleaseHeap(charge);
      return false;
    }
    if (blockCount_) std::memcpy(table, blocks_, blockCount_ * sizeof *table);
    delete[] blocks_;
    blocks_ = table;
    tableRoom_ = grown;
  }
  constexpr std::size_t kBlockCharge = kBlockRecords * ArchiveMember::kRecordCharge;
  // One block costs 2048 * 20 = 40960 bytes of charge. If it is refused, a table grown above stays
  // in use and Clear releases it later.
  if (!base::ChargeHeap(kBlockCharge, "entry index")) return false;
  // Raw room: the records are made as they are appended.
  auto* block = static_cast<ArchiveMember*>(
      ::operator new(kBlockRecords * sizeof(ArchiveMember), std::nothrow));
  if (!block) {
    base::ReleaseHeap(kBlockCharge);
    return false;
  }
  blocks_[blockCount_++] = block;
  return true;
}

bool ArchiveMembers::Append(const ArchiveMember& member) {
  if (count_ == blockCount_ * kBlockRecords && !AddBlock()) return false;
  // With 2048 records present, the next one goes to block 1, slot 0.
  new (&blocks_[count_ >> kBlockShift][count_ & (kBlockRecords - 1)]) ArchiveMember(member);
  ++count_;
  return true;
}

void ArchiveMembers::Clear() {
  // Frees raw room without running destructors, which the plain records don't need. The nodes are
  // not touched, so the listing may already be freed.
  for (std::uint32_t b = 0; b < blockCount_; ++b) ::operator delete(blocks_[b]);
  delete[] blocks_;
  base::ReleaseHeap(std::size_t(blockCount_) * kBlockRecords * ArchiveMember::kRecordCharge +
                    std::size_t(tableRoom_) * kSlotCharge);
  blocks_ = nullptr;
  tableRoom_ = blockCount_ = count_ = 0;
}

}  // namespace browser
