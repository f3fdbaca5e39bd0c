/*
 * Keeps one host folder open by descriptor and answers name lookups in it from an index of its
 * entries. The index counts as current only while the folder's stamp equals the one it was built
 * with. A caller that changes the folder takes a stamp first and reports the change to Noted,
 * which spares a new listing.
 */
#include "dos/held_folder.h"

#include <unistd.h>

#include "base/end_tidy.h"
#include "dos/dos_names.h"

namespace dos {

HeldFolder::HeldFolder(const System* owner, Host& host, int fd, std::string hostPath)
    : owner_(owner), host_(&host), fd_(fd), path_(std::move(hostPath)) {}

HeldFolder::~HeldFolder() {
  base::TidyDropFolder(fd_);
  if (SystemAlive(owner_)) {
    host_->Close(fd_);
  } else {
    ::close(fd_);
  }
}

bool HeldFolder::Stamp(DirStamp& s) {
  struct stat st {};
  if (host_->StatAt(dir(), ".", st) < 0) return false;
  s = StampFrom(st);
  return true;
}

// The stamp is taken before the listing, so a change made in between shows up as a different stamp
// at the next call.
NameIndex* HeldFolder::Index(DirStamp& now) {
  if (!Stamp(now)) return nullptr;
  if (indexed_ && index_.stamp() == now) return &index_;
  std::vector<std::string> names;
  indexed_ = false;
  if (host_->ReadDirAt(dir(), names) < 0) return nullptr;
  index_.Build(std::move(names), now);
  indexed_ = true;
  return &index_;
}

int HeldFolder::StatEntry(const std::string& hostName, struct stat& st) {
  return host_->StatAt(dir(), hostName, st);
}

bool HeldFolder::Lookup(std::string_view dosName, bool alias, std::string& hostName,
                        DirStamp* now) {
  DirStamp stamp;
  DirStamp& at = now ? *now : stamp;
  if (dosName.empty() || HasReservedChar(dosName)) {
    if (now) Stamp(*now);
    return false;
  }
  std::string exact = Cp437ToHostName(dosName);
  NameIndex* idx = Index(at);
  if (!idx) {
    // A folder that cannot be listed still answers for exact names.
    struct stat st {};
    if (host_->StatAt(dir(), exact, st) != 0) return false;
    hostName = exact;
    return true;
  }
  if (idx->Contains(exact)) {
    hostName = exact;
    return true;
  }
  const std::string* h = idx->Find(Fold(dosName), alias);
  if (h) hostName = *h;
  return h != nullptr;
}

void HeldFolder::Noted(const DirStamp& before, const std::string& added,
                       const std::string& removed) {
  if (!indexed_) return;
  DirStamp after;
  // If the stamp from before the change is not the index's own, something else changed the folder
  // too, and the next lookup must list it again.
  if (!(index_.stamp() == before) || !Stamp(after)) {
    indexed_ = false;
    return;
  }
  if (!added.empty()) index_.Add(added);
  if (!removed.empty()) index_.Remove(removed);
  index_.SetStamp(after);
}

}  // namespace dos
