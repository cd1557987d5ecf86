// The frame around a lesson game: where the star marks stand on the score bar, and the stars that scoring shows.
#include <array>

#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/stage/right_answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LessonFrame : public Journey {
 protected:
  // The model lesson, which scores 10 for each right card, with these score thresholds at every difficulty.
  void EnterModelLesson(std::array<int, 3> thresholds) {
    std::string ranks = "difficulty,rank,score,wisdom,beauty,elegance,acting,reward_energy\n";
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
      for (int rank = 1; rank <= 3; ++rank) ranks += Text(difficulty, ",", rank, ",", thresholds[rank - 1], ",,1,,,\n");
    }
    files.Override("/common/stage/stage_9300.csv", ranks);
    Login(RichSave(R"({"stage": {"history": [{"id": 9300, "difficulty": 1, "finish": 1}]}})"));
    game().Get<CasualGame>().enterGame(9300);
    Settle();
    ASSERT_TRUE(game().Get<CasualGame>().curGame().running) << Screen();
  }

  // The earned stars shown, "*" for a star and "-" for none.
  std::string Stars() const {
    std::string shown;
    for (int star = 1; star <= 3; ++star)
      shown += At(UI_CASUALGAME_COMMON, Text("ImgStar", star)).IsVisible() ? "*" : "-";
    return shown;
  }

  std::vector<Number> MarksX() const {
    std::vector<Number> marks;
    for (int mark = 1; mark <= 3; ++mark) {
      const host::Point at = At(UI_CASUALGAME_COMMON, Text("ImgStarBg", mark)).GetPosition();
      EXPECT_EQ(at.y, 0.4) << mark;
      marks.push_back(at.x);
    }
    return marks;
  }
};

// A lesson left for a scene without music of its own leaves silence.
TEST_F(LessonFrame, ALessonLeftForASceneWithoutMusicLeavesSilence) {
  const std::string scenes = *files.GetSetting("/client/scene/scenelist.csv");
  files.Override("/client/scene/scenelist.csv", ReplaceAll(scenes, ",1,1,1,1,bgm_shanghai,", ",1,1,1,1,,"));
  Login();
  game().Get<CasualGame>().enterGame(4);
  Settle();
  ASSERT_EQ(host.sound.music, "audio/music/bgm_login_scene");
  game().Get<CasualGame>().doQuitGame();
  Settle();
  EXPECT_EQ(host.sound.music, "");
}

// The first two marks stand along the bar by their share of the third star's score, the third at its end; without a
// score for the third star both stand at the bar's start.
TEST_F(LessonFrame, TheStarMarksStandByTheirScores) {
  const std::string ranks(*files.GetSetting("/common/stage/stage_1.csv"));
  const struct {
    std::string file;
    std::vector<Number> marks;
  } cases[] = {
      {ranks, {0.166 + 0.5293125 * 100 / 300, 0.166 + 0.5293125 * 200 / 300, 0.7}},
      {ReplaceAll(ranks, "1,3,300,", "1,4,300,"), {0.166, 0.166, 0.7}},
  };
  for (const auto& [file, marks] : cases) {
    if (host.IsRunning()) host.Kill();
    files.Override("/common/stage/stage_1.csv", file);
    Login();
    game().Get<CasualGame>().enterGame(1);
    Settle();
    ASSERT_TRUE(IsOpen(UI_CASUALGAME_COMMON)) << Screen();
    EXPECT_THAT(MarksX(), testing::Pointwise(testing::DoubleNear(1e-12), marks));
    game().Get<CasualGame>().doQuitGame();
    Settle();
  }
}

