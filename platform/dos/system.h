// The DOS services of the run: names, searches, drives, the environment and
// the arguments, over a host. One System is current at a time; the program
// reaches it through Sys().
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/upper_case.h"
#include "dos/codes.h"
#include "dos/config.h"
#include "dos/find.h"
#include "dos/host.h"
#include "dos/link_rule.h"

namespace dos {

struct SystemState;

struct Version {
  std::uint8_t major = 5;
  std::uint8_t minor = 0;
};

class System {
 public:
  // host: the real system calls when null.
  explicit System(Config config, std::unique_ptr<Host> host = nullptr);
  ~System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  const Config& config() const;

  // Names.
  // followUpTo: see link_rule.h.
  Code GetAttr(std::string_view path, std::uint8_t& attr,
               std::size_t followUpTo = kFollowWholePath);
  Code SetAttr(std::string_view path, std::uint8_t attr);
  Code MakeDir(std::string_view path, std::size_t followUpTo = kFollowWholePath);
  Code Erase(std::string_view path);
  Code FindFirst(std::string_view pattern, std::uint8_t mask, FindRec& rec);
  Code FindNext(FindRec& rec);

  // Drives. Drive numbers: 0 the current drive, 1 A:, 2 B:, ...
  std::int32_t DiskFree(std::uint8_t drive);     // bytes, at most 0x7FFFFFFF; -1 unknown
  char CurrentDrive() const;                     // upper-case letter
  std::string CurrentDir(char drive = 0) const;  // "X:\DIR" or "X:\"; 0 is the current drive
  void DiskReset() {}
  bool IsPhantom(std::uint8_t /*drive*/) const { return false; }

  // System.
  dos::Version Version() const { return {}; }
  const base::CaseMap& CountryCaseMap() const { return base::DefaultCaseMap(); }
  std::string GetEnv(std::string_view name) const;  // empty when unset
  int ParamCount() const;
  std::string ParamStr(int i) const;  // 0 is the program path

  // The DOS form of an existing host path ("" when no drive holds it): on
  // the given drive, or (drive 0) on the drive with the longest root.
  std::string HostToDos(const std::filesystem::path& host, char drive = 0);

  // Marks an existing file as one of the program's own temporary files:
  // it is removed when the run ends (Shutdown, or a signal) unless it was
  // erased before.
  Code RemoveAtEnd(std::string_view path);

  // Ends the run's work outside: a file still being written is removed (a
  // new one, or a replacement, whose old file then stays as it was),
  // replaced files kept for an erase are removed (their replacements are
  // complete), so are the program's own temporary files, and the private
  // temporary drive is removed when empty, otherwise its host path is
  // printed on stderr. Returns the path left behind, or "". Also when the
  // program ends on a signal; a second signal that ends it at once still
  // removes the same (see base/end_tidy.h).
  std::string Shutdown();

  using Impl = SystemState;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// The current System. Without an installed one, a System over the host's
// default drives (no arguments, no temporary drive) is made on first use.
System& Sys();

// Installs a System for its lifetime and restores the previous one after.
class ScopedSystem {
 public:
  explicit ScopedSystem(Config config, std::unique_ptr<Host> host = nullptr);
  ~ScopedSystem();
  ScopedSystem(const ScopedSystem&) = delete;
  ScopedSystem& operator=(const ScopedSystem&) = delete;
  System& operator*() { return *system_; }
  System* operator->() { return system_.get(); }
  System& get() { return *system_; }

 private:
  std::unique_ptr<System> system_;
  System* previous_;
};

// Makes sys current (not owned); returns the one it replaces.
System* InstallSystem(System* sys);

// While one lives, the current System keeps the folders it held open for
// one call that writes for the next (see held_folder.h): a run over many
// files resolves each folder once. Scopes nest.
class HoldFolders {
 public:
  HoldFolders();
  ~HoldFolders();
  HoldFolders(const HoldFolders&) = delete;
  HoldFolders& operator=(const HoldFolders&) = delete;

 private:
  System* sys_;
};

// The line printed when the private temporary drive is not empty at the end.
std::string TempDriveNote(const std::string& hostPath);

}  // namespace dos
