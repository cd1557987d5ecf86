/*
 * Checks how the task files and a saved player become the state that the game works on. File
 * changes and Define have to come before Start or Login, because the task contents and conditions
 * are read at the start and then looked up by id. The reward tests call LoadTaskRewards on the
 * settings directly and need neither. The tests of TaskList use no fixture: they compare the table
 * with a sorted list of ids and counts.
 */
#include "task_fixture.h"

namespace perlan::core {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(TaskTest, EverySampleTaskCanBeRead) {
  Login();
  ASSERT_FALSE(core.Get<Task>().GetTaskList().empty());
  for (const int id : core.Get<Task>().GetTaskList())
    EXPECT_FALSE(core.Get<Task>().GetTaskSetting(id)->subtask.empty()) << id;
  EXPECT_EQ(core.Get<Task>().GetTaskSetting(999), nullptr);
  EXPECT_EQ(core.Get<Task>().GetTaskType(100001), TASK_TYPE_MASTER);
  EXPECT_TRUE(core.Get<Task>().TaskStarterEditionStatus(22));
  EXPECT_TRUE(core.Get<Task>().GetAdviserTaskType(5002));
}

TEST_F(TaskTest, LooseFormsAreNormalised) {
  // Single values stand where lists are expected, and a number where a text is: 6 becomes a list
  // of one day, 7 a list with the text "7", and one talk step or answer a list of one.
  const int id =
      Define(R"("condition": {"dependtask": [2, {"taskid": 3, "nextday": 1}], "dayofweek": 6, "costume": 5})",
             R"("name": "&game@", "setpropertyonstart": 7, "subtask": {"type": "dialognpc", "cond": {
      "npcpos": {"npcid": 1}, "talkstep": {"talkmsg": "你好#PLAYER1#", "delaytime": 30,
                                           "answer": {"txt": 1, "costitem": 1, "costitem_count": 0}}}})");
  Login();
  const TaskSetting& task = *core.Get<Task>().GetTaskSetting(id);
  EXPECT_EQ(task.name, "星途");
  EXPECT_EQ(task.onStart.set, std::vector<std::string>{"7"});
  EXPECT_EQ(task.condition.dayofweek, std::vector{6});
  EXPECT_EQ(task.condition.costume, std::vector{5});
  ASSERT_EQ(task.condition.dependtask.size(), 2u);
  EXPECT_TRUE(task.condition.dependtask[1].nextday);

  // step refers into the settings and not into the player, so it stays valid through the logout
  // below.
  const TalkStep& step = task.subtask.at(0).As<DialogGoal>().talkstep.at(0);
  EXPECT_EQ(step.delaytime, 1800);
  EXPECT_FALSE(step.answer.at(0).costitem);
  // The player's name goes in each time the message is asked for. Written into the step at the
  // start, it would still be the old name after the login with another save.
  EXPECT_EQ(core.Get<Task>().GetTalkMessage(step), "你好小星");
  Logout();
  Login(RichSave(R"({"name": "阿月"})"));
  EXPECT_EQ(core.Get<Task>().GetTalkMessage(step), "你好阿月");
}

// Every task's content is read at the start: a task without any, or with some that doesn't read, stops it.
TEST_F(TaskTest, ContentComesFromTheBucketOrUnderTheTestSwitchFromItsOwnFile) {
  // The kind is checked at the start, not when the task is accepted, and the error names the task
  // and the path to the member.
  const int unknownType = DefineSteps(R"({"type": "juggle"})");
  EXPECT_THAT(StartError(), HasSubstr(Text("task ", unknownType, ": subtask.type")));
  files.Override("/common/task/task_condition.json", R"([{"id": 199}])");
  EXPECT_THAT(StartError(), HasSubstr("未找到任务 199 的配置!"));

  files.Override("/common/task/task_condition.json", R"([{"id": 4}])");
  files.Override("/common/task/female/side/photo.json", R"({"name": "草稿"})");
  // The switch has to be on before Start, which is when the contents are read.
  OnBoth([](Core& side) { side.Get<Task>().SetTestTaskDebug(true); });
  Start();
  EXPECT_EQ(core.Get<Task>().GetTaskSetting(4)->name, "草稿");
}

