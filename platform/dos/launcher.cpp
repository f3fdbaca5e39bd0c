#include "dos/launcher.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dos/drive_table.h"
#include "dos/system.h"
#include "dos/temp_drive.h"

namespace dos {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxDosDir = 67;

bool IsDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// Falls back to the path as given when it cannot be resolved, for example because it does not
// exist.
fs::path Resolved(const fs::path& p) {
  std::error_code ec;
  fs::path r = fs::canonical(p, ec);
  return ec ? p : r;
}

// The account's home folder from the password database, when it has one.
std::optional<fs::path> AccountHome() {
  const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buf(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  while (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == ERANGE &&
         buf.size() < (1u << 20))
    buf.resize(buf.size() * 2);
  if (found && found->pw_dir && found->pw_dir[0] == '/' && IsDir(found->pw_dir))
    return fs::path(found->pw_dir);
  return std::nullopt;
}

// HOME when it names a folder, else the account's home folder; else the
// current folder, and notice says so.
fs::path HomeDir(const std::map<std::string, std::string>& env, std::string& notice) {
  auto it = env.find("HOME");
  const bool set = it != env.end() && !it->second.empty();
  if (set && it->second[0] == '/' && IsDir(it->second)) return it->second;
  if (std::optional<fs::path> home = AccountHome()) return *home;
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  notice = "C: is the current folder " + cwd.string() + " (" +
           (set ? "HOME is not a folder" : "HOME is not set") +
           ", and the account has no home folder)";
  return cwd;
}

// An entry for the one line of an error: control bytes (a line end, an
// escape sequence) are shown as \xNN.
std::string Shown(std::string_view entry) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : entry) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b != 0x7F) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return out;
}

bool IsDosForm(std::string_view a) {
  return a.size() >= 2 && a[1] == ':' && std::isalpha(static_cast<unsigned char>(a[0]));
}

}  // namespace

bool ParseDosVariable(std::string_view value, DosVariable& out, std::string& error) {
  out = DosVariable();
  std::size_t i = 0;
  while (i <= value.size()) {
    std::size_t j = value.find(';', i);
    if (j == std::string_view::npos) j = value.size();
    std::string_view entry = value.substr(i, j - i);
    i = j + 1;
    if (entry.empty()) continue;
    std::size_t eq = entry.find('=');
    if (eq == std::string_view::npos) {
      error = "FILEBROWSER_DOS: entry without '=': " + Shown(entry);
      return false;
    }
    std::string key(entry.substr(0, eq));
    std::string_view path = entry.substr(eq + 1);
    if (!path.empty() && path[0] != '/') {
      error = "FILEBROWSER_DOS: not an absolute path: " + Shown(entry);
      return false;
    }
    std::optional<fs::path> target;
    if (!path.empty()) target = fs::path(path);
    std::string upper;
    for (char c : key)
      upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (upper == "LPT1") {
      out.lpt1 = target;
    } else if (upper.size() == 1 && upper[0] >= 'A' && upper[0] <= 'Z' && upper[0] != 'T') {
      out.drives[upper[0]] = target;
    } else if (upper == "T") {
      error = "FILEBROWSER_DOS: T: is the private temporary drive and cannot be mapped: " +
              Shown(entry);
      return false;
    } else {
      error = "FILEBROWSER_DOS: unknown key: " + Shown(entry);
      return false;
    }
    if (j == value.size()) break;
  }
  return true;
}

