#include <set>
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/guide/windows.h"
#include "client/main_screen/windows.h"
#include "client/reward/windows.h"
#include "core/me/me.h"
#include "core/stage/protocol.h"
#include "core/stage/record.h"
#include "core/stage/stage.h"
#include "host/widget_event.h"

#include "client/stage/right_answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Lessons as the samples have them: stage 1 is the quiz, with hints; stage 4 the slider game, which scores nothing.
class Lesson : public Journey {
 protected:
  void Enter(int stage) {
    game().Get<CasualGame>().enterGame(stage);
    Settle();
  }

  void EnterFromList(int first = 4) {
    Open(UI_CASUALGAME_LIST, {.tbStageIds = {first}, .fnCallback = [this] { ++listClosed; }});
    Tap("开始");
  }

  const CurGame& current() const { return game().Get<CasualGame>().curGame(); }
  const core::StageHistory& history(int stage) const { return *core().Get<core::Me>().GetStageHistory(stage); }

  int listClosed = 0;
};

TEST_F(Lesson, TheClockRunsOutAndTheGameIsLost) {
  Login();
  const Number cash = base().nMoney1;
  EnterFromList();
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_LIST));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_BG));
  EXPECT_TRUE(IsOpen(UI_GAME6_MOVE_SLIDER));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_COMMON));
  EXPECT_EQ(base().nMoney1, cash - core::STAGE_ENTER_COST_MONEY1);
  ASSERT_TRUE(current().running);  // the 3-2-1 has run out
  const Number left = current().curTime;
  EXPECT_GT(left, 20);
  host.Wait(10);
  EXPECT_EQ(current().curTime, left - 10);
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtTime"), Text(left - 10));
  // Two digits always: ten seconds as they are, nine with a leading zero.
  host.Wait(left - 20);
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtTime"), "10");
  host.Wait(1);
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtTime"), "09");
  host.Wait(9);
  Settle();
  EXPECT_FALSE(current().running);
  EXPECT_EQ(current().curTime, 0);
  ASSERT_EQ(Sent("leave_stage").size(), 1u);
  EXPECT_EQ(Sent("leave_stage")[0], Json(R"({"score": 0, "tip": 0})"));
  EXPECT_FALSE(IsOpen(UI_GAME6_MOVE_SLIDER));
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(history(4).nDailyNum, 1);
  // A lost game offers only the way back, which gives the list back, with the opener's callback.
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  EXPECT_FALSE(CanTap("BtnBonus"));
  Tap("BtnReturn");
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_BG));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_LIST));
  EXPECT_EQ(listClosed, 0);
  Tap("BtnClose");
  EXPECT_EQ(listClosed, 1);
}

// The frame stretches with the screen's width over the design's 1136 by 640, and the button bar starts at the screen's
// left edge, further in on a wide screen. Only the guide's lesson stands on a floor; the lesson's music gives way to
// the scene's again.
TEST_F(Lesson, TheFrameFitsTheScreenAndOnlyTheGuidesLessonHasAFloor) {
  const struct {
    host::Size screen;
    int stage;
    bool floor;
    Number scaleX;
    Number menuX;
  } cases[] = {
      {{1280, 720}, 4, false, 1280.0 * 640 / (720 * 1136), 0.5 - 0.5 * 1280.0 * 640 / (720 * 1136)},
      {{2436, 1125}, 3, true, 2436.0 * 640 / (1125 * 1136), 0.5 - 0.5 * 2436.0 * 640 / (1125 * 1136) + 0.04},
  };
  Login();
  const std::string sceneMusic = host.sound.music;
  ASSERT_THAT(sceneMusic, HasSubstr("audio/music/bgm_"));
  for (const auto& [screen, stage, floor, scaleX, menuX] : cases) {
    host.windows.SetResolution(screen);
    Enter(stage);
    EXPECT_EQ(At(UI_CASUALGAME_BG, "Image_7").IsVisible(), floor) << stage;
    EXPECT_NEAR(At(UI_CASUALGAME_BG, "Image_2").scale().x, 512 * scaleX, 1e-9) << stage;
    EXPECT_EQ(host.sound.music, "audio/music/bgm_login_scene");
    EXPECT_NEAR(At(UI_CASUALGAME_COMMON, "ImgMenu").GetPosition().x, menuX, 1e-9) << stage;
    EXPECT_NEAR(At(UI_CASUALGAME_COMMON, "ImgTopBg").GetSize().width, scaleX, 1e-9) << stage;
    game().Get<CasualGame>().doQuitGame();
    Settle();
    EXPECT_EQ(host.sound.music, sceneMusic);
  }
}

