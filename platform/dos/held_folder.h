// A host folder held open by its descriptor. Below the folders a caller
// trusts (the target the user chose), the layer opens every level relative
// to the one above it without following a link, and makes, replaces,
// renames and erases entries relative to the folder it holds: what was
// checked is what is written, wherever the folder's path leads since.
//
// While a HoldFolders scope lives, the System keeps the folders it held
// open, so that a run over many files finds each of their folders once. A folder changed behind the
// layer's back meanwhile (moved, or swapped for a link) is still the one held; one removed gives 3
// on the next creation in it and is found afresh after that.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "dos/host.h"
#include "dos/name_index.h"

namespace dos {

class System;

// Whether sys still exists (a held folder may outlive its System).
bool SystemAlive(const System* sys);

class HeldFolder {
 public:
  // Takes over fd, a folder of owner's host found at hostPath.
  HeldFolder(const System* owner, Host& host, int fd, std::string hostPath);
  ~HeldFolder();
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  int fd() const { return fd_; }
  // The host path the folder was found at (it names the folder in messages
  // and to wrapping hosts).
  const std::string& hostPath() const { return path_; }
  HostDir dir() const { return {fd_, path_}; }

  // The host name of the entry that the DOS name names in this folder:
  // the exact name, else the first whose folded name matches, else (with
  // alias) the entry shown under that 8.3 alias. False when none does.
  // now, when given, gets the folder's stamp the answer was checked
  // against: a change about to be made starts from it, without a second
  // look at the folder.
  bool Lookup(std::string_view dosName, bool alias, std::string& hostName, DirStamp* now = nullptr);
  // The entry's status, a link not followed: 0 or -errno.
  int StatEntry(const std::string& hostName, struct stat& st);

  // The folder's stamp now, for a change the layer is about to make.
  bool Stamp(DirStamp& s);
  // Keeps the folder's index current after the layer's own change, made
  // since Stamp gave `before`: the entry `added` made, `removed` gone (an
  // empty name for none). Anything else changed meanwhile drops the index.
  void Noted(const DirStamp& before, const std::string& added, const std::string& removed);

 private:
  NameIndex* Index(DirStamp& now);

  const System* owner_;
  Host* host_;
  int fd_;
  std::string path_;
  NameIndex index_;
  bool indexed_ = false;
};

}  // namespace dos
