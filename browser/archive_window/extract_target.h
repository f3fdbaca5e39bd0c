// The dialog that asks for an extraction's target path and whether
// existing files are overwritten, with its rules and its help.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/byte_string.h"
#include "kit/input/key_set.h"

namespace browser {

// What the Ok button makes of a typed target.
enum class TargetVerdict : std::uint8_t {
  Accepted,  // the target, with one trailing backslash
  Empty,
  NoDrive,  // the second character is not ':'
};

// Applies the target rules to target: trailing blanks and backslashes go,
// and an accepted target gets one backslash back.
TargetVerdict CheckExtractTarget(base::PathString& target);

// The dialog's keys in the shared dialog key set, with their commands.
std::span<const kit::KeyBinding> ExtractTargetKeys();

// Runs the dialog over target and overwrite. The prompt reads
// "<count> von <total> Einträgen entpacken nach". True when the user
// confirmed a valid target; target is then in upper case with one trailing
// backslash. Otherwise both get their former values back (target in upper
// case).
bool AskExtractTarget(base::PathString& target, std::int32_t count, std::int32_t total,
                      bool& overwrite);

}  // namespace browser
