/*
 * Drives tasks from their start to their reward by sending a player's actions, then reads back the
 * record, the drops on the ground and the log. Many tests define their own tasks, which replace
 * the sample ones, and add table rows for them; this setup comes before Login or Start. From then
 * on an action's result tells whether the rules accepted it, and state that no action produces is
 * written straight into the record. Some tests log in again halfway to see what outlives a
 * session. The last two call the talk tree's functions directly, with no player at all.
 */
#include "core/achievement/record.h"
#include "core/baby/record.h"
#include "core/date/record.h"
#include "core/estimate/record.h"
#include "core/guild/record.h"
#include "core/job/record.h"
#include "core/money_history/money_history.h"
#include "core/news/record.h"
#include "core/party/record.h"
#include "core/player/player.h"
#include "core/share/protocol.h"
#include "core/star/record.h"
#include "core/whisper/whisper.h"
#include "support/rules/checks.h"
#include "task_fixture.h"

namespace perlan::core {
namespace {

// `core` is the client's side and `server` the other. A direct edit of the record goes through
// OnBoth so that the two sides still agree when the next action runs on them. An edit made on
// `core` alone leaves them different, so nothing after it may depend on the server.
class SubTaskTest : public TaskTest {
 protected:
  // Records one finished run of a job without playing it. The waits of a second on either side
  // keep the finish apart from whatever comes before and after, so a run is clearly earlier or
  // later than a task's start. The star is overwritten on each call: leaving `starId` out makes
  // this a run without a star, even if the job's previous run had one.
  void FinishJob(int jobId, int grade, std::optional<int> starId = {}) {
    Wait({.seconds = 1});
    OnBoth([&](Core& side) {
      JobHistory& history = side.Get<Me>().GetPlayer()->job->tbJobHistory[jobId];
      history.nJobId = jobId;
      history.nStarId = starId;
      history.AddFinish(grade, now);
      // The history alone moves no goal here; the refresh is what tells the tasks that this job
      // has a new run, so it must follow AddFinish.
      side.Get<Task>().RefreshJobTask(jobId);
    });
    Wait({.seconds = 1});
  }

  // With the sample tasks, of which the side tasks follow the guide.
  void LoginAfterGuide(std::string_view base = "{}") {
    // Task 7 is saved as done once and its property `story_7` is set, which opens the side tasks
    // 13 and 20 that the tests below start. `base` must be a whole JSON object, as it is pasted in
    // as it stands.
    Login(RichSave(Text(R"({"base":)", base, R"(, "task": {"list": [{"id": 7, "count": 1}],
                         "property": {"story_7": {"week": 1, "msec": 0}}}})")));
  }
};

TEST_F(SubTaskTest, ATaskRunsFromItsStartToItsReward) {
  // The first task defined in a test gets id 100, the next 200 and so on, which is why the reward
  // row below can name 100 outright. Sub-tasks without an id are numbered from 1 in the order they
  // are listed.
  const int id = Define("", R"("setpropertyonstart": "busy", "clearpropertyonfinish": "busy", "subtask": [
      {"type": "getmoney", "cond": 100001},
      {"type": "gotoscene", "cond": "hollywood", "setproperty": "seen", "news": {"id": 3, "fame": 4, "require_scene": ""}}])");
  files.AppendTo("/common/task/task_reward_f.csv", "100,5,,70,,,9,,,,,190005,,1,2,\n");
  Login(RichSave(R"({"base": {"fame": 100}})"));  // of the rank that Hollywood asks
  ASSERT_TRUE(Act(action::START_TASK, id));
  // Step 2 is refused while she is elsewhere, and accepted once she has arrived. Step 1 asks for
  // 100001 in cash, one more than the save holds, so it stays open through the first half of the
  // test.
  EXPECT_FALSE(Act(action::FINISH_SUBTASK, {id, 2}));
  OnBoth([](Core& side) { side.Get<Me>().MoveToScene("los_angeles"); });  // the train to Hollywood leaves there
  Act(action::GOTO_SCENE, "hollywood");
  EXPECT_TRUE(Act(action::FINISH_SUBTASK, {id, 2}));
  // Four refusals for three reasons: 0 and 3 are not steps of this task, 1 is still a coin short,
  // and 2 has been closed already and cannot be closed twice.
  for (const int subTask : {0, 1, 2, 3}) EXPECT_FALSE(Act(action::FINISH_SUBTASK, {id, subTask}));
  EXPECT_FALSE(Act(action::FINISH_TASK, id));
  EXPECT_EQ(Encode(core.Get<Me>().GetNews().at(1)),
            Json(R"({"type": 10, "newsid": 3, "fame": 4, "scene": "hollywood"})"));

  // After the new login the task is still active and step 2 is still closed. Were that lost,
  // closing step 1 would not be enough for FINISH_TASK to be accepted below.
  Relogin();
  EXPECT_EQ(core.Get<Me>().GetActiveTaskList(), std::vector{id});
  EXPECT_THAT(core.Get<Me>().GetDoneTaskList(), testing::IsEmpty());
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(1); });
  EXPECT_TRUE(Act(action::FINISH_SUBTASK, {id, 1}));
  EXPECT_TRUE(Act(action::FINISH_TASK, id));
  EXPECT_EQ(core.Get<Me>().GetTaskStatus(id), true);
  EXPECT_EQ(core.Get<Me>().GetDoneTaskList(), std::vector{id});
  // `seen` comes from closing step 2 and stays. `busy` is set by the start and taken away by the
  // finish, so it must be gone by now.
  EXPECT_TRUE(core.Get<Me>().JudgeTaskProperty("seen"));
  EXPECT_FALSE(core.Get<Me>().JudgeTaskProperty("busy"));
  // The cash waits on the ground as a drop, while the item and the costume are hers at once. The
  // log nevertheless lists all of them together in one entry.
  EXPECT_EQ(OnGround(PLAYER_DROP_MONEY1), 70);
  EXPECT_EQ(OnGround(PLAYER_DROP_BABYEXP_GIRL), 0);
  EXPECT_EQ(core.Get<Me>().GetItemCount(1), 2);
  EXPECT_TRUE(core.Get<Me>().GetCostumeStatus(190005));
  EXPECT_EQ(Logged("task_reward").at(0)["item_count"], 2);
  EXPECT_EQ(LoggedFields("task_reward"),
            Value(Record{
                {"task", id}, {"money1", 70}, {"money2", 0}, {"costume", 190005}, {"item_id", 1}, {"item_count", 2}}));
}

