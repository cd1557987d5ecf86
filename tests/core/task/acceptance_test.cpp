/*
 * Checks when a player may take on a task, by defining small tasks and asking for the verdict,
 * often on both sides of a limit. The tests define their tasks before logging in, then move the
 * player towards or past a condition through actions, direct edits of the record or steps of the
 * clock. Direct edits are made on client and server alike, so that both hold the same record.
 */
#include "core/baby/record.h"
#include "core/estimate/record.h"
#include "core/home/record.h"
#include "core/star/record.h"
#include "task_fixture.h"

namespace perlan::core {
namespace {

TEST_F(TaskTest, EachConditionIsHeldAgainstThePlayer) {
  // The two flags fail independently, and a task with several conditions keeps a flag only if
  // every condition grants it. Day 1 alone clears the second flag and a wrong scene alone clears
  // the first, so the last case, which joins them, ends as NO.
  constexpr TaskAcceptance NO, YES{true, true}, QUIETLY{true, false}, ELSEWHERE{false, true};
  const std::pair<std::string_view, TaskAcceptance> cases[] = {
      {R"("rank": 1)", YES},
      {R"("rank": 2)", NO},
      {R"("levelrange": {"levelbegin": 30, "levelend": 30})", YES},
      {R"("levelrange": {"levelbegin": 1, "levelend": 29})", NO},
      {R"("babylevelrange": {"levelbegin": 4, "levelend": 4, "babycount": 1})", YES},
      {R"("babylevelrange": {"levelbegin": 4, "levelend": 4, "babycount": 2})", NO},
      {R"("babylevelrange": {"levelbegin": 0, "levelend": 9, "sex": 2})", NO},
      {R"("babyclose": {"sex": 1, "close_count": 7})", YES},
      {R"("babyclose": {"sex": 1, "close_count": 8})", NO},
      {R"("timerange": {"begin": "2026-1-5 2:00:00", "end": "2026-1-5 2:00:00"})", QUIETLY},
      {R"("timerange": {"begin": "2026-1-1", "end": "2026-1-5 1:59:59"})", NO},
      {R"("married": false)", QUIETLY},
      {R"("married": true)", NO},
      {R"("married": 1)", YES},
      {R"("starfavor": {"starid": 1, "favorlevel": 2, "favor": 999})", YES},
      {R"("starfavor": {"starid": 1, "favorlevel": 3, "favor": 5})", YES},
      {R"("starfavor": {"starid": 1, "favorlevel": 3, "favor": 6})", NO},
      {R"("accept_property": "met")", YES},
      {R"("accept_property": "other")", NO},
      {R"("reject_property": "met")", NO},
      {R"("estimate": {"id": 1, "star": 5})", YES},
      {R"("estimate": {"id": 2, "star": 0})", NO},
      {R"("homedecorate": {"homeid": 8, "decoratelevel": 30})", YES},
      {R"("homedecorate": {"homeid": 8, "decoratelevel": 31})", NO},
      {R"("homedecorate": {"homeid": 4, "decoratelevel": 0})", NO},
      {R"("costume": 190005)", YES},
      {R"("costume": [190005, 190006])", NO},
      {R"("item": 1)", YES},
      {R"("item": 2)", NO},
      {R"("dayofweek": [1, 6])", QUIETLY},
      {R"("dayofweek": 0)", NO},
      {R"("scene": "sh_home")", YES},
      {R"("scene": "hollywood")", ELSEWHERE},
      {R"("forbid_scene": "sh_home")", ELSEWHERE},
      {R"("scene": "hollywood", "dayofweek": 1)", NO},
  };
  // Runs parallel to the cases: ids[i] belongs to cases[i], which the final loop relies on.
  std::vector<int> ids;
  for (const auto& [condition, expected] : cases) ids.push_back(DefineWhen(condition));
  Login(Patched(RichSave(), Record{{"estimate", TestJson("saves/estimate.json")}}));
  Act(action::GOTO_SCENE, "sh_home");
  OnBoth([&](Core& side) {
    PlayerInfo& player = *side.Get<Me>().GetPlayer();
    // Only one baby gets a status, so the cases that ask for two babies or for sex 2 fail although
    // level 4 fits their range.
    player.baby->tbBabyStatus[PLAYER_FEMALE].tbBaseAttrib = {.nLevel = 4, .nClose = 7};
    // Favor counts only at an equal level: level 3 with 5 passes a demand for level 2 with 999,
    // but not one for level 3 with 6.
    player.star->tbStarStatus[1] = {.nStarId = 1, .nFavor = 5, .nFavorLevel = 3, .tbActiveTime = now, .tbCheck = now};
    // The decoration levels of the homes add up: 10 and 20 satisfy a demand for 30 and miss 31.
    // The named home must still be owned, so home 4 fails even at level 0.
    side.Get<Me>().SetHomeInfo(8, {8, 10});
    side.Get<Me>().SetHomeInfo(9, {9, 20});
    side.Get<Me>().SetTaskProperty("met", now);
    side.Get<Me>().AddCostume(190005);
    side.Get<Me>().AddItem(1, 1);
    // The item is gone again before the check, yet its condition passes: having once received it
    // is enough.
    side.Get<Me>().RemoveItem(1, 1);
  });
  for (size_t i = 0; i < ids.size(); ++i)
    EXPECT_EQ(core.Get<Task>().CanAcceptTask(ids[i], now), cases[i].second) << cases[i].first;

  OnBoth([](Core& side) {
    side.Get<Me>().GetPlayer()->baby->tbBabyStatus.clear();
    side.Get<Me>().GetPlayer()->home->tbHomeInfo.clear();
  });
}

TEST_F(TaskTest, ADependencyWaitsForTheSubTasksAndThenForItsDelay) {
  // The conditions below name task 100, so this task must be defined first to get that id.
  const int first = DefineSteps(R"({"type": "levelup", "cond": 1})");
  const int plain = DefineWhen(R"("dependtask": 100)");
  const int later = DefineWhen(R"("dependtask": {"taskid": 100, "nextsecond": 600})");
  const int tomorrow = DefineWhen(R"("dependtask": {"taskid": 100, "nextday": 1})");
  Login();
  Act(action::START_TASK, first);
  EXPECT_FALSE(Offered(plain));
  // Finishing the last subtask is enough for the dependency; the task itself is never handed in
  // here.
  Act(action::FINISH_SUBTASK, {first, 1});
  EXPECT_TRUE(Offered(plain));
  // The delay must be exceeded: exactly 600 seconds is still too early, and one more second opens
  // the task.
  Wait({.seconds = 600});
  EXPECT_FALSE(Offered(later));
  Wait({.seconds = 1});
  EXPECT_TRUE(Offered(later));
  EXPECT_FALSE(Offered(tomorrow));
  // A later day means a later date, not 24 hours: from shortly after 2:00, some 22 hours and 10
  // minutes lead just past midnight.
  Wait({.hours = 22});
  EXPECT_TRUE(Offered(tomorrow));
  Relogin({.days = -2});
  EXPECT_FALSE(Offered(tomorrow)) << "a clock set back before the finish is no later day";
}

// A task finished once stays reached while it runs again.
TEST_F(TaskTest, ADependencyOnATaskDoneBeforeHoldsWhileItRunsAgain) {
  const int again = Define(R"("tasktype": 2, "repeattype": {"timetype": 0, "count": 5})",
                           R"("subtask": {"type": "levelup", "cond": 1})");
  const int next = DefineWhen(R"("dependtask": 100)");
  Login();
  ASSERT_TRUE(Act(action::START_TASK, again));
  ASSERT_TRUE(Act(action::FINISH_SUBTASK, {again, 1}));
  ASSERT_TRUE(Act(action::FINISH_TASK, again));
  ASSERT_TRUE(Act(action::START_TASK, again));
  // Makes sure that the second run is really open, so that the next check can only pass on the
  // earlier finish.
  ASSERT_FALSE(core.Get<Me>().GetTaskInfo(again)->IsDone());
  EXPECT_TRUE(Offered(next));
}

TEST_F(TaskTest, CapsHoldForLifeOrForTheDay) {
  const int once = Define(R"("tasktype": 1)");
  // Time type 0 counts completions for life and type 1 counts them by the day, which the wait of
  // one day below tells apart.
  const int twice = Define(R"("tasktype": 2, "repeattype": {"timetype": 0, "count": 2})");
  const int daily = Define(R"("tasktype": 2, "repeattype": {"timetype": 1, "count": 2})");
  Login();
  for (const int id : {once, twice, twice, daily, daily}) EXPECT_TRUE(Complete(id));
  for (const int id : {once, twice, daily}) EXPECT_FALSE(Act(action::START_TASK, id));
  Wait({.days = 1});
  EXPECT_FALSE(Offered(twice));
  EXPECT_TRUE(Complete(daily));
  // The count restarts with the first completion of the new day, giving 1 and not 3.
  EXPECT_EQ(core.Get<Me>().GetTaskInfo(daily)->nCount, 1);
  // Refused because the task was not started again, not because of the cap, which still has room
  // for one more.
  EXPECT_FALSE(Act(action::FINISH_TASK, daily));
  // The day's cap is of one day: a clock set back a day starts it again.
  EXPECT_TRUE(Complete(daily));
  Relogin({.days = -1});
  EXPECT_TRUE(Complete(daily));
  EXPECT_EQ(core.Get<Me>().GetTaskInfo(daily)->nCount, 1);
}

}  // namespace
}  // namespace perlan::core