// The start takes each content from its bucket at its task's last listing: an earlier one reads a copy of it.
TEST_F(TaskTest, ATaskListedTwiceReadsItsContentBothTimes) {
  const int id = Define(R"("condition": {"dayofweek": 6})",
                        R"("name": "&game@之旅", "subtask": [{"type": "gotoscene", "cond": "&agent@的家"}])");
  files.Override("/common/task/task_condition.json",
                 Text(R"([{"id": )", id, R"(, "condition": {"dayofweek": 6}}, {"id": )", id, R"(, "tasktype": 3}])"));
  Login();
  const TaskSetting& task = *core.Get<Task>().GetTaskSetting(id);
  EXPECT_EQ(task.name, "星途之旅");
  EXPECT_EQ(task.subtask.at(0).As<std::string>(), "安娜的家") << "nested texts are transformed too";
  EXPECT_FALSE(task.condition.dayofweek) << "the later listing holds";
  EXPECT_EQ(task.tasktype, TASK_KIND_PUSH);
}

TEST_F(TaskTest, AnExpandRowAddsUpToThreeKindsOfReward) {
  constexpr std::string_view EXPAND = "/common/task/task_reward_f_expand.csv";
  files.Override(EXPAND, "task_id,exp,item_id\n100004,5,1\n");
  // The expand row adds its 5 to the 20 of the base row, and item 1 without a count column counts
  // once.
  const TaskReward reward = LoadTaskRewards(core.settings).at(100004);
  EXPECT_EQ(reward.exp, 25);
  EXPECT_EQ(reward.item_count, 1);
  EXPECT_FALSE(reward.costume_id);

  files.Override(EXPAND, "task_id,reward_energy\n100003,5\n");
  EXPECT_THAT(
      [&] { LoadTaskRewards(core.settings); },
      ThrowsMessage<Error>(testing::StrEq("/common/task/task_reward_f_expand.csv:2: more than three kinds of reward")));
}

// An expand row's item replaces the earlier one only when it gives at least one; a task without a base row starts
// from nothing.
TEST_F(TaskTest, AnExpandRowsItemNeedsACount) {
  files.Override("/common/task/task_reward_f.csv", "task_id,exp,item_id,item_count\n7,10,301,2\n");
  files.Override("/common/task/task_reward_f_expand.csv",
                 "task_id,exp,item_id,item_count,adviser_favor\n7,1,302,0,3\n8,1,303,,\n");
  const std::map<int, TaskReward> rewards = LoadTaskRewards(core.settings);
  const auto held = [&](int taskId) {
    const TaskReward& reward = rewards.at(taskId);
    return std::tuple(reward.exp, reward.item_id, reward.item_count, reward.adviser_favor);
  };
  // Task 7 gets 10 + 1 = 11 experience and 3 favor, but its item 302 has a count of 0, so 301
  // stays with its count of 2. For task 8 the empty count reads as 1 and the empty favor as 0.
  EXPECT_EQ(held(7), std::tuple(11, std::optional(301), std::optional(2), 3));
  EXPECT_EQ(held(8), std::tuple(1, std::optional(303), std::optional(1), 0));
}

// Each way of writing a dependency, and what it reads as.
TEST_F(TaskTest, DependenciesReadInEveryForm) {
  using Read = std::tuple<int, bool, std::optional<Number>>;
  // 0 and false are not the same for nextday: a 0 discards the nextsecond beside it, while false
  // leaves the 600 in place. With nextday at 1 both are kept.
  const std::pair<std::string_view, std::vector<Read>> cases[] = {
      {"100001", {{100001, false, {}}}},
      {R"({"taskid": 100001, "nextday": 1})", {{100001, true, {}}}},
      {R"({"taskid": 100001, "nextday": 0})", {{100001, false, {}}}},
      {R"({"taskid": 3, "nextsecond": 600})", {{3, false, 600}}},
      {R"({"taskid": 3, "nextday": 0, "nextsecond": 600})", {{3, false, {}}}},
      {R"({"taskid": 3, "nextday": false, "nextsecond": 600})", {{3, false, 600}}},
      {R"([2, {"taskid": 3, "nextday": 1, "nextsecond": 600}])", {{2, false, {}}, {3, true, 600}}},
  };
  std::vector<int> ids;
  for (const auto& [written, read] : cases) ids.push_back(DefineWhen(Text(R"("dependtask": )", written)));
  Login();
  for (size_t i = 0; i < ids.size(); ++i) {
    std::vector<Read> read;
    for (const TaskDependency& dependency : core.Get<Task>().GetTaskSetting(ids[i])->condition.dependtask)
      read.emplace_back(dependency.taskid, dependency.nextday, dependency.nextsecond);
    EXPECT_EQ(read, cases[i].second) << cases[i].first;
  }
}

