#include "support/record_list.h"

#include <cstring>
#include <string>

#include "base/heap.h"
#include "kit/kit.h"
#include "kit/screen/crt.h"
#include "kit/screen/sound.h"

namespace support {
namespace {

// What a node takes on the heap besides its record copy.
constexpr std::size_t kNodeCharge = 14;

[[noreturn]] void SizeReport(std::uint16_t size) {
  kit::SetTextAttr(0x0F);
  kit::ClrScr();
  kit::Write("OPLISTE: Internal ERROR\r\n");
  kit::Write(
      "\a         Die Gr\x94\xE1"
      "e ihres Records (" +
      std::to_string(size) +
      " Bytes) \x81"
      "berschreitet\r\n");
  kit::Write("         die " + std::to_string(kMaxRecordSize) + " Bytes-Grenze.\r\n");
  kit::Delay(1000);
  kit::Terminate(1);
}

RecordNode* NewRecordNode(const void* rec, std::uint16_t size) {
  RecordNode* node = base::NewNode<RecordNode>(kNodeCharge);
  if (!node) return nullptr;
  // Without its copy the node is of no use, so it is given back and the caller sees a single
  // failure.
  if (!base::GetMemChecked(node->record, size, "record")) {
    base::DeleteNode(node);
    return nullptr;
  }
  std::memcpy(node->record, rec, size);
  return node;
}

}  // namespace

RecordList::~RecordList() { RecordListDone(*this); }

void RecordListInit(std::uint16_t size, std::int32_t first, RecordList& l) {
  if (size == 0 || size > kMaxRecordSize) SizeReport(size);
  RecordListDone(l);
  l.recordSize = size;
  l.firstIndex = first;
  l.lastIndex = first - 1;
}

bool RecordListAddReserved(const void* rec, RecordList& l) {
  if (base::MaxAvail() <= kRecordListReserve) return false;
  return RecordListAdd(rec, l);
}

bool RecordListAdd(const void* rec, RecordList& l) {
  if (l.recordSize == 0) return false;
  RecordNode* node = NewRecordNode(rec, l.recordSize);
  if (!node) return false;
  l.current = node;
  l.nodes.Append(node);
  ++l.lastIndex;
  return true;
}

RecordNode* RecordListNodeAt(std::int32_t index, RecordList& l) {
  if (index < l.firstIndex || index > l.lastIndex) return nullptr;
  const std::int64_t half = (static_cast<std::int64_t>(l.lastIndex) - l.firstIndex) / 2;
  if (half >= index) {
    base::DoubleNode* n = l.nodes.Head();
    for (std::int32_t i = l.firstIndex; i < index; ++i) n = n->Next();
    return static_cast<RecordNode*>(n);
  }
  base::DoubleNode* n = l.nodes.Tail();
  for (std::int32_t i = l.lastIndex; i > index; --i) n = n->Prev();
  return static_cast<RecordNode*>(n);
}

bool RecordListGet(std::int32_t index, void* buffer, RecordList& l) {
  std::memset(buffer, 0, l.recordSize);
  l.current = RecordListNodeAt(index, l);
  if (!l.current) return false;
  std::memcpy(buffer, l.current->record, l.recordSize);
  return true;
}

void RecordListDone(RecordList& l) {
  while (base::DoubleNode* head = l.nodes.Head()) {
    auto* node = static_cast<RecordNode*>(head);
    base::FreeMemChecked(node->record, l.recordSize);
    l.nodes.Remove(node);
    base::DeleteNode(node);
  }
  l.current = nullptr;
  l.firstIndex = 0;
  l.lastIndex = 0;
  l.recordSize = 0;
}

void InitRecordListUnit() {}

}  // namespace support
