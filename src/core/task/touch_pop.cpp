/*
 * Runs the touch bubbles of a sub-task. c2sStartTouchPop ties the open sub-task to the current
 * scene and lays out round 1; from then on GetRunningTouchPop finds it by that scene, and
 * c2sDoTouchPop handles one tap at a time. A bubble's price is due at its first tap and its reward
 * at its last, and an emptied round makes way for the next. All progress lives in the
 * SubTaskRecord.
 */
#include "core/achievement/constants.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/task/task.h"

namespace perlan::core {
namespace {

constexpr Number ENERGY_PER_TAP = 1;
constexpr Number CASH_PER_TAP = 1;

// Without groups all the bubbles make one round.
void BeginRound(SubTaskRecord& open, const SubTaskSetting& setting, int round) {
  const std::vector<int>* group = Nth(setting.group, round);
  open.nGroup = round;
  open.tbPop.clear();
  // Each entry starts at 0 taps out of hit_num. A group may name only ids found in `pop`, because
  // at() throws for others.
  for (const int popId : group ? *group : Keys(setting.pop)) open.tbPop[popId] = {0, setting.pop.at(popId).hit_num};
}

}  // namespace

std::optional<SubTaskRef> Task::GetRunningTouchPop() const {
  for (const int taskId : state().activeTasks) {
    const std::vector<SubTaskRecord>& subTasks = core().Get<Me>().GetTaskInfo(taskId)->tbSubTask;
    // Only the current scene counts: bubbles begun elsewhere keep their progress but can't be
    // tapped until the player returns.
    if (const auto* open = FindBy(subTasks, &SubTaskRecord::scene, core().Get<Me>().GetCurrentScene()))
      return SubTaskRef{taskId, open->id};
  }
  return std::nullopt;
}

bool Task::c2sStartTouchPop(const SubTaskRef& ref) {
  SubTaskRecord* open = FindOpen(ref.task, ref.subTask);
  const SubTaskSetting* setting = open ? GetSubTaskSetting(ref.task, ref.subTask) : nullptr;
  if (!setting || setting->type != SubTaskType::TouchPop) return false;
  if (setting->As<TouchPopGoal>().scene != core().Get<Me>().GetCurrentScene()) return false;
  // One set of bubbles per scene, which also stops a second start from resetting progress. The
  // sub-task before must be closed: 3 can't start while 2 is open.
  if (GetRunningTouchPop() || FindOpen(ref.task, ref.subTask - 1)) return false;

  open->scene = core().Get<Me>().GetCurrentScene();
  BeginRound(*open, *setting, 1);
  return true;
}

bool Task::c2sDoTouchPop(TimeStamp now, int popId) {
  const std::optional<SubTaskRef> running = GetRunningTouchPop();
  const SubTaskSetting* setting = running ? GetSubTaskSetting(running->task, running->subTask) : nullptr;
  if (!setting) return false;
  SubTaskRecord& open = *FindOpen(running->task, running->subTask);
  TouchPopStatus* status = Find(open.tbPop, popId);
  const TouchPopSetting* bubble = Find(setting->pop, popId);
  if (!status || !bubble) return false;
  // Tested before the payment, so that a tap refused for lack of energy costs no money.
  if (!setting->energyfree && core().Get<Me>().GetBaseAttrib().nEnergy < ENERGY_PER_TAP) return false;
  if (status->nHitNum == 0 && !PayForBubble(running->task, *bubble, now)) return false;

  if (!setting->energyfree) core().Get<Me>().CostEnergy(ENERGY_PER_TAP, now);
  core().Get<Me>().DropReward(PLAYER_DROP_MONEY1, CASH_PER_TAP);
  // With nHitMax 3, taps 1 and 2 end here and the third goes on to pop the bubble.
  if (++status->nHitNum < status->nHitMax) return true;

  GrantBubble(running->task, *bubble, status->nHitMax);
  open.count = open.count.value_or(0) + 1;
  // Erasing destroys what `status` points to, so nHitMax had to be used before this.
  open.tbPop.erase(popId);
  const int round = open.nGroup.value_or(1);
  // With two groups, round 1 leads to round 2, and 2 < 2 then ends it. Without groups the count is
  // 0 and no second round follows.
  if (open.tbPop.empty() && round < Count(setting->group)) BeginRound(open, *setting, round + 1);
  return true;
}

bool Task::PayForBubble(int taskId, const TouchPopSetting& bubble, TimeStamp now) {
  const std::optional<Spent> spent =
      core().Get<Me>().CostMoney(bubble.cost_money1.value_or(0), bubble.cost_money2.value_or(0), now);
  if (!spent) return false;
  core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  // A free bubble leaves no entry, but a price that is set to 0 does.
  if (bubble.cost_money1 || bubble.cost_money2) LogCost(taskId, *spent, {});
  return true;
}

void Task::GrantBubble(int taskId, const TouchPopSetting& bubble, int taps) {
  Me& me = core().Get<Me>();
  if (bubble.drop_item) me.DropReward(PLAYER_DROP_ITEM, *bubble.drop_item, bubble.drop_item_count.value_or(0));
  me.DropReward(PLAYER_DROP_ENERGY, bubble.drop_energy);
  me.DropReward(PLAYER_DROP_MONEY1, bubble.drop_money1);
  me.DropReward(PLAYER_DROP_MONEY2, bubble.drop_money2.value_or(0));
  me.DropReward(PLAYER_DROP_FAME, bubble.drop_fame);
  me.DropReward(PLAYER_DROP_EXP, bubble.drop_exp);
  me.AddAchieve(ACHIEVE_POP, bubble.achievement, 1);
  // The tap money was already paid tap by tap and is only added to the entry: a drop of 50 after 3
  // taps is logged as 53, though just 50 is granted here.
  core().RecordLog("task_reward", {{"task", taskId},
                                   {"money1", bubble.drop_money1 + taps * CASH_PER_TAP},
                                   {"money2", bubble.drop_money2},
                                   {"item_id", bubble.drop_item},
                                   {"item_count", bubble.drop_item_count}});
}

}  // namespace perlan::core
