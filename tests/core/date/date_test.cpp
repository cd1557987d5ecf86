#include "core/date/date.h"

#include "core/achievement/record.h"
#include "core/activity/activity.h"
#include "core/activity/duty.h"
#include "core/news/record.h"
#include "core/relation/constants.h"
#include "core/star/record.h"
#include "core/task/task_fixture.h"

namespace perlan::core {
namespace {

constexpr int ACTOR = 1;
constexpr int CELEBRITY = 5;
constexpr int RESTAURANT = 1;
constexpr int BAR = 2;  // from rank 3

class DateTest : public TaskTest {
 protected:
  // At favour level 2 a tap on a date with the actor costs 1 energy and 20 cash.
  void LoginWithStars(std::string_view changes = "{}") {
    Login(Patched(RichSave(R"({"base": {"energy": 200},
        "star": [{"id": 1, "favor_lv": 2}, {"id": 2, "locked": true}, {"id": 5, "favor": 50}]})"),
                  Json(changes)));
  }

  const DateRecord& Current() const { return Require(core.Get<Me>().GetCurrentDate(), "no date"); }

  void Begin(int star = ACTOR) {
    if (!core.Get<Me>().GetCurrentDate()) ASSERT_TRUE(Act(action::ENTER_DATE_SPOT, RESTAURANT));
    ASSERT_TRUE(Act(action::BEGIN_DATE, star));
    ASSERT_TRUE(Receive(message::BEGIN_DATE, {star, 2024, now}));
  }
  void PlayRound() {
    while (Current().tbPop) ASSERT_TRUE(Act(action::DO_DATE, Current().tbPop->begin()->first));
  }
  void End() {
    ASSERT_TRUE(Act(action::END_DATE));
    ASSERT_TRUE(Receive(message::END_DATE, *core.Get<Date>().GetDateReward(now)));
  }
};

TEST_F(DateTest, AFullDateKeepsItsSeededSequenceOverALogout) {
  LoginWithStars();
  EXPECT_FALSE(Act(action::DO_DATE, 2));
  EXPECT_THAT(services.log.warnings, testing::Contains("还未开始约会")) << "no date has begun";
  Begin();
  EXPECT_EQ(Current().tbPop, (PopMap{{2, {0, 2}}, {6, {0, 1}}, {7, {0, 1}}, {9, {0, 2}}, {10, {0, 3}}}));
  EXPECT_FALSE(Act(action::QUIT_DATE) || Act(action::CHAT_DATE, true) || Act(action::DO_DATE, 99));
  PlayRound();
  EXPECT_EQ(Current().nEvent, 2);
  Relogin({.minutes = 10});
  ASSERT_TRUE(Act(action::CHAT_DATE, true));
  EXPECT_EQ(Current().tbPop, (PopMap{{1, {0, 3}}, {3, {0, 2}}, {9, {0, 1}}, {10, {0, 3}}}));
  PlayRound();
  EXPECT_TRUE(core.Get<Date>().CanFinishDate());
  EXPECT_EQ(core.Get<Date>().GetDateReward(now)->nStar, 2) << "what lies on the ground earns no grade";

  PickAllRewards();
  ASSERT_TRUE(Act(action::END_DATE));
  EXPECT_FALSE(Act(action::END_DATE));
  CompletionReward reward = *core.Get<Date>().GetDateReward(now);
  reward.nAdviserReward = 0.125;
  reward.nRecruitReward = 0.25;
  ASSERT_TRUE(Receive(message::END_DATE, reward));
  EXPECT_FALSE(Receive(message::END_DATE, reward));
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAVOR).byId.at(ACTOR), 113);
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_EXP).amount, 62);
  EXPECT_EQ(core.Get<Me>().GetDateHistory(ACTOR)->nBestStar, 5);
  ASSERT_FALSE(core.Get<Me>().GetNews().empty());
  const NewsRecord& news = core.Get<Me>().GetNews().rbegin()->second;
  EXPECT_EQ(std::tuple(news.nType, news.nStarId, news.nSpotId, news.nStar, news.nFame),
            std::tuple(NEWS_DATE, ACTOR, RESTAURANT, 5, std::optional<Number>(10)))
      << "the fifth grade's news fame";
  EXPECT_EQ(LoggedFields("finish_date", 0),
            Json(R"({"favor_lv": 2, "money1": 360, "spot": 1, "star": 5, "starid": 1})"));
}

