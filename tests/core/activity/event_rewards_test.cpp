/*
 * Plays the reward events through a day-by-day clock: each test enters the game, makes purchases,
 * spends or does deeds, then claims and looks at the hint, the holdings and the log. Recharge,
 * Spend and Give set up the state, Change and Announce alter the event records, and Wait and
 * Relogin move the shared time `now`, so the order of steps within a test matters. Do returns
 * whether a claim went through, Buy also measures what it cost, and a negative cost is a gain.
 * Where a test reaches past the requests into the state, OnBoth makes the same change on the
 * client's core and on the server's. Many refusals are checked right before the step that lifts
 * them, so a claim is seen to hang on that step alone.
 */
#include "activity_test.h"
#include "core/money_history/money_history.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "core/scene_effect/scene_effect.h"

namespace perlan::core {
namespace {

using namespace event_type;
using EventRewardTest = ActivityTest;

// A card pays once a day, and the two cards are counted apart: a claim on card 1 leaves card 2
// open. Units bought while a card runs lengthen it, whereas a card that has run out starts anew.
TEST_F(EventRewardTest, AMonthCardPaysOnceADayWhileItRuns) {
  Enter();
  const auto claim = [&](const char* card) { return Do(SPECIAL_EVENT, card, SPECIAL_EVENT_MONTH_CARD); };
  EXPECT_FALSE(claim("1"));
  Recharge(1);
  Recharge(2);
  EXPECT_EQ(Status(SPECIAL_EVENT, SPECIAL_EVENT_MONTH_CARD).hint, 2);
  EXPECT_TRUE(claim("1"));
  EXPECT_FALSE(claim("1"));
  const auto claimedToday = [&] {
    return std::pair(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_MONTH_CARD_1).progress,
                     core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_MONTH_CARD_2).progress);
  };
  // Only card 1 has been claimed so far, so its daily count is 1 and that of card 2 still 0.
  EXPECT_EQ(claimedToday(), std::pair(1, 0));

  // The 29th day after the purchase is the last of card 1's 30, so it still pays; the Wait further
  // down moves on to the 30th, where it is refused.
  Relogin({.days = 29});
  EXPECT_TRUE(claim("1"));
  // Two more units for card 2 while it still runs: with the first that makes 3 x 30 = 90 days, the
  // lifetime checked below, and so card 2 pays on the day card 1 no longer does.
  Recharge(2, 2);
  Wait({.days = 1});
  EXPECT_FALSE(claim("1"));
  EXPECT_TRUE(claim("2"));
  EXPECT_EQ(claimedToday(), std::pair(0, 1));
  // Card 1 has run out by now, so this purchase sets its start to the present instead of adding to
  // the old run.
  Recharge(1);
  const auto& cards = core.Get<Me>().GetActivityInfo().tbRecharge.tbDailyReturn;
  EXPECT_EQ(cards.at(1).tbStartTime, now);
  EXPECT_EQ(cards.at(2).nLifetime, 90);
  // Index 0 picks the first entry of that kind, here the first claim on card 1; without an index
  // the last one is read.
  EXPECT_EQ(LoggedFields("recharge_daily_return", 0), Json(R"({"id": 1, "money2": 30})"));
}

// One unit of card 1 runs 30 days: its last day is the 29th after the purchase, and on the 30th it neither counts
// nor pays.
TEST_F(EventRewardTest, AMonthCardStopsOnTheDayItRunsOut) {
  Enter();
  Recharge(1);
  const auto claim = [&] { return Do(SPECIAL_EVENT, "1", SPECIAL_EVENT_MONTH_CARD); };
  const auto hint = [&] { return Status(SPECIAL_EVENT, SPECIAL_EVENT_MONTH_CARD).hint; };
  Relogin({.days = 29});
  EXPECT_EQ(hint(), 1);
  EXPECT_TRUE(claim());
  Wait({.days = 1});
  EXPECT_EQ(hint(), 0);
  EXPECT_FALSE(claim());
}

