// The System: its construction over a host, the current System, the
// environment and the arguments.
#include "dos/system.h"

#include <cctype>
#include <cstdlib>
#include <set>

#include "base/end_tidy.h"
#include "dos/system_impl.h"
#include "dos/write_behind.h"

namespace dos {

namespace {
// Built on first use, inside the first System constructor, so it is ready during static
// initialization and outlives a static System, whose destructor still erases itself here.
std::set<const System*>& LiveSystems() {
  static std::set<const System*> live;
  return live;
}
}  // namespace

// Compares the address only and never reads through sys, so a pointer to a destroyed System may be
// passed.
bool SystemAlive(const System* sys) { return sys && LiveSystems().count(sys) != 0; }

System::System(Config config, std::unique_ptr<Host> host) : impl_(std::make_unique<Impl>()) {
  LiveSystems().insert(this);
  impl_->owner = this;
  Config& c = impl_->config;
  // Path resolution upper-cases the drive letter before its lookup, so a key left as 'c' would not
  // be found.
  for (auto& [letter, root] : config.drives)
    c.drives[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = root;
  config.drives.clear();
  for (auto& [letter, dir] : config.currentDirs)
    c.currentDirs[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = dir;
  // Resolution uses this letter as it stands for a path without a drive, so it must match the
  // upper-case keys.
  c.currentDrive = static_cast<char>(std::toupper(static_cast<unsigned char>(config.currentDrive)));
  c.args = std::move(config.args);
  c.programPath = std::move(config.programPath);
  c.env = std::move(config.env);
  c.lpt1 = std::move(config.lpt1);
  c.utcTimes = config.utcTimes;
  c.removeTempDrive = config.removeTempDrive;
  // Only the default host gets the write-behind layer; a host passed in is used as given. real
  // owns it, host is the plain pointer used for calls.
  impl_->real = host ? std::move(host) : MakeWriteBehindHost(MakePosixHost());
  impl_->host = impl_->real.get();
  // Ready for a signal that ends the program before Shutdown can run.
  if (auto t = c.drives.find('T'); c.removeTempDrive && t != c.drives.end())
    base::TidySetFolder(this, t->second.string(), TempDriveNote(t->second.string()));
}

System::~System() {
  base::TidyNow(this, base::TidyKeptCopy, false);
  base::TidyDropOwner(this);
  // The host may rest on what its owner has already let go of: the held
  // folders are closed past it.
  LiveSystems().erase(this);
  // Temporaries share ownership of their folders with the held tree, so a folder in both is let go
  // only after both are emptied.
  impl_->temporaries.clear();
  impl_->ForgetHeld();
}

const Config& System::config() const { return impl_->config; }

std::string System::GetEnv(std::string_view name) const {
  auto it = impl_->config.env.find(std::string(name));
  return it == impl_->config.env.end() ? std::string() : it->second;
}

int System::ParamCount() const { return static_cast<int>(impl_->config.args.size()); }

// Arguments count from 1: with two of them, 1 gives args[0], 2 gives args[1], and 3 or -1 gives an
// empty string.
std::string System::ParamStr(int i) const {
  if (i == 0) return impl_->config.programPath;
  if (i < 0 || i > ParamCount()) return std::string();
  return impl_->config.args[static_cast<std::size_t>(i - 1)];
}

namespace {

// Not owned; null until a System is installed or Sys() is first called.
System* g_current = nullptr;

// HOME counts only when it is an absolute path to an existing folder. Z covers the whole host
// tree, so paths outside C still have a DOS form.
Config DefaultHostConfig() {
  Config c;
  const char* home = std::getenv("HOME");
  std::error_code ec;
  if (home && *home == '/' && std::filesystem::is_directory(home, ec))
    c.drives['C'] = std::filesystem::canonical(home, ec);
  else
    c.drives['C'] = std::filesystem::current_path(ec);
  c.drives['Z'] = "/";
  return c;
}

}  // namespace

System* InstallSystem(System* sys) {
  System* prev = g_current;
  g_current = sys;
  return prev;
}

System& Sys() {
  if (!g_current) {
    // Made once and kept until exit; if null is installed later, the next call makes this same
    // System current again.
    static System fallback(DefaultHostConfig());
    g_current = &fallback;
  }
  return *g_current;
}

ScopedSystem::ScopedSystem(Config config, std::unique_ptr<Host> host)
    : system_(std::make_unique<System>(std::move(config), std::move(host))),
      previous_(InstallSystem(system_.get())) {}

// Runs before system_ is destroyed, so Sys() no longer gives the dying System. Nested scopes must
// end in reverse order, or a stale pointer is restored.
ScopedSystem::~ScopedSystem() { InstallSystem(previous_); }

}  // namespace dos
