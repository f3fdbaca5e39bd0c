// Faults injected at the host boundary, for tests: a drive that is not
// ready or write-protected, a write budget, the n-th call of a kind failing,
// and a limit on open handles.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dos/codes.h"

namespace dos {

enum class HostOp {
  Open,
  Read,
  Write,
  Seek,
  Stat,
  ReadDir,
  MakeDir,
  Unlink,
  Chmod,
  SetTime,
  StatFs,
  Close,
  Rename,
  Poll  // the wait for a device that takes nothing more
};

struct DriveFaults {
  bool notReady = false;                  // every call fails with ENXIO (152); free space -1
  bool writeProtected = false;            // changing calls fail with EROFS (5) ...
  Code protectCode = kOk;                 // ... or give this code when it is not 0 (e.g. 150)
  std::optional<std::int64_t> freeBytes;  // reported free space and write budget; writes use it up
};

struct FailNth {
  HostOp op = HostOp::Read;
  std::string glob = "*";  // matched, case-folded, against the entry's name
  int n = 1;               // the n-th matching call fails (1 = the first)
  int err = 0;             // errno injected
  int seen = 0;            // matching calls so far
};

// A folder swapped for a link between two steps of the layer: just before
// the n-th matching call, the folder that holds the call's entry is moved
// aside (its name with "~" appended) and a symbolic link to `to` is put in
// its place. Only a folder strictly below `below` is swapped, and only once.
struct SwapFolder {
  HostOp op = HostOp::Open;
  std::string glob = "*";  // matched, case-folded, against the entry's name
  int n = 1;
  std::string to;       // host path the link leads to
  std::string below;    // host path
  int seen = 0;         // matching calls below `below` so far
  std::string swapped;  // host path of the folder swapped, once done
};

struct Faults {
  std::map<char, DriveFaults> drives;  // by upper-case letter
  std::vector<FailNth> failNth;
  std::vector<SwapFolder> swaps;
  int maxOpenFiles = 0;  // 0: no limit
  // Called before every call on a drive's entry, with the call's kind: lets
  // a headless run's virtual time pass as a real call's work would.
  std::function<void(HostOp)> beforeCall;
};

}  // namespace dos
