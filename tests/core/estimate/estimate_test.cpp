/*
 * Checks the photo shoots end to end: how an outfit is rated in stars, what a shoot pays, and what
 * tips, deposits and quick shoots cost. A shoot is booked, rated and ended in that order, and it
 * is closed only when the answer to the end request arrives; its rewards then lie on the ground
 * until picked up. The rating tests swap in their own rule file before the core starts, and the
 * others rate against the campus theme. Bookings, the history of each theme and the stars of the
 * best result are shared state that decides which later actions are accepted.
 */
#include "core/estimate/estimate.h"

#include "core/achievement/record.h"
#include "core/activity/duty.h"
#include "core/baby/baby.h"
#include "core/news/record.h"
#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

constexpr int CAMPUS = 1;
constexpr int UNIFORM = 190003;
constexpr int SCHOOL_SHOES = 410003;
constexpr int QUICK_CARD = 701;
// Together these two rate five stars in the campus theme; the uniform alone rates four.
const WornList PERFECT{UNIFORM, SCHOOL_SHOES};

class EstimateTest : public GoodsTest {
 protected:
  // Takes a shoot from booking to reward, leaving out the briefing, which is optional unless the
  // shoot is to be quit. The answer is built from the server side's own rating, so both sides
  // agree on the reward. A failed ASSERT leaves only this helper, not the test that called it.
  void Shoot(const WornList& outfit) {
    ASSERT_TRUE(Act(action::ORDER_ESTIMATE, CAMPUS));
    ASSERT_TRUE(Act(action::DO_ESTIMATE, {outfit}));
    ASSERT_TRUE(Act(action::END_ESTIMATE));
    ASSERT_TRUE(Receive(message::END_ESTIMATE, *server.Get<Estimate>().GetEstimateReward()));
  }

  // Valid only once the theme has a history entry, since the pointer is null before the first
  // shoot.
  const EstimateHistory& History() const { return *core.Get<Me>().GetEstimateHistory(CAMPUS); }
  Number OnGround(DropType type) const { return core.Get<Me>().GetPlayerDropReward(type).amount; }
};

TEST_F(EstimateTest, GroupsGiveStarsAndFaultsTakeThem) {
  files.Override("/common/estimate/campus/rule.json", R"({"tips": ["a", "b", "c"],
      "forbid_id": [390001, 390001, 91], "forbid_class": [36],
      "cond_5": [{"id": [1, 2, 3]}], "cond_4": [{"id": [11, 12, 13, 14, 15, 16, 17, 18]}]})");
  Start();
  struct Case {
    WornList outfit;
    int five = 0;
    int four = 0;
  };
  // An outfit that matches nothing has two stars. Pieces worn twice count once: 1, 1 and 11 match
  // one of three pieces for 3 stars and one of eight for 1. Piece 390001 weighs two faults, while
  // 91 and 390002, which is forbidden only by its class, weigh one each. The last outfit thus has
  // four faults, which cost three stars: 5 - 3 = 2. Its other rating would be 2 - 3, but no rating
  // here falls below 1.
  for (const Case& each : std::vector<Case>{{{}, 2, 2},
                                            {{1, 2, 3}, 5, 2},
                                            {{1, 1, 11}, 3, 1},
                                            {{11, 12, 13, 14, 15, 16, 17, 18}, 2, 4},
                                            {{1, 2, 3, 91, 91}, 4, 1},
                                            {{1, 2, 3, 390001}, 3, 1},
                                            {{1, 2, 3, 390001, 91}, 3, 1},
                                            {{1, 2, 3, 390001, 390002, 91}, 2, 1}}) {
    EXPECT_EQ(core.Get<Estimate>().GetFiveStar(CAMPUS, each.outfit), each.five) << Encode(each.outfit);
    EXPECT_EQ(core.Get<Estimate>().GetFourStar(CAMPUS, each.outfit), each.four) << Encode(each.outfit);
  }
}