// A bubble's first tap pays its cash for all its hits, and every tap its energy: one short of either is refused.
TEST_F(DateTest, ATapWithoutItsCashOrEnergyIsRefused) {
  LoginWithStars(R"({"base": {"energy": 200, "money1": 19}})");
  Begin();
  const PopMap bubbles = *Current().tbPop;
  EXPECT_FALSE(Act(action::DO_DATE, 6)) << "20 cash for its one hit";
  EXPECT_EQ(*Current().tbPop, bubbles);
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(1); });
  ASSERT_TRUE(Act(action::DO_DATE, 6));
  EXPECT_EQ(base().nMoney1, 0);
  EXPECT_EQ(base().nEnergy, 199);

  OnBoth([&](Core& side) {
    side.Get<Me>().AddMoney1(100);
    side.Get<Me>().CostEnergy(198, now);
  });
  ASSERT_TRUE(Act(action::DO_DATE, 7)) << "the last point of energy";
  EXPECT_EQ(base().nMoney1, 80);
  EXPECT_FALSE(Act(action::DO_DATE, 9));
  EXPECT_EQ(base().nMoney1, 80);
  EXPECT_EQ(Current().tbPop->at(9).nHitNum, 0);
}

// While an event doubles the favour, a tap's favour is doubled from the first tap on.
TEST_F(DateTest, AFavourBoostEventDoublesTheFirstTapsFavour) {
  const auto favourOfOneTap = [&](bool boosted) {
    LoginWithStars();
    if (boosted) {
      const Value boost = Patched(SampleJson("server/events.json")["double_accelerate"].AsList()->front(),
                                  Json(R"({"loop_type": 1, "hour_from": 0, "hour_len": 24, "reward_favor": 1})"));
      OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Activity>().UpdateEvent("double_accelerate", List{boost})); });
    }
    Begin();
    EXPECT_TRUE(Act(action::DO_DATE, 6));
    const Number favour = FindOr(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAVOR).byId, ACTOR);
    PickAllRewards();
    Logout();
    return favour;
  };
  const Number plain = favourOfOneTap(false);
  ASSERT_GT(plain, 0);
  EXPECT_EQ(favourOfOneTap(true), 2 * plain);
}

TEST_F(DateTest, TheTimeLimitStopsEverythingButTheEnd) {
  LoginWithStars();
  Begin();
  Wait({.seconds = 3599});
  EXPECT_EQ(core.Get<Date>().GetLeftTime(now), 1);
  Wait({.seconds = 1});
  EXPECT_FALSE(Act(action::DO_DATE, Current().tbPop->begin()->first));
  EXPECT_EQ(Encode(*core.Get<Date>().GetDateReward(now)),
            Json(R"({"nStar": 0, "nExp": 0, "nFame": 0, "nNewsFame": 0})"))
      << "below the first grade the date earns nothing";
  End();
  EXPECT_EQ(core.Get<Me>().GetDateHistory(ACTOR)->nTotalFinish, 1);
  EXPECT_TRUE(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAVOR).byId.empty());
}

// At favour level 1 a date with the actor costs no cash and has no time limit: its taps go on hours later, and its log
// names no cash.
TEST_F(DateTest, AFirstLevelDateIsFreeAndUntimed) {
  LoginWithStars(R"({"star": [{"id": 1, "favor_lv": 1}]})");
  const Number cash = base().nMoney1;
  Begin();
  Wait({.hours = 5});
  EXPECT_EQ(core.Get<Date>().GetLeftTime(now), 0);
  PlayRound();
  EXPECT_EQ(base().nMoney1, cash);
  EXPECT_FALSE(Current().nCostMoney1);
  End();
  EXPECT_EQ(LoggedFields("finish_date", 0), Json(R"({"favor_lv": 1, "spot": 1, "star": 0, "starid": 1})"));
}

