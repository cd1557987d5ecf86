/*
 * Checks what a returning player is given: a period of days from her return, and the notice, login
 * rewards, recharge reward and sale that run within it. A test puts a period into the save and
 * logs in; the login settles which period runs, and what she may claim then follows from that
 * period and the clock. Status only reads the events, while claims and purchases go through one
 * action that names the event's type. Levels, recharges and items are set on both sides, so that
 * the two stay alike.
 */
#include "core/return_back/return_back.h"

#include "core/activity/activity.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using testing::HasSubstr;

class ReturnTest : public RulesTest {
 protected:
  // Both times count back: Period(7, 9) began 7 days ago, and she had left 9 days before that, 16
  // days ago.
  Record Period(Number daysAgo, Number daysAway = 30) const {
    const TimeStamp start = Time::AddTime(now, {.days = -daysAgo});
    return {{"start_time", Encode(start)}, {"leave_time", Encode(Time::AddTime(start, {.days = -daysAway}))}};
  }

  // Only return_back is patched; the rest of the save decides the level, which RichSave meets and
  // NewSave does not.
  void LoginWith(const Record& saved, const Value& save = RichSave()) {
    Login(Patched(save, Record{{"return_back", saved}}));
  }
  // The period waits as new_return rather than as the running one, so the login itself has to
  // begin it.
  void ComeBack() { LoginWith({{"new_return", Period(0)}}); }

  EventStatus Status(ReturnEventType type) const { return core.Get<Return>().events().CheckEventStatus(type, 1, now); }
  bool Do(ReturnEventType type, const Value& param = {}) { return Act(action::RETURN_ACTION, {type, 1, param}); }
  bool Claim(int day) { return Do(RETURN_EVENT_SERIES_LOGIN, Encode(SeriesLoginClaim{day})); }
  bool Buy(Goods goods, std::optional<int> coupon = {}) {
    return Do(RETURN_EVENT_RETURN_BUY, Encode(EventGoods{.goods = goods, .discount_item = coupon}));
  }
};

TEST_F(ReturnTest, ANewPeriodBeginsOnlyWhenNoneRuns) {
  // A period 6 days old still runs, so its 30 days away stand and the waiting one is dropped; at 7
  // days it is over and the waiting one, with 9, takes its place.
  for (const auto& [daysAgo, daysAway] : std::map<int, int>{{RETURN_RUN_DAY - 1, 30}, {RETURN_RUN_DAY, 9}}) {
    Record saved = Period(daysAgo);
    saved.Set("new_return", Period(0, 9));
    LoginWith(saved);
    EXPECT_EQ(core.Get<Me>().GetReturnLeaveDay(now).days, daysAway);
    EXPECT_TRUE(Logout()["return_back"]["new_return"].IsNull());
  }
  LoginWith(Period(RETURN_RUN_DAY));
  EXPECT_TRUE(Save()["return_back"].IsNull());
}

// A period that began at 23:30 UTC ends at 00:00 UTC of its seventh day after, and counts from level 10.
TEST_F(ReturnTest, APeriodEndsAtMidnightOfItsLastDayAndCountsFromItsLevel) {
  // The clock stands at 02:00 UTC, so this is 23:30 of the day before. That half hour counts as a
  // whole day: the period lasts 6 days and 30 minutes, not 7 full days.
  const TimeStamp start = Time::AddTime(now, {.hours = -2, .minutes = -30});
  const TimeStamp end = Time::AddTime(now, {.days = RETURN_RUN_DAY - 1, .hours = -2});
  LoginWith({{"start_time", Encode(start)}, {"leave_time", Encode(Time::AddTime(start, {.days = -30}))}});
  const struct {
    int level;
    TimeStamp at;
    int daysAway;
  } cases[] = {
      {RETURN_LIMIT_LEVEL, Time::AddTime(end, {.msec = -1}), 30},
      {RETURN_LIMIT_LEVEL, end, 0},
      {RETURN_LIMIT_LEVEL - 1, now, 0},
  };
  for (const auto& row : cases) {
    // The level changes after the login, so the last row shows that it is looked up at each
    // question: at level 9 the same running period gives 0.
    OnBoth([&](Core& side) { side.Get<Me>().GetPlayer()->tbBaseAttrib.nLevel = row.level; });
    EXPECT_EQ(core.Get<Me>().GetReturnLeaveDay(row.at).days, row.daysAway)
        << row.level << " " << Time::CalcTimeStampDiff(row.at, now);
  }
}