// Each row as the stage record has it: the asked-for lessons first, the others after, each group by level and id; the
// difficulty with its finishes, the plays left today (red at none) and the price of the next play.
TEST_F(Lesson, EachRowShowsItsLessonAsTheRecordHasIt) {
  Login(RichSave(R"({"base": {"level": 9}, "stage": {"history": [
      {"id": 1, "difficulty": 2, "finish": 2, "daily": 4, "time": {"week": 2922, "msec": 266000000}},
      {"id": 2, "difficulty": 3, "finish": 7, "daily": 5, "time": {"week": 2921, "msec": 266000000}}]}})"));
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {4, 1}});
  const std::vector<std::string> cells = At(UI_CASUALGAME_LIST, "TbvGameList").Cells(true);
  const std::vector<std::vector<std::string>> rows = {
      {"表演常识课", "stage_icon_1", "学习次数（中级）", "40% 2/5", "+智慧", "今日剩余次数:0/3", "money2_size_2 4"},
      {"表演课", "学习次数（初级）", "0/3", "今日剩余次数:3/3", "money1_size_2 100"},
      {"气质常识课", "学习次数（初级）", "今日剩余次数:3/3", "money1_size_2 100"},
      // Plays of an earlier day count nothing today.
      {"形象常识课", "学习次数（高级）", "100% 最高等级", "今日剩余次数:3/3", "money1_size_2 100"},
      {"搭配常识课", "10级", "未解锁"},
  };
  ASSERT_EQ(cells.size(), rows.size());
  for (size_t row = 0; row < rows.size(); ++row) {
    for (const std::string& part : rows[row]) EXPECT_THAT(cells[row], HasSubstr(part)) << row;
  }
  EXPECT_THAT(cells[4], Not(HasSubstr("开始")));
  const auto playsLeftColour = [this](int row) {
    const standin::Control& list = At(UI_CASUALGAME_LIST, "TbvGameList");
    for (int tag = 1; tag < 64; ++tag) {
      if (list.Layer(row, tag).Words().starts_with("今日剩余次数")) return list.Layer(row, tag).Colour();
    }
    return std::string("none");
  };
  EXPECT_EQ(playsLeftColour(0), "#F8405F");
  EXPECT_NE(playsLeftColour(1), "#F8405F");
  EXPECT_NE(playsLeftColour(1), "none");
  // The second extra play of the day.
  Tap("TbvGameList/0/18");
  EXPECT_EQ(BoxText(), "是否花费4钻石，开始一次额外课程吗？（今天已购买1次）");
  Tap("取消");
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_LIST));
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_BG));
}

TEST_F(Lesson, APauseStopsTheClock) {
  Login();
  EnterFromList();
  host.Wait(5);
  Tap("BtnPause");
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_PAUSE));
  EXPECT_TRUE(current().pausing);
  const Number left = current().curTime;
  host.Wait(60);
  EXPECT_EQ(current().curTime, left);
  Tap("BtnContinue");
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_PAUSE));
  EXPECT_TRUE(current().running);
  EXPECT_FALSE(current().pausing);
  const Number resumed = current().curTime;
  host.Wait(2);
  EXPECT_EQ(current().curTime, resumed - 2);
}

TEST_F(Lesson, HintsAreCountedAndTravelWithTheQuit) {
  Login();
  Enter(1);
  EXPECT_EQ(current().remainingHints, 3);
  for (int press = 0; press < 4; ++press) Tap("BtnUseItem");
  EXPECT_EQ(current().hintUsed, 3);
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtItemCount"), "0");
  Tap("BtnPause");
  Tap("BtnQuit");
  EXPECT_EQ(BoxText(), "退出游戏无法获得奖励，您确定要退出游戏吗？");
  Tap("取消");
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_PAUSE));
  Tap("BtnQuit");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_PAUSE));
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_BG));
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_COMMON));
  EXPECT_FALSE(IsOpen(UI_GAME1_QUESTION));
  ASSERT_EQ(Sent("quit_stage").size(), 1u);
  EXPECT_EQ(Sent("quit_stage")[0], Value(3));
  EXPECT_EQ(history(1).nDailyTip, 3);
  EXPECT_EQ(history(1).nDailyNum, 1);
  // The next game of the day has no hints left.
  Enter(1);
  EXPECT_EQ(current().remainingHints, 0);
  // The first game of a later day has them all again, whatever the record says of an earlier one.
  Login(RichSave(R"({"stage": {"history": [{"id": 1, "tip": 3, "time": {"week": 2921, "msec": 266000000}}]}})"));
  Enter(1);
  EXPECT_EQ(current().remainingHints, 3);
}

