/*
 * Checks how the server's event lists become settings, and what those settings then do to
 * visibility, prices, boosts, drops and lotteries. Enter brings in the sample events; Announce
 * replaces the list of one type and Change alters its sample record, after which Status or a
 * getter is asked at the fixture's time. OnBoth applies a step to both cores, so that they hold
 * the same state. Since a new list replaces the old one, loops can run their cases one after
 * another in a single test.
 */
#include "activity_test.h"
#include "core/activity/activity.h"
#include "core/guide/constants.h"
#include "core/recharge_bonus/recharge_bonus.h"

namespace perlan::core {
namespace {

using namespace event_type;
using EventModelTest = ActivityTest;

TEST_F(EventModelTest, EverySampleEventIsTakenAndEveryTypeShows) {
  Enter();
  OnBoth([](Core& side) { side.Get<Me>().SetGuideInfo(GUIDE_FEMALE_DAILYREWARD); });
  EXPECT_THAT(services.log.warnings, IsEmpty());
  std::vector<std::string> hidden;
  for (const EventTypeRow& row : core.Get<Activity>().GetEventOrder()) {
    if (!Status(row.name).shown) hidden.push_back(row.name);
  }
  // ElementsAre compares in order, so the names have to stand as they do in the event order. The
  // table has 41 rows; with these three hidden, 38 are shown.
  EXPECT_THAT(hidden, ElementsAre(STARTER_REWARD, DAILY_ACTIVE, VIP_WELFARE));
  EXPECT_EQ(Count(core.Get<Activity>().GetEventOrder()), 38 + 3);

  EXPECT_EQ(core.Get<Activity>().GetEventSetting(DUTY, 1)->GetText("picture"), "image/ui/activity/duty");
  EXPECT_EQ(core.Get<Activity>().GetEventSetting(DAILY_BUY, 1)->GetText("picture"), std::nullopt);
  EXPECT_EQ(core.Get<Activity>().GetEventSetting(RANDOM_BUY, 1)->GetText("item_icon"), "image/ui/activity/icon_box");
  // What is spent, and what a duty earns, is counted in diamonds.
  for (const std::string_view type : {CUMULATIVE_COST, DUTY}) {
    EXPECT_EQ(core.Get<Activity>().GetEventSetting(type, 1)->GetText("item_icon"), "image/ui/player/money2_size_2")
        << type;
  }
}

// Each event's picture lies in the events' image folder; an empty one is dropped.
TEST_F(EventModelTest, EachEventsPictureIsInTheImageFolder) {
  Enter();
  // A nullptr marks a type whose sample has no picture. The setting then holds no text at all, not
  // the bare folder path.
  const std::pair<std::string_view, const char*> pictures[] = {{RECHARGE_REWARD, "recharge"},
                                                               {RECHARGE_REWARD_SPECIAL, "recharge_1"},
                                                               {COLLECT_EXCHANGE, "collect"},
                                                               {DAILY_SIGNIN, "signin"},
                                                               {OPEN_WEB_PAGE, "web"},
                                                               {LOTTERY_CHANCE_UP, "chance_up"},
                                                               {TIME_LIMITED_BUY, "sale"},
                                                               {TIME_LIMITED_EXCHANGE, nullptr},
                                                               {DAILY_EXCHANGE, nullptr},
                                                               {CUMULATIVE_COST, "cost"},
                                                               {DAILY_COST, "daily_cost"},
                                                               {DAILY_BUY, nullptr},
                                                               {TIME_LIMITED_REWARD, "effect"},
                                                               {MONEY3_BUY, "money3"},
                                                               {LOTTERY_WEB_PAGE, "web_lottery"},
                                                               {CUMULATIVE_LOTTERY, "lottery_count"},
                                                               {DUTY, "duty"},
                                                               {JIGSAW, "jigsaw"},
                                                               {CIRCLE_DRAW, "wheel"},
                                                               {LOGIN_EVENT, "login"},
                                                               {DISCOUNT_BUY, "discount"},
                                                               {RANDOM_BUY, "box"},
                                                               {RARE_COSTUME_BUY, "rare"},
                                                               {COST_LUCKY, "lucky"},
                                                               {SERIES_RECHARGE, "series"},
                                                               {LOTTERY_TIME_LIMIT, "lottery_limit"}};
  for (const auto& [type, picture] : pictures) {
    // A name is expected behind the folder, so "recharge" becomes "image/ui/activity/recharge".
    const std::optional<std::string> expected =
        picture ? std::optional(Text("image/ui/activity/", picture)) : std::nullopt;
    EXPECT_EQ(core.Get<Activity>().GetEventSetting(type, 1)->GetText("picture"), expected) << type;
  }
  EXPECT_EQ(core.Get<Activity>().GetEventSetting(DAILY_COST, 1)->GetText("item_icon"), "image/ui/player/money2_size_2");
  // The first element fixes the type as a pair of C strings, which lets the second be written with
  // braces and a nullptr.
  for (const auto& [picture, shown] : {std::pair{"fund", "image/ui/activity/fund"}, {"", nullptr}}) {
    Change(FUND, Text(R"({"picture": ")", picture, R"("})"));
    const std::optional<std::string> expected = shown ? std::optional<std::string>(shown) : std::nullopt;
    EXPECT_EQ(core.Get<Activity>().GetEventSetting(FUND, 1)->GetText("picture"), expected) << picture;
  }
}

// The server sends its events once a login: the first lists are taken, a second set changes nothing.
TEST_F(EventModelTest, OnlyTheFirstEventListsOfALoginAreTaken) {
  // Login is used in place of Enter, as the event lists must not have been received yet: the test
  // sends them itself.
  Login();
  const Value events = SampleJson("server/events.json");
  EXPECT_TRUE(Receive(message::SYNC_EVENT, events));
  ASSERT_TRUE(Status(DUTY).shown);
  // Had this list been taken, it would have emptied the duty type, and the status below would no
  // longer be shown.
  EXPECT_FALSE(Receive(message::SYNC_EVENT, Json(R"({"duty": []})")));
  EXPECT_TRUE(Status(DUTY).shown);
}

TEST_F(EventModelTest, DatesCountInWholeDays) {
  Enter();
  // The fixture's day is 2026-01-05. A begin at 23:00 that day already counts, and an end without
  // a time covers the whole day. An event is also "soon" if it begins the next day, the 6th, but
  // not if it has ended. Spaces around a date and missing zeros are accepted, and an end that
  // can't be read as a date counts as none.
  const struct {
    const char* dates;
    bool today;
    bool soon;
  } cases[] = {
      {R"({"id": 1})", true, true},
      {R"({"id": 1, "begin_date": "2026-1-5 23:00:00", "end_date": "2026-01-05"})", true, true},
      {R"({"id": 1, "begin_date": "2026-01-06"})", false, true},
      {R"({"id": 1, "end_date": "2026-01-04 23:59:59"})", false, false},
      {R"({"id": 1, "begin_date": " ${0} ", "end_date": "${0}"})", true, true},
      {R"({"id": 1, "begin_date": "${2}"})", false, false},
      {R"({"id": 1, "begin_date": "${TODAY}", "end_date": "soon"})", true, true},
  };
  for (const auto& row : cases) {
    // The list replaces the one from the previous row, so just one announcement with id 1 exists
    // at a time.
    Announce(ANNOUNCEMENT, List{Json(row.dates)});
    EXPECT_EQ(Status(ANNOUNCEMENT).shown, row.today) << row.dates;
    EXPECT_EQ(
        core.Get<Activity>().CheckEventRecentIsActive(*core.Get<Activity>().GetEventSetting(ANNOUNCEMENT, 1), now),
        row.soon);
  }
}

TEST_F(EventModelTest, AnUpdateReplacesOneType) {
  Enter();
  // Of two records with the same id the later one wins, so the label is "b". The sample
  // announcement with id 1 is gone, because the new list replaces the old one as a whole.
  Announce(ANNOUNCEMENT, Json(R"([{"id": 7, "label": "a"}, {"id": 7, "label": "b"}])"));
  EXPECT_FALSE(Status(ANNOUNCEMENT, 1).shown);
  EXPECT_EQ(core.Get<Activity>().GetEventSetting(ANNOUNCEMENT, 7)->GetText("label"), "b");
  Announce(ANNOUNCEMENT, List{});
  EXPECT_THAT(core.Get<Activity>().GetEventSetting(ANNOUNCEMENT), IsEmpty());
  // A refused update reports false and keeps what was there: the fund is still shown after a value
  // that is no list.
  EXPECT_FALSE(core.Get<Activity>().UpdateEvent(DAILY_ACTIVE, List{}));
  EXPECT_FALSE(core.Get<Activity>().UpdateEvent(FUND, "nonsense"));
  EXPECT_TRUE(Status(FUND).shown);

  Change(SHARE_EVENT, R"({"inactive": true})");
  // An event marked inactive has the same blank status as one that doesn't exist, and its action
  // is refused.
  EXPECT_EQ(Status(SHARE_EVENT), EventStatus{});
  EXPECT_FALSE(Do(SHARE_EVENT));
}

TEST_F(EventModelTest, ABadRecordIsReportedAndTheOthersWork) {
  Enter();
  // Each row spoils one rule in an otherwise usable sample record. For instance "1-3" would make
  // the first bill free, "5-3" starts after it ends, and the chances "1,2" are two for three
  // boxes. The warning has to match to the letter, the Chinese texts included.
  const struct {
    std::string_view type;
    const char* changes;
    const char* warning;  // after "skipped the event "
  } cases[] = {
      {LOGIN_EVENT, R"({"id": 9, "item2_order": 1})", "login_event 9: login_event活动的order不能相等，出错活动ID：9"},
      {RECHARGE_FREE, R"({"id": 9, "rule_id1": "1-3"})",
       "recharge_free 9: 充值免单规则中不能出现第一单免单，错误活动id：9"},
      {RECHARGE_FREE, R"({"id": 9, "rule_id1": "2-3;5-3"})",
       "recharge_free 9: 充值免单规则中开始单不能大于结束单，错误活动id：9"},
      {RANDOM_BUY, R"({"id": 9, "chance": "1,2"})", "random_buy 9: random_buy活动id：9，概率个数与商品个数不一致"},
      {RARE_COSTUME_BUY, R"({"id": 9, "discount": 100})",
       "rare_costume_buy 9: rare_costume_buy活动ID：9 discount配置错误！"},
      {RARE_COSTUME_BUY, R"({"id": 9, "need_homeid": 999})",
       "rare_costume_buy 9: rare_costume_buy活动ID：9 need_homeid配置错误！"},
      {RARE_COSTUME_BUY, R"({"id": 9, "need_level": 0})",
       "rare_costume_buy 9: rare_costume_buy活动ID：9 need_level配置错误！"},
      {SERIES_RECHARGE, R"({"id": 9})", "series_recharge 9: no such series"},
      {COST_LUCKY, R"({"id": 9, "set_id": 9})", "cost_lucky 9: set_id: no such draw"},
      {DUTY, R"({"id": 9, "end_date": "${400}"})", "duty 9: it lasts longer than its records are kept"},
      {CUMULATIVE_COST, R"({"id": 9, "end_date": "2020-01-01"})", "cumulative_cost 9: it ends before it begins"},
      {DAILY_BUY, R"({"id": 9, "item1_require_money3": -5})", "daily_buy 9: record: item1_require_money3: negative"},
      {ANNOUNCEMENT, R"({"id": 1.5})", "announcement 1.5: record: id: not a whole number"},
      {"boutique", R"({"id": 9, "refresh_time": ""})", "boutique 9: refresh_time: missing"},
      {"boutique", R"({"id": 9, "refresh_money2": -1})", "boutique 9: refresh_money2: negative"},
      {"collect_exchange", R"({"id": 9, "item_icon": false})", "collect_exchange 9: item_icon: missing"},
      {"collect_exchange", R"({"id": 9, "picture": false})", "collect_exchange 9: picture: missing"},
      {"fund", R"({"id": 9, "invest_money2": -1})", "fund 9: record: invest_money2: negative"},
      {"lottery_discounts", R"({"id": 9, "discounts": -1})", "lottery_discounts 9: record: discounts: negative"},
      {LOGIN_EVENT, R"({"id": 9, "type": 1, "begin_date": ""})", "login_event 9: rewards by date need a begin_date"},
      {CUMULATIVE_COST, R"({"id": 9, "end_date": ""})", "cumulative_cost 9: it needs a begin_date and an end_date"},
      {"recharge_reward", R"({"id": 9, "begin_date": ""})", "recharge_reward 9: it needs a begin_date and an end_date"},
      {JIGSAW, R"({"id": 9, "costume2_id": 190020, "costume3_id": 190020, "costume4_id": 190020,
          "costume5_id": 190020, "costume6_id": 190020, "item3_id": 301, "item3_count": 1})",
       "jigsaw 9: record: more rewards than the board can hold"},
  };
  for (const auto& row : cases) {
    // Cleared for each row, since the check below wants exactly one warning and would otherwise
    // find those of earlier rows too.
    services.log.warnings.clear();
    // The bad record goes first and a good one follows, which shows that reading goes on after a
    // skipped record.
    Announce(row.type, List{Sample(row.type, row.changes), Sample(row.type, "{}")});
    EXPECT_THAT(services.log.warnings, ElementsAre(Text("skipped the event ", row.warning)));
    // Only id 1 is left: the bad record is dropped and takes nothing else of its list with it.
    EXPECT_EQ(Keys(core.Get<Activity>().GetEventSetting(row.type)), std::vector{1}) << row.changes;
  }

