#include "archive/lzh/lzh_handlers.h"

namespace archive {

LzhConfirmProc LzhConfirmHandler = nullptr;
LzhEntryStartProc LzhEntryStartHandler = nullptr;
LzhProgressProc LzhProgressHandler = nullptr;

void InitLzhUnit() {
  LzhConfirmHandler = nullptr;
  LzhEntryStartHandler = nullptr;
  LzhProgressHandler = nullptr;
}

void LzhSetConfirmHandler(LzhConfirmProc handler) { LzhConfirmHandler = handler; }
void LzhSetEntryStartHandler(LzhEntryStartProc handler) { LzhEntryStartHandler = handler; }
void LzhSetProgressHandler(LzhProgressProc handler) { LzhProgressHandler = handler; }

}  // namespace archive
