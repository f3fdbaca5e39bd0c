/*
 * Indexes FILES.BBS without keeping its texts. ReadFilesBbs opens the file, ByteSource delivers it
 * byte by byte while counting the offset, and ParseRecords turns the bytes into name, offset and
 * length. To the parser a read error looks like the end of the file, so ReadFilesBbs asks Failed()
 * afterwards and then empties the index.
 */
#include "dirlist/files_bbs.h"

#include <algorithm>
#include <vector>

#include "base/heap.h"
#include "dos/file.h"
#include "support/box_kind.h"
#include "support/file_helpers.h"
#include "support/message_box.h"
#include "support/number_format.h"

namespace browser {

FilesBbsTable* FilesBbsIndex = nullptr;
std::uint16_t FilesBbsCount = 0;
base::PathString FilesBbsPath;

namespace {

constexpr std::size_t kReadBufferSize = 20480;

void ClearIndex() {
  if (FilesBbsIndex) FilesBbsIndex->fill(FilesBbsEntry{});
}

// The bytes of the file through the read buffer. At the end of the file
// (or after a read error) each further byte is 0 and ended is set.
class ByteSource {
 public:
  ByteSource(dos::File& file, std::vector<std::uint8_t>& buffer) : file_(file), buf_(buffer) {}

  bool Next(std::uint8_t& b) {
    // Both marks start at 0, so the first call already fills the buffer.
    if (at_ == filled_ && !Refill()) {
      b = 0;
      return false;
    }
    b = buf_[at_++];
    ++pos_;
    return true;
  }
  std::int32_t Pos() const { return pos_; }
  bool Failed() const { return failed_; }

 private:
  bool Refill() {
    // The end is final: after it, or after an error, the file is not read again.
    if (ended_) return false;
    std::size_t got = 0;
    if (file_.Read(buf_.data(), buf_.size(), got) != dos::kOk) failed_ = true;
    at_ = 0;
    filled_ = failed_ ? 0 : got;
    if (filled_ == 0) ended_ = true;
    return !ended_;
  }

  dos::File& file_;
  std::vector<std::uint8_t>& buf_;
  std::size_t at_ = 0, filled_ = 0;
  std::int32_t pos_ = -1;  // the offset of the byte delivered last
  bool ended_ = false;
  bool failed_ = false;
};

void TooManyDescriptions() {
  support::ShowMessage(
      "Beschreibungsdatei FILES.BBS enth\x84lt",
      "zuviele Eintr\x84ge! (max: " +
          support::FormatNumber(static_cast<std::int32_t>(kMaxDescriptions - 1), true, 0).str() +
          ")",
      " ", "Breche Lesevorgang ab!", support::BoxRed);
}

// Parses the records of the file into the index until its end, a read
// error or the limit.
void ParseRecords(ByteSource& in) {
  constexpr std::uint8_t kBlank = 0x20, kCr = 0x0D, kLf = 0x0A;
  std::uint8_t b = 0;
  bool more = in.Next(b);
  for (;;) {
    while (more && b <= kBlank) more = in.Next(b);
    if (!more) return;
    // The name runs to a blank, a LF right after a CR, or the end.
    base::FileName name;
    bool crBefore = false, lineEnded = false;
    while (more && b != kBlank) {
      // Ends a line that holds only a name; otherwise the next line would be added to that name.
      // The CR itself never enters the name, being below the blank.
      if (b == kLf && crBefore) {
        lineEnded = true;
        break;
      }
      if (b > kBlank) name += static_cast<char>(b);
      crBefore = b == kCr;
      more = in.Next(b);
    }
    if (!more || lineEnded) continue;
    while (more && b == kBlank) more = in.Next(b);
    // A name followed by nothing but blanks gets no record.
    if (!more || b <= kBlank) continue;
    // b is already the first character of the description. In "A.TXT Hallo" at the start of the
    // file the offset is 6, and the loop below counts a length of 5.
    const std::int32_t offset = in.Pos();
    std::int32_t length = 0;
    while (more && b != kCr) {
      ++length;
      more = in.Next(b);
    }
    // Keeps the increment below inside the table. The records stored so far stay valid, and
    // ReadFilesBbs can still return true.
    if (FilesBbsCount >= kMaxDescriptions) {
      TooManyDescriptions();
      return;
    }
    // A description of a single byte is not kept.
    if (length > 1) {
      FilesBbsEntry& e = FilesBbsAt(++FilesBbsCount);
      e.Name = name;
      e.Offset = offset;
      // ReadDescription reads Length bytes into DescriptionBuffer, which holds 10240, so this
      // limit must not grow beyond that buffer.
      e.Length = static_cast<std::uint16_t>(std::min<std::int32_t>(length, kMaxDescriptionLength));
    }
  }
}

}  // namespace

bool ReadFilesBbs(std::string_view path) {
  // Copied, since the caller may pass a view of FilesBbsPath.
  const base::PathString name(path);
  FilesBbsCount = 0;
  ClearIndex();
  if (!FilesBbsIndex) return false;
  bool ok = false;
  bool readError = false;
  if (base::ChargeHeap(kReadBufferSize, "FILES.BBS buffer")) {
    if (support::FileExists(name)) {
      dos::File file(name);
      if (file.Open(dos::kOpenRead) == dos::kOk) {
        std::vector<std::uint8_t> buffer(kReadBufferSize);
        ByteSource in(file, buffer);
        ParseRecords(in);
        readError = in.Failed();
        ok = file.Close() == dos::kOk && !readError;
      }
    }
    base::ReleaseHeap(kReadBufferSize);
  }
  if (readError)
    support::ShowMessage("Lesefehler beim Analysieren der FILES.BBS!", "Fehler nicht behebbar!",
                         "Breche Lesevorgang ab!", "Datei-Beschreibungen nicht verf\x81gbar!",
                         support::BoxRed);
  // Also drops the records gathered before a read error or a failed close.
  if (!ok) {
    FilesBbsCount = 0;
    ClearIndex();
  }
  return ok;
}

}  // namespace browser
