#include "kit/dialogs/static_text.h"

#include "kit/screen/colour_set.h"

namespace kit {

int StaticText::CentredColumn(int interiorWidth, int length) {
  if (length >= interiorWidth) return 1;
  return (interiorWidth - length) / 2 + 1;
}

void StaticText::Draw(const DialogCanvas& canvas) const {
  canvas.Write(row_, col_, text_, canvas.WindowAttr(PairText));
}

}  // namespace kit