// The model lesson scores 10 for each right card. With its first two thresholds both at 10, the first card crosses both
// at once and shows the lower star alone, and the next scorings never show the skipped one; the third shows at 30.
TEST_F(LessonFrame, AScoringShowsAtMostOneStar) {
  EnterModelLesson({10, 10, 30});
  EXPECT_EQ(Stars(), "---");
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtScore"), "0");
  // The score counts up on its text, and the bar fills by the third star's score.
  const std::tuple<const char*, const char*, const char*> steps[] = {
      {"*--", "10", "0.33333333333333"}, {"*--", "20", "0.66666666666667"}, {"*-*", "30", "1"}};
  for (const auto& [after, score, bar] : steps) {
    const std::optional<std::string> right = lesson::ModelAnswer(host);
    ASSERT_TRUE(right);
    Tap(*right);
    Settle();
    EXPECT_EQ(Stars(), after) << score;
    // A star comes to full light, and its glow swells to 2.13 times its size as it fades, then goes.
    for (int star = 1; star <= 3; ++star) {
      if (after[star - 1] != '*') continue;
      EXPECT_EQ(At(UI_CASUALGAME_COMMON, Text("ImgStar", star)).opacity(), 1) << star;
      const standin::Control& glow = At(UI_CASUALGAME_COMMON, Text("ImgStar", star, "_0"));
      EXPECT_FALSE(glow.IsVisible()) << star;
      EXPECT_EQ(glow.scale().x, 2.13) << star;
      EXPECT_EQ(glow.opacity(), 0.1) << star;
    }
    EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtScore"), score);
    EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "PrgScore"), bar) << score;
    // Past the stored best, the best counts up with it; white again once its pulse is over.
    EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtHighScore"), score);
    EXPECT_EQ(At(UI_CASUALGAME_COMMON, "TxtHighScore").Colour(), "#FFFFFF");
    EXPECT_EQ(At(UI_CASUALGAME_COMMON, "TxtHighScore").scale().x, 1) << "its own size again";
  }
}

// A star shows at the first threshold that a scoring reaches from below, as the result's rank counts it: with the
// second star's score below the first's, the first card of 10 earns the second star.
TEST_F(LessonFrame, AStarShowsAtTheFirstThresholdAScoringReaches) {
  EnterModelLesson({20, 10, 30});
  for (const char* after : {"-*-", "**-", "***"}) {
    const std::optional<std::string> right = lesson::ModelAnswer(host);
    ASSERT_TRUE(right);
    Tap(*right);
    Settle();
    EXPECT_EQ(Stars(), after);
  }
}

// The clock's alert flashes at each tick from 5 seconds left, not at 6; a penalty tells the seconds it took.
TEST_F(LessonFrame, TheAlertFlashesInTheLastFiveSeconds) {
  Login(RichSave(R"({"stage": {"history": [{"id": 9300, "difficulty": 1, "finish": 1}]}})"));
  game().Get<CasualGame>().enterGame(9300);
  Settle();
  const CurGame& current = game().Get<CasualGame>().curGame();
  ASSERT_TRUE(current.running) << Screen();
  // A wrong card takes its seconds, told beside the clock.
  const std::vector<int> right = lesson::RightModelCards(host);
  for (const int card : lesson::ModelCards(host)) {
    if (std::ranges::find(right, card) != right.end()) continue;
    // Touched without letting the animations run out, so that the clock's pulse shows halfway.
    ui().OnMessage({.message = host::HOST_MSG_BTN_CLICK,
                    .window = std::string(UI_GAME3_FIND_BY_MODEL.name),
                    .control = Text("card", card)});
    break;
  }
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtDecTime"), "-3");
  // The clock swells to 1.15 times its size in a tenth of a second, and back in the next.
  host.Wait(0.15);
  EXPECT_EQ(At(UI_CASUALGAME_COMMON, "TxtTime").scale().x, 1.15) << "the clock pulses";
  Wait({.seconds = 0.15});
  EXPECT_EQ(At(UI_CASUALGAME_COMMON, "TxtTime").scale().x, 1) << "the clock's pulse ends at its own size";
  Wait({.seconds = current.curTime - 7.5});
  for (const auto& [left, flashes] : {std::pair{7, false}, {6, false}, {5, true}, {4, true}}) {
    for (int step = 0; step < 20 && current.curTime > left; ++step) Wait({.seconds = 0.1});
    ASSERT_EQ(current.curTime, left);
    EXPECT_EQ(At(UI_CASUALGAME_COMMON, "ImgTimeAlert").IsVisible(), flashes) << left;
    EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtTime"), Text("0", left));
  }
}

}  // namespace
}  // namespace perlan::client
