#include "core/pet/pet.h"
#include "core/achievement/record.h"
#include "core/activity/duty.h"
#include "core/garden/garden.h"

#include "core/item/constants.h"
#include "core/money_history/money_history.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

constexpr int PET_ACHIEVEMENT = 12;

constexpr int CAT = 1;
constexpr int PLAIN_FOOD = 1;  // five rewards, an hour apart
constexpr int BUTLER_CARD = 702;

class PetTest : public RulesTest {
 protected:
  Number Energy() const { return core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_ENERGY).amount; }

  // The day's activity counts feedings up to nine, so that each pet fed shows.
  void CountNineFeedings() {
    constexpr std::string_view ACTIVE = "/common/activity/daily_active.csv";
    std::string active = files.GetSetting(ACTIVE).value();
    const std::size_t row = active.find("\n17,feed_pet,喂养宠物,1,");
    ASSERT_NE(row, std::string::npos);
    active.replace(row + std::string_view("\n17,feed_pet,喂养宠物,").size(), 1, "9");
    files.Override(ACTIVE, active);
  }
  int Feedings() const { return core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_FEED_PET).progress; }
};

TEST_F(PetTest, AFeedingPaysOneRewardForEachIntervalBegun) {
  CountNineFeedings();
  Login(RichSave(R"({"home": [{"id": 1}]})"));
  for (int id : {2, 3, 999}) EXPECT_FALSE(Act(action::OWN_PET, id)) << id;
  ASSERT_TRUE(Act(action::OWN_PET, CAT));
  ASSERT_NE(core.Get<Me>().GetAchievement(PET_ACHIEVEMENT), nullptr);
  EXPECT_EQ(core.Get<Me>().GetAchievement(PET_ACHIEVEMENT)->nPoint, 1) << "the bought pet counts at once";
  EXPECT_FALSE(Act(action::OWN_PET, CAT) || Act(action::CARE_PET, CAT));
  EXPECT_TRUE(core.Get<Pet>().IsPetHungry(CAT, now));
  EXPECT_FALSE(Act(action::FEED_PET, {2, PLAIN_FOOD})) << "not owned";
  EXPECT_FALSE(Act(action::FEED_PET, {CAT, 999})) << "no such food";
  ASSERT_TRUE(Act(action::FEED_PET, {CAT, PLAIN_FOOD}));
  EXPECT_EQ(Feedings(), 1);

  const TimeStamp fed = now;
  // Until its first care a fed pet may be cared for; after it, once an hour has gone by and while rewards are left.
  const std::tuple<double, bool, int> cares[] = {
      {0, true, 0}, {0.5, true, 1}, {30, false, 0}, {150, true, 2}, {310, true, 2}};
  for (const auto& [minutes, canCare, rewards] : cares) {
    now = Time::AddTime(fed, {.minutes = minutes});
    Relogin();
    EXPECT_FALSE(core.Get<Pet>().IsPetHungry(CAT, now));
    EXPECT_EQ(core.Get<Pet>().CanPetCare(CAT, now), canCare) << minutes;
    EXPECT_EQ(Act(action::CARE_PET, CAT), rewards > 0) << minutes;
    EXPECT_EQ(Energy(), rewards) << minutes;
  }
  EXPECT_FALSE(core.Get<Pet>().CanPetCare(CAT, now)) << "all five rewards taken";
  EXPECT_FALSE(core.Get<Pet>().IsPetHungry(CAT, Time::AddTime(fed, {.hours = 5})));
  EXPECT_TRUE(core.Get<Pet>().IsPetHungry(CAT, now));
  EXPECT_FALSE(Act(action::FEED_ALL_PETS, {1, QUICK_FINISH_BY_MONEY2})) << "no butler";

  EXPECT_FALSE(Act(action::BRING_PET, {2, true})) << "not owned";
  EXPECT_FALSE(core.Get<Me>().GetPetInfo(2));
  for (bool changes : {true, false}) {
    EXPECT_TRUE(Act(action::BRING_PET, {CAT, true}));
    EXPECT_EQ(core.Get<Me>().IsUpdatePublic(), changes);
  }
  EXPECT_TRUE(core.Get<Me>().GetPetInfo(CAT)->bBring);
  EXPECT_EQ(LoggedFields("buy_pet", 0), Json(R"({"money1": 500, "money2": 0, "money3": 0, "pet": 1})"));
}