TEST_F(DateTest, AQuickDateBuysWhatTheEnergyAllows) {
  LoginWithStars(R"({"date": {"history": [{"id": 1, "best_star": 5}]}})");
  OnBoth([&](Core& side) { side.Get<Me>().CostEnergy(200 - 13, now); });
  Begin();
  EXPECT_FALSE(Act(action::QUICK_DATE));
  OnBoth([](Core& side) { side.Get<Me>().AddItem(QUICK_DATE_TICKET, 3); });
  ASSERT_TRUE(Act(action::QUICK_DATE));
  EXPECT_EQ(Current().QuickDateReward->star, 13);
  EXPECT_FALSE(Act(action::QUICK_DATE));

  OnBoth([&](Core& side) { side.Get<Me>().AddEnergy(50, true, now); });
  const Number favor = core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAVOR).byId.at(ACTOR);
  ASSERT_TRUE(Act(action::QUICK_DATE));
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAVOR).byId.at(ACTOR) - favor,
            Current().QuickDateReward->favor + 20)
      << "the chats' favor lies beside the date's";
  EXPECT_EQ(Current().QuickDateReward->cost_money1, 5 * 20);
  EXPECT_EQ(Current().QuickDateReward->chat_reward_favor, 20) << "the five taps complete the second round";
  EXPECT_FALSE(Act(action::QUICK_DATE));
  EXPECT_EQ(core.Get<Me>().GetItemCount(QUICK_DATE_TICKET), 1);
}

// A quick date needs a perfect grade with the star before, and pays each tap's price and reward at once: here 13 taps
// of 1 energy, 20 cash, 3 exp and 2 fame, and the one round of 9 that they complete brings its right answer.
TEST_F(DateTest, AQuickDatePaysEveryTapAndTheRoundsItCompletes) {
  for (const int best : {4, 5}) {
    LoginWithStars(Text(R"({"date": {"history": [{"id": 1, "best_star": )", best, "}]}}"));
    OnBoth([&](Core& side) {
      side.Get<Me>().CostEnergy(200 - 13, now);
      side.Get<Me>().AddItem(QUICK_DATE_TICKET, 2);
    });
    Begin();
    EXPECT_EQ(bool(Act(action::QUICK_DATE)), best == 5) << best;
    if (best == 4) Logout();
  }
  const QuickDateResult& quick = *Current().QuickDateReward;
  EXPECT_EQ(std::tuple(quick.cost_energy, quick.cost_money1, quick.exp, quick.fame, quick.star),
            std::tuple(13, 260, 39, 26, 13));
  EXPECT_EQ(std::tuple(quick.chat_reward_fame, quick.chat_reward_exp), std::tuple(4, 8));
  EXPECT_EQ(std::tuple(base().nEnergy, base().nMoney1, core.Get<Me>().GetItemCount(QUICK_DATE_TICKET)),
            std::tuple(0, 100000 - 260, 1));
  const auto lying = [&](DropType type) { return core.Get<Me>().GetPlayerDropReward(type).amount; };
  EXPECT_EQ(std::tuple(lying(PLAYER_DROP_EXP), lying(PLAYER_DROP_FAME), lying(PLAYER_DROP_DATESTAR)),
            std::tuple(39 + 8, 26 + 4, 13));
  EXPECT_EQ(Current().nCostMoney1, 260);
}

// The end of a date gives its grade to the tasks that ask for a graded date with its star.
TEST_F(DateTest, AFinishedDateReachesItsStarsDateGoal) {
  const int id = DefineSteps(R"({"type": "stardate", "cond": {"starid": 1, "datestar": 5}})");
  LoginWithStars();
  ASSERT_TRUE(Act(action::START_TASK, id));
  Wait({.seconds = 1});
  Begin();
  ASSERT_TRUE(Act(action::END_DATE));
  ASSERT_TRUE(Receive(message::END_DATE, CompletionReward{.nStar = 5}));
  EXPECT_TRUE(Reached(id));
}

