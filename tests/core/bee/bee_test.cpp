/*
 * Runs the rules of the bee parties through requests and server answers: hosting, applying, gifts,
 * extra rounds, claims, entering the venue, praise, show marks and chat. The tests share one
 * pattern: a login with a chosen level and purse, a request through Act, then the server's answer
 * through Receive, whose picked result tells whether it settled something pending. Costs leave the
 * purses when the request is made, while logging and spending counts follow the successful answer,
 * and a refusal gives the cost back. State that both cores need is set through OnBoth. The first
 * tests read settings alone and need no login.
 */
#include "core/bee/bee.h"

#include "core/achievement/record.h"
#include "core/activity/activity.h"
#include "core/home/home.h"
#include "core/money_history/money_history.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

// Takes 50 diamonds: with 30 in money2, the hosting test sees all 30 go and the other 20 come from
// money3.
constexpr int DIAMOND_PARTY = 2;
constexpr int BEST_HOT_ACHIEVEMENT = 21;

// Holds what hosting needs: a level, a purse, a home that matches the party scene, and a ready
// request for a diamond party.
class BeeTest : public RulesTest {
 protected:
  // The 30 in money2 are fewer than a diamond party costs, so a payment has to run over into
  // money3, which starts at 5000. That lets tests check how a cost is split and whether a refund
  // restores both purses.
  void LoginAt(int level) { Login(RichSave(Text(R"({"base": {"money2": 30, "level": )", level, "}}"))); }

  // Takes the first row of the scene table. Create, OwnTheHome and the cash party all go through
  // here, so the home owned and the scene hosted stay the same one.
  std::string scene() const { return core.Get<Bee>().GetBeeSceneSetting().front().scene; }
  bool Create() { return Act(action::CREATE_BEE, {scene(), DIAMOND_PARTY, "夏夜", "冲榜"}); }

  // Hosting is refused without this home. It is set on both cores, since a request is judged with
  // the state of the two sides and they must not differ.
  void OwnTheHome() {
    OnBoth([&](Core& side) {
      const int id = side.Get<Home>().GetHomeSetting(scene())->id;
      side.Get<Me>().SetHomeInfo(id, {.nHomeId = id});
    });
  }

  // Sets the flag by assignment, so one helper serves answers whether success is their own member
  // or a base's, which a designated initializer couldn't name. The other fields keep their
  // defaults, the time included.
  template <class Answer>
  static Answer Success() {
    Answer answer;
    answer.success = true;
    return answer;
  }
};

TEST_F(BeeTest, OpeningsRepeatTheRowBeforeThemAndWaitForHotAndPurchases) {
  // Openings are numbered by the count column. The answer game gets opening 1 at 280, opening 2
  // repeats 280 because it has no row, and opening 3 needs 900; its last row has no count. The
  // fashion game starts at 2, with no row before it to repeat.
  files.Override("/common/bee/bee_game_buy.csv",
                 "type,count,cost_money2,need_hot\n1,1,,280\n1,3,,900\n1,,5,1\n2,1,,1800\n2,2,20,1800\n3,2,,10\n");
  Start();
  const auto open = [&](BeeGameType type, Number hot, int rounds, int purchases) {
    return core.Get<Bee>().GameAbleOpenCount(type, hot, rounds, purchases).value();
  };
  // With 500 hot, openings 1 and 2 are reached and 900 is what the third waits for. With 900 hot
  // all three are reached, less the 2 rounds played, which leaves 1.
  EXPECT_EQ(open(BEE_GAME_TYPE_ANSWER, 500, 0, 0), (BeeOpenCount{2, 900}));
  EXPECT_EQ(open(BEE_GAME_TYPE_ANSWER, 900, 2, 0), (BeeOpenCount{1, 900}));
  EXPECT_EQ(open(BEE_GAME_TYPE_QUICKSPOT, 2000, 0, 0), (BeeOpenCount{1, 1800}));
  // The second quickspot opening has a price, so 2000 hot alone gives one opening and a purchase
  // adds the other.
  EXPECT_EQ(open(BEE_GAME_TYPE_QUICKSPOT, 2000, 0, 1), (BeeOpenCount{2, 1800}));
  // No opening is reached and one round is played, so the count goes below zero: 0 - 1 = -1. It
  // isn't held at 0.
  EXPECT_EQ(open(BEE_GAME_TYPE_FASHION, 2000, 1, 0), (BeeOpenCount{-1, 100000000}));
  const BeeOpening* bought = core.Get<Bee>().GetBeeGameBuySetting(BEE_GAME_TYPE_QUICKSPOT, 2);
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->cost_money2, 20);
  EXPECT_FALSE(core.Get<Bee>().GetBeeGameBuySetting(BEE_GAME_TYPE_QUICKSPOT, 3));
  // The first opening of the answer game has no price, so there is nothing to buy. The priced row
  // of that game has no count and doesn't stand in for it.
  EXPECT_FALSE(core.Get<Bee>().GetBeeGameBuySetting(BEE_GAME_TYPE_ANSWER, 1));
}

