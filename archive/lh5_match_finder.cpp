/*
 * Clears the match finder's links or moves them along with the window; 0 is the empty link in both
 * tables.
 */
#include "archive/lh5_match_finder.h"

#include <cstring>

#include "archive/lh5_work.h"

namespace archive {

using namespace lh5_match;

void Lh5MatchInit() {
  std::memset(Lh5Next, 0, kHeads * 2);
  std::memset(Lh5Parent, 0, 2 * kLh5DictSize * 2);
}

void Lh5MatchSlide() {
  auto slide = [](std::uint16_t* p, std::size_t n) {
    // Position 8193 becomes 1, while 8192 and anything lower drops to 0 and so leaves the trees.
    for (std::size_t i = 0; i < n; ++i)
      p[i] = p[i] > kLh5DictSize ? static_cast<std::uint16_t>(p[i] - kLh5DictSize) : 0;
  };
  slide(Lh5Next, kHeads);
  slide(Lh5Parent, 2 * kLh5DictSize);
}

}  // namespace archive