// One fault costs a star, two or three two, four to six three, seven to nine four, and ten or more five.
TEST_F(EstimateTest, FaultsCostStarsInSteps) {
  files.Override("/common/estimate/campus/rule.json", R"({"tips": ["a", "b", "c"],
      "forbid_id": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12], "cond_5": [], "cond_4": []})");
  Start();
  // Each pair is a number of faults and the stars lost, picked at the edges where the loss
  // changes, such as 3 to 4 and 9 to 10.
  const std::pair<int, int> steps[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2},  {4, 3},
                                       {6, 3}, {7, 4}, {9, 4}, {10, 5}, {12, 5}};
  for (const auto& [faults, lost] : steps) {
    WornList outfit;
    // Every id from 1 to 12 is forbidden and worn once, so the number of pieces equals the number
    // of faults.
    for (int id = 1; id <= faults; ++id) outfit.push_back(id);
    EXPECT_EQ(core.Get<Estimate>().GetDefectStar(CAMPUS, outfit), lost) << faults;
  }
}

// Each group of k pieces is made of the ids 100 k + 1 to 100 k + k. Groups that match nothing give 2, so a group's
// own stars show where they are 2 or more.
TEST_F(EstimateTest, TheStarsOfAGroupGoByItsSizeAndItsMatchedPieces) {
  // Rows go by group size from 2 to 14 and columns by matched pieces from 1, hence the index [size
  // - 2][matched - 1]. The row for size 3 is 3, 4, 5: one piece gives 3 stars and all three give
  // 5.
  const std::vector<std::vector<int>> five{{4, 5},
                                           {3, 4, 5},
                                           {3, 3, 4, 5},
                                           {2, 3, 3, 4, 5},
                                           {2, 3, 3, 4, 4, 5},
                                           {2, 2, 3, 3, 4, 4, 5},
                                           {2, 2, 2, 3, 3, 4, 4, 5},
                                           {2, 2, 2, 3, 3, 3, 4, 4, 5},
                                           {2, 2, 2, 3, 3, 3, 4, 4, 4, 5},
                                           {2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5},
                                           {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5},
                                           {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5},
                                           {2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5}};
  // Same layout for the four-star groups, where a full match ends at 4. From size 8 on, the first
  // pieces give a single star.
  const std::vector<std::vector<int>> four{{3, 4},
                                           {3, 3, 4},
                                           {2, 3, 3, 4},
                                           {2, 3, 3, 3, 4},
                                           {2, 2, 3, 3, 3, 4},
                                           {2, 2, 3, 3, 3, 3, 4},
                                           {1, 1, 1, 2, 2, 3, 3, 4},
                                           {1, 1, 1, 2, 2, 2, 3, 3, 4},
                                           {1, 1, 1, 2, 2, 2, 3, 3, 3, 4},
                                           {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4},
                                           {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4},
                                           {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4},
                                           {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4}};
  // Piece 2 of the group of 3 is 302. Sizes stay far below 100, so no id falls into two groups.
  const auto piece = [](int size, int number) { return 100 * size + number; };
  std::string groups;
  for (int size = 2; size <= 14; ++size) {
    std::string ids;
    for (int number = 1; number <= size; ++number) ids += Text(number == 1 ? "" : ", ", piece(size, number));
    groups += Text(size == 2 ? "" : ", ", R"({"id": [)", ids, "]}");
  }
  // Both conditions get the same groups, so one outfit checks both tables.
  files.Override("/common/estimate/campus/rule.json",
                 Text(R"({"tips": ["a", "b", "c"], "cond_5": [)", groups, R"(], "cond_4": [)", groups, "]}"));
  Start();
  for (int size = 2; size <= 14; ++size) {
    // The outfit starts empty for each size and grows by one piece a step, so pieces of just one
    // group are ever matched.
    WornList outfit;
    for (int matched = 1; matched <= size; ++matched) {
      outfit.push_back(piece(size, matched));
      SCOPED_TRACE(Text(size, " ", matched));
      // The twelve other groups match nothing and give 2, which hides lower entries. For size 8
      // with one piece the four-star table says 1, but the result is 2.
      EXPECT_EQ(core.Get<Estimate>().GetFiveStar(CAMPUS, outfit), std::max(five[size - 2][matched - 1], 2));
      EXPECT_EQ(core.Get<Estimate>().GetFourStar(CAMPUS, outfit), std::max(four[size - 2][matched - 1], 2));
    }
  }

  // A rule of one group alone shows the entries below the unmatched groups' two stars too.
  for (int size = 2; size <= 14; ++size) {
    std::string ids;
    for (int number = 1; number <= size; ++number) ids += Text(number == 1 ? "" : ", ", piece(size, number));
    const std::string group = Text(R"([{"id": [)", ids, "]}]");
    files.Override("/common/estimate/campus/rule.json",
                   Text(R"({"tips": ["a", "b", "c"], "cond_5": )", group, R"(, "cond_4": )", group, "}"));
    // The fixture's core was started with all thirteen groups, so each single-group rule gets a
    // new core, started after its file is in place.
    Core alone(services.Host());
    alone.Init();
    WornList outfit;
    for (int matched = 1; matched <= size; ++matched) {
      outfit.push_back(piece(size, matched));
      SCOPED_TRACE(Text("alone ", size, " ", matched));
      // No unmatched group lifts the result here, so the bare table entries show, down to the 1
      // for one piece of eight.
      EXPECT_EQ(alone.Get<Estimate>().GetFiveStar(CAMPUS, outfit), five[size - 2][matched - 1]);
      EXPECT_EQ(alone.Get<Estimate>().GetFourStar(CAMPUS, outfit), four[size - 2][matched - 1]);
    }
  }
}

