// The file under the pager's page cache: the open DOS file and one
// read-ahead window. A page that the cache misses is copied out of the
// window, which one large read refills in the direction the reads go; a
// window read that fails or comes back short is dropped and the page is
// read on its own, so an error is always that of the single page read.
//
// Every read goes through ReadAt, the one place a test can log reads or
// make them fail by file offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos/codes.h"
#include "dos/file.h"

namespace browser {

inline constexpr int kPageBytes = 4096;
inline constexpr std::size_t kDefaultReadAhead = 256 * 1024;

class PageFile {
 public:
  explicit PageFile(std::size_t readAhead = kDefaultReadAhead);
  virtual ~PageFile();
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;

  // Opens name with mode and takes its size; the window starts empty.
  dos::Code Open(std::string_view name, std::uint8_t mode);
  // Closes the file when it is open; the result of the close.
  dos::Code Close();
  bool IsOpen() const { return file_.IsOpen(); }
  const std::string& Name() const { return file_.Name(); }
  // The size taken at the open.
  std::int32_t Size() const { return size_; }

  // Reads page `page` (positions page * 4096 ..) into buf, at most 4096
  // bytes; count is the bytes delivered. A page that comes back shorter
  // than the size taken at the open says is a read error (100).
  dos::Code ReadPage(std::int32_t page, std::uint8_t* buf, std::uint16_t& count);

  // The window's bytes at [pos, pos + n) when it holds them all, else null
  // (for walks that look at more than one page at a time).
  const std::uint8_t* WindowBytes(std::int64_t pos, std::size_t n) const;
  std::size_t ReadAheadSize() const { return window_.size(); }

 protected:
  // Seeks to offset and reads up to n bytes; got is what was read.
  virtual dos::Code ReadAt(std::int64_t offset, void* buf, std::size_t n, std::size_t& got);

 private:
  bool FillWindow(std::int32_t page);

  dos::File file_;
  std::int32_t size_ = 0;
  std::vector<std::uint8_t> window_;
  std::int64_t windowStart_ = 0;  // file offset of window_[0]
  std::size_t windowCount_ = 0;   // valid bytes in the window
  std::int32_t lastPage_ = -1;    // the page read last, for the direction
};

}  // namespace browser