// A task's reward is logged when it holds cash, diamonds or an item, from 1 of any; experience alone is not.
TEST_F(SubTaskTest, ATasksRewardIsLoggedWhenItHoldsMoneyOrAnItem) {
  const struct {
    const char* reward;  // from the cash onwards
    bool logged;
  } cases[] = {
      {",,,,,,,,,,,,", false},
      {"1,,,,,,,,,,,,", true},
      {",1,,,,,,,,,,,", true},
      {",,,,,,,,,,1,1,", true},
  };
  std::vector<int> ids;
  for (const auto& row : cases) {
    ids.push_back(Define(""));
    // The id, 5 experience and an empty fame column come first, so `reward` begins at the cash
    // column. Its first two places are cash and diamonds; the last case skips ten columns to reach
    // the item and its count.
    files.AppendTo("/common/task/task_reward_f.csv", Text(ids.back(), ",5,,", row.reward, "\n"));
  }
  Login();
  for (size_t i = 0; i < ids.size(); ++i) {
    const size_t before = Logged("task_reward").size();
    // A task defined without content has no sub-tasks, so it can be finished right after its
    // start. Comparing the log's size before and after keeps the rows independent of each other.
    ASSERT_TRUE(Complete(ids[i])) << cases[i].reward;
    EXPECT_EQ(Logged("task_reward").size() - before, cases[i].logged ? 1u : 0u) << cases[i].reward;
  }
}

// Each amount of a task's reward lies on the ground as its own kind.
TEST_F(SubTaskTest, ATasksRewardLiesReadyKindByKind) {
  const int id = Define("");
  // The amounts all differ, so two columns read in the wrong order would show up as a wrong
  // number. The gap between 5 and 6 is the baby experience, which depends on her children and has
  // its own test.
  files.AppendTo("/common/task/task_reward_f.csv", Text(id, ",1,2,3,4,5,,6,7,8,9,,,,,\n"));
  Login();
  ASSERT_TRUE(Complete(id));
  const std::pair<DropType, Number> ground[] = {
      {PLAYER_DROP_EXP, 1},
      {PLAYER_DROP_FAME, 2},
      {PLAYER_DROP_MONEY1, 3},
      {PLAYER_DROP_MONEY2, 4},
      {PLAYER_DROP_ENERGY, 5},
      {PLAYER_DROP_BABYSKILL_DANCE, 6},
      {PLAYER_DROP_BABYSKILL_CHARM, 7},
      {PLAYER_DROP_BABYSKILL_MUSIC, 8},
      {PLAYER_DROP_BABYSKILL_ACTING, 9},
  };
  for (const auto& [type, amount] : ground) EXPECT_EQ(OnGround(type), amount) << type;
}

// A task's item comes once where its row gives no count, else as many times as the row says.
TEST_F(SubTaskTest, ATasksItemComesOnceUnlessItsRowCountsIt) {
  const int once = Define("");
  // Thirteen commas after the id lead to the item column, and the column behind it is the count.
  files.AppendTo("/common/task/task_reward_f.csv", Text(once, std::string(13, ','), "1,,\n"));
  const int thrice = Define("");
  files.AppendTo("/common/task/task_reward_f.csv", Text(thrice, std::string(13, ','), "1,3,\n"));
  Login();
  const int before = core.Get<Me>().GetItemCount(1);
  ASSERT_TRUE(Complete(once));
  EXPECT_EQ(core.Get<Me>().GetItemCount(1) - before, 1);
  ASSERT_TRUE(Complete(thrice));
  // Both differences are taken from the same starting count, so this one holds the first task's
  // single item and the second's three: 1 + 3 = 4.
  EXPECT_EQ(core.Get<Me>().GetItemCount(1) - before, 4);
}

// A task's baby experience lies ready for each child the player has, by the child's sex, and for no other.
TEST_F(SubTaskTest, ATasksBabyExperienceGoesToEachChildBySex) {
  // In the save, sex 1 is a girl and sex 2 a boy. With one of each, both get the full 9: the
  // amount is neither split between the children nor changed by their levels, here 1 and 3.
  const struct {
    const char* children;
    Number girl, boy;
  } cases[] = {
      {"[]", 0, 0},
      {R"([{"base": {"sex": 1, "level": 1}}])", 9, 0},
      {R"([{"base": {"sex": 2, "level": 1}}])", 0, 9},
      {R"([{"base": {"sex": 2, "level": 1}}, {"base": {"sex": 1, "level": 3}}])", 9, 9},
  };
  const int id = Define("");
  files.AppendTo("/common/task/task_reward_f.csv", Text(id, ",,,,,,9,,,,,,,,,\n"));
  for (const auto& [children, girl, boy] : cases) {
    Login(RichSave(Text(R"({"baby": {"list": )", children, "}}")));
    ASSERT_TRUE(Complete(id)) << children;
    EXPECT_EQ(OnGround(PLAYER_DROP_BABYEXP_GIRL), girl) << children;
    EXPECT_EQ(OnGround(PLAYER_DROP_BABYEXP_BOY), boy) << children;
    // The next case logs in with a save of its own, so the same task can be completed again and
    // the drops of this case are not counted in it.
    Logout();
  }
}