  // The lowest level and the deepest discount that the rare costumes allow are taken.
  services.log.warnings.clear();
  // These sit right beside the refused values above: level 0 fails and 1 passes, discount 100
  // fails and 99 passes.
  Announce(RARE_COSTUME_BUY, List{Sample(RARE_COSTUME_BUY, R"({"id": 9, "need_level": 1, "discount": 99})"),
                                  Sample(RARE_COSTUME_BUY, "{}")});
  EXPECT_THAT(services.log.warnings, IsEmpty());
  EXPECT_EQ(Keys(core.Get<Activity>().GetEventSetting(RARE_COSTUME_BUY)), (std::vector{1, 9}));

  services.log.warnings.clear();
  // A single record in place of a list is refused as a whole, and the jigsaw events already held
  // stay as they are.
  OnBoth([](Core& side) { EXPECT_FALSE(side.Get<Activity>().UpdateEvent(JIGSAW, Json(R"({"id": 9})"))); });
  EXPECT_THAT(services.log.warnings, ElementsAre("the events of jigsaw are no list"));
  EXPECT_EQ(Keys(core.Get<Activity>().GetEventSetting(JIGSAW)), std::vector{1});

  // Unlike the "${400}" row above, this one isn't skipped when it is read. The event is kept and
  // merely not shown.
  Change(DUTY, R"({"end_date": "2035-01-01"})");
  EXPECT_FALSE(Status(DUTY).shown) << "too long, which only the role's age tells";
}

