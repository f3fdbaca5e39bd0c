// The inner state of a System, shared by its modules (not for callers).
#pragma once

#include <sys/stat.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dos/codes.h"
#include "dos/config.h"
#include "dos/held_folder.h"
#include "dos/host.h"
#include "dos/link_rule.h"
#include "dos/name_index.h"

namespace dos {

class System;

// A DOS path taken apart and its folders found on the host.
struct Resolved {
  char drive = 0;
  std::string dirHost;                 // host folder that holds the final component
  std::vector<std::string> hostParts;  // host names from the root to dirHost
  std::string final;                   // final component, trailing dots and blanks stripped
  std::string finalRaw;                // final component as given
  bool namesDir = false;               // the path names dirHost itself
  bool trailingSep = false;            // the path ends in a separator
  bool finalInvalid = false;           // the final component strips to nothing or dots
  std::shared_ptr<HeldFolder> folder;  // dirHost held open (Hold only)
  bool levelMissing = false;           // Hold gave 3: a level's name is not in its folder
};

// A folder held open, and the folders held below it by the DOS names they
// were found by; whether a link could have been followed to it.
struct HeldNode {
  std::string hostName;
  bool followed = false;
  std::shared_ptr<HeldFolder> folder;
  // Hashed: a run over a wide tree finds a level among many on every call.
  std::unordered_map<std::string, std::unique_ptr<HeldNode>, NameHash, std::equal_to<>> below;
};

enum class FinalKind { Navigate, Pattern };

// Whether sys still exists (a file object may outlive its System).
bool SystemAlive(const System* sys);

std::string JoinHost(const std::string& dir, const std::string& name);

struct SystemState {
  const System* owner = nullptr;
  Config config;
  std::unique_ptr<Host> real;
  Host* host = nullptr;
  std::map<std::string, NameIndex> indexes;
  unsigned hiddenSerial = 0;
  // The folders held open, a tree from each drive's root down; kept for
  // later calls while holdScopes > 0. A run over many folders finds each
  // once, as long as they fit in heldCap descriptors (a share of the
  // process's limit); past it, all but the folders of the call that needs
  // one more are let go.
  std::map<char, std::unique_ptr<HeldNode>> heldRoots;
  std::size_t heldCount = 0;
  std::size_t heldCap = 0;  // 0 until first needed
  int holdScopes = 0;
  // The program's own temporary files, removed at the end of the run (their
  // entries in the end-tidy list, and the folders they are in).
  struct Temporary {
    int handle;
    std::string hostName;
    std::shared_ptr<HeldFolder> folder;
  };
  std::vector<Temporary> temporaries;

  // Path resolution. The folder levels after the first followUpTo
  // characters of path are not followed through symbolic links: such a
  // level gives 5.
  Code Resolve(std::string_view path, Resolved& out, FinalKind kind = FinalKind::Navigate,
               std::size_t followUpTo = kFollowWholePath);
  // As Resolve, and the folder that holds the final component held open
  // in out.folder: the levels after the first followUpTo characters are
  // opened each relative to the one above without following a link (a
  // link gives 5).
  // noFollow: every level not held yet is opened without following a link,
  // also where one may be followed (a link there gives 5 or 3).
  Code Hold(std::string_view path, Resolved& out, std::size_t followUpTo = kFollowWholePath,
            bool noFollow = false);
  // GetAttr within a HoldFolders scope: true with code (and attr) when the
  // held folders answer, false when the path must be walked by name (a
  // link on the way, or anything else the held folders cannot tell).
  bool HeldAttr(std::string_view path, std::size_t followUpTo, std::uint8_t& attr, Code& code);
  // Lets go of every held folder (a folder among them may be gone).
  void ForgetHeld();
  // Lets go of the held folders that are not on the chain keep (from a
  // drive's root down).
  void TrimHeld(const std::vector<HeldNode*>& keep);
  // After the layer's own change in a held folder: its index is kept
  // current, the index by its path is dropped.
  void Changed(HeldFolder& f, const DirStamp& before, const std::string& added,
               const std::string& removed = std::string());

  // Erases a file (or a link) of a held folder, as Erase does.
  Code EraseIn(HeldFolder& folder, const std::string& hostName);
  // Forgets the temporary-file entry of hostName in folder, if any.
  void DropTemporary(HeldFolder& folder, const std::string& hostName);

  // The index of a host folder, current with its modification time;
  // nullptr (and err) when the folder cannot be read.
  NameIndex* IndexOf(const std::string& dirHost, int& err);
  // Finds an entry by a DOS name: exact, then folded, then (if allowed) alias.
  bool Lookup(const std::string& dirHost, std::string_view dosName, bool alias,
              std::string& hostName);

  // Read-only as the layer sees it: no write bit at all, or no write access.
  bool IsReadOnly(const std::string& hostPath, const struct stat& st);
  // The same for the entry hostName of a held folder.
  bool IsReadOnlyAt(HeldFolder& folder, const std::string& hostName, const struct stat& st);
  std::uint8_t AttrOf(const std::string& hostName, const std::string& hostPath,
                      const struct stat& st);
  static std::uint8_t AttrOf(const std::string& hostName, const struct stat& st, bool readOnly);

  // A fresh hidden name in dirHost for a file made with create-new.
  std::string HiddenName();
};

}  // namespace dos
