/*
 * Holds the shared state of the -lh5- engine and takes and gives back its memory by mode.
 * Lh5AllocWork gets the work area first, then either the two I/O buffers or the match finder's
 * blocks and a symbol buffer sized to the free heap. Lh5FreeWork must be given the same mode,
 * since the mode alone decides which blocks it frees.
 */
#include "archive/lzh/lh5_work.h"

#include <cstring>

#include "archive/archive_error.h"
#include "archive/lzh/lzh_member.h"
#include "base/heap.h"

namespace archive {

Lh5WorkArea* Lh5Work = nullptr;
std::uint16_t* Lh5Next = nullptr;
std::uint16_t* Lh5Parent = nullptr;
std::uint16_t* Lh5Prev = nullptr;
std::uint8_t* Lh5SymbolBuf = nullptr;
std::size_t Lh5SymbolBufSize = 0;
std::size_t Lh5SymbolLimit = 0;

std::uint16_t Lh5Crc = 0;
std::int64_t Lh5OutputLeft = 0;
std::uint32_t Lh5OriginalSize = 0;
std::int64_t Lh5PackedLeft = 0;
// Position 1 with a count of 0 means an empty block buffer.
std::uint16_t Lh5InPos = 1;
std::uint16_t Lh5InCount = 0;
bool Lh5InEnd = false;
std::uint8_t Lh5Unpackable = 0;

namespace {

bool GetZeroed(std::uint8_t*& p, std::size_t size, const char* tag) {
  if (!base::GetMemChecked(p, size, tag)) return false;
  std::memset(p, 0, size);
  return true;
}

bool GetZeroed16(std::uint16_t*& p, std::size_t bytes, const char* tag) {
  if (!base::GetMemChecked(p, bytes, tag)) return false;
  std::memset(p, 0, bytes);
  return true;
}

bool GetWorkArea() {
  // The charge is a fixed figure, not sizeof, and Lh5FreeWork hands back the same one.
  Lh5Work = base::NewChecked<Lh5WorkArea>(kLh5WorkBytes);
  return Lh5Work != nullptr;
}

// Sizes the symbol buffer of the compressor by what the heap offers beyond
// the three match-finder blocks, asked before they are taken.
std::size_t SymbolBufferSize() {
  const std::size_t blocks = kLh5NextBytes + kLh5ParentBytes + kLh5PrevBytes;
  std::size_t size = kLh5SymbolBufStep;
  const auto largest = static_cast<std::size_t>(base::MaxAvail());
  // Grows in steps of 4096 while more than one further step would stay free. With ample heap it
  // goes 4096, 8192, 12288 and stops, as 16384 is not below the maximum.
  while (largest > blocks + size + kLh5SymbolBufStep &&
         size + kLh5SymbolBufStep < kLh5SymbolBufMax) {
    size += kLh5SymbolBufStep;
  }
  return size;
}

}  // namespace

// Blocks still held when this runs can no longer be freed through these pointers.
void Lh5ClearWork() {
  Lh5Work = nullptr;
  Lh5Next = nullptr;
  Lh5Parent = nullptr;
  Lh5Prev = nullptr;
  Lh5SymbolBuf = nullptr;
  Lh5SymbolBufSize = 0;
  LzhInBuffer = nullptr;
  LzhOutBuffer = nullptr;
}

bool Lh5AllocWork(std::uint8_t mode) {
  bool ok = GetWorkArea();
  if (ok && mode == 0) {
    ok = GetZeroed(LzhOutBuffer, LzhOutBufferSize, "LzhOutBuffer") &&
         GetZeroed(LzhInBuffer, LzhInBufferSize, "LzhInBuffer");
  } else if (ok) {
    const std::size_t blocks = kLh5NextBytes + kLh5ParentBytes + kLh5PrevBytes;
    // Checks for the smallest symbol buffer up front, as SymbolBufferSize returns at least one
    // step whatever the heap offers.
    ok = static_cast<std::size_t>(base::MaxAvail()) >= blocks + kLh5SymbolBufStep;
    if (ok) {
      Lh5SymbolBufSize = SymbolBufferSize();
      ok = GetZeroed16(Lh5Next, kLh5NextBytes, "Lh5Next") &&
           GetZeroed16(Lh5Parent, kLh5ParentBytes, "Lh5Parent") &&
           GetZeroed16(Lh5Prev, kLh5PrevBytes, "Lh5Prev");
    }
    if (ok) {
      ok = GetZeroed(Lh5SymbolBuf, Lh5SymbolBufSize, "Lh5SymbolBuf");
    }
    // A buffer of 12288 bytes gives a limit of 12264.
    if (ok) Lh5SymbolLimit = Lh5SymbolBufSize - 24;
  }
  if (!ok) {
    Lh5FreeWork(mode);
    ArchiveError = ErrNoMemory;
  }
  return ok;
}

void Lh5FreeWork(std::uint8_t mode) {
  base::DeleteChecked(Lh5Work, kLh5WorkBytes);
  if (mode == 0) {
    base::FreeMemChecked(LzhOutBuffer, LzhOutBufferSize);
    base::FreeMemChecked(LzhInBuffer, LzhInBufferSize);
  } else {
    base::FreeMemChecked(Lh5Next, kLh5NextBytes);
    base::FreeMemChecked(Lh5Parent, kLh5ParentBytes);
    base::FreeMemChecked(Lh5Prev, kLh5PrevBytes);
    base::FreeMemChecked(Lh5SymbolBuf, Lh5SymbolBufSize);
    // Cleared only now, because the call above needs the size the buffer was taken with.
    Lh5SymbolBufSize = 0;
  }
}

}  // namespace archive