// A task notice shows from the acceptance of its first task until its last one is finished, whatever the date.
TEST_F(EventModelTest, ATaskNoticeShowsBetweenItsTasks) {
  // The role has task 100001 under way and has finished 100003; 555 is unknown to her. So a notice
  // beginning with 100001 or 100003 has started, one beginning with 555 has not, and one ending
  // with 100003 is over.
  Enter(R"({"task": {"list": [{"id": 100001, "active": true, "sub": [{"id": 1}]}, {"id": 100003, "count": 1}]}})");
  const std::pair<const char*, bool> cases[] = {
      {R"({"begin_task": 100001, "end_task": 100001})", true},
      {R"({"begin_task": 555, "end_task": 100001})", false},
      {R"({"end_task": 100003})", false},
      {R"({"end_task": 555})", true},
      {R"({"begin_task": 100003, "end_task": 555})", true},
  };
  for (const auto& [changes, shown] : cases) {
    Change(TASK_EVENT, changes);
    EXPECT_EQ(Status(TASK_EVENT).shown, shown) << changes;
  }
}

// A row of a table in the settings counts from its first unit: a fund's reward of one diamond, a random box of one
// piece, a free-recharge rule of the last goods.
TEST_F(EventModelTest, TableRowsCountFromTheirFirstUnit) {
  Enter();
  // The second parameter carries no data. It only lets the compiler deduce Terms, which is awkward
  // to name when calling a generic lambda. A missing event gives empty terms, so the test fails on
  // a comparison and not on a null pointer.
  const auto terms = [&]<class Terms>(std::string_view type, std::type_identity<Terms>) {
    const EventSetting* event = core.Get<Activity>().GetEventSetting(type, 1);
    return event ? event->Terms<Terms>() : Terms{};
  };
  const auto funds = [&] { return terms(FUND, std::type_identity<FundTerms>()).reward.size(); };
  // The third reward is the one at the limit: at 0 diamonds its row doesn't count and two are
  // left, at 1 there are three.
  Change(FUND, R"({"reward3_money2": 0})");
  EXPECT_EQ(funds(), 2u);
  Change(FUND, R"({"reward3_money2": 1})");
  EXPECT_EQ(funds(), 3u);

  const auto boxes = [&] {
    // The boxes are told apart by init_id, so the check shows which one was dropped and not just
    // how many are left.
    std::vector<int> ids;
    for (const EventGoods& offer : terms(RANDOM_BUY, std::type_identity<ShopTerms>()).goods)
      ids.push_back(offer.init_id);
    return ids;
  };
  const std::vector<int> all = boxes();
  ASSERT_EQ(all.size(), 3u);
  // The chances have to shrink along with the boxes. With three chances for two boxes the whole
  // event would be skipped, and there would be no box to compare.
  Change(RANDOM_BUY, R"({"item2_count": 0, "chance": "1,4"})");
  EXPECT_EQ(boxes(), (std::vector{all[0], all[1]}));

  // The second part, "7", has no end, and the rule is still taken.
  Change(RECHARGE_FREE, R"({"rule_id8": "3-5;7"})");
  EXPECT_TRUE(terms(RECHARGE_FREE, std::type_identity<RechargeFreeTerms>()).rule.contains(8));
  // Start and end may be equal, giving a range of just bill 3; only a start after the end is
  // refused.
  Change(RECHARGE_FREE, R"({"rule_id8": "3-3"})");
  const auto single = terms(RECHARGE_FREE, std::type_identity<RechargeFreeTerms>()).rule;
  ASSERT_TRUE(single.contains(8)) << "a rule of a single bill";
  EXPECT_EQ(std::pair(single.at(8).at(0).pstart, single.at(8).at(0).pend), std::pair(3, 3));
}

