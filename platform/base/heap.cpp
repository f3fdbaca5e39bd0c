#include "base/heap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace base {
namespace {

constexpr std::size_t kQueryCap = 0x7FFFFFFF;
constexpr std::size_t kBlockAlign = 64;
constexpr std::size_t kAlignFrom = 4096;

struct Controls {
  std::optional<std::size_t> budget;
  std::optional<std::size_t> maxCap;
  std::size_t failAfter = 0;  // 0: none; 1: the next request fails
  std::optional<std::size_t> failAtLeast;
};

Controls g_controls;
std::size_t g_inUse = 0;
const char* g_lastRefused = nullptr;

// The machine's available memory, from /proc/meminfo.
std::size_t HostAvailable() {
  std::size_t avail = kQueryCap;
  if (std::FILE* f = std::fopen("/proc/meminfo", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      unsigned long long kb = 0;
      if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
        unsigned long long bytes = kb * 1024ULL;
        avail = bytes > kQueryCap ? kQueryCap : static_cast<std::size_t>(bytes);
        break;
      }
    }
    std::fclose(f);
  }
  return avail;
}

std::size_t FreeBytes() {
  std::size_t free;
  if (g_controls.budget) {
    free = *g_controls.budget > g_inUse ? *g_controls.budget - g_inUse : 0;
  } else {
    free = HostAvailable();
  }
  return free > kQueryCap ? kQueryCap : free;
}

std::size_t LargestBlock() {
  std::size_t largest = FreeBytes();
  if (g_controls.maxCap && *g_controls.maxCap < largest) largest = *g_controls.maxCap;
  return largest;
}

bool Refuse(const char* tag) {
  g_lastRefused = tag ? tag : "(untagged)";
  return false;
}

}  // namespace

bool ChargeHeap(std::size_t size, const char* tag) {
  // The countdown runs before the other checks, so a request that they refuse still uses up a
  // step. With failAfter at 2, the first request lowers it to 1 and goes on, the second reaches 0
  // and is refused, and later ones skip the countdown.
  if (g_controls.failAfter) {
    if (--g_controls.failAfter == 0) return Refuse(tag);
  }
  if (g_controls.failAtLeast && size >= *g_controls.failAtLeast) return Refuse(tag);
  if (g_controls.budget && size > LargestBlock()) return Refuse(tag);
  g_inUse += size;
  return true;
}

void ReleaseHeap(std::size_t size) { g_inUse = size > g_inUse ? 0 : g_inUse - size; }

bool GetMemChecked(void*& p, std::size_t size, const char* tag) {
  p = nullptr;
  if (!ChargeHeap(size, tag)) return false;
  // Blocks of a page and more start on a cache line: the host copies into
  // them faster. Such a block is an ordinary allocation with room to move
  // its start up to the next multiple of 64; the distance moved (16 to 64)
  // is kept in the byte before the block. (An aligned allocation of the C
  // library splits off the bytes before and after, and the pieces left
  // over from thousands of members made the heap grow to many times what
  // was in use.) The charge stays the size asked for.
  if (size >= kAlignFrom) {
    auto* raw = static_cast<unsigned char*>(std::malloc(size + kBlockAlign));
    if (raw) {
      const std::size_t moved =
          kBlockAlign - (reinterpret_cast<std::uintptr_t>(raw) & (kBlockAlign - 1));
      raw[moved - 1] = static_cast<unsigned char>(moved);
      p = raw + moved;
    }
  } else {
    p = std::malloc(size ? size : 1);
  }
  if (!p) {
    ReleaseHeap(size);
    return Refuse(tag);
  }
  return true;
}

void FreeMemChecked(void*& p, std::size_t size) {
  if (!p) return;
  auto* block = static_cast<unsigned char*>(p);
  std::free(size >= kAlignFrom ? block - block[-1] : block);
  p = nullptr;
  ReleaseHeap(size);
}

std::int32_t MaxAvail() { return static_cast<std::int32_t>(LargestBlock()); }
std::int32_t MemAvail() { return static_cast<std::int32_t>(FreeBytes()); }
std::size_t HeapInUse() { return g_inUse; }

void SetHeapBudget(std::optional<std::size_t> budget) { g_controls.budget = budget; }
void CapMaxAvail(std::optional<std::size_t> cap) { g_controls.maxCap = cap; }
void FailAllocation(std::size_t k) { g_controls.failAfter = k; }
void FailAllocationsAtLeast(std::size_t size) { g_controls.failAtLeast = size; }
void ResetHeapControls() {
  g_controls = Controls{};
  g_lastRefused = nullptr;
}
const char* LastRefusedTag() { return g_lastRefused; }

ScopedHeapBudget::ScopedHeapBudget(std::size_t budget) {
  ResetHeapControls();
  // The budget is compared with all bytes in use, so those already charged are added: with 300 in
  // use, 1000 sets 1300 and leaves 1000 free.
  SetHeapBudget(HeapInUse() + budget);
}
ScopedHeapBudget::~ScopedHeapBudget() { ResetHeapControls(); }

}  // namespace base