// The rewards come in their order: the attribute, the energy, the server's item and then the event's (the sample
// collecting event gives one lucky star a star).
TEST_F(Lesson, PayingToPassGivesAllThreeStars) {
  Login();
  server.On(core::action::LEAVE_STAGE, [this] {
    server.Send(core::message::LEAVE_STAGE, core::StageDrop{.id = 2001, .count = 2, .time = server.Now()});
  });
  EnterFromList();
  const Number diamonds = base().Diamonds();
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtDiamond"), Text(diamonds));
  Tap("BtnPass");
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_PAUSE));
  EXPECT_EQ(BoxText(), Text("您确定花费", core::STAGE_FINISH_COST_MONEY2, "钻石直接完美通关吗？"));
  Tap("取消");
  const Number left = current().curTime;
  host.Wait(5);
  EXPECT_EQ(current().curTime, left);
  Tap("BtnContinue");
  Tap("BtnPass");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_PAUSE));
  EXPECT_EQ(Sent("leave_stage")[0], Json(R"({"quick": true, "score": 0, "tip": 0})"));
  EXPECT_EQ(base().Diamonds(), diamonds - core::STAGE_FINISH_COST_MONEY2);
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtDiamond"), Text(diamonds - core::STAGE_FINISH_COST_MONEY2));
  EXPECT_EQ(history(4).nTotalFinish, 1);
  EXPECT_EQ(core().Get<core::Me>().GetStageAttrib().nActing, 3);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(2001), 2);
  // The rewards are shown once: afterwards the result offers only the way back.
  EXPECT_FALSE(CanTap("BtnReturn"));
  Tap("BtnBonus");
  std::vector<std::string> shown;
  for (int entry = 0; entry < 6 && IsOpen(UI_BONUS); ++entry) {
    shown.push_back(TextOf(UI_BONUS, "TxtBonus"));
    Tap("UI_BONUS.BtnContinue");
  }
  EXPECT_THAT(shown, testing::ElementsAre("演技 +3", "体力 ×2", "红色粉末 ×2", "幸运星 ×3"));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  EXPECT_FALSE(CanTap("BtnBonus"));
  Tap("BtnReturn");
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_COMMON));
}

// Without the diamonds the pass asks nothing: the shortage box shows, and the game stays paused under the pause window.
TEST_F(Lesson, APassThatCannotBePaidLeavesTheGamePaused) {
  Login(RichSave(R"({"base": {"money2": 0, "money3": 4}})"));
  EnterFromList();
  Tap("BtnPass");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_PAUSE));
  EXPECT_TRUE(current().pausing);
  EXPECT_TRUE(Sent("leave_stage").empty());
}

TEST_F(Lesson, ALogoutClosesTheGameAndPostsNothing) {
  Login();
  EnterFromList();
  host.Wait(3.2 + 4);
  Logout();
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_BG));
  EXPECT_FALSE(IsOpen(UI_GAME6_MOVE_SLIDER));
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_COMMON));
  EXPECT_TRUE(Sent("quit_stage").empty());
  EXPECT_TRUE(Sent("leave_stage").empty());
}

TEST_F(Lesson, PlaysBeyondTheDailyOnesCostDiamonds) {
  Login();
  for (int play = 0; play < core::STAGE_DAILY_TIME_LIMIT; ++play) {
    Enter(4);
    game().Get<CasualGame>().doQuitGame();
    Settle();
  }
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {4}});
  EXPECT_THAT(Screen(), HasSubstr("今日剩余次数:0/3"));
  const core::StageCost price = *core().Get<core::Stage>().GetStageCost(4, game().Now());
  ASSERT_GT(price.diamonds, 0);
  const Number diamonds = base().Diamonds();
  Tap("开始");
  EXPECT_EQ(BoxText(), Text("是否花费", price.diamonds, "钻石，开始一次额外课程吗？（今天已购买0次）"));
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_COMMON));
  EXPECT_EQ(base().Diamonds(), diamonds - price.diamonds);
}

TEST_F(Lesson, AnAnswerWithoutAGameShowsNothing) {
  Login();
  Receive(core::message::LEAVE_STAGE, core::StageDrop{.id = 1, .count = 1});
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_RESULT));
}

TEST_F(Lesson, AQuickFinishShowsTheAttributeFirst) {
  Login();
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {4}});
  Tap("TbvGameList/0/24");
  EXPECT_EQ(BoxText(), Text("您确定花费", core::STAGE_ENTER_COST_MONEY1, "现金和", core::STAGE_FINISH_COST_MONEY2,
                            "钻石直接完美通关吗？（其中进入游戏", core::STAGE_ENTER_COST_MONEY1, "现金，直接通关",
                            core::STAGE_FINISH_COST_MONEY2, "钻石）"));
  Tap("确定");
  EXPECT_EQ(Sent("quick_stage")[0], Json(R"({"stage": 4, "type": 3})"));
  EXPECT_TRUE(IsOpen(UI_BONUS));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_LIST));
  EXPECT_EQ(core().Get<core::Me>().GetStageAttrib().nActing, 3);
  // The rank-3 teaching, its energy, then the collecting event's lucky stars.
  std::vector<std::string> shown;
  for (int entry = 0; entry < 6 && IsOpen(UI_BONUS); ++entry) {
    shown.push_back(TextOf(UI_BONUS, "TxtBonus"));
    Tap("UI_BONUS.BtnContinue");
  }
  EXPECT_THAT(shown, testing::ElementsAre("演技 +3", "体力 ×2", "幸运星 ×3"));
}

