// The file object: a DOS name bound to a host file or a device.
#include "dos/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "base/end_tidy.h"
#include "dos/device_wait.h"
#include "dos/dos_names.h"
#include "dos/errno_map.h"
#include "dos/system.h"
#include "dos/system_impl.h"

namespace dos {
namespace {

// The largest size a file may have, so that Size fits a signed 32-bit result.
constexpr std::uint32_t kMaxFileSize = 0x7FFFFFFF;

// A full disk, quota or size limit is not an error code in Write: it returns kOk with a smaller
// count, which WriteExact turns into kWriteShort, as Close does when its Flush fails this way.
bool IsShortWriteErrno(int err) { return err == ENOSPC || err == EDQUOT || err == EFBIG; }

}  // namespace

// Close comes first because it can itself leave a backup of a replaced file, which DropBackup then
// removes. The code of this Close is lost, so a caller that needs it must close the file itself.
File::~File() {
  if (IsOpen()) Close();
  DropBackup();
}

File::File(File&& o) noexcept { *this = std::move(o); }

// Lets go of what this object holds, then takes over the descriptor, end-tidy entries and names.
// The exchanged members leave the source closed, so its destructor neither closes the descriptor
// nor drops the entries a second time.
File& File::operator=(File&& o) noexcept {
  if (this == &o) return *this;
  if (IsOpen()) Close();
  DropBackup();
  name_ = std::move(o.name_);
  sys_ = o.sys_;
  fd_ = std::exchange(o.fd_, -1);
  device_ = std::exchange(o.device_, 0);
  access_ = o.access_;
  drive_ = o.drive_;
  pos_ = o.pos_;
  hostPos_ = o.hostPos_;
  written_ = o.written_;
  timeSet_ = o.timeSet_;
  writtenAfterTime_ = o.writtenAfterTime_;
  time_ = o.time_;
  folder_ = std::move(o.folder_);
  tidy_ = std::exchange(o.tidy_, -1);
  backupTidy_ = std::exchange(o.backupTidy_, -1);
  hostName_ = std::move(o.hostName_);
  newHost_ = std::move(o.newHost_);
  backupHost_ = std::move(o.backupHost_);
  oldKept_ = std::exchange(o.oldKept_, false);
  ahead_ = std::move(o.ahead_);
  aheadStart_ = o.aheadStart_;
  aheadLen_ = std::exchange(o.aheadLen_, 0);
  // A moved-from string has no promised content, and a non-empty newHost_ or backupHost_ would
  // make the source act on files it no longer owns.
  o.newHost_.clear();
  o.backupHost_.clear();
  return *this;
}

void File::Assign(std::string_view name) {
  if (IsOpen()) Close();
  DropBackup();
  folder_.reset();
  oldKept_ = false;
  name_ = std::string(name);
}

// Returns to the closed state but leaves folder_, hostName_ and the backup alone, because Erase
// needs them after Close. Code that sets up a new file must fill in its fields after this call.
void File::Reset() {
  base::TidyDrop(tidy_);
  tidy_ = -1;
  fd_ = -1;
  device_ = 0;
  pos_ = 0;
  hostPos_ = 0;  // a new descriptor starts at offset 0
  written_ = false;
  timeSet_ = false;
  writtenAfterTime_ = false;
  newHost_.clear();
  oldKept_ = false;
  aheadLen_ = 0;
}

void File::ReadAhead(bool on) {
  if (!on) {
    ahead_.reset();
    aheadLen_ = 0;
  } else if (!ahead_) {
    ahead_ = std::make_unique<std::uint8_t[]>(kReadAheadSize);
    aheadLen_ = 0;
  }
}

// Deletes the replaced file, after which Erase can no longer bring it back. It needs folder_, so
// callers run it before they reset that pointer.
void File::DropBackup() {
  base::TidyDrop(backupTidy_);
  backupTidy_ = -1;
  if (backupHost_.empty() || !folder_ || !SystemAlive(sys_)) {
    backupHost_.clear();
    return;
  }
  System::Impl& m = sys_->impl();
  DirStamp before;
  folder_->Stamp(before);
  if (m.host->UnlinkAt(folder_->dir(), backupHost_) == 0)
    m.Changed(*folder_, before, std::string(), backupHost_);
  backupHost_.clear();
}

// No descriptor is opened here: device_ alone makes IsOpen true, and WriteDevice opens the
// printer's descriptor at the first write.
Code File::OpenDevice(int device) {
  Reset();
  device_ = device;
  access_ = kOpenReadWrite;
  drive_ = 0;
  return kOk;
}

Code File::Open(std::uint8_t mode) {
  // Only the low 3 bits count: 0x22 gives access 2 and passes, 0x23 gives 3 and is refused.
  if ((mode & 7) > 2) return kInvalidAccess;
  if (IsOpen()) Close();
  DropBackup();
  folder_.reset();
  sys_ = &Sys();
  System::Impl& m = sys_->impl();
  if (Device d = DeviceOf(name_); d != Device::None) return OpenDevice(static_cast<int>(d));
  Resolved r;
  if (Code c = m.Resolve(name_, r)) return c;
  if (r.namesDir) return r.trailingSep ? kPathNotFound : kAccessDenied;
  std::string hostName;
  if (r.finalInvalid || !m.Lookup(r.dirHost, r.final, true, hostName)) return kFileNotFound;
  std::string hp = JoinHost(r.dirHost, hostName);
  std::uint8_t access = mode & 7;
  struct stat st {};
  if (access != kOpenRead) {
    if (int e = m.host->Lstat(hp, st); e < 0) return MapErrno(-e, ErrContext::Other);
    if (S_ISLNK(st.st_mode)) return kAccessDenied;  // never written through a link
  }
  // Stat follows links, so a link to nothing fails here although its name was found in the folder.
  // That is reported as kAccessDenied and not as a missing file.
  if (int e = m.host->Stat(hp, st); e < 0) {
    Code c = MapErrno(-e, ErrContext::Other);
    return c == kFileNotFound || c == kPathNotFound ? kAccessDenied : c;
  }
  if (!S_ISREG(st.st_mode) || st.st_size > kMaxFileSize) return kAccessDenied;
  if (access != kOpenRead && m.IsReadOnly(hp, st)) return kAccessDenied;
  // O_NONBLOCK keeps the open from hanging should the path have become a FIFO since Stat.
  int flags = (access == kOpenRead    ? O_RDONLY
               : access == kOpenWrite ? O_WRONLY
                                      : O_RDWR) |
              O_NONBLOCK;
  // The open itself fails if the final component has become a link since Lstat.
  if (access != kOpenRead) flags |= O_NOFOLLOW;
  int fd = m.host->Open(hp, flags, 0);
  if (fd < 0) return MapErrno(-fd, ErrContext::Other);
  // Type and size are checked again on the descriptor, since the path may lead to another file by
  // now.
  if (int e = m.host->Fstat(fd, st); e < 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileSize) {
    m.host->Close(fd);
    return e < 0 ? MapErrno(-e, ErrContext::Other) : kAccessDenied;
  }
  Reset();
  fd_ = fd;
  access_ = access;
  drive_ = r.drive;
  hostName_ = hostName;
  return kOk;
}

namespace {

// A name not yet in the folder is created directly and newHost stays empty. An existing regular,
// writable file is left untouched while a hidden file in the same folder takes the new data; a
// non-empty newHost later tells Close to swap the two.
Code CreateFile(System::Impl& m, bool createNew, const Resolved& r, std::string& hostName,
                std::string& newHost, int& fdOut, int& tidy) {
  if (r.namesDir) return r.trailingSep ? kPathNotFound : kAccessDenied;
  if (r.finalInvalid || HasReservedChar(r.final)) return kAccessDenied;
  HeldFolder& folder = *r.folder;
  struct stat st {};
  DirStamp before;
  std::string existing;
  if (folder.Lookup(r.final, false, existing, &before)) {
    if (createNew) return kFileExists;
    if (int e = folder.StatEntry(existing, st); e < 0) return MapErrno(-e, ErrContext::Create);
    if (S_ISLNK(st.st_mode) || !S_ISREG(st.st_mode)) return kAccessDenied;
    if (m.IsReadOnlyAt(folder, existing, st)) return kAccessDenied;
    // The old file stays until the new one is complete.
    for (int tries = 0; tries < 100; ++tries) {
      std::string hidden = m.HiddenName();
      // O_EXCL makes a hidden name that is taken fail with EEXIST, which leads to a try with
      // another name, 100 at most. The new file asks for the permission bits of the old one.
      int fd = m.host->OpenAt(folder.dir(), hidden, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW,
                              st.st_mode & 0777);
      if (fd == -EEXIST) continue;
      if (fd < 0) return MapErrno(-fd, ErrContext::Create);
      m.Changed(folder, before, hidden);
      tidy = base::TidyAddFile(m.owner, folder.fd(), hidden, base::TidyReplacement);
      hostName = existing;
      newHost = hidden;
      fdOut = fd;
      return kOk;
    }
    return kAccessDenied;
  }
  hostName = Cp437ToHostName(r.final);
  // O_EXCL also covers a file that appeared after the Lookup above: it is not overwritten, and the
  // open fails instead.
  int fd = m.host->OpenAt(folder.dir(), hostName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  if (fd < 0) {
    if (fd == -ENOENT) m.ForgetHeld();  // the folder held is gone
    return MapErrno(-fd, createNew ? ErrContext::CreateNew : ErrContext::Create);
  }
  m.Changed(folder, before, hostName);
  tidy = base::TidyAddFile(m.owner, folder.fd(), hostName, base::TidyNewFile);
  newHost.clear();
  fdOut = fd;
  return kOk;
}

}  // namespace

Code File::Create(std::size_t followUpTo) { return MakeFile(false, followUpTo); }

Code File::CreateNew() { return MakeFile(true, kFollowWholePath); }

// Makes the bound file, or with createNew only when it does not exist yet;
// an existing file is replaced when the new one is closed.
Code File::MakeFile(bool createNew, std::size_t followUpTo) {
  if (IsOpen()) Close();
  DropBackup();
  folder_.reset();
  sys_ = &Sys();
  System::Impl& m = sys_->impl();
  if (Device d = DeviceOf(name_); d != Device::None) return OpenDevice(static_cast<int>(d));
  Resolved r;
  if (Code c = m.Hold(name_, r, followUpTo)) return c;
  std::string hostName, newHost;
  int fd = -1, tidy = -1;
  if (Code c = CreateFile(m, createNew, r, hostName, newHost, fd, tidy)) return c;
  // Reset drops tidy_ and clears fd_ and newHost_, so the results of CreateFile wait in locals and
  // are stored only after it.
  Reset();
  tidy_ = tidy;
  folder_ = r.folder;
  fd_ = fd;
  access_ = kOpenReadWrite;
  drive_ = r.drive;
  hostName_ = hostName;
  newHost_ = newHost;
  return kOk;
}

// Moves the descriptor to the object's position unless it is there
// already: the position may have been set by Seek or wrapped since.
int File::SyncHostPos() {
  // An unknown offset of -1 never equals pos_, which is unsigned before it is widened, so it
  // forces a seek.
  if (hostPos_ == static_cast<std::int64_t>(pos_)) return 0;
  hostPos_ = -1;
  if (std::int64_t e = sys_->impl().host->Lseek(fd_, pos_, SEEK_SET); e < 0)
    return static_cast<int>(-e);
  hostPos_ = pos_;
  return 0;
}

Code File::HostRead(void* buf, std::size_t n, std::size_t& got, bool once) {
  got = 0;
  if (int e = SyncHostPos()) return MapErrno(e, ErrContext::Read);
  System::Impl& m = sys_->impl();
  auto* p = static_cast<char*>(buf);
  Code code = kOk;
  while (got < n) {
    long r = m.host->Read(fd_, p + got, n - got);
    if (r < 0) {
      code = MapErrno(static_cast<int>(-r), ErrContext::Read);
      break;
    }
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
    if (once) break;
  }
  hostPos_ = code ? -1 : hostPos_ + static_cast<std::int64_t>(got);
  return code;
}

Code File::Read(void* buf, std::size_t n, std::size_t& got) {
  got = 0;
  if (!IsOpen() || !SystemAlive(sys_)) return kFileNotOpen;
  if (access_ == kOpenWrite) return kAccessDenied;
  if (device_ || n == 0) return kOk;
  if (ahead_ && access_ == kOpenRead) return ReadAheadRead(buf, n, got);
  Code code = HostRead(buf, n, got, false);
  pos_ += static_cast<std::uint32_t>(got);
  return code;
}

// What the block holds at the position is copied; the rest comes from a
// fresh block, or straight from the host when it is large. A block is
// filled by one host read: a regular file gives all it has up to its end.
Code File::ReadAheadRead(void* buf, std::size_t n, std::size_t& got) {
  auto* p = static_cast<std::uint8_t*>(buf);
  while (got < n) {
    // With a block of 65536 bytes from position 0, a read of 10 bytes at 65530 copies 6 here. The
    // next round finds 65536 outside the block, fills a new one from there and copies the other 4.
    // Subtracting the start first avoids a sum that could wrap.
    if (pos_ >= aheadStart_ && pos_ - aheadStart_ < aheadLen_) {
      const std::size_t at = pos_ - aheadStart_;
      const std::size_t k = std::min(n - got, aheadLen_ - at);
      std::memcpy(p + got, ahead_.get() + at, k);
      got += k;
      pos_ += static_cast<std::uint32_t>(k);
      continue;
    }
    std::size_t more = 0;
    if (n - got >= kReadAheadDirect) {
      Code code = HostRead(p + got, n - got, more, false);
      got += more;
      pos_ += static_cast<std::uint32_t>(more);
      return code;
    }
    // Emptied first, so that a failed or empty read leaves no bytes that pass for those at pos_.
    aheadLen_ = 0;
    aheadStart_ = pos_;
    Code code = HostRead(ahead_.get(), kReadAheadSize, more, true);
    if (code) return code;
    if (more == 0) break;  // the end of the file
    aheadLen_ = more;
  }
  return kOk;
}

Code File::ReadExact(void* buf, std::size_t n) {
  std::size_t got = 0;
  if (Code c = Read(buf, n, got)) return c;
  if (got < n) {
    std::memset(static_cast<char*>(buf) + got, 0, n - got);
    return kReadShort;
  }
  return kOk;
}

// Relies on Write having set put to 0. Output to Nul and Con is counted as written and dropped; a
// printer's descriptor is opened once and kept until Close.
Code File::WriteDevice(const void* buf, std::size_t n, std::size_t& put) {
  auto d = static_cast<Device>(device_);
  if (d == Device::Nul || d == Device::Con) {
    put = n;
    return kOk;
  }
  System::Impl& m = sys_->impl();
  if (fd_ < 0) {
    if (!m.config.lpt1) return kNotReady;
    // The descriptor stays non-blocking: a FIFO or device that takes
    // nothing more is waited for where the user can still stop the write.
    int fd =
        m.host->Open(m.config.lpt1->string(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK, 0666);
    // A FIFO that nobody reads refuses a non-blocking open for writing with ENXIO, so it counts as
    // a printer that is not ready.
    if (fd < 0) return fd == -ENXIO ? kNotReady : MapErrno(-fd, ErrContext::Write);
    fd_ = fd;
  }
  const auto* p = static_cast<const char*>(buf);
  while (put < n) {
    long r = m.host->Write(fd_, p + put, n - put);
    if (r == -EAGAIN) {
      if (Code c = WaitForDevice(*m.host, fd_)) return c;
      continue;
    }
    if (r < 0) return MapErrno(static_cast<int>(-r), ErrContext::Write);
    if (r == 0) break;
    put += static_cast<std::size_t>(r);
  }
  written_ = true;
  // A device gets its bytes at once.
  if (int e = m.host->Flush(fd_); e < 0) return MapErrno(-e, ErrContext::Write);
  return kOk;
}

Code File::Write(const void* buf, std::size_t n, std::size_t& put) {
  put = 0;
  if (!IsOpen() || !SystemAlive(sys_)) return kFileNotOpen;
  if (access_ == kOpenRead) return kAccessDenied;
  if (n == 0) return kOk;
  if (device_) return WriteDevice(buf, n, put);
  System::Impl& m = sys_->impl();
  // A write is cut where the file would pass kMaxFileSize: at position 0x7FFFFFF0 there is room
  // for 15 bytes, so a write of 100 puts 15 and still returns kOk.
  std::size_t room = pos_ >= kMaxFileSize ? 0 : kMaxFileSize - pos_;
  if (n > room) n = room;
  if (n == 0) return kOk;
  if (int e = SyncHostPos()) return MapErrno(e, ErrContext::Write);
  const auto* p = static_cast<const char*>(buf);
  Code code = kOk;
  while (put < n) {
    long r = m.host->Write(fd_, p + put, n - put);
    if (r < 0) {
      int err = static_cast<int>(-r);
      if (!IsShortWriteErrno(err)) code = MapErrno(err, ErrContext::Write);
      break;
    }
    if (r == 0) break;
    put += static_cast<std::size_t>(r);
  }
  hostPos_ = code ? -1 : hostPos_ + static_cast<std::int64_t>(put);
  pos_ += static_cast<std::uint32_t>(put);
  if (put) {
    written_ = true;
    // A write changes the host's time stamp, so Close must set the chosen time once more.
    if (timeSet_) writtenAfterTime_ = true;
  }
  return code;
}

Code File::WriteExact(const void* buf, std::size_t n) {
  std::size_t put = 0;
  if (Code c = Write(buf, n, put)) return c;
  return put < n ? kWriteShort : kOk;
}

// Only the position changes, and one beyond the end is accepted; the descriptor follows at the
// next transfer.
Code File::Seek(std::uint32_t pos) {
  if (!IsOpen() || !SystemAlive(sys_)) return kFileNotOpen;
  pos_ = pos;
  return kOk;
}

Code File::SeekBy(std::int32_t delta, std::uint32_t& newPos) {
  if (!IsOpen() || !SystemAlive(sys_)) return kFileNotOpen;
  // The sum wraps at 32 bits: from 0, a delta of -1 gives 0xFFFFFFFF, which Pos shows as -1.
  pos_ += static_cast<std::uint32_t>(delta);
  newPos = pos_;
  return kOk;
}

Code File::Pos(std::int32_t& pos) {
  if (!IsOpen() || !SystemAlive(sys_)) return kFileNotOpen;
  pos = static_cast<std::int32_t>(pos_);
  return kOk;
}

Code File::Size(std::int32_t& size) {
  size = 0;
  if (!IsOpen() || !SystemAlive(sys_)) return kFileNotOpen;
  if (device_) return kOk;
  struct stat st {};
  if (int e = sys_->impl().host->Fstat(fd_, st); e < 0) return MapErrno(-e, ErrContext::Other);
  size = st.st_size > kMaxFileSize ? static_cast<std::int32_t>(kMaxFileSize)
                                   : static_cast<std::int32_t>(st.st_size);
  return kOk;
}

// A failure leaves eof true, so a loop that tests only the flag still ends. A device has size 0
// and so is at its end.
Code File::AtEof(bool& eof) {
  eof = true;
  std::int32_t size = 0;
  if (Code c = Size(size)) return c;
  eof = pos_ >= static_cast<std::uint32_t>(size);
  return kOk;
}

Code File::GetTime(Packed& t) {
  t = Packed{};
  if (!IsOpen() || !SystemAlive(sys_)) return kFileNotOpen;
  if (device_) return kOk;
  struct stat st {};
  if (int e = sys_->impl().host->Fstat(fd_, st); e < 0) return MapErrno(-e, ErrContext::Other);
  t = PackHostTime(st.st_mtim.tv_sec, sys_->impl().config.utcTimes);
  return kOk;
}

Code File::SetTime(Packed t) {
  if (!IsOpen() || !SystemAlive(sys_)) return kFileNotOpen;
  if (device_) return kOk;
  System::Impl& m = sys_->impl();
  struct timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = UnpackHostTime(t, m.config.utcTimes);
  times[1].tv_nsec = 0;
  time_ = t;
  timeSet_ = true;
  writtenAfterTime_ = false;
  if (int e = m.host->Futimens(fd_, times); e < 0) return MapErrno(-e, ErrContext::Other);
  return kOk;
}

Code File::DeviceInfo(std::uint16_t& info) {
  info = 0;
  if (!IsOpen() || !SystemAlive(sys_)) return kFileNotOpen;
  switch (static_cast<Device>(device_)) {
    case Device::Con: info = 0x80D3; return kOk;
    case Device::Nul: info = 0x8084; return kOk;
    case Device::Prn:
    case Device::Lpt1: info = 0x80C0; return kOk;
    case Device::None: break;
  }
  // The low bits hold the drive counted from A, and 0x40 means not written yet: a file on C gives
  // 0x42 after opening and 0x02 once bytes were written.
  info = static_cast<std::uint16_t>(((drive_ - 'A') & 0x3F) | (written_ ? 0 : 0x40));
  return kOk;
}

// Finishes the data first (flush, time, close) and only then swaps a replacement in, so an error
// in the data can still leave the old file in place. The first error is the one returned, and the
// object ends up closed either way.
Code File::Close() {
  if (!IsOpen()) return kFileNotOpen;
  if (!SystemAlive(sys_)) {
    // Its System has ended: nothing but the descriptor is left to tidy.
    if (fd_ >= 0) ::close(fd_);
    Reset();
    return kOk;
  }
  System::Impl& m = sys_->impl();
  Code code = kOk;
  bool oldKept = false;
  if (fd_ >= 0) {
    if (!device_ && written_) {
      // A write the host held back fails here with the code it would have had.
      if (int e = m.host->Flush(fd_); e < 0)
        code = IsShortWriteErrno(-e) ? kWriteShort : MapErrno(-e, ErrContext::Write);
    }
    // This must follow the flush, since bytes the host writes out later would change the time
    // again.
    if (!device_ && timeSet_ && writtenAfterTime_) {
      struct timespec times[2];
      times[0].tv_sec = 0;
      times[0].tv_nsec = UTIME_OMIT;
      times[1].tv_sec = UnpackHostTime(time_, m.config.utcTimes);
      times[1].tv_nsec = 0;
      m.host->Futimens(fd_, times);  // a close cannot fail here; the earlier call reported it
    }
    if (int e = m.host->Close(fd_); e < 0 && !device_ && code == kOk)
      code = MapErrno(-e, ErrContext::Other);
  }
  if (!newHost_.empty()) {
    // Put the finished replacement in place; keep the old file until the
    // object moves on, so that erasing it brings the old one back.
    HeldFolder& f = *folder_;
    const HostDir dir = f.dir();
    DirStamp before;
    f.Stamp(before);
    // The old file is renamed to this name, then the new one takes hostName_. If the second rename
    // fails, the first is undone, so that the name leads to the old file again.
    std::string backup = m.HiddenName();
    if (code) {
      // The replacement is incomplete: the old file stays as it is.
      m.host->UnlinkAt(dir, newHost_);
      oldKept = true;
    } else if (int e = m.host->RenameAt(dir, hostName_, backup); e < 0) {
      m.host->UnlinkAt(dir, newHost_);
      code = MapErrno(-e, ErrContext::Other);
      oldKept = true;
    } else if (int e2 = m.host->RenameAt(dir, newHost_, hostName_); e2 < 0) {
      m.host->RenameAt(dir, backup, hostName_);
      m.host->UnlinkAt(dir, newHost_);
      code = MapErrno(-e2, ErrContext::Other);
      oldKept = true;
    } else {
      backupHost_ = backup;
      backupTidy_ = base::TidyAddFile(m.owner, f.fd(), backup, base::TidyKeptCopy);
    }
    // backupHost_ is empty unless the swap succeeded, so only then is a name added. hostName_
    // itself was in the folder before and is not reported.
    m.Changed(f, before, backupHost_, newHost_);
  }
  Reset();
  // Reset has just cleared the member, so the local value carries the outcome over to Erase.
  oldKept_ = oldKept;
  return code;
}

// Undoes what this object made: after a replacement the backup is renamed over the new file, and a
// file that was new is erased in its held folder. Since folder_ is moved out on the way, a second
// call goes by name_, as it does for a file that was only opened.
Code File::Erase() {
  if (IsOpen()) return kAccessDenied;
  if (oldKept_) {
    oldKept_ = false;
    return kOk;  // nothing of the failed replacement is left
  }
  if (folder_ && SystemAlive(sys_)) {
    // The file this object made, in the folder it was made in.
    System::Impl& m = sys_->impl();
    std::shared_ptr<HeldFolder> f = std::move(folder_);
    if (backupHost_.empty()) return m.EraseIn(*f, hostName_);
    DirStamp before;
    f->Stamp(before);
    Code code = kOk;
    if (int e = m.host->RenameAt(f->dir(), backupHost_, hostName_); e < 0)
      code = MapErrno(-e, ErrContext::Other);
    else
      m.Changed(*f, before, std::string(), backupHost_);
    base::TidyDrop(backupTidy_);
    backupTidy_ = -1;
    backupHost_.clear();
    return code;
  }
  backupHost_.clear();
  return Sys().Erase(name_);
}

}  // namespace dos
