// The archive error word: the one value through which every operation of the
// archive engine reports its outcome. The caller reads it right after a call;
// it keeps its value until the next operation writes it.
#pragma once

#include <cstdint>

#include "dos/codes.h"

namespace archive {

// 0 success, an I/O code of a file operation passed on unchanged, or one of
// the engine's own codes below.
extern std::uint16_t ArchiveError;

std::uint16_t GetArchiveError();

// I/O codes the engine leaves itself.
inline constexpr std::uint16_t ErrShortRead = 100;  // a read delivered fewer bytes than needed

// The engine's own codes.
inline constexpr std::uint16_t ErrNoMemory = 8;
inline constexpr std::uint16_t ErrWriteFailed = dos::kWriteShort;
inline constexpr std::uint16_t ErrCancelled = 2926;
inline constexpr std::uint16_t ErrUnknownMethod = 9960;
inline constexpr std::uint16_t ErrBadCrc = 9962;
inline constexpr std::uint16_t ErrBadArchiveData = 9964;
inline constexpr std::uint16_t ErrNotLzhArchive = 9965;
inline constexpr std::uint16_t ErrNotZipArchive = 9966;
// Per list or per member; the user sees them modulo 10000.
inline constexpr std::uint16_t ErrNoEntryFound = 19906;
inline constexpr std::uint16_t ErrEntryUnknownMethod = 19960;
inline constexpr std::uint16_t ErrEntryEncrypted = 19961;
inline constexpr std::uint16_t ErrEntryBadCrc = 19962;
inline constexpr std::uint16_t ErrEntryCreateFailed = 19963;

}  // namespace archive
