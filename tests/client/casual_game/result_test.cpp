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
  game().Get<CasualGame>().enterGame(1);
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
  ASSERT_EQ(game().Get<CasualGame>().curGame().curScore, 100);
  host.Wait(game().Get<CasualGame>().curGame().curTime);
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

// A perfect first pass that is also the best score: each control's poses by the milliseconds at which they are
// taken, as its steps end ("hidden" until it shows).
TEST_F(LessonResult, APerfectBestPassTakesEachPoseOnTime) {
  Login();
  ui().OpenWindow(UI_CASUALGAME_RESULT,
                  {.result = {.id = 4, .score = 300, .highScore = 300, .stars = 3}, .first = true});
  const std::map<std::string, std::vector<std::string>> expected = {
      {"ImgBg", {"0 0.74,0.74 0 1", "200 1.04,1.13 0 1", "400 1,1 0 1"}},
      {"ImgTitleBg", {"0 0.34,0.58 0 0.3", "200 1,0.93 0 1", "300 1,1 0 1"}},
      {"ImgTitle", {"0 0.25,0.37 0 1", "300 1.05,1 0 1", "400 1,1 0 1"}},
      {"ImgDiffusion", {"0 0.46,0.78 0 0.6", "400 1.34,1.34 0 0.6", "600 hidden"}},
      {"ImgLight", {"0 hidden", "500 1,1 0 1", "1700 1,1 0 0"}},
      {"ImgPerfect", {"0 0.58,0.27 0 0.3", "400 1,1 0 1"}},
      {"ImgCrown", {"0 hidden", "200 1,1 0 0", "400 1,1 -35 1", "600 1,1 0 1"}},
      {"ImgCrownLight", {"0 hidden", "600 1,1 0 1", "1200 2,2 0 0"}},
      {"ImgBest", {"0 0.07,1 0 1", "300 1.11,1 0 1", "400 1,1 0 1"}},
      {"ImgBestText", {"0 hidden", "400 1.08,0.2 0 1", "600 2.06,1.12 0 1", "800 1,1 0 1"}},
      {"ImgStar1", {"0 hidden", "400 0.45,0.23 0 0.3", "600 1.26,0.98 0 1", "700 1,1 0 1"}},
      {"ImgStar2", {"0 hidden", "600 0.45,0.23 0 0.3", "800 1.26,0.98 0 1", "900 1,1 0 1"}},
      {"ImgStar3", {"0 hidden", "700 0.45,0.23 0 0.3", "900 1.26,0.98 0 1", "1000 1,1 0 1"}},
  };
  std::map<std::string, std::vector<std::string>> seen;
  std::vector<std::string> lightPlaces;
  for (int ms = 0; ms < 2000; ms += 20, host.Frame()) {
    for (const auto& [name, poses] : expected) {
      const standin::Control& control = At(UI_CASUALGAME_RESULT, name);
      const std::string pose = control.IsVisible() ? Text(control.scale().x, ",", control.scale().y, " ",
                                                          control.rotation(), " ", control.opacity())
                                                   : "hidden";
      std::vector<std::string>& taken = seen[name];
      if (taken.empty() || !taken.back().ends_with(Text(" ", pose))) taken.push_back(Text(ms, " ", pose));
    }
    const host::Point place = At(UI_CASUALGAME_RESULT, "ImgLight").GetPosition();
    const std::string at = Text(place.x, ",", place.y);
    if (lightPlaces.empty() || !lightPlaces.back().ends_with(Text(" ", at))) lightPlaces.push_back(Text(ms, " ", at));
  }
  for (const auto& [name, poses] : expected) EXPECT_EQ(seen[name], poses) << name;
  // The light moves down to (0.5, 0.7), then on to (0.5, 0.8) as it fades; the diffusion swells to twice its size
  // as it goes.
  EXPECT_THAT(lightPlaces, testing::ElementsAre(testing::_, "1100 0.5,0.7", "1700 0.5,0.8"));
  EXPECT_EQ(At(UI_CASUALGAME_RESULT, "ImgDiffusion").scale().x, 2);
  EXPECT_EQ(At(UI_CASUALGAME_RESULT, "ImgDiffusion").scale().y, 2);
}

}  // namespace
}  // namespace perlan::client