// A random buy's chances go to its boxes in their order, costumes first; without a list each box has one chance.
TEST_F(EventModelTest, ARandomBuysChancesGoToItsBoxesInOrder) {
  Enter();
  // Reads the goods afresh on each call, because Change puts a new setting in place of the old
  // one.
  const auto chances = [&] {
    std::vector<int> each;
    for (const EventGoods& offer : core.Get<Activity>().GetEventSetting(RANDOM_BUY, 1)->Terms<ShopTerms>().goods)
      each.push_back(offer.chance);
    return each;
  };
  EXPECT_EQ(chances(), (std::vector{1, 4, 5}));
  Change(RANDOM_BUY, R"({"chance": "7,2,3"})");
  EXPECT_EQ(chances(), (std::vector{7, 2, 3}));
  // An empty text counts as no list at all, so it isn't reported as a wrong number of chances.
  Change(RANDOM_BUY, R"({"chance": ""})");
  EXPECT_EQ(chances(), (std::vector{1, 1, 1}));
}

// The lottery ranking's type and last working day are its own, whatever the server sends; other special events keep
// what they were sent, and one of an id the rules don't know stays hidden.
TEST_F(EventModelTest, TheLotteryRankingSetsItsOwnWindow) {
  Enter();
  // The ranking and event 3 are sent the same date and lottery type, so the difference found below
  // can only come from the rules for their ids.
  Announce(SPECIAL_EVENT, List{Sample(SPECIAL_EVENT, R"({"valid_end_date": "2026-01-01", "lottery_type": 9})"),
                               Sample(SPECIAL_EVENT, R"({"id": 3, "valid_end_date": "2026-01-01", "lottery_type": 9})"),
                               Sample(SPECIAL_EVENT, R"({"id": 0})"), Sample(SPECIAL_EVENT, R"({"id": 6})")});
  for (const int unknown : {0, 6}) {
    EXPECT_FALSE(Status(SPECIAL_EVENT, unknown).shown)
        << unknown << ": a special event the rules don't know never shows";
  }
  const EventSetting& ranking = *core.Get<Activity>().GetEventSetting(SPECIAL_EVENT, SPECIAL_EVENT_LOTTERY_RANK);
  // The sent 2026-01-01 and 9 are overwritten with the constants here, while the other event keeps
  // both.
  EXPECT_EQ(ranking.GetText("valid_end_date"), std::string(LOTTERY_RANK_END_DATE));
  EXPECT_EQ(ranking.GetInt("lottery_type"), LOTTERY_RANK_TYPE);
  const EventSetting& other = *core.Get<Activity>().GetEventSetting(SPECIAL_EVENT, SPECIAL_EVENT_FIRST_RECHARGE);
  EXPECT_EQ(other.GetText("valid_end_date"), "2026-01-01");
  EXPECT_EQ(other.GetInt("lottery_type"), 9);
}