TEST_F(TaskTest, TheLoadRepairsOldSaves) {
  // The rows for 001001 give the player owed and open the shop, while the one for 1001 gives
  // nothing, so the leading zeros matter.
  files.AppendTo("/common/task/miss_property.csv", "001001,owed\n1001,not_owed\n001001,leading_role_shop\n");
  Login(RichSave(R"({"task": {"list": [
      {"id": 630007, "count": 2}, {"id": 610006, "active": true, "sub": [{"id": 1}]},
      {"id": 610007, "active": true, "sub": [{"id": 1}, {"id": 2}]},
      {"id": 13, "active": true, "sub": [{"id": 1}]}, {"id": 100001, "active": true, "sub": [{"id": 1}]},
      {"id": 100003, "count": 1}, {"id": 13, "count": 1}, {"id": 630007, "active": true, "sub": [{"id": 1}]}],
      "push": [{"type": 9, "count": 1}]}})"));
  EXPECT_TRUE(core.Get<Me>().GetTaskInfo(610006)->IsDone());
  EXPECT_FALSE(core.Get<Me>().GetTaskInfo(610007)->IsDone());
  EXPECT_FALSE(core.Get<Me>().GetTaskInfo(100001)->IsDone());
  // Task 13 is missing here because its later row, with a count of 1 and not active, replaces the
  // running one.
  EXPECT_EQ(core.Get<Me>().GetActiveTaskList(), (std::vector{100001, 610006, 610007, 630007}))
      << "the later row of tasks 13 and 630007 holds";
  EXPECT_EQ(core.Get<Me>().GetTaskStatus(13), true);
  EXPECT_TRUE(core.Get<Me>().GetTaskInfo(630007)->IsDone()) << "a stuck task running by its later row is mended";
  EXPECT_EQ(core.Get<Me>().GetTaskInfo(630007)->nCount, 0);
  const Value save = Save();
  std::vector<Number> saved;
  for (const Value& row : *save["task"]["list"].AsList()) saved.push_back(*row["id"].AsNumber());
  EXPECT_EQ(saved, (std::vector<Number>{13, 100001, 100003, 610006, 610007, 630007})) << "by id, each once";
  EXPECT_EQ(Keys(core.Get<Me>().GetPlayer()->task->tbTaskProperty),
            (std::vector<std::string>{"bridge_old_task", "owed"}));
  EXPECT_EQ(Keys(core.Get<Me>().GetPlayer()->task->tbTaskGoods), (std::vector{1, 2}));
  EXPECT_EQ(Save()["task"]["push"].AsList()->size(), 3u);
}

// A broken row of the saved tasks stops the login and names its place whole.
TEST_F(TaskTest, ABrokenSavedTaskNamesItsMember) {
  Start();
  const std::pair<std::string_view, std::string_view> rows[] = {
      {R"({"count": 1})", "id: missing"},
      {R"({"id": 1.5})", "id: not a whole number"},
      {R"({"id": 7, "last_time": "x"})", "last_time: not a record"},
      {R"({"id": 7, "count": "x"})", "count: not a whole number"},
      {R"({"id": 7, "active": true, "sub": 3})", "sub: not a list"},
      {R"({"id": 7, "jobstar": 0.5})", "jobstar: not a whole number"},
      {R"({"id": 7, "datestar": 0.5})", "datestar: not a whole number"},
  };
  for (const auto& [row, fault] : rows) {
    // Places in the error count from 1: the broken row stands second, behind a valid one, so it is
    // list[2].
    const Value save = RichSave(Text(R"({"task": {"list": [{"id": 3}, )", row, "]}}"));
    const std::string place = Text("task.list[2].", fault);
    // core.Login is called directly so that the error reaches the matcher. A failed login must
    // leave no player behind, or the next row would not start from the same state.
    EXPECT_THAT([&] { core.Login(ACCOUNT, now, save); }, ThrowsMessage<Error>(testing::StrEq(place))) << row;
    EXPECT_EQ(core.Get<Me>().GetPlayer(), nullptr);
  }
}