// Each column that starts with "right" is an answer, as lower-case text; "equal" asks for the whole message by its mere
// presence, 0 included.
TEST_F(BeeTest, AQuestionsAnswersAreItsRightColumnsInLowerCase) {
  // The column "bright" contains "right" without starting with it, so its "no" must stay out of
  // the answers, while "right_x" belongs. The empty cells of the second question must not become
  // empty answers, which would otherwise be found in any message.
  files.Override("/common/bee/bee_game_1_problem.csv",
                 "id,desc,equal,right1,right2,bright,right_x\n1,月份,0,Close-UP,12,no,Twelve\n2,颜色,,紫,,,\n");
  Start();
  const BeeGameQuestionSetting* first = core.Get<Bee>().GetBeeGameQuestionSetting(1);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->equal);
  EXPECT_THAT(first->answers, testing::UnorderedElementsAre("close-up", "12", "twelve"));
  const BeeGameQuestionSetting* second = core.Get<Bee>().GetBeeGameQuestionSetting(2);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->equal);
  EXPECT_THAT(second->answers, testing::ElementsAre("紫"));
  EXPECT_FALSE(core.Get<Bee>().GetBeeGameQuestionSetting(3));
}

// A party scene is found by its home, by its venue, or by either under the one name.
TEST_F(BeeTest, APartySceneIsFoundByItsHomeOrItsVenue) {
  Start();
  const Bee& bee = core.Get<Bee>();
  // Pairs of scene and venue. In the third, the venue's name stands in both places and still finds
  // the row.
  for (const auto& [scene, venue] :
       std::vector<std::pair<std::optional<std::string_view>, std::optional<std::string_view>>>{
           {"party_villa", {}},
           {{}, "party_villa_hold"},
           {"party_villa_hold", "party_villa_hold"},
           {"party_villa", "party_villa"}}) {
    const BeeSceneSetting* row = bee.GetBeeSceneSetting(scene, venue);
    ASSERT_TRUE(row) << scene.value_or("-") << " " << venue.value_or("-");
    EXPECT_EQ(row->hold_scene, "party_villa_hold");
  }
  // The two arguments aren't interchangeable: a venue given alone as the scene, or a scene given
  // alone as the venue, finds nothing.
  EXPECT_FALSE(bee.GetBeeSceneSetting("party_villa_hold", {}));
  EXPECT_FALSE(bee.GetBeeSceneSetting({}, "party_villa"));
}

TEST_F(BeeTest, APlayerBelowTheLevelNeitherHostsNorApplies) {
  LoginAt(BEE_JOIN_MIN_LEVEL - 1);
  // With the home owned and diamonds enough, the level is the one thing left that can refuse the
  // party.
  OwnTheHome();
  EXPECT_FALSE(Create());
  // The level is asked for even when cancel is set.
  EXPECT_FALSE(Act(action::BEE_APPLY, {.bee_id = "7", .cancel = true}));
}