// The goods of a back reward are checked before anything is given: one unknown item refuses the
// whole claim. A claimed reward stays in view for the rest of the day, is hidden from the next,
// and leaves the player's data once its end has passed.
TEST_F(EventRewardTest, TheBackRewardIsGivenWholeOrNotAtAll) {
  const auto offer = [](int secondItem) {
    return Encode(BackReward{40, {{DRINK, 2}, {secondItem, 1}}, {}, Time::AddTime(START_TIME, {.days = 3})});
  };
  // 99999 is in no catalogue, so the two drinks beside it must not be handed out either; the count
  // of exactly 2 further down would show it if they were.
  Enter(R"({"activity": {}})", offer(99999));
  EXPECT_FALSE(Do(SPECIAL_EVENT, "null", SPECIAL_EVENT_BACK_REWARD));
  // The same player comes back with the save from the logout, this time with an offer whose goods
  // are both known.
  Login(Logout(), offer(SURPRISE_BOX));
  EXPECT_EQ(Status(SPECIAL_EVENT, SPECIAL_EVENT_BACK_REWARD).hint, 1);
  EXPECT_TRUE(Do(SPECIAL_EVENT, "null", SPECIAL_EVENT_BACK_REWARD));
  EXPECT_EQ(Held(DRINK), 2);
  EXPECT_FALSE(Do(SPECIAL_EVENT, "null", SPECIAL_EVENT_BACK_REWARD));
  EXPECT_EQ(Status(SPECIAL_EVENT, SPECIAL_EVENT_BACK_REWARD), (EventStatus{true, true, 0}));
  Wait({.days = 1});
  EXPECT_FALSE(Status(SPECIAL_EVENT, SPECIAL_EVENT_BACK_REWARD).shown);
  // One day waited and three more make four, past the offer's end at three days after the start,
  // so the record itself is gone and not just hidden.
  Relogin({.days = 3});
  EXPECT_FALSE(core.Get<Me>().GetActivityInfo().tbBackReward);
  EXPECT_EQ(LoggedFields("back_reward"), Json(R"({"leave_days": 40})"));
}

// Purchases made before the event begins don't count. The play starts on 2026-01-05 and the window
// opens on the 6th, so the first Recharge gives no hint and only the second one opens the prize.
TEST_F(EventRewardTest, ARechargePrizeCountsTheDaysOfItsWindow) {
  Enter();
  Recharge(4);
  Change(RECHARGE_REWARD, R"({"begin_date": "2026-01-06", "item_id": 99999})");
  Wait({.days = 1});
  EXPECT_EQ(Status(RECHARGE_REWARD).hint, 0);
  Recharge(4);
  EXPECT_FALSE(Do(RECHARGE_REWARD)) << "a part of the prize is unknown";
  // The refused claim used nothing up: once the item is a known one, the same purchase still pays
  // out.
  Change(RECHARGE_REWARD, R"({"begin_date": "2026-01-06", "item_id": 1004})");
  EXPECT_TRUE(Do(RECHARGE_REWARD));
  EXPECT_EQ(LastLog("daily_recharge_reward"), Entry(R"({"date": "2026-01-06", "costume": 191007, "item": 1004})"));
  EXPECT_FALSE(Do(RECHARGE_REWARD));
  EXPECT_EQ(LoggedFields("daily_recharge_reward"), Json(R"({"costume": 191007, "date": "2026-01-06", "item": 1004})"));
}

// An event in a chain opens only on the day after its predecessor was claimed, not at the moment
// of the claim. An event whose predecessor has no claim on record, such as 999, is open at once.
TEST_F(EventRewardTest, AChainedRechargeEventOpensTheDayAfter) {
  Enter();
  EXPECT_TRUE(core.Get<RechargeBonus>().CheckRechargeSpecialShow(3, 999, now)) << "no event goes before it";
  // Six purchases bring the count of event 1 to 60, so each adds 10.
  Recharge(903, 6);
  EXPECT_FALSE(Status(RECHARGE_REWARD_SPECIAL, 2).shown);
  EXPECT_TRUE(Do(RECHARGE_REWARD_SPECIAL));
  Recharge(4);
  // Still 60: goods 4 would add 300, but event 1 has been claimed and counts no further.
  EXPECT_EQ(core.Get<RechargeBonus>().GetSpecailRechargeCount(1), 60);
  EXPECT_FALSE(Status(RECHARGE_REWARD_SPECIAL, 1).shown || Status(RECHARGE_REWARD_SPECIAL, 2).shown);
  // A new day is needed here, since event 2 stays closed for all of the day on which event 1 was
  // claimed.
  Relogin({.days = 1});
  EXPECT_EQ(Status(RECHARGE_REWARD_SPECIAL, 2), (EventStatus{true, true, 0}));
  Recharge(4);
  EXPECT_TRUE(Do(RECHARGE_REWARD_SPECIAL, "null", 2));
}

