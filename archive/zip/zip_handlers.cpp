#include "archive/zip/zip_handlers.h"

#include "archive/zip/zip_directory.h"

namespace archive {

ZipHandlerSet ZipHandlers;

void ZipSetHandlers(const ZipHandlerSet& handlers) { ZipHandlers = handlers; }
void ZipSetSelectHandler(ZipSelectHandlerProc handler) { ZipSelectHandler = handler; }
void ZipSetConfirmHandler(ZipConfirmHandlerProc handler) { ZipConfirmHandler = handler; }
void ZipSetEntryStartHandler(ZipEntryStartHandlerProc handler) { ZipEntryStartHandler = handler; }
void ZipSetProgressHandler(ZipProgressHandlerProc handler) { ZipProgressHandler = handler; }

void InitZipUnit() {
  ZipHandlers = ZipHandlerSet{};
  ZipCommentHandler = nullptr;
}

}  // namespace archive
