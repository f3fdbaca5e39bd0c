// A private drive C: in a temporary folder for the fuzz targets, made once
// per process, and the archive written into it for each input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace fuzz_support {

// The host folder of C:. The first call installs the drive table.
const std::filesystem::path& DriveRoot();
// Writes the input as C:\FUZZ.ZIP.
void WriteArchive(const std::uint8_t* data, std::size_t size);
// Resets the engine's module state for the next input.
void ResetEngine();

}  // namespace fuzz_support
