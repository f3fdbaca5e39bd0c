// Finding entries by their DOS names through the folder indexes, and
// keeping the indexes current with the layer's own changes.
#include "dos/dos_names.h"
#include "dos/system.h"
#include "dos/system_impl.h"

namespace dos {

bool System::Impl::StampOf(const std::string& dirHost, DirStamp& t) {
  struct stat st {};
  if (host->Stat(dirHost, st) < 0) return false;
  t = StampFrom(st);
  return true;
}

NameIndex* System::Impl::IndexOf(const std::string& dirHost, int& err) {
  struct stat st {};
  if (int r = host->Stat(dirHost, st); r < 0) {
    err = -r;
    return nullptr;
  }
  DirStamp now = StampFrom(st);
  auto it = indexes.find(dirHost);
  if (it != indexes.end() && it->second.stamp() == now) return &it->second;
  std::vector<std::string> names;
  if (int r = host->ReadDir(dirHost, names); r < 0) {
    err = -r;
    return nullptr;
  }
  NameIndex& idx = indexes[dirHost];
  idx.Build(std::move(names), now);
  return &idx;
}

bool System::Impl::Lookup(const std::string& dirHost, std::string_view dosName, bool alias,
                          std::string& hostName) {
  if (dosName.empty() || HasReservedChar(dosName)) return false;
  std::string exact = Cp437ToHostName(dosName);
  struct stat st {};
  if (host->Lstat(JoinHost(dirHost, exact), st) == 0) {
    hostName = exact;
    return true;
  }
  int err = 0;
  NameIndex* idx = IndexOf(dirHost, err);
  if (!idx) return false;
  const std::string* h = idx->Find(Fold(dosName), alias);
  if (h) hostName = *h;
  return h != nullptr;
}

void System::Impl::NoteAdded(const std::string& dirHost, const std::string& hostName,
                             const DirStamp& before) {
  NoteChange(dirHost, hostName, before, true);
}

void System::Impl::NoteRemoved(const std::string& dirHost, const std::string& hostName,
                               const DirStamp& before) {
  NoteChange(dirHost, hostName, before, false);
}

// Keeps a folder's index current after the layer's own change, as long as
// nothing else changed the folder in between; otherwise the index is dropped
// and rebuilt on its next use.
void System::Impl::NoteChange(const std::string& dirHost, const std::string& hostName,
                              const DirStamp& before, bool added) {
  auto it = indexes.find(dirHost);
  if (it == indexes.end()) return;
  DirStamp after;
  if (!(it->second.stamp() == before) || !StampOf(dirHost, after)) {
    indexes.erase(it);
    return;
  }
  if (added) {
    it->second.Add(hostName);
  } else {
    it->second.Remove(hostName);
  }
  it->second.SetStamp(after);
}

}  // namespace dos
