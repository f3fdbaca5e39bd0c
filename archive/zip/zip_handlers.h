// The caller's handlers of a ZIP extraction run. Null when none is set; a
// handler runs inside the engine call and must not start another archive
// operation.
#pragma once

#include <cstdint>

#include "archive/zip/zip_records.h"
#include "base/byte_string.h"

namespace archive {

// Before anything else is done with a member, for every member in
// directory order, with its name as read; false passes over it, so its
// name is never checked and no other handler hears of it.
using ZipSelectHandlerProc = bool (*)(const ZipCentralHeader& header, const base::PathString& name);
// Before each selected member, after its output path is built; false
// skips it.
using ZipConfirmHandlerProc = bool (*)(const ZipCentralHeader& header,
                                       const base::PathString& outputPath);
// Right before a member's extraction starts: the low byte of its method.
using ZipEntryStartHandlerProc = void (*)(std::uint8_t method, const base::PathString& outputPath);
// After every successful write: bytes produced so far and the member's
// uncompressed size; false cancels with 2926.
using ZipProgressHandlerProc = bool (*)(std::int32_t done, std::int32_t total);

extern ZipSelectHandlerProc ZipSelectHandler;
extern ZipConfirmHandlerProc ZipConfirmHandler;
extern ZipEntryStartHandlerProc ZipEntryStartHandler;
extern ZipProgressHandlerProc ZipProgressHandler;

void ZipSetSelectHandler(ZipSelectHandlerProc handler);
void ZipSetConfirmHandler(ZipConfirmHandlerProc handler);
void ZipSetEntryStartHandler(ZipEntryStartHandlerProc handler);
void ZipSetProgressHandler(ZipProgressHandlerProc handler);

// Empties the four slots and the comment handler's slot.
void InitZipUnit();

}  // namespace archive