TEST_F(ReturnTest, EventsShowOnlyToAReturningPlayerWithinTheirDays) {
  LoginWith(Period(0), NewSave());
  EXPECT_FALSE(Status(RETURN_EVENT_NOTICE).shown) << "below the level";
  Logout();
  // She left at the very moment she returned, so there are no days away and even the first reward
  // is refused.
  LoginWith(Period(0, 0));
  EXPECT_FALSE(Claim(1)) << "never away";
  Logout();

  ComeBack();
  EXPECT_FALSE(Do(RETURN_EVENT_NOTICE));
  // From 02:00 UTC this reaches 23:00 of the third day. One hour more is midnight, which ends the
  // sale while the notice runs on to the midnight four days later.
  Wait({.days = 2, .hours = 21});
  EXPECT_TRUE(Status(RETURN_EVENT_RETURN_BUY).shown);
  Wait({.hours = 1});
  EXPECT_FALSE(Status(RETURN_EVENT_RETURN_BUY).shown);
  EXPECT_TRUE(Status(RETURN_EVENT_NOTICE).shown);
  Wait({.days = 4});
  EXPECT_FALSE(Status(RETURN_EVENT_NOTICE).shown);
}

TEST_F(ReturnTest, LoginRewardsAreClaimedInOrderOneForEachLoginDay) {
  ComeBack();
  // An hour later is still the same day, so the hint stays 1. The next two logins add one day
  // each, though two days pass before the second: a day without a login isn't counted.
  Relogin({.hours = 1});
  EXPECT_EQ(Status(RETURN_EVENT_SERIES_LOGIN).hint, 1);
  Relogin({.days = 1});
  Relogin({.days = 2});
  EXPECT_EQ(Status(RETURN_EVENT_SERIES_LOGIN).hint, 3);
  EXPECT_FALSE(Claim(2));
  for (const int day : {1, 2, 3}) EXPECT_TRUE(Claim(day));
  EXPECT_FALSE(Claim(3));
  EXPECT_FALSE(Claim(4));
  EXPECT_EQ(core.Get<Me>().GetItemCount(301), 2);
  EXPECT_TRUE(core.Get<Me>().GetCostumeStatus(250002));

  // These make six login days, still within the period, but the rewards stop at five: 5 less the 3
  // claimed leaves 2.
  for (int i = 0; i < 3; ++i) Relogin({.days = 1});
  EXPECT_EQ(Status(RETURN_EVENT_SERIES_LOGIN).hint, 2) << "there are only five days";
  for (const int day : {4, 5}) EXPECT_TRUE(Claim(day));
  EXPECT_FALSE(Claim(5));
  EXPECT_FALSE(Claim(6));
  EXPECT_EQ(Status(RETURN_EVENT_SERIES_LOGIN), (EventStatus{true, true, 0}));
}

TEST_F(ReturnTest, TheRechargeRewardCountsTheEventsDaysAndIsClaimedOnce) {
  ComeBack();
  const auto recharge = [&](Number amount, int days) {
    OnBoth([&](Core& side) {
      side.Get<Me>().GetPlayer()->activity->tbRechargeDaily[Time::GetLogicDay(now) + days] += amount;
    });
  };
  // Yesterday's 100 doesn't count, and today's 59 is one short of the 60 asked for.
  recharge(100, -1);
  recharge(59, 0);
  EXPECT_FALSE(Do(RETURN_EVENT_PAY_REWARD));
  recharge(1, 0);
  EXPECT_EQ(Status(RETURN_EVENT_PAY_REWARD).hint, 1);
  EXPECT_TRUE(Do(RETURN_EVENT_PAY_REWARD));
  EXPECT_FALSE(Do(RETURN_EVENT_PAY_REWARD));
  EXPECT_EQ(LoggedFields("daily_recharge_reward", 0), Json(R"({"costume": 190006, "date": "2026-01-05"})"));
}

// An item once held counts as owned after it is used up: the sale won't sell it again nor the prize give it again.
TEST_F(ReturnTest, AnItemUsedUpStillCountsAsOwned) {
  ComeBack();
  OnBoth([&](Core& side) {
    ASSERT_TRUE(side.Get<Return>().UpdateEvent("pay_reward", Json(R"([{
      "id": 1, "label": "回归充值礼", "begin_date": 0, "end_date": 6, "picture": "p", "desc": "d",
      "require_recharge": 60, "item_id": 301
    }])")));
    side.Get<Me>().GetPlayer()->activity->tbRechargeDaily[Time::GetLogicDay(now)] += 60;
  });
  EXPECT_EQ(Status(RETURN_EVENT_PAY_REWARD).hint, 1) << "never held";
  // This leaves a count of 0, so the refusals below rest on her having held the item, not on the
  // count.
  OnBoth([](Core& side) {
    ASSERT_TRUE(side.Get<Me>().AddItem(301, 1));
    ASSERT_TRUE(side.Get<Me>().RemoveItem(301, 1));
  });
  EXPECT_EQ(Status(RETURN_EVENT_PAY_REWARD).hint, 0);
  EXPECT_FALSE(Do(RETURN_EVENT_PAY_REWARD));
  EXPECT_FALSE(Buy({GoodsKind::Item, 301}));
  EXPECT_EQ(core.Get<Me>().GetItemCount(301), 0);
  EXPECT_EQ(base().nMoney2, 5000);
}