// The goals differ in which runs they look at: any run since the start, the best one, a sum, or
// runs with a star. An id of 0 in a condition matches any job or any star, though the `starjob`
// kinds still want the run to have a star. The runs are chosen so that the goals are reached at
// different moments.
TEST_F(SubTaskTest, JobGoalsCountWhatTheyAskFor) {
  const int any = DefineSteps(R"({"type": "finishjob", "cond": 0})");
  const int best = DefineSteps(R"({"type": "jobstar", "cond": {"jobid": 3, "star": 4}})");
  const int atBest = DefineSteps(R"({"type": "jobstar", "cond": {"jobid": 3, "star": 5}})");
  const int total = DefineSteps(R"({"type": "jobstartotal", "cond": {"jobid": 3, "star": 4}})");
  const int withStar = DefineSteps(R"({"type": "starfinishjob", "cond": {"jobid": 0, "starid": 2}})");
  const int oneRun = DefineSteps(R"({"type": "starjob", "cond": {"jobid": 3, "starid": 0, "jobstar": 3}})");
  const int summed = DefineSteps(R"({"type": "starjobtotal", "cond": {"jobid": 3, "starid": 0, "jobstar": 3}})");
  const std::vector all{any, best, atBest, total, withStar, oneRun, summed};
  const auto reached = [&] {
    std::vector<int> ids = all;
    std::erase_if(ids, [&](int id) { return !Reached(id); });
    return ids;
  };
  Login();
  // This run of grade 4 comes before the start. It is enough for `total`, which also counts older
  // runs, but not for `best`, which asks for the same grade 4 in a run made after the start.
  FinishJob(3, 4, 2);
  for (const int id : all) Act(action::START_TASK, id);
  EXPECT_EQ(reached(), std::vector{total});
  // Any job will do for `any`. `withStar` takes any job as well, but it asks for star 2 and this
  // run was with star 1.
  FinishJob(2, 5, 1);
  EXPECT_EQ(reached(), (std::vector{any, total}));
  // The grade 5 reaches `best` and `atBest`. It was run without a star, so it brings nothing to
  // `oneRun` or `summed`, and the run of grade 2 with star 1 is still below the 3 they ask for.
  FinishJob(3, 5);
  FinishJob(3, 2, 1);
  EXPECT_EQ(reached(), (std::vector{any, best, atBest, total})) << "a best run of the very star asked reaches it";
  // Now star 2 has been along, which reaches `withStar`, and the runs with a star add up to 2 + 1
  // = 3, which reaches `summed`. `oneRun` stays open because neither of those runs had a 3 by
  // itself.
  FinishJob(3, 1, 2);
  EXPECT_EQ(reached(), (std::vector{any, best, atBest, total, withStar, summed}));
  Relogin();
  // A sub-task that was reached but not closed need not stay reached: `withStar` drops out with
  // the new login, while the other five hold.
  EXPECT_EQ(reached(), (std::vector{any, best, atBest, total, summed}));
}

// Each feature's count feeds the sub-tasks of its own kind only.
TEST_F(SubTaskTest, EachCountFeedsItsOwnKind) {
  const int id = DefineSteps(R"([{"type": "estimate", "cond": 1}, {"type": "harvest_flower", "cond": 1},
      {"type": "plant_flower", "cond": 1}, {"type": "interview", "cond": 1}, {"type": "lucky_cat", "cond": 1},
      {"type": "lucky_cat", "cond": 2}, {"type": "gotoscene", "cond": "hollywood"}])");
  Login();
  Act(action::START_TASK, id);
  const auto reached = [&] {
    std::vector<int> steps;
    for (int subTask = 1; subTask <= 7; ++subTask) {
      if (Reached(id, subTask)) steps.push_back(subTask);
    }
    return steps;
  };
  // The lists grow from row to row, since the counts made by earlier rows stay. The lucky cat is
  // counted twice: one call feeds both of its steps, reaching the one that asks for 1, and the
  // second call reaches the one that asks for 2.
  const std::pair<void (Task::*)(), std::vector<int>> counts[] = {
      {&Task::UpdateEstimateTaskCount, {1}},          {&Task::UpdateHarvestFLowerTaskCount, {1, 2}},
      {&Task::UpdatePlantFLowerTaskCount, {1, 2, 3}}, {&Task::UpdateInterviewTaskCount, {1, 2, 3, 4}},
      {&Task::UpdateLuckyCatCount, {1, 2, 3, 4, 5}},  {&Task::UpdateLuckyCatCount, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& [count, expected] : counts) {
    OnBoth([&, update = count](Core& side) { (side.Get<Task>().*update)(); });
    EXPECT_EQ(reached(), expected);
  }
  // `at(6)` goes by position from 0 and so means step 7, the scene, whereas Reached takes step ids
  // from 1.
  EXPECT_EQ(core.Get<Me>().GetTaskInfo(id)->tbSubTask.at(6).count, std::nullopt) << "a scene is reached, not counted";
}

TEST_F(SubTaskTest, OtherFeaturesFeedTheirGoals) {
  const int id = DefineSteps(R"([{"type": "plant_flower", "cond": 2}, {"type": "harvest_flower", "cond": 1},
      {"type": "stardate", "cond": {"starid": 0, "datestar": 3}}, {"type": "finishparty", "cond": 0},
      {"type": "share", "cond": 1}, {"type": "push_message", "cond": {"msg_id": 101}}])");
  const auto endParty = [](Core& side) { side.Get<Me>().GetPlayer()->party->tbPartyHistory = {0, 2}; };
  Login();
  // The same party history is written before the start and again after it. The first must not
  // reach step 4, as the loop below checks; the second must.
  OnBoth(endParty);
  Act(action::START_TASK, id);
  for (int subTask = 1; subTask <= 6; ++subTask) EXPECT_FALSE(Reached(id, subTask)) << subTask;

  OnBoth(endParty);
  OnBoth([&](Core& side) {
    side.Get<Task>().UpdatePlantFLowerTaskCount();
    side.Get<Task>().UpdatePlantFLowerTaskCount();
    DateHistory& history = side.Get<Me>().GetPlayer()->date->tbDateHistory[1];
    history.nStarId = 1;
    history.AddFinish(3, now);
    side.Get<Task>().RefreshDateTask(1);
  });
  Act(action::SHARE_DAILY_REWARD, SHARE_DAILY_REWARD_JOB);
  for (const int subTask : {1, 3, 4, 5}) EXPECT_TRUE(Reached(id, subTask)) << subTask;
  // No flower was harvested, so step 2 stays open although its neighbour, the planting, was
  // counted twice. This guards against one count feeding the other's goal.
  EXPECT_FALSE(Reached(id, 2));
  Wait({.days = 1});
  // A share counts for its own day only, so the step is no longer reached a day later if it was
  // not closed in time.
  EXPECT_FALSE(Reached(id, 5));

  EXPECT_TRUE(core.Get<Me>().GetStarMsg(101));
  // Starting the task opened message 101 and put it in the task's message list. Sent with `false`
  // the message stays in that list, and with `true` it is taken out; the 5, which is not in the
  // list, does not make the action fail.
  EXPECT_TRUE(Act(action::CHANGE_TASK_MSG, {false, {101}}));
  EXPECT_EQ(core.Get<Me>().GetTaskMessageMsg().size(), 1u);
  EXPECT_TRUE(Act(action::CHANGE_TASK_MSG, {true, {101, 5}}));
  EXPECT_TRUE(core.Get<Me>().GetTaskMessageMsg().empty());
}

