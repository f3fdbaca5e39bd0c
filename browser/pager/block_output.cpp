// Writing the block to the printer or to a file.
#include <algorithm>
#include <array>

#include "dos/file.h"
#include "pager/pager_messages.h"
#include "pager/text_pager.h"

namespace browser {
namespace {

constexpr std::int32_t kChunk = 1024;
// Device information: a character device that is standard input or output.
constexpr std::uint16_t kCharDevice = 0x0080;
constexpr std::uint16_t kConsoleBits = 0x0003;

}  // namespace

void TextPager::WriteBlock(bool print) {
  const std::int32_t begin = state_.blockBegin.pos, end = state_.blockEnd.pos;
  if (!state_.blockShown || end <= begin) return;
  base::Str<255> name;
  if (print) {
    name = "LPT1";
    name[3] = static_cast<char>('0' + printerNumber_);
  } else if (!AskFileName(PagerPromptOutput, PagerPromptOutputText, 1, 1, 1, 0, PagerPromptNameMax,
                          name)) {
    return;
  }
  dos::File out(name.view());
  if (const dos::Code c = out.Create()) {
    ReportError(static_cast<std::uint16_t>(PagerOutputError + c), PagerTextCannotOpen);
    return;
  }
  std::uint16_t info = 0;
  if (out.DeviceInfo(info) == dos::kOk && (info & kCharDevice) && (info & kConsoleBits)) {
    ReportError(PagerConsoleOutput, PagerTextConsoleOutput);
    out.Close();
    return;
  }
  // A file that is not written whole must not replace the one of that name:
  // closed and erased, the old file stays as it was.
  auto discard = [&] {
    if (out.IsOpen()) out.Close();
    if (!print) out.Erase();
  };
  bool writeFailed = false;
  try {
    std::array<std::uint8_t, kChunk> buffer{};
    for (std::int32_t p = begin; p < end;) {
      const std::int32_t n = std::min(end - p, kChunk);
      CopyBytes(p, p + n, buffer.data(), kChunk);
      if (const dos::Code c = out.WriteExact(buffer.data(), static_cast<std::size_t>(n))) {
        ReportError(static_cast<std::uint16_t>(PagerOutputError + c), PagerTextWriteError);
        writeFailed = true;
        break;
      }
      p += n;
    }
  } catch (const PageReadFailed&) {
    discard();
    throw;
  }
  if (writeFailed) {
    discard();
    return;
  }
  if (const dos::Code c = out.Close(); c && !print)
    ReportError(static_cast<std::uint16_t>(PagerOutputError + c), PagerTextCloseError);
}

}  // namespace browser