TEST_F(ReturnTest, TheSaleTakesCouponsForCostumesOnly) {
  constexpr int DIAMOND_COUPON = 901;  // a fifth off
  ComeBack();
  EXPECT_FALSE(Buy({GoodsKind::Costume, 190005}, DIAMOND_COUPON)) << "not held";
  OnBoth([](Core& side) { side.Get<Me>().AddItem(DIAMOND_COUPON, 1); });
  EXPECT_FALSE(Buy({GoodsKind::Costume, 190004}, DIAMOND_COUPON)) << "costs cash";
  EXPECT_FALSE(Buy({GoodsKind::Costume, 190010})) << "not on sale";
  // The item is sold although a coupon is named, but the coupon isn't used up: the only one she
  // holds still pays for the costume on the next line.
  EXPECT_TRUE(Buy({GoodsKind::Item, 301}, DIAMOND_COUPON));
  EXPECT_TRUE(Buy({GoodsKind::Costume, 190005}, DIAMOND_COUPON));
  EXPECT_TRUE(Buy({GoodsKind::BabyCostume, 719602}));
  EXPECT_FALSE(Buy({GoodsKind::Item, 301}));
  EXPECT_EQ(core.Get<Me>().GetItemCount(DIAMOND_COUPON), 0);
  // The costume's 100 less a fifth is 80, beside 10 for the item and 40 for the baby costume; the
  // refused purchases cost nothing.
  EXPECT_EQ(base().nMoney2, 5000 - 10 - 80 - 40);
  EXPECT_EQ(LoggedFields("buy_costume", 0),
            Json(R"({"costume": 190005, "discount_item": 901, "money1": 0, "money2": 80, "money3": 0})"));
}

// A return event's picture lies in the events' image folder; an empty one is dropped and the notice has none.
TEST_F(ReturnTest, EachEventsPictureIsInTheImageFolder) {
  Start();
  const std::pair<const char*, Value> pictures[] = {{"notice", Value()},
                                                    {"series_login", "image/ui/activity/return_login_banner"},
                                                    {"pay_reward", "image/ui/activity/return_pay_banner"},
                                                    {"return_buy", Value()}};
  for (const auto& [type, picture] : pictures) {
    const EventSetting* event = core.Get<Return>().events().GetEventSetting(type, 1);
    ASSERT_TRUE(event) << type;
    EXPECT_EQ(event->fields["picture"], picture) << type;
  }
}

TEST_F(ReturnTest, ALoginEventWithoutRewardsIsSkipped) {
  // The rewards have id 2 while the event has id 1, so that event alone is left out and the login
  // goes on.
  files.Override("/common/activity/series_login.csv", "id,day,item1_id,item1_count\n2,1,301,2\n");
  ComeBack();
  EXPECT_THAT(services.log.warnings,
              testing::ElementsAre("skipped the event series_login 1: no login rewards have this id"));
  EXPECT_FALSE(Status(RETURN_EVENT_SERIES_LOGIN).shown);
}

TEST_F(ReturnTest, AGapInTheLoginDaysStopsTheStart) {
  // Day 2 is missing between 1 and 3. Unlike an event without any rewards, this is an error.
  files.Override("/common/activity/series_login.csv", "id,day\n编号,\n1,1\n1,3\n");
  EXPECT_THAT(StartError(), HasSubstr("series_login.csv:id为1的连续登录活动day配置有问题"));
}

// A saved login series with a negative day is refused at the login, by the place that holds it.
TEST_F(ReturnTest, ASavedSeriesWithANegativeDayIsRefusedByItsPlace) {
  Record saved = Period(0);
  saved.Set("series_login", Json(R"([{"id": 1, "day": -1}])"));
  const Value save = Patched(RichSave(), Record{{"return_back", saved}});
  // The login below is called on the core itself so that its error reaches the matcher, hence the
  // separate start. The place counts entries from 1.
  Start();
  EXPECT_THAT([&] { core.Login(ACCOUNT, now, save); },
              testing::ThrowsMessage<Error>(testing::StrEq("return_back.series_login[1].day: negative")));
  EXPECT_EQ(core.Get<Me>().GetPlayer(), nullptr);
}

}  // namespace
}  // namespace perlan::core
