#include "archive/zip/zip_handlers.h"

#include "archive/zip/zip_directory.h"

namespace archive {

ZipSelectHandlerProc ZipSelectHandler = nullptr;
ZipConfirmHandlerProc ZipConfirmHandler = nullptr;
ZipEntryStartHandlerProc ZipEntryStartHandler = nullptr;
ZipProgressHandlerProc ZipProgressHandler = nullptr;

void ZipSetSelectHandler(ZipSelectHandlerProc handler) { ZipSelectHandler = handler; }
void ZipSetConfirmHandler(ZipConfirmHandlerProc handler) { ZipConfirmHandler = handler; }
void ZipSetEntryStartHandler(ZipEntryStartHandlerProc handler) { ZipEntryStartHandler = handler; }
void ZipSetProgressHandler(ZipProgressHandlerProc handler) { ZipProgressHandler = handler; }

void InitZipUnit() {
  ZipSelectHandler = nullptr;
  ZipConfirmHandler = nullptr;
  ZipEntryStartHandler = nullptr;
  ZipProgressHandler = nullptr;
  ZipCommentHandler = nullptr;
}

}  // namespace archive
