// Chat bubbles, festival bubbles, gift codes, the lottery ranking's request, the bind time and chat reports.
#include "core/activity/activity.h"
#include "core/rules.h"
#include "core/shared/cool_down.h"

namespace perlan::core {

// Buying one that is owned only puts it on.
bool Activity::c2sBuyChatPop(int id) {
  const ChatPopSetting* bubble = GetChatPopSetting(id);
  if (!bubble) return false;
  if (core.me.GetChatPop(id)) return core.me.UseChatPop(id);
  if (core.me.GetGardenLevel().level < bubble->garden_level) return false;
  if (bubble->price_garden_money <= 0) return core.me.AddChatPop(id);
  if (!core.me.CostGardenCoin(bubble->price_garden_money)) return false;

  core.me.AddChatPop(id);
  core.RecordLog("buy_garden_item", {{"chat_pop", id}, {"garden_coin", bubble->price_garden_money}});
  return true;
}

bool Activity::c2sUseChatPop(int id) { return core.me.UseChatPop(id); }

bool Activity::c2sDoFestivalPop(TimeStamp now) {
  const FestivalActivitySetting* festival = GetFestivalActivitySetting(now);
  if (!festival || state().tbFestivalPop.On(now) >= festival->daily_count) return false;
  if (core.me.GetBaseAttrib().nEnergy < festival->cost_energy) return false;
  if (!core.me.CostMoney(festival->cost_money1, 0, now)) return false;

  core.me.CostEnergy(festival->cost_energy, now);
  state().tbFestivalPop.Add(now);
  core.me.DropReward(PLAYER_DROP_MONEY1, festival->reward_money1);
  core.me.DropReward(PLAYER_DROP_MONEY2, festival->reward_money2);
  core.me.DropReward(PLAYER_DROP_FAME, festival->reward_fame);
  core.me.DropReward(PLAYER_DROP_ENERGY, festival->reward_energy);
  if (festival->reward_item_id)
    core.me.DropReward(PLAYER_DROP_ITEM, *festival->reward_item_id, festival->reward_item_count);
  core.RecordLog("festival_pop", {{"cost_energy", festival->cost_energy},
                                  {"cost_money1", festival->cost_money1},
                                  {"reward_money1", festival->reward_money1},
                                  {"reward_money2", festival->reward_money2},
                                  {"reward_fame", festival->reward_fame},
                                  {"reward_energy", festival->reward_energy},
                                  {"reward_item_id", festival->reward_item_id},
                                  {"reward_item_count", festival->reward_item_count}});
  return true;
}

// The server checks the code and sends its rewards by mail.
bool Activity::c2sPresentCode(const std::string& code) { return !code.empty() && state().bPresentExchangeBusy.Take(); }

bool Activity::s2cPresentCode() { return state().bPresentExchangeBusy.Release(); }

// The wait starts again also when the last query is still unanswered.
bool Activity::c2sLotteryQueryLadder(TimeStamp now) {
  std::optional<TimeStamp>& last = state().tbLotteryQueryLadderTime;
  if (!HasPassed(SEARCH_REFRESH_TIME, last, now)) return false;
  last = now;
  return state().bLotteryQueryLadderBusy.Take();
}

bool Activity::s2cLotteryQueryLadder() { return state().bLotteryQueryLadderBusy.Release(); }

std::optional<TimeStamp> Activity::GetBindTime() const { return state().tbBindTime; }

bool Activity::c2sSetBindTime(TimeStamp now) {
  if (!state().tbBindTime) state().tbBindTime = now;
  return true;
}

bool Activity::c2sReport(TimeStamp now, const ChatReport& report) {
  if (core.me.GetReportCount(now) >= REPORT_DAILY_COUNT) return false;
  core.me.AddReportCount(now);
  core.RecordLog("report", {{"reporter", core.me.GetAccount()}, {"account", report.account}, {"msg", report.msg}});
  return true;
}

}  // namespace perlan::core
