// Builds LZH archives byte by byte for tests that need exact headers:
// members of any method, header level, extended headers and checksum.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lzh_test {

// CRC-16 of LZH data, bit by bit (independent of the engine's tables).
std::uint16_t Crc16(std::string_view data);

// One member header with its packed data. Sizes, CRC and checksum are
// computed unless given.
struct Member {
  std::string method = "-lh0-";
  int level = 0;
  std::string name;
  std::string data;                           // the packed data as stored
  std::optional<std::uint32_t> originalSize;  // default: data size
  std::optional<std::uint16_t> crc;           // default: CRC of data
  std::uint16_t time = 0x6000;                // 12:00:00
  std::uint16_t date = 0x5A21;                // 2025-01-01
  std::uint8_t attribute = 0x20;
  // Level 1: extended headers as type byte + data; sizes are added.
  std::vector<std::string> ext;
  std::optional<std::uint16_t> firstExtSize;  // replaces the computed first size
  int checksumDelta = 0;                      // added to the computed checksum
};

// A member with the given name, packed data and header level.
Member Stored(std::string name, std::string data, int level = 0);

std::string Header(const Member& m);  // the header alone
std::string Build(const std::vector<Member>& members, bool endMark = true);

}  // namespace lzh_test
