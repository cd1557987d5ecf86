// The flashes that the lesson games share, step by step, and the cards a difficulty deals.
#include "client/casual_game/ui/game_parts.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "client/casual_game/casual_game.h"

namespace perlan::client {
namespace {

// "control action +delay time value[,value]", the action by its name.
std::vector<std::string> Steps(const ActionList& list) {
  constexpr const char* NAMES[] = {"show",   "hide",   "pos",      "scale",  "scaleto", "opacity",
                                   "fadeto", "rotate", "rotateto", "moveto", "skewto"};
  std::vector<std::string> steps;
  for (const host::ActionStep& step : list) {
    steps.push_back(Text(step.control, " ", NAMES[static_cast<int>(step.action)], " +", step.delay, " ", step.time, " ",
                         step.param1, step.param2 ? Text(",", *step.param2) : ""));
  }
  return steps;
}

// The hint's mark shows at 0.6 opacity and the given scale and shrinks to 1 in 0.4 s, then hides; the answer is set to
// that scale and shrinks back with it.
TEST(GameParts, AHintFlashesItsMarkAndSwellsTheAnswer) {
  EXPECT_THAT(Steps(HintFlash("ImgHint2", "BtnAnswer2", 1.05)),
              testing::ElementsAre("ImgHint2 show +0 0 0", "ImgHint2 opacity +0 0 0.6", "ImgHint2 scale +0 0 1.05",
                                   "ImgHint2 scaleto +0 0.4 1", "ImgHint2 hide +0.4 0 0", "BtnAnswer2 scale +0 0 1.05",
                                   "BtnAnswer2 scaleto +0 0.4 1"));
}

// The wrong answer's mark shows and hides at 0.6 s; its button rocks to 3 degrees, to -3 and back, 0.2 s each.
TEST(GameParts, AWrongAnswerRocksItsButton) {
  EXPECT_THAT(Steps(WrongRock("ImgWrong1", "BtnAnswer1")),
              testing::ElementsAre("ImgWrong1 show +0 0 0", "ImgWrong1 hide +0.6 0 0", "BtnAnswer1 rotateto +0 0.2 3",
                                   "BtnAnswer1 rotateto +0.2 0.2 -3", "BtnAnswer1 rotateto +0.4 0.2 0"));
}

TEST(GameParts, EachDifficultyDealsItsCards) {
  const std::pair<int, int> cases[] = {{0, 4}, {1, 4}, {2, 6}, {3, 10}, {4, 4}};
  for (const auto& [difficulty, cards] : cases) EXPECT_EQ(CardCount(difficulty), cards) << difficulty;
}

// The result's attribute line is the first of wisdom, beauty, elegance and acting above 0, with its picture.
TEST(GameParts, TheResultShowsTheFirstAttributeGained) {
  using Bonus = GameResult::Bonus;
  const struct {
    Bonus bonus;
    const char* image;
    const char* title;
  } cases[] = {
      {{.wisdom = 2, .beauty = 3}, "image/ui/common/wisdom_reward_size_2", "智慧 +2"},
      {{.beauty = 3, .elegance = 1}, "image/ui/common/beauty_reward_size_2", "颜值 +3"},
      {{.elegance = 4, .acting = 5}, "image/ui/common/elegance_reward_size_2", "气质 +4"},
      {{.acting = 1}, "image/ui/common/acting_reward_size_2", "演技 +1"},
  };
  for (const auto& [bonus, image, title] : cases) {
    const std::optional<BonusEntry> entry = AttributeBonus(bonus);
    ASSERT_TRUE(entry) << title;
    EXPECT_EQ(entry->type, BonusType::Custom) << title;
    EXPECT_EQ(entry->image, image);
    EXPECT_EQ(entry->title, title);
  }
  EXPECT_FALSE(AttributeBonus({.energy = 2})) << "energy alone is no attribute";
}

}  // namespace
}  // namespace perlan::client
