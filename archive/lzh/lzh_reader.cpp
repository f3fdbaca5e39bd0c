#include "archive/lzh/lzh_reader.h"

#include <cstring>

#include "archive/archive_error.h"
#include "base/upper_case.h"

namespace archive {

dos::File LzhArchiveFile;
std::int32_t LzhFirstHeaderPos = 0;
std::uint32_t LzhHeaderPos = 0;

namespace {

constexpr std::size_t kBaseSize = 22;  // offsets 0 to 21, up to the name length

std::uint16_t Word(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Long(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Reads len bytes into dst; a short read leaves the rest 0 and sets short.
// Returns the I/O code.
dos::Code ReadPart(std::uint8_t* dst, std::size_t len, bool& shortRead) {
  std::size_t got = 0;
  dos::Code code = LzhArchiveFile.Read(dst, len, got);
  if (got < len) shortRead = true;
  return code;
}

// The data of an extended header as a string, 0xFF turned into '\' when
// asked.
base::PathString ExtString(const std::uint8_t* data, std::size_t len, bool dirSeparators) {
  base::PathString s(std::string_view(reinterpret_cast<const char*>(data), len));
  if (dirSeparators) {
    for (char& c : s) {
      if (static_cast<std::uint8_t>(c) == 0xFF) c = '\\';
    }
  }
  return s;
}

void KeepExtHeader(LzhHeader& h, std::uint16_t size, const std::uint8_t* buf) {
  const std::uint8_t type = buf[0];
  const std::uint8_t* data = buf + 1;
  const std::size_t dataLen = size - 3u;
  switch (type) {
    case LzhExtCommon:
      h.commonHeader.size = size;
      h.commonHeader.type = type;
      h.commonHeader.headerCrc = Word(data);
      break;
    case LzhExtFileName:
      h.nameHeader.size = size;
      h.nameHeader.type = type;
      h.nameHeader.fileName = ExtString(data, dataLen, false);
      break;
    case LzhExtDirectory:
      h.dirHeader.size = size;
      h.dirHeader.type = type;
      h.dirHeader.directory = ExtString(data, dataLen, true);
      break;
    case LzhExtAttribute:
      h.attrHeader.size = size;
      h.attrHeader.type = type;
      h.attrHeader.attribute = Word(data);
      break;
    default: break;
  }
}

}  // namespace

void LzhOpen(std::string_view path) {
  base::PathString name(path);
  base::UpCaseInPlace(name);
  LzhArchiveFile.Assign(name);
  ArchiveError = LzhArchiveFile.Open(dos::kOpenRead);
  if (ArchiveError != 0) return;
  std::uint8_t block[LzhIdScanSize];
  std::size_t got = 0;
  ArchiveError = LzhArchiveFile.Read(block, LzhIdScanSize, got);
  if (ArchiveError == 0) {
    const std::int32_t c = static_cast<std::int32_t>(got);
    std::int32_t i = 0;
    while (i < c - 5 && !(block[i] == '-' && block[i + 1] == 'l' && block[i + 4] == '-')) ++i;
    if (i < c - 5) {
      LzhFirstHeaderPos = i - 2;  // the id stands at offset 2 of its header
    } else {
      ArchiveError = ErrNotLzhArchive;
    }
  }
  if (ArchiveError != 0) LzhArchiveFile.Close();
}

void LzhClose() {
  if (LzhArchiveFile.IsOpen()) LzhArchiveFile.Close();
}

std::uint8_t LzhHeaderChecksum(const std::uint8_t* bytes, std::size_t size) {
  unsigned sum = 0;
  for (std::size_t i = 2; i < size; ++i) sum += bytes[i];
  return static_cast<std::uint8_t>(sum);
}

std::uint16_t LzhReadExtHeader(std::uint16_t size, std::uint8_t (&buffer)[LzhExtBufferSize]) {
  std::memset(buffer, 0, sizeof buffer);
  bool shortRead = false;
  ArchiveError = ReadPart(buffer, size, shortRead);
  if (ArchiveError == 0 && shortRead) ArchiveError = ErrShortRead;
  if (ArchiveError != 0) return 0;
  return Word(buffer + size - 2);
}

bool LzhReadHeader(LzhHeader& h, std::uint32_t& dataPos) {
  h = LzhHeader{};
  if (dos::Code code = LzhArchiveFile.Seek(LzhHeaderPos); code != 0) {
    ArchiveError = code;
    return false;
  }
  // The base header as read: 22 bytes, the name, the CRC-16, and for level 1
  // the operating-system id and the first extended-header size.
  std::uint8_t raw[kBaseSize + 255 + 2 + 3] = {};
  bool shortRead = false;
  ArchiveError = ReadPart(raw, kBaseSize, shortRead);
  if (ArchiveError == 0 && raw[0] == 0) return false;
  if (ArchiveError != 0 || raw[2] != '-' || raw[6] != '-') {
    ArchiveError = ErrBadArchiveData;
    return false;
  }
  h.headerSize = raw[0];
  h.checksum = raw[1];
  std::memcpy(h.method, raw + 2, sizeof h.method);
  h.packedSize = Long(raw + 7);
  h.originalSize = Long(raw + 11);
  h.time = Word(raw + 15);
  h.date = Word(raw + 17);
  h.attribute = raw[19];
  h.level = raw[20];
  const std::size_t n = raw[21];

  shortRead = false;
  std::size_t covered = kBaseSize + n + 2;
  if (h.level != 0) covered += 3;
  if (dos::Code code = ReadPart(raw + kBaseSize, covered - kBaseSize, shortRead); code != 0) {
    ArchiveError = code;
    return false;
  }
  h.name = std::string_view(reinterpret_cast<const char*>(raw + kBaseSize), n);
  h.crc = Word(raw + kBaseSize + n);
  if (h.level != 0) {
    h.osId = raw[kBaseSize + n + 2];
    h.nextExtSize = Word(raw + kBaseSize + n + 3);
  }
  if (LzhHeaderChecksum(raw, covered) != h.checksum) {
    ArchiveError = ErrBadArchiveData;
    return false;
  }
  if (shortRead) {
    ArchiveError = ErrShortRead;
    return false;
  }

  std::uint8_t ext[LzhExtBufferSize];
  std::size_t dirLength = 0;   // of the last directory header, before its cut
  std::size_t nameLength = 0;  // of the last file-name header, before its cut
  while (h.nextExtSize > 0) {
    const std::uint16_t s = h.nextExtSize;
    // Type and next size need 3 bytes; more than 1024 data bytes do not fit.
    if (s < 3 || s > LzhExtBufferSize) {
      ArchiveError = ErrBadArchiveData;
      return false;
    }
    h.nextExtSize = LzhReadExtHeader(s, ext);
    if (ArchiveError != 0) return false;
    KeepExtHeader(h, s, ext);
    if (ext[0] == LzhExtDirectory) dirLength = s - 3u;
    if (ext[0] == LzhExtFileName) nameLength = s - 3u;
  }

  std::int32_t pos = 0;
  if (dos::Code code = LzhArchiveFile.Pos(pos); code != 0) {
    ArchiveError = code;
    return false;
  }
  dataPos = static_cast<std::uint32_t>(pos);
  // A sum beyond 32 bits lies past the end of any archive and ends the walk
  // there, instead of wrapping back to a header already read.
  const std::uint64_t next = std::uint64_t{LzhHeaderPos} + h.headerSize + h.packedSize + 2;
  LzhHeaderPos = next > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(next);
  // A member whose base header leaves the name empty keeps it in its
  // file-name extended header only.
  std::size_t fileLength = n;
  if (n == 0 && nameLength > 0) {
    h.name = h.nameHeader.fileName;
    fileLength = nameLength;
  }
  h.fullNameLength = static_cast<std::uint16_t>(dirLength + fileLength);
  h.name = base::Concat<79>(h.dirHeader.directory, h.name);
  return true;
}

void LzhReadDirectory(LzhEntryList& list, const FileSpecList& specs) {
  LzhHeaderPos = static_cast<std::uint32_t>(LzhFirstHeaderPos);
  LzhHeader header;
  std::uint32_t dataPos = 0;
  while (ArchiveError == 0) {
    if (!LzhReadHeader(header, dataPos)) break;
    if (FileSpecListMatch(header.name, specs) && !LzhEntryListAppend(list, header, dataPos)) {
      ArchiveError = ErrNoMemory;
    }
  }
  // The 16-bit count wraps; the list itself tells whether any member was read.
  if (ArchiveError == 0 && list.head == nullptr) ArchiveError = ErrNoEntryFound;
}

}  // namespace archive
