// The progress record of the extraction and the member view, kept in the
// archive state and reused by every run.
#pragma once

#include <cstdint>

#include "base/byte_string.h"
#include "kit/windows/window.h"
#include "support/colour_sets.h"
#include "support/progress_bar.h"

namespace browser {

// Filled anew by every opening of the progress window: the files of the
// run, the member being written and the two percentage bars.
struct ProgressInfo {
  std::int32_t FileCount = 0;   // members the run is to write
  std::int32_t FileNumber = 0;  // members started so far
  base::Str<30> SumText;        // " (<sum sign> = 12.345 Bytes)"
  base::PathString ArchiveText;
  base::PathString TargetText;
  std::uint8_t ValueAttr = 0;
  std::uint8_t BarAttr = 0;
  support::WindowColourSet ProgressColours{};
  support::ProgressBar CurrentBar;
  support::ProgressBar TotalBar;
  // The whole percentages the bars show; a bar is drawn again only when
  // its value changes.
  std::int32_t CurrentShown = 0;
  std::int32_t TotalShown = 0;
  kit::Window ProgressWindow;
};

}  // namespace browser