// The result screen in its three modes, by the stars and the first showing: failure at 0 stars (also with an item of
// the server's), celebration with the collect button only, and the still form with the way back only; the best-score
// badge whenever the score equals the high score, the crown only at 3 stars, as many stars as were won.
TEST_F(Lesson, TheResultShowsItsModeStarsAndBadges) {
  const GameResult::Bonus bonus{.elegance = 3, .energy = 1};
  const struct {
    const char* name;
    GameResult result;
    bool first;
    bool collect;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
  } cases[] = {
      {"failure",
       {.score = 50, .highScore = 80, .stars = 0, .item = {{2001, 1}}},
       true,
       false,
       {"ImgFailedBg", "ImgFailedText", "ImgLeaf"},
       {"ImgSuccess", "ImgPerfect", "ImgBest", "ImgStar1", "ImgTitle"}},
      {"two stars, a new best",
       {.score = 200, .highScore = 200, .stars = 2, .bonus = bonus},
       true,
       true,
       {"ImgSuccess", "ImgBest", "ImgBestText", "ImgStar1", "ImgStar2", "ImgLWing", "ImgRWing"},
       {"ImgPerfect", "ImgCrown", "ImgStar3", "ImgFailedBg"}},
      {"three stars below the best",
       {.score = 300, .highScore = 350, .stars = 3, .bonus = bonus},
       true,
       true,
       {"ImgPerfect", "ImgCrown", "ImgStar1", "ImgStar2", "ImgStar3"},
       {"ImgSuccess", "ImgBest", "ImgBestText"}},
      {"still, two stars, equal to an older best",
       {.score = 220, .highScore = 220, .stars = 2, .bonus = bonus},
       false,
       false,
       {"ImgSuccess", "ImgBest", "ImgBestText", "ImgStar1", "ImgStar2", "ImgTitle", "ImgRWing"},
       {"ImgPerfect", "ImgCrown", "ImgStar3"}},
      {"still, three stars",
       {.score = 300, .highScore = 350, .stars = 3, .bonus = bonus},
       false,
       false,
       {"ImgPerfect", "ImgCrown", "ImgStar1", "ImgStar2", "ImgStar3"},
       {"ImgSuccess", "ImgBest", "ImgBestText"}},
  };
  Login();
  for (const auto& [name, result, first, collect, shown, hidden] : cases) {
    ui().OpenWindow(UI_CASUALGAME_RESULT, {.result = result, .first = first});
    if (result.stars == 0) {
      EXPECT_EQ(At(UI_CASUALGAME_RESULT, "ImgLeaf").GetPosition().x, 0.5) << name;
      EXPECT_EQ(At(UI_CASUALGAME_RESULT, "ImgLeaf").GetPosition().y, 0.9) << name;
    }
    Settle();
    EXPECT_EQ(TextOf(UI_CASUALGAME_RESULT, "TxtScore"), Text("得分: ", result.score)) << name;
    EXPECT_EQ(TextOf(UI_CASUALGAME_RESULT, "TxtHighScore"), Text("历史最高记录 ", result.highScore)) << name;
    EXPECT_EQ(CanTap("BtnBonus"), collect) << name;
    EXPECT_EQ(CanTap("BtnReturn"), !collect) << name;
    EXPECT_FALSE(At(UI_CASUALGAME_RESULT, "BtnAgain").IsVisible()) << name;
    for (const std::string& image : shown) EXPECT_TRUE(At(UI_CASUALGAME_RESULT, image).IsVisible()) << name << image;
    for (const std::string& image : hidden) EXPECT_FALSE(At(UI_CASUALGAME_RESULT, image).IsVisible()) << name << image;
    if (std::ranges::find(shown, "ImgRWing") != shown.end()) {
      EXPECT_EQ(At(UI_CASUALGAME_RESULT, "ImgRWing").scale().x, -1) << name;
    }
    ui().CloseWindow(UI_CASUALGAME_RESULT);
  }
}