// A pet that is not hungry may be fed: its rewards add up, but the hours begun since its last care and not yet
// collected are lost, and the counting starts again from the feeding.
TEST_F(PetTest, AFeedingRestartsTheIntervalsAndLosesThoseNotCollected) {
  Login(RichSave(R"({"home": [{"id": 1}], "pet": [{"id": 1}]})"));
  ASSERT_TRUE(Act(action::FEED_PET, {CAT, PLAIN_FOOD}));
  Wait({.minutes = 1});
  ASSERT_TRUE(Act(action::CARE_PET, CAT));
  Wait({.minutes = 150});
  EXPECT_FALSE(core.Get<Pet>().IsPetHungry(CAT, now));
  ASSERT_TRUE(Act(action::FEED_PET, {CAT, PLAIN_FOOD}));
  const TimeStamp fedAgain = now;
  EXPECT_TRUE(core.Get<Pet>().CanPetCare(CAT, now));
  Wait({.seconds = 30});
  ASSERT_TRUE(Act(action::CARE_PET, CAT));
  EXPECT_EQ(Energy(), 2) << "one reward at each feeding, none for the two hours missed";
  const PetInfo& cat = *core.Get<Me>().GetPetInfo(CAT);
  EXPECT_EQ(std::tuple(cat.nFavor, cat.nKeep, cat.tbTime), std::tuple(10, 8, std::optional(fedAgain)));
}

// The puppy waits for rank 2 (at 100 fame) and the flat; its adoption drops its fame, and each care its own.
TEST_F(PetTest, AnAdoptionAsksTheRankAndTheHomeAndEachCareDropsFame) {
  constexpr int PUPPY = 2;  // 30 diamonds, 20 fame; 4 fame and 1 energy a care
  const std::tuple<Number, const char*, bool> cases[] = {
      {99, R"([{"id": 1}])", false}, {100, "null", false}, {100, R"([{"id": 1}])", true}};
  for (const auto& [fame, homes, owned] : cases) {
    Login(RichSave(Text(R"({"base": {"fame": )", fame, R"(}, "home": )", homes, "}")));
    EXPECT_EQ(bool(Act(action::OWN_PET, PUPPY)), owned) << fame << " " << homes;
    EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAME).amount, owned ? 20 : 0);
    EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), owned ? 30 : 0) << "the day's diamonds spent";
    if (!owned) Logout();
  }
  PickAllRewards();
  ASSERT_TRUE(Act(action::FEED_PET, {PUPPY, PLAIN_FOOD}));
  Wait({.minutes = 1});
  ASSERT_TRUE(Act(action::CARE_PET, PUPPY));
  EXPECT_EQ(std::pair(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAME).amount, Energy()), std::pair(4.0, 1.0));
}

// A saved pet with rewards left but no time of feeding or care gives one reward at its next care.
TEST_F(PetTest, APetWithoutItsTimesGivesOneCare) {
  Login(RichSave(R"({"home": [{"id": 1}], "pet": [{"id": 1, "favor": 3, "keep": 3}]})"));
  EXPECT_EQ(core.Get<Pet>().CountCareRewards(CAT, now), 1);
  ASSERT_TRUE(Act(action::CARE_PET, CAT));
  EXPECT_EQ(Energy(), 1);
}

TEST_F(PetTest, APetIsNotOwnedWithoutItsPrice) {
  Login(RichSave(R"({"base": {"money1": 499}, "home": [{"id": 1}]})"));
  EXPECT_FALSE(Act(action::OWN_PET, CAT));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(1); });
  EXPECT_TRUE(Act(action::OWN_PET, CAT));
}

// A food is paid in full, in cash or in diamonds, or the pet is not fed.
TEST_F(PetTest, AFoodOneShortOfItsPriceIsRefused) {
  constexpr int BEST_FOOD = 3;  // 5 diamonds
  const std::tuple<int, Number, Number, bool> meals[] = {
      {PLAIN_FOOD, 99, 0, false}, {PLAIN_FOOD, 100, 0, true}, {BEST_FOOD, 100, 4, false}, {BEST_FOOD, 0, 5, true}};
  for (const auto& [food, money1, money2, fed] : meals) {
    SCOPED_TRACE(testing::Message() << food << " for " << money1 << " and " << money2);
    Login(RichSave(Text(R"({"base": {"money1": )", money1, R"(, "money2": )", money2,
                        R"(, "money3": 0}, "home": [{"id": 1}], "pet": [{"id": 1}]})")));
    EXPECT_EQ(bool(Act(action::FEED_PET, {CAT, food})), fed);
    EXPECT_EQ(core.Get<Pet>().IsPetHungry(CAT, now), !fed);
    EXPECT_EQ(base().nMoney1 + base().nMoney2, fed ? 0 : money1 + money2);
    EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), fed ? money2 : 0) << "diamonds count as spent";
    Logout();
  }
}

