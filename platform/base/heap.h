// The heap of the platform: requests that cannot be met yield no block
// instead of ending the program, and two queries tell how much is left.
//
// Every request is charged with exactly the size the caller passes (the
// sizes the system's own records have), never with sizeof. Without a budget
// the queries report the machine's available memory; a test sets a budget
// in bytes, and can make chosen requests fail, so that every out-of-memory
// path can be reached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>

namespace base {

// Charges size bytes to the heap without allocating. False when the request
// cannot be met (budget exhausted or an injected failure).
bool ChargeHeap(std::size_t size, const char* tag = nullptr);
// Gives back a charge made by ChargeHeap.
void ReleaseHeap(std::size_t size);

// Allocates size bytes. On failure p is null and the result false.
bool GetMemChecked(void*& p, std::size_t size, const char* tag = nullptr);
// Frees a block of GetMemChecked; null is a no-op. p is set to null.
void FreeMemChecked(void*& p, std::size_t size);

template <typename T>
bool GetMemChecked(T*& p, std::size_t size, const char* tag = nullptr) {
  void* v = nullptr;
  bool ok = GetMemChecked(v, size, tag);
  p = static_cast<T*>(v);
  return ok;
}
template <typename T>
void FreeMemChecked(T*& p, std::size_t size) {
  void* v = p;
  FreeMemChecked(v, size);
  p = nullptr;
}

// Constructs a T charged with `charge` bytes; null when the heap refuses.
template <typename T, typename... Args>
T* NewChecked(std::size_t charge, Args&&... args) {
  if (!ChargeHeap(charge)) return nullptr;
  T* obj = new (std::nothrow) T(std::forward<Args>(args)...);
  if (!obj) ReleaseHeap(charge);
  return obj;
}
template <typename T>
void DeleteChecked(T*& obj, std::size_t charge) {
  if (!obj) return;
  delete obj;
  obj = nullptr;
  ReleaseHeap(charge);
}

// The largest block that can be had now, and all free memory together,
// both at most 0x7FFFFFFF.
std::int32_t MaxAvail();
std::int32_t MemAvail();

// Bytes charged and not given back.
std::size_t HeapInUse();

// Test controls.
// Sets the budget in bytes (MemAvail = budget - in use), or none.
void SetHeapBudget(std::optional<std::size_t> budget);
// Caps MaxAvail below MemAvail, as a fragmented heap would.
void CapMaxAvail(std::optional<std::size_t> cap);
// The k-th request from now fails (k = 1: the next one).
void FailAllocation(std::size_t k);
// Every request of at least size bytes fails.
void FailAllocationsAtLeast(std::size_t size);
// Clears the budget, the cap and every injected failure.
void ResetHeapControls();
// The tag of the last refused request, or null.
const char* LastRefusedTag();

// Sets a budget for one scope and restores the previous controls after it.
class ScopedHeapBudget {
 public:
  explicit ScopedHeapBudget(std::size_t budget);
  ScopedHeapBudget(const ScopedHeapBudget&) = delete;
  ScopedHeapBudget& operator=(const ScopedHeapBudget&) = delete;
  ~ScopedHeapBudget();
};

}  // namespace base