// Walks through the order of a shoot: quitting is refused until the briefing is read, and ending
// is refused until the outfit is rated. The rating has to survive the new login, because the
// reward is worked out from it afterwards.
TEST_F(EstimateTest, AShootGoesOnAfterANewLogin) {
  Login();
  Own(PERFECT);
  ASSERT_TRUE(Act(action::ORDER_ESTIMATE, CAMPUS));
  EXPECT_FALSE(Act(action::QUIT_ESTIMATE)) << "before the briefing";
  ASSERT_TRUE(Act(action::READ_ESTIMATE_TIP));
  EXPECT_FALSE(Act(action::END_ESTIMATE)) << "not rated";
  ASSERT_TRUE(Act(action::DO_ESTIMATE, {PERFECT}));
  Relogin();

  // A copy, because the adviser's share is added to it below before it is sent as the answer.
  EstimateReward reward = *core.Get<Estimate>().GetEstimateReward();
  // The money is 500 for five stars plus 50 for each of the five stars reached for the first time.
  EXPECT_EQ(Encode(reward), Json(R"({"nStar": 5, "nEnergy": 15, "nMoney1": 750, "nMoney2": 5, "nFame": 35})"));
  EXPECT_FALSE(Receive(message::END_ESTIMATE, reward)) << "not asked for";
  ASSERT_TRUE(Act(action::END_ESTIMATE));
  // The first request is still waiting for its answer.
  EXPECT_FALSE(Act(action::END_ESTIMATE));
  reward.nAdviserReward = 0.15;
  ASSERT_TRUE(Receive(message::END_ESTIMATE, reward));
  // The adviser's 0.15 raises fame alone: 35 * 1.15 = 40.25, rounded up to 41. Energy and money
  // stay as they were.
  EXPECT_EQ(OnGround(PLAYER_DROP_FAME), 41);
  EXPECT_EQ(OnGround(PLAYER_DROP_ENERGY), 15);
  EXPECT_EQ(OnGround(PLAYER_DROP_MONEY1), 750);
  EXPECT_EQ(OnGround(PLAYER_DROP_MONEY2), 5);
  EXPECT_EQ(core.Get<Me>().GetNews().size(), 1u);
  EXPECT_EQ(History().tbCostume, PERFECT);
  EXPECT_FALSE(core.Get<Me>().GetCurrentEstimate());
  EXPECT_EQ(core.Get<Me>().GetAchievement().at(20).nPoint, 1) << "one cover of four stars or more, counted at once";
}

