#include "kit/dialogs/window_control.h"

#include "kit/screen/colour_set.h"

namespace kit {

Rect WindowControlInterior(const DialogCanvas& canvas, int row, int col, const Rect& own) {
  Rect r;
  r.x1 = canvas.ScreenCol(col) + 1;
  r.y1 = canvas.ScreenRow(row) + 1;
  r.x2 = r.x1 + own.Width() - 1;
  r.y2 = r.y1 + own.Height() - 1;
  return r;
}

WindowControlField::WindowControlField(std::string_view prompt, int promptRow, int promptCol,
                                       WindowControl& control)
    : prompt_(ParseHotText(prompt)),
      promptRow_(promptRow),
      promptCol_(promptCol),
      control_(&control) {}

void WindowControlField::Draw(const DialogCanvas& canvas, bool focused) {
  DrawHotText(canvas, promptRow_, promptCol_, prompt_,
              canvas.WindowAttr(focused ? PairFocusedPrompt : PairPrompt),
              canvas.DialogAttr(DlgPairHotLetter));
  control_->Draw(canvas, focused);
}

}  // namespace kit