// A date goal that names its star is reached only by a date with that star, even when it asks for no grade.
TEST_F(SubTaskTest, ADateGoalWaitsForItsOwnStar) {
  const int anyStar = DefineSteps(R"({"type": "stardate", "cond": {"starid": 0, "datestar": 0}})");
  const int starFive = DefineSteps(R"({"type": "stardate", "cond": {"starid": 5, "datestar": 0}})");
  // The waits place each date clearly before or after the start, as in FinishJob. The first date
  // is with the very star that `starFive` wants, so only its time can be what keeps that goal
  // open.
  const auto date = [&](int starId) {
    Wait({.seconds = 1});
    OnBoth([&](Core& side) {
      DateHistory& history = side.Get<Me>().GetPlayer()->date->tbDateHistory[starId];
      history.nStarId = starId;
      history.AddFinish(1, now);
      side.Get<Task>().RefreshDateTask(starId);
    });
    Wait({.seconds = 1});
  };
  Login();
  date(5);
  for (const int id : {anyStar, starFive}) Act(action::START_TASK, id);
  EXPECT_FALSE(Reached(anyStar)) << "a date before the start";
  EXPECT_FALSE(Reached(starFive));
  date(1);
  EXPECT_TRUE(Reached(anyStar));
  EXPECT_FALSE(Reached(starFive));
  date(5);
  EXPECT_TRUE(Reached(starFive));
}

// A message she already has is neither opened again nor handed to the task.
TEST_F(SubTaskTest, AMessageAlreadyOpenStaysAsItWas) {
  const int id = DefineSteps(R"({"type": "push_message", "cond": {"msg_id": 101}})");
  Login();
  const TimeStamp opened = now;
  OnBoth([&](Core& side) { side.Get<Whisper>().OpenStarMsg(101, now); });
  // A minute passes so that opening the message a second time would leave a different time behind
  // and be noticed.
  Wait({.minutes = 1});
  ASSERT_TRUE(Act(action::START_TASK, id));
  EXPECT_EQ(core.Get<Me>().GetStarMsg(101)->tbLastTime, opened);
  EXPECT_TRUE(core.Get<Me>().GetTaskMessageMsg().empty());
}

TEST_F(SubTaskTest, TheOtherGoalsReadTheRecord) {
  // Each text starts with the bare type, as it is pasted behind `"type":` below, and may end there
  // if the goal has no condition. Pairs such as `matefavor` 4 and 5 lie on either side of the
  // value set further down, so they pin the exact limit.
  const std::pair<std::string_view, bool> cases[] = {
      {R"("levelup", "cond": 30)", true},
      {R"("levelup", "cond": 31)", false},
      {R"("getrank", "cond": 2)", false},
      {R"("getcostume", "cond": 190005)", true},
      {R"("wearcostume", "cond": 190005)", false},
      {R"("wearcostume", "cond": 719001)", true},
      {R"("getcloth", "cond": 50)", false},
      {R"("guide", "cond": 1)", false},
      {R"("orderjob", "cond": 2)", true},
      {R"("orderjob", "cond": 1)", false},
      {R"("readscript", "cond": "")", false},
      {R"("married", "cond": true)", true},
      {R"("married", "cond": false)", false},
      {R"("matefavor", "cond": 4)", true},
      {R"("matefavor", "cond": 5)", false},
      {R"("estimatestar", "cond": {"estimateid": 1, "star": 3})", true},
      {R"("estimatestar", "cond": {"estimateid": 1, "star": 4})", false},
      {R"("lesson")", true},
      {R"("disney")", false},
      {R"("second_baby")", false},
      {R"("guild")", true},
      {R"("makefriend", "cond": 99)", true},
  };
  std::vector<int> ids;
  for (const auto& [subTask, reached] : cases) ids.push_back(DefineSteps(Text(R"({"type":)", subTask, "}")));
  Wait({.hours = -2});  // before the saved shoot
  Login(Patched(RichSave(), Record{{"estimate", TestJson("saves/estimate.json")}}));
  for (const int id : ids) Act(action::START_TASK, id);
  Wait({.hours = 2});

  // On the client alone, and never saved: these records are only as whole as the checks need.
  PlayerInfo& player = *core.Get<Me>().GetPlayer();
  // She owns this costume but nobody wears it, so `getcostume` is reached and `wearcostume` is
  // not. The costume worn is 719001, on the child in the next line, and that is enough for its
  // goal.
  core.Get<Me>().AddCostume(190005);
  player.baby->tbBabyStatus[PLAYER_MALE].tbBaseAttrib.tbWearing = {719001};
  player.baby->tbBabyLesson.emplace();
  // A park visit that is merely under way does not reach the `disney` goal, which is why its case
  // expects false although `tbCur` is filled.
  player.baby->tbDisneyPark.emplace().tbCur.emplace();
  player.job->tbCurrentJob = JobRecord{.nJobId = 2};
  player.star->tbStarStatus[1] = {.nStarId = 1, .nFavorLevel = 4, .bMarried = true};
  player.guild->tbGuildInfo.emplace().sGuildId = "G1";
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(Reached(ids[i]), cases[i].second) << cases[i].first;
  // The client now holds records that the server lacks. Unloading both sides drops the player
  // before anything else can work with that difference.
  for (Core* side : {&core, &server}) side->Get<Player>().Unload();
}

