#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"

#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Lesson 3 sends waves of bubbles: normal and good ones score, bad ones cost seconds.
class Bubbles : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    Login();
    game().casual_game.enterGame(3);
    Settle();
  }

  const CurGame& current() const { return game().casual_game.curGame(); }

  // The bubbles in flight, good or bad as asked.
  std::vector<std::string> Flying(bool bad) const {
    std::vector<std::string> found;
    for (int bubble = 1; bubble <= 30; ++bubble) {
      const std::string name = Text("Bubble_", bubble);
      const standin::Control& view = At(UI_GAME5_TICK_BUBBLES, name);
      if (!view.IsVisible()) continue;
      if ((view.Images().normal == "image/ui/stage/stage_pop_blue_purple") == bad) found.push_back(name);
    }
    return found;
  }
};

TEST_F(Bubbles, TappingGoodBubblesWins) {
  ASSERT_TRUE(current().running);
  host.Wait(3);
  ASSERT_FALSE(Flying(false).empty());
  const std::string first = Flying(false)[0];
  const Number before = current().curScore;
  Tap(first);
  const Number scored = current().curScore - before;
  EXPECT_GT(scored, 0);
  EXPECT_TRUE(scored == 10 || scored == 30);
  while (current().running) {
    for (const std::string& bubble : Flying(false)) {
      if (current().running && At(UI_GAME5_TICK_BUBBLES, bubble).IsVisible()) Tap(bubble);
    }
    host.Wait(0.5);
  }
  Settle();
  EXPECT_GE(current().curScore, 300);
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  EXPECT_FALSE(IsOpen(UI_GAME5_TICK_BUBBLES));
}

TEST_F(Bubbles, BadTapsLoseTheGame) {
  while (current().running) {
    const std::vector<std::string> bad = Flying(true);
    if (bad.empty()) {
      host.Wait(0.5);
      continue;
    }
    const Number time = current().curTime;
    Tap(bad[0]);
    EXPECT_LE(current().curTime, std::max<Number>(time - 5, 0) + 1);
  }
  Settle();
  EXPECT_EQ(current().curScore, 0);
  EXPECT_EQ(Sent("leave_stage")[0], Json(R"({"score": 0, "tip": 0})"));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
}

}  // namespace
}  // namespace perlan::client