// Until the server answers a begin, the spot can be neither quit nor asked to begin again, however long it waits; a
// date ends only once it has begun, and a begun one is never quit.
TEST_F(DateTest, AWaitingBeginHoldsTheSpot) {
  LoginWithStars();
  ASSERT_TRUE(Act(action::ENTER_DATE_SPOT, RESTAURANT));
  EXPECT_FALSE(Act(action::END_DATE)) << "nothing has begun";
  EXPECT_FALSE(Receive(message::BEGIN_DATE, {ACTOR, 2024, now})) << "no begin waits";
  ASSERT_TRUE(Act(action::BEGIN_DATE, ACTOR));
  Wait({.hours = 2});
  EXPECT_FALSE(Act(action::QUIT_DATE));
  EXPECT_FALSE(Act(action::BEGIN_DATE, ACTOR));
  ASSERT_TRUE(Receive(message::BEGIN_DATE, {ACTOR, 2024, now}));
  EXPECT_FALSE(Act(action::QUIT_DATE));
  EXPECT_EQ(Current().nStarId, ACTOR);
}

// Pei Jingxing, here datable up to favour level 6, asks for player level 30 at favour levels 6 and 7 and 10 at level 1,
// and her first trouble comes due at 50 favour in level 1; the troubled cases have settled none.
TEST_F(DateTest, ACelebrityIsDatedWithinHerLevels) {
  constexpr std::string_view SPECIAL = "/common/star/special_star_list.csv";
  std::string special = files.GetSetting(SPECIAL).value();
  const std::size_t row = special.find("\n5,100,10,12,15,20,25,30,35,7\n");
  ASSERT_NE(row, std::string::npos);
  special.replace(row, std::string_view("\n5,100,10,12,15,20,25,30,35,7\n").size(), "\n5,100,10,12,15,20,25,30,30,6\n");
  files.Override(SPECIAL, special);
  struct Case {
    int favorLevel, favor, level;
    bool troubled, begins;
  };
  for (const Case& c : {Case{6, 0, 30, false, true},
                        {6, 0, 29, false, false},
                        {7, 0, 30, false, false},
                        {1, 49, 10, true, true},
                        {1, 50, 30, true, false}}) {
    LoginWithStars(Text(R"({"base": {"level": )", c.level, R"(}, "star": [{"id": 5, "favor_lv": )", c.favorLevel,
                        R"(, "favor": )", c.favor, "}]",
                        c.troubled ? "" : R"(, "date": {"trouble": [{"id": 5, "trouble_no": 2, "status": 4}]})", "}"));
    ASSERT_TRUE(Act(action::ENTER_DATE_SPOT, RESTAURANT));
    EXPECT_EQ(bool(Act(action::BEGIN_DATE, CELEBRITY)), c.begins) << c.favorLevel << " " << c.favor << " " << c.level;
    Logout();
  }
}