TEST_F(SubTaskTest, ADialogueWaitsAndWalksItsBranches) {
  LoginAfterGuide();
  // Answers are numbered from 1 here, whereas a saved position counts steps and answers from 0.
  const auto answer = [&](int number) { return Act(action::DIALOG_TASK, {13, 2, number}); };
  const auto position = [&] { return Encode(core.Get<Me>().GetTaskInfo(13)->FindOpen(2)->dialog); };
  Act(action::START_TASK, 13);
  EXPECT_FALSE(answer(3));
  // The first answer does not move the talk on but starts a wait of 600 seconds: one second before
  // its end the position is still 0 and the answer is refused, and at exactly 600 it is accepted.
  EXPECT_TRUE(answer(1));
  Wait({.seconds = 599});
  EXPECT_FALSE(answer(1));
  EXPECT_EQ(position(), 0);
  Wait({.seconds = 1});
  EXPECT_TRUE(answer(1));
  EXPECT_FALSE(core.Get<Me>().GetTaskInfo(13)->FindOpen(2)->time) << "the wait is over and forgotten";

  EXPECT_TRUE(answer(1));
  // A position is a list of branches taken, each as a step and the answer given there, followed by
  // the step reached inside. This one reads: at step 1 the first answer was taken, and its branch
  // stands at its step 0. Once that branch is through, the talk goes on at step 2 of the outer
  // list.
  EXPECT_EQ(position(), Json("[[1, 0], 0]"));
  Relogin();
  EXPECT_TRUE(answer(1));
  EXPECT_EQ(position(), Json("[[1, 0], 1]"));
  EXPECT_TRUE(answer(1));
  EXPECT_EQ(position(), 2);
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_ITEM).byId.at(301), 1);
  EXPECT_FALSE(Reached(13, 2));
  EXPECT_TRUE(answer(1));
  EXPECT_TRUE(Reached(13, 2));
  EXPECT_FALSE(answer(1));
  EXPECT_EQ(core.Get<Me>().GetCurTaskGoods(now)->nId, 1);
}

TEST_F(SubTaskTest, SpeedingUpPaysForWhatIsLeftOfTheWait) {
  LoginAfterGuide();
  Act(action::START_TASK, 13);
  Act(action::DIALOG_TASK, {13, 2, 1});
  // 6 of the 10 minutes have passed, leaving 240 seconds. That falls in the row for up to 5
  // minutes, so the second answer, which ends the wait at once, costs 1 diamond instead of the 2
  // for the whole wait.
  Wait({.minutes = 6});
  EXPECT_TRUE(Act(action::DIALOG_TASK, {13, 2, 2}));
  EXPECT_EQ(Logged("task_cost").at(0)["money2"], 1);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 1) << "the diamond counts as spent";
  EXPECT_EQ(core.Get<Task>().CalcTaskMoney2OfTime(now, std::nullopt, 600), 2);
  EXPECT_EQ(core.Get<Task>().CalcTaskMoney2OfTime(now, now, 1e6), 20);
}

// A wait is priced by the first row whose time covers what is left of it: up to 5 minutes 1 diamond, up to 10 minutes
// 2, up to 30 minutes 5, and beyond the last row that row's 20. Nothing left costs nothing.
TEST_F(SubTaskTest, AWaitIsPricedByTheRowThatCoversWhatIsLeft) {
  Start();
  const std::pair<Number, Number> prices[] = {{0, 0},   {1, 1},    {300, 1},  {301, 2},    {600, 2},
                                              {601, 5}, {1800, 5}, {1801, 8}, {14400, 20}, {14401, 20}};
  for (const auto& [left, price] : prices) {
    EXPECT_EQ(core.Get<Task>().CalcTaskMoney2OfTime(now, std::nullopt, left), price) << left;
    // The same time left, reached differently: the wait is 100 seconds longer but began 100
    // seconds ago. Both calls must agree, since the price follows what is left and not the full
    // length.
    EXPECT_EQ(core.Get<Task>().CalcTaskMoney2OfTime(now, Time::AddTime(now, {.seconds = -100}), left + 100), price)
        << left;
  }
}

// A row that prices its wait at nothing gives way to the last row's price.
TEST_F(SubTaskTest, AWaitPricedAtNothingCostsWhatTheLastRowAsks) {
  files.Override("/common/task/time2money2.csv", "remaining_time,cost_money2\n5,1\n10,0\n30,7\n");
  Start();
  // The table counts in minutes and the call in seconds, so the row of 10 covers 301 to 600. Its
  // price is 0, so the last row's 7 applies there, just as it does within its own range and beyond
  // it.
  const std::pair<Number, Number> prices[] = {{300, 1}, {301, 7}, {600, 7}, {1800, 7}, {1801, 7}};
  for (const auto& [left, price] : prices)
    EXPECT_EQ(core.Get<Task>().CalcTaskMoney2OfTime(now, {}, left), price) << left;
}

// Only the answer that sets the Provence property starts a wedding there, with the star she married.
TEST_F(SubTaskTest, AnAnswerThatUnlocksProvenceStartsTheWeddingThere) {
  // A sub-task, an answer or a property may be given alone or in a list, and both forms are used
  // here. The second task sets `seen` as well, so the wedding must start even if the Provence
  // property is not the first one in its list.
  const int elsewhere = DefineSteps(R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 4001}, "talkstep":
      {"answer": [{"setproperty": "unlock_paris"}]}}})");
  const int provence = DefineSteps(R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 4001}, "talkstep":
      {"answer": [{"setproperty": ["seen", "unlock_provence"]}]}}})");
  Login();
  OnBoth([&](Core& side) { side.Get<Me>().SetTaskProperty("married_1", now); });
  ASSERT_TRUE(Act(action::START_TASK, elsewhere) && Act(action::DIALOG_TASK, {elsewhere, 1, 1}));
  EXPECT_EQ(core.Get<Me>().GetWeddingProvenceInfo(), WeddingProvenceInfo{});
  ASSERT_TRUE(Act(action::START_TASK, provence) && Act(action::DIALOG_TASK, {provence, 1, 1}));
  EXPECT_EQ(core.Get<Me>().GetWeddingProvenceInfo(), WeddingProvenceInfo{.nStarId = 1});
}

