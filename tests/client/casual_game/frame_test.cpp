// The frame around a lesson game: where the star marks stand on the score bar.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LessonFrame : public Journey {
 protected:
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
    game().casual_game.enterGame(1);
    Settle();
    ASSERT_TRUE(IsOpen(UI_CASUALGAME_COMMON)) << Screen();
    EXPECT_THAT(MarksX(), testing::Pointwise(testing::DoubleNear(1e-12), marks));
    game().casual_game.doQuitGame();
    Settle();
  }
}

}  // namespace
}  // namespace perlan::client
