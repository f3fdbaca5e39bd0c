// The handler slots through which the LZH extraction talks to its caller.
// A null slot is not called. The slots keep what was last stored in them;
// an extraction does not clear them.
#pragma once

#include <cstdint>

#include "archive/lzh/lzh_header.h"
#include "base/byte_string.h"

namespace archive {

// Before anything else is done with a member, for every member in
// directory order; false passes over it, so its name is never checked and
// no other handler hears of it.
using LzhSelectProc = bool (*)(const LzhHeader& header);
// Before each selected member, with the path it would be written to; false
// skips it.
using LzhConfirmProc = bool (*)(LzhHeader& header, const base::PathString& outputPath);
// After the member was accepted, before its extraction: the 4th character
// of the method id and the output path.
using LzhEntryStartProc = void (*)(char method, const base::PathString& outputPath);
// After each output block: bytes written so far and the original size;
// false cancels the member.
using LzhProgressProc = bool (*)(std::int32_t done, std::int32_t total);

extern LzhSelectProc LzhSelectHandler;
extern LzhConfirmProc LzhConfirmHandler;
extern LzhEntryStartProc LzhEntryStartHandler;
extern LzhProgressProc LzhProgressHandler;

// Clears every slot; called once at start-up.
void InitLzhUnit();
void LzhSetSelectHandler(LzhSelectProc handler);
void LzhSetConfirmHandler(LzhConfirmProc handler);
void LzhSetEntryStartHandler(LzhEntryStartProc handler);
void LzhSetProgressHandler(LzhProgressProc handler);

}  // namespace archive
