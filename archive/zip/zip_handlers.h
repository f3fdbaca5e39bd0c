// The caller's handlers of a ZIP extraction run. A handler runs inside the
// engine call and must not start another archive operation.
//
// The handlers of a run and the context they work on form one record,
// ZipHandlers, set in one call by ZipSetHandlers; every handler gets the
// record's context as its first argument. Each slot is also reachable by
// its own name and setter (ZipConfirmHandler, ZipSetConfirmHandler, ...),
// which change that slot alone. An empty slot is not called.
#pragma once

#include <cstdint>

#include "archive/zip/zip_records.h"
#include "base/byte_string.h"

namespace archive {

// Before anything else is done with a member, for every member in
// directory order, with its name as read; false passes over it, so its
// name is never checked and no other handler hears of it.
using ZipSelectHandlerProc = bool (*)(void* context, const ZipCentralHeader& header,
                                      const base::PathString& name);
// Before each selected member, after its output path is built; false
// skips it.
using ZipConfirmHandlerProc = bool (*)(void* context, const ZipCentralHeader& header,
                                       const base::PathString& outputPath);
// Right before a member's extraction starts: the low byte of its method.
using ZipEntryStartHandlerProc = void (*)(void* context, std::uint8_t method,
                                          const base::PathString& outputPath);
// After every successful write: bytes produced so far and the member's
// uncompressed size; false cancels with 2926.
using ZipProgressHandlerProc = bool (*)(void* context, std::int32_t done, std::int32_t total);

struct ZipHandlerSet {
  void* context = nullptr;  // handed to every handler of the set
  ZipSelectHandlerProc select = nullptr;
  ZipConfirmHandlerProc confirm = nullptr;
  ZipEntryStartHandlerProc started = nullptr;
  ZipProgressHandlerProc progress = nullptr;

  // The engine's calls: an empty slot selects, confirms and goes on.
  bool Select(const ZipCentralHeader& header, const base::PathString& name) const {
    return !select || select(context, header, name);
  }
  bool Confirm(const ZipCentralHeader& header, const base::PathString& outputPath) const {
    return !confirm || confirm(context, header, outputPath);
  }
  void Started(std::uint8_t method, const base::PathString& outputPath) const {
    if (started) started(context, method, outputPath);
  }
  bool Progress(std::int32_t done, std::int32_t total) const {
    return !progress || progress(context, done, total);
  }
};

extern ZipHandlerSet ZipHandlers;

// The slots by their own names.
inline constexpr ZipSelectHandlerProc& ZipSelectHandler = ZipHandlers.select;
inline constexpr ZipConfirmHandlerProc& ZipConfirmHandler = ZipHandlers.confirm;
inline constexpr ZipEntryStartHandlerProc& ZipEntryStartHandler = ZipHandlers.started;
inline constexpr ZipProgressHandlerProc& ZipProgressHandler = ZipHandlers.progress;

// Installs the four handlers and their context at once.
void ZipSetHandlers(const ZipHandlerSet& handlers);
// Each sets its slot alone; the context and the other slots stay.
void ZipSetSelectHandler(ZipSelectHandlerProc handler);
void ZipSetConfirmHandler(ZipConfirmHandlerProc handler);
void ZipSetEntryStartHandler(ZipEntryStartHandlerProc handler);
void ZipSetProgressHandler(ZipProgressHandlerProc handler);

// Empties the four slots, their context and the comment handler's slot.
void InitZipUnit();

}  // namespace archive
