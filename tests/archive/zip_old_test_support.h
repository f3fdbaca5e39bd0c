// Test helpers for the older ZIP methods: an in-memory bit source with the
// output ring, a writer of LSB-first bit streams, and the members of a real
// archive read from its local headers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/zip/zip_old_stream.h"
#include "base/heap.h"

namespace zip_old_testing {

// Reads bytes from memory as the extraction driver reads a member: bits least
// significant first; once the data are used up the input has ended and
// further reads deliver the last byte again. Output goes to the 8193-byte
// ring and is also collected whole.
class MemoryStream final : public archive::OldMethodStream {
 public:
  explicit MemoryStream(std::string data) : data_(std::move(data)), ring_(archive::kZipRingSize) {}

  std::uint16_t GetBits(std::uint8_t count) override;
  bool InputEnded() const override { return ended_; }
  void PutByte(std::uint8_t byte) override;
  const std::uint8_t* Ring() const override { return ring_.data(); }
  std::int32_t OutTotal() const override { return total_; }

  const std::string& output() const { return output_; }
  // Bytes not yet touched by the bit reader.
  std::size_t unread() const { return data_.size() - pos_; }

 private:
  void NextByte();

  std::string data_;
  std::size_t pos_ = 0;
  bool ended_ = false;
  std::uint8_t byte_ = 0;
  std::uint8_t bitsLeft_ = 0;
  std::vector<std::uint8_t> ring_;
  std::int32_t total_ = 0;
  std::string output_;
};

// Writes values of 1 to 16 bits, least significant bit first.
class BitWriter {
 public:
  BitWriter& Put(std::uint32_t value, int bits);
  BitWriter& Bytes(const std::string& bytes);
  // The stream, its last byte padded with zero bits.
  std::string Finish() const;

 private:
  std::string out_;
  std::uint32_t acc_ = 0;
  int fill_ = 0;
};

struct LocalMember {
  std::string name;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint32_t crc = 0;
  std::uint32_t size = 0;  // uncompressed
  std::string data;        // compressed
};

// The members of a ZIP file, walked through its local headers.
std::vector<LocalMember> ReadLocalMembers(const std::filesystem::path& zip);

// A ZIP archive of the given members (stored names, methods, flags, data
// and CRC-32 as given; version 1.0, no extra fields, no comment).
std::string MakeZip(const std::vector<LocalMember>& members);

// What `unzip -p` prints for one member (empty when it fails).
std::string UnzipMember(const std::filesystem::path& zip, const std::string& name);

std::uint32_t Crc32(const std::string& bytes);

struct DecodeResult {
  std::uint16_t code;
  std::string output;
};

// Runs one decoder over data in memory; every table it took must be given
// back by the time it returns.
template <typename Decoder>
DecodeResult DecodeInMemory(const std::string& data, Decoder decode) {
  std::size_t heapBefore = base::HeapInUse();
  MemoryStream s(data);
  std::uint16_t code = decode(s);
  EXPECT_EQ(base::HeapInUse(), heapBefore);
  return {code, s.output()};
}

// What a copy of length bytes from distance back appends to out (bytes
// before the start of the output are 0).
std::string Copied(std::string out, int distance, int length);

}  // namespace zip_old_testing