TEST_F(SubTaskTest, AnAnswerIsPaidInFullOrNotAtAll) {
  const int id = DefineSteps(R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 4001}, "talkstep": {"answer": [
      {"costmoney1": 100, "constenergy": 999}, {"costmoney1": 100, "constenergy": 3, "costitem": 1, "costitem_count": 2, "rewardfavor": 6,
      "exp": 1, "rewardmoney1": 2, "rewardmoney2": 3, "rewardenergy": 4, "rewardfame": 5, "rewarditem": 301,
      "rewarditem_count": 7}]}}})");
  Login(RichSave(R"({"base": {"money1": 99}})"));
  Act(action::START_TASK, id);
  OnBoth([](Core& side) { side.Get<Me>().AddItem(1, 1); });
  // She has 99 in cash and one of the two items. The first answer fails for want of cash and
  // energy, and the second for want of cash and an item. The shortfalls are then made up one at a
  // time, so the last refusal can come from the missing coin alone.
  EXPECT_FALSE(Act(action::DIALOG_TASK, {id, 1, 1}));
  EXPECT_FALSE(Act(action::DIALOG_TASK, {id, 1, 2}));
  OnBoth([](Core& side) { side.Get<Me>().AddItem(1, 1); });
  EXPECT_FALSE(Act(action::DIALOG_TASK, {id, 1, 2})) << "a coin short";
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(1); });
  const Number energy = base().nEnergy;
  EXPECT_TRUE(Act(action::DIALOG_TASK, {id, 1, 2}));
  // The cash and the items end at exactly 0. A refused try that had kept part of the price would
  // have made the last one fail.
  EXPECT_EQ(base().nMoney1, 0);
  EXPECT_EQ(base().nEnergy, energy - 3);
  EXPECT_EQ(core.Get<Me>().GetItemCount(1), 0);
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAVOR).byId.at(1), 6);
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_ITEM).byId.at(301), 7);
  // Each reward lies on the ground as its own kind.
  for (const auto& [type, amount] : {std::pair(PLAYER_DROP_EXP, 1),
                                     {PLAYER_DROP_MONEY1, 2},
                                     {PLAYER_DROP_MONEY2, 3},
                                     {PLAYER_DROP_ENERGY, 4},
                                     {PLAYER_DROP_FAME, 5}}) {
    EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(type).amount, amount) << type;
  }
  // The log's cost entry names the cash and the items but not the 3 energy. The reward entry
  // likewise leaves out experience, energy, fame and favor.
  EXPECT_EQ(LoggedFields("task_cost"),
            Json(R"({"item_count": 2, "item_id": 1, "money1": 100, "money2": 0, "money3": 0, "task": 100})"));
  EXPECT_EQ(LoggedFields("task_reward"),
            Json(R"({"item_count": 7, "item_id": 301, "money1": 2, "money2": 3, "task": 100})"));
}

// An answer that costs items is refused one item short, with the cash to pay it and all.
TEST_F(SubTaskTest, AnAnswerOneItemShortIsRefused) {
  const int id = DefineSteps(R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 4001}, "talkstep": {"answer": [
      {"costmoney1": 100, "costitem": 1, "costitem_count": 2}]}}})");
  Login();
  Act(action::START_TASK, id);
  OnBoth([](Core& side) { side.Get<Me>().AddItem(1, 1); });
  EXPECT_FALSE(Act(action::DIALOG_TASK, {id, 1, 1}));
  // The refusal must come before anything is taken: the cash is still whole although there was
  // enough of it to pay that part.
  EXPECT_EQ(std::pair(core.Get<Me>().GetItemCount(1), base().nMoney1), std::pair(1, 100000.0));
  OnBoth([](Core& side) { side.Get<Me>().AddItem(1, 1); });
  EXPECT_TRUE(Act(action::DIALOG_TASK, {id, 1, 1}));
  EXPECT_EQ(std::pair(core.Get<Me>().GetItemCount(1), base().nMoney1), std::pair(0, 100000.0 - 100));
}

// An answer's reward is logged when it holds cash, diamonds or an item, and its cost when anything was taken.
TEST_F(SubTaskTest, AnAnswersRewardAndCostAreLoggedWhenThereIsOne) {
  const struct {
    const char* answer;
    bool rewardLogged, costLogged;
  } cases[] = {
      {R"({"exp": 5, "rewardfame": 5})", false, false},
      {R"({"rewardmoney1": 1})", true, false},
      {R"({"rewardmoney2": 1})", true, false},
      {R"({"rewarditem": 301})", true, false},
      {R"({"costmoney1": 1})", false, true},
      {R"({"costmoney2": 1})", false, true},
      {R"({"costitem": 1, "costitem_count": 1})", false, true},
  };
  std::vector<int> ids;
  for (const auto& row : cases) {
    ids.push_back(DefineSteps(Text(
        R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 4001}, "talkstep": {"answer": )", row.answer, "}}}")));
  }
  Login();
  // The last case costs one of this item, so she needs it for her answer to be accepted.
  OnBoth([](Core& side) { side.Get<Me>().AddItem(1, 1); });
  for (size_t i = 0; i < ids.size(); ++i) {
    const size_t rewards = Logged("task_reward").size();
    const size_t costs = Logged("task_cost").size();
    ASSERT_TRUE(Act(action::START_TASK, ids[i])) << cases[i].answer;
    ASSERT_TRUE(Act(action::DIALOG_TASK, {ids[i], 1, 1})) << cases[i].answer;
    EXPECT_EQ(Logged("task_reward").size() - rewards, cases[i].rewardLogged ? 1u : 0u) << cases[i].answer;
    EXPECT_EQ(Logged("task_cost").size() - costs, cases[i].costLogged ? 1u : 0u) << cases[i].answer;
    Act(action::FINISH_TASK, ids[i]);
  }
}

