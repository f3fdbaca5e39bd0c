#include "support/status_line.h"

#include "kit/screen/crt.h"
#include "kit/screen/screen.h"

namespace support {

base::String255 CurStatusLine;
base::String255 PrevStatusLine;

void ShowStatusLine(std::string_view text) {
  const base::String255 lineText(text);  // text may be one of the kept lines
  PrevStatusLine = CurStatusLine;
  const StatusAttrs& attrs = kit::ColourScreen() ? StatusColourAttrs : StatusMonoAttrs;
  base::String255 line = lineText;
  const int visible = kit::SwitchVisibleLength(line);
  if (visible < kit::ScreenCols())
    line.resize(line.size() + static_cast<std::size_t>(kit::ScreenCols() - visible), ' ');
  // The writer clips at the screen's edge: nothing goes beyond the row.
  kit::FastWriteSwitch(line, kit::ScreenRows(), 1, attrs);
  CurStatusLine = line;
}

void RestoreStatusLine() {
  const base::String255 previous = PrevStatusLine;
  ShowStatusLine(previous);
  CurStatusLine = previous;
}

void InitUtilityUnit() {
  CurStatusLine.clear();
  PrevStatusLine.clear();
}

}  // namespace support
