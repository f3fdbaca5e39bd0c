#include "kit/files/default_extension.h"

namespace kit {

base::PathString DefaultExtension(std::string_view name, std::string_view ext) {
  base::PathString out(name);
  if (out.empty()) return out;
  std::string_view last = out.view();
  const std::size_t dirEnd = last.find_last_of("\\:");
  if (dirEnd != std::string_view::npos) last.remove_prefix(dirEnd + 1);
  if (last.find('.') == std::string_view::npos) {
    out += '.';
    out += ext;
  }
  return out;
}

}  // namespace kit
