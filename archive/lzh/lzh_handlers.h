// The handler slots through which the LZH extraction talks to its caller.
// The slots keep what was last stored in them; an extraction does not
// clear them.
//
// The handlers of a run and the context they work on form one record,
// LzhHandlers, set in one call by LzhSetHandlers; every handler gets the
// record's context as its first argument. Each slot is also reachable by
// its own name and setter (LzhConfirmHandler, LzhSetConfirmHandler, ...),
// which change that slot alone. An empty slot is not called.
#pragma once

#include <cstdint>

#include "archive/lzh/lzh_header.h"
#include "base/byte_string.h"

namespace archive {

// Before anything else is done with a member, for every member in
// directory order; false passes over it, so its name is never checked and
// no other handler hears of it.
using LzhSelectProc = bool (*)(void* context, const LzhHeader& header);
// Before each selected member, with the path it would be written to; false
// skips it.
using LzhConfirmProc = bool (*)(void* context, LzhHeader& header,
                                const base::PathString& outputPath);
// After the member was accepted, before its extraction: the 4th character
// of the method id and the output path.
using LzhEntryStartProc = void (*)(void* context, char method, const base::PathString& outputPath);
// After each output block: bytes written so far and the original size;
// false cancels the member.
using LzhProgressProc = bool (*)(void* context, std::int32_t done, std::int32_t total);

struct LzhHandlerSet {
  void* context = nullptr;  // handed to every handler of the set
  LzhSelectProc select = nullptr;
  LzhConfirmProc confirm = nullptr;
  LzhEntryStartProc started = nullptr;
  LzhProgressProc progress = nullptr;

  // The engine's calls: an empty slot selects, confirms and goes on.
  bool Select(const LzhHeader& header) const { return !select || select(context, header); }
  bool Confirm(LzhHeader& header, const base::PathString& outputPath) const {
    return !confirm || confirm(context, header, outputPath);
  }
  void Started(char method, const base::PathString& outputPath) const {
    if (started) started(context, method, outputPath);
  }
  bool Progress(std::int32_t done, std::int32_t total) const {
    return !progress || progress(context, done, total);
  }
};

extern LzhHandlerSet LzhHandlers;

// The slots by their own names.
inline constexpr LzhSelectProc& LzhSelectHandler = LzhHandlers.select;
inline constexpr LzhConfirmProc& LzhConfirmHandler = LzhHandlers.confirm;
inline constexpr LzhEntryStartProc& LzhEntryStartHandler = LzhHandlers.started;
inline constexpr LzhProgressProc& LzhProgressHandler = LzhHandlers.progress;

// Clears every slot and the context; called once at start-up.
void InitLzhUnit();
// Installs the four handlers and their context at once.
void LzhSetHandlers(const LzhHandlerSet& handlers);
// Each sets its slot alone; the context and the other slots stay.
void LzhSetSelectHandler(LzhSelectProc handler);
void LzhSetConfirmHandler(LzhConfirmProc handler);
void LzhSetEntryStartHandler(LzhEntryStartProc handler);
void LzhSetProgressHandler(LzhProgressProc handler);

}  // namespace archive
