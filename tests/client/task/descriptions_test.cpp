#include "client/task/task.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int EVERY_KIND = 77002;

class SubTaskLines : public Journey {};

// Before the task is taken every counted sub-task reads as its goal reached.
TEST_F(SubTaskLines, EveryKindHasItsLine) {
  Login(PastGuideSave());
  const std::vector<std::string> lines{
      "提升角色等级至12级",
      "获得白色T恤",
      "努力工作，赚够5000的现金",
      "拓展新的社交圈，提示名望至龙套演员级",
      "放手购物，拥有20件衣服",
      "去王府井找店员小艾了解情况",
      "参与一次影视拍摄",
      "邀请明星参与一次影视拍摄",
      "参与的拍摄并达成3星",
      "邀请明星参与影视拍摄达成4星",
      "拍摄获得6星 (0/6)",
      "邀请明星参与影视拍摄达成8星(0/8)",
      "与明星朋友完成约会并达成3星",
      "出席一次派对",
      "前往王府井",
      "前往王府井，熟读桌上的台词剧本",
      "穿戴上白色T恤",
      "完成指定的新手引导任务",
      "拥有3个好友，成为社交达人",
      "上传2张照片，展示自己的魅力",
      "完成婚礼",
      "参与复古校园的拍摄并达成3星",
      "找viz完成5次杂志封面拍摄(5/5)",
      "预约工作",
      "分享游戏给小伙伴，一起来玩吧(0/3)",
      "擦桌子(3/3)",
      "和配偶好感度达到3心",
      "舞蹈课(6/6)",
      "加入或者创建偶像学院",
      "游乐园(20/20)",
      "在上海的家花房中种植3次鲜花(3/3)",
      "在上海的家花房中摘2次鲜花(2/2)",
      "完成1次学院星访谈(1/1)",
      "完成4次招财猫(4/4)",
      "读一读她的短信",
      "再领养一个孩子",
  };
  for (int subTask = 1; subTask <= static_cast<int>(lines.size()); ++subTask) {
    EXPECT_EQ(game().Get<Task>().GetSubTaskDesc(EVERY_KIND, subTask), lines[subTask - 1]) << subTask;
  }
}

// The kinds that name a star and a job, each with both, with the job alone and with the star alone; and the kinds
// that have no line of their own.
TEST_F(SubTaskLines, AStarAndAJobAreNamedWhereTheyAreGiven) {
  constexpr int NAMED = 77912;
  const std::pair<const char*, std::string> kinds[] = {
      {R"({"type": "finishjob", "cond": 4})", "参与城市之光的拍摄"},
      {R"({"type": "starfinishjob", "cond": {"starid": 1, "jobid": 4}})", "邀请顾言舟参与城市之光的拍摄"},
      {R"({"type": "starfinishjob", "cond": {"starid": 0, "jobid": 4}})", "邀请明星参与城市之光的拍摄"},
      {R"({"type": "starfinishjob", "cond": {"starid": 1, "jobid": 0}})", "邀请顾言舟参与一次影视拍摄"},
      {R"({"type": "jobstar", "cond": {"jobid": 4, "star": 3}})", "参与城市之光的拍摄并达成3星"},
      {R"({"type": "starjob", "cond": {"starid": 1, "jobid": 4, "jobstar": 3}})", "邀请顾言舟拍摄城市之光达成3星"},
      {R"({"type": "starjob", "cond": {"starid": 0, "jobid": 4, "jobstar": 3}})", "邀请明星拍摄城市之光达成3星"},
      {R"({"type": "starjob", "cond": {"starid": 1, "jobid": 0, "jobstar": 3}})", "邀请顾言舟参与影视拍摄达成3星"},
      {R"({"type": "jobstartotal", "cond": {"jobid": 4, "star": 6}})", "拍摄城市之光获得6星 (0/6)"},
      {R"({"type": "starjobtotal", "cond": {"starid": 1, "jobid": 4, "jobstar": 5}})",
       "邀请顾言舟拍摄城市之光获得5星(0/5)"},
      {R"({"type": "starjobtotal", "cond": {"starid": 0, "jobid": 4, "jobstar": 5}})",
       "邀请明星拍摄城市之光达成5星(0/5)"},
      {R"({"type": "starjobtotal", "cond": {"starid": 1, "jobid": 0, "jobstar": 5}})",
       "邀请顾言舟参与影视拍摄达成5星(0/5)"},
      {R"({"type": "stardate", "cond": {"starid": 1, "datestar": 0}})", "与顾言舟完成一次约会"},
      // A description of the sub-task's own stands for its line; the star total still shows how far it is.
      {R"({"type": "levelup", "desc": "升到五级", "cond": 5})", "升到五级"},
      {R"({"type": "starjobtotal", "desc": "请顾言舟出演", "cond": {"starid": 1, "jobid": 4, "jobstar": 5}})",
       "请顾言舟出演(0/5)"},
      // Two kinds have no line of their own: without a description of theirs they read as empty.
      {R"({"type": "second_baby", "cond": 1})", ""},
      {R"({"type": "push_message", "cond": {"msg_id": 1}})", ""},
  };
  std::string subtasks;
  for (const auto& [kind, line] : kinds) subtasks += Text(subtasks.empty() ? "" : ", ", kind);
  files.AppendTo("/common/task/tasklist_f.csv", Text(NAMED, ",3,sample/named.json,\n"));
  const std::string content = Text("/common/task/task_content/", NAMED % 100 + 1, ".json");
  Value list = Json(*files.GetSetting(content));
  list.AsList()->push_back(
      Json(Text(R"({"id": )", NAMED, R"(, "content": {"name": "点名", "subtask": [)", subtasks, "]}}")));
  files.Override(content, host.world.services.codecs.WriteJson(list));
  Value conditions = Json(*files.GetSetting("/common/task/task_condition.json"));
  conditions.AsList()->push_back(
      Json(Text(R"({"id": )", NAMED, R"(, "tasktype": 1, "condition": {"accept_property": "named"}})")));
  files.Override("/common/task/task_condition.json", host.world.services.codecs.WriteJson(conditions));
  Login(PastGuideSave());
  for (int subTask = 1; subTask <= Count(kinds); ++subTask) {
    EXPECT_EQ(game().Get<Task>().GetSubTaskDesc(NAMED, subTask), kinds[subTask - 1].second) << kinds[subTask - 1].first;
  }
}

}  // namespace
}  // namespace perlan::client