// Runs odd parameters through the action of each event type. The results of Do are ignored: the
// calls have to return without harm, and no goods may come of them.
TEST_F(EventModelTest, NoParamHarmsAnyType) {
  AllowUnreadableData();
  Enter(R"({"base": {"recharge": 1000}})");
  // Gives the role something to spend, so that fewer orders end at an empty purse before their
  // numbers are looked at.
  Give(LUCKY_STAR, 100);
  // Covers wrong JSON types, negative and fractional numbers, and values too large for an int.
  // 2147483647 is the largest 32-bit int, so multiplying it by a price above 1 would overflow.
  const char* const params[] = {"null",
                                "-1",
                                "1e300",
                                R"("x")",
                                "[1]",
                                "{}",
                                R"({"index": -3, "day": 0.5, "order": 1e99})",
                                R"({"daily_item_id": 602, "buy_count": 2147483647})",
                                R"({"money3_item_id": 252, "buy_count": -2})",
                                R"({"item_id": 1002, "buy_count": 2147483647, "discount_item": 1})",
                                R"({"energy": 11, "nItemId": 99999})"};
  for (const EventTypeRow& row : core.Get<Activity>().GetEventOrder()) {
    for (const char* param : params) {
      for (const int id : {1, 2, 4}) Do(row.name, param, id);
    }
  }
  // These are the items named in the orders above. A held count can't make up for another unless
  // it is negative, so one sum does for the three.
  EXPECT_EQ(Held(602) + Held(252) + Held(1002), 0);
}

