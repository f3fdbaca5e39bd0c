#include "dos/drive_table.h"

#include <sys/statvfs.h>

#include <cctype>

#include "base/byte_string.h"
#include "dos/system.h"
#include "dos/system_impl.h"

namespace dos {

char DriveHolding(const std::map<char, std::filesystem::path>& drives,
                  const std::filesystem::path& host, std::filesystem::path* rest) {
  char best = 0;
  std::size_t bestDepth = 0;
  for (const auto& [letter, root] : drives) {
    auto r = root.begin();
    auto h = host.begin();
    std::size_t depth = 0;
    // Whole components are compared, not text, so "/data/c2" does not count as lying below
    // "/data/c".
    for (; r != root.end() && h != host.end(); ++r, ++h, ++depth)
      if (*r != *h) break;
    // A trailing empty element (root given as "/x/") counts as matched.
    while (r != root.end() && r->empty()) ++r;
    if (r != root.end()) continue;
    // The map runs in letter order and a later root must be strictly deeper to win, which leaves a
    // tie with the lower letter.
    if (best == 0 || depth > bestDepth) {
      best = letter;
      bestDepth = depth;
      if (rest) {
        std::filesystem::path p;
        for (; h != host.end(); ++h)
          if (!h->empty()) p /= *h;
        *rest = p;
      }
    }
  }
  return best;
}

std::int32_t System::DiskFree(std::uint8_t drive) {
  Impl& m = *impl_;
  // 0 stands for the current drive, 1 for A, 3 for C.
  char letter = drive == 0 ? m.config.currentDrive : static_cast<char>('A' + drive - 1);
  if (drive > 26) return -1;
  auto it = m.config.drives.find(letter);
  if (it == m.config.drives.end()) return -1;
  struct statvfs st {};
  if (m.host->Statvfs(it->second.string(), st) < 0) return -1;
  unsigned long long bytes = static_cast<unsigned long long>(st.f_bavail) * st.f_frsize;
  // Larger amounts are capped, because a wrapped value could turn negative and read as the failure
  // result -1.
  return bytes > 0x7FFFFFFFull ? 0x7FFFFFFF : static_cast<std::int32_t>(bytes);
}

char System::CurrentDrive() const { return impl_->config.currentDrive; }

std::string System::CurrentDir(char drive) const {
  const Config& c = impl_->config;
  char letter = drive == 0 ? c.currentDrive
                           : static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
  auto it = c.currentDirs.find(letter);
  if (it != c.currentDirs.end() && !it->second.empty()) return it->second;
  return std::string(1, letter) + ":\\";
}

std::string System::HostToDos(const std::filesystem::path& host, char drive) {
  Impl& m = *impl_;
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::weakly_canonical(host, ec);
  if (ec) return std::string();
  std::filesystem::path rest;
  char letter = 0;
  if (drive) {
    auto it = m.config.drives.find(drive);
    if (it == m.config.drives.end()) return std::string();
    std::map<char, std::filesystem::path> one{{drive, it->second}};
    letter = DriveHolding(one, abs, &rest);
  } else {
    letter = DriveHolding(m.config.drives, abs, &rest);
  }
  if (!letter) return std::string();
  std::string out = std::string(1, letter) + ":";
  std::string dir = m.config.drives[letter].string();
  if (rest.empty()) return out + "\\";
  for (const auto& part : rest) {
    std::string name = part.string();
    int err = 0;
    NameIndex* idx = m.IndexOf(dir, err);
    if (!idx || !idx->Contains(name)) return std::string();
    base::AppendPieces(out, '\\', idx->Shown(name));
    dir = JoinHost(dir, name);
  }
  return out;
}

}  // namespace dos
