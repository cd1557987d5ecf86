/*
 * Decides whether the current player may take a task now. CanAcceptTask first holds the task's own
 * record against its kind, then lets Applicant check the conditions, and looks at the scene last.
 * A failure in the first two steps gives the default answer, while a wrong scene only clears the
 * acceptance and leaves the prompt flag as it is.
 */
#include "core/baby/record.h"
#include "core/estimate/record.h"
#include "core/home/home.h"
#include "core/item/item.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"
#include "core/star/record.h"
#include "core/task/task.h"

namespace perlan::core {
namespace {

// The current player, held against one task's condition.
class Applicant {
 public:
  // Keeps references to the view and to Me, so an Applicant must not outlive the call that makes
  // it.
  Applicant(const View& core, TimeStamp now) : core_(core), me_(core.Get<Me>()), now_(now) {}

  // A condition that the task doesn't state passes, and the first one that fails ends the check. A
  // married condition of false asks for a player without a spouse, which is not the same as
  // leaving it out.
  bool MeetsAllButTheScene(const TaskCondition& wanted) const {
    const BaseAttrib& base = me_.GetBaseAttrib();
    return base.nRank >= wanted.rank.value_or(0) && (!wanted.levelrange || wanted.levelrange->Holds(base.nLevel)) &&
           Meets(wanted.dependtask) && Meets(wanted.babylevelrange) && Meets(wanted.babyclose) &&
           Meets(wanted.timerange) && Meets(wanted.starfavor) && Meets(wanted.estimate) && Meets(wanted.homedecorate) &&
           (!wanted.married || *wanted.married == me_.GetMarriedStar().has_value()) &&
           (!wanted.accept_property || me_.JudgeTaskProperty(*wanted.accept_property)) &&
           (!wanted.reject_property || !me_.JudgeTaskProperty(*wanted.reject_property)) && OwnsAll(wanted.costume) &&
           // An item that was used up still has its entry.
           (!wanted.item || core_.Get<Item>().GetItemInfo(*wanted.item)) &&
           (!wanted.dayofweek || Contains(*wanted.dayofweek, Time::GetDayOfWeek(now_)));
  }

 private:
  template <class Part>
  bool Meets(const std::optional<Part>& part) const {
    // Unwraps an optional part and hands it to the overload for its type, so a new kind of
    // condition needs only its own Meets.
    return !part || Meets(*part);
  }

  bool Meets(const std::vector<TaskDependency>& dependencies) const {
    return !FindIf(dependencies, [this](const TaskDependency& dependency) { return !Meets(dependency); });
  }

  // It is enough that the other task's sub-tasks are done; its reward may still wait.
  bool Meets(const TaskDependency& dependency) const {
    // A task that was never taken fails here. One finished earlier passes by its count, even while
    // it is being done again.
    const TaskRecord* other = me_.GetTaskInfo(dependency.taskid);
    if (!other || (other->nCount == 0 && !other->IsDone())) return false;
    if (dependency.nextday && !IsNewDay(other->tbLastTime, now_, Resets::OnLaterDay)) return false;
    // The wait must be exceeded: with nextsecond 60, a difference of 60 still fails and 61 passes.
    return !dependency.nextsecond || Time::CalcTimeStampDiff(now_, other->tbLastTime) > *dependency.nextsecond;
  }

  bool Meets(const TaskCondition::BabyLevelRange& range) const {
    const std::optional<int> level = me_.GetLargerBabyLevel(range.sex);
    // The sex narrows only the level; the count is of all babies and must match exactly, so a
    // babycount of 1 fails with two.
    return level && range.Holds(*level) && (!range.babycount || *range.babycount == me_.GetBabyCount());
  }

  bool Meets(const TaskCondition::BabyClose& closeness) const {
    const BabyAttrib* child = me_.GetBabyBaseAttrib(closeness.sex);
    return child && child->nClose >= closeness.close_count;
  }

  bool Meets(const TaskCondition::TimeRange& range) const {
    // Both ends belong to the range.
    return now_ >= Time::MakeTime(core_.calendar, range.begin) && now_ <= Time::MakeTime(core_.calendar, range.end);
  }

  bool Meets(const TaskCondition::StarFavor& favor) const {
    const StarStatus* star = me_.GetStarStatus(favor.starid);
    // Pairs compare the level first and the favour only on a tie. If level 3 with 50 is wanted,
    // level 4 with 0 passes and level 3 with 49 fails.
    return star && std::pair(star->nFavorLevel, star->nFavor) >= std::pair(favor.favorlevel, favor.favor);
  }

  bool Meets(const TaskCondition::ShootGrade& grade) const {
    const EstimateHistory* shoot = me_.GetEstimateHistory(grade.id);
    return shoot && shoot->nMaxStar >= grade.star;
  }

  bool Meets(const TaskCondition::HomeDecorate& decoration) const {
    Number points = 0;
    for (const int homeId : core_.Get<Home>().GetRelationList(decoration.homeid)) {
      const HomeInfo* home = me_.GetHomeInfo(homeId);
      // Each related home must be owned, even if the others have points enough. For a wanted 100,
      // homes with 60 and 40 pass together.
      if (!home) return false;
      points += home->nDecorate;
    }
    return points >= decoration.decoratelevel;
  }

  bool OwnsAll(const std::vector<int>& costumes) const {
    return !FindIf(costumes, [this](int id) { return !me_.GetCostumeStatus(id) && !me_.GetBabyCostumeStatus(id); });
  }

  const View& core_;
  const Me& me_;
  TimeStamp now_;
};

// The order matters: a once-only task returns before the day is looked at, so no new day reopens
// it. For a daily cap, a new day counts before the old nCount can refuse. Otherwise, a repeatable
// task with a count of 3 is open at nCount 2 and closed at 3.
bool CanBeDoneAgain(const TaskSetting& task, const TaskRecord& record, TimeStamp now) {
  if (record.bActive) return false;
  if (task.tasktype == TASK_KIND_ONCE) return record.nCount == 0;
  if (task.HasDailyCap() && IsNewDay(record.tbLastTime, now, Resets::OnOtherDay)) return true;
  return task.tasktype != TASK_KIND_REPEATABLE || record.nCount < task.repeattype.count;
}

}  // namespace

TaskAcceptance Task::CanAcceptTask(int taskId, TimeStamp now) const {
  const TaskSetting* task = catalog_.FindTask(taskId);
  const TaskRecord* record = core().Get<Me>().GetTaskInfo(taskId);
  if (!task || (record && !CanBeDoneAgain(*task, *record, now))) return {};

  const TaskCondition& wanted = task->condition;
  if (!Applicant(core(), now).MeetsAllButTheScene(wanted)) return {};
  const std::string& scene = core().Get<Me>().GetCurrentScene();
  // The prompt flag doesn't depend on the scene, so a task can be refused here and still be
  // prompted.
  return {.accepted = wanted.forbid_scene != scene && (!wanted.scene || wanted.scene == scene),
          .prompt = !wanted.timerange && !wanted.married && !wanted.dayofweek};
}

}  // namespace perlan::core
