#include "archive/zip/zip_directory.h"

#include <cstring>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/output_name.h"
#include "archive/zip/zip_utf8_name.h"
#include "base/heap.h"

namespace archive {

dos::File ZipFile;
base::PathString ZipArchiveName;
ZipEndRecord ZipLastEndRecord;
std::int32_t ZipEndRecordPos = -1;
ZipCommentHandlerProc ZipCommentHandler = nullptr;

namespace {

// A node holds a pointer, the 42-byte header, the 79-character name and
// the name's whole length.
constexpr std::size_t kEntryCharge = 4 + ZipCentralHeaderSize + 80 + 2;
constexpr std::uint8_t kEndSig[4] = {0x50, 0x4B, 0x05, 0x06};

// The backward search reads blocks of this size and applies the window
// rule to them in memory.
constexpr std::uint32_t kSearchBlock = 256 * 1024;
// The directory walk reads ahead in blocks of this size.
constexpr std::uint32_t kAheadBlock = 64 * 1024;

bool SigAt(const std::uint8_t* p) { return std::memcmp(p, kEndSig, 4) == 0; }

// Read-ahead over ZipFile while the central directory is walked: the
// record reads are served from one block read instead of a system call
// each. Positions, bytes and codes are those of direct reads; when the walk
// ends the file is moved to where the direct reads would have left it.
struct ReadAhead {
  bool active = false;
  std::uint32_t start = 0;  // file position of buf[0]
  std::size_t len = 0;      // bytes in buf
  std::size_t at = 0;       // next unread byte
  std::uint8_t buf[kAheadBlock];

  void Begin(std::uint32_t pos) {
    active = true;
    start = pos;
    len = at = 0;
  }
  void End() {
    if (!active) return;
    active = false;
    (void)ZipFile.Seek(static_cast<std::uint32_t>(start + at));
  }
  std::uint16_t ReadExact(void* dst, std::size_t n) {
    auto* out = static_cast<std::uint8_t*>(dst);
    while (n) {
      if (at == len) {
        start += static_cast<std::uint32_t>(at);
        len = at = 0;
        if (std::uint16_t code = ZipFile.Seek(start)) return code;
        if (std::uint16_t code = ZipFile.Read(buf, sizeof buf, len)) return code;
        if (len == 0) return ErrShortRead;
      }
      std::size_t k = std::min(n, len - at);
      std::memcpy(out, buf + at, k);
      out += k;
      at += k;
      n -= k;
    }
    return 0;
  }
  void Skip(std::uint32_t count) {
    if (count <= len - at) {
      at += count;
    } else {
      start += static_cast<std::uint32_t>(at) + count;
      len = at = 0;
    }
  }
};

ReadAhead g_ahead;

std::uint16_t ReadExact(void* dst, std::size_t n) {
  return g_ahead.active ? g_ahead.ReadExact(dst, n) : ZipFile.ReadExact(dst, n);
}

// The search examines 64-byte windows from the end of the file: the first
// is [p0, size) with p0 = size - 64 (or 0), each further one is the 60 bytes
// before the previous window's start followed by that window's first four
// bytes. The first window in this order that holds the signature wins, and
// within it the occurrence nearest the start of the file. An occurrence at
// o < p0 lies first in window ceil((p0 - o) / 60), so the winner is found
// from the last occurrence in the file: its window's lowest occurrence.
// Returns the offset of the signature, or -1; an I/O error, or 8 when the
// heap refuses the search block, goes to `code`.
std::int64_t SearchEndSignature(std::uint32_t size, std::uint16_t& code) {
  code = 0;
  if (size < 4) return -1;
  const std::uint32_t p0 = size > 64 ? size - 64 : 0;
  // The search block comes from the budgeted heap like every other buffer.
  struct SearchBlock {
    std::uint8_t* bytes = nullptr;
    ~SearchBlock() { base::FreeMemChecked(bytes, kSearchBlock + 3); }
    std::uint8_t* data() const { return bytes; }
  } buf;
  if (!base::GetMemChecked(buf.bytes, kSearchBlock + 3, "end record search")) {
    code = ErrNoMemory;
    return -1;
  }
  std::uint32_t end = size;  // the block covers [start, end) plus up to 3 bytes after it
  std::size_t carried = 0;   // bytes after `end` kept from the previous block
  std::int64_t last = -1;
  while (end > 0 && last < 0) {
    std::uint32_t start = end > kSearchBlock ? end - kSearchBlock : 0;
    std::uint32_t n = end - start;
    std::memmove(buf.data() + n, buf.data(), carried);
    code = ZipFile.Seek(start);
    if (code) return -1;
    std::size_t got = 0;
    code = ZipFile.Read(buf.data(), n, got);
    if (code) return -1;
    if (got < n) {  // the file shrank beneath us: search what is there
      std::memset(buf.data() + got, 0, n - got);
    }
    std::size_t span = n + carried;
    std::size_t limit = span >= 4 ? span - 3 : 0;  // candidate starts lie in [0, limit)
    while (limit > 0) {
      const void* hit = memrchr(buf.data(), 0x50, limit);
      if (!hit) break;
      std::size_t i = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - buf.data());
      if (SigAt(buf.data() + i)) {
        last = start + static_cast<std::int64_t>(i);
        break;
      }
      limit = i;
    }
    carried = std::min<std::size_t>(3, n + carried);
    end = start;
  }
  if (last < 0) return -1;

