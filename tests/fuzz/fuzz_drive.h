// A private drive C: in a temporary folder for the fuzz targets, made once
// per process, and the archive written into it for each input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz_support {

// The host folder of C:. The first call installs the drive table.
const std::filesystem::path& DriveRoot();
// Writes the input as C:\FUZZ.ZIP, or under the given name in C:\.
void WriteArchive(const std::uint8_t* data, std::size_t size, const char* name = "FUZZ.ZIP");
// Resets the engine's module state for the next input.
void ResetEngine();

// The extraction target C:\OUT, prepared for an input: it holds the old
// file OLD.TXT and LNK, a link to a folder outside the drive. Everything
// but the target's own new entries is watched.
void PrepareTarget();
// Aborts when an entry outside C:\OUT changed (the archive, the folder the
// link leads to, the drive's root) or when OLD.TXT is not as it was,
// unless oldReplaced (a member for it was extracted whole); then empties
// the target.
void CheckTarget(bool oldReplaced);
// Swaps a folder below the target for a link to the outside folder in the
// middle of the run: just before the layer's n-th creation (erase when
// erase is set) of a file in a folder below C:\OUT. PrepareTarget disarms it.
void SwapFolderDuringRun(int n, bool erase);
// Whether an output path may name the old file (its last part does,
// wherever the path leads).
bool IsOldFile(std::string_view outputPath);

}  // namespace fuzz_support