TEST_F(BeeTest, HostingIsPaidAtOnceAndRefundedWhenTheServerRefuses) {
  LoginAt(BEE_JOIN_MIN_LEVEL);
  EXPECT_FALSE(Create());
  OwnTheHome();
  Pick(Receive(message::CREATE_BEE, Success<BeeCreateAnswer>()), "create_bee");  // nothing is pending

  // The 50 diamonds are taken here. The second request is refused because the first still waits
  // for its answer.
  EXPECT_TRUE(Create());
  EXPECT_FALSE(Create());
  EXPECT_TRUE(Pick(Receive(message::CREATE_BEE, {.not_bee_day = true}), "create_bee"));
  // The refund goes back to the purses it came from, 30 and 20, not all into one of them.
  EXPECT_EQ(std::pair(base().nMoney2, base().nMoney3), std::pair(30.0, 5000.0));
  EXPECT_TRUE(Logged("bee_create").empty());

  // Read after the refused party, so the 50 fame below belong to the successful one alone.
  const Number fame = base().nFame;
  EXPECT_TRUE(Create());
  EXPECT_TRUE(Pick(Receive(message::CREATE_BEE, Success<BeeCreateAnswer>()), "create_bee"));
  EXPECT_EQ(base().nFame, fame + 50);
  // The refused party left no trace in the day's spending: 50 is one party, not two.
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 50);
  EXPECT_EQ(LoggedFields("bee_create", 0),
            Patched(Json(R"({"money1": 0, "money2": 30, "money3": 20, "scene": "party_villa", "type": 2})"),
                    Record{{"time", Encode(now)}}));
}

// A party paid in cash counts its cash among the day's spending of cash, on both sides.
TEST_F(BeeTest, APartyPaidInCashCountsAsCashSpentThatDay) {
  constexpr int CASH_PARTY = 1;
  Login(RichSave(Text(R"({"base": {"money1": 6000, "level": )", BEE_JOIN_MIN_LEVEL, "}}")));
  OwnTheHome();
  // 5000 of the 6000 cash are taken by the request, and the duty count below expects the same
  // 5000.
  ASSERT_TRUE(Act(action::CREATE_BEE, {scene(), CASH_PARTY, "夏夜", "冲榜"}));
  EXPECT_EQ(base().nMoney1, 1000);
  OnBoth([&](Core& side) { EXPECT_EQ(side.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_USE_MONEY1), 5000); });
}

// The party achievement holds the best hot the server ever told of, by a push or by an answer; none is no report.
TEST_F(BeeTest, TheHotAchievementKeepsTheBestReported) {
  LoginAt(BEE_JOIN_MIN_LEVEL);
  // Tells a missing record from one that holds 0, which the two reports of no hot depend on.
  const auto point = [&]() -> std::optional<Number> {
    const AchievementRecord* record = core.Get<Me>().GetAchievement(BEST_HOT_ACHIEVEMENT);
    return record ? std::optional(record->nPoint) : std::nullopt;
  };
  const auto report = [&](std::string_view name, const char* data) {
    // Sent as raw JSON, so that a message carries just the fields written in the test, with the
    // time added.
    ReceiveRaw(name, Patched(Json(data), Record{{"time", Encode(now)}}));
  };
  // A hot of 0 must not create the achievement at all, whichever message brings it.
  report(message::NOTIFY_BEE_INFO.name, R"({"total_hot": 0})");
  report(message::BEE_INFO.name, R"({"success": true, "max_hot": 0})");
  EXPECT_EQ(point(), std::nullopt);
  // Pushes and answers feed one maximum: 1, then 150; 149 and 90 fall short and change nothing;
  // 151 is one above and replaces it.
  const std::tuple<std::string_view, const char*, Number> reports[] = {
      {message::BEE_INFO.name, R"({"success": true, "max_hot": 1})", 1},
      {message::NOTIFY_BEE_INFO.name, R"({"total_hot": 150})", 150},
      {message::NOTIFY_BEE_INFO.name, R"({"total_hot": 149})", 150},
      {message::BEE_INFO.name, R"({"success": true, "max_hot": 90})", 150},
      {message::BEE_INFO.name, R"({"success": true, "max_hot": 151})", 151}};
  for (const auto& [name, data, best] : reports) {
    report(name, data);
    EXPECT_EQ(point(), best) << name << " " << data;
  }
}

