// The events that reward sharing, logging in, investing and owning a scene effect.
#include "core/activity/activity.h"
#include "core/activity/events/timed_event.h"
#include "core/daily_reward/daily_reward.h"
#include "core/scene_effect/scene_effect.h"

namespace perlan::core {
namespace {

class ShareEvent final : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override { event.ReadTerms<ShareReward>(); }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value&) override {
    // A true result means refusal here: the reward goes out only while the check returns false.
    if (core().Get<Activity>().CheckShareEventStatue(event)) return false;
    RewardShareEvent(event.Terms<ShareReward>(), now);
    return true;
  }

 private:
  void RewardShareEvent(const ShareReward& reward, TimeStamp now) {
    // The record holds a single share time with no event id beside it, so every event of this type
    // writes to the same field.
    record().tbShareEvent = now;
    // Copies the event's reward into the shape that GrantRewards takes. An absent item_count
    // becomes 0 in the entry, while the log below keeps it absent.
    const RewardEntry entry{.costume = reward.costume,
                            .item_id = reward.item_id,
                            .item_count = reward.item_count.value_or(0),
                            .money2 = reward.money2,
                            .money1 = reward.money1,
                            .energy = reward.energy};
    // Passes a view of one element over the local entry, which therefore has to live until the
    // call returns.
    core().Get<DailyReward>().GrantRewards({&entry, 1}, now);
    core().RecordLog("share_event_reward", {{"money1", reward.money1},
                                            {"money2", reward.money2},
                                            {"energy", reward.energy},
                                            {"costume", reward.costume},
                                            {"item_id", reward.item_id},
                                            {"item_count", reward.item_count}});
  }
};

class LoginEvent final : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override {
    RequirePicturePage(event);
    const bool byDate = event.ReadTerms<LoginEventTerms>().byDate;
    // Rewards by date are counted from a start, so an open begin_date is acceptable only when
    // byDate is false.
    Ensure(!byDate || !event.begin_date.IsOpen(), "rewards by date need a begin_date");
    // The field ends up as true or null and never as false, so a reader should test whether it is
    // set.
    event.fields.Set("type", byDate ? Value(true) : Value());
  }

  int CheckHintNum(const EventSetting& event, TimeStamp now) const override {
    return core().Get<Activity>().QueryLoginEventReward(event, now) ? 1 : 0;
  }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value& param) override {
    const int order = Decode<int>(param["order"], Place("param.order"));
    const LoginEventReward* reward = core().Get<Activity>().QueryLoginEventReward(event, now);
    // The query decides which reward is due, and the order sent only confirms it. If order 2 is
    // due, a request for order 3 is refused instead of skipping ahead.
    if (!reward || reward->order != order) return false;

    GrantGoods(core(), reward->goods, reward->item_count);
    // Stored under the event's id and the order, after the goods have been granted.
    core().Get<Activity>().SetLoginEventRewardStatus(event.id, order, now);
    return true;
  }
};

