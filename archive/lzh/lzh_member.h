// The state of the LZH member being extracted, and the block writer through
// which the -lh0- copy and the -lh1- decoder put out their bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "archive/lzh/lzh_header.h"
#include "dos/file.h"

namespace archive {

inline constexpr std::size_t LzhOutBufferSize = 4156;  // a block of 4096 and one more match of 60
inline constexpr std::size_t LzhInBufferSize = 4096;

// All of these exist only while one member is extracted.
extern dos::File LzhOutputFile;
extern std::uint8_t* LzhOutBuffer;
extern std::uint8_t* LzhInBuffer;
extern std::uint16_t LzhCrc;  // CRC-16 of the bytes written so far
extern std::int32_t LzhBytesWritten;
extern std::int32_t LzhOriginalSize;
extern bool LzhProgressSet;  // a progress handler was set as the run began

// The largest file the system holds. A member that claims more ends with
// 101 before its file is made.
inline constexpr std::uint32_t LzhFileCap = 0x7FFFFFFF;

// The bytes of the member's packed data. The packed size of a level-1
// header counts the extended headers; those the reader keeps are taken off
// again.
inline std::int64_t LzhPackedDataSize(const LzhHeader& h) {
  return static_cast<std::int64_t>(h.packedSize) - h.dirHeader.size - h.attrHeader.size -
         h.nameHeader.size - h.commonHeader.size;
}

// Creates LzhOutputFile under path, making missing directories when paths
// are kept. A failure code follows ArchiveCreationCode.
void LzhCreateOutputFile(std::string_view path);

// Checks, writes and counts the first count bytes of LzhOutBuffer, then
// reports progress. Leaves a DOS code, 101 for a short write, or 2926 when
// the progress handler cancels.
void LzhWriteBlock(std::uint16_t count);
// Calls the progress handler with the bytes written and the original size.
void Lh1ReportProgress();

}  // namespace archive
