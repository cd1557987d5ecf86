// The lesson driver's edges: a game ends once, whatever answer still reaches it; the clock and the hints stop with
// the game; the level asked for is enough to enter; and a lesson's rows must name a game screen and time each of
// its three difficulties.
#include <set>

#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "core/stage/stage.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Stage 1 is the quiz, whose wrong answer costs 3 seconds.
class GameEnd : public Journey {
 protected:
  void EnterQuiz() {
    game().Get<CasualGame>().enterGame(1);
    Settle();
    ASSERT_TRUE(current().running) << Screen();
  }
  const CurGame& current() const { return game().Get<CasualGame>().curGame(); }

  // A wrong answer as the quiz reports it, whether or not its button is still offered.
  void AnswerWrong() {
    static const std::set<std::string> RIGHT = {"二十世纪二十年代", "导演", "代演危险镜头"};
    for (const char* button : {"btn_answer1_1", "btn_answer1_2"}) {
      if (RIGHT.contains(TextOf(UI_GAME1_QUESTION, button))) continue;
      ui().OnMessage({.window = std::string(UI_GAME1_QUESTION.name), .control = button});
      return;
    }
  }
};

// A paid pass ends the game: a wrong answer that reaches the quiz while its answer is awaited neither takes the perfect
// finish away nor reports the game a second time.
TEST_F(GameEnd, AWrongAnswerAfterAPaidPassChangesNothing) {
  Login();
  EnterQuiz();
  while (current().curTime > 3) AnswerWrong();
  Tap("BtnPass");
  server.DelayOnce("leave_stage", 5);
  Tap("确定");
  ASSERT_FALSE(current().running);
  EXPECT_TRUE(IsOpen(UI_WAITING)) << "until the answer comes";
  AnswerWrong();
  EXPECT_TRUE(current().pass);
  game().Get<CasualGame>().endGame(false);
  EXPECT_TRUE(current().pass) << "nor does a second end";
  host.Wait(6);
  Settle();
  ASSERT_EQ(Sent("leave_stage").size(), 1u);
  EXPECT_EQ(Sent("leave_stage")[0], Json(R"({"quick": true, "score": 0, "tip": 0})"));
  EXPECT_TRUE(current().pass);
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  EXPECT_EQ(core().Get<core::Me>().GetStageHistory(1)->nTotalFinish, 1) << "the pass's three stars finish the lesson";
}

// A game lost on time ends there: a wrong answer that still comes in before the server's answer ends it at no later
// time, which the result's event drops are counted at, and it is reported once.
TEST_F(GameEnd, AWrongAnswerAfterTheTimeRanOutIsNotASecondEnd) {
  Login();
  EnterQuiz();
  while (current().curTime > 3) AnswerWrong();
  server.DelayOnce("leave_stage", 5);
  AnswerWrong();
  ASSERT_FALSE(current().running);
  ASSERT_EQ(current().curTime, 0);
  const std::optional<TimeStamp> ended = current().endTime;
  ASSERT_TRUE(ended);
  host.Wait(1);
  AnswerWrong();
  EXPECT_EQ(current().endTime, ended);
  host.Wait(6);
  Settle();
  EXPECT_EQ(Sent("leave_stage").size(), 1u);
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
}

// No hint is used while the clock stands: in the countdown, in a pause, after the end.
TEST_F(GameEnd, AHintNeedsTheClockRunning) {
  Login();
  game().Get<CasualGame>().enterGame(1);
  ASSERT_FALSE(current().running) << "the 3-2-1 runs";
  game().Get<CasualGame>().useHint();
  EXPECT_EQ(current().hintUsed, 0);
  Settle();
  ASSERT_TRUE(current().running);
  Tap("BtnPause");
  ASSERT_TRUE(current().pausing);
  game().Get<CasualGame>().useHint();
  EXPECT_EQ(current().hintUsed, 0);
  EXPECT_EQ(current().remainingHints, 3);
  Tap("BtnContinue");
  game().Get<CasualGame>().useHint();
  EXPECT_EQ(current().hintUsed, 1);
  EXPECT_EQ(current().remainingHints, 2);
}