// Collecting shows the first attribute of the rank row, its energy and the items, and comes back still; the attribute
// pop-up shows the attribute, then the energy when there is some, and ends in the still result too.
TEST_F(Lesson, TheRewardsOfAResultAreShownOnceEach) {
  const GameResult result{.score = 200,
                          .highScore = 250,
                          .stars = 2,
                          .item = {{2001, 2}},
                          .bonus = {{.beauty = 2, .elegance = 3, .energy = 1}}};
  Login();
  Open(UI_CASUALGAME_RESULT, {.result = result, .first = true});
  Tap("BtnBonus");
  std::vector<std::string> collected;
  for (int entry = 0; entry < 5 && IsOpen(UI_BONUS); ++entry) {
    collected.push_back(TextOf(UI_BONUS, "TxtBonus"));
    Tap("UI_BONUS.BtnContinue");
  }
  EXPECT_THAT(collected, testing::ElementsAre("颜值 +2", "体力 ×1", "红色粉末 ×2"));
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  EXPECT_FALSE(CanTap("BtnBonus"));
  ui().CloseWindow(UI_CASUALGAME_RESULT);

  const struct {
    Number energy;
    std::vector<std::pair<std::string, std::string>> steps;  // the picture and the text of each pop-up
  } cases[] = {
      {1, {{"image/ui/common/beauty_reward_size_2", "颜值 +2"}, {"image/ui/common/energy_reward_size_2", "体力 +1"}}},
      {0, {{"image/ui/common/beauty_reward_size_2", "颜值 +2"}}},
  };
  for (const auto& [energy, steps] : cases) {
    GameResult withEnergy = result;
    withEnergy.bonus->energy = energy;
    Open(UI_CASUALGAME_BONUS, {.result = withEnergy, .step = 1});
    for (const auto& [picture, text] : steps) {
      ASSERT_TRUE(IsOpen(UI_CASUALGAME_BONUS)) << energy;
      EXPECT_EQ(TextOf(UI_CASUALGAME_BONUS, "ImgBonus"), picture) << energy;
      EXPECT_EQ(TextOf(UI_CASUALGAME_BONUS, "TxtBonus"), text) << energy;
      Tap("UI_CASUALGAME_BONUS.BtnContinue");
    }
    EXPECT_FALSE(IsOpen(UI_CASUALGAME_BONUS)) << energy;
    ASSERT_TRUE(IsOpen(UI_CASUALGAME_RESULT)) << energy;
    EXPECT_FALSE(CanTap("BtnBonus")) << energy;
    ui().CloseWindow(UI_CASUALGAME_RESULT);
  }
}

// The quick finish asks for the card it would use: the lesson's own card at once, common cards first with a choice of
// the card or diamonds; each confirmation names what it costs and the cards held, and a card finish short of the
// entry's cash shows the shortage box and asks nothing.
TEST_F(Lesson, AQuickFinishAsksForTheCardItUses) {
  Login(RichSave(R"({"item": {"inventory": [{"id": 701, "count": 2}]}})"));
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {4}});
  Tap("TbvGameList/0/24");
  EXPECT_EQ(BoxText(), "发现有未使用的通用快速卡,请选择是否使用?(拥有2张)");
  EXPECT_TRUE(CanTap("使用通用快速卡"));
  Tap("使用钻石");
  EXPECT_EQ(BoxText(), "您确定花费100现金和5钻石直接完美通关吗？（其中进入游戏100现金，直接通关5钻石）");
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  Tap("TbvGameList/0/24");
  Tap("使用通用快速卡");
  EXPECT_EQ(BoxText(), "您确定花费100现金和一张通用快速卡直接完美通关吗？(拥有2张)");
  Tap("确定");
  EXPECT_EQ(Sent("quick_stage").back(), Json(R"({"stage": 4, "type": 2})"));
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(701), 1);
  const size_t finishes = Sent("quick_stage").size();

  Login(RichSave(
      R"({"base": {"money1": 50}, "item": {"inventory": [{"id": 701, "count": 2}, {"id": 3004, "count": 1}]}})"));
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {4}});
  Tap("TbvGameList/0/24");
  EXPECT_EQ(BoxText(), "您的现金不足，无法完成本次支付！");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(Sent("quick_stage").size(), finishes);
}

TEST_F(Lesson, ALockedLessonOffersNoButtons) {
  Login(RichSave(R"({"base": {"level": 5}})"));
  Open(UI_CASUALGAME_LIST, {});
  EXPECT_THAT(Screen(), HasSubstr("未解锁"));
  EXPECT_THAT(Screen(), HasSubstr("8级"));
  // By their levels: stages 3, 1, 2 and 4, which asks for level 8.
  EXPECT_TRUE(CanTap("TbvGameList/0/24"));
  EXPECT_TRUE(CanTap("TbvGameList/1/24"));
  EXPECT_TRUE(CanTap("TbvGameList/2/24"));
  EXPECT_FALSE(CanTap("TbvGameList/3/24"));
  game().Get<CasualGame>().enterGame(4);
  Settle();
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_BG));
}

// Leaving a lesson later in the guide leaves the guide where it is; only the lesson step moves on.
TEST_F(Lesson, LeavingALessonLaterLeavesTheGuideAlone) {
  Login(PastGuideSave(R"({"guide": {"status": 49}, "stage": {"history": [{"id": 3, "difficulty": 1, "finish": 1}]}})"));
  const int step = core().Get<core::Me>().GetGuideInfo();
  game().Get<CasualGame>().exitGame();
  Settle();
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), step);
}

