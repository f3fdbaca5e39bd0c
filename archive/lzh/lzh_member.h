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

// The member being extracted; all of it exists only while one member is.
struct LzhMemberState {
  dos::File outputFile;
  std::uint8_t* outBuffer = nullptr;
  std::uint8_t* inBuffer = nullptr;
  std::uint16_t crc = 0;  // CRC-16 of the bytes written so far
  std::int32_t bytesWritten = 0;
  std::int32_t originalSize = 0;
  bool progressSet = false;  // a progress handler was set as the run began
};

extern LzhMemberState LzhCurrentMember;

// The fields by the names the decoders use.
inline constexpr dos::File& LzhOutputFile = LzhCurrentMember.outputFile;
inline constexpr std::uint8_t*& LzhOutBuffer = LzhCurrentMember.outBuffer;
inline constexpr std::uint8_t*& LzhInBuffer = LzhCurrentMember.inBuffer;
inline constexpr std::uint16_t& LzhCrc = LzhCurrentMember.crc;
inline constexpr std::int32_t& LzhBytesWritten = LzhCurrentMember.bytesWritten;
inline constexpr std::int32_t& LzhOriginalSize = LzhCurrentMember.originalSize;
inline constexpr bool& LzhProgressSet = LzhCurrentMember.progressSet;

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
