// The four types of event that a returning player gets.
#include "core/daily_reward/daily_reward.h"
#include "core/return_back/return_back.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// By itself a notice.
class ReturnEvent : public EventTypeHandler {
 public:
  using EventTypeHandler::EventTypeHandler;

  bool CheckIsActive(const EventSetting& event, TimeStamp now) const override {
    // Whether an event runs depends on the player's own return period, so the same event can be
    // open for one player and closed for another.
    return core().Get<Return>().CheckEventIsActive(event, now);
  }
};

// A prize for recharging enough within the event's days. The hint and the claim ask the same
// CanRecvReward, so a hint shows just when that condition for claiming holds.
class PayReward final : public ReturnEvent {
 public:
  using ReturnEvent::ReturnEvent;

  void InitSetting(EventSetting& event) override {
    event.RequirePicture();
    event.ReadTerms<RechargePrize>();
  }

  int CheckHintNum(const EventSetting& event, TimeStamp) const override {
    return core().Get<Return>().CanRecvReward(event) ? 1 : 0;
  }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value&) override {
    // The condition is tested first, so Grant is not reached for a prize already owned or a
    // recharge too small.
    return core().Get<Return>().CanRecvReward(event) && event.Terms<RechargePrize>().Grant(core(), now);
  }
};

class ReturnBuy final : public ReturnEvent {
 public:
  using ReturnEvent::ReturnEvent;

  void InitSetting(EventSetting& event) override {
    event.AllowPicture();
    event.ReadTerms<ReturnSale>();
  }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value& param) override {
    return BuyLimitedGoods(core(), event.Terms<ReturnSale>().goods, Decode<EventGoods>(param, Place("param")), now);
  }
};

class SeriesLogin final : public ReturnEvent {
 public:
  using ReturnEvent::ReturnEvent;

  void InitSetting(EventSetting& event) override {
    event.RequirePicture();
    event.SetDefault("content", "");
    // Looks into the login rewards, so Return::Init must load those before it updates the events.
    Ensure(!core().Get<Return>().GetSeriesLoginSetting(event.id).empty(), "no login rewards have this id");
  }

  // The days that can be claimed now, one after the other.
  int CheckHintNum(const EventSetting& event, TimeStamp now) const override {
    const SeriesLoginDay next = core().Get<Me>().GetSeriesLoginDay(event.id, now);
    if (next.taken || next.day > next.loginDays) return 0;
    // With 5 login days, day 3 next and 7 reward days, this gives 5 - 3 + 1 = 3; with only 4
    // reward days it gives 2.
    return std::min(next.loginDays, Count(core().Get<Return>().GetSeriesLoginSetting(event.id))) - next.day + 1;
  }

  bool OnAction(const EventSetting& event, TimeStamp now, const Value& param) override {
    const int day = Decode<SeriesLoginClaim>(param, Place("param")).day;
    const SeriesLoginDay next = core().Get<Me>().GetSeriesLoginDay(event.id, now);
    // Days are claimed strictly in order: the request must name the very next day, and a day not
    // yet reached by logins is refused.
    if (day != next.day || next.taken || day > next.loginDays) return false;

    core().Get<Me>().SetSeriesLoginReward(event.id, day, now);
    core().Get<DailyReward>().GrantRewards(core().Get<Return>().GetSeriesLoginSetting(event.id, day)->rewards, now);
    return true;
  }
};

}  // namespace

// The names must match the types in the event list. A notice needs nothing beyond the shared
// activity check, so the base class serves it.
void Return::InitTypeProcTable() {
  events_.AddHandler("notice", std::make_unique<ReturnEvent>(core()));
  events_.AddHandler("pay_reward", std::make_unique<PayReward>(core()));
  events_.AddHandler("return_buy", std::make_unique<ReturnBuy>(core()));
  events_.AddHandler("series_login", std::make_unique<SeriesLogin>(core()));
}

}  // namespace perlan::core
