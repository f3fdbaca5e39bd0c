// The reading side of the ZIP engine: one open archive at a time, its end
// record found by a backward search, its central directory read into an
// entry list, and the record readers the extraction driver uses.
#pragma once

#include <cstdint>
#include <string_view>

#include "archive/entry_list.h"
#include "archive/member_patterns.h"
#include "archive/zip/zip_records.h"
#include "base/byte_string.h"
#include "dos/file.h"

namespace archive {

struct ZipEntry {
  ZipEntry* next = nullptr;
  ZipCentralHeader header;
  base::PathString name;  // as stored ('/' and case kept), cut to 79
  // The whole name's length before the cut, in characters: a name stored as
  // UTF-8 counts its code page 437 form.
  std::uint16_t nameLength = 0;
};

using ZipEntryList = EntryList<ZipEntry>;

// Called once per directory read, before the walk: the archive name given to
// ZipOpen, the comment block (or null) and its length. The block belongs to
// the reader and is freed when the handler returns.
using ZipCommentHandlerProc = void (*)(const base::PathString& archiveName,
                                       const std::uint8_t* comment, std::uint16_t length);

// Module state.
extern dos::File ZipFile;
extern base::PathString ZipArchiveName;
extern ZipEndRecord ZipLastEndRecord;
extern std::int32_t ZipEndRecordPos;  // just after the end record's signature; -1 not yet searched
extern ZipCommentHandlerProc ZipCommentHandler;

// Operations the browser calls.
void ZipOpen(std::string_view name);
void ZipClose();
void ZipSetCommentHandler(ZipCommentHandlerProc handler);
void ZipEntryListInit(ZipEntryList& list);
void ZipReadDirectory(ZipEntryList& list, const FileSpecList& specs);
void ZipEntryListFree(ZipEntryList& list);

// Record readers; each returns 0 or an I/O code.
base::PathString ZipGetArchiveName();
std::uint16_t ZipReadLocalHeader(ZipLocalHeader& header, base::PathString& name);
std::uint16_t ZipSkipBytes(std::int32_t count);
std::uint16_t ZipReadSignature(std::uint32_t& signature);
std::uint16_t ZipReadName(std::uint16_t length, base::PathString& name, std::uint8_t limit);
// Reads a member's stored name as ZipReadName does with the limit 79; with
// the UTF-8 flag (bit 11) in flags the name is turned into code page 437
// first (ZipUtf8NameToCp437) and then cut. chars: the whole name's length in
// characters before the cut (of a UTF-8 name over 320 bytes only its first
// 320 are read, which give more than 79 characters: it was cut).
std::uint16_t ZipReadMemberName(std::uint16_t length, std::uint16_t flags, base::PathString& name,
                                std::uint16_t& chars);
// Allocates size bytes and reads them: 8 without memory, else the read's
// code; after a failure the block is null.
std::uint16_t ZipReadBlock(std::uint8_t*& block, std::uint16_t size);
void ZipFreeBlock(std::uint8_t*& block, std::uint16_t size);
std::uint16_t ZipReadCentralHeader(ZipCentralHeader& header, base::PathString& name,
                                   std::uint16_t& nameChars);
std::uint16_t ZipReadEndRecord(ZipEndRecord& record, std::uint8_t*& comment);
std::uint16_t ZipSeekCentralDirectory(const ZipEndRecord& record);
void ZipFindEndRecord();
bool ZipEntryListAppend(ZipEntryList& list, const ZipCentralHeader& header, std::string_view name,
                        std::uint16_t nameLength);

}  // namespace archive