TEST_F(DateTest, ACelebritysTroubleHoldsUpDatesUntilItIsHelped) {
  LoginWithStars();
  ASSERT_TRUE(Act(action::ENTER_DATE_SPOT, RESTAURANT));
  for (int star : {2, 3, CELEBRITY}) EXPECT_FALSE(Act(action::BEGIN_DATE, star)) << star;
  EXPECT_FALSE(Act(action::HELP_STAR, CELEBRITY));
  ASSERT_TRUE(Act(action::REFRESH_TROUBLE, CELEBRITY));
  EXPECT_FALSE(Act(action::REFRESH_TROUBLE, CELEBRITY));

  OnBoth([](Core& side) { side.Get<Me>().AddItem(1, 3); });
  EXPECT_FALSE(Act(action::HELP_STAR, CELEBRITY));
  OnBoth([](Core& side) { side.Get<Me>().AddItem(3, 1); });
  ASSERT_TRUE(Act(action::HELP_STAR, CELEBRITY));
  EXPECT_EQ(core.Get<Me>().GetItemCount(1), 0);
  Relogin();
  ASSERT_TRUE(Act(action::REWARD_HONORARIUM, CELEBRITY));
  EXPECT_FALSE(Act(action::REWARD_HONORARIUM, CELEBRITY));
  EXPECT_EQ(base().nEnergy, 210);

  OnBoth([&](Core& side) { side.Get<Me>().AddStarFavor(CELEBRITY, 250, now); });
  EXPECT_FALSE(core.Get<Date>().CheckNowTrouble(CELEBRITY)) << "the next waits for one more date";
  Begin(CELEBRITY);
  End();
  ASSERT_TRUE(Act(action::REFRESH_TROUBLE, CELEBRITY));
  OnBoth([](Core& side) { side.Get<Me>().AddItem(4007, 1); });
  ASSERT_TRUE(Act(action::HELP_STAR, CELEBRITY) && Act(action::REWARD_HONORARIUM, CELEBRITY));
  EXPECT_TRUE(core.Get<Me>().GetCostumeStatus(190006));
  EXPECT_EQ(LoggedFields("date_trouble", 0), Json(R"({"item_count": 1, "money1": 500, "money2": 0, "star_id": 5})"));
  EXPECT_EQ(LoggedFields("date_trouble", 1),
            Json(R"({"costume": 190006, "item_count": 2, "item_id": 4005, "money1": 0, "money2": 10, "star_id": 5})"));
}

// Her trouble here needs the scarf, or 2 and then 3 more of item 1 and none of item 3: two columns of one item need
// both counts at once, and a count of 0 is neither needed nor taken. The scarf settles it alone and leaves the rest.
TEST_F(DateTest, AStarsTroubleTakesTheScarfOrEveryMaterial) {
  files.Override("/common/date/pei_jingxing/help.csv",
                 "display_id,favor_level,favor,require_item1_id,require_item1_count,require_item2_id,"
                 "require_item2_count,require_item3_id,require_item3_count,reward_money1\n"
                 "4006,1,0,1,2,1,3,3,0,500\n");
  struct Case {
    int scarves, ones;
    bool helped;
    int onesLeft;
  };
  for (const Case& c : {Case{0, 4, false, 4}, {0, 5, true, 0}, {1, 5, true, 5}}) {
    LoginWithStars();
    ASSERT_TRUE(Act(action::REFRESH_TROUBLE, CELEBRITY));
    OnBoth([&](Core& side) {
      side.Get<Me>().AddItem(4006, c.scarves);
      side.Get<Me>().AddItem(1, c.ones);
    });
    EXPECT_EQ(bool(Act(action::HELP_STAR, CELEBRITY)), c.helped) << c.scarves << " " << c.ones;
    EXPECT_EQ(std::tuple(core.Get<Me>().GetItemCount(4006), core.Get<Me>().GetItemCount(1)), std::tuple(0, c.onesLeft));
    EXPECT_EQ(core.Get<Me>().GetDateTrouble(CELEBRITY)->nStatus,
              c.helped ? DATE_TROUBLE_STATUS_REQUIRE_DONE : DATE_TROUBLE_STATUS_REQUIRE);
    Logout();
  }
}

// The tea is poured in two taps; only the second, which ends the pop, counts towards the chores achievement.
TEST_F(DateTest, APopCountsOnceTowardsItsAchievementWhenItIsTappedOut) {
  constexpr std::string_view SPOT = "/common/date/spot_1.csv";
  std::string spot = files.GetSetting(SPOT).value();
  const std::size_t tea = spot.find("倒茶,1,1,\n");
  ASSERT_NE(tea, std::string::npos);
  spot.insert(tea + std::string_view("倒茶,1,1,").size(), "10");
  files.Override(SPOT, spot);
  LoginWithStars();
  Begin();
  ASSERT_EQ(Current().tbPop->at(2).nHitMax, 2);
  ASSERT_TRUE(Act(action::DO_DATE, 2));
  EXPECT_EQ(core.Get<Me>().GetAchievement(10), nullptr);
  ASSERT_TRUE(Act(action::DO_DATE, 2));
  ASSERT_TRUE(core.Get<Me>().GetAchievement(10));
  EXPECT_EQ(core.Get<Me>().GetAchievement(10)->nPoint, 1);
}

