// The caller's handlers of a ZIP extraction run. Null when none is set; a
// handler runs inside the engine call and must not start another archive
// operation.
#pragma once

#include <cstdint>

#include "archive/zip/zip_records.h"
#include "base/byte_string.h"

namespace archive {

// Before each member, after its output path is built; false skips it.
using ZipConfirmHandlerProc = bool (*)(const ZipCentralHeader& header,
                                       const base::PathString& outputPath);
// Right before a member's extraction starts: the low byte of its method.
using ZipEntryStartHandlerProc = void (*)(std::uint8_t method, const base::PathString& outputPath);
// After every successful write: bytes produced so far and the member's
// uncompressed size; false cancels with 2926.
using ZipProgressHandlerProc = bool (*)(std::int32_t done, std::int32_t total);

extern ZipConfirmHandlerProc ZipConfirmHandler;
extern ZipEntryStartHandlerProc ZipEntryStartHandler;
extern ZipProgressHandlerProc ZipProgressHandler;

void ZipSetConfirmHandler(ZipConfirmHandlerProc handler);
void ZipSetEntryStartHandler(ZipEntryStartHandlerProc handler);
void ZipSetProgressHandler(ZipProgressHandlerProc handler);

// Empties the three slots and the comment handler's slot.
void InitZipUnit();

}  // namespace archive
