// The program on a private drive table (C:, D: and T: in a temporary
// folder, the program file on D:), run headless with scripted keys, and the
// places of the browser's list, fields and memo on the screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/program_main.h"
#include "common/test_support.h"
#include "dos/system.h"
#include "kit/input/keyboard.h"
#include "scaffold/fault_host.h"
#include "scaffold/headless_session.h"
#include "scaffold/test_config.h"

namespace browser_test {

// The list's item rows are screen rows 4-21; a name takes columns 7-18,
// between the columns of the choice marks.
inline constexpr int kListTop = 4;
inline constexpr int kListRows = 18;

class BrowserTest : public ::testing::Test {
 protected:
  BrowserTest() {
    for (const char* d : {"c", "d", "t"}) std::filesystem::create_directory(tmp_ / d);
    config_ = dos::TestConfig({{'C', tmp_ / "c"}, {'D', tmp_ / "d"}, {'T', tmp_ / "t"}});
    config_.programPath = "D:\\FB.EXE";
  }

  // Runs the program with args on the script given to run so far; the
  // result is its exit code.
  int RunProgram(std::vector<std::string> args) {
    config_.args = std::move(args);
    dos::ScopedSystem system(config_, FaultHost());
    return browser::ProgramMain();
  }
  // The host of the Systems the test makes: with the faults of faults_ when
  // it is set, else the real system calls.
  std::unique_ptr<dos::Host> FaultHost() {
    return faults_ ? dos::MakeFaultHost(config_, *faults_) : nullptr;
  }
  // The program on the top directory dir, the usual way.
  int Browse(const std::string& dir) { return RunProgram({dir, "x"}); }

  std::filesystem::path C(const std::string& rel = "") const { return tmp_ / "c" / rel; }
  std::filesystem::path D(const std::string& rel = "") const { return tmp_ / "d" / rel; }
  static void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    testing_support::WriteFileBytes(p, bytes);
  }
  static void MakeDir(const std::filesystem::path& p) { std::filesystem::create_directories(p); }

  // The text of visible list row k (from 1).
  std::string ListRow(int k) const { return run_->rowText(kListTop + k - 1, 7, 18); }
  std::vector<std::string> ListRows(int n) const {
    std::vector<std::string> rows;
    for (int k = 1; k <= n; ++k) rows.push_back(ListRow(k));
    return rows;
  }
  // The fields, as shown (blanks at the end removed).
  std::string Directory() const { return Trimmed(run_->rowText(4, 35, 76)); }
  std::string Entry() const { return Trimmed(run_->rowText(5, 35, 49)); }
  std::string Size() const { return Trimmed(run_->rowText(5, 61, 70)); }
  // Line k of the memo.
  std::string Memo(int k = 1) const { return Trimmed(run_->rowText(7 + k, 24, 75)); }
  std::string StatusLine() const { return Trimmed(run_->rowText(25)); }

  static std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }

  // A fresh headless kit for the next run of the program.
  kit::HeadlessSession& NewSession(kit::HeadlessSetup setup = {}) {
    run_.reset();
    run_ = std::make_unique<kit::HeadlessSession>(setup);
    return *run_;
  }

  // Esc until the browser's status line is back (however many windows and
  // dialogs a File-Action opened), then then() adds the rest of the script.
  // The keys are added as the program goes, so nothing else may follow in
  // the script. (Message boxes keep the status line: answer them first.)
  void EscapeToBrowser(std::function<void()> then) {
    run_->check([this, then] {
      if (StatusLine() == kBrowserHint) return then();
      run_->key(kit::KeyEsc);
      EscapeToBrowser(then);
    });
  }
  static constexpr const char* kBrowserHint =
      " Return Wechseln/Entpacken    TAB Weiter    ESC Beenden";

  std::unique_ptr<kit::HeadlessSession> run_;
  testing_support::TempDir tmp_;
  dos::Config config_;
  dos::Faults* faults_ = nullptr;  // not owned
};

}  // namespace browser_test
