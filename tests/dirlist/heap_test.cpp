// Heap requests that the program cannot have: every refused request on the
// way to the browser ends in a message or in a browser that works, and the
// program gives back everything it took.
#include "base/heap.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "browser_fixture.h"
#include "kit/input/keyboard.h"

namespace browser_test {
namespace {

TEST_F(BrowserTest, EveryRefusedRequestEndsInItsMessageOrAWorkingBrowser) {
  MakeDir(C("BBS/SUB"));
  Write(C("BBS/A.TXT"), "a");
  Write(C("BBS/FILES.BBS"), "A.TXT Ein Text\r\n");
  std::set<std::string> refusedWithMessage;
  for (std::size_t k = 1; k < 400; ++k) {
    kit::HeadlessSession& run = NewSession();
    const std::size_t before = base::HeapInUse();
    base::FailAllocation(k);
    bool message = false, fatal = false, browser = false;
    run.check([&] {
      message = run.contains("Listen-Dialog kann nicht aufgerufen werden!");
      // A control that could not be added leaves the window in error.
      fatal = run.contains("Fataler Fehler bei Aufbau der Pickliste!") &&
              run.contains("M\x94glichste Ursache: Zu wenig Speicher!");
      browser = !fatal && run.contains("Verzeichnis");
      if (message) {
        EXPECT_TRUE(run.contains("(Initialisierungs-Fehler!)"));
        EXPECT_TRUE(run.contains("Fehlerursache unbekannt;"));
        EXPECT_TRUE(run.contains("m\x94glich: Zu wenig Speicher."));
      }
    });
    run.keys({kit::KeyEsc, kit::KeyEsc, kit::KeyEsc});
    EXPECT_EQ(Browse("C:\\BBS"), 0) << k;
    EXPECT_EQ(base::HeapInUse(), before) << k << ": everything given back";
    const char* tag = base::LastRefusedTag();
    EXPECT_TRUE(message || fatal || browser) << k << " (" << (tag ? tag : "-") << ")\n"
                                             << run.dump();
    if (message && tag) refusedWithMessage.insert(tag);
    if (!tag) break;  // no request was refused: the sweep has passed them all
  }
  // The tables, the dialog window, the list and the memo each end in the message.
  for (const char* tag :
       {"directory table", "description index", "window", "directory list", "description memo"})
    EXPECT_TRUE(refusedWithMessage.count(tag)) << tag;
}

}  // namespace
}  // namespace browser_test
