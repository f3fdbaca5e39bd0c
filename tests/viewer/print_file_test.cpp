#include "viewer/print_file.h"

#include <gtest/gtest.h>

#include <string>

#include "viewer_fixture.h"

namespace browser {
namespace {

using viewer_test::ViewerWorld;

std::string AllBytes() {
  std::string s = "Zeile 1\r\nZeile 2\r\n";
  for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
  return s;
}

TEST(PrintWholeFile, CopiesTheRawFileBehindAWaitBoxFor666Ms) {
  ViewerWorld world;
  world.Write("V\\A.TXT", AllBytes());
  auto& run = world.run();
  run.Watch("Einen kleinen Moment...");
  for (int time = 1; time <= 2; ++time) {
    PrintWholeFile("D:\\V\\A.TXT");
    std::string printed;
    for (int i = 0; i < time; ++i) printed += AllBytes();
    EXPECT_EQ(world.Printed(), printed) << "the printer goes on where it was";
    ASSERT_FALSE(run.Seen().empty());
    const auto& box = run.Seen().front();
    EXPECT_NE(box.screen.find("...drucke Datei \xAF"
                              "D:\\V\\A.TXT\xAE"),
              std::string::npos);
    EXPECT_NE(box.screen.find("auf LPT1!"), std::string::npos);
    EXPECT_GE(run.virtualTime() - box.at, 666);
    EXPECT_FALSE(run.contains("auf LPT1!")) << "the box is gone";
    run.Watch("Einen kleinen Moment...");
  }
}

TEST(PrintWholeFile, WithoutAPrinterOrAFileNothingIsSaid) {
  struct Case {
    bool printer;
    const char* name;
  } cases[] = {{false, "D:\\V\\A.TXT"}, {true, "D:\\V\\FEHLT.TXT"}};
  for (const Case& c : cases) {
    ViewerWorld world({.printer = c.printer});
    world.Write("V\\A.TXT", "abc\r\n");
    PrintWholeFile(c.name);
    EXPECT_EQ(world.Printed(), "");
    EXPECT_FALSE(world.run().contains("auf LPT1!"));
    EXPECT_FALSE(world.run().contains("Fehler"));
  }
}

}  // namespace
}  // namespace browser