// A chained event that counts already stays shown, though the one before it was claimed only today.
TEST_F(EventRewardTest, AChainedEventThatCountsStaysShown) {
  // The save is patched because play can't easily reach this state: event 1 claimed today while
  // event 2 already holds a count of 10.
  Login(Patched(RichSave(),
                Record{{"activity", Record{{"recharge_reward_special", List{Record{{"id", 1}, {"time", Encode(now)}},
                                                                            Record{{"id", 2}, {"count", 10}}}}}}}));
  const Value events = SampleJson("server/events.json");
  for (const auto& [name, records] : *events.AsRecord()) Announce(name, records);
  // Events 3 and 2 are asked about the same predecessor at the same time; only the count that
  // event 2 already has makes the answers differ.
  EXPECT_FALSE(core.Get<RechargeBonus>().CheckRechargeSpecialShow(3, 1, now)) << "its predecessor was claimed today";
  EXPECT_TRUE(core.Get<RechargeBonus>().CheckRechargeSpecialShow(2, 1, now));
  EXPECT_EQ(core.Get<RechargeBonus>().GetSpecailRechargeCount(2), 10);
}

// Diamonds count only toward a special event that is open when they are bought.
TEST_F(EventRewardTest, ASpecialRechargeCountsOnlyWhileItsEventIsOpen) {
  // One record begins in 2030 and the other ended in 2025, so both sides of the window are tried.
  // The same purchase that leaves the count at 0 there adds 300 once the event is open.
  Enter();
  for (const char* closed : {R"({"begin_date": "2030-01-01"})", R"({"end_date": "2025-06-30"})"}) {
    Change(RECHARGE_REWARD_SPECIAL, closed);
    Recharge(4);
    EXPECT_EQ(core.Get<RechargeBonus>().GetSpecailRechargeCount(1), 0) << closed;
  }
  Change(RECHARGE_REWARD_SPECIAL, "{}");
  Recharge(4);
  EXPECT_EQ(core.Get<RechargeBonus>().GetSpecailRechargeCount(1), 300);
}

// Day 2 of a series needs day 1 claimed, a later calendar day and a purchase of its own. Days that
// the player misses are not lost: the series waits at the next unclaimed day.
TEST_F(EventRewardTest, ASeriesGoesOneDayAtATime) {
  Enter();
  EXPECT_FALSE(Do(SERIES_RECHARGE, R"({"day": 1})"));
  Recharge(4);
  EXPECT_FALSE(Do(SERIES_RECHARGE, R"({"day": 2})"));
  EXPECT_TRUE(Do(SERIES_RECHARGE, R"({"day": 1})"));
  EXPECT_EQ(Held(DRINK), 2);
  // Day 1 is claimed by now, but the purchase of the same day doesn't open day 2 as well.
  EXPECT_FALSE(Do(SERIES_RECHARGE, R"({"day": 2})"));
  Relogin({.days = 3});
  // Three days have passed, yet the series stands at day 2 and not at day 4.
  EXPECT_EQ(core.Get<Me>().GetSeriesRechargeDay(1, now), (SeriesRechargeDay{2, false, false}));
  Recharge(3);
  EXPECT_TRUE(Do(SERIES_RECHARGE, R"({"day": 2})"));
  EXPECT_TRUE(core.Get<Me>().GetStarCostumeStatus(564001));
}

