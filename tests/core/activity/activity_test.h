// The fixture of the event tests: both cores hold the sample events.
#pragma once

#include "core/activity/activity.h"
#include "core/activity/event_terms.h"
#include "core/money_history/money_history.h"
#include "support/rules/rules_test.h"

namespace perlan::core {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

inline constexpr int LUCKY_STAR = 1001;
inline constexpr int DRINK = 301;
inline constexpr int SURPRISE_BOX = 601;
inline constexpr int DIAMOND_COUPON = 901;  // a fifth off diamonds of both kinds, in all three shops
inline constexpr int CASH_COUPON = 902;     // half off cash, in a limited sale

class ActivityTest : public RulesTest {
 protected:
  void Enter(std::string_view changes = "{}", const Value& backReward = {}) {
    Login(RichSave(changes), backReward);
    const Value events = SampleJson("server/events.json");
    for (const auto& [name, records] : *events.AsRecord()) Announce(name, records);
  }

  void Announce(std::string_view name, const Value& records) {
    OnBoth([&](Core& side) { EXPECT_TRUE(side.Get<Activity>().UpdateEvent(name, records)) << name; });
  }

  // The type's first sample event with some changes.
  static Value Sample(std::string_view name, std::string_view changes) {
    return Patched(SampleJson("server/events.json")[name].AsList()->front(), Json(changes));
  }
  void Change(std::string_view name, std::string_view changes) { Announce(name, List{Sample(name, changes)}); }

  EventStatus Status(std::string_view name, int id = 1) const {
    return core.Get<Activity>().CheckEventStatus(*core.Get<Activity>().GetEventType(name), id, now);
  }

  bool Do(std::string_view name, std::string_view param = "null", int id = 1) {
    return Act(action::EVENT_ACTION, {*core.Get<Activity>().GetEventType(name), id, Json(param)});
  }

  void Give(int itemId, int count) {
    OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Me>().AddItem(itemId, count)); });
  }
  void Recharge(int goodsId, int amount = 1) {
    OnBoth([&](Core& side) { side.Get<MoneyHistory>().UpdateRechargeStatus(goodsId, amount, now); });
  }
  void Spend(Number bound, Number paid) {
    OnBoth([&](Core& side) { side.Get<MoneyHistory>().UpdateSpendingRecord({0, bound, paid}, now); });
  }

  // What an accepted action took from the three purses; nothing when it was refused.
  template <class Do>
  std::optional<Spent> Cost(Do act) {
    const BaseAttrib before = base();
    if (!act()) return std::nullopt;
    return Spent{before.nMoney1 - base().nMoney1, before.nMoney2 - base().nMoney2, before.nMoney3 - base().nMoney3};
  }
  std::optional<Spent> Buy(std::string_view name, std::string_view param) {
    return Cost([&] { return Do(name, param); });
  }

  int Held(int itemId) const { return core.Get<Me>().GetItemCount(itemId); }
  bool Owns(int costumeId) const { return core.Get<Me>().GetCostumeStatus(costumeId).has_value(); }
  Number SpentToday() const { return core.Get<MoneyHistory>().CountSpendingRecord(now, now); }

  // The last log entry of an event, without the five common fields.
  Record LastLog(std::string_view event) const {
    const std::vector<Record> entries = Logged(event);
    Record entry = entries.empty() ? Record() : entries.back();
    for (const std::string_view common : {"account", "sex", "level", "rank", "vip"}) entry.Set(common, {});
    return entry;
  }
};

inline Record Entry(std::string_view json) { return Decode<Record>(Json(json)); }

}  // namespace perlan::core
