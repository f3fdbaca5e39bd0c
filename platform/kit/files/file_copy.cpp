#include "kit/files/file_copy.h"

#include "dos/file.h"
#include "dos/system.h"

namespace kit {
namespace {

std::uint8_t Transfer(dos::File& in, dos::File& out, void* buffer, std::size_t size) {
  for (;;) {
    std::size_t got = 0;
    if (in.Read(buffer, size, got) != dos::kOk) return CopyReadError;
    if (got == 0) return CopyOk;
    if (out.WriteExact(buffer, got) != dos::kOk) return CopyWriteError;
  }
}

}  // namespace

std::uint8_t CopyFile(std::string_view source, std::string_view dest, void* buffer,
                      std::size_t size) {
  if (buffer == nullptr || size == 0) return CopyReadError;
  std::uint8_t attr = 0;
  if (dos::Sys().GetAttr(source, attr) != dos::kOk) return CopySourceUnreadable;
  dos::File in(source);
  if (in.Open(dos::kOpenRead) != dos::kOk) return CopySourceUnreadable;
  dos::File out(dest);
  if (out.Create() != dos::kOk) {
    in.Close();
    return CopyDestNotCreatable;
  }
  std::uint8_t result = Transfer(in, out, buffer, size);
  if (result == CopyOk) {
    dos::Packed stamp;
    if (in.GetTime(stamp) != dos::kOk)
      result = CopyTimeNotReadable;
    else if (out.SetTime(stamp) != dos::kOk)
      result = CopyTimeNotSettable;
  }
  in.Close();
  const dos::Code closed = out.Close();
  if (result == CopyOk && closed != dos::kOk) result = CopyDestNotClosable;
  if (result == CopyOk) dos::Sys().SetAttr(dest, attr);
  return result;
}

}  // namespace kit
