// Arbitrary bytes as the value of FILEBROWSER_DOS (up to the first NUL, as
// an environment value ends there). Accepted, every drive is a letter but
// T, every path is absolute, and the entries written back in their order
// parse to the same result. Refused, the reason is one line that names
// the variable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dos/launcher.h"
#include "fuzz_check.h"

namespace {

bool Absolute(const std::optional<std::filesystem::path>& p) {
  return !p || (!p->empty() && p->native()[0] == '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view value(reinterpret_cast<const char*>(data), size);
  value = value.substr(0, value.find('\0'));
  dos::DosVariable v;
  std::string error;
  if (!dos::ParseDosVariable(value, v, error)) {
    FUZZ_CHECK(error.rfind("FILEBROWSER_DOS: ", 0) == 0);
    for (char c : error) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    return 0;
  }
  FUZZ_CHECK(error.empty());
  std::string again;
  for (const auto& [letter, path] : v.drives) {
    FUZZ_CHECK(letter >= 'A' && letter <= 'Z' && letter != 'T');
    FUZZ_CHECK(Absolute(path));
    again += std::string(1, letter) + "=" + (path ? path->native() : "") + ";";
  }
  if (v.lpt1) {
    FUZZ_CHECK(Absolute(*v.lpt1));
    again += "lpt1=" + (*v.lpt1 ? (*v.lpt1)->native() : "");
  }
  dos::DosVariable w;
  FUZZ_CHECK(dos::ParseDosVariable(again, w, error));
  FUZZ_CHECK(w.drives == v.drives && w.lpt1 == v.lpt1);
  return 0;
}