namespace {

using HostEnv = std::map<std::string, std::string>;

// The host environment as name and value.
HostEnv ReadHostEnv(char** envp) {
  HostEnv hostEnv;
  for (char** e = envp; e && *e; ++e) {
    std::string_view kv = *e;
    std::size_t eq = kv.find('=');
    if (eq == std::string_view::npos) continue;
    hostEnv.emplace(std::string(kv.substr(0, eq)), std::string(kv.substr(eq + 1)));
  }
  return hostEnv;
}

// The drive table: C the home folder and Z the root, changed by
// FILEBROWSER_DOS; every root resolved; T a private temporary folder. False
// (and error) for a bad FILEBROWSER_DOS or when T cannot be made; notice
// says what C is when it is not a home folder.
bool MakeDriveTable(const HostEnv& hostEnv, Config& out, std::string& error, std::string& notice) {
  std::map<char, fs::path> drives{{'C', HomeDir(hostEnv, notice)}, {'Z', "/"}};
  std::optional<fs::path> lpt1;
  if (auto it = hostEnv.find("FILEBROWSER_DOS"); it != hostEnv.end()) {
    DosVariable v;
    if (!ParseDosVariable(it->second, v, error)) return false;
    for (auto& [letter, path] : v.drives) {
      if (path)
        drives[letter] = *path;
      else
        drives.erase(letter);
    }
    if (v.lpt1) lpt1 = *v.lpt1;
  }
  for (auto& [letter, root] : drives) root = Resolved(root);
  std::optional<fs::path> t = MakePrivateTempDir(TempDirCandidates(hostEnv), error);
  if (!t) return false;
  drives['T'] = *t;
  out.removeTempDrive = true;
  out.drives = drives;
  out.lpt1 = lpt1;
  return true;
}

// The program's environment: the host's, except that TMP and TEMP are the
// root of T.
void MakeEnvironment(const HostEnv& hostEnv, Config& out) {
  for (auto& [name, value] : hostEnv)
    if (name != "TMP" && name != "TEMP") out.env[name] = value;
  out.env["TMP"] = out.env["TEMP"] = "T:\\";
}

// The current drive is the one that holds the host's working folder, and
// each drive's current folder is that folder where the drive reaches it;
// outside every drive, C (or the first drive). sys maps host paths.
void TakeCurrentPlace(System& sys, Config& out) {
  std::error_code ec;
  fs::path cwd = Resolved(fs::current_path(ec));
  const std::map<char, fs::path>& drives = out.drives;
  char current = DriveHolding(drives, cwd);
  if (current) {
    out.currentDrive = current;
    for (const auto& [letter, root] : drives) {
      std::string dos = sys.HostToDos(cwd, letter);
      if (!dos.empty() && dos.size() > 3) out.currentDirs[letter] = dos;
    }
  } else {
    out.currentDrive = drives.count('C') ? 'C' : (drives.empty() ? 'C' : drives.begin()->first);
  }
}

// The arguments: a host path that exists becomes its DOS form; a first
// argument that names a folder too deep for a DOS path gets a drive letter
// of its own (the first free one from D). Others pass as they are.
void TakeArguments(int argc, char** argv, System& sys, Config& out) {
  std::error_code ec;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (!IsDosForm(a)) {
      fs::path p = a;
      if (!a.empty() && fs::exists(p, ec)) {
        fs::path abs = Resolved(fs::absolute(p, ec));
        std::string dos = sys.HostToDos(abs);
        if (!dos.empty()) {
          if (i == 1 && dos.size() > kMaxDosDir && IsDir(abs)) {
            for (char l = 'D'; l <= 'Z'; ++l) {
              if (l == 'T' || out.drives.count(l)) continue;
              out.drives[l] = abs;
              dos = std::string(1, l) + ":\\";
              break;
            }
          }
          a = dos;
        }
      }
    }
    out.args.push_back(a);
  }
}

// The program's own path in DOS form, when the host can tell it.
void TakeProgramPath(int argc, char** argv, System& sys, Config& out) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec && argc > 0 && argv[0]) exe = fs::canonical(argv[0], ec);
  if (!ec) out.programPath = sys.HostToDos(Resolved(exe));
}

}  // namespace

bool ConfigFromHost(int argc, char** argv, char** envp, Config& out, std::string& error,
                    std::string* notice) {
  out = Config();
  const HostEnv hostEnv = ReadHostEnv(envp);
  std::string said;
  if (!MakeDriveTable(hostEnv, out, error, said)) return false;
  if (notice) *notice = said;
  MakeEnvironment(hostEnv, out);

  // A System over the table as it stands, to give host paths their DOS
  // forms.
  Config probe;
  probe.drives = out.drives;
  System sys(probe);

  TakeCurrentPlace(sys, out);
  TakeArguments(argc, argv, sys, out);
  TakeProgramPath(argc, argv, sys, out);
  return true;
}

Config ConfigFromHostOrExit(int argc, char** argv, char** envp) {
  Config c;
  std::string error, notice;
  if (!ConfigFromHost(argc, argv, envp, c, error, &notice)) {
    std::fprintf(stderr, "filebrowser: %s\n", error.c_str());
    std::exit(2);
  }
  if (!notice.empty()) std::fprintf(stderr, "filebrowser: %s\n", notice.c_str());
  return c;
}

}  // namespace dos