// These requests have no rule but one: each is refused until the answer to the last has come.
TEST_F(BeeTest, RequestsWithoutRulesWaitForTheirAnswers) {
  LoginAt(BEE_JOIN_MIN_LEVEL);
  // Generic, since the actions and messages have different types. The last Receive answers the
  // second request, so nothing is left waiting when the next pair is tried.
  const auto busy = [&](auto action, auto message) {
    EXPECT_TRUE(Act(action, {})) << action.name;
    EXPECT_FALSE(Act(action, {})) << action.name;
    Receive(message, {});
    EXPECT_TRUE(Act(action, {})) << action.name;
    Receive(message, {});
  };
  busy(action::BEE_CHANGE_INFO, message::BEE_CHANGE_INFO);
  busy(action::BEE_LIST, message::BEE_LIST);
  busy(action::BEE_INVITE, message::BEE_INVITE);
  busy(action::BEE_ACCEPT_INVITE, message::BEE_ACCEPT_INVITE);
  busy(action::BEE_AGREE_APPLY, message::BEE_AGREE_APPLY);
  busy(action::BEE_QUIT, message::BEE_QUIT);
  busy(action::BEE_REMARK, message::BEE_REMARK);
  busy(action::BEE_START_GAME, message::BEE_START_GAME);
  busy(action::BEE_ANSWER, message::BEE_ANSWER);
}

TEST_F(BeeTest, GiftsBeyondTheFreeOnesAndExtraRoundsCostDiamonds) {
  LoginAt(BEE_JOIN_MIN_LEVEL);
  // A gift of nothing is refused, though it would cost nothing.
  EXPECT_FALSE(Act(action::BEE_SEND_GIFT, {"a", 0}));
  EXPECT_TRUE(Act(action::BEE_SEND_GIFT, {"a", BEE_SEND_GIFT_FREE_COUNT}));
  EXPECT_TRUE(Pick(Receive(message::BEE_SEND_GIFT, Success<BeeDeedAnswer>()), "bee_send_gift"));
  EXPECT_EQ(LoggedFields("bee_send_gift", 0), Json(R"({"rcv_account": "a", "send_count": 3})"));
  // Four gifts, one beyond the free three, bring a single charge, although three free ones have
  // been sent just before.
  EXPECT_TRUE(Act(action::BEE_SEND_GIFT, {"a", BEE_SEND_GIFT_FREE_COUNT + 1}));
  EXPECT_EQ(base().nMoney2, 30 - BEE_SEND_GIFT_COST_MONEY2);
  // The server's refusal settles the request, gives the diamonds back and writes no log line, so
  // the log still has the one gift.
  EXPECT_TRUE(Pick(Receive(message::BEE_SEND_GIFT, {.max_rcv_count = true}), "bee_send_gift"));
  EXPECT_EQ(base().nMoney2, 30);
  EXPECT_EQ(Logged("bee_send_gift").size(), 1u) << "a refused gift is not logged";

  EXPECT_FALSE(Act(action::BEE_BUY_GAME, {BEE_GAME_TYPE_FASHION, 3}));
  EXPECT_TRUE(Act(action::BEE_BUY_GAME, {BEE_GAME_TYPE_FASHION, 2}));
  EXPECT_FALSE(Act(action::BEE_BUY_GAME, {BEE_GAME_TYPE_FASHION, 1}));
  // Moves the answer to another day than the request, so the two days can be told apart in the
  // spending count.
  Wait({.days = 1});
  EXPECT_TRUE(Pick(Receive(message::BEE_BUY_GAME, {{.success = true, .time = now}}), "bee_buy_game"));
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 50) << "it counts on the day of the answer";
  // The price of 50 used up the 30 in money2 first and took the other 20 from money3.
  EXPECT_EQ(LoggedFields("bee_buy_game", 0), Json(R"({"buy_count": 2, "money2": 30, "money3": 20, "type": 3})"));
}