TEST_F(EventModelTest, AReviewerHasOnlySixTypes) {
  Enter();
  // Set directly in the player's record on both cores, so that they agree on what the role may
  // see.
  OnBoth([](Core& side) { side.Get<Me>().GetPlayer()->bAuditor = true; });
  EXPECT_TRUE(Status(ANNOUNCEMENT).shown);
  EXPECT_EQ(Status(LOTTERY_DISCOUNTS), EventStatus{});
  // An ordinary role gets 0.8 for this type, so the flag switches off the effect of the event and
  // not just its display.
  EXPECT_EQ(core.Get<Activity>().GetLotteryDiscount(now, 2), std::nullopt);
  EXPECT_FALSE(Do(LOGIN_EVENT, R"({"order": 1})"));
  EXPECT_EQ(core.Get<RechargeBonus>().GetRechargeDouble(now, 6).times, 2) << "bonuses heed only the dates";
}

TEST_F(EventModelTest, BoostsWorkOnTheirWeekdaysAndHours) {
  Enter();
  // The update stores the boost with the role on both cores, and the check then reads it at the
  // same time. Without the update a boost that has just begun would not be seen.
  const auto rate = [&](AccelerationKind kind) {
    OnBoth([&](Core& side) { side.Get<Activity>().UpdateAcceleration(kind, now); });
    return core.Get<Me>().CheckAcceleration(kind, {}, now);
  };
  Wait({.hours = 3});
  EXPECT_EQ(Status(DOUBLE_ACCELERATE), (EventStatus{true, false, 0})) << "Monday";
  EXPECT_EQ(rate(PLAYER_ACCELERATION_REWARD_FAVOR), 0);
  // The test starts on Monday at 02:00. Three hours and then 4 days 22 hours make 5 days 1 hour,
  // which is Saturday 03:00, one hour before the boost.
  Wait({.days = 4, .hours = 22});
  EXPECT_EQ(rate(PLAYER_ACCELERATION_REWARD_FAVOR), 0) << "Saturday, 03:00";
  Wait({.hours = 1});
  EXPECT_EQ(rate(PLAYER_ACCELERATION_REWARD_FAVOR), 1) << "Saturday, 04:00: its first hour";
  Wait({.hours = 1});
  EXPECT_EQ(rate(PLAYER_ACCELERATION_REWARD_FAVOR), 1) << "Saturday, 05:00";
  EXPECT_EQ(rate(PLAYER_ACCELERATION_REWARD_BEE_COIN), 0);
  // From 05:00 this leads to 14:00, when the boost is over. The 04:00 check above shows that the
  // first hour belongs to it.
  Wait({.hours = 9});
  EXPECT_EQ(rate(PLAYER_ACCELERATION_REWARD_FAVOR), 0) << "14:00";

  // The events' rates are not added up, nor does the highest win. Event 1 has none for this kind,
  // and the result is the 1 of event 2, neither 2 nor 3.
  Announce(DOUBLE_ACCELERATE, Json(R"([{"id": 1}, {"id": 2, "bee_coin": 1}, {"id": 3, "bee_coin": 2}])"));
  EXPECT_EQ(rate(PLAYER_ACCELERATION_REWARD_BEE_COIN), 1);
  // Ten hours after 14:00 is midnight, where the boost of a day without hours of its own ends.
  EXPECT_EQ(
      core.Get<Me>().CheckAcceleration(PLAYER_ACCELERATION_REWARD_BEE_COIN, {}, Time::AddTime(now, {.hours = 10})), 0);
}

