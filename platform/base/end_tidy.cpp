/*
 * Keeps fixed-size records of files and folders that TidyNow can remove without allocating or
 * locking. Each record is claimed by an atomic change from Free to Filling, filled, and published
 * as Ready; walkers skip the other states. File records grow by linked blocks, while folder
 * records have a small fixed table.
 */
#include "base/end_tidy.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace base {
namespace {

// A slot is written only while free or being filled, and read by a tidy
// only while ready; its state changes last when it is filled and first
// when it is freed.
enum : int { Free = 0, Filling = 1, Ready = 2 };

// Holds its own copy of the name, but only the number of the descriptor, which the caller must
// keep open while the entry stands.
struct FileSlot {
  std::atomic<int> state{Free};
  const void* owner = nullptr;
  int dirFd = -1;
  unsigned kind = 0;
  char name[NAME_MAX + 1] = {};
};

// Slots come in blocks that are never freed, linked once made, so that a
// handler walking them never meets freed memory.
constexpr int kBlockSlots = 64;
struct Block {
  FileSlot slots[kBlockSlots];
  std::atomic<Block*> next{nullptr};
};

Block g_first;

struct FolderSlot {
  std::atomic<int> state{Free};
  const void* owner = nullptr;
  char path[PATH_MAX] = {};
  char note[PATH_MAX + 128] = {};
  std::size_t noteLength = 0;
};
constexpr int kFolderSlots = 8;
FolderSlot g_folders[kFolderSlots];

// Handle 70 is slot 6 of the second block. A handle beyond the last block gives null.
FileSlot* SlotOf(int handle) {
  if (handle < 0) return nullptr;
  Block* b = &g_first;
  for (int i = handle / kBlockSlots; i > 0 && b; --i) b = b->next.load();
  return b ? &b->slots[handle % kBlockSlots] : nullptr;
}

template <typename F>
void ForEachSlot(F f) {
  for (Block* b = &g_first; b; b = b->next.load())
    for (FileSlot& s : b->slots) f(s);
}

}  // namespace

int TidyAddFile(const void* owner, int dirFd, std::string_view name, TidyKind kind) {
  if (name.empty() || name.size() > NAME_MAX) return -1;
  int base = 0;
  for (Block* b = &g_first;; b = b->next.load(), base += kBlockSlots) {
    for (int i = 0; i < kBlockSlots; ++i) {
      FileSlot& s = b->slots[i];
      int expected = Free;
      // The exchange lets only one caller take a free slot, and walkers pass over it until Ready
      // is stored after the last field.
      if (!s.state.compare_exchange_strong(expected, Filling)) continue;
      s.owner = owner;
      s.dirFd = dirFd;
      s.kind = kind;
      std::memcpy(s.name, name.data(), name.size());
      s.name[name.size()] = 0;
      s.state.store(Ready);
      return base + i;
    }
    if (!b->next.load()) b->next.store(new Block);
  }
}

// Drop a handle once only: the freed slot may already belong to another file.
void TidyDrop(int handle) {
  if (FileSlot* s = SlotOf(handle)) s->state.store(Free);
}

// Needed before the close because the system reuses descriptor numbers, and a stale entry would
// then name a file in another folder.
void TidyDropFolder(int dirFd) {
  ForEachSlot([&](FileSlot& s) {
    if (s.state.load() == Ready && s.dirFd == dirFd) s.state.store(Free);
  });
}

void TidyDropOwner(const void* owner) {
  ForEachSlot([&](FileSlot& s) {
    if (s.state.load() == Ready && s.owner == owner) s.state.store(Free);
  });
  TidyDropFolderOf(owner);
}

// A path or note that is too long leaves the owner's old entry in place. False also comes back
// when all eight slots are taken, and by then the old entry is gone.
bool TidySetFolder(const void* owner, std::string_view path, std::string_view note) {
  if (path.size() >= PATH_MAX || note.size() >= sizeof FolderSlot::note) return false;
  TidyDropFolderOf(owner);
  for (FolderSlot& f : g_folders) {
    int expected = Free;
    if (!f.state.compare_exchange_strong(expected, Filling)) continue;
    f.owner = owner;
    std::memcpy(f.path, path.data(), path.size());
    f.path[path.size()] = 0;
    std::memcpy(f.note, note.data(), note.size());
    f.noteLength = note.size();
    f.state.store(Ready);
    return true;
  }
  return false;
}

void TidyDropFolderOf(const void* owner) {
  for (FolderSlot& f : g_folders)
    if (f.state.load() == Ready && f.owner == owner) f.state.store(Free);
}

bool TidyNow(const void* owner, unsigned kinds, bool folders) {
  // A handler can interrupt code that is about to read errno, so the value is put back at the end.
  const int savedErrno = errno;
  ForEachSlot([&](FileSlot& s) {
    if (s.state.load() != Ready || (owner && s.owner != owner) || !(s.kind & kinds)) return;
    ::unlinkat(s.dirFd, s.name, 0);
    s.state.store(Free);
  });
  bool left = false;
  // Files go first, as rmdir only removes an empty folder.
  if (folders) {
    for (FolderSlot& f : g_folders) {
      if (f.state.load() != Ready || (owner && f.owner != owner)) continue;
      // A folder that no longer exists counts as removed; any other failure prints the note.
      if (::rmdir(f.path) != 0 && errno != ENOENT) {
        left = true;
        ssize_t n = ::write(STDERR_FILENO, f.note, f.noteLength);
        (void)n;
      }
      f.state.store(Free);
    }
  }
  errno = savedErrno;
  return left;
}

}  // namespace base
