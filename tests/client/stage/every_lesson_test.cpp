// Each lesson game as a player meets it: won, lost, with a hint, paused, passed for diamonds and finished at once.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/reward/windows.h"
#include "core/item/constants.h"
#include "core/me/me.h"
#include "core/stage/record.h"
#include "core/stage/stage.h"
#include "host/widget_event.h"

#include "client/stage/right_answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

struct LessonCase {
  const char* name;
  int stage;
  GameWindowId window;
  int core::StageAttrib::*attribute;  // what the lesson teaches
  int quickCard;                      // the lesson's own quick-finish card
  // The control of a right answer that shows now; the slider game has none.
  std::optional<std::string> (*answer)(standin::Host& host);
};

void PrintTo(const LessonCase& lesson, std::ostream* out) { *out << lesson.name; }

const LessonCase LESSONS[] = {
    {"Quiz", 1, UI_GAME1_QUESTION, &core::StageAttrib::nWisdom, 3001, lesson::QuizAnswer},
    {"Silhouette", 2, UI_GAME2_FIND_BY_SHADOW, &core::StageAttrib::nBeauty, 3002, lesson::SilhouetteAnswer},
    {"Bubbles", 3, UI_GAME5_TICK_BUBBLES, &core::StageAttrib::nElegance, 3003, lesson::BubbleAnswer},
    {"Slider", 4, UI_GAME6_MOVE_SLIDER, &core::StageAttrib::nActing, 3004, nullptr},
    {"Model", 9300, UI_GAME3_FIND_BY_MODEL, &core::StageAttrib::nBeauty, 9300, lesson::ModelAnswer},
};

// The model game's tutorial has its own test; here the player has met it before.
constexpr char SAVE[] = R"({"stage": {"history": [{"id": 9300, "difficulty": 1, "finish": 1}]}})";

class EveryLesson : public Journey, public testing::WithParamInterface<LessonCase> {
 protected:
  const LessonCase& lesson() const { return GetParam(); }
  const CurGame& current() const { return game().Get<CasualGame>().curGame(); }
  const core::StageHistory& history() const { return *core().Get<core::Me>().GetStageHistory(lesson().stage); }
  int taught() const { return core().Get<core::Me>().GetStageAttrib().*lesson().attribute; }

  // From the lesson list, as a player starts a lesson.
  void Start(const Value& save = RichSave(SAVE)) {
    Login(save);
    Open(UI_CASUALGAME_LIST, {.tbStageIds = {lesson().stage}});
    Tap("开始");
    ASSERT_TRUE(IsOpen(lesson().window));
    ASSERT_TRUE(current().running);
  }

  // One right answer, if the game shows one now.
  bool AnswerRight() {
    if (!lesson().answer) return false;
    const std::optional<std::string> target = lesson().answer(host);
    if (!target || !CanTap(*target)) return false;
    Tap(*target);
    return true;
  }

  void PlayToTheEnd() {
    while (current().running) {
      if (!AnswerRight()) host.Wait(0.3);
    }
    Settle();
  }

  // The rewards one by one, then the result again without them.
  void Collect() {
    Tap("BtnBonus");
    for (int entry = 0; entry < 5 && IsOpen(UI_BONUS); ++entry) Tap("UI_BONUS.BtnContinue");
    ASSERT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
    EXPECT_FALSE(CanTap("BtnBonus"));
  }
};

TEST_P(EveryLesson, RightAnswersWinStarsAndTheirTeaching) {
  if (!lesson().answer) GTEST_SKIP() << "nothing to play: only a pass wins it";
  Start();
  const int before = taught();
  PlayToTheEnd();
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  EXPECT_GT(current().curScore, 0);
  EXPECT_EQ(history().nTopScore, current().curScore);
  const int stars = *core().Get<core::Stage>().CalcStageRank(lesson().stage, 1, false, current().curScore);
  EXPECT_GE(stars, 1);
  EXPECT_EQ(TextOf(UI_CASUALGAME_RESULT, "TxtScore"), Text("得分: ", current().curScore));
  EXPECT_EQ(TextOf(UI_CASUALGAME_RESULT, "TxtHighScore"), Text("历史最高记录 ", current().curScore));
  EXPECT_EQ(taught(), before + stars);  // the sample lessons teach as many points as the stars
  EXPECT_FALSE(CanTap("BtnReturn"));
  Collect();
  Tap("BtnReturn");
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_COMMON));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_LIST));
}

TEST_P(EveryLesson, ATimeOutWithoutAnswersIsLost) {
  Start();
  const int before = taught();
  host.Wait(current().curTime);
  Settle();
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  EXPECT_THAT(Screen(), HasSubstr("<失败>"));
  EXPECT_EQ(Sent("leave_stage")[0], Json(R"({"score": 0, "tip": 0})"));
  EXPECT_EQ(taught(), before);
  // A lost game still counts as a play and a finish.
  EXPECT_EQ(history().nDailyNum, 1);
  EXPECT_EQ(history().nTotalFinish, lesson().stage == 9300 ? 2 : 1);
  EXPECT_FALSE(CanTap("BtnBonus"));
  Tap("BtnReturn");
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_LIST));
}

