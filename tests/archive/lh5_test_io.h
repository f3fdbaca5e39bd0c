// Memory streams, a bit writer and plain LZH member headers for the -lh5-
// tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/lzh/lh5_decoder.h"
#include "archive/lzh/lh5_encoder.h"
#include "archive/lzh/lh5_io.h"
#include "archive/lzh/lh5_work.h"
#include "archive/lzh/lzh_member.h"
#include "archive_writers/lzh_builder.h"
#include "base/heap.h"

namespace lh5_test {

// Reads from a byte string in blocks, writes into another, records progress.
class MemIo : public archive::Lh5Io {
 public:
  explicit MemIo(std::string input = {}) : input_(std::move(input)) {}

  // On an injected error, got and atEnd are left untouched. Otherwise atEnd becomes true on the
  // read that takes the last byte, not on the one after it, and empty input gives got 0 with atEnd
  // true at once.
  std::uint16_t Read(std::uint8_t* buf, std::uint16_t n, std::uint16_t& got, bool& atEnd) override {
    ++reads;
    if (readError && reads >= readError->first) return readError->second;
    std::size_t left = input_.size() - pos_;
    got = static_cast<std::uint16_t>(left < n ? left : n);
    input_.copy(reinterpret_cast<char*>(buf), got, pos_);
    pos_ += got;
    atEnd = pos_ == input_.size();
    return 0;
  }
  // A full target shows up as a short count with return code 0. With a limit of 100 and 90 bytes
  // written, a request for 16 puts 10, and later ones put 0. The limit must not be set below what
  // output already holds, or the subtraction wraps.
  std::uint16_t Write(const std::uint8_t* buf, std::uint16_t n, std::uint16_t& put) override {
    ++writes;
    std::size_t room = writeLimit ? *writeLimit - output.size() : n;
    put = static_cast<std::uint16_t>(room < n ? room : n);
    output.append(reinterpret_cast<const char*>(buf), put);
    return 0;
  }
  bool HasProgress() const override { return progressOn; }
  // Records each call before answering, so the cancelling call is in the list too. From call
  // number cancelAt on, every answer is false.
  bool Progress(std::int32_t done, std::int32_t total) override {
    progress.push_back(done);
    progressTotal = total;
    return !(cancelAt && static_cast<int>(progress.size()) >= *cancelAt);
  }

  // Counts bytes handed out by Read, which works in blocks, so the reader may not have used all of
  // them.
  std::size_t consumed() const { return pos_; }

  std::string output;
  std::optional<std::size_t> writeLimit;
  std::optional<std::pair<int, std::uint16_t>> readError;  // (n-th read on, code)
  bool progressOn = false;
  std::optional<int> cancelAt;  // the n-th progress call answers false
  std::vector<std::int32_t> progress;
  std::int32_t progressTotal = 0;
  int reads = 0;
  int writes = 0;

 private:
  std::string input_;
  std::size_t pos_ = 0;
};

// Numbers of n bits, most significant bit first.
class BitWriter {
 public:
  // Bits of v above the lowest n are ignored, and fields run on across byte borders. Put(3, 5)
  // then Put(5, 1) gives 101 00001, the byte 0xA1.
  BitWriter& Put(int n, std::uint32_t v) {
    for (int i = n - 1; i >= 0; --i) {
      acc_ = static_cast<std::uint8_t>((acc_ << 1) | ((v >> i) & 1));
      if (++fill_ == 8) {
        bytes_ += static_cast<char>(acc_);
        acc_ = 0;
        fill_ = 0;
      }
    }
    return *this;
  }
  // Pads an unfinished byte with zero bits on the right without changing the writer, so more can
  // be put afterwards. Put(3, 5) alone yields 0xA0.
  std::string Bytes() const {
    std::string b = bytes_;
    if (fill_) b += static_cast<char>(acc_ << (8 - fill_));
    return b;
  }

