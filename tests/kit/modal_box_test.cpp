// A box as the program runs one: a framed window with a close mark and a
// drag spot, a processor on the shared dialog keys, and a loop that drops
// type-ahead at every cycle.
#include <gtest/gtest.h>

#include <vector>

#include "kit/input/command_processor.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/crt.h"
#include "kit/windows/frame.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

struct BoxRun {
  std::vector<Command> commands;
  std::vector<std::uint8_t> spots;
};

BoxRun RunBox(Window& w) {
  CommandProcessor proc(DialogKeys(), kDialogKeysCapacity);
  BoxRun run;
  w.Draw();
  for (;;) {
    FlushKeyboard();
    Command c = proc.GetCommand();
    run.commands.push_back(c);
    if (c == CmdMouseClick || c == CmdMousePressed) {
      std::uint8_t spot = w.HandleFrameMouse();
      run.spots.push_back(spot);
      if (spot == SpotClose) {
        WaitForButtonRelease();
        break;
      }
      continue;
    }
    if (c == CmdEscape || c == CmdEnter) break;
  }
  FlushKeyboard();
  w.Erase();
  return run;
}

TEST(ModalBox, ScriptedKeysAndMouseReachTheBoxThroughItsFlushes) {
  HeadlessSession run;
  FastFill(80, 0xB0, 3, 1, 0x70);
  std::vector<Cell> before = Screen().Save(Rect{1, 1, 80, 25});
  Window w;
  ASSERT_TRUE(w.Init(21, 6, 50, 12, KitWindowColours(), WinOptDialog));  // frame 20..51 x 5..13
  Frame& f = w.GetFrame();
  f.AddHeaderAt("[ ]", HeaderTopLeft, 2, 0, 0x3F, 0x70);
  f.AddHotSpot(HotSpot{Corner::TopLeft, 2, 0, 3, 1, SpotClose});
  f.AddTopSideHotSpot(SpotDrag);
  w.AddShadow();
  w.SetMoveLimits(1, 2, 80, 25);

  run.now().type("typed ahead");          // dropped by the first flush
  run.key(KeyF1);                         // help
  run.drag({{5, 30}, {4, 28}, {2, 25}});  // by the top side: 3 rows up, 5 left
  run.check([&] { EXPECT_EQ(w.FrameRect(), (Rect{15, 2, 46, 10})); });
  run.click(2, 18);  // the close mark at its new place
  BoxRun box = RunBox(w);

  EXPECT_EQ(box.commands, (std::vector<Command>{CmdHelp, CmdMouseClick, CmdMouseClick}));
  EXPECT_EQ(box.spots, (std::vector<std::uint8_t>{SpotDrag, SpotClose}));
  EXPECT_EQ(run.pending(), 0u);
  EXPECT_EQ(Screen().Save(Rect{1, 1, 80, 25}), before);
}

}  // namespace
}  // namespace kit