TEST_F(EstimateTest, OnlyNewStarsPayTheirFirstClearAndOnlyABestResultLosesTheTips) {
  Login();
  Own(PERFECT);
  // The theme has no shoot behind it yet, so there are no tips to buy.
  EXPECT_FALSE(Act(action::BUY_ESTIMATE_TIP, ESTIMATE_MORE_TIPS));
  Shoot({UNIFORM});
  // Four stars pay 400, and each of them is new and adds 50.
  EXPECT_EQ(OnGround(PLAYER_DROP_MONEY1), 400 + 4 * 50);
  EXPECT_EQ(Pay(action::BUY_ESTIMATE_TIP, ESTIMATE_MORE_TIPS), Cash(ESTIMATE_ADVANCED));
  EXPECT_EQ(Pay(action::BUY_ESTIMATE_TIP, ESTIMATE_MOST_TIPS), Bound(ESTIMATE_SUPER));
  // Clears the ground, so that the next sum shows the second shoot alone.
  PickAllRewards();
  Shoot({150001});
  // Two stars pay 200 with nothing on top, since the best result is already four.
  EXPECT_EQ(OnGround(PLAYER_DROP_MONEY1), 200);
  // The tips survive a result below the best, and the last result is kept apart from the best one.
  EXPECT_TRUE(History().bMoreTips && History().nStar == 2 && History().nMaxStar == 4);

  // Two shoots have used up the day's free ones, so the third needs a new day.
  Relogin({.days = 1});
  Shoot(PERFECT);
  // Going from a best of four to five leaves one new star to pay for: 500 + 50.
  EXPECT_EQ(OnGround(PLAYER_DROP_MONEY1), 500 + 50);
  EXPECT_FALSE(History().bMoreTips);
  EXPECT_EQ(LoggedFields("buy_estimate", 0), Json(R"({"estimate": 1, "money1": 500, "type": 2})"));
  EXPECT_EQ(LoggedFields("buy_estimate", 1), Json(R"({"estimate": 1, "money2": 5, "money3": 0, "type": 3})"));
}

TEST_F(EstimateTest, ADepositBuysAShootOnceTheFreeOnesAreGone) {
  Login();
  Shoot({});
  // A free shoot is still left, and a deposit is not sold while there is one.
  EXPECT_FALSE(Act(action::DEPOSIT_ESTIMATE));
  ASSERT_TRUE(Act(action::ORDER_ESTIMATE, CAMPUS));
  ASSERT_TRUE(Act(action::READ_ESTIMATE_TIP));
  // Quitting does not give the booking back: this was the second free shoot, so the next order is
  // refused.
  ASSERT_TRUE(Act(action::QUIT_ESTIMATE));
  EXPECT_FALSE(Act(action::ORDER_ESTIMATE, CAMPUS));
  EXPECT_EQ(Pay(action::DEPOSIT_ESTIMATE), Bound(ESTIMATE_DEPOSIT));
  EXPECT_FALSE(Act(action::DEPOSIT_ESTIMATE));
  Shoot({});
  // The shoot on the deposit leaves the count at the two free ones and uses the deposit up.
  EXPECT_EQ(core.Get<Me>().GetEstimateCountInfo()->nCount, 2);
  EXPECT_FALSE(core.Get<Me>().IsEstimateDeposit());
}

TEST_F(EstimateTest, TipsAndADepositOneShortOfTheirPriceAreRefused) {
  Login(RichSave(Text(R"({"base": {"money1": )", ESTIMATE_ADVANCED - 1, R"(, "money2": )", ESTIMATE_DEPOSIT - 1,
                      R"(, "money3": 0}})")));
  // This shoot gives the theme the history that tips need. Its money stays on the ground, so the
  // wallet remains one short of each price.
  Shoot({});
  ASSERT_TRUE(Act(action::ORDER_ESTIMATE, CAMPUS));
  ASSERT_TRUE(Act(action::READ_ESTIMATE_TIP));
  ASSERT_TRUE(Act(action::QUIT_ESTIMATE));
  EXPECT_FALSE(Act(action::DEPOSIT_ESTIMATE));
  EXPECT_FALSE(Act(action::BUY_ESTIMATE_TIP, ESTIMATE_MORE_TIPS));
  OnBoth([](Core& side) {
    side.Get<Me>().AddMoney1(1);
    side.Get<Me>().AddMoney2(1);
  });
  // Tips take the coins and the deposit takes the bound diamonds, so each purchase spends its own
  // balance exactly.
  EXPECT_TRUE(Act(action::BUY_ESTIMATE_TIP, ESTIMATE_MORE_TIPS));
  EXPECT_TRUE(Act(action::DEPOSIT_ESTIMATE));
  EXPECT_FALSE(Act(action::BUY_ESTIMATE_TIP, ESTIMATE_MOST_TIPS)) << "no diamonds are left";
}

