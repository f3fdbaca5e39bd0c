/*
 * Fits the generic entry list to LZH members; appending and freeing pass the same record size, so
 * the heap gets back the charge it took.
 */
#include "archive/lzh/lzh_entry_list.h"

#include "archive/archive_error.h"

namespace archive {

void LzhEntryListInit(LzhEntryList& list) {
  ArchiveError = 0;
  list = LzhEntryList{};
}

bool LzhEntryListAppend(LzhEntryList& list, const LzhHeader& header, std::uint32_t dataPos) {
  LzhEntry* node = EntryListAppendNode(list, LzhEntryRecordSize);
  if (!node) return false;
  node->header = header;
  node->dataPos = dataPos;
  return true;
}

void LzhEntryListFree(LzhEntryList& list) { EntryListFreeNodes(list, LzhEntryRecordSize); }

}  // namespace archive