// The guide's lesson: the list points at lesson 3, the game is played, and leaving it moves the guide one step on, to
// the list's pointer back to the director.
TEST_F(Lesson, TheGuidesLessonMovesTheGuideOnOnce) {
  Login(RichSave(R"({"guide": {"status": 46}})"));
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {3}, .fnCallback = [this] { ++listClosed; }});
  EXPECT_THAT(Screen(), HasSubstr("参加礼仪课可以提升“气质”，还有几率获得体力哦"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
  EXPECT_TRUE(IsOpen(UI_GAME5_TICK_BUBBLES));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_LIST));  // beneath the game
  host.Wait(current().curTime);
  Settle();
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 46);
  ui().CloseWindow(UI_MAIN);
  Tap("BtnReturn");
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 47);
  EXPECT_TRUE(IsOpen(UI_MAIN));
  EXPECT_THAT(Screen(), HasSubstr("气质提升了，现在去上海·思南公馆找导演吧！"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_LIST));
  EXPECT_EQ(listClosed, 1);
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 47);
}

// Once lesson 3 has been finished at its first difficulty, leaving any lesson shows the main screen again; the guide
// stays where it is.
TEST_F(Lesson, LeavingALessonShowsTheMainScreenOnceTheGuidesLessonIsDone) {
  const struct {
    const char* stage3;
    bool mainShown;
  } cases[] = {
      {R"({"id": 3, "difficulty": 1, "finish": 1})", true},
      {R"({"id": 3, "difficulty": 1, "finish": 0})", false},
      {R"({"id": 3, "difficulty": 2, "finish": 1})", false},
  };
  for (const auto& [stage3, mainShown] : cases) {
    Login(PastGuideSave(Text(R"({"guide": {"status": 49}, "stage": {"history": [)", stage3, "]}}")));
    Enter(4);
    ui().CloseWindow(UI_MAIN);
    host.Wait(current().curTime);
    Settle();
    Tap("BtnReturn");
    EXPECT_EQ(IsOpen(UI_MAIN), mainShown) << stage3;
    EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 49) << stage3;
  }
}

// Past the guide's lesson, the lesson asked for first flickers until a game from the list has refreshed it.
TEST_F(Lesson, TheLessonAskedForFlickersUntilTheListIsRefreshed) {
  Login(PastGuideSave(R"({"guide": {"status": 49}})"));
  const auto flickers = [this] {
    std::vector<bool> rows;
    for (const std::string& cell : At(UI_CASUALGAME_LIST, "TbvGameList").Cells(true)) {
      rows.push_back(cell.find("icon_flicker") != std::string::npos);
    }
    return rows;
  };
  Open(UI_CASUALGAME_LIST, {});
  EXPECT_THAT(flickers(), testing::Each(false));
  ui().CloseWindow(UI_CASUALGAME_LIST);
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {1}});
  EXPECT_THAT(flickers(), testing::ElementsAre(true, false, false, false, false));
  Tap("开始");
  Tap("BtnPause");
  Tap("BtnQuit");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_LIST));
  EXPECT_THAT(flickers(), testing::Each(false));
  // At the guide's lesson step itself nothing flickers, also for a player whom the step shows no cover.
  Login(PastGuideSave(R"({"sex": 2, "guide": {"status": 46}})"));
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {3}});
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
  EXPECT_THAT(flickers(), testing::Each(false));
}

class Quiz : public Lesson {
 protected:
  // The slot of the current panel that holds the right answer.
  std::string RightButton(int panel) {
    static const std::set<std::string> RIGHT = {"二十世纪二十年代", "导演", "代演危险镜头"};
    for (int slot = 1; slot <= 2; ++slot) {
      const std::string button = Text("btn_answer", panel, "_", slot);
      if (RIGHT.contains(TextOf(UI_GAME1_QUESTION, button))) return button;
    }
    return "";
  }
  std::string WrongButton(int panel) {
    const std::string right = RightButton(panel);
    return right == Text("btn_answer", panel, "_1") ? Text("btn_answer", panel, "_2") : Text("btn_answer", panel, "_1");
  }
};

TEST_F(Quiz, ARightAnswerScoresAndAWrongOneCostsTime) {
  Login();
  Enter(1);
  ASSERT_TRUE(current().running);
  EXPECT_FALSE(At(UI_GAME1_QUESTION, "btn_answer1_3").IsVisible());
  const Number time = current().curTime;
  Tap(WrongButton(1));
  EXPECT_EQ(current().curTime, time - 3);
  EXPECT_EQ(current().curScore, 0);
  Tap(RightButton(1));
  EXPECT_EQ(current().curScore, 10);
  // The next question is on the other panel, and no question comes twice before all three were asked.
  std::set<std::string> asked = {TextOf(UI_GAME1_QUESTION, "question_text_2")};
  Tap(RightButton(2));
  asked.insert(TextOf(UI_GAME1_QUESTION, "question_text_1"));
  Tap(RightButton(1));
  asked.insert(TextOf(UI_GAME1_QUESTION, "question_text_2"));
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_THAT(Screen(), Not(HasSubstr("&game@")));
  // Wrong answers run the clock out: the game is lost with what it scored.
  while (current().running) Tap(WrongButton(2));
  EXPECT_EQ(Sent("leave_stage")[0], Json(R"({"score": 30, "tip": 0})"));
}

