// The member header of an LZH archive in memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/byte_string.h"

namespace archive {

// One header as read, filled with zeros before every read. The name holds
// the directory of the directory extended header followed by the header's
// own name, cut to 79 characters. The kept extended headers' sizes and types
// stay 0 when the member has none of them.
struct LzhHeader {
  std::uint8_t headerSize = 0;  // bytes of the base header after its first two
  std::uint8_t checksum = 0;
  char method[5] = {};           // "-lh0-", "-lh1-", "-lh5-", ...
  std::uint32_t packedSize = 0;  // level 1: extended headers included
  std::uint32_t originalSize = 0;
  std::uint16_t time = 0;  // MS-DOS packed
  std::uint16_t date = 0;
  std::uint8_t attribute = 0;
  std::uint8_t level = 0;
  base::PathString name;
  std::uint16_t crc = 0;  // CRC-16 of the original data
  std::uint8_t osId = 0;
  struct {
    std::uint16_t size = 0;
    std::uint8_t type = 0;
    base::PathString directory;  // 0xFF replaced by '\'
  } dirHeader;
  struct {
    std::uint16_t size = 0;
    std::uint8_t type = 0;
    std::uint16_t attribute = 0;
  } attrHeader;
  struct {
    std::uint16_t size = 0;
    std::uint8_t type = 0;
    base::PathString fileName;  // the member's name when the base header's is empty
  } nameHeader;
  struct {
    std::uint16_t size = 0;
    std::uint8_t type = 0;
    std::uint16_t headerCrc = 0;  // never checked
  } commonHeader;
  std::uint16_t nextExtSize = 0;  // 0 after a complete read
  // The length of directory and name together before the cut to 79: a
  // longer name cannot be written under its own name.
  std::uint16_t fullNameLength = 0;
};

// Extended-header types that are kept; every other type is read over.
inline constexpr std::uint8_t LzhExtCommon = 0x00;
inline constexpr std::uint8_t LzhExtFileName = 0x01;
inline constexpr std::uint8_t LzhExtDirectory = 0x02;
inline constexpr std::uint8_t LzhExtAttribute = 0x40;

// The method character: the 4th of the id ('0', '1', '5', ...).
inline char LzhMethodChar(const LzhHeader& h) { return h.method[3]; }

// True when the member has a file name of its own, from its base header or
// its file-name extended header (read by LzhReadHeader): the whole name is
// longer than the directory in front of it.
inline bool LzhHasFileName(const LzhHeader& h) {
  const std::size_t dir = h.dirHeader.size >= 3 ? h.dirHeader.size - 3u : 0;
  return h.fullNameLength > dir;
}

}  // namespace archive
