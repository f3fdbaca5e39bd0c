/*
 * Delivers the file in pages, copying from the read-ahead window when it can. On a miss ReadPage
 * has FillWindow load a larger span, and reads the single page if that fails. The size taken at
 * the open decides how many bytes each page should have.
 */
#include "pager/page_file.h"

#include <algorithm>
#include <cstring>

namespace browser {

// A window no larger than one page would save no reads; an empty one turns read-ahead off.
PageFile::PageFile(std::size_t readAhead) : window_(readAhead > kPageBytes ? readAhead : 0) {}

PageFile::~PageFile() { Close(); }

dos::Code PageFile::Open(std::string_view name, std::uint8_t mode) {
  Close();
  file_.Assign(name);
  windowCount_ = 0;
  lastPage_ = -1;
  size_ = 0;
  const dos::Code code = file_.Open(mode);
  if (code != 0) return code;
  std::int32_t size = 0;
  if (const dos::Code sizeCode = file_.Size(size); sizeCode != 0) return sizeCode;
  size_ = size;
  return 0;
}

dos::Code PageFile::Close() {
  windowCount_ = 0;
  if (!file_.IsOpen()) return 0;
  return file_.Close();
}

dos::Code PageFile::ReadAt(std::int64_t offset, void* buf, std::size_t n, std::size_t& got) {
  got = 0;
  if (const dos::Code code = file_.Seek(static_cast<std::uint32_t>(offset)); code != 0) return code;
  return file_.Read(buf, n, got);
}

const std::uint8_t* PageFile::WindowBytes(std::int64_t pos, std::size_t n) const {
  if (windowCount_ == 0 || pos < windowStart_ ||
      pos + static_cast<std::int64_t>(n) > windowStart_ + static_cast<std::int64_t>(windowCount_))
    return nullptr;
  // The pointer is good until the next refill overwrites the window.
  return window_.data() + (pos - windowStart_);
}

// Refills the window around page: from the page on when the reads go
// forward, ending with it when they go back. False (window dropped) when
// the read fails or comes back short.
bool PageFile::FillWindow(std::int32_t page) {
  // Cleared before the read, so a failure cannot leave old bounds over changed bytes.
  windowCount_ = 0;
  const std::int64_t pageStart = static_cast<std::int64_t>(page) * kPageBytes;
  const std::int64_t span = static_cast<std::int64_t>(window_.size());
  std::int64_t start = pageStart;
  // With a window of 64 pages, going back to page 100 starts it at page 37, so pages 37 to 100 are
  // loaded and the following steps back find theirs there.
  if (lastPage_ >= 0 && page < lastPage_)
    start = std::max<std::int64_t>(0, pageStart + kPageBytes - span);
  // Cut at the end of the file, so that a short read here means an error and not merely the last
  // page.
  const std::int64_t want = std::min<std::int64_t>(span, size_ - start);
  if (want <= 0) return false;
  std::size_t got = 0;
  if (ReadAt(start, window_.data(), static_cast<std::size_t>(want), got) != 0 ||
      static_cast<std::int64_t>(got) < want)
    return false;
  windowStart_ = start;
  windowCount_ = static_cast<std::size_t>(want);
  return true;
}

dos::Code PageFile::ReadPage(std::int32_t page, std::uint8_t* buf, std::uint16_t& count) {
  count = 0;
  const std::int64_t pageStart = static_cast<std::int64_t>(page) * kPageBytes;
  // For a size of 10000, page 2 should have 10000 - 8192 = 1808 bytes; a page past the end has 0.
  const std::size_t expected =
      static_cast<std::size_t>(std::clamp<std::int64_t>(size_ - pageStart, 0, kPageBytes));
  const std::uint8_t* bytes = WindowBytes(pageStart, expected);
  if (!bytes && !window_.empty() && expected > 0 && FillWindow(page))
    bytes = WindowBytes(pageStart, expected);
  // Set after the refill, which compares the new page with the previous one to tell the direction.
  lastPage_ = page;
  if (bytes) {
    std::memcpy(buf, bytes, expected);
    count = static_cast<std::uint16_t>(expected);
    return 0;
  }
  std::size_t got = 0;
  // This asks for a whole page whatever is expected, so buf needs room for 4096 bytes.
  if (const dos::Code code = ReadAt(pageStart, buf, kPageBytes, got); code != 0) return code;
  // If the file has grown since the open, the extra bytes are not counted.
  count = static_cast<std::uint16_t>(std::min(got, expected));
  return got < expected ? dos::Code{100} : dos::Code{0};
}

}  // namespace browser
