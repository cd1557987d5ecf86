/*
 * Checks praying for a child in two cores, the phone's and the server's, which keep separate
 * prayer state and must decide alike. A test logs in with a save, sets up both sides through
 * OnBoth, plays prayers with Act, then reads the phone's state, the purse or the log. Saves that
 * already hold a prayer pass the spouse check, so the tests of cooldown, price and wish start from
 * one.
 */
#include "core/pray/pray.h"

#include "core/baby/baby.h"
#include "core/star/star.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class PrayTest : public RulesTest {
 protected:
  // A marriage written on one side alone would let phone and server judge a prayer differently.
  // Calling this again overwrites the favour level, so a test can step up to the limit.
  void Marry(int favorLevel) {
    OnBoth([&](Core& side) {
      StarStatus& spouse = side.Get<Me>().GetPlayer()->star->tbStarStatus[1];
      spouse.nStarId = 1;
      spouse.bMarried = true;
      spouse.nFavorLevel = favorLevel;
    });
  }

  const PrayStatus& prayer() const { return core.Get<Pray>().GetPrayStatus(); }
};

constexpr std::string_view PRAYED_BEFORE =
    R"({"pray": {"baby_sex": 2, "aspiration_value": 10, "money1_time": {"week": 2900, "msec": 0}}})";

TEST_F(PrayTest, TheFirstPrayerNeedsASpouseAtTheTopFavourLevel) {
  Login();
  EXPECT_FALSE(Act(action::PRAY, PRAY_TYPE_FREE));
  Marry(STAR_MAX_FAVOR_LEVEL - 1);
  EXPECT_FALSE(Act(action::PRAY, PRAY_TYPE_FREE));
  Marry(STAR_MAX_FAVOR_LEVEL);
  EXPECT_TRUE(Act(action::PRAY, PRAY_TYPE_FREE));
  // The next prayer is a diamond one because the free one, just used, is still cooling down.
  OnBoth([](Core& side) { side.Get<Me>().GetPlayer()->star->tbStarStatus.clear(); });
  EXPECT_TRUE(Act(action::PRAY, PRAY_TYPE_MONEY2)) << "a divorce doesn't end the prayer";
}

TEST_F(PrayTest, FreePrayersCoolDownAndStartAfreshAtMidnight) {
  Login(RichSave(PRAYED_BEFORE));
  EXPECT_TRUE(Act(action::PRAY, PRAY_TYPE_FREE));
  Wait({.seconds = PRAY_REFRESH_TIME - 1});
  EXPECT_FALSE(Act(action::PRAY, PRAY_TYPE_FREE));
  Wait({.seconds = 1});
  EXPECT_TRUE(Act(action::PRAY, PRAY_TYPE_FREE));

  // One second before midnight; the wait of 2 seconds then lands one second into the new day, well
  // inside the cooldown.
  now = Time::AddTime(Time::GetDayStartTime(now), {.days = 1, .seconds = -1});
  EXPECT_TRUE(Act(action::PRAY, PRAY_TYPE_FREE));
  Wait({.seconds = 2});
  EXPECT_TRUE(Act(action::PRAY, PRAY_TYPE_FREE));
  EXPECT_EQ(prayer().nMoney1DayCount, 1);
  // Four free prayers at 10 each on top of the saved 10.
  EXPECT_EQ(prayer().nAspiration, 50);
}

TEST_F(PrayTest, WhatCostsDiamondsIsRefusedOneShort) {
  Login(Patched(RichSave(PRAYED_BEFORE), Json(R"({"base": {"money2": 9, "money3": 0}})")));
  EXPECT_FALSE(Act(action::PRAY, PRAY_TYPE_MONEY2));
  EXPECT_FALSE(Act(action::CHANGE_BABY_SEX));
  // The day's first diamond prayer costs 10, so it empties the purse, and the cost minus one added
  // afterwards is exactly one short.
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Act(action::PRAY, PRAY_TYPE_MONEY2));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(CHANGE_BABY_SEX_COST_MONEY2 - 1); });
  EXPECT_FALSE(Act(action::CHANGE_BABY_SEX));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Act(action::CHANGE_BABY_SEX));
}

