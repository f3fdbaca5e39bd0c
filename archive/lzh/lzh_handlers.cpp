/*
 * Keeps the one handler record the extraction calls through; the single-slot setters write through
 * references into that same record, so a later LzhSetHandlers replaces whatever they stored.
 */
#include "archive/lzh/lzh_handlers.h"

namespace archive {

LzhHandlerSet LzhHandlers;

void InitLzhUnit() { LzhHandlers = LzhHandlerSet{}; }

void LzhSetHandlers(const LzhHandlerSet& handlers) { LzhHandlers = handlers; }
void LzhSetSelectHandler(LzhSelectProc handler) { LzhSelectHandler = handler; }
void LzhSetConfirmHandler(LzhConfirmProc handler) { LzhConfirmHandler = handler; }
void LzhSetEntryStartHandler(LzhEntryStartProc handler) { LzhEntryStartHandler = handler; }
void LzhSetProgressHandler(LzhProgressProc handler) { LzhProgressHandler = handler; }

}  // namespace archive