// The slider lesson asks level 8: a player at 8 plays it, one at 7 is not let in and pays nothing.
TEST_F(GameEnd, TheLevelAskedForIsEnough) {
  for (const auto& [level, enters] : {std::pair{8, true}, {7, false}}) {
    SCOPED_TRACE(level);
    Login(RichSave(Text(R"({"base": {"level": )", level, "}}")));
    const Number cash = base().nMoney1;
    game().Get<CasualGame>().enterGame(4);
    Settle();
    EXPECT_EQ(IsOpen(UI_GAME6_MOVE_SLIDER), enters);
    EXPECT_EQ(base().nMoney1, enters ? cash - core::STAGE_ENTER_COST_MONEY1 : cash);
    if (enters) game().Get<CasualGame>().doQuitGame();
    Settle();
  }
}

// A quick finish waits for its answer; one whose rank row gives no energy shows no energy entry: the teaching, then the
// event's lucky stars.
TEST_F(GameEnd, AQuickFinishWithoutEnergyShowsNoEnergy) {
  const std::string ranks = "/common/stage/stage_4.csv";
  files.Override(ranks, ReplaceAll(*files.GetSetting(ranks), "1,3,300,,,,3,2", "1,3,300,,,,3,"));
  Login();
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {4}});
  Tap("TbvGameList/0/24");
  server.DelayOnce("quick_stage", 5);
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_WAITING)) << "until the answer comes";
  host.Wait(6);
  Settle();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  std::vector<std::string> shown;
  for (int entry = 0; entry < 6 && IsOpen(UI_BONUS); ++entry) {
    shown.push_back(TextOf(UI_BONUS, "TxtBonus"));
    Tap("UI_BONUS.BtnContinue");
  }
  EXPECT_THAT(shown, testing::ElementsAre("演技 +3", "幸运星 ×3"));
}

using GameRows = Journey;

// A lesson whose row names no game screen, or whose screen is not the class it names, and a lesson without the row
// of one of its difficulties, stop the start; none is entered, paid and lost.
TEST_F(GameRows, ALessonNeedsAGameScreenAndItsThreeDifficulties) {
  const std::string games = "/client/casualgame/casualgames.csv";
  const std::string difficulties = "/client/casualgame/gamedifficulty.csv";
  const struct {
    const std::string& file;
    std::string from;
    std::string to;
    std::string fault;
  } cases[] = {
      {games, "1,game1_question,表演常识课,UI_GAME1_QUESTION,", "1,casualgame_result,表演常识课,UI_CASUALGAME_RESULT,",
       "游戏接口未实现：onShow"},
      {games, "1,game1_question,表演常识课,UI_GAME1_QUESTION,", "1,casualgame_result,表演常识课,UI_GAME1_QUESTION,",
       "游戏接口未实现：onShow"},
      {games, "1,game1_question,表演常识课,UI_GAME1_QUESTION,", "1,game1_question,表演常识课,UI_CASUALGAME_RESULT,",
       "ui_name: not the window of game1_question"},
      {difficulties, "1,2,60,15,3\n", "", "stage 1 has no row of difficulty 2"},
      {difficulties, "\n9300,3,60,20,4", "", "stage 9300 has no row of difficulty 3"},
  };
  for (const auto& [file, from, to, fault] : cases) {
    SCOPED_TRACE(fault);
    if (host.IsRunning()) host.Kill();
    const std::string rows(*files.GetSetting(file));
    ASSERT_NE(rows.find(from), std::string::npos);
    files.Override(file, ReplaceAll(rows, from, to));
    Tolerate(fault);
    Start();
    EXPECT_THAT(FindFaults(host), testing::Contains(HasSubstr(fault)));
    files.Override(file, rows);
  }
  host.Kill();
  EndsUncompared("nobody logs in");
}

}  // namespace
}  // namespace perlan::client
