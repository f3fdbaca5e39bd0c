#include <string_view>

#include "archive/archive_error.h"
#include "archive/lzh/lh5_decode.h"
#include "archive/lzh/lh5_decoder.h"
#include "archive/lzh/lh5_work.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/lzh/lzh_member.h"
#include "archive/lzh/lzh_reader.h"
#include "dos/file.h"
#include "dos/system.h"

namespace archive {

namespace {

// The decoder's bytes come from the open archive and go to the member's
// output file; progress goes to the LZH progress handler.
class LzhFileIo : public Lh5Io {
 public:
  std::uint16_t Read(std::uint8_t* buf, std::uint16_t n, std::uint16_t& got, bool& atEnd) override {
    std::size_t count = 0;
    dos::Code code = LzhArchiveFile.Read(buf, n, count);
    got = static_cast<std::uint16_t>(count);
    // The archive's size is taken once per member, not at every read.
    if (!sized_) {
      sized_ = true;
      if (LzhArchiveFile.Size(size_) != 0) size_ = -1;
    }
    std::int32_t pos = 0;
    atEnd = code == 0 && size_ >= 0 && LzhArchiveFile.Pos(pos) == 0 && pos >= size_;
    return code;
  }
  std::uint16_t Write(const std::uint8_t* buf, std::uint16_t n, std::uint16_t& put) override {
    std::size_t count = 0;
    dos::Code code = LzhOutputFile.Write(buf, n, count);
    put = static_cast<std::uint16_t>(count);
    return code;
  }
  bool HasProgress() const override { return LzhProgressSet && LzhProgressHandler != nullptr; }
  bool Progress(std::int32_t done, std::int32_t total) override {
    return LzhHandlers.Progress(done, total);
  }

 private:
  bool sized_ = false;
  std::int32_t size_ = -1;  // -1: not known
};

}  // namespace

void Lh5Decode() {
  LzhFileIo io;
  Lh5Decode(io);
}

void LzhExtractLh5(LzhEntry& node, const base::PathString& outputPath) {
  const base::PathString path(outputPath);
  const LzhHeader& h = node.header;
  Lh5Crc = 0;
  Lh5InPos = 1;
  Lh5InCount = 0;
  Lh5InEnd = false;
  if (!Lh5AllocWork(0)) return;
  if (dos::Code code = LzhArchiveFile.Seek(node.dataPos); code != 0) {
    ArchiveError = code;
    Lh5FreeWork(0);
    return;
  }
  if (std::string_view(h.method, sizeof h.method) != "-lh5-") {
    ArchiveError = ErrUnknownMethod;
    Lh5FreeWork(0);
    return;
  }
  if (h.originalSize > LzhFileCap) {
    ArchiveError = ErrWriteFailed;
    Lh5FreeWork(0);
    return;
  }
  LzhCreateOutputFile(path);
  if (ArchiveError != 0) {
    Lh5FreeWork(0);
    return;
  }
  Lh5OutputLeft = h.originalSize;
  Lh5OriginalSize = h.originalSize;
  Lh5PackedLeft = LzhPackedDataSize(h);
  Lh5Decode();
  // The member must have come out with its original size.
  if (ArchiveError == 0 && Lh5Work->bytesWritten != h.originalSize) ArchiveError = ErrWriteFailed;
  Lh5FreeWork(0);
  (void)LzhOutputFile.SetTime(dos::Packed{h.time, h.date});
  if (dos::Code code = LzhOutputFile.Close(); code != 0 && ArchiveError == 0) ArchiveError = code;
  if (ArchiveError != 0) {
    // The output goes; a file it was to replace is back as it was.
    (void)LzhOutputFile.Erase();
  } else if (Lh5Crc != h.crc) {
    ArchiveError = ErrBadCrc;  // the file stays
  } else {
    (void)dos::Sys().SetAttr(path, h.attribute);
  }
  LzhOutputFile.Assign("");
}

}  // namespace archive