// Any graded date counts once for the day's activity; only a perfect one is a finished date of the duties. The day's
// activity allows three dates here, so that a date counted twice shows.
TEST_F(DateTest, TheGradeDecidesWhatTheDateCountsFor) {
  constexpr std::string_view ACTIVE = "/common/activity/daily_active.csv";
  std::string active = files.GetSetting(ACTIVE).value();
  const std::size_t row = active.find("\n8,date,约会,1,");
  ASSERT_NE(row, std::string::npos);
  active.replace(row + std::string_view("\n8,date,约会,").size(), 1, "3");
  files.Override(ACTIVE, active);
  const std::tuple<int, int, Number> grades[] = {{0, 0, 0}, {1, 1, 0}, {4, 1, 0}, {5, 1, 1}};
  for (const auto& [grade, active, duties] : grades) {
    LoginWithStars();
    Begin();
    ASSERT_TRUE(Act(action::END_DATE));
    ASSERT_TRUE(Receive(message::END_DATE, CompletionReward{.nStar = grade}));
    EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_DATE).progress, active) << grade;
    EXPECT_EQ(core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_FINISH_DATE), duties) << grade;
    Logout();
  }
}

TEST_F(DateTest, AFewFriendsADayOpenASpotWithTheirRank) {
  LoginWithStars();
  const auto ask = [&](const std::string& account) {
    return Act(action::ENTER_DATE_SPOT, DateHelpRequest{BAR, account});
  };
  EXPECT_FALSE(Act(action::ENTER_DATE_SPOT, BAR) || ask(ACCOUNT));
  Receive(message::ENTER_DATE_SPOT, DateHelper{BAR, "9", 3, now});
  EXPECT_FALSE(core.Get<Me>().GetCurrentDate()) << "the friend's rank must be above the spot's";

  for (int i = 0; i < DATE_SEEK_HELP_DAILY_MAX; ++i) {
    ASSERT_TRUE(ask(Text(i)));
    Receive(message::ENTER_DATE_SPOT, DateHelper{BAR, Text(i), 4, now});
    ASSERT_TRUE(Act(action::QUIT_DATE));
    EXPECT_FALSE(ask(Text(i)));
  }
  Relogin();
  EXPECT_FALSE(ask("9"));
  Relogin({.days = 1});
  EXPECT_TRUE(Save()["date"].IsNull());
  EXPECT_TRUE(ask("0"));
}

// A player enters a spot alone from its rank on (the bar from rank 3, at 400 fame), and asks for help of a player
// whose account is at most 16 digits long.
TEST_F(DateTest, ASpotOpensAtItsRankAndHelpComesFromAnAccount) {
  for (const auto& [fame, entered] : {std::pair{399, false}, {400, true}}) {
    LoginWithStars(Text(R"({"base": {"fame": )", fame, "}}"));
    EXPECT_EQ(bool(Act(action::ENTER_DATE_SPOT, BAR)), entered) << fame;
    Logout();
  }
  LoginWithStars();
  EXPECT_FALSE(Act(action::ENTER_DATE_SPOT, DateHelpRequest{BAR, std::string(MAX_ACCOUNT_SIZE + 1, '9')}));
  EXPECT_TRUE(Act(action::ENTER_DATE_SPOT, DateHelpRequest{BAR, std::string(MAX_ACCOUNT_SIZE, '9')}));
}

// A friend opens a spot with a rank above the spot's, but never a spot of the top rank; and nobody is asked for help
// while standing in a spot. Here the bar asks for rank 39 and the third spot for the top rank, 40.
TEST_F(DateTest, AFriendsRankOpensNoTopSpot) {
  files.Override("/common/date/spotlist.csv", "id,req_rank\n1,1\n2,39\n3,40\n");
  LoginWithStars();
  const std::tuple<int, int, bool> cases[] = {{BAR, 39, false}, {3, 41, false}, {BAR, 40, true}};
  for (const auto& [spot, rank, entered] : cases) {
    ASSERT_TRUE(Receive(message::ENTER_DATE_SPOT, DateHelper{spot, Text(rank), rank, now}));
    EXPECT_EQ(core.Get<Me>().GetCurrentDate() != nullptr, entered) << spot << " " << rank;
  }
  EXPECT_FALSE(Act(action::ENTER_DATE_SPOT, DateHelpRequest{RESTAURANT, "8"}));
}