  // The window that holds `last` first, and the lowest occurrence in it.
  std::int64_t lo;
  if (last >= p0) {
    lo = p0;
  } else {
    std::int64_t k = (static_cast<std::int64_t>(p0) - last + 59) / 60;
    lo = static_cast<std::int64_t>(p0) - 60 * k;
    if (lo < 0) lo = 0;
  }
  std::uint8_t win[68];
  std::size_t len = static_cast<std::size_t>(last + 4 - lo);
  code = ZipFile.Seek(static_cast<std::uint32_t>(lo));
  if (code) return -1;
  code = ZipFile.ReadExact(win, len);
  if (code) return -1;
  for (std::size_t i = 0; i + 4 <= len; ++i) {
    if (SigAt(win + i)) return lo + static_cast<std::int64_t>(i);
  }
  return last;
}

}  // namespace

void ZipSetCommentHandler(ZipCommentHandlerProc handler) { ZipCommentHandler = handler; }

base::PathString ZipGetArchiveName() { return ZipArchiveName; }

void ZipOpen(std::string_view name) {
  base::PathString n = name;
  ZipFile.Close();
  ZipFile.Assign(n);
  // Read only: nothing is ever written to an archive, and a read-only
  // medium or another user's file must open.
  ArchiveError = ZipFile.Open(0);
  if (ArchiveError) return;
  ZipEndRecordPos = -1;
  ZipFindEndRecord();
  if (ArchiveError) ZipFile.Close();
  ZipArchiveName = n;
}

void ZipClose() {
  if (ZipFile.IsOpen()) ZipFile.Close();
}

void ZipFindEndRecord() {
  if (ZipEndRecordPos != -1) {
    ArchiveError = ZipFile.Seek(static_cast<std::uint32_t>(ZipEndRecordPos));
    return;
  }
  std::int32_t size = 0;
  ArchiveError = ZipFile.Size(size);
  if (ArchiveError) return;
  std::uint16_t code = 0;
  std::int64_t at = SearchEndSignature(static_cast<std::uint32_t>(size), code);
  if (code) {
    ArchiveError = code;
    return;
  }
  if (at < 0) {
    ArchiveError = ErrNotZipArchive;
    return;
  }
  ZipEndRecordPos = static_cast<std::int32_t>(at + 4);
  ArchiveError = ZipFile.Seek(static_cast<std::uint32_t>(ZipEndRecordPos));
}

std::uint16_t ZipSkipBytes(std::int32_t count) {
  if (count <= 0) return 0;
  if (g_ahead.active) {
    g_ahead.Skip(static_cast<std::uint32_t>(count));
    return 0;
  }
  std::uint32_t pos = 0;
  return ZipFile.SeekBy(count, pos);
}

std::uint16_t ZipReadSignature(std::uint32_t& signature) {
  std::uint8_t b[4];
  std::uint16_t code = ReadExact(b, 4);
  signature = code ? 0 : Le32(b);
  return code;
}

std::uint16_t ZipReadName(std::uint16_t length, base::PathString& name, std::uint8_t limit) {
  std::size_t keep = std::min<std::size_t>({length, limit, base::PathString::capacity});
  char buf[base::PathString::capacity];
  std::uint16_t code = ReadExact(buf, keep);
  if (code) return code;
  name.assign(std::string_view(buf, keep));
  return ZipSkipBytes(static_cast<std::int32_t>(length - keep));
}

std::uint16_t ZipReadMemberName(std::uint16_t length, std::uint16_t flags, base::PathString& name,
                                std::uint16_t& chars) {
  if (!(flags & kZipFlagUtf8Name)) {
    chars = length;
    return ZipReadName(length, name, kArchiveNameLimit);
  }
  // A character takes at most four bytes, so this many bytes give the 79
  // characters that are kept and show whether the name goes on beyond them.
  constexpr std::size_t kUtf8Bytes = 4 * (kArchiveNameLimit + 1);
  const std::size_t keep = std::min<std::size_t>(length, kUtf8Bytes);
  char buf[kUtf8Bytes];
  std::uint16_t code = ReadExact(buf, keep);
  if (code) return code;
  const std::string cp437 = ZipUtf8NameToCp437(std::string_view(buf, keep));
  chars = static_cast<std::uint16_t>(cp437.size());
  name.assign(std::string_view(cp437).substr(0, kArchiveNameLimit));
  return ZipSkipBytes(static_cast<std::int32_t>(length - keep));
}

