/*
 * Runs a lesson game from paying for it to handing out its rewards. The current play goes through
 * three states: none, running without a result, and finished with a result that waits for the
 * server's answer. Entering pays and starts a play; leaving adds the result, and a quick finish
 * does both at once. The answer then leads to DoneLeaveStage, which clears the play and gives the
 * rewards, while quitting clears it without any.
 */
#include "core/activity/activity.h"
#include "core/activity/duty.h"
#include "core/item/item.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"
#include "core/stage/stage.h"

namespace perlan::core {
namespace {

Record MoneyFields(const Spent& spent) {
  return {{"money1", spent.money1}, {"money2", spent.money2}, {"money3", spent.money3}};
}

}  // namespace

// A finished game that still waits for its answer also counts as current, so no new one can start
// before the rewards are handed out.
bool Stage::CanEnter(int stageId) const {
  const StageSetting* setting = GetStageSetting(stageId);
  return !state().tbCurrentStage && setting && core().Get<Me>().GetBaseAttrib().nLevel >= setting->req_lv;
}

// Pays and turns the day's counters. The play itself is counted when it ends.
bool Stage::Enter(int stageId, Number extraDiamonds, TimeStamp now) {
  // There is no price only for an unknown stage, which CanEnter has ruled out; it has to be called
  // first.
  const StageCost price = *GetStageCost(stageId, now);
  // The entry and the extra diamonds are paid in one go, so a quick finish that can't afford both
  // takes neither.
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(price.cash, price.diamonds + extraDiamonds, now);
  if (!spent) return false;

  core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  state().tbCurrentStage = {.nStageId = stageId, .cost = *spent};
  StageHistory& history = state().tbStageHistory[stageId];
  // Both counts are read against the old tbLastTime, which is why it is set last. After 3 plays
  // yesterday, PlaysOn gives 0 today; with the time already moved to now, those 3 would count as
  // today's.
  history.nDailyNum = history.PlaysOn(now);
  history.nDailyTip = history.TipsOn(now);
  history.tbLastTime = now;
  return true;
}

bool Stage::c2sEnterStage(TimeStamp now, int stageId) {
  if (!CanEnter(stageId) || !Enter(stageId, 0, now)) return false;
  Record entry = MoneyFields(state().tbCurrentStage->cost);
  entry.Merge({{"stage", stageId}, {"difficulty", state().tbStageHistory[stageId].nDifficulty}});
  core().RecordLog("enter_stage", std::move(entry));
  return true;
}

// Diamonds or a card pay only for the finish, and the entry has its usual price on top. A day's
// first play finished for diamonds costs 100 cash and 5 diamonds; with a card it costs 100 cash
// and the card.
bool Stage::c2sQuickStage(TimeStamp now, const QuickStageOrder& order) {
  if (!CanEnter(order.stage)) return false;
  const ItemSetting* card = nullptr;
  if (order.type == QUICK_FINISH_BY_EXCLUSIVE_CARD) card = core().Get<Item>().GetQuickCardItemSetting(order.stage);
  if (order.type == QUICK_FINISH_BY_COMMON_CARD)
    card = core().Get<Item>().GetQuickCardItemSetting(QUICK_CARD_TYPE_COMMON);
  // With a card setting the player must hold one such card. Without one only the diamond type
  // passes, so an unknown type, or a card type that has no card for this stage, is refused.
  if (card ? core().Get<Me>().GetItemCount(card->id) < 1 : order.type != QUICK_FINISH_BY_MONEY2) return false;
  if (!Enter(order.stage, card ? 0 : STAGE_FINISH_COST_MONEY2, now)) return false;

  if (card) core().Get<Me>().RemoveItem(card->id, 1);
  // The top rank is given without a score. The difficulty is noted before CountFinish, which may
  // raise it.
  state().tbCurrentStage->result = {.nDifficulty = state().tbStageHistory[order.stage].nDifficulty,
                                    .nRank = STAGE_RANK_MAX,
                                    .tbTimestamp = now,
                                    .quick_type = order.type};
  CountPlay(order.stage, 0);
  CountFinish(order.stage);
  return true;
}

// The hint limit covers all of the day's plays of the stage: with 5 a day and 3 used earlier, this
// play may report at most 2. Enter has already cleared an older day's hints.
bool Stage::CanEnd(int tips) const {
  const CurrentStage* play = core().Get<Me>().GetCurrentStage();
  return play && tips >= 0 &&
         tips <=
             GetStageSetting(play->nStageId)->daily_tip - core().Get<Me>().GetStageHistory(play->nStageId)->nDailyTip;
}

bool Stage::c2sLeaveStage(TimeStamp now, const StageReport& report) {
  // CanEnd has to come before the last test, since it makes sure that there is a current play to
  // look into. A second report for the same game is refused.
  if (report.score < 0 || !CanEnd(report.tip) || state().tbCurrentStage->result) return false;
  // Nothing here means either that no pass was asked for or that it couldn't be paid; the next
  // test tells the two apart. The payment enters the spending record only in DoneLeaveStage.
  const std::optional<Spent> passCost =
      report.quick ? core().Get<Me>().CostMoney(0, STAGE_FINISH_COST_MONEY2, now) : std::nullopt;
  if (report.quick && !passCost) return false;

  CurrentStage& play = *state().tbCurrentStage;
  StageHistory& history = state().tbStageHistory[play.nStageId];
  // The result keeps the difficulty that was played, because CountFinish below may move the
  // history on to the next one, and the reward is looked up by the result.
  play.result = {.nDifficulty = history.nDifficulty,
                 .nRank = *CalcStageRank(play.nStageId, history.nDifficulty, report.quick, report.score),
                 .tbTimestamp = now,
                 .nScore = report.score,
                 .passCost = passCost};
  history.nTopScore = std::max(history.nTopScore, report.score);
  CountPlay(play.nStageId, report.tip);
  CountFinish(play.nStageId);
  return true;
}

// The play and its hints count for the day, but it isn't a finish, and the entry's price isn't
// given back.
bool Stage::c2sQuitStage(int tips) {
  if (!CanEnd(tips)) return false;
  CountPlay(state().tbCurrentStage->nStageId, tips);
  state().tbCurrentStage.reset();
  return true;
}

void Stage::CountPlay(int stageId, int tips) {
  StageHistory& history = state().tbStageHistory[stageId];
  ++history.nDailyNum;
  history.nDailyTip += tips;
}

// Every finish brings the next difficulty nearer, whatever its rank.
void Stage::CountFinish(int stageId) {
  StageHistory& history = state().tbStageHistory[stageId];
  ++history.nTotalFinish;
  // Place 1 holds what difficulty 1 needs. With 5 and 8, the fifth finish opens difficulty 2, and
  // eight more open 3. There is no third place, so from then on the finishes are only counted.
  const int* needed = Nth(GetStageSetting(stageId)->unlock, history.nDifficulty);
  if (!needed || history.nTotalFinish < *needed) return;
  ++history.nDifficulty;
  history.nTotalFinish = 0;
}

bool Stage::s2cLeaveStage(const std::optional<StageDrop>& drop) { return DoneLeaveStage(drop.value_or(StageDrop{})); }

// The time is passed on even when no item was rolled, since the energy is added at that time.
bool Stage::s2cQuickStage(const QuickStageAnswer& answer) {
  const std::optional<ItemStack>& item = answer.random_drop;
  return DoneLeaveStage(item ? StageDrop{item->id, item->count, answer.time} : StageDrop{.time = answer.time});
}

bool Stage::DoneLeaveStage(const StageDrop& drop) {
  if (!state().tbCurrentStage || !state().tbCurrentStage->result) return false;
  // Takes the play out before anything is given, so a repeated answer finds no play and gives
  // nothing twice. The local copy keeps the result alive for the rest of the method.
  const CurrentStage play = *std::exchange(state().tbCurrentStage, std::nullopt);
  const StageResult& result = *play.result;

  if (const StageRankSetting* reward = GetStageRewardSetting(play))
    Teach(*reward, drop.time.value_or(result.tbTimestamp));
  // An absent count compares as less than 0, so the count is read only when there is one.
  if (drop.id && drop.count > 0) core().Get<Me>().AddItem(*drop.id, *drop.count);
  // Event items need at least rank 1, and go by the time of the finish and not of the answer.
  if (result.nRank > 0) {
    for (const auto& [itemId, count] :
         core().Get<Activity>().GetStageEventItemDrop(play.nStageId, result.nRank, result.tbTimestamp)) {
      core().Get<Me>().AddItem(itemId, count);
    }
  }
  if (result.passCost) core().Get<MoneyHistory>().UpdateSpendingRecord(*result.passCost, result.tbTimestamp);
  core().Get<Me>().RecordDuty(result.tbTimestamp, DUTY_CLASS_FINISH_LESSON, 1, play.nStageId);
  LogFinish(play, drop);
  return true;
}

void Stage::Teach(const StageRankSetting& reward, TimeStamp now) {
  StageAttrib& attrib = state().tbStageAttrib;
  attrib.nWisdom += reward.wisdom;
  attrib.nBeauty += reward.beauty;
  attrib.nElegance += reward.elegance;
  attrib.nActing += reward.acting;
  core().Get<Me>().AddEnergy(reward.reward_energy, true, now);
}

void Stage::LogFinish(const CurrentStage& play, const StageDrop& drop) const {
  const StageResult& result = *play.result;
  Record entry{{"stage", play.nStageId},
               {"difficulty", result.nDifficulty},
               {"score", result.nScore},
               {"quick_type", result.quick_type}};
  if (drop.id) entry.Merge({{"item_id", drop.id}, {"item_count", drop.count}});
  // A quick finish has no entry of its own in the log for entering, so its whole cost is logged
  // here. For a played game only the pass is added, which is never paid in cash.
  if (result.quick_type) entry.Merge(MoneyFields(play.cost));
  if (result.passCost) entry.Merge({{"money2", result.passCost->money2}, {"money3", result.passCost->money3}});
  core().RecordLog(result.quick_type ? "quick_stage" : "leave_stage", std::move(entry));
}

}  // namespace perlan::core
