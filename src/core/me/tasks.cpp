/*
 * Reads the player's task record and runs the queue of task shops. Setting a story flag passes it
 * on to CheckTaskUnlockGoods, which uses up a flag that belongs to a shop and queues that shop
 * behind those still active. A stored bActive grows stale as time passes, so it is refreshed
 * before queueing, and GetCurTaskGoods judges by the time it is given instead of the mark alone.
 */
#include "core/rules.h"
#include "core/shared/daily_count.h"
#include "core/task/task.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

// One whose start is still to come counts as open too.
bool IsOpen(const Task& task, const TaskGoodsRecord& shop, TimeStamp now) {
  const TaskGoods* row = task.GetTaskGoodsSetting(shop.nId);
  // The end is exclusive: with a duration of 600, a shop is open at 599 seconds after its start
  // and closed at 600. Since bActive is required too, a shop once marked closed can't open again
  // through this test.
  return shop.bActive && row && Time::CalcTimeStampDiff(now, shop.tbStartTime) < row->duration &&
         shop.tbGoodsList.size() < row->goods.size();
}

}  // namespace

std::vector<int> MeTasks::GetActiveTaskList() const {
  const std::set<int>& active = player().task->activeTasks;
  return {active.begin(), active.end()};
}

const std::set<int>& MeTasks::GetActiveTaskSet() const { return player().task->activeTasks; }

std::vector<int> MeTasks::GetDoneTaskList() const {
  std::vector<int> done;
  for (const auto& [id, task] : player().task->tbTaskList) {
    if (!task.bActive) done.push_back(id);
  }
  return done;
}

const TaskRecord* MeTasks::GetTaskInfo(int taskId) const { return Find(player().task->tbTaskList, taskId); }

std::optional<bool> MeTasks::GetTaskStatus(int taskId) const {
  const TaskRecord* task = GetTaskInfo(taskId);
  return task ? std::optional(!task->bActive) : std::nullopt;
}

std::optional<int> MeTasks::GetLastTask() const { return player().task->nLastTaskId; }

std::optional<TimeStamp> MeTasks::JudgeTaskProperty(std::string_view name) const {
  const TimeStamp* time = Find(player().task->tbTaskProperty, name);
  return time ? std::optional(*time) : std::nullopt;
}

void MeTasks::SetTaskProperty(std::string_view name, TimeStamp now) {
  // Stored before the check, because the check may erase it again; JudgeTaskProperty then finds
  // nothing for a flag that opens a shop.
  player().task->tbTaskProperty[std::string(name)] = now;
  CheckTaskUnlockGoods(name, now);
}

void MeTasks::ClearTaskProperty(std::string_view name) { player().task->tbTaskProperty.erase(std::string(name)); }

const TaskGoodsRecord* MeTasks::GetCurTaskGoods(TimeStamp now) const {
  if (!core().Get<Me>().GetPlayer()) return nullptr;
  const TaskGoodsRecord* first = nullptr;
  for (const auto& [id, shop] : player().task->tbTaskGoods) {
    // With equal start times the strict comparison keeps the shop with the lower id.
    if (IsOpen(core().Get<Task>(), shop, now) && (!first || shop.tbStartTime < first->tbStartTime)) first = &shop;
  }
  return first;
}

void MeTasks::CheckTaskUnlockGoods(std::string_view property, TimeStamp now) {
  const TaskGoods* row = core().Get<Task>().TaskGoodsByProperty(property);
  if (!row) return;
  // Comes before the test for an earlier opening, so the flag is used up even when its shop was
  // opened long ago.
  ClearTaskProperty(property);
  std::map<int, TaskGoodsRecord>& shops = player().task->tbTaskGoods;
  // Closed shops stay in the map, which is what limits each shop to one opening.
  if (shops.contains(row->id)) return;

  // Spent shops must not delay the new one. A shop that remains active has also passed IsOpen's
  // test for a settings row, which the loop relies on when it reads the duration.
  CloseSpentTaskGoods(now);
  TaskGoodsRecord opened{.nId = row->id, .tbStartTime = now, .bActive = true};
  for (const auto& [id, shop] : shops) {
    if (!shop.bActive) continue;
    const TimeStamp end =
        Time::AddTime(shop.tbStartTime, {.seconds = core().Get<Task>().GetTaskGoodsSetting(id)->duration});
    // Keeps the latest end, whatever the order of ids. With now at 100 and shops ending at 300 and
    // 500, the new start becomes 500 and nPreId names the shop that ends then.
    if (end <= opened.tbStartTime) continue;
    opened.tbStartTime = end;
    opened.nPreId = id;
  }
  shops[row->id] = opened;
}

void MeTasks::CloseSpentTaskGoods(TimeStamp now) {
  for (auto& [id, shop] : player().task->tbTaskGoods) shop.bActive = IsOpen(core().Get<Task>(), shop, now);
}

bool MeTasks::CanUseTaskPrompt(TimeStamp now) const {
  return core().Get<Vip>().GetOwnVipSetting().task_prompt ||
         !IsNewDay(player().task->tbTaskPromptTime, now, Resets::OnOtherDay);
}

std::optional<int> MeTasks::GetTaskPromptVipLevel() const {
  for (const auto& [level, row] : core().Get<Vip>().GetVipLevelSetting()) {
    // Level 0 is passed over even if its row has the right.
    if (level >= 1 && row.task_prompt) return level;
  }
  return std::nullopt;
}

const std::map<int, TaskMessageEntry>& MeTasks::GetTaskMessageMsg() const { return player().task->tbTaskMsgList; }

}  // namespace perlan::core