// A cleared bubble leaves everything of its row on the ground and one point of its achievement; its taps drop a cash
// each.
TEST_F(SubTaskTest, BubblesComeRoundByRound) {
  // The sample row gives no diamonds when its bubble is cleared. The 3 put into its empty column
  // lets the test see that drop too; the rest of the table stays as it was.
  constexpr std::string_view BUBBLES = "/common/task/female/side/tidy_home/pop1.csv";
  files.Override(BUBBLES, ReplaceAll(std::string(*files.GetSetting(BUBBLES)), ",,,10,,,4,10", ",,,10,3,,4,10"));
  LoginAfterGuide();
  Act(action::START_TASK, 20);
  EXPECT_FALSE(Act(action::START_TOUCHPOP, {20, 1}));
  EXPECT_FALSE(Act(action::DO_TOUCHPOP, 1)) << "no bubbles are out";
  Act(action::GOTO_SCENE, "sh_home");
  EXPECT_TRUE(Act(action::START_TOUCHPOP, {20, 1}));
  EXPECT_FALSE(Act(action::START_TOUCHPOP, {20, 1}));
  EXPECT_FALSE(Act(action::DO_TOUCHPOP, 3));
  // Bubble 1 is gone after one tap, so its second tap is refused, while bubble 2 needs two. The
  // two taps drop 2 coins, but the log entry is for the cleared bubble 1 alone and holds just the
  // coin of its own tap.
  for (const int bubble : {2, 1}) EXPECT_TRUE(Act(action::DO_TOUCHPOP, bubble));
  EXPECT_FALSE(Act(action::DO_TOUCHPOP, 1));
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_ITEM).byId, (std::map<int, Number>{{1, 1}}));
  EXPECT_EQ(OnGround(PLAYER_DROP_EXP), 2);
  EXPECT_EQ(OnGround(PLAYER_DROP_MONEY1), 2);
  EXPECT_EQ(LoggedFields("task_reward"), Json(R"({"item_count": 1, "item_id": 1, "money1": 1, "task": 20})"));

  Relogin();
  const BaseAttrib before = base();
  EXPECT_FALSE(Reached(20));
  // Bubble 2 keeps its first tap across the new login, so one more clears it. It was the last of
  // its group, and bubble 3, refused earlier, is out from here on.
  EXPECT_TRUE(Act(action::DO_TOUCHPOP, 2)) << "the first round ends";
  // The flowers' first tap takes their 5 coins, and 4 are not enough.
  const Number spare = base().nMoney1 - 4;
  OnBoth([&](Core& side) { side.Get<Me>().CostMoney(spare, 0); });
  EXPECT_FALSE(Act(action::DO_TOUCHPOP, 3));
  OnBoth([&](Core& side) { side.Get<Me>().AddMoney1(spare); });
  for (const int bubble : {3, 3, 3}) {
    EXPECT_FALSE(Reached(20));
    EXPECT_TRUE(Act(action::DO_TOUCHPOP, bubble));
  }
  EXPECT_TRUE(Reached(20));
  EXPECT_FALSE(Act(action::DO_TOUCHPOP, 3));
  EXPECT_EQ(base().nMoney1, before.nMoney1 - 5);
  EXPECT_EQ(base().nEnergy, before.nEnergy - 4);
  // Four taps since the login drop 4 coins, and clearing bubbles 2 and 3 adds 10 and 20. What lay
  // on the ground before the login is no longer there, as the empty item list shows.
  EXPECT_EQ(OnGround(PLAYER_DROP_MONEY1), 4 + 10 + 20);
  EXPECT_EQ(OnGround(PLAYER_DROP_MONEY2), 3);
  EXPECT_EQ(OnGround(PLAYER_DROP_ENERGY), 1);
  EXPECT_EQ(OnGround(PLAYER_DROP_FAME), 2);
  EXPECT_EQ(OnGround(PLAYER_DROP_EXP), 4 + 6);
  EXPECT_TRUE(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_ITEM).byId.empty());
  ASSERT_NE(core.Get<Me>().GetAchievement(10), nullptr);
  EXPECT_EQ(core.Get<Me>().GetAchievement(10)->nPoint, 3);
  // A bubble's entry adds the coins of its taps to its reward, including taps from before the
  // login: 10 + 2 for bubble 2 and 20 + 3 for bubble 3.
  EXPECT_EQ(LoggedFields("task_reward", 1), Json(R"({"money1": 12, "money2": 3, "task": 20})"));
  EXPECT_EQ(LoggedFields("task_reward", 2), Json(R"({"money1": 23, "task": 20})"));
  EXPECT_EQ(Logged("task_cost").size(), 1u);
  EXPECT_EQ(LoggedFields("task_cost"), Json(R"({"money1": 5, "money2": 0, "money3": 0, "task": 20})"));
}

// Two bubble sub-tasks of one task take their turns in the scene: the second waits until the first is closed.
TEST_F(SubTaskTest, ALaterBubbleStepWaitsForTheOneBefore) {
  const int id = DefineSteps(R"([{"type": "touchpop", "cond": {"scene": "sh_home", "pop": 1}},
      {"type": "touchpop", "cond": {"scene": "sh_home", "pop": 1}}])");
  // The task needs a row of its own here, because `pop` names a bubble table relative to the file
  // given in that row; with the sample task's file it finds the same bubbles.
  files.AppendTo("/common/task/tasklist_f.csv", Text(id, ",3,side/tidy_home.json,\n"));
  Login();
  ASSERT_TRUE(Act(action::START_TASK, id));
  Act(action::GOTO_SCENE, "sh_home");
  EXPECT_FALSE(Act(action::START_TOUCHPOP, {id, 2}));
  ASSERT_TRUE(Act(action::START_TOUCHPOP, {id, 1}));
  // One tap for bubble 1, two for bubble 2 and three for bubble 3. Clearing them all reaches step
  // 1 but does not close it, so step 2 must still wait until FINISH_SUBTASK.
  for (const int bubble : {1, 2, 2, 3, 3, 3}) ASSERT_TRUE(Act(action::DO_TOUCHPOP, bubble)) << bubble;
  EXPECT_FALSE(Act(action::START_TOUCHPOP, {id, 2})) << "the first still stands in the scene";
  ASSERT_TRUE(Act(action::FINISH_SUBTASK, {id, 1}));
  EXPECT_TRUE(Act(action::START_TOUCHPOP, {id, 2}));
}

