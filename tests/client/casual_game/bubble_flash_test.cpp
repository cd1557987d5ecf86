// Each hint of the bubble game flashes the screen white: the flash starts opaque and fades out in 0.4 seconds, the
// second hint's as the first's.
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
  game().casual_game.enterGame(3);
  Settle();
  ASSERT_TRUE(game().casual_game.curGame().running) << Screen();
  const standin::Control& flash = At(UI_GAME5_TICK_BUBBLES, "Flash");
  for (int hint = 1; hint <= 2; ++hint) {
    SCOPED_TRACE(hint);
    game().casual_game.useHint();
    EXPECT_TRUE(flash.IsVisible());
    EXPECT_EQ(flash.opacity(), 1);
    host.Wait(0.5);
    EXPECT_FALSE(flash.IsVisible()) << "faded out";
    host.Wait(3);
    ASSERT_TRUE(game().casual_game.curGame().running) << "the freeze is over";
  }
}

}  // namespace
}  // namespace perlan::client