// Each kind of bonus keeps its own record of use: the double by event and goods, the single reward
// by a number of times, the first-purchase bonus by goods, and the purchase limit by a period that
// differs between goods.
TEST_F(EventRewardTest, RechargeBonusesAreUsedUp) {
  Enter();
  EXPECT_EQ(core.Get<RechargeBonus>().GetRechargeDouble(now, 6).active_id, 1);
  OnBoth([&](Core& side) {
    side.Get<RechargeBonus>().SetRechargeDouble(1, 6, now);
    side.Get<MoneyHistory>().UpdateRechargeStatus(6, 1, now, 1);
    // Both goods are used twice. That exhausts goods 5 but not goods 4, so the number of times
    // allowed belongs to the goods and not to the event.
    for (const int goods : {4, 4, 5, 5}) side.Get<RechargeBonus>().SetSingleRechargeReward(1, goods);
  });
  EXPECT_EQ(core.Get<RechargeBonus>().GetRechargeDouble(now, 6).times, 0);
  // Using the double for goods 6 leaves the one for goods 7 untouched, in the same event.
  EXPECT_EQ(core.Get<RechargeBonus>().GetRechargeDouble(now, 7).times, 2);
  EXPECT_TRUE(core.Get<RechargeBonus>().GetSingleRechargeReward(now, 4));
  EXPECT_FALSE(core.Get<RechargeBonus>().GetSingleRechargeReward(now, 5));

  EXPECT_TRUE(core.Get<MoneyHistory>().CheckFirstRecharge(6, now)) << "a doubled bill leaves the first bonus";
  Recharge(6);
  EXPECT_FALSE(core.Get<MoneyHistory>().CheckFirstRecharge(6, now));

  Recharge(900);
  Recharge(903);
  EXPECT_FALSE(core.Get<MoneyHistory>().CheckRechargeLimit(900, now));
  // A new day frees goods 900 again, while goods 903 stays barred: its limit outlasts the day.
  Wait({.days = 1});
  EXPECT_TRUE(core.Get<MoneyHistory>().CheckRechargeLimit(900, now));
  EXPECT_FALSE(core.Get<MoneyHistory>().CheckRechargeLimit(903, now));
}

// Of two running double events the first whose double is unused decides for a goods, even when it has none for it.
TEST_F(EventRewardTest, TheFirstUnusedDoubleEventDecidesEvenWithoutABonus) {
  Enter();
  Announce(RECHARGE_DOUBLE,
           List{Sample(RECHARGE_DOUBLE, "{}"), Sample(RECHARGE_DOUBLE, R"({"id": 2, "id3_add_times": 3})")});
  const auto doubled = [&](int goods) {
    const RechargeDouble bonus = core.Get<RechargeBonus>().GetRechargeDouble(now, goods);
    return std::pair(bonus.times, bonus.active_id);
  };
  // Event 1 has no bonus for goods 3 and its double is unused, so the answer is 0 with no event,
  // although event 2 would give 3.
  EXPECT_EQ(doubled(3), std::pair(Number{0}, std::optional<int>()));
  EXPECT_EQ(doubled(6), std::pair(Number{2}, std::optional(1)));
  OnBoth([&](Core& side) { side.Get<RechargeBonus>().SetRechargeDouble(1, 6, now); });
  EXPECT_EQ(doubled(6), std::pair(Number{2}, std::optional(2))) << "the second event's";
  // A use can be marked even for goods that event 1 has no bonus for; it takes event 1 out of the
  // choice, so event 2 now decides.
  OnBoth([&](Core& side) { side.Get<RechargeBonus>().SetRechargeDouble(1, 3, now); });
  EXPECT_EQ(doubled(3), std::pair(Number{3}, std::optional(2))) << "the first one's is used";
}

// The number of the next free order is drawn from windows that recur every 6 orders: 3 to 5, 9 to
// 11, and so on to 21 to 23 and 27 to 29. A window that the orders have already reached is passed
// over for the next one.
TEST_F(EventRewardTest, FreeOrdersFollowTheirSchedule) {
  Enter();
  // The number differs from call to call, so 60 draws are gathered in a set, which drops repeats
  // and sorts them. With three numbers to a window, that many draws should bring up each of them.
  const auto draws = [&](int added) {
    std::set<int> numbers;
    for (int i = 0; i < 60; ++i) {
      if (const auto order = core.Get<RechargeBonus>().GetNextRechargeFree(4, now, added))
        numbers.insert(order->number);
    }
    return numbers;
  };
  EXPECT_THAT(draws(0), ElementsAre(3, 4, 5));
  EXPECT_THAT(draws(3), ElementsAre(9, 10, 11));
  // The edge of a window: with 19 orders added, 21 to 23 is still ahead, but with 20 the next
  // order would be the 21st, so the draw moves on to 27 to 29.
  EXPECT_THAT(draws(19), ElementsAre(21, 22, 23));
  EXPECT_THAT(draws(20), ElementsAre(27, 28, 29));
  OnBoth([](Core& side) { side.Get<RechargeBonus>().SetRechargeFreeInfo(1, 4, true, 2); });
  EXPECT_TRUE(core.Get<RechargeBonus>().GetRechargeFreeInfo(4, now)->IsNextFree());
  EXPECT_THAT(draws(0), IsEmpty()) << "one is scheduled already";
  Change(RECHARGE_FREE, R"({"rule_id4": "3-5;7"})");
  EXPECT_THAT(draws(3), IsEmpty());
}