 private:
  std::string bytes_;
  std::uint8_t acc_ = 0;
  int fill_ = 0;
};

// Our compressor's stream for the input, as a complete compressor would
// finish it.
inline std::string Pack(const std::string& input) {
  MemIo io(input);
  EXPECT_TRUE(archive::Lh5AllocWork(1));
  std::uint8_t* out = nullptr;
  EXPECT_TRUE(base::GetMemChecked(out, 4096));
  archive::LzhOutBuffer = out;
  archive::Lh5PackOutPos = 1;
  archive::Lh5PackedLeft = 1 << 30;
  archive::Lh5OriginalSize = static_cast<std::uint32_t>(input.size());
  archive::Lh5Encode(io);
  EXPECT_EQ(archive::ArchiveError, 0);
  std::string packed =
      io.output + std::string(reinterpret_cast<char*>(out), archive::Lh5PackOutPos - 1);
  base::FreeMemChecked(out, 4096);
  archive::LzhOutBuffer = nullptr;
  archive::Lh5FreeWork(1);
  return packed;
}

// A -lh5- member of the input, packed by our compressor.
inline lzh_test::Member Packed(std::string name, const std::string& input, int level = 1) {
  lzh_test::Member m;
  m.method = "-lh5-";
  m.level = level;
  m.name = std::move(name);
  m.data = Pack(input);
  m.originalSize = static_cast<std::uint32_t>(input.size());
  m.crc = lzh_test::Crc16(input);
  return m;
}

struct DecodeResult {
  std::uint16_t error = 0;
  std::string output;
  std::uint16_t crc = 0;
};

// Runs the decoder over packed bytes with a fresh work area.
inline DecodeResult DecodeWith(MemIo& io, std::uint32_t originalSize, std::int64_t packedSize) {
  DecodeResult r;
  // When allocation fails, the decoder does not run, and output and crc keep their empty defaults.
  if (!archive::Lh5AllocWork(0)) {
    r.error = archive::ArchiveError;
    return r;
  }
  // The decoder takes its sizes and input position from globals, so each is set again here;
  // otherwise values from an earlier run would carry over.
  archive::Lh5OutputLeft = originalSize;
  archive::Lh5OriginalSize = originalSize;
  archive::Lh5PackedLeft = packedSize;
  archive::Lh5InPos = 1;
  archive::Lh5InCount = 0;
  archive::Lh5InEnd = false;
  archive::Lh5Decode(io);
  archive::Lh5FreeWork(0);
  // ArchiveError is taken as it stands after the run; this helper does not clear it beforehand.
  r.error = archive::ArchiveError;
  r.output = io.output;
  r.crc = archive::Lh5Crc;
  return r;
}

// Declares exactly the bytes present as the packed size. Tests that need the two to differ call
// DecodeWith.
inline DecodeResult Decode(const std::string& packed, std::uint32_t originalSize) {
  MemIo io(packed);
  return DecodeWith(io, originalSize, static_cast<std::int64_t>(packed.size()));
}

// Works bit by bit without the library's table, which makes it an independent check. It starts
// from 0, and "123456789" gives 0xBB3D.
inline std::uint16_t Crc16(const std::string& s) {
  std::uint16_t crc = 0;
  for (unsigned char b : s) {
    crc ^= b;
    for (int k = 0; k < 8; ++k)
      crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  }
  return crc;
}

// The tool writes the names of MS-DOS members in lower case.
inline std::string LowerName(std::string name) {
  for (auto& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

// One member of an LZH archive as the tests read it.
struct Member {
  std::string method;
  std::string name;
  std::uint32_t originalSize = 0;
  std::uint16_t crc = 0;
  std::uint8_t attribute = 0;
  std::string packed;  // the member's data, extended headers not included
};

// Reads n bytes, low byte first: 34 12 gives 0x1234. The use of at() makes a read past the end
// throw.
inline std::uint32_t Le(const std::string& s, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s.at(at + i));
  return v;
}

// The members of a level 0 or level 1 archive.
inline std::vector<Member> ReadMembers(const std::string& a) {
  std::vector<Member> out;
  std::size_t pos = 0;
  // A zero where the header size would stand ends the archive, as does a rest too short for the
  // fixed fields.
  while (pos + 22 <= a.size() && a[pos] != 0) {
    Member m;
    const std::size_t size = static_cast<unsigned char>(a[pos]);
    m.method = a.substr(pos + 2, 5);
    std::uint32_t packed = Le(a, pos + 7, 4);
    m.originalSize = Le(a, pos + 11, 4);
    m.attribute = static_cast<std::uint8_t>(a[pos + 19]);
    const int level = a[pos + 20];
    const std::size_t n = static_cast<unsigned char>(a[pos + 21]);
    m.name = a.substr(pos + 22, n);
    m.crc = static_cast<std::uint16_t>(Le(a, pos + 22 + n, 2));
    // The size byte does not count itself or the checksum byte, hence the 2.
    std::size_t data = pos + size + 2;
    if (level == 1) {
      std::size_t ext = Le(a, pos + size, 2);
      while (ext != 0) {
        // A level 1 packed size includes the extended headers, so each is taken off to leave the
        // data alone: 110 with one header of 10 leaves 100. The last two bytes of each header hold
        // the size of the next, and 0 ends the chain.
        packed -= static_cast<std::uint32_t>(ext);
        std::size_t next = Le(a, data + ext - 2, 2);
        data += ext;
        ext = next;
      }
    }
    m.packed = a.substr(data, packed);
    out.push_back(m);
    pos = data + packed;
  }
  return out;
}

// A level-1 header with an empty extended-header chain, then the data.
inline std::string WrapLevel1(const std::string& name, const std::string& method,
                              const std::string& packed, std::uint32_t originalSize,
                              std::uint16_t crc) {
  std::string h;
  auto le = [&h](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) h += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  h += '\0';  // header size, set below
  h += '\0';  // checksum, set below
  // Must be five characters, since ReadMembers looks for the later fields at fixed offsets.
  h += method;
  le(static_cast<std::uint32_t>(packed.size()), 4);
  le(originalSize, 4);
  le(0x6000, 2);  // 12:00:00
  le(0x5A95, 2);  // 2025-04-21
  h += '\x20';
  h += '\x01';
  h += static_cast<char>(name.size());
  h += name;
  le(crc, 2);
  h += 'M';
  le(0, 2);  // no extended header
  // Set once all fields are in place. A five-letter name makes a header of 32 bytes and a size
  // byte of 30; the size has to fit in one byte, which limits the name to 230 characters.
  h[0] = static_cast<char>(h.size() - 2);
  unsigned sum = 0;
  // The sum skips the size and checksum bytes and keeps only its low eight bits.
  for (std::size_t i = 2; i < h.size(); ++i) sum += static_cast<unsigned char>(h[i]);
  h[1] = static_cast<char>(sum & 0xFF);
  return h + packed;
}

}  // namespace lh5_test