// A boost's speed-up lasts to the end of that day's hours: its own, or the whole UTC day's without them.
TEST_F(EventModelTest, ABoostsSpeedUpLastsToTheEndOfTheDaysHours) {
  Enter();
  const TimeStamp midnight = Time::GetDayStartTime(now);
  // endHour counts from midnight. Starting at hour 1 and lasting 3 hours gives 1 + 3 = 4, and the
  // fixture's 02:00 lies within that span.
  const struct {
    AccelerationKind kind;
    const char* events;
    Number endHour;
  } cases[] = {
      {PLAYER_ACCELERATION_REWARD_BEE_COIN, R"([{"id": 1, "bee_coin": 1}])", 24},
      {PLAYER_ACCELERATION_REWARD_FAVOR, R"([{"id": 1, "reward_favor": 1, "hour_from": 1, "hour_len": 3}])", 4},
  };
  for (const auto& [kind, events, endHour] : cases) {
    Announce(DOUBLE_ACCELERATE, Json(events));
    // The init-capture makes a plain copy of the structured binding, which a lambda can't capture
    // directly before C++20.
    OnBoth([&, kind = kind](Core& side) { side.Get<Activity>().UpdateAcceleration(kind, now); });
    const TimeStamp end = Time::AddTime(midnight, {.hours = endHour});
    // The end itself is excluded: the boost still works one millisecond earlier and is gone at the
    // full hour.
    EXPECT_EQ(core.Get<Me>().CheckAcceleration(kind, {}, Time::AddTime(end, {.msec = -1})), 1) << events;
    EXPECT_EQ(core.Get<Me>().CheckAcceleration(kind, {}, end), 0) << events;
  }
}