TEST_F(BeeTest, ClaimsWaitApartAndPayOnlyWhenPending) {
  LoginAt(BEE_JOIN_MIN_LEVEL);
  const Number fame = base().nFame;
  const BeeClaimAnswer answer{{.success = true, .time = now}, BeeGameReward{.exp = 3, .fame = 4}};
  EXPECT_TRUE(Act(action::BEE_GET_ALL_REWARD));
  EXPECT_FALSE(Act(action::BEE_GET_ALL_REWARD));
  // Only the claim of everything is pending here, so this answer to the other claim must pay
  // nothing. Had it paid, the fame below would have grown by 8 and not by 4.
  Pick(Receive(message::BEE_GET_GAME_REWARD, answer), "bee_get_game_reward");
  // The two claims wait separately: this one starts while the claim of everything is still
  // unanswered.
  EXPECT_TRUE(Act(action::BEE_GET_GAME_REWARD));
  EXPECT_TRUE(Pick(Receive(message::BEE_GET_ALL_REWARD, answer), "bee_get_all_reward"));
  EXPECT_EQ(base().nFame, fame + 4);
  EXPECT_EQ(base().nExp, 3);
  // Its own answer has ended the wait, though the other claim is still open.
  EXPECT_TRUE(Act(action::BEE_GET_ALL_REWARD));
}

// In a double-speed event, a gift that is let through starts the speed-up of party coins, and a claim that of game
// rewards; a gift that can't be paid starts nothing.
TEST_F(BeeTest, AGiftAndAClaimStartTheirSpeedUps) {
  // The two claims have different action types and can't share an array, so the loop picks one by
  // a flag.
  const std::pair<Action<BeeClaim, bool>, Action<BeeClaimAll, bool>> claims{action::BEE_GET_GAME_REWARD,
                                                                            action::BEE_GET_ALL_REWARD};
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all);
    now = Time::AddTime(START_TIME, {.days = 5, .hours = 3});  // a Saturday, 05:00
    // Both diamond purses are empty, so a gift beyond the free ones fails and must leave the
    // speed-up untouched.
    Login(RichSave(Text(R"({"base": {"money2": 0, "money3": 0, "level": )", BEE_JOIN_MIN_LEVEL, "}}")));
    // A sample event with both rewards switched on at 1, which is the rate the checks expect once
    // a speed-up has started.
    const Value event = Patched(SampleJson("server/events.json")["double_accelerate"].AsList()->front(),
                                Json(R"({"bee_coin": 1, "bee_game_reward": 1})"));
    OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Activity>().UpdateEvent("double_accelerate", List{event})); });
    // The gift's rate comes first and the claim's second: (0, 0) before, (1, 0) after the gift,
    // (1, 1) after the claim.
    const auto rates = [&](Core& side) {
      return std::pair(side.Get<Me>().CheckAcceleration(PLAYER_ACCELERATION_REWARD_BEE_COIN, {}, now),
                       side.Get<Me>().CheckAcceleration(PLAYER_ACCELERATION_REWARD_BEE_GAME, {}, now));
    };
    EXPECT_FALSE(Act(action::BEE_SEND_GIFT, {"a", BEE_SEND_GIFT_FREE_COUNT + 1}));
    EXPECT_EQ(rates(core), std::pair(0.0, 0.0));
    EXPECT_TRUE(Act(action::BEE_SEND_GIFT, {"a", 1}));
    OnBoth([&](Core& side) { EXPECT_EQ(rates(side), std::pair(1.0, 0.0)); });
    EXPECT_TRUE(all ? Act(claims.second) : Act(claims.first));
    OnBoth([&](Core& side) { EXPECT_EQ(rates(side), std::pair(1.0, 1.0)); });
    // Ends the session, so the second pass logs in afresh and doesn't inherit the speed-ups of the
    // first.
    Logout();
  }
}