// Before her first shoot a player's deposit is free, and her first booking spends it rather than a free shoot.
TEST_F(EstimateTest, TheFirstDepositBeforeAnyShootIsFree) {
  Login();
  ASSERT_EQ(core.Get<Me>().GetEstimateInfo(), nullptr);
  ASSERT_TRUE(Act(action::DEPOSIT_ESTIMATE));
  EXPECT_TRUE(core.Get<Me>().IsEstimateDeposit());
  // The save holds 5000 of each kind of diamond; the sum would show a payment from either.
  EXPECT_EQ(base().nMoney2 + base().nMoney3, 10000) << "nothing is paid";
  EXPECT_TRUE(Logged("buy_estimate").empty());
  EXPECT_FALSE(Act(action::DEPOSIT_ESTIMATE)) << "it holds no day yet";
  ASSERT_TRUE(Act(action::ORDER_ESTIMATE, CAMPUS));
  EXPECT_FALSE(core.Get<Me>().IsEstimateDeposit());
  EXPECT_EQ(core.Get<Me>().GetEstimateCountInfo()->nCount, 0);
}

// A shoot with a star counts for the day's activity; only five stars make it a finished shoot of the duties. The
// theme forbids the evening gown, so wearing it alone costs the plain two stars one: no outfit rates lower.
TEST_F(EstimateTest, TheStarsDecideWhatAShootCountsFor) {
  constexpr int EVENING_GOWN = 190005;
  // Each entry holds the outfit, its stars, the expected activity count and the expected duty
  // count. The duty count also serves as the number of news items.
  const std::tuple<WornList, int, int, Number> shoots[] = {
      {{EVENING_GOWN}, 1, 1, 0}, {{150001}, 2, 1, 0}, {{UNIFORM}, 4, 1, 0}, {PERFECT, 5, 1, 1}};
  for (const auto& [outfit, stars, active, duties] : shoots) {
    SCOPED_TRACE(stars);
    // Each outfit gets its own login and logout, so counts and news of one shoot do not add to the
    // next.
    Login();
    Own(PERFECT);
    Own({EVENING_GOWN});
    Shoot(outfit);
    ASSERT_EQ(History().nStar, stars);
    EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_ESTIMATE).progress, active);
    EXPECT_EQ(core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_FINISH_ESTIMATE), duties);
    EXPECT_EQ(core.Get<Me>().GetNews().size(), duties) << "only a full score makes the news";
    Logout();
  }
}

TEST_F(EstimateTest, AQuickShootNeedsFiveStarsAndACard) {
  Login();
  Own(PERFECT);
  Shoot(PERFECT);
  // Five stars are reached but no card is held. The refusal two lines down is the reverse: the
  // card is there, but theme 2 was never shot.
  EXPECT_FALSE(Act(action::QUICK_ESTIMATE, CAMPUS));
  Give(QUICK_CARD);
  EXPECT_FALSE(Act(action::QUICK_ESTIMATE, 2));
  ASSERT_TRUE(Act(action::QUICK_ESTIMATE, CAMPUS));
  // A quick shoot pays the fixed reward for five stars without any first-clear money, which is why
  // the log below shows 500 rather than 750.
  ASSERT_TRUE(Receive(message::QUICK_ESTIMATE, core.Get<Estimate>().GetFixReward(5)));
  EXPECT_EQ(Held(QUICK_CARD), 0);
  EXPECT_EQ(History().tbCostume, PERFECT);
  EXPECT_EQ(LoggedFields("estimate_reward", 1),
            Json(R"({"energy": 0, "estimate": 1, "fame": 10, "money1": 500, "money2": 0, "star": 5})"));

  // The only card is spent and none is given again, yet the shoot a day after this recharge is
  // accepted. The refusal in between therefore comes from the day's count and not from a lack of
  // cards.
  OnBoth([](Core& side) { side.Get<Me>().AddRecharge(100); });
  EXPECT_FALSE(Act(action::QUICK_ESTIMATE, CAMPUS)) << "no shoot is left today";
  Wait({.days = 1});
  EXPECT_TRUE(Act(action::QUICK_ESTIMATE, CAMPUS));
}

