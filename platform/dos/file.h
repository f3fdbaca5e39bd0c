// A file object bound to a DOS name: open, create, read, write, seek, time
// stamps, close and erase. One position serves the object and its handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dos/codes.h"
#include "dos/link_rule.h"
#include "dos/packed_time.h"

namespace dos {

class System;
class HeldFolder;

// Open modes: the low 3 bits are the access (0 read, 1 write, 2 both); the
// sharing bits are accepted and ignored.
inline constexpr std::uint8_t kOpenRead = 0;
inline constexpr std::uint8_t kOpenWrite = 1;
inline constexpr std::uint8_t kOpenReadWrite = 2;
inline constexpr std::uint8_t kDenyWrite = 0x20;

inline constexpr std::size_t kReadAheadSize = 64 * 1024;
inline constexpr std::size_t kReadAheadDirect = 16 * 1024;

class File {
 public:
  File() = default;
  explicit File(std::string_view name) : name_(name) {}
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Binds the object to a name (closing it silently first).
  void Assign(std::string_view name);
  const std::string& Name() const { return name_; }

  Code Open(std::uint8_t mode);
  // Makes the file, or replaces an existing one at Close. followUpTo: see
  // link_rule.h.
  Code Create(std::size_t followUpTo = kFollowWholePath);
  Code CreateNew();  // 80 when the file exists

  Code Read(void* buf, std::size_t n, std::size_t& got);  // short is not an error
  Code ReadExact(void* buf, std::size_t n);               // 100 when short
  Code Write(const void* buf, std::size_t n, std::size_t& put);
  Code WriteExact(const void* buf, std::size_t n);  // 101 when short

  Code Seek(std::uint32_t pos);
  Code SeekBy(std::int32_t delta, std::uint32_t& newPos);
  Code Pos(std::int32_t& pos);
  Code Size(std::int32_t& size);
  Code AtEof(bool& eof);

  Code GetTime(Packed& t);
  Code SetTime(Packed t);
  Code DeviceInfo(std::uint16_t& info);

  Code Close();
  // 5 while open. After a replacement that failed at Close, the old file
  // is in place again and stays.
  Code Erase();
  bool IsOpen() const { return fd_ >= 0 || device_ != 0; }

  // While on, the reads of a file open for reading only are served from a
  // block of kReadAheadSize bytes read at once: a run of small reads in
  // order (the headers and data of many small archive members) takes one
  // host read per block instead of one or more each. A read of
  // kReadAheadDirect bytes or more that the block does not hold goes
  // straight to the host. Positions, bytes and codes are those of direct
  // reads; the block is dropped when the file is closed or the reading
  // ahead turned off. Off by default.
  void ReadAhead(bool on);

 private:
  void Reset();
  void DropBackup();
  Code MakeFile(bool createNew, std::size_t followUpTo);
  Code OpenDevice(int device);
  Code WriteDevice(const void* buf, std::size_t n, std::size_t& put);
  int SyncHostPos();  // 0, or the errno of a failed seek
  // Reads up to n bytes at pos_ from the host without moving pos_; once
  // only, or until n or the end.
  Code HostRead(void* buf, std::size_t n, std::size_t& got, bool once);
  Code ReadAheadRead(void* buf, std::size_t n, std::size_t& got);

  std::string name_;
  System* sys_ = nullptr;
  int fd_ = -1;
  int device_ = 0;  // a Device value while a device is open
  std::uint8_t access_ = 0;
  char drive_ = 0;
  std::uint32_t pos_ = 0;
  std::int64_t hostPos_ = 0;  // the descriptor's own offset; -1 when not known
  bool written_ = false;
  bool timeSet_ = false;
  bool writtenAfterTime_ = false;
  Packed time_;
  std::shared_ptr<HeldFolder> folder_;  // the folder of a file this object made
  int tidy_ = -1;                       // end-tidy entry of the file while it is being written
  int backupTidy_ = -1;                 // end-tidy entry of backupHost_
  std::string hostName_;                // host name of the file in it
  std::string newHost_;                 // the replacement being written, when replacing
  std::string backupHost_;              // the replaced file, kept until the object moves on
  bool oldKept_ = false;  // a replacement failed at Close: the old file is back in place
  std::unique_ptr<std::uint8_t[]> ahead_;  // the read-ahead block while reading ahead
  std::uint32_t aheadStart_ = 0;           // file position of ahead_[0]
  std::size_t aheadLen_ = 0;               // bytes held in ahead_
};

}  // namespace dos
