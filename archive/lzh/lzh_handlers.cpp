#include "archive/lzh/lzh_handlers.h"

namespace archive {

LzhSelectProc LzhSelectHandler = nullptr;
LzhConfirmProc LzhConfirmHandler = nullptr;
LzhEntryStartProc LzhEntryStartHandler = nullptr;
LzhProgressProc LzhProgressHandler = nullptr;

void InitLzhUnit() {
  LzhSelectHandler = nullptr;
  LzhConfirmHandler = nullptr;
  LzhEntryStartHandler = nullptr;
  LzhProgressHandler = nullptr;
}

void LzhSetSelectHandler(LzhSelectProc handler) { LzhSelectHandler = handler; }
void LzhSetConfirmHandler(LzhConfirmProc handler) { LzhConfirmHandler = handler; }
void LzhSetEntryStartHandler(LzhEntryStartProc handler) { LzhEntryStartHandler = handler; }
void LzhSetProgressHandler(LzhProgressProc handler) { LzhProgressHandler = handler; }

}  // namespace archive
