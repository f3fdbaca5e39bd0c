#include "viewer/print_file.h"

#include "base/byte_string.h"
#include "kit/screen/sound.h"
#include "support/box_kind.h"
#include "support/file_helpers.h"
#include "support/text_helpers.h"
#include "support/wait_box.h"

namespace browser {
namespace {

// How long the wait box stays after the copy, so that it can be read.
constexpr int kPrintPauseMs = 666;

}  // namespace

void PrintWholeFile(std::string_view fileName) {
  const base::String255 what =
      base::Concat<255>("...drucke Datei ", support::InGuillemets(fileName));
  support::WaitBox box;
  support::WaitBoxInit(what, "auf LPT1!", " ", "Einen kleinen Moment...", support::BoxRed, box);
  support::WaitBoxShow(box);
  support::CopyFileBuffered(fileName, "LPT1");
  kit::Delay(kPrintPauseMs);
  support::WaitBoxDone(box);
}

}  // namespace browser
