#include <map>

#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "host/widget_event.h"

#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Lesson 3 sends waves of bubbles: normal and good ones score, bad ones cost seconds.
class Bubbles : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    Login();
    game().Get<CasualGame>().enterGame(3);
    Settle();
  }

  const CurGame& current() const { return game().Get<CasualGame>().curGame(); }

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

// A tap that comes again while its bubble bursts is no second score. The girl pulls the face of the bubble's look.
TEST_F(Bubbles, ABurstingBubbleScoresOnce) {
  while (Flying(false).empty()) host.Wait(0.5);
  const std::string bubble = Flying(false)[0];
  const std::map<std::string, std::string> faces = {{"image/ui/stage/stage_pop_purple", "image/ui/stage/lolita_smug"},
                                                    {"image/ui/stage/stage_pop_red", "image/ui/stage/lolita_mahogany"},
                                                    {"image/ui/stage/stage_pop_yellow", "image/ui/stage/lolita_anger"}};
  const std::string face = faces.at(At(UI_GAME5_TICK_BUBBLES, bubble).Images().normal);
  EXPECT_EQ(TextOf(UI_GAME5_TICK_BUBBLES, "Avatar"), "image/ui/stage/lolita_wait");
  const Number before = current().curScore;
  const host::WidgetEvent tap{.window = std::string(UI_GAME5_TICK_BUBBLES.name), .control = bubble};
  ui().OnMessage(tap);
  const Number scored = current().curScore - before;
  EXPECT_TRUE(scored == 10 || scored == 30);
  EXPECT_EQ(TextOf(UI_GAME5_TICK_BUBBLES, bubble), "image/ui/stage/stage_pop_explode");
  EXPECT_EQ(TextOf(UI_GAME5_TICK_BUBBLES, "Avatar"), face);
  ui().OnMessage(tap);
  Settle();
  EXPECT_EQ(current().curScore, before + scored);
}

// A bubble that gets away bursts with the miss mark, but a bad one without it: missing it is no miss.
TEST_F(Bubbles, AnEscapedBubbleBurstsWithAMissMarkUnlessItIsBad) {
  std::map<bool, std::string> bursts;  // by badness
  while (current().running && bursts.size() < 2) {
    host.Wait(0.1);
    for (int bubble = 1; bubble <= 30; ++bubble) {
      const standin::Control& view = At(UI_GAME5_TICK_BUBBLES, Text("Bubble_", bubble));
      if (!view.IsVisible() || view.Content().find("explode") == std::string::npos) continue;
      bursts.emplace(view.Images().normal == "image/ui/stage/stage_pop_blue_purple", view.Content());
    }
  }
  EXPECT_EQ(bursts[false], "image/ui/stage/stage_pop_explode image/ui/stage/stage_miss_text");
  EXPECT_EQ(bursts[true], "image/ui/stage/stage_pop_explode");
}

// Waves that come every 6 seconds, one bubble of each kind that stays in view; the lesson has hints.
class BubbleWaves : public Bubbles {
 protected:
  void SetUp() override {
    const std::string stages = *files.GetSetting("/common/stage/stagelist.csv");
    files.Override("/common/stage/stagelist.csv", ReplaceAll(stages, "\n3,1,0,", "\n3,1,2,"));
    std::string waves =
        "diffcult,type,timeMin,timeMax,countMin,countMax,direction,speedXMin,speedXMax,speedYMin,"
        "speedYMax,aX,aY,score\n";
    for (const char* kind : {"normal", "good", "bad"}) waves += Text("1,", kind, ",6,6,1,1,left,0,0,0,0,0,0,5\n");
    files.Override("/client/casualgame/game5.csv", waves);
    Bubbles::SetUp();
  }

  int InView(const char* look) const {
    int count = 0;
    for (int bubble = 1; bubble <= 30; ++bubble) {
      const standin::Control& view = At(UI_GAME5_TICK_BUBBLES, Text("Bubble_", bubble));
      if (view.IsVisible() && view.Images().normal == look) ++count;
    }
    return count;
  }
  int Normal() const { return InView("image/ui/stage/stage_pop_red") + InView("image/ui/stage/stage_pop_yellow"); }
  int Bad() const { return InView("image/ui/stage/stage_pop_blue_purple"); }
  int Good() const { return InView("image/ui/stage/stage_pop_purple"); }
};

// Right after a wave the hint freezes everything, before the next wave is due.
TEST_F(BubbleWaves, AFreezeHoldsTheWavesAndItsThawStartsThemOnce) {
  while (Normal() == 0) host.Wait(0.25);
  ASSERT_EQ(Normal(), 1);
  ASSERT_EQ(Bad(), 1);
  Tap("BtnUseItem");
  EXPECT_EQ(current().remainingHints, 1);
  // The bad bubble is gone, the others are held, and no wave comes until the thaw.
  EXPECT_EQ(Bad(), 0);
  EXPECT_EQ(Normal(), 1);
  host.Wait(3.6);
  EXPECT_EQ(Normal(), 1);
  EXPECT_EQ(Good(), 1);
  // One chain of waves a kind, as before: three waves in the twenty seconds after the thaw, not seven.
  host.Wait(20);
  EXPECT_EQ(Normal(), 1 + 3);
  EXPECT_EQ(Good(), 1 + 3);
  EXPECT_EQ(Bad(), 3);
}

// A frozen bubble bursts into ice, once however often it is tapped.
TEST_F(BubbleWaves, FrozenBubblesStillScore) {
  while (Normal() == 0) host.Wait(0.25);
  Tap("BtnUseItem");
  const Number before = current().curScore;
  for (int bubble = 1; bubble <= 30; ++bubble) {
    const std::string name = Text("Bubble_", bubble);
    if (!At(UI_GAME5_TICK_BUBBLES, name).IsVisible()) continue;
    EXPECT_EQ(TextOf(UI_GAME5_TICK_BUBBLES, name), "image/ui/stage/stage_pop_frozen");
    const host::WidgetEvent tap{.window = std::string(UI_GAME5_TICK_BUBBLES.name), .control = name};
    ui().OnMessage(tap);
    EXPECT_EQ(TextOf(UI_GAME5_TICK_BUBBLES, name), "image/ui/stage/stage_pop_ice_fragment");
    ui().OnMessage(tap);
    Settle();
  }
  EXPECT_EQ(current().curScore, before + 10);
  EXPECT_EQ(Normal() + Good(), 0);
}

// A wave of thirty bubbles that stay where they rise: every one of the thirty flies and scores, and the next wave
// finds none free.
class FullWave : public Bubbles {
 protected:
  void SetUp() override {
    files.Override("/client/casualgame/game5.csv",
                   "diffcult,type,timeMin,timeMax,countMin,countMax,direction,speedXMin,speedXMax,speedYMin,"
                   "speedYMax,aX,aY,score\n"
                   "1,normal,1,1,30,30,left,0,0,0,0,0,0,5\n");
    Bubbles::SetUp();
  }
};

TEST_F(FullWave, EveryBubbleFliesAndNoMore) {
  for (const Number wait : {1.5, 1.0}) {
    host.Wait(wait);
    for (int bubble = 1; bubble <= 30; ++bubble) {
      EXPECT_TRUE(At(UI_GAME5_TICK_BUBBLES, Text("Bubble_", bubble)).IsVisible()) << bubble;
    }
  }
  // The last of them scores like the first.
  for (const char* bubble : {"Bubble_1", "Bubble_30"}) {
    const Number before = current().curScore;
    Tap(bubble);
    EXPECT_EQ(current().curScore, before + 5) << bubble;
  }
}

}  // namespace
}  // namespace perlan::client
