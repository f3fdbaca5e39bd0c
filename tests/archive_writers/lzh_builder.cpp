/*
 * Writes LZH members as raw bytes, least significant byte first. Header lays out one member's
 * fields and fills in length and checksum last, and Build joins headers and data. Overrides in
 * Member replace computed values, which allows inconsistent archives.
 */
#include "archive_writers/lzh_builder.h"

namespace lzh_test {

// Starts at 0 and is not inverted at the end, so empty data gives 0.
std::uint16_t Crc16(std::string_view data) {
  std::uint16_t crc = 0;
  for (unsigned char b : data) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

namespace {

void Put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

}  // namespace

Member Stored(std::string name, std::string data, int level) {
  Member m;
  m.name = std::move(name);
  m.data = std::move(data);
  m.level = level;
  return m;
}

std::string Header(const Member& m) {
  std::string ext;
  std::vector<std::uint16_t> sizes;
  for (const std::string& e : m.ext) sizes.push_back(static_cast<std::uint16_t>(e.size() + 2));
  for (std::size_t i = 0; i < m.ext.size(); ++i) {
    ext += m.ext[i];
    // Each extended header ends with the size of the next, the last with 0. Parts of 3 and 5 bytes
    // count as 5 and 7: the base header says 5, the first part 7.
    Put16(ext, i + 1 < sizes.size() ? sizes[i + 1] : 0);
  }
  std::string h(2, '\0');
  h += m.method;
  // At level 1 the packed size includes the extended headers.
  Put32(h, static_cast<std::uint32_t>(m.data.size() + (m.level ? ext.size() : 0)));
  Put32(h, m.originalSize.value_or(static_cast<std::uint32_t>(m.data.size())));
  Put16(h, m.time);
  Put16(h, m.date);
  h += static_cast<char>(m.attribute);
  h += static_cast<char>(m.level);
  h += static_cast<char>(m.name.size());
  h += m.name;
  Put16(h, m.crc.value_or(Crc16(m.data)));
  if (m.level) {
    h += 'M';
    Put16(h, m.firstExtSize.value_or(sizes.empty() ? 0 : sizes[0]));
  }
  // Length and checksum leave out these two bytes and the extended headers, which are therefore
  // appended afterwards.
  h[0] = static_cast<char>(h.size() - 2);
  unsigned sum = 0;
  for (std::size_t i = 2; i < h.size(); ++i) sum += static_cast<unsigned char>(h[i]);
  h[1] = static_cast<char>((sum + m.checksumDelta) & 0xFF);
  if (m.level) h += ext;
  return h;
}

std::string Build(const std::vector<Member>& members, bool endMark) {
  std::string out;
  for (const Member& m : members) out += Header(m) + m.data;
  if (endMark) out += '\0';
  return out;
}

}  // namespace lzh_test
