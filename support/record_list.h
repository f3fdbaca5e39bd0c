// A list of records of one fixed size (1 to 4096 bytes), each kept as a
// copy on the heap and addressed by a 32-bit index from a first index the
// owner chooses. Records are only appended and read; the whole list is
// freed at once.
#pragma once

#include <cstdint>

#include "base/linked_list.h"

namespace support {

inline constexpr std::uint16_t kMaxRecordSize = 4096;
// Appending with the reserve test needs more than this in the largest free
// heap block.
inline constexpr std::int32_t kRecordListReserve = 10240;

// A node of the list: a reference to the heap copy of its record.
class RecordNode : public base::DoubleNode {
 public:
  RecordNode() = default;
  void* record = nullptr;  // record size bytes
};

struct RecordList {
  RecordList() = default;
  RecordList(const RecordList&) = delete;
  RecordList& operator=(const RecordList&) = delete;
  ~RecordList();

  RecordNode* current = nullptr;  // produced by the last append or lookup
  std::uint16_t recordSize = 0;   // 0 once the list is done
  base::DoubleList nodes;
  std::int32_t firstIndex = 0;
  std::int32_t lastIndex = 0;  // firstIndex - 1 while empty
};

// Sets up an empty list. A size of 0 or above 4096 is an internal error:
// a report, and the program ends with exit code 1.
void RecordListInit(std::uint16_t size, std::int32_t first, RecordList& l);

// Appends a copy of rec when the largest free heap block is more than
// kRecordListReserve bytes; false (nothing appended) otherwise.
bool RecordListAddReserved(const void* rec, RecordList& l);

// Appends a copy of rec without the reserve test; false, with nothing
// appended, when the heap cannot supply the node and its copy.
bool RecordListAdd(const void* rec, RecordList& l);

// Copies the record of index into buffer (record size bytes); false, with
// buffer zero-filled, when there is none.
bool RecordListGet(std::int32_t index, void* buffer, RecordList& l);

// The node of index, walked to from the nearer end; null when none.
RecordNode* RecordListNodeAt(std::int32_t index, RecordList& l);

// Frees every copy and node; first and last index and record size become 0.
void RecordListDone(RecordList& l);

// Start-up of the module; nothing to do.
void InitRecordListUnit();

}  // namespace support
