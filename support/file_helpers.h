// Tests and actions on single files: does a file exist, is a path a
// directory, how large is a file, deleting whatever the attributes, copying
// to a file or a device, and the kind of a directory entry. None of them
// shows anything; their DOS errors are consumed.
#pragma once

#include <cstdint>
#include <string_view>

namespace support {

// The kind of a directory entry by its DOS attribute byte.
enum AttrKind : std::uint8_t {
  AttrVolume = 0,
  AttrDirectory = 1,
  AttrFile = 2,  // anything else
};

AttrKind EntryKindOfAttr(std::uint8_t attr);

// True for an existing file that is neither a directory nor a volume label
// (name cut to 127 characters).
bool FileExists(std::string_view name);

// True when path (cut to 127) names a directory; "D:\TOOLS\", "D:\TOOLS"
// and "D:" are tested as "D:\TOOLS\." and "D:\.".
bool IsDirectory(std::string_view path);

// The size of the first directory entry of any kind that matches name (cut
// to 79, wildcards allowed); 0 when none matches.
std::int32_t FileSizeOf(std::string_view name);
// The same size without the search's cap at 0x7FFFFFFF, for showing: files
// of 2 GiB and more exist on the host.
std::int64_t FileSizeOf64(std::string_view name);

// Clears the attributes of name (cut to 79) and erases it; true when no
// such file exists afterwards.
bool DeleteFileForced(std::string_view name);

// Copies source to dest (both cut to 79; dest may be a device such as
// "LPT1") over a heap buffer of up to 65535 bytes; true when the copy was
// complete. False without a free heap block.
bool CopyFileBuffered(std::string_view source, std::string_view dest);

}  // namespace support
