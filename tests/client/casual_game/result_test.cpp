// The celebration of a first pass: how the wings turn in, beat and come to rest, and their lights flash.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/reward/windows.h"
#include "client/stage/right_answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LessonResult : public Journey {
 protected:
  // Each pose that these controls take after the opening, in turn: "scale x,y turned degrees opacity" of a control in
  // view.
  std::map<std::string, std::vector<std::string>> Poses(const std::vector<std::string>& controls) {
    std::map<std::string, std::vector<std::string>> poses;
    for (int frame = 0; frame < 120; ++frame, host.Frame()) {
      for (const std::string& name : controls) {
        const standin::Control& control = At(UI_CASUALGAME_RESULT, name);
        if (!control.IsVisible()) continue;
        const std::string pose =
            Text(control.scale().x, ",", control.scale().y, " turned ", control.rotation(), " ", control.opacity());
        std::vector<std::string>& seen = poses[name];
        if (seen.empty() || seen.back() != pose) seen.push_back(pose);
      }
    }
    return poses;
  }
};

// The left wing shows turned in 60 degrees against the clock, beats to 18 and back to -10, and rests upright at its
// own size; the right one does the mirror of it. Their lights swell to twice their size and fade out.
TEST_F(LessonResult, TheWingsTurnInBeatAndRest) {
  Login();
  ui().OpenWindow(UI_CASUALGAME_RESULT,
                  {.result = {.id = 4, .score = 200, .highScore = 300, .stars = 2}, .first = true});
  const auto poses = Poses({"ImgLWing", "ImgRWing", "ImgLWingLight", "ImgRWingLight"});
  EXPECT_THAT(poses.at("ImgLWing"), testing::ElementsAre("0.83,1.04 turned -60 0.75", "1.2,1.3 turned 18 1",
                                                         "1.125,1.18 turned -10 1", "1,1 turned 0 1"));
  EXPECT_THAT(poses.at("ImgRWing"), testing::ElementsAre("-0.83,1.04 turned 60 0.75", "-1.2,1.3 turned -18 1",
                                                         "-1.125,1.18 turned 10 1", "-1,1 turned 0 1"));
  EXPECT_THAT(poses.at("ImgLWingLight"), testing::ElementsAre("0.54,0.54 turned 0 1", "2,2 turned 0 0"));
  EXPECT_THAT(poses.at("ImgRWingLight"), testing::ElementsAre("-0.54,0.54 turned 0 1", "-2,2 turned 0 0"));
}

// A failure's leaf shows upright and faint, sways to 45 degrees against the clock and back, and comes to full light; a
// perfect run's crown fades in, tips to 35 degrees against the clock and stands upright again.
TEST_F(LessonResult, TheFailuresLeafAndThePerfectCrownComeToRestUpright) {
  Login();
  ui().OpenWindow(UI_CASUALGAME_RESULT, {.result = {.id = 4, .score = 0, .highScore = 300, .stars = 0}, .first = true});
  const std::vector<std::string> leaf = Poses({"ImgLeaf"})["ImgLeaf"];
  ASSERT_FALSE(leaf.empty());
  EXPECT_THAT(leaf.front(), testing::EndsWith(" turned 0 0.2"));
  EXPECT_THAT(leaf, testing::Contains(testing::EndsWith(" turned -45 0.2")));
  EXPECT_THAT(leaf.back(), testing::EndsWith(" turned 0 1"));
  ui().CloseWindow(UI_CASUALGAME_RESULT);
  ui().OpenWindow(UI_CASUALGAME_RESULT,
                  {.result = {.id = 4, .score = 300, .highScore = 300, .stars = 3}, .first = true});
  const std::vector<std::string> crown = Poses({"ImgCrown"})["ImgCrown"];
  ASSERT_FALSE(crown.empty());
  EXPECT_THAT(crown, testing::Contains(testing::EndsWith(" turned -35 1")));
  EXPECT_THAT(crown.back(), testing::EndsWith(" turned 0 1"));
}

// A quiz that reaches one star, by ten right answers, brings the collecting event's item for one star among its
// rewards.
TEST_F(LessonResult, OneStarBringsTheCollectingEventsItemForOneStar) {
  Login();
  game().casual_game.enterGame(1);
  Settle();
  for (int right = 0; right < 10;) {
    const std::optional<std::string> answer = lesson::QuizAnswer(host);
    if (answer && CanTap(*answer)) {
      Tap(*answer);
      ++right;
    } else {
      host.Wait(0.3);
    }
  }
  ASSERT_EQ(game().casual_game.curGame().curScore, 100);
  host.Wait(game().casual_game.curGame().curTime);
  Settle();
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_RESULT)) << Screen();
  EXPECT_TRUE(At(UI_CASUALGAME_RESULT, "ImgStar1").IsVisible());
  EXPECT_FALSE(At(UI_CASUALGAME_RESULT, "ImgStar2").IsVisible());
  Tap("BtnBonus");
  std::vector<std::string> shown;
  for (int entry = 0; entry < 6 && IsOpen(UI_BONUS); ++entry) {
    shown.push_back(TextOf(UI_BONUS, "TxtBonus"));
    Tap("UI_BONUS.BtnContinue");
  }
  EXPECT_THAT(shown, testing::Contains("幸运星 ×1"));
}

}  // namespace
}  // namespace perlan::client