// Cumulative spending opens rewards for good, daily spending only for its day. Each reward is
// claimed once in its span and is refused while its threshold isn't reached.
TEST_F(EventRewardTest, SpendingOpensRewards) {
  Enter();
  Spend(200, 100);
  EXPECT_EQ(Status(CUMULATIVE_COST).hint, 2);
  EXPECT_FALSE(Do(CUMULATIVE_COST, R"({"nStarCostumeId": 510003})"));
  EXPECT_FALSE(Do(CUMULATIVE_COST, R"({"nCostumeId": 191012})"));
  EXPECT_TRUE(Do(CUMULATIVE_COST, R"({"nItemId": 1005, "nItemCount": 9})"));
  EXPECT_FALSE(Do(CUMULATIVE_COST, R"({"nItemId": 1005})"));
  // The event now counts only one of the two currencies spent above, so the total falls short of
  // this costume's threshold.
  Change(CUMULATIVE_COST, R"({"only_money3": true})");
  EXPECT_FALSE(Do(CUMULATIVE_COST, R"({"nCostumeId": 191017})"));

  EXPECT_TRUE(Do(DAILY_COST, R"({"nItemId": 301})"));
  EXPECT_FALSE(Do(DAILY_COST, R"({"nItemId": 301})"));
  EXPECT_EQ(Status(DAILY_COST).hint, 1);
  Wait({.days = 1});
  // The claim of yesterday no longer bars this one; what is missing is spending on the new day, as
  // the next two steps show.
  EXPECT_FALSE(Do(DAILY_COST, R"({"nItemId": 301})"));
  Spend(50, 0);
  EXPECT_TRUE(Do(DAILY_COST, R"({"nItemId": 301})"));
  EXPECT_EQ(Held(DRINK), 4);
}

// A unique item the player holds counts as claimed today, but only on a day on which something was claimed.
TEST_F(EventRewardTest, AHeldUniqueItemCountsAsClaimedOnADayWithAClaim) {
  Enter();
  // The third item is given the same threshold as the spending below, so both rewards open
  // together and the hint starts at 2.
  Change(DAILY_COST, R"({"item3_id": 1004, "item3_count": 1, "item3_require": 50})");
  Give(1004, 1);
  Spend(50, 0);
  EXPECT_EQ(Status(DAILY_COST).hint, 2) << "nothing claimed today yet";
  EXPECT_TRUE(Do(DAILY_COST, R"({"nItemId": 301})"));
  // One claim lowers the hint by two: item 301 is claimed, and the held item 1004 now counts as
  // claimed too.
  EXPECT_EQ(Status(DAILY_COST).hint, 0);
  EXPECT_FALSE(Do(DAILY_COST, R"({"nItemId": 1004})"));
  Wait({.days = 1});
  Spend(50, 0);
  // On a new day without a claim the held item can be claimed again, but being unique it isn't
  // added: the count stays at 1.
  EXPECT_TRUE(Do(DAILY_COST, R"({"nItemId": 1004})"));
  EXPECT_EQ(Held(1004), 1);
}

