#include "kit/files/file_test.h"

#include <cstdint>

#include "base/upper_case.h"
#include "dos/find.h"
#include "dos/system.h"

namespace kit {

bool ExistFile(std::string_view name) {
  if (name.empty()) return false;
  if (name.size() > 3 && name[1] == ':') {
    const std::uint8_t letter = base::UpCase(static_cast<std::uint8_t>(name[0]));
    if (letter >= 'A' && letter <= 'Z' &&
        dos::Sys().IsPhantom(static_cast<std::uint8_t>(letter - 'A' + 1)))
      return false;
  }
  std::uint8_t attr = 0;
  if (dos::Sys().GetAttr(name, attr) != dos::kOk) return false;
  return (attr & (dos::kAttrDirectory | dos::kAttrVolume)) == 0;
}

}  // namespace kit
