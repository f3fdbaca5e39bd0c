// Builds ZIP archives byte by byte for tests that need exact records:
// members with any header fields, extra records in the central directory,
// comments of any content.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace archive_test {

std::uint32_t Crc32Of(const std::string& bytes);

struct BuiltMember {
  std::string name;
  std::string data;  // as stored (compressed)
  std::uint16_t method = 0;
  std::uint32_t crc = 0;   // of the uncompressed bytes
  std::uint32_t size = 0;  // uncompressed
  std::uint16_t flags = 0;
  std::uint16_t version = 20;
  std::uint16_t time = 0x6000;  // 12:00:00
  std::uint16_t date = 0x5A21;  // 2025-01-01
  std::uint32_t externalAttributes = 0x20;
  std::string extra;      // extra field of both headers
  std::string comment;    // member comment
  std::string localName;  // name in the local header; empty: the same
  // Overrides of the central header's sizes (for truncated data).
  std::int64_t centralCompressedSize = -1;
};

// A stored member of plain bytes.
BuiltMember Stored(const std::string& name, const std::string& bytes);

struct ZipBuilder {
  std::vector<BuiltMember> members;
  std::string comment;
  // Raw bytes put between the last central header and the end record.
  std::string beforeEnd;
  std::string Build() const;
};

// Little-endian fields.
void Put16(std::string& s, std::uint16_t v);
void Put32(std::string& s, std::uint32_t v);

// The order in which a dynamic block sends its code-length code's lengths.
inline constexpr int kCodeLengthOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                             11, 4,  12, 3, 13, 2, 14, 1, 15};

// Deflate streams written bit by bit.
class DeflateWriter {
 public:
  DeflateWriter& Bits(std::uint32_t value, int count);  // least significant first
  DeflateWriter& Code(std::uint32_t code, int length);  // a Huffman code, first bit highest
  DeflateWriter& FixedLiteral(int symbol);  // literal/length symbol 0..287 of the fixed code
  DeflateWriter& FixedDistance(int symbol) { return Code(static_cast<std::uint32_t>(symbol), 5); }
  // A dynamic block's header up to its code lengths: final flag, type, nl
  // literal/length and nd distance counts, and all 19 lengths cl of the
  // code-length code.
  DeflateWriter& DynamicHeader(bool final, int nl, int nd, const std::vector<int>& cl);
  DeflateWriter& Align();                        // to the next byte boundary
  DeflateWriter& Raw(const std::string& bytes);  // whole bytes (after Align)
  std::string Finish();

 private:
  std::string out_;
  std::uint32_t acc_ = 0;
  int fill_ = 0;
};

// Canonical codes of RFC 1951 for the given lengths (code of symbol i).
std::vector<std::uint32_t> CanonicalCodes(const std::vector<int>& lengths);

}  // namespace archive_test