TEST_F(PetTest, ACardPaysTheButlerButNotTheFoods) {
  CountNineFeedings();
  Login(RichSave(R"({"base": {"money2": 14, "money3": 0}, "home": [{"id": 8}],
                     "pet": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}]})"));
  OnBoth([](Core& side) { side.Get<Me>().AddItem(BUTLER_CARD, 1); });
  EXPECT_EQ(core.Get<Pet>().CountFeedPetCost(now, 3).pet_count, 3);
  const std::vector<ButlerMeal> refused{
      {3, QUICK_FINISH_BY_EXCLUSIVE_CARD}, {1, QUICK_FINISH_BY_COMMON_CARD}, {1, 9}, {4, QUICK_FINISH_BY_MONEY2}};
  for (const ButlerMeal& meal : refused) EXPECT_FALSE(Act(action::FEED_ALL_PETS, meal)) << Encode(meal);

  ASSERT_TRUE(Act(action::FEED_ALL_PETS, {1, QUICK_FINISH_BY_EXCLUSIVE_CARD}));
  EXPECT_EQ(std::tuple(base().nMoney1, base().nMoney2), std::tuple(100000 - 400, 14));
  EXPECT_EQ(core.Get<Me>().GetItemCount(BUTLER_CARD), 0);
  EXPECT_EQ(Count(Logged("feed_pet")), 4);
  EXPECT_EQ(Feedings(), 4) << "each pet fed counts";
  EXPECT_EQ(LoggedFields("butler_feed_pet"), Value(Record{{"quick_type", QUICK_FINISH_BY_EXCLUSIVE_CARD},
                                                          {"food", 1},
                                                          {"pet_count", 4},
                                                          {"cost_item", BUTLER_CARD},
                                                          {"cost_money1", 400},
                                                          {"cost_money2", 0},
                                                          {"cost_money3", 0}}));

  Wait({.minutes = 90});
  for (const int quick : std::initializer_list<int>{QUICK_FINISH_BY_EXCLUSIVE_CARD, QUICK_FINISH_BY_COMMON_CARD, 9}) {
    EXPECT_FALSE(Act(action::CARE_ALL_PETS, quick)) << "unpaid: " << quick;
  }
  ASSERT_TRUE(Act(action::CARE_ALL_PETS, QUICK_FINISH_BY_MONEY2));
  EXPECT_EQ(base().nMoney2, 12);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 2);
  EXPECT_EQ(Energy(), 8);
  EXPECT_FALSE(Act(action::CARE_ALL_PETS, QUICK_FINISH_BY_MONEY2));
  EXPECT_EQ(LoggedFields("butler_care_pet", 0),
            Json(R"({"cost_money2": 2, "cost_money3": 0, "pet_count": 4, "quick_type": 3, "reward_energy": 8})"));
}

// Others see the pet that follows her: taking one along or putting it down marks the public profile, and a pet taken
// along sends the following star away, which putting it down again does not bring back.
TEST_F(PetTest, APetTakenAlongOrPutDownIsSeenAndTheFollowingStarMakesWayForIt) {
  constexpr int STAR = 3;
  const struct {
    const char* change;
    std::optional<bool> before;  // carried; nothing for a pet not owned yet
    bool after;
    bool seen;
    std::optional<int> follower;
  } cases[] = {
      {"a new pet left at home", std::nullopt, false, false, STAR},
      {"a new pet taken along", std::nullopt, true, true, std::nullopt},
      {"a pet taken along", false, true, true, std::nullopt},
      {"a pet put down", true, false, true, std::nullopt},
      {"a pet kept along", true, true, false, std::nullopt},
      {"a pet kept at home", false, false, false, STAR},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.change);
    Login();
    ASSERT_TRUE(Receive(message::STAR_FOLLOW, {true, STAR, now}));
    OnBoth([&](Core& side) {
      if (row.before) side.Get<Me>().SetPetInfo(CAT, {.nPetId = CAT, .bBring = *row.before});
      side.Get<Me>().ResetUpdatePublic();
      side.Get<Me>().SetPetInfo(CAT, {.nPetId = CAT, .bBring = row.after});
    });
    EXPECT_EQ(core.Get<Me>().IsUpdatePublic(), row.seen);
    EXPECT_EQ(core.Get<Garden>().GetFollowStar(now), row.follower);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::core