// Draws count in two places, a running total for the lottery event and a daily record of deeds for
// the duty event. The daily record tells the kinds of draw apart, so five draws of kind 1 leave
// the duty closed and five of kind 2 open it.
TEST_F(EventRewardTest, DeedsAndDrawsOpenRewards) {
  Enter();
  OnBoth([&](Core& side) {
    side.Get<Me>().CostMoney(1000, 0, now);
    side.Get<Me>().RecordDuty(now, DUTY_CLASS_LOTTERY, 5, 1);
    side.Get<Me>().AddLotteryCount(4, now, 10);
  });
  EXPECT_TRUE(Do(CUMULATIVE_LOTTERY, R"({"nCostumeId": 191020})"));
  EXPECT_FALSE(Do(DUTY, R"({"nItemId": 1006})")) << "cash draws don't count";
  Relogin({.days = 1});
  OnBoth([&](Core& side) { side.Get<Me>().RecordDuty(now, DUTY_CLASS_LOTTERY, 5, 2); });
  EXPECT_EQ(Status(DUTY).hint, 1);
  EXPECT_TRUE(Do(DUTY, R"({"nItemId": 1006})"));

  // The first record is now MAX_DUTY_SAVE_DAY days old and is dropped when a new deed is recorded.
  // The second is one day younger and stays, which with today's makes 2.
  Wait({.days = MAX_DUTY_SAVE_DAY - 1});
  OnBoth([&](Core& side) { side.Get<Me>().RecordDuty(now, DUTY_CLASS_FINISH_JOB, 1); });
  EXPECT_EQ(Count(core.Get<Me>().GetActivityInfo().tbDuty), 2) << "the first day has aged out";
}

// A deed that an answer counts (a shoot ended with five stars) and one that a request counts (energy spent) come in
// either order when the request crossed the answer on the link: the server runs the answer as it sends it, the client
// as it arrives. Cash spent by an answer on its request's time can come after cash spent later. The day is the same.
TEST_F(EventRewardTest, ADaysDeedsDoNotHangOnTheOrderInWhichTheyCame) {
  Enter();
  const TimeStamp later = Time::AddTime(now, {.seconds = 5});
  // The client takes the two later deeds first and the server takes them last; the four deeds
  // themselves are the same on both sides.
  core.Get<Me>().RecordDuty(later, DUTY_CLASS_USE_ENERGY, 5);
  core.Get<Me>().RecordDuty(later, DUTY_CLASS_USE_MONEY1, 100);
  core.Get<Me>().RecordDuty(now, DUTY_CLASS_FINISH_ESTIMATE, 1);
  core.Get<Me>().RecordDuty(now, DUTY_CLASS_USE_MONEY1, 50);
  server.Get<Me>().RecordDuty(now, DUTY_CLASS_FINISH_ESTIMATE, 1);
  server.Get<Me>().RecordDuty(now, DUTY_CLASS_USE_MONEY1, 50);
  server.Get<Me>().RecordDuty(later, DUTY_CLASS_USE_ENERGY, 5);
  server.Get<Me>().RecordDuty(later, DUTY_CLASS_USE_MONEY1, 100);
  // 100 spent at the later time and 50 recorded after it with the earlier time: the sum must hold
  // both, whichever came first.
  EXPECT_EQ(core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_USE_MONEY1), 150);
}

// Investing needs a VIP level and happens once; afterwards each index pays back once, when its
// level is reached, and in any order. The fund leaves the view when no payment remains.
TEST_F(EventRewardTest, AFundPaysBackByLevel) {
  Enter();
  EXPECT_FALSE(Do(FUND)) << "VIP 2 is needed";
  EXPECT_FALSE(Do(FUND, R"({"index": 1})"));
  OnBoth([](Core& side) { side.Get<Me>().AddRecharge(300); });
  EXPECT_EQ(Buy(FUND, "null"), (Spent{0, 500, 0}));
  EXPECT_EQ(SpentToday(), 500) << "the investment is spending";
  EXPECT_FALSE(Do(FUND));
  EXPECT_EQ(Status(FUND).hint, 2);
  // The amount comes from the event's record, not from the request: 9999 is asked for and 400 is
  // paid.
  EXPECT_EQ(Buy(FUND, R"({"index": 2, "reward_money2": 9999})"), (Spent{0, -400, 0}));
  EXPECT_FALSE(Do(FUND, R"({"index": 2})"));
  EXPECT_FALSE(Do(FUND, R"({"index": 3})"));
  // An index that pays nothing doesn't keep the fund open, so with 2 claimed already, claiming 1
  // finishes it although 3 never was claimed.
  Change(FUND, R"({"reward3_money2": 0})");
  EXPECT_TRUE(Do(FUND, R"({"index": 1})"));
  EXPECT_FALSE(Status(FUND).shown);
  EXPECT_EQ(LoggedFields("invest"), Json(R"({"fund": 1, "money2": 500, "money3": 0})"));
  EXPECT_EQ(LoggedFields("fund_reward", 0), Json(R"({"fund": 1, "index": 2, "money2": 400})"));
  EXPECT_EQ(LoggedFields("fund_reward"), Json(R"({"fund": 1, "index": 1, "money2": 200})"));
}

