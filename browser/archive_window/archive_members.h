// The members of the open archive as the window shows them: one compact
// record per entry of the listing, built when the archive opens, whichever
// kind it is. The list lines, the panel, the search, the marking and the
// extraction's choice read these records instead of the engine's nodes;
// member n is reached in one step instead of n - 1 links.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "archive/lzh/lzh_entry_list.h"
#include "archive/zip/zip_directory.h"
#include "support/file_helpers.h"

namespace browser {

class ArchiveMember {
 public:
  // The heap charge of one record as the system lays it out: a far pointer
  // to the node, both sizes, CRC, date, time, attributes and the flags.
  static constexpr std::size_t kRecordCharge = 4 + 4 + 4 + 2 + 2 + 2 + 1 + 1;

  ArchiveMember() = default;
  static ArchiveMember Of(const archive::ZipEntry& entry);
  static ArchiveMember Of(const archive::LzhEntry& entry);

  // The stored name ('/' kept, cut to 79).
  std::string_view Name() const {
    return (flags_ & kLzh) ? lzh_->header.name.view() : zip_->name.view();
  }
  std::uint32_t PackedSize() const { return packed_; }
  std::uint32_t OriginalSize() const { return original_; }
  // The checksum's low 16 bits: the CRC-16, or the low half of the CRC-32.
  std::uint16_t Crc() const { return crc_; }
  std::uint16_t Date() const { return date_; }  // MS-DOS packed
  std::uint16_t Time() const { return time_; }
  // The DOS attribute byte (of a ZIP entry the external attributes' low byte).
  std::uint8_t Attributes() const { return attr_; }
  // The kind as the extraction and the search tell members apart: a ZIP
  // entry by its attributes, every LZH member a file.
  support::AttrKind Kind() const { return static_cast<support::AttrKind>(flags_ & kKindMask); }
  // Listed as a directory (a protected line): a ZIP directory entry, or an
  // LZH member that stands for a directory.
  bool ListedAsDirectory() const { return (flags_ & kDirectoryLine) != 0; }

  // The engine's node; null when the member is of the other kind.
  const archive::ZipEntry* Zip() const { return (flags_ & kLzh) ? nullptr : zip_; }
  const archive::LzhEntry* Lzh() const { return (flags_ & kLzh) ? lzh_ : nullptr; }

 private:
  static constexpr std::uint8_t kKindMask = 0x03;  // a support::AttrKind
  static constexpr std::uint8_t kDirectoryLine = 0x04;
  static constexpr std::uint8_t kLzh = 0x08;

  union {
    const archive::ZipEntry* zip_ = nullptr;
    const archive::LzhEntry* lzh_;
  };
  std::uint32_t packed_ = 0;
  std::uint32_t original_ = 0;
  std::uint16_t crc_ = 0;
  std::uint16_t date_ = 0;
  std::uint16_t time_ = 0;
  std::uint8_t attr_ = 0;
  std::uint8_t flags_ = 0;
};

// The records of one listing, in list order, in blocks of a fixed number
// of records: a block fits one 64K segment, the records never move once
// made, and member n is found through the block table in one step.
class ArchiveMembers {
 public:
  static constexpr std::uint32_t kBlockShift = 11;
  static constexpr std::uint32_t kBlockRecords = 1u << kBlockShift;
  // The heap charge of a block table slot: a far pointer.
  static constexpr std::size_t kSlotCharge = 4;

  ArchiveMembers() = default;
  ArchiveMembers(const ArchiveMembers&) = delete;
  ArchiveMembers& operator=(const ArchiveMembers&) = delete;
  ~ArchiveMembers() { Clear(); }

  // Appends a record; false (records unchanged) when the heap refuses the
  // room for it.
  bool Append(const ArchiveMember& member);
  void Clear();
  std::uint32_t Count() const { return count_; }

  // Member n (from 1); null outside 1..Count().
  const ArchiveMember* At(std::uint32_t n) const {
    if (n == 0 || n > count_) return nullptr;
    --n;
    return &blocks_[n >> kBlockShift][n & (kBlockRecords - 1)];
  }

 private:
  bool AddBlock();

  ArchiveMember** blocks_ = nullptr;  // tableRoom_ slots, blockCount_ of them used
  std::uint32_t tableRoom_ = 0;
  std::uint32_t blockCount_ = 0;
  std::uint32_t count_ = 0;
};

}  // namespace browser
