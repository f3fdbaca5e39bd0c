// Arbitrary bytes as a ZIP or LZH archive opened in the archive window's
// way, on the headless kit (every question answered with fuzzed keys):
// the list line of every entry fits the list's 54 columns (a file line
// fills them; a volume label's line has a blank more), the chosen set
// agrees with the per-entry choice that the select handler asks, and an
// extraction through the window's select and confirm handlers starts no
// more members than were chosen and writes nothing outside its target.
//
// Input: 3 bytes of settings (kind and scope, the marks or the viewed
// entry, the answers), then the archive.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "archive/archive_options.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_directory.h"
#include "archive_window/archive_globals.h"
#include "archive_window/archive_open.h"
#include "archive_window/archive_window.h"
#include "archive_window/extract_choice.h"
#include "archive_window/extract_error_report.h"
#include "archive_window/extract_handlers.h"
#include "archive_window/list_lines.h"
#include "archive_window/progress_window.h"
#include "fuzz_check.h"
#include "fuzz_drive.h"
#include "fuzz_session.h"
#include "kit/input/keyboard.h"
#include "kit/input/shared_key_sets.h"
#include "kit/lists/pick_list.h"

namespace {

fuzz_support::AnsweringSession& Session() {
  static fuzz_support::AnsweringSession* session = [] {
    fuzz_support::DriveRoot();
    auto* s = new fuzz_support::AnsweringSession;
    kit::ResetSharedKeySets();
    browser::InitArchiveWindowUnit();
    return s;
  }();
  return *session;
}

// The columns a list line takes: the switch bytes 1 to 3 take none.
std::size_t Columns(const base::String255& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return c < 1 || c > 3; }));
}

// The answers: the overwrite question's letters, Enter and Esc.
std::vector<std::uint16_t> Answers(std::uint8_t seed) {
  static constexpr std::uint16_t kKeys[] = {kit::KeyEnter, kit::KeyEsc};
  static constexpr char kLetters[] = {'J', 'N', 'A', 'I'};
  std::vector<std::uint16_t> keys;
  // Esc last, so that every message box ends.
  for (int i = 0; i < 4; ++i, seed = static_cast<std::uint8_t>(seed >> 2 | seed << 6)) {
    const int k = seed % 6;
    keys.push_back(k < 4 ? kit::KeyWordForChar(static_cast<std::uint8_t>(kLetters[k]))
                         : kKeys[k - 4]);
  }
  keys.push_back(kit::KeyEsc);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  fuzz_support::AnsweringSession& session = Session();
  const bool lzh = data[0] & 1;
  const int scope = (data[0] >> 1) % 3;  // all, marked, one
  const std::uint8_t pick = data[1];
  fuzz_support::ResetEngine();
  fuzz_support::WriteArchive(data + 3, size - 3, lzh ? "F.LZH" : "F.ZIP");
  fuzz_support::PrepareTarget();
  session.Answer(Answers(data[2]));

  browser::ArchiveState state;
  const bool open = lzh ? browser::OpenLzhArchive("C:\\F.LZH", state)
                        : browser::OpenZipArchive("C:\\F.ZIP", state);
  if (open) {
    const auto count = static_cast<std::uint32_t>(std::max(state.EntryCount, 0));
    for (std::uint32_t item = 0; item <= count + 1; ++item) {
      std::uint8_t type = 0;
      base::String255 text = "stale";
      browser::ArchiveListLine(state, item, type, text);
      if (item == 0 || item > count) {
        FUZZ_CHECK(text.empty());
        continue;
      }
      if (type == kit::PickItemProtected) {
        // A volume label's line ends in a blank after the 54 columns.
        const bool volume = text.view().find(" <VOLUMEID> ") != std::string_view::npos;
        FUZZ_CHECK(volume ? Columns(text) == 55 : Columns(text) <= 54);
        continue;
      }
      FUZZ_CHECK(Columns(text) == 54);
    }

    kit::Dialog window;
    kit::PickList list;
    FUZZ_CHECK(browser::CreateArchiveList(state, window, list));
    list.SetItemCount(count);
    for (std::uint32_t item = 1; item <= count; ++item)
      if ((pick >> (item % 8)) & 1) list.Select(item);
    const kit::PickList* marks = scope == 1 ? &list : nullptr;
    const browser::ExtractChoice choice =
        scope == 2 ? browser::ChooseForView(state, 1 + pick % (count + 1))
                   : browser::ChooseForExtraction(state, marks);
    std::int32_t chosen = 0;
    for (std::uint32_t item = 0; item <= count + 1; ++item)
      chosen += browser::IsChosen(choice, state, marks, item);
    FUZZ_CHECK(chosen == choice.members);

    archive::FileSpecListFree(browser::ExtractSpecList);
    archive::FileSpecListInit(browser::ExtractSpecList);
    state.OverwriteAll = state.Cancelled = false;
    browser::OpenProgressWindow(choice.members, state.Path, "C:\\OUT", choice.bytes,
                                state.Progress);
    archive::ArchiveOptionsSet(archive::ArcOptKeepPaths);
    archive::ArchiveSetTargetDir("C:\\OUT");
    browser::RunExtraction(state, choice, marks);
    browser::CloseProgressWindow(state.Progress);
    browser::ReportExtractError(browser::CurrentOutputName);
    FUZZ_CHECK(state.Progress.FileNumber <= choice.members);
    list.Done();
    window.Done();
    browser::ArchivePickList = nullptr;
    browser::ArchiveWindow = nullptr;
  }
  if (lzh)
    browser::CloseLzhArchive(state);
  else
    browser::CloseZipArchive(state);
  archive::ArchiveOptions = 0;
  archive::ArchiveSetTargetDir("");
  // Whatever was answered, nothing outside C:\OUT changed.
  fuzz_support::CheckTarget(true);
  return 0;
}
