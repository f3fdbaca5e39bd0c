// Finding entries by their DOS names through the folder indexes.
#include "dos/dos_names.h"
#include "dos/system.h"
#include "dos/system_impl.h"

namespace dos {

// Gives the cached index while the folder's stamp is unchanged, else reads the folder again. The
// stamp is taken before the names: a change between the two calls leaves an older stamp on the
// index, so the next call can notice it. On failure err gets a positive errno.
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
  // The exact name wins over an earlier one that folds alike, and needs no index. Lstat also finds
  // a dangling link.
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

}  // namespace dos
