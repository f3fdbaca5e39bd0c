#include "viewer/print_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/stalled_fifo.h"
#include "kit/input/keyboard.h"
#include "viewer_fixture.h"

namespace browser {
namespace {

using viewer_test::ViewerWorld;

// 18 bytes of text and then every byte value once, 274 in all. NUL, Ctrl-Z and lone line ends
// among them would show up a copy that treats the file as text.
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
    // The second pass expects the contents twice, 548 bytes, as the output is appended.
    for (int i = 0; i < time; ++i) printed += AllBytes();
    EXPECT_EQ(world.Printed(), printed) << "the printer goes on where it was";
    ASSERT_FALSE(run.Seen().empty());
    const auto& box = run.Seen().front();
    // The literal is split after \xAF because the D that follows is a hex digit and would be read
    // as part of the escape.
    EXPECT_NE(box.screen.find("...drucke Datei \xAF"
                              "D:\\V\\A.TXT\xAE"),
              std::string::npos);
    EXPECT_NE(box.screen.find("auf LPT1!"), std::string::npos);
    // Measured on the session's virtual clock, from the moment the box was seen.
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

// A printer that takes nothing more: Esc ends the print, silently as every
// failed print, and is not left for the viewer; keys typed before it stay.
TEST(PrintWholeFile, EscEndsAPrintThatAStalledPrinterDoesNotTake) {
  ViewerWorld world;
  testing_support::StalledFifo printer(world.Printer());
  // Four times what the pipe holds, so the copy is sure to get stuck part of the way.
  world.Write("V\\GROSS.TXT", std::string(4 * printer.Capacity(), 'x'));
  auto& run = world.run();
  // Set up before the print starts, since the call comes back only once Esc has ended it.
  run.when([&run] { return run.contains("auf LPT1!"); }).keys({kit::KeyDown, kit::KeyEsc});
  printer.Run([] { PrintWholeFile("D:\\V\\GROSS.TXT"); });
  EXPECT_FALSE(run.contains("auf LPT1!"));
  EXPECT_FALSE(run.contains("Fehler"));
  ASSERT_TRUE(kit::KeyPressed());
  EXPECT_EQ(kit::ReadKey(), kit::KeyDown);
  EXPECT_FALSE(kit::KeyPressed()) << "the Esc was taken";
  // What went into the pipe before it was full is still there.
  EXPECT_GT(printer.Drain(), 0u);
}

}  // namespace
}  // namespace browser
