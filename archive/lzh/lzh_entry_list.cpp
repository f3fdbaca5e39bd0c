#include "archive/lzh/lzh_entry_list.h"

#include "archive/archive_error.h"
#include "base/heap.h"

namespace archive {

void LzhEntryListInit(LzhEntryList& list) {
  ArchiveError = 0;
  list = LzhEntryList{};
}

bool LzhEntryListAppend(LzhEntryList& list, const LzhHeader& header, std::uint32_t dataPos) {
  auto* node = base::NewChecked<LzhEntry>(LzhEntryRecordSize);
  if (!node) return false;
  node->header = header;
  node->dataPos = dataPos;
  if (list.tail) {
    list.tail->next = node;
  } else {
    list.head = node;
  }
  list.tail = node;
  ++list.count;
  return true;
}

void LzhEntryListFree(LzhEntryList& list) {
  LzhEntry* node = list.head;
  while (node) {
    LzhEntry* next = node->next;
    base::DeleteChecked(node, LzhEntryRecordSize);
    node = next;
  }
  list = LzhEntryList{};
}

}  // namespace archive