// The table of tasks answers as a map by id would, whatever the order it was filled in and after a task is added
// between others, which moves those after it.
TEST(TaskListTest, FindsEachTaskByIdAfterAnyFillAndAnyAddition) {
  const auto tasks = [](std::vector<std::pair<int, int>> counts) {
    std::vector<TaskList::value_type> records;
    for (const auto& [id, count] : counts) records.push_back({id, {.nTaskId = id, .nCount = count}});
    return TaskList(std::move(records));
  };
  // Reads the table in its own order without sorting, so a comparison also checks that the ids
  // ascend.
  const auto contents = [](const TaskList& list) {
    std::vector<std::pair<int, int>> seen;
    for (const auto& [id, record] : list) seen.emplace_back(id, record.nCount);
    return seen;
  };
  using Counts = std::vector<std::pair<int, int>>;
  // Each pair is the fill and what it must read as: ids ascending, and of rows with the same id
  // the last one. In the fifth, 7 comes with 1, 2 and 3 and keeps 3.
  const std::pair<Counts, Counts> cases[] = {
      {{}, {}},
      {{{5, 1}}, {{5, 1}}},
      {{{3, 1}, {7, 2}, {100001, 3}}, {{3, 1}, {7, 2}, {100001, 3}}},
      {{{100001, 3}, {7, 2}, {3, 1}}, {{3, 1}, {7, 2}, {100001, 3}}},
      {{{7, 1}, {3, 1}, {7, 2}, {7, 3}, {-4, 1}, {3, 2}}, {{-4, 1}, {3, 2}, {7, 3}}},
      {{{3, 1}, {3, 2}}, {{3, 2}}},
  };
  for (const auto& [filled, expected] : cases) {
    TaskList list = tasks(filled);
    EXPECT_EQ(contents(list), expected);
    for (const auto& [id, count] : expected) {
      ASSERT_NE(list.find(id), list.end()) << id;
      EXPECT_EQ(list.find(id)->second.nCount, count) << id;
    }
    // No case holds 4, though some have ids on both sides of it, so a search that stops at a
    // neighbour is caught.
    EXPECT_EQ(list.find(4), list.end());
    EXPECT_FALSE(list.contains(4));

    // The first access adds the task and the second must find the same one: 9 + 1 = 10 under one
    // id.
    list[4].nCount = 9;
    ++list[4].nCount;
    Counts added = expected;
    // Pairs compare by id first and no 4 is present, so this is the place where 4 belongs in the
    // sorted list.
    added.insert(std::ranges::upper_bound(added, std::pair(4, 0)), {4, 10});
    EXPECT_EQ(contents(list), added);
    EXPECT_EQ(list.size(), added.size());
    for (const auto& [id, count] : added) {
      ASSERT_TRUE(list.contains(id)) << id;
      EXPECT_EQ(std::as_const(list).find(id)->second.nCount, count) << id;
    }
  }
}

// A task accepted for the first time is the record that the table keeps, also when it comes to a table without room
// for it, which moves every record: a login reads the saved tasks into room just large enough for them.
TEST(TaskListTest, ATaskAddedToAFullTableIsTheRecordItKeeps) {
  for (const int size : {0, 1, 2, 5}) {
    // With 2, 4, 6 and so on in the table, 1 goes in front, 101 behind, and 3 between 2 and 4 once
    // there are two.
    for (const int id : {1, 3, 101}) {
      std::vector<TaskList::value_type> records;
      records.reserve(size);
      for (int n = 1; n <= size; ++n) records.push_back({n * 2, {.nTaskId = n * 2, .nCount = n}});
      TaskList list(std::move(records));

      // The reference must be to the record in its place after the move; one taken before it would
      // be stale, and the 9 written through it would not reach the table.
      TaskRecord& added = list[id];
      ASSERT_EQ(&added, &list.find(id)->second) << size << " " << id;
      added.nCount = 9;
      EXPECT_EQ(list.find(id)->second.nCount, 9) << size << " " << id;
      for (int n = 1; n <= size; ++n) EXPECT_EQ(list.find(n * 2)->second.nCount, n) << size << " " << id;
    }
  }
}

TEST_F(TaskTest, AFinishedTaskLosesItsTimeAfterAWeek) {
  const int id = Define("");
  Login();
  ASSERT_TRUE(Complete(id));
  // A login after exactly the allowed days still finds the time; one day more and the login clears
  // it to an empty TimeStamp, while the task's record itself stays.
  Wait({.days = TASK_TIME_MAX_SAVE_DAY});
  Relogin();
  EXPECT_EQ(core.Get<Me>().GetTaskInfo(id)->tbLastTime, START_TIME);
  Wait({.days = 1});
  Relogin();
  EXPECT_EQ(core.Get<Me>().GetTaskInfo(id)->tbLastTime, TimeStamp{});
}

}  // namespace
}  // namespace perlan::core
