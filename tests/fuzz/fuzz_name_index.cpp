// A folder's name index changed by arbitrary host names (any bytes but the
// separator and NUL, as a listing gives them): each name is added or
// removed in turn, and the index answers as the plain model and as an
// index built afresh from the same names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dos/name_index_model.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Records end in NUL: an operation byte (odd removes), then the name.
  std::vector<std::string> asked;
  dos::NameIndex index;
  dos_test::NameIndexModel model;
  std::size_t i = 0;
  while (i < size && asked.size() < 256) {
    const bool remove = data[i++] & 1;
    std::string name;
    while (i < size && data[i] != 0) {
      if (data[i] != '/') name.push_back(static_cast<char>(data[i]));
      ++i;
    }
    ++i;
    if (name.empty()) continue;
    asked.push_back(name);
    if (remove) {
      index.Remove(name);
      model.Remove(name);
    } else {
      index.Add(name);
      model.Add(name);
    }
  }
  const std::string differences = model.Differences(index, asked);
  if (!differences.empty()) std::fprintf(stderr, "%s\n", differences.c_str());
  FUZZ_CHECK(differences.empty());
  return 0;
}
