// Each column of the task settings is read under its own name.
#include "core/task/settings.h"
#include "core/task/sub_task.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::ColumnsLost;
using test::Json;
using test::RowError;
using testing::ElementsAre;
using testing::IsEmpty;

// ColumnsLost gets one filled row for each settings type and must hand back an empty list. Every
// cell holds something other than zero, false or an empty text, so a column that was not read
// cannot pass for one that was read as its default.
TEST(TaskColumnsTest, EveryColumnIsReadUnderItsName) {
  EXPECT_THAT(ColumnsLost<TaskReward>(Json(R"({"task_id": 1, "exp": 2, "fame": 3, "reward_money1": 4,
      "reward_money2": 5, "reward_energy": 6, "baby_exp": 7, "skill_dance": 8, "skill_charm": 9, "skill_music": 10,
      "skill_acting": 11, "costume_id": 12, "baby_costume_id": 13, "item_id": 14, "item_count": 15,
      "adviser_favor": 16})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<TaskTalkLine>(Json(R"({"talkmsg": "t", "reply": "r", "voice": "v"})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<TaskRepeat>(Json(R"({"timetype": true, "count": 3})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<TalkAnswer>(Json(R"({"txt": "t", "emoji": 1, "speedup": true, "constenergy": 2,
      "costmoney1": 3, "costmoney2": 4, "costitem": 5, "costitem_count": 6, "exp": 7, "rewardmoney1": 8,
      "rewardmoney2": 9, "rewardenergy": 10, "rewardfame": 11, "rewarditem": 12, "rewarditem_count": 13,
      "rewardfavor": 14})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<TaskNpcPos>(Json(R"({"npcid": 1, "scene": "s", "posid": 2, "flip": true, "zoomsize": 1.5})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<TouchPopSetting>(Json(R"({"id": 1, "layer": 2, "x": 3, "y": 4, "desc": "d",
      "hit_num": 5, "cost_money1": 6, "cost_money2": 7, "drop_item": 8, "drop_item_count": 9, "drop_energy": 10,
      "drop_money1": 11, "drop_money2": 12, "drop_fame": 13, "drop_exp": 14, "achievement": 15})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<JobGoal>(Json(R"({"jobid": 1, "starid": 2, "star": 3, "jobstar": 4})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<DateGoal>(Json(R"({"starid": 1, "datestar": 2})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<ShootGoal>(Json(R"({"estimateid": 1, "star": 2})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<TouchPopGoal>(Json(R"({"scene": "s", "pop": 2})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<MessageGoal>(Json(R"({"msg_id": 1})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<TaskNews>(Json(R"({"id": 1, "require_scene": "a", "forbid_scene": "b", "exp": 2,
      "fame": 3})")),
              IsEmpty());
}

// A task's own members and those of its steps, under the names of the task files.
TEST(TaskColumnsTest, ATaskAndItsStepsReadEveryMember) {
  // One row mixes the forms a list of texts may take: "a" and "e" stand bare, ["b"] and ["c", "d"]
  // are lists, and all four must come out as lists. The switches are written as 1 rather than
  // true.
  const auto task = Decode<TaskSetting>(Json(R"({"id": 7, "name": "n", "npctel": {"npcid": 1},
      "npctalk": {"npcid": 2}, "autotalk": 1, "puzzle": 3, "setpropertyonstart": "a", "clearpropertyonstart": ["b"],
      "setpropertyonfinish": ["c", "d"], "clearpropertyonfinish": "e",
      "subtask": [{"type": "uploadphoto", "cond": 4, "desc": "s", "autotalk": 1, "energyfree": 1,
      "setproperty": "f", "clearproperty": "g"}]})"));
  EXPECT_EQ(task.npctel->npcid, 1);
  EXPECT_EQ(task.npctalk->npcid, 2);
  EXPECT_TRUE(task.autotalk);
  EXPECT_EQ(task.puzzle, 3);
  EXPECT_THAT(task.onStart.set, ElementsAre("a"));
  EXPECT_THAT(task.onStart.clear, ElementsAre("b"));
  EXPECT_THAT(task.onFinish.set, ElementsAre("c", "d"));
  EXPECT_THAT(task.onFinish.clear, ElementsAre("e"));
  ASSERT_EQ(task.subtask.size(), 1u);
  const SubTaskSetting& step = task.subtask[0];
  EXPECT_EQ(step.type, SubTaskType::UploadPhoto);
  EXPECT_TRUE(step.autotalk && step.energyfree);
  EXPECT_THAT(step.properties.set, ElementsAre("f"));
  EXPECT_THAT(step.properties.clear, ElementsAre("g"));
  // A subtask written as a single object reads as a list of one, and switches left out are off.
  // at(0) throws on an empty list, where [0] would read past its end.
  const auto plain = Decode<TaskSetting>(Json(R"({"id": 8, "subtask": {"type": "uploadphoto", "cond": 4}})"));
  EXPECT_FALSE(plain.autotalk || plain.subtask.at(0).autotalk || plain.subtask.at(0).energyfree);
}

// Switches take anything but an empty cell and 0; waits are given in minutes.
TEST(TaskColumnsTest, SwitchesAndMinutes) {
  // A place's flip is told apart from none at all.
  EXPECT_EQ(Decode<TaskNpcPos>(Json(R"({"npcid": 1, "flip": 1})")).flip, true);
  // flip is an optional, so a bare truth test on it would hold even for this 0; it has to be
  // compared with a value.
  EXPECT_EQ(Decode<TaskNpcPos>(Json(R"({"npcid": 1, "flip": 0})")).flip, false);
  EXPECT_EQ(Decode<TaskNpcPos>(Json(R"({"npcid": 1})")).flip, std::nullopt);
  const auto pop = Decode<TouchPopSetting>(Json(R"({"id": 1, "hit_num": 1, "pop_dir": 1, "progress_dir": 1})"));
  EXPECT_TRUE(pop.pop_dir);
  EXPECT_TRUE(pop.progress_dir);
  const auto still = Decode<TouchPopSetting>(Json(R"({"id": 1, "hit_num": 1})"));
  EXPECT_FALSE(still.pop_dir || still.progress_dir);

  // An answer's item counts with a count above 0, and once when none is given.
  const auto answer = [](std::string_view row) { return Decode<TalkAnswer>(Json(row)); };
  // Item 5 with a count of 0 reads as no item at all, so a written 0 differs from a missing count,
  // which leaves the item in place. The same pairing holds for rewarditem.
  EXPECT_FALSE(answer(R"({"costitem": 5, "costitem_count": 0})").costitem);
  EXPECT_EQ(answer(R"({"costitem": 5, "costitem_count": 1})").costitem, 5);
  EXPECT_EQ(answer(R"({"costitem": 5})").costitem, 5);
  EXPECT_FALSE(answer(R"({"rewarditem": 6, "rewarditem_count": 0})").rewarditem);
  EXPECT_EQ(answer(R"({"rewarditem": 6, "rewarditem_count": 1})").rewarditem, 6);
  EXPECT_EQ(answer(R"({"rewarditem": 6})").rewarditem, 6);

  // delaytime is turned into seconds while reading: 3 in the file gives 3 * 60 = 180 here, so
  // users of the setting must not convert it again.
  const auto step = Decode<TalkStep>(Json(R"({"talkmsg": "m", "voice": "v", "delaytime": 3})"));
  EXPECT_EQ(std::tuple(step.talkmsg, step.voice, step.delaytime), std::tuple("m", "v", 180));
  const auto wait = Decode<TaskWaitCost>(Json(R"({"remaining_time": 2, "cost_money2": 5})"));
  EXPECT_EQ(wait.remaining_time, 120);
  EXPECT_EQ(wait.cost_money2, 5);
}

// A row that breaks a rule of its file is refused by the column and the rule; one on the right side of it passes.
TEST(TaskColumnsTest, BrokenRowsAreRefusedByName) {
  // 0 and 1 are the two sides of the limit, so a rule moved by one in either direction fails here.
  // RowError gives an empty text for a row that reads.
  EXPECT_EQ(RowError<TouchPopSetting>(Json(R"({"id": 1, "hit_num": 0})")), "row: hit_num: not above 0");
  EXPECT_EQ(RowError<TouchPopSetting>(Json(R"({"id": 1, "hit_num": 1})")), "");
  EXPECT_EQ(RowError<SubTaskSetting>(Json(R"({"type": "nosuchkind"})")), "row: type: no such kind of sub-task");

  // Starts from a valid row and patches the given columns over it, so that an error can only come
  // from the change.
  const auto shop = [](std::string_view changes) {
    return RowError<TaskGoods>(test::Patched(Json(R"({"id": 1, "title": "t", "duration": 1, "property": "p",
        "item1_id": 11, "item1_money3": 1, "item1_pic": "a", "item2_id": 12, "item2_money3": 2, "item2_pic": "b"})"),
                                             Json(changes)));
  };
  // The unchanged row has to pass first; otherwise the refusals below could be caused by something
  // else in it.
  EXPECT_EQ(shop("{}"), "");
  EXPECT_EQ(shop(R"({"duration": 0})"), "row: duration: not above 0");
  EXPECT_EQ(shop(R"({"item1_money3": 0})"), "row: item1_money3: not above 0");
  EXPECT_EQ(shop(R"({"item2_money3": 0})"), "row: item2_money3: not above 0");

  const auto goods = Decode<TaskGoods>(Json(R"({"id": 1, "title": "t", "duration": 2, "property": "p",
      "miss_task_id": 7, "item1_id": 11, "item1_money3": 1, "item1_pic": "a", "item2_id": 12, "item2_money3": 2,
      "item2_pic": "b"})"));
  EXPECT_EQ(goods.title, "t");
  // A shop's duration is given in minutes as well: 2 * 60 = 120 seconds.
  EXPECT_EQ(goods.duration, 120);
  EXPECT_EQ(goods.property, "p");
  EXPECT_EQ(goods.miss_task_id, 7);
  // goods counts from 0 while the columns count from 1, so the item2 columns are found at index 1.
  EXPECT_EQ(goods.goods[1].id, 12);
  EXPECT_EQ(goods.goods[1].money3, 2);
  EXPECT_EQ(goods.goods[1].pic, "image/ui/activity/b");
}

}  // namespace
}  // namespace perlan::core

namespace perlan::core {
namespace {

using TaskFilesTest = RulesTest;

// A wait has its prices, and a round of bubbles names only bubbles of its step.
TEST_F(TaskFilesTest, BrokenFilesStopTheStart) {
  const std::array<std::array<std::string_view, 3>, 3> cases{{
      {"time2money2.csv", "remaining_time,cost_money2\n", "/common/task/time2money2.csv: no rows"},
      {"female/side/tidy_home/group1.csv", "1,2\n3,99\n",
       "/common/task/female/side/tidy_home/group1.csv:2: no such bubble"},
      {"female/side/tidy_home/group1.csv", "1,2\n,3\n", ""},
  }};
  for (const auto& [file, text, error] : cases) {
    const std::string path = Text("/common/task/", file);
    // The text is kept before it is replaced and put back after the check. The last two cases
    // change the same file, and a break left in place would also show up in the start of the
    // following case.
    const std::optional<std::string> before = files.GetSetting(path);
    files.Override(path, std::string(text));
    EXPECT_EQ(StartError(), error) << file;
    files.Override(path, before);
  }
}

}  // namespace
}  // namespace perlan::core
