/*
 * Builds ZIP archives and deflate streams byte by byte, so that tests can choose field values a
 * normal packer would not write. ZipBuilder::Build writes the local entries first, notes where
 * each begins, and then writes the central directory and the end record that refer back to them.
 * DeflateWriter collects bits into bytes, and its methods return the writer so that calls can be
 * chained. CanonicalCodes turns code lengths into the values that Code writes.
 */
#include "archive_writers/zip_builder.h"

#include "archive/zip/crc32.h"

namespace archive_test {

// CRC-32 starts with all bits set and is inverted at the end. The update function does neither, so
// both are done here.
std::uint32_t Crc32Of(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  archive::Crc32Update(crc, bytes.data(), bytes.size());
  return ~crc;
}

void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(s, static_cast<std::uint16_t>(v >> 16));
}

BuiltMember Stored(const std::string& name, const std::string& bytes) {
  BuiltMember m;
  m.name = name;
  m.data = bytes;
  m.crc = Crc32Of(bytes);
  m.size = static_cast<std::uint32_t>(bytes.size());
  return m;
}

std::string ZipBuilder::Build() const {
  std::string out;
  std::vector<std::uint32_t> offsets;
  for (const auto& m : members) {
    // The central directory needs this offset later, so it is taken before the entry's first byte
    // is written.
    offsets.push_back(static_cast<std::uint32_t>(out.size()));
    // A separate local name makes the two headers disagree. The central directory keeps m.name.
    const std::string& lname = m.localName.empty() ? m.name : m.localName;
    Put32(out, 0x04034B50);
    Put16(out, m.version);
    Put16(out, m.flags);
    Put16(out, m.method);
    Put16(out, m.time);
    Put16(out, m.date);
    Put32(out, m.crc);
    Put32(out, static_cast<std::uint32_t>(m.data.size()));
    Put32(out, m.size);
    Put16(out, static_cast<std::uint16_t>(lname.size()));
    Put16(out, static_cast<std::uint16_t>(m.extra.size()));
    out += lname;
    out += m.extra;
    out += m.data;
  }
  const std::uint32_t central = static_cast<std::uint32_t>(out.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto& m = members[i];
    Put32(out, 0x02014B50);
    Put16(out, 20);
    Put16(out, m.version);
    Put16(out, m.flags);
    Put16(out, m.method);
    Put16(out, m.time);
    Put16(out, m.date);
    Put32(out, m.crc);
    // Only the central header takes the replaced size. The local one above keeps the real length
    // of the data.
    Put32(out, m.centralCompressedSize >= 0 ? static_cast<std::uint32_t>(m.centralCompressedSize)
                                            : static_cast<std::uint32_t>(m.data.size()));
    Put32(out, m.size);
    Put16(out, static_cast<std::uint16_t>(m.name.size()));
    Put16(out, static_cast<std::uint16_t>(m.extra.size()));
    Put16(out, static_cast<std::uint16_t>(m.comment.size()));
    Put16(out, 0);
    Put16(out, 0);
    Put32(out, m.externalAttributes);
    Put32(out, offsets[i]);
    out += m.name;
    out += m.extra;
    out += m.comment;
  }
  // Measured before beforeEnd is added, so those extra bytes lie between directory and end record
  // without being counted.
  const std::uint32_t centralSize = static_cast<std::uint32_t>(out.size() - central);
  out += beforeEnd;
  Put32(out, 0x06054B50);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<std::uint16_t>(members.size()));
  Put16(out, static_cast<std::uint16_t>(members.size()));
  Put32(out, centralSize);
  Put32(out, central);
  Put16(out, static_cast<std::uint16_t>(comment.size()));
  out += comment;
  return out;
}

// Deflate fills each byte from its lowest bit. On an empty writer, Bits(1, 1).Bits(2, 2) leaves
// 101 in binary.
DeflateWriter& DeflateWriter::Bits(std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) {
    acc_ |= ((value >> i) & 1u) << fill_;
    if (++fill_ == 8) {
      out_ += static_cast<char>(acc_);
      acc_ = 0;
      fill_ = 0;
    }
  }
  return *this;
}

// Huffman codes go out highest bit first, the reverse of Bits, hence one call per bit.
DeflateWriter& DeflateWriter::Code(std::uint32_t code, int length) {
  for (int i = length - 1; i >= 0; --i) Bits((code >> i) & 1u, 1);
  return *this;
}

// The fixed code of RFC 1951: 'A' (65) is 0x71 in 8 bits, 144 is 0x190 in 9, and the end mark 256
// is seven zero bits.
DeflateWriter& DeflateWriter::FixedLiteral(int s) {
  if (s < 144) return Code(0x30 + static_cast<std::uint32_t>(s), 8);
  if (s < 256) return Code(0x190 + static_cast<std::uint32_t>(s - 144), 9);
  if (s < 280) return Code(static_cast<std::uint32_t>(s - 256), 7);
  return Code(0xC0 + static_cast<std::uint32_t>(s - 280), 8);
}

DeflateWriter& DeflateWriter::DynamicHeader(bool final, int nl, int nd,
                                            const std::vector<int>& cl) {
  Bits(final, 1).Bits(2, 2);
  Bits(static_cast<std::uint32_t>(nl - 257), 5).Bits(static_cast<std::uint32_t>(nd - 1), 5);
  // All 19 lengths are sent, even zeros at the end. cl is indexed by symbol, and each value must
  // fit in 3 bits.
  Bits(19 - 4, 4);
  for (int s : kCodeLengthOrder)
    Bits(static_cast<std::uint32_t>(cl[static_cast<std::size_t>(s)]), 3);
  return *this;
}

DeflateWriter& DeflateWriter::Align() {
  if (fill_) Bits(0, 8 - fill_);
  return *this;
}

// Only pads and appends: the length fields of a stored block must be part of bytes.
DeflateWriter& DeflateWriter::Raw(const std::string& bytes) {
  Align();
  out_ += bytes;
  return *this;
}

std::string DeflateWriter::Finish() {
  Align();
  return out_;
}

// Lengths {2, 1, 3, 3} give first codes 0, 2 and 6 for lengths 1 to 3, and so the codes 10, 0, 110
// and 111 in binary. Symbols of equal length are numbered in order.
std::vector<std::uint32_t> CanonicalCodes(const std::vector<int>& lengths) {
  int maxLen = 0;
  for (int l : lengths) maxLen = std::max(maxLen, l);
  std::vector<int> count(static_cast<std::size_t>(maxLen) + 1, 0);
  for (int l : lengths) {
    if (l) ++count[static_cast<std::size_t>(l)];
  }
  std::vector<std::uint32_t> next(static_cast<std::size_t>(maxLen) + 2, 0);
  std::uint32_t code = 0;
  for (int len = 1; len <= maxLen; ++len) {
    code = (code + static_cast<std::uint32_t>(count[static_cast<std::size_t>(len) - 1])) << 1;
    next[static_cast<std::size_t>(len)] = code;
  }
  std::vector<std::uint32_t> codes(lengths.size(), 0);
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    // An unused symbol keeps 0, which is also a valid code, so callers must go by the length.
    if (lengths[i]) codes[i] = next[static_cast<std::size_t>(lengths[i])]++;
  }
  return codes;
}

}  // namespace archive_test
