// The File-Action on files: programs are refused.
#include <gtest/gtest.h>

#include <string>

#include "browser_fixture.h"
#include "dirlist/browser_state.h"
#include "kit/input/keyboard.h"

namespace browser_test {
namespace {

TEST_F(BrowserTest, ProgramFilesAreRefused) {
  for (const char* f : {"A.BAT", "C.COM", "SETUP.EXE"}) Write(C(std::string("BBS/") + f), "MZ");
  kit::HeadlessSession& run = NewSession();
  for (int entry = 1; entry <= 3; ++entry) {
    run.key(entry == 1 ? kit::KeyHome : kit::KeyDown).key(kit::KeyEnter).check([&, entry] {
      const auto at = run.find("File-Action COM/EXE/BAT nicht verf\x81gbar!");
      ASSERT_TRUE(at.has_value()) << entry;
      EXPECT_EQ(run.attr(at->first, at->second) >> 4, 0x1) << "a blue box";
    });
    run.key(kit::KeyEnter).check([&] {
      EXPECT_FALSE(run.contains("File-Action"));
      EXPECT_EQ(browser::CurrentDir.view(), "C:\\BBS\\");
    });
  }
  run.key(kit::KeyEsc);
  EXPECT_EQ(Browse("C:\\BBS"), 0);
  EXPECT_EQ(run.pending(), 0u);
}

}  // namespace
}  // namespace browser_test
