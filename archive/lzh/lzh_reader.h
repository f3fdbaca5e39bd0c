// The LZH archive reader: opening an archive, finding its first header,
// reading member headers of level 0 and 1 with their extended headers, and
// reading the member directory into an entry list. One archive is open at a
// time; the state is module-level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "archive/lzh/lzh_entry_list.h"
#include "archive/lzh/lzh_header.h"
#include "archive/member_patterns.h"
#include "dos/file.h"

namespace archive {

inline constexpr std::size_t LzhIdScanSize = 2048;
inline constexpr std::size_t LzhExtBufferSize = 1027;  // type, 1024 data bytes, next size

extern dos::File LzhArchiveFile;
extern std::int32_t LzhFirstHeaderPos;
extern std::uint32_t LzhHeaderPos;  // the next header to read

// Opens the archive for reading and finds the method id of its first header
// within its first 2048 bytes. ArchiveError: 0, an I/O code, or 9965 (then
// the file is closed again).
void LzhOpen(std::string_view path);
// Closes the archive when it is open; ArchiveError is left as it was.
void LzhClose();

// The sum modulo 256 of the bytes the header checksum covers: a level-0
// base header from offset 2 to its CRC-16, a level-1 one to the size of its
// first extended header.
std::uint8_t LzhHeaderChecksum(const std::uint8_t* bytes, std::size_t size);

// Reads one extended header of the given size (3 to 1027) into buffer:
// type, data, next size. Returns the next size; a short read leaves 100.
std::uint16_t LzhReadExtHeader(std::uint16_t size, std::uint8_t (&buffer)[LzhExtBufferSize]);

// Reads the header at LzhHeaderPos. True with the header and the position of
// its data; false at the end of the archive (ArchiveError 0) or on an error.
bool LzhReadHeader(LzhHeader& header, std::uint32_t& dataPos);

// Appends every member whose name matches specs, in archive order. Does
// nothing when ArchiveError is not 0 on entry; leaves 19906 for an empty list.
void LzhReadDirectory(LzhEntryList& list, const FileSpecList& specs);

}  // namespace archive