TEST_F(BeeTest, WithoutDiamondsNothingThatCostsThemIsDone) {
  Login(RichSave(Text(R"({"base": {"money1": 0, "money2": 0, "money3": 0, "level": )", BEE_JOIN_MIN_LEVEL, "}}")));
  // Owning the home leaves the lack of diamonds as the reason why the party is refused.
  OwnTheHome();
  EXPECT_FALSE(Create());
  EXPECT_FALSE(Act(action::BEE_SEND_GIFT, {"a", BEE_SEND_GIFT_FREE_COUNT + 1}));
  EXPECT_FALSE(Act(action::BEE_BUY_GAME, {BEE_GAME_TYPE_FASHION, 2}));
  EXPECT_TRUE(Act(action::BEE_SEND_GIFT, {"a", BEE_SEND_GIFT_FREE_COUNT})) << "the free ones need none";
}

// A join stamped on a later day than the phone's, by a server clock ahead, holds the venue until a day after it.
TEST_F(BeeTest, AJoinOfALaterDayHoldsTheVenue) {
  LoginAt(BEE_JOIN_MIN_LEVEL);
  // The join is stamped tomorrow. It has to count already today, which a plain comparison of the
  // two days for equality would miss.
  Receive(message::BEE_INFO, BeeInfoAnswer{{.time = Time::AddTime(now, {.days = 1}), .bee = BeeRecord{}}});
  EXPECT_FALSE(core.Get<Me>().InvalidBeeScene(now));
  // Two days on is the day after the stamped one, so the venue is shut again.
  Wait({.days = 2});
  EXPECT_TRUE(core.Get<Me>().InvalidBeeScene(now));
}

// Only an entry the server let in opens the venue for the day; a refused one leaves it shut, and either answer ends the
// wait.
TEST_F(BeeTest, OnlyAnEntryLetInOpensTheVenue) {
  LoginAt(BEE_JOIN_MIN_LEVEL);
  ASSERT_TRUE(core.Get<Me>().InvalidBeeScene(now));
  EXPECT_TRUE(Act(action::BEE_ENTER));
  EXPECT_FALSE(Act(action::BEE_ENTER));
  // Two refusals that differ in their second field; neither has success set.
  for (const BeeEnterAnswer& refused : {BeeEnterAnswer{{.time = now}, true}, BeeEnterAnswer{{.time = now}}}) {
    Receive(message::BEE_ENTER, refused);
    EXPECT_TRUE(core.Get<Me>().InvalidBeeScene(now));
    // Shows that the refusal ended the wait, and leaves a new request pending for the next answer,
    // the successful one after the loop included.
    EXPECT_TRUE(Act(action::BEE_ENTER));
  }
  Receive(message::BEE_ENTER, BeeEnterAnswer{{.success = true, .time = now}});
  EXPECT_FALSE(core.Get<Me>().InvalidBeeScene(now));
}