// While the game's end waits for the server, a right answer that still reaches the quiz counts nothing.
TEST_F(Quiz, AnAnswerAfterTheEndCountsNothing) {
  Login();
  Enter(1);
  while (current().curTime > 3) Tap(WrongButton(1));
  server.DelayOnce("leave_stage", 5);
  const auto click = [this](const std::string& button) {
    ui().OnMessage({.window = std::string(UI_GAME1_QUESTION.name), .control = button});
  };
  click(WrongButton(1));
  ASSERT_FALSE(current().running);
  click(RightButton(1));
  EXPECT_EQ(current().curScore, 0);
  host.Wait(6);
  Settle();
  EXPECT_EQ(Sent("leave_stage")[0], Json(R"({"score": 0, "tip": 0})"));
  EXPECT_EQ(TextOf(UI_CASUALGAME_RESULT, "TxtScore"), "得分: 0");
}

// The overlay over the quiz: the clock's alerts and penalties, the stars at their thresholds, the best score's pulse.
TEST_F(Quiz, TheOverlayShowsTheClockTheStarsAndANewBest) {
  Login(RichSave(R"({"stage": {"history": [{"id": 1, "score": 20}]}})"));
  Enter(1);
  const auto click = [this](const std::string& button) {
    ui().OnMessage({.window = std::string(UI_GAME1_QUESTION.name), .control = button});
  };
  const auto alerting = [this] { return At(UI_CASUALGAME_COMMON, "ImgTimeAlert").IsVisible(); };
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtHighScore"), "20");
  EXPECT_EQ(At(UI_CASUALGAME_COMMON, "TxtHighScore").Colour(), "#FFFFFF");
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtCost"), Text(core::STAGE_FINISH_COST_MONEY2));
  EXPECT_EQ(At(UI_CASUALGAME_COMMON, "BtnUseItem").Images().normal, "image/ui/stage/stage_remind_icon_style_1");
  EXPECT_EQ(At(UI_CASUALGAME_COMMON, "BtnUseItem").Images().down, "image/ui/stage/stage_remind_icon_style_1_hl");
  // A tick with time to spare flashes nothing; a penalty always flashes and shows the seconds it took.
  host.Wait(1.2);
  EXPECT_FALSE(alerting());
  click(WrongButton(1));
  EXPECT_TRUE(alerting());
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtDecTime"), "-3");
  Settle();
  EXPECT_FALSE(alerting());
  // The second right answer reaches the stored best and passes nothing; the third passes it, in the highlight for the
  // length of the pulse.
  Tap(RightButton(1));
  click(RightButton(2));
  host.Wait(0.55);
  EXPECT_EQ(At(UI_CASUALGAME_COMMON, "TxtHighScore").Colour(), "#FFFFFF");
  Settle();
  click(RightButton(1));
  host.Wait(0.55);
  EXPECT_EQ(At(UI_CASUALGAME_COMMON, "TxtHighScore").Colour(), "#F0D019");
  Settle();
  EXPECT_EQ(At(UI_CASUALGAME_COMMON, "TxtHighScore").Colour(), "#FFFFFF");
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtHighScore"), "30");
  // The first star shows as the score reaches its 100 points, not before.
  for (int answer = 4; answer <= 9; ++answer) Tap(RightButton(answer % 2 == 1 ? 1 : 2));
  EXPECT_EQ(TextOf(UI_CASUALGAME_COMMON, "TxtScore"), "90");
  EXPECT_FALSE(At(UI_CASUALGAME_COMMON, "ImgStar1").IsVisible());
  Tap(RightButton(2));
  EXPECT_TRUE(At(UI_CASUALGAME_COMMON, "ImgStar1").IsVisible());
  EXPECT_FALSE(At(UI_CASUALGAME_COMMON, "ImgStar2").IsVisible());
  // And the second at 200, past the first.
  for (int answer = 11; answer <= 20; ++answer) Tap(RightButton(answer % 2 == 1 ? 1 : 2));
  EXPECT_TRUE(At(UI_CASUALGAME_COMMON, "ImgStar2").IsVisible());
  EXPECT_FALSE(At(UI_CASUALGAME_COMMON, "ImgStar3").IsVisible());
  // In the last five seconds every tick flashes.
  const auto tickTo = [this](Number left) {
    while (current().curTime > left) host.Wait(0.1);
  };
  tickTo(6);
  EXPECT_FALSE(alerting());
  tickTo(5);
  EXPECT_TRUE(alerting());
}

