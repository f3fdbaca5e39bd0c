// A run of the archive window: drives D: (archives) and T: (the temporary
// directory, TMP=T:\) over temporary folders, a headless kit, and the
// archive state that the File-Action would hold.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "archive/archive_options.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/zip/zip_directory.h"
#include "archive_window/archive_open.h"
#include "archive_window/archive_state.h"
#include "archive_window/archive_window.h"
#include "archive_writers/zip_builder.h"
#include "base/heap.h"
#include "common/test_support.h"
#include "dos/system.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/frame.h"
#include "kit/windows/init_status.h"
#include "kit/windows/window.h"
#include "scaffold/fault_host.h"
#include "scaffold/headless_session.h"
#include "scaffold/test_config.h"

namespace browser_test {

// Screen places of the window at 80 x 25.
inline constexpr int kListTop = 4;  // the first list row
inline constexpr int kListRows = 12;
inline constexpr int kListCol = 7;     // the first column of a line's text (after the mark)
inline constexpr int kFieldCol = 65;   // the info fields
inline constexpr int kPanelName = 17;  // the panel's rows
inline constexpr int kPanelMarked = 18;
inline constexpr int kButtonRow = 21;

class ArchiveWindowTest : public ::testing::Test {
 protected:
  ArchiveWindowTest() {
    dos::Config config = dos::TestConfig({{'D', d_.path()}, {'T', t_.path()}}, 'D');
    config.env["TMP"] = "T:\\";
    sys_ = std::make_unique<dos::ScopedSystem>(config, dos::MakeFaultHost(config, faults));
    kit::ResetSharedKeySets();
    browser::InitArchiveWindowUnit();
  }
  ~ArchiveWindowTest() override {
    if (state.Kind == browser::ArchiveKindLzh)
      browser::CloseLzhArchive(state);
    else
      browser::CloseZipArchive(state);
    base::ResetHeapControls();
    kit::ResetSharedKeySets();
  }

  // Writes an archive on D: (name relative to its root).
  void Put(std::string_view name, std::string_view bytes) {
    testing_support::WriteFileBytes(d_ / name, bytes);
  }
  void PutZip(std::string_view name, const archive_test::ZipBuilder& zip) {
    Put(name, zip.Build());
  }
  std::filesystem::path TempHost(std::string_view name) const { return t_ / name; }
  std::filesystem::path DriveHost(std::string_view name) const { return d_ / name; }

  // The 54 columns of list row r (from 1) between the marks.
  std::string ListRow(int r) { return run.rowText(kListTop + r - 1, kListCol, kListCol + 53); }
  // The 56 columns of a panel row.
  std::string Panel(int row) { return run.rowText(row, 6, 61); }
  // An info field's 11 cells.
  std::string Field(int row) { return run.rowText(row, kFieldCol, kFieldCol + 10); }

  // Opens and, when that worked, runs the window with the scripted input
  // and closes the archive again.
  bool OpenZipAndRun(std::string_view path) {
    if (!browser::OpenZipArchive(path, state)) return false;
    browser::RunArchiveWindow(0, state);
    return true;
  }

  kit::HeadlessSession run;
  dos::Faults faults;
  browser::ArchiveState state;

 private:
  testing_support::TempDir d_, t_;
  std::unique_ptr<dos::ScopedSystem> sys_;
};

// Stored members of plain bytes with their names.
inline archive_test::ZipBuilder ZipOf(
    std::initializer_list<std::pair<std::string, std::string>> members) {
  archive_test::ZipBuilder zip;
  for (const auto& [name, data] : members) zip.members.push_back(archive_test::Stored(name, data));
  return zip;
}

}  // namespace browser_test