// Every lesson has hints here: the hint is counted and travels with the end of the game.
TEST_P(EveryLesson, AHintIsCountedAndSent) {
  const std::string stages = *files.GetSetting("/common/stage/stagelist.csv");
  files.Override("/common/stage/stagelist.csv", ReplaceAll(ReplaceAll(stages, ",0,3,5", ",2,3,5"), ",3,3,5", ",2,3,5"));
  Start();
  const int hints = current().remainingHints;
  ASSERT_EQ(hints, 2);
  Tap("BtnUseItem");
  EXPECT_EQ(current().hintUsed, 1);
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtItemCount"), "1");
  // The game goes on.
  if (lesson().answer) {
    while (!AnswerRight()) host.Wait(0.3);
    EXPECT_GT(current().curScore, 0);
  }
  host.Wait(current().curTime);
  Settle();
  EXPECT_EQ(Sent("leave_stage")[0]["tip"], Value(1));
  EXPECT_EQ(history().nDailyTip, 1);
}

TEST_P(EveryLesson, APauseStopsTheClockAndPlayGoesOnAfterIt) {
  Start();
  host.Wait(3);
  Tap("BtnPause");
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_PAUSE));
  const Number left = current().curTime;
  host.Wait(30);
  EXPECT_EQ(current().curTime, left);
  // Some lessons count down 3-2-1 before the clock runs again, with the buttons off.
  const bool countdown = game().Get<CasualGame>().getGameSettings(lesson().stage)->cdOnResume;
  ui().OnMessage({.window = std::string(UI_CASUALGAME_PAUSE.name), .control = "BtnContinue"});
  EXPECT_EQ(At(UI_CASUALGAME_COMMON, "PnlCountDown").IsVisible(), countdown);
  EXPECT_EQ(current().running, !countdown);
  EXPECT_EQ(CanTap("BtnPause"), !countdown);
  Settle();
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_PAUSE));
  EXPECT_TRUE(current().running);
  const Number resumed = current().curTime;
  EXPECT_GE(resumed, left - 1);  // a tick may come while the tap settles
  host.Wait(2);
  EXPECT_EQ(current().curTime, resumed - 2);
  if (!lesson().answer) return;
  const Number score = current().curScore;
  while (!AnswerRight()) host.Wait(0.3);
  EXPECT_GT(current().curScore, score);
}

TEST_P(EveryLesson, PayingToPassGivesThreeStars) {
  Start();
  const Number diamonds = base().Diamonds();
  const int before = taught();
  Tap("BtnPass");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  EXPECT_EQ(base().Diamonds(), diamonds - core::STAGE_FINISH_COST_MONEY2);
  EXPECT_EQ(taught(), before + 3);
  EXPECT_TRUE(At(UI_CASUALGAME_RESULT, "ImgPerfect").IsVisible());
  EXPECT_THAT(Screen(), AllOf(HasSubstr("<完美>"), Not(HasSubstr("<失败>"))));
  Collect();
  EXPECT_TRUE(At(UI_CASUALGAME_RESULT, "ImgStar3").IsVisible());
  EXPECT_THAT(Screen(), HasSubstr("<★>   <★>   <★>"));
}

TEST_P(EveryLesson, AQuickFinishTeachesAtOnce) {
  const struct {
    bool ownCard;
    std::string confirm;  // how the box begins
  } cases[] = {
      {false, Text("您确定花费", core::STAGE_ENTER_COST_MONEY1, "现金和", core::STAGE_FINISH_COST_MONEY2, "钻石")},
      {true, Text("您确定花费", core::STAGE_ENTER_COST_MONEY1, "现金和一张")}};
  for (const auto& [ownCard, confirm] : cases) {
    const std::string items = Text(R"({"item": {"inventory": [{"id": )", lesson().quickCard, R"(, "count": 2}]}})");
    Login(Patched(RichSave(SAVE), Json(ownCard ? items : "{}")));
    const int before = taught();
    const int finishes = history().nTotalFinish;
    const Number diamonds = base().Diamonds();
    Open(UI_CASUALGAME_LIST, {.tbStageIds = {lesson().stage}});
    Tap("TbvGameList/0/24");
    EXPECT_THAT(BoxText(), testing::StartsWith(confirm)) << ownCard;
    Tap("确定");
    EXPECT_EQ(Sent("quick_stage").back()["type"],
              Value(ownCard ? core::QUICK_FINISH_BY_EXCLUSIVE_CARD : core::QUICK_FINISH_BY_MONEY2));
    EXPECT_EQ(taught(), before + 3) << ownCard;
    EXPECT_EQ(history().nTotalFinish, finishes + 1) << ownCard;
    EXPECT_EQ(base().Diamonds(), ownCard ? diamonds : diamonds - core::STAGE_FINISH_COST_MONEY2) << ownCard;
    if (ownCard) EXPECT_EQ(core().Get<core::Me>().GetItemCount(lesson().quickCard), 1);
    ASSERT_TRUE(IsOpen(UI_BONUS));
    for (int entry = 0; entry < 5 && IsOpen(UI_BONUS); ++entry) Tap("UI_BONUS.BtnContinue");
    EXPECT_TRUE(IsOpen(UI_CASUALGAME_LIST));
    EXPECT_FALSE(IsOpen(lesson().window));
  }
}

INSTANTIATE_TEST_SUITE_P(Lessons, EveryLesson, testing::ValuesIn(LESSONS),
                         [](const testing::TestParamInfo<LessonCase>& lesson) { return lesson.param.name; });

}  // namespace
}  // namespace perlan::client
