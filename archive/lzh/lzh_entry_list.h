// The entry lists of LZH members that the directory reader builds. Nodes
// keep archive order and belong to the list; its holder frees it whole.
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive/entry_list.h"
#include "archive/lzh/lzh_header.h"

namespace archive {

// One member of an entry list.
struct LzhEntry {
  LzhEntry* next = nullptr;
  LzhHeader header;
  std::uint32_t dataPos = 0;  // file position of the packed data
};

// The heap charge of one node: the size of the record as the system lays it
// out (a pointer, the header record of 282 bytes, the data position).
inline constexpr std::size_t LzhEntryRecordSize = 290;

using LzhEntryList = EntryList<LzhEntry>;

// Sets ArchiveError to 0 and empties the list head; frees nothing.
void LzhEntryListInit(LzhEntryList& list);
// Appends a copy of the header with its data position; false (list
// unchanged) when the node cannot be allocated.
bool LzhEntryListAppend(LzhEntryList& list, const LzhHeader& header, std::uint32_t dataPos);
// Frees every node and empties the head; ArchiveError is not touched.
void LzhEntryListFree(LzhEntryList& list);

}  // namespace archive
