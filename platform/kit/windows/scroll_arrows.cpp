/*
 * Holds one shared arrow set, created on first use and handed out by value, so later changes leave
 * existing copies alone.
 */
#include "kit/windows/scroll_arrows.h"

namespace kit {
namespace {

ScrollArrowChars& Arrows() {
  static ScrollArrowChars arrows = kPlainArrows;
  return arrows;
}

}  // namespace

ScrollArrowChars ScrollArrows() { return Arrows(); }
void SetScrollArrows(const ScrollArrowChars& arrows) { Arrows() = arrows; }
void ResetScrollArrows() { Arrows() = kPlainArrows; }

}  // namespace kit
