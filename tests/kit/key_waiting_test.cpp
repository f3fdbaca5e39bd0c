#include <gtest/gtest.h>

#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/screen/active_backend.h"
#include "kit/screen/backend.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

void PassMs(std::int64_t ms) { ActiveBackend().GetClock().Delay(ms); }

// A loop that asks on every step costs the terminal one question per
// millisecond; what the kit has already received is seen at once.
TEST(KeyOrButtonWaiting, AsksTheTerminalAtMostOncePerMillisecond) {
  HeadlessSession run;
  const std::uint64_t before = run.polls();
  for (int i = 0; i < 1000; ++i) EXPECT_FALSE(KeyOrButtonWaiting());
  EXPECT_EQ(run.polls() - before, 1u);

  run.now().key(KeyF1);
  EXPECT_FALSE(KeyOrButtonWaiting()) << "not asked again within the millisecond";
  PassMs(1);
  EXPECT_TRUE(KeyOrButtonWaiting());
  EXPECT_TRUE(KeyOrButtonWaiting()) << "the buffered key is seen without asking";
  EXPECT_EQ(ReadKey(), KeyF1);

  run.now().press(5, 5);
  PassMs(1);
  EXPECT_TRUE(KeyOrButtonWaiting());
  ClearMouseEvents();
  EXPECT_FALSE(KeyOrButtonWaiting());
}

}  // namespace
}  // namespace kit