// A start always deals the first group afresh, whatever bubbles the entry was saved with.
TEST_F(SubTaskTest, AStartDealsTheFirstGroupAfresh) {
  Login(RichSave(R"({"task": {"list": [{"id": 7, "count": 1}, {"id": 20, "active": true,
      "sub": [{"id": 1, "count": 2, "group": 2, "pop": [{"id": 3, "hit": 2, "max": 3}]}]}],
      "property": {"story_7": {"week": 1, "msec": 0}}}})"));
  Act(action::GOTO_SCENE, "sh_home");
  ASSERT_TRUE(Act(action::START_TOUCHPOP, {20, 1}));
  // The save has bubble 3 of the second group one tap from its end. If the start kept that, this
  // tap would be accepted and the one on bubble 1 refused.
  EXPECT_FALSE(Act(action::DO_TOUCHPOP, 3));
  EXPECT_TRUE(Act(action::DO_TOUCHPOP, 1));
}

// A place in a talk saved on a step that is no talk, or on a step the task no longer has, leads to no line.
TEST_F(SubTaskTest, ASavedTalkPlaceOnAStepThatIsNoTalkLeadsNowhere) {
  Login(RichSave(R"({"task": {"list": [{"id": 7, "count": 1}, {"id": 20, "active": true,
      "sub": [{"id": 1, "count": 2, "group": 1, "dialog": 0}]}, {"id": 13, "active": true,
      "sub": [{"id": 1}, {"id": 2, "dialog": 0}, {"id": 9, "dialog": 0}]}],
      "property": {"story_7": {"week": 1, "msec": 0}}}})"));
  EXPECT_EQ(core.Get<Task>().GetTalkStep(20, 1), nullptr);
  EXPECT_EQ(core.Get<Task>().GetTalkStep(13, 9), nullptr);
  EXPECT_FALSE(Act(action::DIALOG_TASK, {20, 1, 1}));
  EXPECT_FALSE(Act(action::DIALOG_TASK, {13, 9, 1}));
  // The same kind of saved place on a step that is a talk does lead to its line, so the refusals
  // above come from the steps and not from the way the place was saved.
  EXPECT_NE(core.Get<Task>().GetTalkStep(13, 2), nullptr);
}

// Each tap on a bubble takes 1 energy: without it the tap is refused and the bubble keeps its count.
TEST_F(SubTaskTest, ABubbleTapNeedsOneEnergy) {
  LoginAfterGuide();
  Act(action::START_TASK, 20);
  Act(action::GOTO_SCENE, "sh_home");
  ASSERT_TRUE(Act(action::START_TOUCHPOP, {20, 1}));
  // Exactly 1 energy is left, so the first tap is also the limit case: it is allowed to bring her
  // down to 0. The refused tap after it must not drop a coin either.
  OnBoth([&](Core& side) { side.Get<Me>().CostEnergy(side.Get<Me>().GetBaseAttrib().nEnergy - 1, now); });
  EXPECT_TRUE(Act(action::DO_TOUCHPOP, 2));
  EXPECT_EQ(base().nEnergy, 0);
  EXPECT_EQ(OnGround(PLAYER_DROP_MONEY1), 1);
  EXPECT_FALSE(Act(action::DO_TOUCHPOP, 1));
  EXPECT_EQ(OnGround(PLAYER_DROP_MONEY1), 1);
  OnBoth([&](Core& side) { side.Get<Me>().AddEnergy(1, true, now); });
  EXPECT_TRUE(Act(action::DO_TOUCHPOP, 1));
  EXPECT_EQ(base().nEnergy, 0);
}

TEST(TalkTree, LeavingADeepBranchGoesOnWithTheNextStepAroundIt) {
  // The outer talk has one step, whose answer opens a branch of two, and the first of these opens
  // a branch with a single step. Leaving that innermost step goes on at `[[0, 0], 1]`, the next
  // step around it. After that, nothing is left in the branch and the position becomes 1, one past
  // the only outer step, which means the talk is over.
  const auto steps = Decode<std::vector<TalkStep>>(Json(R"([{"answer": {"talkstep": [
      {"answer": {"talkstep": {"answer": {"txt": "a"}}}}, {"answer": {"txt": "b"}}]}}])"));
  TalkPosition position;
  for (const char* expected : {"[[0, 0], 0]", "[[0, 0], [0, 0], 0]", "[[0, 0], 1]", "1"}) {
    position = AfterAnswer(steps, position, 0);
    EXPECT_EQ(Encode(position), Json(expected));
  }
  EXPECT_TRUE(IsTalkOver(steps, position));
}

// A saved place in a talk is a step, or the branches taken and then a step; each index is 0 to 1,000,000.
TEST(TalkTree, ASavedPlaceHoldsOnlyIndicesInRange) {
  const auto error = [](const char* saved) { return test::RowError<TalkPosition>(Json(saved)); };
  for (const char* fine : {"0", "1000000", "[[1000000, 0], 0]", "[[0, 1000000], [2, 3], 1000000]"}) {
    EXPECT_EQ(error(fine), "") << fine;
  }
  // The number in brackets is the place in the outer list, counted from 1. A bad index inside a
  // branch is therefore reported under that branch, as in the last two rows, without telling which
  // of its two numbers is wrong.
  for (const auto& [saved, expected] : std::initializer_list<std::pair<const char*, const char*>>{
           {"-1", "row: out of range"},
           {"1000001", "row: out of range"},
           {"[[0, 0], -1]", "row: [2]: out of range"},
           {"[[0, 0], 1000001]", "row: [2]: out of range"},
           {"[[-1, 0], 0]", "row: [1]: out of range"},
           {"[[0, 0], [0, 1000001], 0]", "row: [2]: out of range"},
       }) {
    EXPECT_EQ(error(saved), expected) << saved;
  }
}

}  // namespace
}  // namespace perlan::core
