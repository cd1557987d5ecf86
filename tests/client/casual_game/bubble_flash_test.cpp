// Each hint of the bubble game flashes the screen white: the flash starts opaque and fades out in 0.4 seconds, the
// second hint's as the first's. The end of the game hides every bubble in flight.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class BubbleFlash : public Journey {};

TEST_F(BubbleFlash, EachHintFlashesFromOpaque) {
  // Lesson 3 with two hints a day.
  const std::string stages = *files.GetSetting("/common/stage/stagelist.csv");
  files.Override("/common/stage/stagelist.csv", ReplaceAll(stages, "\n3,1,0,", "\n3,1,2,"));
  Login();
  game().Get<CasualGame>().enterGame(3);
  Settle();
  ASSERT_TRUE(game().Get<CasualGame>().curGame().running) << Screen();
  const standin::Control& flash = At(UI_GAME5_TICK_BUBBLES, "Flash");
  for (int hint = 1; hint <= 2; ++hint) {
    SCOPED_TRACE(hint);
    game().Get<CasualGame>().useHint();
    EXPECT_TRUE(flash.IsVisible());
    EXPECT_EQ(flash.opacity(), 1);
    host.Wait(0.5);
    EXPECT_FALSE(flash.IsVisible()) << "faded out";
    host.Wait(3);
    ASSERT_TRUE(game().Get<CasualGame>().curGame().running) << "the freeze is over";
  }
}

TEST_F(BubbleFlash, TheEndHidesEveryBubbleInFlight) {
  Login();
  game().Get<CasualGame>().enterGame(3);
  Settle();
  ASSERT_TRUE(game().Get<CasualGame>().curGame().running) << Screen();
  const auto flying = [this] {
    std::vector<int> shown;
    for (int bubble = 1; bubble <= 30; ++bubble) {
      if (At(UI_GAME5_TICK_BUBBLES, Text("Bubble_", bubble)).IsVisible()) shown.push_back(bubble);
    }
    return shown;
  };
  for (int step = 0; step < 50 && flying().empty(); ++step) host.Wait(0.1);
  ASSERT_FALSE(flying().empty());
  server.DelayOnce("leave_stage", 5);
  game().Get<CasualGame>().endGame(false);
  ASSERT_TRUE(IsOpen(UI_GAME5_TICK_BUBBLES));
  EXPECT_THAT(flying(), testing::IsEmpty());
  Wait({.seconds = 6});
}

}  // namespace
}  // namespace perlan::client