// Four stars are not enough: the card stays, and neither a shoot nor the day's count is taken.
TEST_F(EstimateTest, AQuickShootOfAThemeBestShotAtFourStarsTakesNothing) {
  Login();
  Own(PERFECT);
  Shoot({UNIFORM});
  ASSERT_EQ(History().nMaxStar, 4);
  // With the card in hand, the missing fifth star is the one thing left to refuse the shoot.
  Give(QUICK_CARD);
  EXPECT_FALSE(Act(action::QUICK_ESTIMATE, CAMPUS));
  EXPECT_EQ(Held(QUICK_CARD), 1);
  EXPECT_FALSE(core.Get<Me>().GetCurrentEstimate());
  EXPECT_EQ(core.Get<Me>().GetEstimateCountInfo()->nCount, 1);
}

TEST_F(EstimateTest, WhatCannotBeWornOrBookedIsRefused) {
  Login();
  // Item 510001 is owned, so its refusal below is not for want of owning it; the shoes and 130001
  // are not owned at all.
  Own({510001, UNIFORM});
  for (const int theme : {3, 4, 99}) EXPECT_FALSE(Act(action::ORDER_ESTIMATE, theme));
  ASSERT_TRUE(Act(action::ORDER_ESTIMATE, CAMPUS));
  // The refused outfits leave the booking open and unrated, so each one is turned down on its own
  // account. The last adds a child's piece to a theme booked without a child.
  for (const ShootOutfit& outfit :
       std::vector<ShootOutfit>{{{510001}}, {{SCHOOL_SHOES}}, {{UNIFORM, 130001}}, {{UNIFORM}, WornList{719001}}}) {
    EXPECT_FALSE(Act(action::DO_ESTIMATE, outfit));
  }
}

TEST_F(EstimateTest, AChildsPiecesCountTowardsTheGroup) {
  // Adds a theme 4 with a child, and the save below starts with it already booked.
  files.Override("/common/estimate/estimate.csv", "id,name,baby_sex\n4,family,1\n");
  Login(RichSave(R"({"estimate": {"current": {"id": 4}}})"));
  Own({190001});
  const ShootOutfit outfit{{190001}, WornList{719001, 714001}};
  // The child does not own the pieces yet; the same outfit passes once both sides have them.
  EXPECT_FALSE(Act(action::DO_ESTIMATE, outfit));
  OnBoth([](Core& side) {
    // The boy's piece 815601 is added too, so that its refusal cannot come from missing ownership.
    for (const int id : {719001, 714001, 815601}) side.Get<Baby>().AddBabyCostume(id);
  });
  EXPECT_FALSE(Act(action::DO_ESTIMATE, {{190001}, WornList{815601}})) << "a boy's";
  ASSERT_TRUE(Act(action::DO_ESTIMATE, outfit));
  // The mother wears a single piece, and the full five stars come with the child's pieces in the
  // outfit.
  EXPECT_EQ(core.Get<Me>().GetCurrentEstimate()->nStar, 5);
}

// The tips are those of a theme shot before: booked for the first time, it has none to sell.
TEST_F(EstimateTest, AThemeNeverShotHasNoTipsToSell) {
  // The theme is booked and the save is rich, so neither the booking nor the price can be what
  // refuses the tips.
  Login(RichSave(R"({"estimate": {"current": {"id": 1}}})"));
  EXPECT_FALSE(Act(action::BUY_ESTIMATE_TIP, ESTIMATE_MORE_TIPS));
  EXPECT_FALSE(Act(action::BUY_ESTIMATE_TIP, ESTIMATE_MOST_TIPS));
  EXPECT_FALSE(core.Get<Me>().GetEstimateHistory(CAMPUS));
}

TEST_F(EstimateTest, AManDoesNoShoots) {
  // The save already has a booked shoot and a past result, which would otherwise be enough for the
  // briefing and the tips, leaving the sex to decide.
  Login(RichSave(R"({"sex": 2, "estimate": {"history": [{"id": 1, "star": 3}], "current": {"id": 1}}})"));
  EXPECT_EQ(History().nMaxStar, 3) << "an old entry's best is its last";
  EXPECT_FALSE(Act(action::READ_ESTIMATE_TIP));
  EXPECT_FALSE(Act(action::DO_ESTIMATE));
  EXPECT_FALSE(Act(action::BUY_ESTIMATE_TIP, ESTIMATE_MORE_TIPS));
}

}  // namespace
}  // namespace perlan::core