// A spot is entered only when it exists and no date runs: a second entry would lose the running date.
TEST_F(DateTest, AnUnknownSpotOrASecondEntryIsRefused) {
  LoginWithStars();
  EXPECT_FALSE(Act(action::ENTER_DATE_SPOT, 99));
  EXPECT_FALSE(Act(action::ENTER_DATE_SPOT, DateHelpRequest{99, "9"}));
  Receive(message::ENTER_DATE_SPOT, DateHelper{99, "9", 4, now});
  EXPECT_FALSE(core.Get<Me>().GetCurrentDate());

  Begin();
  EXPECT_FALSE(Act(action::ENTER_DATE_SPOT, RESTAURANT));
  Receive(message::ENTER_DATE_SPOT, DateHelper{BAR, "9", 4, now});
  EXPECT_EQ(Current().nSpotId, RESTAURANT);
  EXPECT_EQ(Current().nStarId, ACTOR);
  EXPECT_EQ(Current().tbStartTime, now);
}

// A date only entered comes back as its spot alone, whatever else was saved; one saved between two rounds comes back
// waiting for its event, with the full date's progress worked out again.
TEST_F(DateTest, ASavedDateComesBackInItsPhase) {
  constexpr std::string_view SAVED =
      R"("spot": 1, "id": 1, "favor_lv": 2, "star": 3, "seed": 5, "group": 1, "event": 2)";
  LoginWithStars(Text(R"({"date": {"current": {)", SAVED, "}}}"));
  EXPECT_EQ(Current().nSpotId, RESTAURANT);
  EXPECT_EQ(Current().tbStartTime, std::nullopt);
  EXPECT_EQ(std::tuple(Current().nStarId, Current().nStar, Current().nGroup), std::tuple(0, 0, 0));
  EXPECT_EQ(Current().nEvent, std::nullopt);
  Logout();

  LoginWithStars(Text(R"({"date": {"current": {)", SAVED, R"(, "time": {"week": 2922, "msec": 266400000}}}})"));
  EXPECT_EQ(Current().tbPop, std::nullopt);
  EXPECT_EQ(Current().nEvent, 2);
  EXPECT_EQ(std::tuple(Current().nStarId, Current().nStar, Current().nRandSeed, Current().nMaxStar),
            std::tuple(ACTOR, 3, 5, 18));
}

TEST_F(DateTest, APlayerWhoNeverDatedSavesNoDateKey) {
  Login();
  EXPECT_TRUE(Save()["date"].IsNull()) << Encode(Save()["date"]);
}

// The dates are read at the start, so a broken one stops the server before any player logs in.
TEST_F(DateTest, ACelebrityWithoutAHelpFileHasNoTroubles) {
  for (const std::string_view star : {"huo_yunshen", "pei_jingxing", "su_wanqing"}) {
    files.Override(Text("/common/date/", star, "/help.csv"), std::nullopt);
  }
  Start();
  EXPECT_FALSE(core.Get<Date>().GetTroubleSetting().empty());
  for (const auto& [star, troubles] : core.Get<Date>().GetTroubleSetting()) EXPECT_TRUE(troubles.empty()) << star;
  EXPECT_TRUE(core.Get<Date>().GetTroubleSetting(CELEBRITY).empty());
}

TEST_F(DateTest, ABrokenDateStopsTheStart) {
  files.Override("/common/date/gu_yanzhou/stage.json", "{");
  EXPECT_THAT(StartError(), testing::HasSubstr("/common/date/gu_yanzhou/stage.json"));
}

}  // namespace
}  // namespace perlan::core
