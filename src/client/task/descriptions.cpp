// The line of each sub-task in the task detail, and the wait of a talk step.
#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/text.h"
#include "client/estimate/estimate.h"
#include "client/game.h"
#include "client/job/job.h"
#include "client/npc/npc_object.h"
#include "client/party/party.h"
#include "client/scene/scene.h"
#include "client/task/sub_task_kinds.h"
#include "client/task/task.h"
#include "client/task_guide/guidance.h"
#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/baby/constants.h"
#include "core/baby/record.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/star/star.h"
#include "core/task/task.h"
#include "core/view.h"

namespace perlan::client {

// Turns a sub-task's setting and progress into the text that the player reads. GetSubTaskDesc is
// the way in: it looks up the setting and the record, packs the progress, and lets the row that
// KindOf finds in KINDS decide between the setting's own text and a function of describe. Those
// functions share one signature so that they fit the table, and they only read game state. A name
// that can't be looked up leaves a gap in the sentence, or shows the scene's key, rather than
// failing.
std::string SceneName(const Game& game, std::string_view scene) {
  const SceneSetting* setting = game.Get<Scene>().GetSceneSetting(scene);
  return setting ? setting->scenedesc : std::string(scene);
}

// A star has no name of its own in its setting: the name is that of the NPC it points to. If
// either lookup fails the result is empty.
std::string StarName(const Game& game, int starId) {
  const core::StarSetting* star = game.core.Get<core::Star>().GetStarSetting(starId);
  const core::NpcSetting* npc = star ? game.core.Get<core::Npc>().GetNpcSetting(star->npcid) : nullptr;
  return npc ? npc->name : "";
}

namespace describe {
namespace {

constexpr char FINISH_ANY_JOB[] = "参与一次影视拍摄";
constexpr char FINISH_ANY_PARTY[] = "出席一次派对";

// Empty for an unknown costume, which leaves the sentence around it standing without the name.
std::string CostumeName(const Game& game, int costumeId) {
  const core::CostumeSetting* costume = game.core.Get<core::Avatar>().GetCostumeSetting(costumeId);
  return costume ? costume->name : "";
}

std::string JobText(const Game& game, int jobId) { return game.Get<Job>().GetJobName(jobId); }

// Counts up to the goal while the sub-task is open, and is the goal once it is done.
int Counted(const core::SubTaskSetting& setting, const SubTaskProgress& progress) {
  // With a goal of 5, an open sub-task without a count gives 0, a count of 7 gives 5, and no open
  // sub-task gives 5. The cap keeps a line from reading 7/5.
  const int goal = setting.As<int>();
  return progress.open ? std::min(progress.open->count.value_or(0), goal) : goal;
}

// Takes the stars from the task's record and not from the open sub-task, so unlike Counted it
// doesn't jump to the goal when nothing is open. 12 stars towards 10 show as 10.
int GatheredStars(const SubTaskProgress& progress, int goal) { return std::min(progress.jobStars, goal); }

std::string LevelUp(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  return Format("提升角色等级至%d级", setting.As<int>());
}

std::string GetCostume(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  return Format("获得%s", CostumeName(game, setting.As<int>()));
}

std::string GetMoney(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  return Format("努力工作，赚够%d的现金", setting.As<int>());
}

// The goal is the id of a rank, and the text shows that rank's name, or nothing in its place if
// the id has no setting.
std::string GetRank(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  const core::RankSetting* rank = game.core.Get<core::Player>().GetRankSetting(setting.As<int>());
  return Format("拓展新的社交圈，提示名望至%s级", rank ? rank->name : "");
}

std::string GetCloth(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  return Format("放手购物，拥有%d件衣服", setting.As<int>());
}

std::string DialogNpc(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  const core::TaskNpcPos& npc = setting.As<core::DialogGoal>().npcpos;
  // The figure in the scene is asked first, so the text shows the name it goes by there; the NPC's
  // setting fills in when no such figure is present.
  const auto figure = game.Get<Scene>().GetNpc(npc.npcid);
  const core::NpcSetting* row = game.core.Get<core::Npc>().GetNpcSetting(npc.npcid);
  return Format("去%s找%s了解情况", SceneName(game, npc.scene), figure ? figure->sName : row ? row->name : "");
}

std::string FinishJob(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  const int jobId = setting.As<int>();
  // Job 0 stands for any job and has no name to look up.
  return jobId == 0 ? FINISH_ANY_JOB : Format("参与%s的拍摄", JobText(game, jobId));
}

std::string StarFinishJob(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  const core::JobGoal& goal = setting.As<core::JobGoal>();
  // A zero id leaves the star or the job open. Both zero has to be tested first: the next test
  // would also accept it and then ask for the name of job 0.
  if (goal.starid == 0 && goal.jobid == 0) return "邀请明星参与一次影视拍摄";
  if (goal.starid == 0) return Format("邀请明星参与%s的拍摄", JobText(game, goal.jobid));
  if (goal.jobid == 0) return Format("邀请%s参与一次影视拍摄", StarName(game, goal.starid));
  return Format("邀请%s参与%s的拍摄", StarName(game, goal.starid), JobText(game, goal.jobid));
}

std::string JobStar(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  const core::JobGoal& goal = setting.As<core::JobGoal>();
  // The stars are in the goal's star field here, while the texts for a job with a star read
  // jobstar.
  return Format("参与%s的拍摄并达成%d星", JobText(game, goal.jobid), goal.star);
}

std::string StarJob(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  const core::JobGoal& goal = setting.As<core::JobGoal>();
  // Same order of cases as in StarFinishJob, for the same reason, with the required stars added to
  // each.
  if (goal.starid == 0 && goal.jobid == 0) return Format("邀请明星参与影视拍摄达成%d星", goal.jobstar);
  if (goal.starid == 0) return Format("邀请明星拍摄%s达成%d星", JobText(game, goal.jobid), goal.jobstar);
  if (goal.jobid == 0) return Format("邀请%s参与影视拍摄达成%d星", StarName(game, goal.starid), goal.jobstar);
  return Format("邀请%s拍摄%s达成%d星", StarName(game, goal.starid), JobText(game, goal.jobid), goal.jobstar);
}

std::string JobStarTotal(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress& progress) {
  const core::JobGoal& goal = setting.As<core::JobGoal>();
  // The goal appears twice, once in the sentence and once as the end of the count; the count is
  // capped by GatheredStars.
  return Format("拍摄%s获得%d星 (%d/%d)", JobText(game, goal.jobid), goal.star, GatheredStars(progress, goal.star),
                goal.star);
}

std::string StarJobTotal(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress& progress) {
  const core::JobGoal& goal = setting.As<core::JobGoal>();
  // Worked out once for all four cases, against jobstar. With 4 stars gathered towards 10 each of
  // them ends in (4/10).
  const int stars = GatheredStars(progress, goal.jobstar);
  if (goal.starid == 0 && goal.jobid == 0) {
    return Format("邀请明星参与影视拍摄达成%d星(%d/%d)", goal.jobstar, stars, goal.jobstar);
  }
  if (goal.starid == 0) {
    return Format("邀请明星拍摄%s达成%d星(%d/%d)", JobText(game, goal.jobid), goal.jobstar, stars, goal.jobstar);
  }
  if (goal.jobid == 0) {
    return Format("邀请%s参与影视拍摄达成%d星(%d/%d)", StarName(game, goal.starid), goal.jobstar, stars, goal.jobstar);
  }
  return Format("邀请%s拍摄%s获得%d星(%d/%d)", StarName(game, goal.starid), JobText(game, goal.jobid), goal.jobstar,
                stars, goal.jobstar);
}

std::string StarDate(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  const core::DateGoal& goal = setting.As<core::DateGoal>();
  // Star 0 means any star and gets a general word instead of a name.
  const std::string who = goal.starid == 0 ? "明星朋友" : StarName(game, goal.starid);
  // Both lines use one pattern and fill different gaps. Without a required rating the text asks
  // for one date; with datestar 3 and starid 0 it becomes 与明星朋友完成约会并达成3星.
  if (goal.datestar == 0) return Format("与%s完成%s约会%s", who, "一次", "");
  return Format("与%s完成%s约会%s", who, "", Text("并达成", goal.datestar, "星"));
}

std::string FinishParty(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  const int partyId = setting.As<int>();
  // Party 0 stands for any party, as job 0 does for jobs.
  return partyId == 0 ? FINISH_ANY_PARTY : Format("出席%s活动", game.Get<Party>().GetPartyDesc(partyId));
}

std::string GotoScene(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  // The goal of this type is the scene's key, a string and not a number; As must be asked for the
  // type that the goal holds.
  return Format("前往%s", SceneName(game, setting.As<std::string>()));
}

std::string ReadScript(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  return Format("前往%s，熟读桌上的台词剧本", SceneName(game, setting.As<std::string>()));
}

std::string WearCostume(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  return Format("穿戴上%s", CostumeName(game, setting.As<int>()));
}

std::string Guide(const Game&, const core::SubTaskSetting&, const SubTaskProgress&) { return "完成指定的新手引导任务"; }

std::string MakeFriend(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  return Format("拥有%d个好友，成为社交达人", setting.As<int>());
}

std::string UploadPhoto(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  return Format("上传%d张照片，展示自己的魅力", setting.As<int>());
}

std::string Married(const Game&, const core::SubTaskSetting&, const SubTaskProgress&) { return "完成婚礼"; }

std::string EstimateStar(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  const core::ShootGoal& goal = setting.As<core::ShootGoal>();
  // The theme may be unknown, in which case the sentence goes on without its name.
  const EstimateDesc* theme = game.Get<Estimate>().GetEstimateDesc(goal.estimateid);
  return Format("参与%s的拍摄并达成%d星", theme ? theme->desc : "", goal.star);
}

std::string Estimate(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress& progress) {
  return Format("找viz完成%d次杂志封面拍摄(%d/%d)", setting.As<int>(), Counted(setting, progress), setting.As<int>());
}

std::string OrderJob(const Game&, const core::SubTaskSetting&, const SubTaskProgress&) { return "预约工作"; }

std::string Share(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  // The count is the task core's share count for the present time, not the sub-task's own
  // progress, and it is not capped here, so it can differ from what Counted would give.
  return Format("分享游戏给小伙伴，一起来玩吧(%d/%d)", game.core.Get<core::Task>().GetTaskShareCount(game.Now()),
                setting.As<int>());
}

std::string TouchPop(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress& progress) {
  // The goal is the number of bubble rows in the setting, so adding a row there raises it too.
  // With 6 rows and no open sub-task the line reads 6/6.
  const int rows = static_cast<int>(setting.pop.size());
  const int cleared = progress.open ? progress.open->count.value_or(0) : rows;
  return Format("%s(%d/%d)", setting.desc, cleared, rows);
}

std::string MateFavor(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  // The stored goal is one above the hearts shown: a goal of 6 reads as 5.
  return Format("和配偶好感度达到%d心", setting.As<int>() - 1);
}

std::string Lesson(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  // Progress lives in the running lesson and not in the sub-task. With no lesson running the count
  // shows as full.
  const core::RunningLesson* lesson = game.core.Get<core::Baby>().GetCurrentLesson();
  return Format("%s(%d/%d)", setting.desc, lesson ? lesson->nCount : core::BABY_LESSION_POP_COUNT,
                core::BABY_LESSION_POP_COUNT);
}

std::string JoinGuild(const Game&, const core::SubTaskSetting&, const SubTaskProgress&) {
  return "加入或者创建偶像学院";
}

std::string Disney(const Game& game, const core::SubTaskSetting& setting, const SubTaskProgress&) {
  // Ten bubbles for each unit of the goal: a goal of 3 gives 30. The hits come from the running
  // outing, and without one the line reads 30/30.
  const int target = setting.As<int>() * 10;
  const core::RunningOuting* outing = game.core.Get<core::Me>().GetDisneyCurInfo();
  return Format("%s(%d/%d)", setting.desc, outing ? outing->nHitPopCount : target, target);
}

std::string PlantFlower(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress& progress) {
  return Format("在上海的家花房中种植%d次鲜花(%d/%d)", setting.As<int>(), Counted(setting, progress),
                setting.As<int>());
}

std::string HarvestFlower(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress& progress) {
  return Format("在上海的家花房中摘%d次鲜花(%d/%d)", setting.As<int>(), Counted(setting, progress), setting.As<int>());
}

std::string Interview(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress& progress) {
  return Format("完成%d次学院星访谈(%d/%d)", setting.As<int>(), Counted(setting, progress), setting.As<int>());
}

std::string LuckyCat(const Game&, const core::SubTaskSetting& setting, const SubTaskProgress& progress) {
  return Format("完成%d次招财猫(%d/%d)", setting.As<int>(), Counted(setting, progress), setting.As<int>());
}

}  // namespace
}  // namespace describe

namespace {

using enum core::SubTaskType;

// One row for each type: its text function, whether that text holds a count that must stay live,
// and its guidance step. KindOf searches by type, so the order is free, but a second row for a
// type would never be found. A null text function leaves the setting's own text as the only
// source, and SecondBaby has no guidance step either, so code that uses these pointers must test
// them. Estimate is written out in full because a class of this namespace has the same name.
constexpr std::array KINDS{
    SubTaskKind{LevelUp, describe::LevelUp, false, Guidance::GuideNotOpenYet},
    SubTaskKind{GetCostume, describe::GetCostume, false, Guidance::GuideNotOpenYet},
    SubTaskKind{GetMoney, describe::GetMoney, false, Guidance::GuideNotOpenYet},
    SubTaskKind{GetRank, describe::GetRank, false, Guidance::GuideNotOpenYet},
    SubTaskKind{GetCloth, describe::GetCloth, false, Guidance::GuideNotOpenYet},
    SubTaskKind{FinishJob, describe::FinishJob, false, Guidance::GuideFinishJob},
    SubTaskKind{FinishParty, describe::FinishParty, false, Guidance::GuideFinishParty},
    SubTaskKind{WearCostume, describe::WearCostume, false, Guidance::GuideNotOpenYet},
    SubTaskKind{core::SubTaskType::Guide, describe::Guide, false, Guidance::GuideNotOpenYet},
    SubTaskKind{MakeFriend, describe::MakeFriend, false, Guidance::GuideNotOpenYet},
    SubTaskKind{UploadPhoto, describe::UploadPhoto, false, Guidance::GuideNotOpenYet},
    SubTaskKind{core::SubTaskType::Estimate, describe::Estimate, false, Guidance::GuideEstimateStar},
    SubTaskKind{OrderJob, describe::OrderJob, false, Guidance::GuideOrderJob},
    SubTaskKind{core::SubTaskType::Share, describe::Share, false, Guidance::GuideNotOpenYet},
    SubTaskKind{MateFavor, describe::MateFavor, false, Guidance::GuideNotOpenYet},
    SubTaskKind{Disney, describe::Disney, true, Guidance::GuideNotOpenYet},
    SubTaskKind{HarvestFlower, describe::HarvestFlower, false, Guidance::GuideNotOpenYet},
    SubTaskKind{PlantFlower, describe::PlantFlower, false, Guidance::GuideNotOpenYet},
    SubTaskKind{Interview, describe::Interview, false, Guidance::GuideInterview},
    SubTaskKind{LuckyCat, describe::LuckyCat, false, Guidance::GuideLuckyCat},
    SubTaskKind{GotoScene, describe::GotoScene, false, Guidance::GuideNotOpenYet},
    SubTaskKind{ReadScript, describe::ReadScript, false, Guidance::GuideNotOpenYet},
    SubTaskKind{StarFinishJob, describe::StarFinishJob, false, Guidance::GuideNotOpenYet},
    SubTaskKind{JobStar, describe::JobStar, false, Guidance::GuideJobStar},
    SubTaskKind{StarJob, describe::StarJob, false, Guidance::GuideNotOpenYet},
    SubTaskKind{JobStarTotal, describe::JobStarTotal, false, Guidance::GuideJobStar},
    SubTaskKind{StarJobTotal, describe::StarJobTotal, false, Guidance::GuideJobStar},
    SubTaskKind{DialogNpc, describe::DialogNpc, false, Guidance::GuideDialogNpc},
    SubTaskKind{StarDate, describe::StarDate, false, Guidance::GuideStarDate},
    SubTaskKind{core::SubTaskType::Married, describe::Married, false, Guidance::GuideNotOpenYet},
    SubTaskKind{EstimateStar, describe::EstimateStar, false, Guidance::GuideEstimateStar},
    SubTaskKind{TouchPop, describe::TouchPop, true, Guidance::GuideTouchPop},
    SubTaskKind{PushMessage, nullptr, false, Guidance::GuidePushMessage},
    SubTaskKind{Lesson, describe::Lesson, true, Guidance::GuideNotOpenYet},
    SubTaskKind{JoinGuild, describe::JoinGuild, false, Guidance::GuideNotOpenYet},
    SubTaskKind{SecondBaby, nullptr, false, nullptr},
};

}  // namespace

const SubTaskKind& KindOf(core::SubTaskType type) {
  const auto* kind = std::ranges::find(KINDS, type, &SubTaskKind::type);
  // Has to come before the row is used, since the end of the table can't be read. A new type
  // therefore needs a row in KINDS before a setting may use it.
  Ensure(kind != KINDS.end(), "a sub-task kind without a row");
  return *kind;
}

std::string Task::GetSubTaskDesc(int taskId, int subTaskId) const {
  const core::SubTaskSetting* setting = core.Get<core::Task>().GetSubTaskSetting(taskId, subTaskId);
  // An unknown sub-task gives an empty line instead of reaching KindOf.
  if (!setting) return {};
  const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(taskId);
  // The open sub-task is null when the task has no record, is not active or doesn't have this
  // sub-task open. Counted and TouchPop read null as done and show the full goal. The job stars
  // are passed on even then, or 0 without a record.
  const SubTaskProgress progress{taskId, record && record->bActive ? record->FindOpen(subTaskId) : nullptr,
                                 record ? record->nJobStar : 0};
  const SubTaskKind& kind = KindOf(setting->type);
  // The setting's own text wins unless it is empty or the type needs a live count; the functions
  // of those types put that text in front of the count themselves. A type without a function falls
  // through to its text, even an empty one.
  if (kind.describe && (setting->desc.empty() || kind.liveProgress)) return kind.describe(game, *setting, progress);
  if (setting->type != core::SubTaskType::StarJobTotal) return setting->desc;
  const int goal = setting->As<core::JobGoal>().jobstar;
  // Own text for this type still needs the stars gathered so far, which the setting can't know. 12
  // stars towards 10 add (10/10).
  return Format("%s(%d/%d)", setting->desc, std::min(progress.jobStars, goal), goal);
}

std::string Task::GetTimeText(Number seconds) {
  // The extra minute keeps a short wait from reading as zero: 0 and 59 seconds both give 1 minute,
  // and exactly 60 seconds give 2.
  const int minutes = FloorToInt(seconds / 60) + 1;
  if (minutes < 60) return Text(minutes, "分钟");
  const int hours = minutes / 60;
  const int rest = minutes % 60;
  // A full hour drops the minutes: 3540 seconds make 60 minutes and read as 1小时, while 5400 make
  // 91 and read as 1小时31分钟.
  return rest == 0 ? Text(hours, "小时") : Text(hours, "小时", rest, "分钟");
}

}  // namespace perlan::client