TEST_F(BeeTest, TheVenueAndTheShowMarksLastADay) {
  LoginAt(BEE_JOIN_MIN_LEVEL);
  BeeInfoAnswer info{{.time = now, .bee = BeeRecord{}}};
  // With a bee_id the answer tells of a party asked for by its id, and doesn't open the venue. The
  // same answer without one does.
  info.bee_id = "7";
  Receive(message::BEE_INFO, info);
  EXPECT_TRUE(core.Get<Me>().InvalidBeeScene(now)) << "that was another's party";
  info.bee_id.reset();
  Receive(message::BEE_INFO, info);
  for (const char* account : {"a", "b"}) EXPECT_TRUE(Act(action::BEE_SET_SHOW, {account, true}));
  EXPECT_TRUE(Act(action::BEE_SET_SHOW, {"b", false}));

  // The marks and the venue must come back from the save. Hiding "b" has removed it, so "a" alone
  // is left.
  Relogin();
  EXPECT_FALSE(core.Get<Me>().InvalidBeeScene(now));
  EXPECT_THAT(Keys(core.Get<Me>().GetBeeShow(now)), testing::ElementsAre("a"));
  Wait({.days = 1});
  EXPECT_TRUE(core.Get<Me>().InvalidBeeScene(now));
  EXPECT_FALSE(core.Get<Me>().GetBeeShow(now, "a"));
  // The old marks are gone from the save as well, not merely hidden by the day they are asked for.
  EXPECT_TRUE(Save()["bee"]["show_list"].IsEmptyTable());
}

// A day holds as many show marks as the largest party has other members; marking one again, hiding one and the next day
// make room, and yesterday's marks are gone as soon as a new one is set.
TEST_F(BeeTest, ShowMarksAreAsManyAsTheLargestPartyHasOthers) {
  LoginAt(BEE_JOIN_MIN_LEVEL);
  const int most = core.Get<Bee>().GetMaxShowMarks();
  ASSERT_EQ(most, 14) << "a party of 15";
  const auto mark = [&](int member, bool show = true) {
    // The accounts differ by the member's number, so the same number marks the same account again.
    return Act(action::BEE_SET_SHOW, {Format("%06d", 200000 + member), show});
  };
  for (int member = 0; member < most; ++member) ASSERT_TRUE(mark(member));
  // Numbers 0 to 13 fill the 14 places, and the fifteenth account is refused. Marking 0 again
  // takes no new place; hiding it frees one, which the fifteenth then gets.
  EXPECT_FALSE(mark(most));
  EXPECT_TRUE(mark(0)) << "marked again";
  EXPECT_FALSE(Act(action::BEE_SET_SHOW, {"", true}));
  EXPECT_TRUE(mark(0, false));
  EXPECT_TRUE(mark(most));
  EXPECT_FALSE(mark(most + 1));

  Wait({.days = 1});
  EXPECT_TRUE(mark(most + 1));
  EXPECT_THAT(Keys(core.Get<Me>().GetBeeShow()), testing::ElementsAre(Format("%06d", 200000 + most + 1)));
}

// Nobody praises herself, and a praise waits for its answer.
TEST_F(BeeTest, APraiseIsOfAnotherAndWaitsForItsAnswer) {
  LoginAt(BEE_JOIN_MIN_LEVEL);
  EXPECT_FALSE(Act(action::BEE_PRAISE, {ACCOUNT}));
  EXPECT_TRUE(Act(action::BEE_PRAISE, {"001002"}));
  EXPECT_FALSE(Act(action::BEE_PRAISE, {"001003"}));
  Receive(message::BEE_PRAISE, {});
  EXPECT_TRUE(Act(action::BEE_PRAISE, {"001003"}));
}

TEST_F(BeeTest, ChatIsPaced) {
  Login();
  EXPECT_TRUE(Act(action::BEE_SEND_CHAT));
  Wait({.seconds = 2.5});
  EXPECT_FALSE(Act(action::BEE_SEND_CHAT));
  // Three seconds after the first chat the next one goes through. The refused try at 2.5 seconds
  // hasn't restarted the pause.
  Wait({.seconds = 0.5});
  EXPECT_TRUE(Act(action::BEE_SEND_CHAT));
}

}  // namespace
}  // namespace perlan::core
