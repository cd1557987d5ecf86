/*
 * Handles the player's side of dealing with the star advisers. A request passes local checks and
 * leaves a busy mark or a pending order in the guild state; the server's answer takes that away
 * again, and so do the callbacks registered with the messages. Items are checked when an order
 * goes out but removed only on a successful answer, so the pending order carries them from one to
 * the other. While a mark or order stands, a further request of its kind is refused.
 */
#include "core/guild/guild.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"
#include "core/task/task.h"

namespace perlan::core {
namespace {

constexpr ItemStack FAVOR_TICKET{ADVISER_ITEM_ADD_FAVOR_TASK, 1};

// The story flag that lets the player take a task.
std::optional<std::string> AcceptProperty(const Task& tasks, int taskId) {
  // An unknown task and a task without a flag both give nothing, and the callers treat them alike.
  const TaskSetting* task = tasks.GetTaskSetting(taskId);
  return task ? task->condition.accept_property : std::nullopt;
}

}  // namespace

void Guild::RegisterAdvisers(Sync& sync) {
  // Registers a query's two halves together. The answer's handler takes no arguments and only
  // frees the busy mark, so it can serve as the callback too.
  const auto addQuery = [&](auto action, auto c2s, auto message, bool (Guild::*s2c)()) {
    sync.Add(action, this, c2s);
    sync.Add(message, this, s2c, [this, s2c] { (this->*s2c)(); });
  };
  addQuery(action::QUERY_ADVISER_LADDER, &Guild::c2sQueryAdviserFavorLadder, message::QUERY_ADVISER_LADDER,
           &Guild::s2cQueryAdviserFavorLadder);
  addQuery(action::QUERY_ADVISER_LADDER_HIS, &Guild::c2sQueryAdviserFavorLadderHis, message::QUERY_ADVISER_LADDER_HIS,
           &Guild::s2cQueryAdviserFavorLadderHis);
  addQuery(action::QUERY_ADVISER_BELONG, &Guild::c2sQueryAdviserBelong, message::QUERY_ADVISER_BELONG,
           &Guild::s2cQueryAdviserBelong);
  addQuery(action::QUERY_ADVISER_FAVOR, &Guild::c2sQueryAdviserFavor, message::QUERY_ADVISER_FAVOR,
           &Guild::s2cQueryAdviserFavor);
  addQuery(action::QUERY_ADVISER_EVENT, &Guild::c2sQueryAdviserEvent, message::QUERY_ADVISER_EVENT,
           &Guild::s2cQueryAdviserEvent);

  sync.Add(action::ADD_ADVISER_FAVOR, this, &Guild::c2sAddAdviserFavor);
  sync.Add(action::SUB_ADVISER_FAVOR, this, &Guild::c2sSubAdviserFavor);
  sync.Add(action::START_ADVISER_TASK, this, &Guild::c2sStartAdviserTask);
  // An order's handler needs an answer to work on, so these callbacks just drop the order; no item
  // has been taken by then.
  sync.Add(message::ADD_ADVISER_FAVOR, this, &Guild::s2cAddAdviserFavor, [this] { state().tbAddAdviserFavor.reset(); });
  sync.Add(message::SUB_ADVISER_FAVOR, this, &Guild::s2cSubAdviserFavor, [this] { state().tbSubAdviserFavor.reset(); });
  sync.Add(message::START_ADVISER_TASK, this, &Guild::s2cStartAdviserTask,
           [this] { state().nStartAdviserTaskType.reset(); });
  sync.Accept(message::GUILD_ATTACKED);
}

// Like the other requests to the academy, these leave whether she is still a member to the server's answer.
bool Guild::c2sQueryAdviserFavorLadder(TimeStamp now, AdviserType type) {
  // The time is kept for each adviser, but the busy mark is shared: a request for one adviser's
  // ladder holds up those for the others until it is answered.
  return TakePaced(state().bQueryAdviserFavorLadderBusy, state().tbAdviserFavorLadderTime[type],
                   ADVISER_LADDER_REFRESH_TIME, now);
}

bool Guild::s2cQueryAdviserFavorLadder() { return state().bQueryAdviserFavorLadderBusy.Release(); }

bool Guild::c2sQueryAdviserFavorLadderHis(TimeStamp now, AdviserType type) {
  // Has a mark and times of its own, so both ladders can be asked for at once.
  return TakePaced(state().bQueryAdviserFavorLadderHisBusy, state().tbAdviserFavorLadderHisTime[type],
                   ADVISER_LADDER_REFRESH_TIME, now);
}

bool Guild::s2cQueryAdviserFavorLadderHis() { return state().bQueryAdviserFavorLadderHisBusy.Release(); }

bool Guild::c2sQueryAdviserBelong() { return state().bQueryAdviserBelongBusy.Take(); }
bool Guild::s2cQueryAdviserBelong() {
  // An answer that no query is waiting for is turned down before Release is reached.
  return state().bQueryAdviserBelongBusy && state().bQueryAdviserBelongBusy.Release();
}

bool Guild::c2sQueryAdviserFavor() { return state().bQueryAdviserFavorBusy.Take(); }
bool Guild::s2cQueryAdviserFavor() { return state().bQueryAdviserFavorBusy.Release(); }

bool Guild::c2sQueryAdviserEvent() { return state().bQueryAdviserEventBusy.Take(); }
bool Guild::s2cQueryAdviserEvent() { return state().bQueryAdviserEventBusy.Release(); }

// Bars the day of joining. Without guild info nothing is barred, since membership is left to the
// server.
bool Guild::IsJoinDayLimited(TimeStamp now) const {
  return !GUILD_FUNCTION_DEBUG && state().tbGuildInfo &&
         !IsNewDay(state().tbGuildInfo->tbJoinTime, now, Resets::OnOtherDay);
}

// The first task that is waiting or running decides. A set flag is looked at before the task's
// status, so a task that could be taken counts as Waiting. Every AdviserType needs a row in
// ADVISER_TASK, or `at` throws.
Guild::AdviserTaskState Guild::GetAdviserTaskState(AdviserType type) const {
  for (const int taskId : ADVISER_TASK.at(type)) {
    const std::optional<std::string> property = AcceptProperty(core().Get<Task>(), taskId);
    if (property && core().Get<Me>().JudgeTaskProperty(*property)) return AdviserTaskState::Waiting;
    if (core().Get<Me>().GetTaskStatus(taskId) == false) return AdviserTaskState::Running;
  }
  return AdviserTaskState::None;
}

// The count has to be tested by itself: an order for -3 items would pass the comparison with the
// holdings even when the player has none.
bool Guild::CanUseAdviserItem(TimeStamp now, ItemStack items) const {
  return !IsJoinDayLimited(now) && items.count > 0 && core().Get<Me>().GetItemCount(items.id) >= items.count;
}

// The items go only once the server has reported success. Those that raise favour bring a reward.
bool Guild::UseAdviserItem(ItemStack items, std::optional<AdviserType> type,
                           const std::optional<std::string>& guildId) {
  // Must come first, so that no reward is paid for items that have gone since the order was made.
  if (!core().Get<Me>().RemoveItem(items.id, items.count)) return false;
  // Three of item 5003 bring 3 times 4, so 12 of ADVISER_REWARD_ITEM.
  core().Get<Me>().AddItem(ADVISER_REWARD_ITEM, Times(FindOr(ADVISER_REWARD_ITEM_COUNT, items.id), items.count));
  core().RecordLog("adviser_item_use",
                   {{"item_id", items.id}, {"count", items.count}, {"type", type}, {"guild_id", guildId}});
  return true;
}

bool Guild::c2sAddAdviserFavor(TimeStamp now, const AdviserRaise& order) {
  const ItemStack items{order.item_id, order.item_count};
  // The ticket 5002 has no row in ADVISER_ITEM_ADD_FAVOR, so it can't be spent here, only on
  // starting a task.
  if (state().tbAddAdviserFavor || !ADVISER_ITEM_ADD_FAVOR.contains(items.id) || !CanUseAdviserItem(now, items))
    return false;
  state().tbAddAdviserFavor = items;
  return true;
}

// With no raise pending, this tells of favour won by an assistance task.
bool Guild::s2cAddAdviserFavor(const AdviserFavorAnswer& answer) {
  // The order is cleared before anything else, so a repeated answer finds nothing left to spend.
  const std::optional<ItemStack> items = std::exchange(state().tbAddAdviserFavor, std::nullopt);
  return !items || answer.status != GUILD_COMMON_SUCESS || UseAdviserItem(*items, answer.type, OwnGuildId());
}

bool Guild::c2sSubAdviserFavor(TimeStamp now, const AdviserLowering& order) {
  const ItemStack items{order.item_id, order.item_count};
  // A lowering may be pending beside a raise: the two accept different items, so they don't
  // compete for the same stack.
  if (state().tbSubAdviserFavor || order.target_guild == OwnGuildId()) return false;
  if (!ADVISER_ITEM_SUB_FAVOR.contains(items.id) || !CanUseAdviserItem(now, items)) return false;
  state().tbSubAdviserFavor = items;
  return true;
}

bool Guild::s2cSubAdviserFavor(const AdviserFavorAnswer& answer) {
  const std::optional<ItemStack> items = std::exchange(state().tbSubAdviserFavor, std::nullopt);
  // Unlike a raise, a lowering has no other source, so an answer without an order is refused.
  if (!items) return false;
  return answer.status != GUILD_COMMON_SUCESS || UseAdviserItem(*items, answer.type, answer.target_guild);
}

bool Guild::c2sStartAdviserTask(TimeStamp now, AdviserType type) {
  if (state().nStartAdviserTaskType || !CanUseAdviserItem(now, FAVOR_TICKET)) return false;
  // Refused while a task of this adviser is running or waiting to be taken, which would make the
  // ticket a waste.
  if (GetAdviserTaskState(type) != AdviserTaskState::None) return false;
  state().nStartAdviserTaskType = type;
  return true;
}

bool Guild::s2cStartAdviserTask(const AdviserTaskAnswer& answer) {
  const std::optional<AdviserType> type = std::exchange(state().nStartAdviserTaskType, std::nullopt);
  // With a request pending, an answer without a task is a valid failure and the ticket is kept;
  // without a request any answer is refused.
  if (!type || !answer.task) return type.has_value();
  const std::optional<std::string> property = AcceptProperty(core().Get<Task>(), *answer.task);
  // The flag is looked up before the ticket is spent, so a task that has none costs the player
  // nothing.
  if (!property || !UseAdviserItem(FAVOR_TICKET, type, OwnGuildId())) return false;
  // From here on GetAdviserTaskState reports Waiting, which blocks a second ticket for this
  // adviser.
  core().Get<Me>().SetTaskProperty(*property, *answer.time);
  return true;
}

}  // namespace perlan::core