// At difficulty 2 the quiz offers four answers in two rows; a hint during the panel change shows nothing but counts,
// and the answered panel, moving off, takes no presses.
TEST_F(Quiz, FourAnswersAHintBetweenPanelsAndTheAnsweredPanel) {
  Login(RichSave(R"({"stage": {"history": [{"id": 1, "difficulty": 2, "finish": 0}]}})"));
  Enter(1);
  const Point places[] = {{0.25, -1.5}, {0.75, -1.5}, {0.25, -2.5}, {0.75, -2.5}};
  for (int slot = 1; slot <= 4; ++slot) {
    const standin::Control& button = At(UI_GAME1_QUESTION, Text("btn_answer1_", slot));
    EXPECT_TRUE(button.IsVisible()) << slot;
    EXPECT_EQ(button.GetPosition().x, places[slot - 1].x) << slot;
    EXPECT_EQ(button.GetPosition().y, places[slot - 1].y) << slot;
  }
  const auto click = [this](WindowKey window, const std::string& control) {
    ui().OnMessage({.window = std::string(window.name), .control = control});
  };
  const std::optional<std::string> right = lesson::QuizAnswer(host);
  ASSERT_TRUE(right);
  click(UI_GAME1_QUESTION, *right);
  EXPECT_EQ(current().curScore, 15);
  click(UI_CASUALGAME_COMMON, "BtnUseItem");
  EXPECT_EQ(current().hintUsed, 1);
  for (int panel = 1; panel <= 2; ++panel) {
    for (int slot = 1; slot <= 4; ++slot) {
      EXPECT_FALSE(At(UI_GAME1_QUESTION, Text("answer_hint", panel, "_", slot)).IsVisible()) << panel << slot;
    }
  }
  Settle();
  const Number time = current().curTime;
  for (int slot = 1; slot <= 4; ++slot) click(UI_GAME1_QUESTION, Text("btn_answer1_", slot));
  EXPECT_EQ(current().curScore, 15);
  EXPECT_EQ(current().curTime, time);
}

// The spare panel waits far off; a right answer brings the next question in from the left after half a second while
// the answered panel leaves to the right.
TEST_F(Quiz, ARightAnswerSlidesTheNextPanelIn) {
  Login();
  Enter(1);
  const auto at = [this](int panel) {
    const Point place = At(UI_GAME1_QUESTION, Text("question_text_bg_", panel)).GetPosition();
    return std::pair{place.x, place.y};
  };
  EXPECT_EQ(at(2), std::pair(-10.0, 0.74));
  ui().OnMessage({.window = std::string(UI_GAME1_QUESTION.name), .control = RightButton(1)});
  EXPECT_EQ(at(2), std::pair(-1.3, 0.74));
  host.Wait(0.45);
  EXPECT_EQ(at(2), std::pair(-1.3, 0.74)) << "the next panel waits half a second";
  Settle();
  EXPECT_EQ(at(2), std::pair(0.5, 0.74));
  EXPECT_EQ(at(1), std::pair(2.3, 0.74));
}

// A difficulty with one question asks it every time.
TEST_F(Quiz, APoolOfOneAsksItAgain) {
  const std::string questions = *files.GetSetting("/client/casualgame/game1.csv");
  std::vector<std::string_view> rows = Split(questions, '\n');
  std::erase_if(rows, [](std::string_view row) { return row.starts_with("1,") || row.starts_with("3,"); });
  files.Override("/client/casualgame/game1.csv", Join(rows, "\n"));
  Login();
  Enter(1);
  for (int panel : {1, 2, 1, 2}) {
    EXPECT_EQ(TextOf(UI_GAME1_QUESTION, Text("question_text_", panel)), "拍戏时喊“开机”的是谁？");
    Tap(RightButton(panel));
  }
  EXPECT_EQ(current().curScore, 40);
}

// The questions are keyed by their id: a later row of an id replaces the earlier one, which is never asked.
TEST_F(Quiz, ALaterRowOfAnIdReplacesTheEarlierOne) {
  const std::string questions = *files.GetSetting("/client/casualgame/game1.csv");
  std::vector<std::string_view> rows = Split(questions, '\n');
  std::erase_if(rows, [](std::string_view row) { return row.starts_with("1,") || row.starts_with("3,"); });
  std::string replaced = Join(rows, "\n");
  replaced += "\n2,谁喊“开机”？,导演,场记,,,1\n";
  files.Override("/client/casualgame/game1.csv", replaced);
  Login();
  Enter(1);
  for (int panel : {1, 2, 1, 2}) {
    EXPECT_EQ(TextOf(UI_GAME1_QUESTION, Text("question_text_", panel)), "谁喊“开机”？");
    Tap(RightButton(panel));
  }
  EXPECT_EQ(current().curScore, 40);
}

}  // namespace
}  // namespace perlan::client
