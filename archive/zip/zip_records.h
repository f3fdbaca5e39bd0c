// The fixed parts of the three ZIP records, held in the file's order and
// widths, and their little-endian decoding.
#pragma once

#include <cstdint>

namespace archive {

inline constexpr std::uint32_t ZipLocalSignature = 0x04034B50;
inline constexpr std::uint32_t ZipCentralSignature = 0x02014B50;
inline constexpr std::uint32_t ZipEndSignature = 0x06054B50;

// The 42 bytes after a central header's signature.
struct ZipCentralHeader {
  std::uint16_t versionMadeBy = 0;
  std::uint16_t versionNeeded = 0;  // low byte: version x 10
  std::uint16_t flags = 0;          // bit 0: encrypted
  std::uint16_t method = 0;
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  std::uint32_t crc32 = 0;
  std::uint32_t compressedSize = 0;
  std::uint32_t uncompressedSize = 0;
  std::uint16_t nameLength = 0;
  std::uint16_t extraLength = 0;
  std::uint16_t commentLength = 0;
  std::uint16_t diskNumberStart = 0;
  std::uint16_t internalAttributes = 0;
  std::uint32_t externalAttributes = 0;  // low byte: MS-DOS attributes
  std::uint32_t localHeaderOffset = 0;
};
inline constexpr std::size_t ZipCentralHeaderSize = 42;

// The 26 bytes after a local header's signature.
struct ZipLocalHeader {
  std::uint16_t versionNeeded = 0;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  std::uint32_t crc32 = 0;
  std::uint32_t compressedSize = 0;
  std::uint32_t uncompressedSize = 0;
  std::uint16_t nameLength = 0;
  std::uint16_t extraLength = 0;
};
inline constexpr std::size_t ZipLocalHeaderSize = 26;

// The 18 bytes after the end record's signature.
struct ZipEndRecord {
  std::uint16_t diskNumber = 0;
  std::uint16_t centralDisk = 0;
  std::uint16_t entriesOnDisk = 0;
  std::uint16_t entriesTotal = 0;
  std::uint32_t centralSize = 0;
  std::uint32_t centralOffset = 0;
  std::uint16_t commentLength = 0;
};
inline constexpr std::size_t ZipEndRecordSize = 18;

ZipCentralHeader DecodeCentralHeader(const std::uint8_t* p);
ZipLocalHeader DecodeLocalHeader(const std::uint8_t* p);
ZipEndRecord DecodeEndRecord(const std::uint8_t* p);

inline std::uint16_t Le16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
inline std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

}  // namespace archive
