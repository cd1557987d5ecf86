// The five fixed features of the event hub, told apart by their ids.
#include "core/activity/activity.h"
#include "core/activity/events/timed_event.h"
#include "core/ibshop/ibshop.h"

namespace perlan::core {
namespace {

class SpecialEvent final : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override {
    // The ranking's type and end date are constants, written into its fields here. The other four
    // features need nothing set up.
    if (event.id != SPECIAL_EVENT_LOTTERY_RANK) return;
    event.fields.Set("lottery_type", LOTTERY_RANK_TYPE);
    event.fields.Set("valid_end_date", LOTTERY_RANK_END_DATE);
  }

  bool CheckIsActive(const EventSetting& event, TimeStamp now) const override {
    // The first recharge and the month card ignore the event's dates: one shows until its pack is
    // in the record, the other permanently. An id outside these five is never active.
    switch (event.id) {
      case SPECIAL_EVENT_FIRST_RECHARGE:
        return !record().tbVipPack.contains(FIRST_RECHARGE_PACK);
      case SPECIAL_EVENT_MONTH_CARD:
        return true;
      case SPECIAL_EVENT_BACK_REWARD:
        return TimedEvent::CheckIsActive(event, now) && ShowsBackReward(now);
      case SPECIAL_EVENT_LOTTERY_RANK:
      case SPECIAL_EVENT_FESTIVAL:
        return TimedEvent::CheckIsActive(event, now);
      default:
        return false;
    }
  }

  bool CheckIsWork(const EventSetting& event, TimeStamp now) const override {
    if (event.id != SPECIAL_EVENT_LOTTERY_RANK) return true;
    // Working is judged by the fixed end date, not the event's own, so the ranking can still be
    // shown after it has stopped working.
    return Time::InDuringDate(now, {}, core().Get<Activity>().FormatDateTime(LOTTERY_RANK_END_DATE));
  }

  int CheckHintNum(const EventSetting& event, TimeStamp now) const override {
    if (event.id == SPECIAL_EVENT_MONTH_CARD) return CountCardsToClaim(now);
    return event.id == SPECIAL_EVENT_BACK_REWARD && !record().tbBackReward->tbTime ? 1 : 0;
  }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value& param) override {
    if (event.id == SPECIAL_EVENT_MONTH_CARD) return ClaimCard(Decode<int>(param, Place("param")), now);
    return event.id == SPECIAL_EVENT_BACK_REWARD && ClaimBackReward(now);
  }

 private:
  // It stays for the rest of the day on which it was claimed.
  bool ShowsBackReward(TimeStamp now) const {
    const std::optional<BackReward>& reward = record().tbBackReward;
    if (!reward || core().Get<Me>().GetBaseAttrib().nLevel < BACK_REWARD_MIN_LEVEL) return false;
    // An unclaimed reward shows without a time limit of its own. One claimed today still shows,
    // and the next day it is gone.
    return !reward->tbTime || !IsNewDay(reward->tbTime, now, Resets::OnOtherDay);
  }

  int CountCardsToClaim(TimeStamp now) const {
    int count = 0;
    for (const auto& [id, card] : record().tbRecharge.tbDailyReturn) {
      const RechargeGoods* goods = core().Get<IbShop>().GetRechargeSetting(id);
      // The null check must come first, as a recorded card may have no settings row. Each card
      // that is running and was last paid on an earlier day adds 1.
      count += goods && goods->lifetime > 0 && card.RunsOn(now) && IsNewDay(card.tbReturnTime, now, Resets::OnLaterDay);
    }
    return count;
  }

  bool ClaimCard(int goodsId, TimeStamp now) {
    const RechargeGoods* goods = core().Get<IbShop>().GetRechargeSetting(goodsId);
    MonthCard* card = Find(record().tbRecharge.tbDailyReturn, goodsId);
    // Every condition is tested before the card is touched. ReturnedOn limits a card to one payout
    // a day.
    if (!goods || !goods->IsMonthCard() || !card || card->ReturnedOn(now) || !card->RunsOn(now)) return false;

    // This time is what makes a second claim on the same day fail the check above.
    card->tbReturnTime = now;
    core().Get<Me>().AddMoney2(goods->daily_money2);
    core().RecordLog("recharge_daily_return", {{"id", goodsId}, {"money2", goods->daily_money2}});
    return true;
  }

  bool ClaimBackReward(TimeStamp now) {
    BackReward& reward = *record().tbBackReward;
    const auto isBroken = [this](const BackRewardItem& item) {
      return item.item_count < 1 || !GoodsExists(core(), {GoodsKind::Item, item.item_id});
    };
    // All or nothing: if the second of two items has a count of 0 or no longer exists, the first
    // isn't given either. The claim time stays unset, so the reward can still be claimed later.
    if (reward.tbTime || FindIf(reward.tbReward, isBroken)) return false;

    reward.tbTime = now;
    for (const BackRewardItem& item : reward.tbReward) core().Get<Me>().AddItem(item.item_id, item.item_count);
    core().RecordLog("back_reward", {{"leave_days", reward.nDay}});
    return true;
  }
};

}  // namespace

void AddSpecialEvents(EventRegistry& registry, Core& core) {
  AddHandler<SpecialEvent>(registry, core, event_type::SPECIAL_EVENT);
}

}  // namespace perlan::core
