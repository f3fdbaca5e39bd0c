// Extraction tests: drives C:, D: and T: (the temporary directory) in a
// temporary folder, an archive written to D:\P.ZIP and opened, and the
// archive window run over a script.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_handlers.h"
#include "archive_window/archive_globals.h"
#include "archive_window/archive_open.h"
#include "archive_window/archive_window.h"
#include "archive_writers/zip_builder.h"
#include "base/heap.h"
#include "base/upper_case.h"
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

namespace fs = std::filesystem;

class ExtractionTest : public ::testing::Test {
 protected:
  ExtractionTest() {
    for (const char* d : {"c", "d", "t"}) fs::create_directory(dir_ / d);
    // A write takes a millisecond of virtual time, as real writing takes
    // time: the run's progress asks for a key at most once a millisecond.
    faults_.beforeCall = [this](dos::HostOp op) {
      if (op == dos::HostOp::Write) run.passTime(1);
    };
    Restart([](dos::Config&) {});
    kit::ResetSharedKeySets();
    browser::InitArchiveWindowUnit();
    archive::InitZipUnit();
    archive::InitLzhUnit();
    archive::ArchiveError = 0;
    archive::ArchiveOptions = 0;
    archive::ArchiveSetTargetDir("");
  }
  ~ExtractionTest() override {
    if (state_.Kind == browser::ArchiveKindLzh)
      browser::CloseLzhArchive(state_);
    else
      browser::CloseZipArchive(state_);
    base::ResetHeapControls();
    kit::ResetSharedKeySets();
  }

  // The drives anew, with TMP set to T:\ before change adjusts the rest.
  void Restart(const std::function<void(dos::Config&)>& change) {
    dos::Config config = dos::TestConfig({{'C', dir_ / "c"}, {'D', dir_ / "d"}, {'T', dir_ / "t"}});
    config.env["TMP"] = "T:\\";
    change(config);
    sys_.reset();
    sys_ = std::make_unique<dos::ScopedSystem>(config, dos::MakeFaultHost(config, faults_));
  }

  void OpenZip(const archive_test::ZipBuilder& zip, const std::string& name = "P.ZIP") {
    testing_support::WriteFileBytes(dir_ / "d" / name, zip.Build());
    ASSERT_TRUE(browser::OpenZipArchive("D:\\" + name, state_));
  }
  // The window as the File-Action runs it: the target dialog at once.
  void RunWindow() { browser::RunArchiveWindow(1, state_); }

  // Answers the target dialog with a new target and Ok.
  void Target(std::string_view target) { run.key(kit::KeyCtrlY).type(target).key(kit::KeyEnter); }
  // Acknowledges a message box after checking that it shows every line.
  void Message(std::vector<std::string> lines) {
    run.check([this, lines] {
      for (const std::string& l : lines) EXPECT_TRUE(run.contains(l)) << l << "\n" << run.dump();
    });
    run.key(kit::KeyEnter);
  }
  void Prompt(std::string text) {
    run.check([this, text] { EXPECT_TRUE(run.contains(text)) << text << "\n" << run.dump(); });
  }

  fs::path D(const std::string& rel = "") const { return dir_ / "d" / rel; }
  fs::path T() const { return dir_ / "t"; }
  // Every file and folder below a host folder, upper-cased, folders with a
  // trailing '/'.
  static std::set<std::string> Tree(const fs::path& root) {
    std::set<std::string> out;
    if (!fs::exists(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      std::string rel = base::UpCased(fs::relative(e.path(), root).generic_string());
      out.insert(e.is_directory() ? rel + "/" : rel);
    }
    return out;
  }
  // The file's modification time in UTC, as "YYYY-MM-DD HH:MM:SS".
  static std::string Stamp(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return "";
    std::tm tm{};
    gmtime_r(&st.st_mtime, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
  }

  testing_support::TempDir dir_;
  dos::Faults faults_;
  std::unique_ptr<dos::ScopedSystem> sys_;
  kit::HeadlessSession run;
  browser::ArchiveState state_;
};

// A directory entry as archivers store it.
inline archive_test::BuiltMember Directory(const std::string& name) {
  archive_test::BuiltMember m = archive_test::Stored(name, "");
  m.externalAttributes = 0x10;
  return m;
}

}  // namespace browser_test