std::uint16_t ZipReadBlock(std::uint8_t*& block, std::uint16_t size) {
  block = nullptr;
  if (!base::GetMemChecked(block, size, "zip block")) return ErrNoMemory;
  std::uint16_t code = ReadExact(block, size);
  if (code) ZipFreeBlock(block, size);
  return code;
}

void ZipFreeBlock(std::uint8_t*& block, std::uint16_t size) { base::FreeMemChecked(block, size); }

std::uint16_t ZipReadCentralHeader(ZipCentralHeader& header, base::PathString& name,
                                   std::uint16_t& nameChars) {
  std::uint8_t b[ZipCentralHeaderSize];
  std::uint16_t code = ReadExact(b, sizeof b);
  if (code) return code;
  header = DecodeCentralHeader(b);
  if ((code = ZipReadMemberName(header.nameLength, header.flags, name, nameChars))) return code;
  if ((code = ZipSkipBytes(header.extraLength))) return code;
  return ZipSkipBytes(header.commentLength);
}

std::uint16_t ZipReadLocalHeader(ZipLocalHeader& header, base::PathString& name) {
  std::uint8_t b[ZipLocalHeaderSize];
  std::uint16_t code = ReadExact(b, sizeof b);
  if (code) return code;
  header = DecodeLocalHeader(b);
  // The local name is read past, not used: the central directory's name is
  // the member's.
  if ((code = ZipReadName(header.nameLength, name, kArchiveNameLimit))) return code;
  return ZipSkipBytes(header.extraLength);
}

std::uint16_t ZipReadEndRecord(ZipEndRecord& record, std::uint8_t*& comment) {
  comment = nullptr;
  std::uint8_t b[ZipEndRecordSize];
  std::uint16_t code = ReadExact(b, sizeof b);
  if (code) return code;
  record = DecodeEndRecord(b);
  if (record.commentLength != 0) code = ZipReadBlock(comment, record.commentLength);
  return code;
}

std::uint16_t ZipSeekCentralDirectory(const ZipEndRecord& record) {
  return ZipFile.Seek(record.centralOffset);
}

void ZipEntryListInit(ZipEntryList& list) { list = ZipEntryList{}; }

bool ZipEntryListAppend(ZipEntryList& list, const ZipCentralHeader& header, std::string_view name,
                        std::uint16_t nameLength) {
  ZipEntry* e = EntryListAppendNode(list, kEntryCharge);
  if (!e) return false;
  e->header = header;
  e->name = name;
  e->nameLength = nameLength;
  return true;
}

void ZipEntryListFree(ZipEntryList& list) { EntryListFreeNodes(list, kEntryCharge); }

void ZipReadDirectory(ZipEntryList& list, const FileSpecList& specs) {
  ZipFindEndRecord();
  if (ArchiveError) return;
  std::uint8_t* comment = nullptr;
  ArchiveError = ZipReadEndRecord(ZipLastEndRecord, comment);
  const std::uint16_t commentLength = ZipLastEndRecord.commentLength;
  if (ArchiveError) {
    ZipFreeBlock(comment, commentLength);
    return;
  }
  if (ZipCommentHandler) {
    if (ArchiveOptionsTest(ArcOptPassComment)) {
      ZipCommentHandler(ZipArchiveName, comment, comment ? commentLength : 0);
    } else {
      ZipCommentHandler(ZipArchiveName, nullptr, 0);
    }
  }
  ZipFreeBlock(comment, commentLength);

  ArchiveError = ZipSeekCentralDirectory(ZipLastEndRecord);
  if (ArchiveError) return;
  g_ahead.Begin(ZipLastEndRecord.centralOffset);
  ZipCentralHeader header;
  base::PathString name;
  std::uint16_t nameChars = 0;
  for (;;) {
    std::uint32_t sig = 0;
    ArchiveError = ZipReadSignature(sig);
    if (ArchiveError) break;
    if (sig == ZipCentralSignature) {
      ArchiveError = ZipReadCentralHeader(header, name, nameChars);
      if (ArchiveError) break;
      if (FileSpecListMatch(name, specs) && !ZipEntryListAppend(list, header, name, nameChars)) {
        ArchiveError = ErrNoMemory;
        break;
      }
    } else if (sig == ZipEndSignature) {
      break;
    } else {
      ArchiveError = ErrBadArchiveData;
      break;
    }
  }
  g_ahead.End();
  if (ArchiveError == 0 && list.head == nullptr) ArchiveError = ErrNoEntryFound;
}

}  // namespace archive
