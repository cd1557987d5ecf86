/*
 * Takes the player through the conversation of an open DialogNpc sub-task, one answer at a time.
 * Each answer is looked up in the current talk step, held back by the step's wait, paid for, and
 * only then applied: properties change, the conversation moves on and the rewards are given. The
 * sub-task's record carries the state between calls, with dialog as the position and time as the
 * start of a wait. Costs and the larger rewards are written to the log.
 */
#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/star/star.h"
#include "core/task/task.h"

namespace perlan::core {
namespace {

// The answer that sets it opens the third wedding place.
constexpr std::string_view PROVENCE_PROPERTY = "unlock_provence";

// Without an item the record is empty, so the log entry gets no item fields at all.
Record ItemFields(std::optional<int> itemId, int count) {
  return itemId ? Record{{"item_id", itemId}, {"item_count", count}} : Record();
}

}  // namespace

// Null unless the sub-task is still open, has a dialog position and is of type DialogNpc. The type
// check must come before As<DialogGoal>, which fits only that kind of goal.
const TalkStep* Task::GetTalkStep(int taskId, int subTaskId) const {
  const TaskRecord* task = core().Get<Me>().GetTaskInfo(taskId);
  const SubTaskRecord* open = task ? task->FindOpen(subTaskId) : nullptr;
  const SubTaskSetting* setting = open && open->dialog ? GetSubTaskSetting(taskId, subTaskId) : nullptr;
  if (!setting || setting->type != SubTaskType::DialogNpc) return nullptr;
  return FindTalkStep(setting->As<DialogGoal>().talkstep, *open->dialog);
}

std::string Task::GetTalkMessage(const TalkStep& step) const {
  return ReplaceAll(step.talkmsg, "#PLAYER1#", core().Get<Me>().GetPlayerName());
}

// An answer that skips the wait is priced by the time and the step's delay, and its own costmoney2
// is then ignored. Without a delay, or without speedup, costmoney2 is the price.
Number Task::GetAnswerMoney2(const TalkStep& step, const TalkAnswer& answer, std::optional<TimeStamp> waitStart,
                             TimeStamp now) const {
  return step.delaytime && answer.speedup ? CalcTaskMoney2OfTime(now, waitStart, *step.delaytime) : answer.costmoney2;
}

// On a step with a delay, the first answer without speedup only starts the clock: it returns true
// but neither pays nor moves on. The same answer must be sent again later. With a delay of 60 and
// a start at 1000, it is refused at 1059 and goes through at 1060.
bool Task::c2sDialogTask(TimeStamp now, const DialogChoice& choice) {
  const TalkStep* step = GetTalkStep(choice.task, choice.subTask);
  const TalkAnswer* answer = step ? Nth(step->answer, choice.answer) : nullptr;
  if (!answer) return false;

  SubTaskRecord& open = *FindOpen(choice.task, choice.subTask);
  if (step->delaytime && !answer->speedup) {
    if (!open.time) {
      open.time = now;
      return true;
    }
    if (Time::CalcTimeStampDiff(now, *open.time) < *step->delaytime) return false;
  }
  // This is the last point that can refuse. Everything below changes state and must not run
  // unpaid.
  if (!PayForAnswer(choice.task, *answer, GetAnswerMoney2(*step, *answer, open.time, now), now)) return false;

  ChangeProperties(answer->properties, now);
  if (Contains(answer->properties.set, PROVENCE_PROPERTY)) core().Get<Me>().SetWeddingProvence();
  const auto& dialog = GetSubTaskSetting(choice.task, choice.subTask)->As<DialogGoal>();
  // Answers count from 1 in the request and from 0 here, so answer 1 is passed as 0.
  open.dialog = AfterAnswer(dialog.talkstep, *open.dialog, choice.answer - 1);
  // Otherwise the next step with a delay would count its wait from this one's start.
  open.time.reset();
  GrantAnswer(choice.task, *answer, dialog.npcpos.npcid);
  return true;
}

// Energy and item are checked before CostMoney, because once the money is taken nothing may refuse
// any more. The other costs are then removed without a further check.
bool Task::PayForAnswer(int taskId, const TalkAnswer& answer, Number diamonds, TimeStamp now) {
  if (core().Get<Me>().GetBaseAttrib().nEnergy < answer.constenergy) return false;
  if (answer.costitem && core().Get<Me>().GetItemCount(*answer.costitem) < answer.costitem_count) return false;
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(answer.costmoney1, diamonds, now);
  if (!spent) return false;

  core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  core().Get<Me>().CostEnergy(answer.constenergy, now);
  if (answer.costitem) core().Get<Me>().RemoveItem(*answer.costitem, answer.costitem_count);
  // An answer that took neither money nor an item leaves no log entry, even if it cost energy.
  if (*spent != Spent{} || answer.costitem) LogCost(taskId, *spent, ItemFields(answer.costitem, answer.costitem_count));
  return true;
}

void Task::LogCost(int taskId, const Spent& spent, Record entry) const {
  entry.Merge({{"task", taskId}, {"money1", spent.money1}, {"money2", spent.money2}, {"money3", spent.money3}});
  core().RecordLog("task_cost", std::move(entry));
}

void Task::GrantAnswer(int taskId, const TalkAnswer& answer, int npcId) {
  Me& me = core().Get<Me>();
  if (answer.rewarditem) me.DropReward(PLAYER_DROP_ITEM, *answer.rewarditem, answer.rewarditem_count);
  me.DropReward(PLAYER_DROP_EXP, answer.exp);
  me.DropReward(PLAYER_DROP_MONEY1, answer.rewardmoney1);
  me.DropReward(PLAYER_DROP_MONEY2, answer.rewardmoney2);
  me.DropReward(PLAYER_DROP_ENERGY, answer.rewardenergy);
  me.DropReward(PLAYER_DROP_FAME, answer.rewardfame);
  // Favor goes to the star behind this NPC. For an NPC that is no star, rewardfavor is dropped.
  if (const StarSetting* star = core().Get<Star>().GetStarSettingByNpc(npcId))
    me.DropReward(PLAYER_DROP_FAVOR, star->id, answer.rewardfavor);

  // Only money and items are logged. An answer that gives just experience, energy, fame or favor
  // ends here.
  if (answer.rewardmoney1 <= 0 && answer.rewardmoney2 <= 0 && !answer.rewarditem) return;
  Record entry = ItemFields(answer.rewarditem, answer.rewarditem_count);
  entry.Merge({{"task", taskId}, {"money1", answer.rewardmoney1}, {"money2", answer.rewardmoney2}});
  core().RecordLog("task_reward", std::move(entry));
}

}  // namespace perlan::core