// Without a type, rewards follow the number of days logged in, so an absence costs nothing. With
// type 1 they follow the calendar, and a day that has gone by can't be claimed later.
TEST_F(EventRewardTest, LoginRewardsGoByLoginOrByDate) {
  Enter();
  EXPECT_FALSE(Do(LOGIN_EVENT, R"({"order": 2})"));
  EXPECT_TRUE(Do(LOGIN_EVENT, R"({"order": 1})"));
  EXPECT_EQ(Status(LOGIN_EVENT).hint, 0);
  Relogin({.days = 4});
  EXPECT_TRUE(Do(LOGIN_EVENT, R"({"order": 2})"));

  // Today is 2026-01-09, four days after the start, so an event begun on the 7th is on its third
  // day: order 1 is past and order 3 is due.
  Change(LOGIN_EVENT, R"({"id": 2, "type": 1, "begin_date": "2026-01-07"})");
  EXPECT_FALSE(Do(LOGIN_EVENT, R"({"order": 1})", 2));
  EXPECT_TRUE(Do(LOGIN_EVENT, R"({"order": 3})", 2));
  EXPECT_TRUE(Owns(190020));
  Wait({.days = 1});
  EXPECT_EQ(Status(LOGIN_EVENT, 2).hint, 0);
}

// The claim belongs to the event's window and not to the day: the next day is refused, but a
// record that begins after the last claim pays again. An item goes before a costume, and a costume
// before the money.
TEST_F(EventRewardTest, SharingPaysOnceInEachEvent) {
  Enter();
  EXPECT_EQ(Buy(SHARE_EVENT, "null"), (Spent{-500, -10, 0}));
  EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_SHARE).progress, 1);
  Wait({.days = 1});
  EXPECT_FALSE(Do(SHARE_EVENT));
  // The costume is offered beside an item here, and only the item is given.
  Change(SHARE_EVENT, R"({"begin_date": "2026-01-06", "costume_id": 191012, "item_id": 301})");
  EXPECT_EQ(Buy(SHARE_EVENT, "null"), Spent{});
  EXPECT_EQ(Held(DRINK), 1);
  EXPECT_FALSE(Owns(191012));
  EXPECT_EQ(LoggedFields("share_event_reward"),
            Json(R"({"energy": 0, "item_count": 1, "item_id": 301, "money1": 0, "money2": 0})"));

  // Without an item, a costume is the whole reward: the money of the sample is not paid.
  Wait({.days = 1});
  Change(SHARE_EVENT, R"({"begin_date": "2026-01-07", "costume_id": 191012})");
  EXPECT_EQ(Buy(SHARE_EVENT, "null"), Spent{});
  EXPECT_TRUE(Owns(191012));
  EXPECT_EQ(LoggedFields("share_event_reward"), Json(R"({"costume": 191012, "energy": 0, "money1": 0, "money2": 0})"));
}