TEST_F(PrayTest, DiamondPrayersFillTheWishAndTheChildIsOfThePrayedSex) {
  Login(RichSave(PRAYED_BEFORE));
  // Each day's three prayers add 20, 25 and 30: the wish goes from 10 to 85, then to 160, still
  // too little to finish.
  for (int day = 0; day < 2; ++day) {
    for (int i = 0; i < PRAY_TYPE_MONEY2_TIMES; ++i) EXPECT_TRUE(Act(action::PRAY, PRAY_TYPE_MONEY2));
    EXPECT_FALSE(Act(action::PRAY, PRAY_TYPE_MONEY2));
    EXPECT_FALSE(Act(action::PRAY_FINISH));
    Relogin({.days = 1});
  }
  EXPECT_EQ(base().nMoney2, 5000 - 2 * (10 + 20 + 30));
  EXPECT_EQ(LoggedFields("pray", 2),
            Json(R"({"aspiration": 85, "cost_money2": 30, "cost_money3": 0, "day_count": 3, "type": 2})"));

  // These add 20 and 25: at 180 a prayer is still taken, at 205 even a free one is refused.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Act(action::PRAY, PRAY_TYPE_MONEY2));
  EXPECT_EQ(prayer().nAspiration, 205);
  EXPECT_EQ(
      LoggedFields("pray"),
      Value(Record{
          {"type", PRAY_TYPE_MONEY2}, {"cost_money2", 20}, {"cost_money3", 0}, {"day_count", 2}, {"aspiration", 205}}));
  EXPECT_FALSE(Act(action::PRAY, PRAY_TYPE_FREE));
  EXPECT_TRUE(Act(action::PRAY_FINISH));
  // Changed before the adoption, so the child must follow the new sex, 1, and not the saved 2.
  EXPECT_TRUE(Act(action::CHANGE_BABY_SEX));
  EXPECT_TRUE(Act(action::ADOPT_BABY, {.money1 = true}));
  EXPECT_TRUE(core.Get<Me>().GetBabyBaseAttrib(PLAYER_FEMALE));
  EXPECT_EQ(LoggedFields("change_baby_sex", 0), Json(R"({"baby_sex": 1, "cost_money2": 60, "cost_money3": 0})"));
}

// From VIP level 1 on, a day allows more diamond prayers.
TEST_F(PrayTest, AnyVipLevelAllowsMoreDiamondPrayers) {
  const struct {
    Number recharge;
    int vip;
    int prayers;
  } cases[] = {{0, 0, PRAY_TYPE_MONEY2_TIMES}, {60, 1, PRAY_TYPE_MOENY2_VIP_TIMES}};
  for (const auto& [recharge, vip, prayers] : cases) {
    // Without a saved aspiration_value the wish has room for a whole day's prayers.
    Login(RichSave(R"({"pray": {"baby_sex": 2, "money1_time": {"week": 2900, "msec": 0}}})"));
    OnBoth([amount = recharge](Core& side) { side.Get<Me>().AddRecharge(amount); });
    ASSERT_EQ(base().nVipLevel, vip);
    for (int i = 0; i < prayers; ++i) EXPECT_TRUE(Act(action::PRAY, PRAY_TYPE_MONEY2)) << vip << " " << i;
    EXPECT_FALSE(Act(action::PRAY, PRAY_TYPE_MONEY2)) << vip;
    EXPECT_LT(prayer().nAspiration, MAX_ASPIRATION_VALUE) << "the day's cap is what stops her";
    Logout();
  }
}

// Every prayer of a day, the VIP's last included, needs its row.
TEST_F(PrayTest, AMissingPrayerRowStopsTheStart) {
  const std::string rows = "num,cost_money2,aspiration\n1,10,20\n2,20,25\n3,30,30\n4,40,35\n5,50,40\n6,60,45\n";
  for (const int missing : {1, PRAY_TYPE_MONEY2_TIMES, PRAY_TYPE_MOENY2_VIP_TIMES}) {
    const std::string row = Text(missing, ",", missing * 10, ",");
    std::string kept = rows;
    // The newline ties the match to a row's start, and + 1 steps past it: 3 erases "3,30,30" with
    // its line end. Costs must stay ten times the number, or find returns npos, npos + 1 is 0 and
    // the header goes instead.
    const std::size_t at = kept.find(Text("\n", row)) + 1;
    kept.erase(at, kept.find('\n', at) + 1 - at);
    files.Override("/common/pray/pray.csv", kept);
    EXPECT_EQ(StartError(), Text("/common/pray/pray.csv: no row for prayer ", missing)) << missing;
  }
}

TEST_F(PrayTest, BothSidesAgreeOnTheSexBeforeAnyPrayerIsSaved) {
  Login();
  const Sex destined = prayer().nBabySex;
  // With nothing saved, both sides must arrive at the same sex again at each login; a coin toss
  // would do so eight times running once in 256.
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(Save()["pray"].IsNull());
    Relogin();
    EXPECT_EQ(prayer().nBabySex, destined);
    EXPECT_EQ(server.Get<Pray>().GetPrayStatus().nBabySex, destined);
  }
  EXPECT_TRUE(Act(action::CHANGE_BABY_SEX));
  Relogin();
  EXPECT_NE(prayer().nBabySex, destined) << "a change that was paid for is kept";
}

}  // namespace
}  // namespace perlan::core