TEST_F(EventModelTest, CollectEventsDropTheirItemEvenWhenHidden) {
  Enter();
  // Event 2 is a bare record beside the complete sample. Its status is not shown but in effect,
  // and so it still adds to the drops.
  Announce(COLLECT_EXCHANGE, List{Sample(COLLECT_EXCHANGE, "{}"), Json(R"({"id": 2, "picture": "p", "item_icon": "i",
      "event_item": 1001, "estimate_extra": 3, "estimate_drop": 2, "stage_id": 4, "stage_rank2_drop": 5})")});
  EXPECT_EQ(Status(COLLECT_EXCHANGE, 2), (EventStatus{false, true, 0}));
  EXPECT_EQ(core.Get<Activity>().CalcEventExtraTaskNum(now), 3);
  EXPECT_THAT(core.Get<Activity>().GetTaskEventItemDrop(now), ElementsAre(Pair(LUCKY_STAR, 3)));
  // Drops of several events add up. At stage 4 the 5 of event 2 joins the 2 that stage 1 also
  // gives, which makes 7; with rank 0 there is nothing.
  EXPECT_THAT(core.Get<Activity>().GetStageEventItemDrop(4, 2, now), ElementsAre(Pair(LUCKY_STAR, 7)));
  EXPECT_THAT(core.Get<Activity>().GetStageEventItemDrop(1, 2, now), ElementsAre(Pair(LUCKY_STAR, 2)));
  EXPECT_THAT(core.Get<Activity>().GetStageEventItemDrop(4, 0, now), IsEmpty());
}

// A reviewer sees no exchange, but one that is in effect without being shown still drops its item for her.
TEST_F(EventModelTest, AHiddenExchangeStillWorksForAReviewer) {
  Enter();
  Announce(COLLECT_EXCHANGE, List{Sample(COLLECT_EXCHANGE, "{}"), Json(R"({"id": 2, "picture": "p", "item_icon": "i",
      "event_item": 1001, "estimate_extra": 3})")});
  OnBoth([](Core& side) { side.Get<Me>().GetPlayer()->bAuditor = true; });
  // The shown exchange loses its whole status for this role, while the hidden one keeps its own,
  // so the three extra tasks still count.
  EXPECT_EQ(Status(COLLECT_EXCHANGE, 1), EventStatus{});
  EXPECT_EQ(Status(COLLECT_EXCHANGE, 2), (EventStatus{false, true, 0}));
  EXPECT_EQ(core.Get<Activity>().CalcEventExtraTaskNum(now), 3);
}

// A time-limited lottery type is open only within its event's days; an event without an end opens it without one.
TEST_F(EventModelTest, ALotteryTypeIsOpenOnlyWithinItsEventsDays) {
  Enter();
  const auto open = [&] { return core.Get<Activity>().CheckLotteryTypeIsActive(now, 2); };
  // One event has yet to begin and the other is over, so both ends of the span are tested.
  for (const char* closed : {R"({"begin_date": "2030-01-01"})", R"({"end_date": "2025-06-30"})"}) {
    Change(LOTTERY_TIME_LIMIT, closed);
    EXPECT_FALSE(open()) << closed;
  }
  Change(LOTTERY_TIME_LIMIT, R"({"end_date": ""})");
  // Has to be an ASSERT, since the next line dereferences the result. An open lottery without an
  // end is a filled optional whose end is empty, which differs from a closed one.
  ASSERT_TRUE(open());
  EXPECT_EQ(open()->end, std::nullopt);
}

TEST_F(EventModelTest, LotteryEventsChangePricesAndGuarantees) {
  // The stored nine draws date from a much earlier week and must not count. If they did, the
  // guarantee would come with the first draw below and not with the tenth.
  Enter(R"({"activity": {"lottery_chance_up": {"count": 9, "time": {"week": 2000, "msec": 0}}}})");
  EXPECT_EQ(core.Get<Activity>().GetLotteryDiscount(now, 2), 0.8);
  EXPECT_EQ(core.Get<Activity>().GetLotteryDiscount(now, 1), std::nullopt);
  EXPECT_EQ(core.Get<Activity>().CheckLotteryTypeIsActive(now, 2)->end,
            core.Get<Activity>().FormatDateTime("2035-12-31"));
  EXPECT_FALSE(core.Get<Activity>().CheckLotteryTypeIsActive(now, 1));
  EXPECT_TRUE(core.Get<Activity>().CheckLotteryLadderEventStatus(now, LOTTERY_RANK_TYPE));
  for (const int other : {LOTTERY_RANK_TYPE - 1, LOTTERY_RANK_TYPE + 1}) {
    EXPECT_FALSE(core.Get<Activity>().CheckLotteryLadderEventStatus(now, other))
        << "only one draw has a ladder: " << other;
  }
  EXPECT_FALSE(core.Get<Activity>().CheckLotteryLadderEventStatus(*core.Get<Activity>().FormatDateTime("2035-12-25"),
                                                                  LOTTERY_RANK_TYPE));

  // For draws 1 to 9 there is no guarantee; after the tenth, costume 191011 is due.
  for (int draw = 1; draw <= 10; ++draw) {
    OnBoth([&](Core& side) { side.Get<Activity>().UpdateLotteryRecord(now); });
    EXPECT_EQ(core.Get<Activity>().GetLotteryMinGuarantee(now), draw == 10 ? std::optional(191011) : std::nullopt)
        << draw;
  }
  EXPECT_EQ(core.Get<Activity>().GetLotteryChanceUp(now), "diamond_reward");
  // Once the costume is owned there is nothing left to guarantee, and the raised chance ends along
  // with it.
  OnBoth([](Core& side) { side.Get<Me>().AddCostume(191011); });
  EXPECT_EQ(core.Get<Activity>().GetLotteryMinGuarantee(now), std::nullopt);
  EXPECT_TRUE(core.Get<Activity>().GetLotteryChanceUp(now).IsNull());
}

TEST_F(EventModelTest, EventStarsTakeFlowersUntilAWeekBeforeTheEnd) {
  Enter();
  // Flowers stop seven days before the end: 20 - 7 = 13, so the 13th is the last day for them. The
  // star itself is shown from the 1st through the whole of the 20th.
  Announce(GARDEN_STAR, Json(R"([{"id": 1, "star1_id": 3, "begin_date": "2026-01-01", "end_date": "2026-01-20"}])"));
  const auto on = [&](const char* day) { return *core.Get<Activity>().FormatDateTime(day); };
  EXPECT_FALSE(core.Get<Activity>().IsShowEventStar(on("2025-12-31"), 3));
  EXPECT_TRUE(core.Get<Activity>().CanSendFlowerToEventStar(on("2026-01-13"), 3));
  EXPECT_FALSE(core.Get<Activity>().CanSendFlowerToEventStar(on("2026-01-14"), 3));
  EXPECT_TRUE(core.Get<Activity>().IsShowEventStar(on("2026-01-20"), 3));
  EXPECT_FALSE(core.Get<Activity>().IsShowEventStar(on("2026-01-21"), 3));
}

// An event names its stars in the slots 1 to 6.
TEST_F(EventModelTest, AnEventNamesAStarInEachOfItsSixSlots) {
  Enter();
  // Uses the first and the last slot, and a seventh that must be ignored, so star 9997 is never
  // shown.
  Announce(GARDEN_STAR, Json(R"([{"id": 1, "star1_id": 9995, "star6_id": 9996, "star7_id": 9997,
      "begin_date": "2026-01-01", "end_date": "2026-01-20"}])"));
  const TimeStamp during = *core.Get<Activity>().FormatDateTime("2026-01-10");
  EXPECT_TRUE(core.Get<Activity>().IsShowEventStar(during, 9995));
  EXPECT_TRUE(core.Get<Activity>().IsShowEventStar(during, 9996));
  EXPECT_FALSE(core.Get<Activity>().IsShowEventStar(during, 9997));
}

}  // namespace
}  // namespace perlan::core