// Diamonds paid once come back, with more, as the player gains levels.
class Fund final : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override {
    event.AllowPicture();
    event.ReadTerms<FundTerms>();
  }

  // Before investing, the event shows whenever its base conditions hold. Afterwards it stays until
  // every row has been collected. The player's level plays no part: an untaken row with cond_level
  // 50 keeps the fund visible to an investor at level 10, though CheckHintNum doesn't count that
  // row yet.
  bool CheckIsActive(const EventSetting& event, TimeStamp now) const override {
    if (!TimedEvent::CheckIsActive(event, now)) return false;
    const auto isLeft = [&](const FundReward& row) {
      return !core().Get<Activity>().GetFundRewardStatus(event.id, row.index);
    };
    return !core().Get<Activity>().GetInvestStatus(event.id) || FindIf(event.Terms<FundTerms>().reward, isLeft);
  }

  int CheckHintNum(const EventSetting& event, TimeStamp) const override {
    int count = 0;
    // Each true adds 1, so the hint is the number of rows that can be collected right now.
    for (const FundReward& reward : event.Terms<FundTerms>().reward) count += CanCollect(event.id, reward);
    return count;
  }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value& param) override {
    // One action serves two requests: without an index the player is buying into the fund, and
    // with one they are collecting that row.
    if (param["index"].IsNull()) return Invest(event, now);
    // Only the index is used from the decoded row. Collect takes the level and the amount from the
    // event's own settings.
    return Collect(event, Decode<FundReward>(param, Place("param")).index);
  }

 private:
  // Shared by the hint and by Collect, so both apply the same three conditions: invested, row not
  // yet taken, level reached. A level equal to cond_level is enough.
  bool CanCollect(int fundId, const FundReward& reward) const {
    return core().Get<Activity>().GetInvestStatus(fundId) &&
           !core().Get<Activity>().GetFundRewardStatus(fundId, reward.index) &&
           core().Get<Me>().GetBaseAttrib().nLevel >= reward.cond_level;
  }

  bool Invest(const EventSetting& event, TimeStamp now) {
    const auto& fund = event.Terms<FundTerms>();
    // Both refusals come before PayPrice, so a second investment or too low a VIP level costs
    // nothing.
    if (core().Get<Activity>().GetInvestStatus(event.id) || core().Get<Me>().GetNowVipLevel() < fund.need_vip)
      return false;
    const std::optional<Spent> spent = PayPrice(core(), {.diamonds = fund.invest_money2}, now);
    if (!spent) return false;

    core().Get<Activity>().SetInvestStatus(event.id, now);
    // Logs what was really taken, split into money2 and money3 as PayPrice reports it, not the
    // price from the settings.
    core().RecordLog("invest", {{"fund", event.id}, {"money2", spent->money2}, {"money3", spent->money3}});
    return true;
  }

  bool Collect(const EventSetting& event, int index) {
    const FundReward* reward = FindBy(event.Terms<FundTerms>().reward, &FundReward::index, index);
    // The lookup goes by the row's index field, not its position in the list, so rows may be
    // reordered in the settings. An unknown index is refused.
    if (!reward || !CanCollect(event.id, *reward)) return false;

    // Once this is set, CanCollect refuses the row, so it pays out once per fund.
    core().Get<Activity>().SetFundRewardStatus(event.id, index);
    core().Get<Me>().AddMoney2(reward->reward_money2);
    core().RecordLog("fund_reward", {{"fund", event.id}, {"index", index}, {"money2", reward->reward_money2}});
    return true;
  }
};

class TimeLimitedReward final : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override {
    event.AllowPicture();
    event.ReadTerms<TimeLimitedRewardTerms>();
  }

  int CheckHintNum(const EventSetting& event, TimeStamp now) const override {
    const auto& terms = event.Terms<TimeLimitedRewardTerms>();
    // With neither a costume nor an item set there is nothing to announce, so the hint stays 0
    // even for a player who has the scene effect.
    return CanRecvReward(terms, now) && (terms.reward_costume || terms.reward_item_id) ? 1 : 0;
  }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value&) override {
    const auto& terms = event.Terms<TimeLimitedRewardTerms>();
    if (!CanRecvReward(terms, now)) return false;

    core().Get<SceneEffect>().DropExpiredSceneEffects(now);
    if (terms.reward_costume) core().Get<Me>().AddCostume(*terms.reward_costume);
    if (terms.reward_item_id) core().Get<Me>().AddItem(*terms.reward_item_id, 1);
    core().RecordLog("time_limited_reward", {{"action_type", terms.action_type},
                                             {"action_id", terms.action_id},
                                             {"reward_costume", terms.reward_costume},
                                             {"reward_item_id", terms.reward_item_id}});
    return true;
  }

 private:
  // Owning either reward blocks the whole claim: a player who has the costume but not the item
  // gets neither. That ownership is also what stops a repeat, since no claim is recorded here.
  bool CanRecvReward(const TimeLimitedRewardTerms& terms, TimeStamp now) const {
    // Other action types may appear in the settings, but they are never granted, as only the
    // purchase of a scene effect is checked below.
    if (terms.action_type != action::BUY_SCENE_EFFECT.name) return false;
    if (terms.reward_costume && OwnsGoods(core(), {GoodsKind::Costume, *terms.reward_costume})) return false;
    if (terms.reward_item_id && OwnsGoods(core(), {GoodsKind::Item, *terms.reward_item_id})) return false;
    return core().Get<SceneEffect>().GetSceneEffect(now).tbList.contains(terms.action_id);
  }
};

}  // namespace

void AddRewardEvents(EventRegistry& registry, Core& core) {
  AddHandler<ShareEvent>(registry, core, event_type::SHARE_EVENT);
  AddHandler<LoginEvent>(registry, core, event_type::LOGIN_EVENT);
  AddHandler<Fund>(registry, core, event_type::FUND);
  AddHandler<TimeLimitedReward>(registry, core, event_type::TIME_LIMITED_REWARD);
}

}  // namespace perlan::core
