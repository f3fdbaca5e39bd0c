#include "support/wildcard.h"

#include <algorithm>
#include <bitset>

namespace support {
namespace {

// One match of a name against a pattern. A star tries ever longer runs of
// the name; the pairs (i, j) that already failed there are remembered, so
// that a pattern with many stars answers at once instead of retrying the
// same rests over and over.
class Matcher {
 public:
  Matcher(std::string_view name, std::string_view pattern) : name_(name), pattern_(pattern) {}

  std::uint8_t From(std::size_t i, std::size_t j) {
    const std::size_t ln = name_.size();
    const std::size_t lp = pattern_.size();
    if (lp == 0) return 1;
    for (;;) {
      if (i > ln && j > lp) return 1;
      if (j > lp) return 0;
      const char p = pattern_[j - 1];
      if (p == '*') {
        if (j == lp) return 1;
        if (i > ln) return Tried(i, j + 1);
        for (std::size_t k = i; k <= ln; ++k)
          if (Tried(k, j + 1)) return 1;
        return 0;
      }
      if (p == '?' || (i <= ln && name_[i - 1] == p)) {
        ++i;
        ++j;
      } else {
        return 0;
      }
    }
  }

 private:
  // Every position past the end of the name behaves alike.
  std::uint8_t Tried(std::size_t i, std::size_t j) {
    const std::size_t key = std::min(i, name_.size() + 1) * kStride + j;
    if (failed_[key]) return 0;
    const std::uint8_t r = From(i, j);
    if (!r) failed_[key] = true;
    return r;
  }

  static constexpr std::size_t kStride = 258;
  std::string_view name_;
  std::string_view pattern_;
  std::bitset<kStride * kStride> failed_;
};

}  // namespace

std::uint8_t MatchFrom(std::string_view name, std::string_view pattern, std::size_t i,
                       std::size_t j) {
  name = name.substr(0, 255);
  pattern = pattern.substr(0, 255);
  Matcher m(name, pattern);
  return m.From(i, j);
}

}  // namespace support