// Follows scene effects through gift, purchase, wearing and expiry, with the reward on top. An
// effect given away costs the sender but is never hers to wear, and the friendship points come
// with the server's answer.
TEST_F(EventRewardTest, SceneEffectsRunForHoursAndEarnTheirReward) {
  Enter();
  EXPECT_FALSE(Do(TIME_LIMITED_REWARD));
  EXPECT_FALSE(Act(action::BUY_SCENE_EFFECT, {.id = 1, .account = ACCOUNT}));
  EXPECT_FALSE(Act(action::BUY_SCENE_EFFECT, {.id = 3})) << "rank";
  EXPECT_EQ(Cost([&] { return Act(action::BUY_SCENE_EFFECT, {.id = 1, .account = "002002"}); }), (Spent{0, 0, 60}));
  EXPECT_FALSE(Act(action::WEAR_SCENE_EFFECT, 1)) << "it was a gift";
  Receive(message::BUY_SCENE_EFFECT, {true, 1, "002002", "阿月"});
  EXPECT_EQ(core.Get<Me>().GetFriendshipPoint("002002"), 10);

  // The gift runs from two hours ago and the purchase of the same effect is added to its end: at
  // 24 hours each, -2 + 24 + 24 = 46, the hour to which the Relogin below goes.
  Receive(message::RECV_SCENE_EFFECT, {1, Time::AddTime(now, {.hours = -2}), "002002"});
  EXPECT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = 1}));
  EXPECT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = 2}));
  // No request to wear effect 2 was made, so buying an effect puts it on.
  EXPECT_EQ(core.Get<SceneEffect>().GetWearSceneEffect("sh_home", now), 2);
  Relogin({.hours = 46});
  EXPECT_TRUE(Act(action::WEAR_SCENE_EFFECT, 1)) << "its last millisecond";
  EXPECT_EQ(core.Get<SceneEffect>().GetWearSceneEffect("sh_home", now), std::nullopt);
  EXPECT_TRUE(Do(TIME_LIMITED_REWARD));
  EXPECT_TRUE(Owns(191018));
  EXPECT_FALSE(Do(TIME_LIMITED_REWARD));
  EXPECT_EQ(LoggedFields("rankup"), Json(R"({})"));
  EXPECT_EQ(LoggedFields("time_limited_reward"),
            Json(R"({"action_id": 1, "action_type": "buy_scene_effect", "reward_costume": 191018})"));
  // The entries tell the three ways apart: a gift sent has a price and a receiver, a gift received
  // costs 0 and names its sender, and her own purchase has neither account.
  EXPECT_EQ(LoggedFields("add_scene_effect", 0),
            Json(R"({"money3": 60, "recv_account": "002002", "scene_effect": 1})"));
  EXPECT_EQ(LoggedFields("add_scene_effect", 1), Json(R"({"money3": 0, "scene_effect": 1, "send_account": "002002"})"));
  EXPECT_EQ(LoggedFields("add_scene_effect", 2), Json(R"({"money3": 60, "scene_effect": 1})"));

  // A claim forgets the effects that have run out, and the scenes that wore them.
  Change(TIME_LIMITED_REWARD, R"({"action_id": 2, "reward_costume": 191012})");
  Wait({.hours = 1});
  EXPECT_EQ(Status(TIME_LIMITED_REWARD).hint, 1);
  EXPECT_TRUE(Do(TIME_LIMITED_REWARD));
  EXPECT_TRUE(Owns(191012));
  EXPECT_EQ(Save()["activity"]["scene_effect"],
            Json(R"({"list": [{"end_time": {"msec": 439200000, "week": 2922}, "id": 2}]})"));
}

// An item that she holds already closes the reward, as the costume does; else both are given, once.
TEST_F(EventRewardTest, AHeldItemClosesAnEffectsReward) {
  Enter();
  ASSERT_TRUE(Act(action::BUY_SCENE_EFFECT, {.id = 1}));
  Change(TIME_LIMITED_REWARD, R"({"reward_item_id": 301})");
  Give(DRINK, 1);
  EXPECT_FALSE(Do(TIME_LIMITED_REWARD));
  // The refusal above gave nothing and left no mark, so the same purchase still earns the reward
  // once the item is one she doesn't hold.
  Change(TIME_LIMITED_REWARD, R"({"reward_item_id": 601})");
  ASSERT_EQ(Held(SURPRISE_BOX), 0);
  EXPECT_TRUE(Do(TIME_LIMITED_REWARD));
  EXPECT_EQ(Held(SURPRISE_BOX), 1);
  EXPECT_TRUE(Owns(191018));
  EXPECT_FALSE(Do(TIME_LIMITED_REWARD));
  EXPECT_EQ(LoggedFields("time_limited_reward"),
            Json(R"({"action_id": 1, "action_type": "buy_scene_effect", "reward_costume": 191018,
                "reward_item_id": 601})"));
}

}  // namespace
}  // namespace perlan::core
