/*
 * Supplies the tests with compressed input, ZIP files and reference results. GetBits takes bits in
 * the order Put lays them down, so a stream built with BitWriter reads back as the same values
 * when the widths match. ReadLocalMembers and MakeZip share LocalMember, so a test can lift a
 * member out of a real archive, alter its data and pack it alone. UnzipMember, Crc32 and Copied
 * give the content that decoded output is compared with.
 */
#include "zip_old_test_support.h"

#include <stdexcept>

#include "common/test_support.h"

namespace zip_old_testing {

// ended_ is set only when a byte is wanted beyond the last one, so reading exactly to the end
// leaves it false. By then GetBits has shifted byte_ down to 0.
void MemoryStream::NextByte() {
  if (pos_ < data_.size())
    byte_ = static_cast<std::uint8_t>(data_[pos_++]);
  else
    ended_ = true;
}

// Joins pieces of successive bytes, the earlier piece in the lower bits. With 3 bits left and
// count 9, it takes those 3, then 6 from the next byte placed at bit 3, and leaves 2. A count of 0
// touches no input.
std::uint16_t MemoryStream::GetBits(std::uint8_t count) {
  std::uint32_t result = 0;
  int got = 0;
  while (got < count) {
    if (bitsLeft_ == 0) {
      NextByte();
      bitsLeft_ = 8;
    }
    int take = std::min<int>(count - got, bitsLeft_);
    result |= static_cast<std::uint32_t>(byte_ & ((1u << take) - 1)) << got;
    byte_ = static_cast<std::uint8_t>(take == 8 ? 0 : byte_ >> take);
    bitsLeft_ = static_cast<std::uint8_t>(bitsLeft_ - take);
    got += take;
  }
  return static_cast<std::uint16_t>(result);
}

void MemoryStream::PutByte(std::uint8_t byte) {
  ring_[total_ % archive::kZipRingSize] = byte;
  ++total_;
  output_.push_back(static_cast<char>(byte));
}

// A partly filled byte carries over between calls: Put(1, 1).Put(2, 2) leaves 5 in acc_ with fill_
// at 3.
BitWriter& BitWriter::Put(std::uint32_t value, int bits) {
  for (int i = 0; i < bits; ++i) {
    acc_ |= ((value >> i) & 1u) << fill_;
    if (++fill_ == 8) {
      out_.push_back(static_cast<char>(acc_));
      acc_ = 0;
      fill_ = 0;
    }
  }
  return *this;
}

BitWriter& BitWriter::Bytes(const std::string& bytes) {
  for (char c : bytes) Put(static_cast<std::uint8_t>(c), 8);
  return *this;
}

// Pads a copy, so more bits can still be put afterwards. A stream ending on a byte boundary gets
// no extra byte.
std::string BitWriter::Finish() const {
  std::string s = out_;
  if (fill_ > 0) s.push_back(static_cast<char>(acc_));
  return s;
}

namespace {
std::uint32_t Get16(const std::string& s, std::size_t at) {
  return static_cast<std::uint8_t>(s.at(at)) | static_cast<std::uint8_t>(s.at(at + 1)) << 8;
}
std::uint32_t Get32(const std::string& s, std::size_t at) {
  return Get16(s, at) | Get16(s, at + 2) << 16;
}
}  // namespace

std::vector<LocalMember> ReadLocalMembers(const std::filesystem::path& zip) {
  std::string file = testing_support::ReadFileBytes(zip);
  std::vector<LocalMember> members;
  std::size_t at = 0;
  // 30 is the fixed part of a local header. The walk ends at the first other signature, normally
  // the central directory.
  while (at + 30 <= file.size() && Get32(file, at) == 0x04034B50) {
    LocalMember m;
    m.flags = static_cast<std::uint16_t>(Get16(file, at + 6));
    m.method = static_cast<std::uint16_t>(Get16(file, at + 8));
    m.crc = Get32(file, at + 14);
    std::uint32_t packed = Get32(file, at + 18);
    m.size = Get32(file, at + 22);
    std::uint32_t nameLen = Get16(file, at + 26);
    std::uint32_t extraLen = Get16(file, at + 28);
    m.name = file.substr(at + 30, nameLen);
    std::size_t dataAt = at + 30 + nameLen + extraLen;
    // Without this check substr would quietly return shortened data.
    if (dataAt + packed > file.size()) throw std::runtime_error("member runs past the file");
    m.data = file.substr(dataAt, packed);
    members.push_back(m);
    at = dataAt + packed;
  }
  return members;
}

namespace {
void Add16(std::string& s, std::uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8 & 0xFF));
}
void Add32(std::string& s, std::uint32_t v) {
  Add16(s, v & 0xFFFF);
  Add16(s, v >> 16);
}
// The fields from the version needed to the extra length, shared by the
// local and the central header.
void AddCommon(std::string& s, const LocalMember& m) {
  Add16(s, 10);
  Add16(s, m.flags);
  Add16(s, m.method);
  Add16(s, 0x6000);  // 12:00:00
  Add16(s, 0x5A21);  // 2025-01-01
  Add32(s, m.crc);
  // The packed size follows the data, while the CRC and unpacked size stay as given, so a damaged
  // member keeps its original checksum.
  Add32(s, static_cast<std::uint32_t>(m.data.size()));
  Add32(s, m.size);
  Add16(s, static_cast<std::uint32_t>(m.name.size()));
  Add16(s, 0);
}
}  // namespace

std::string MakeZip(const std::vector<LocalMember>& members) {
  std::string zip, central;
  for (const LocalMember& m : members) {
    // Taken before the local header is appended, because the central entry must point at that
    // header's start.
    std::uint32_t offset = static_cast<std::uint32_t>(zip.size());
    Add32(zip, 0x04034B50);
    AddCommon(zip, m);
    zip += m.name + m.data;
    Add32(central, 0x02014B50);
    Add16(central, 10);
    AddCommon(central, m);
    Add16(central, 0);  // comment
    Add16(central, 0);  // disk
    Add16(central, 0);  // internal attributes
    Add32(central, 0x20);
    Add32(central, offset);
    central += m.name;
  }
  std::uint32_t centralAt = static_cast<std::uint32_t>(zip.size());
  zip += central;
  Add32(zip, 0x06054B50);
  Add16(zip, 0);
  Add16(zip, 0);
  Add16(zip, static_cast<std::uint32_t>(members.size()));
  Add16(zip, static_cast<std::uint32_t>(members.size()));
  Add32(zip, static_cast<std::uint32_t>(central.size()));
  Add32(zip, centralAt);
  Add16(zip, 0);
  return zip;
}

std::string UnzipMember(const std::filesystem::path& zip, const std::string& name) {
  int status = 0;
  std::string out =
      testing_support::RunCapture("unzip -p " + testing_support::ShellQuote(zip.string()) + " " +
                                      testing_support::ShellQuote(name),
                                  &status);
  return status == 0 ? out : std::string();
}

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char ch : bytes) {
    crc ^= static_cast<std::uint8_t>(ch);
    // The mask is all ones when the low bit is set and 0 otherwise, so the polynomial is applied
    // only for a 1 bit.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Each byte is appended before the next is fetched, so a copy longer than its distance repeats
// itself: "AB" with distance 2 and length 3 gives "ABABA".
std::string Copied(std::string out, int distance, int length) {
  for (int i = 0; i < length; ++i) {
    long src = static_cast<long>(out.size()) - distance;
    out.push_back(src < 0 ? '\0' : out[static_cast<std::size_t>(src)]);
  }
  return out;
}

}  // namespace zip_old_testing
