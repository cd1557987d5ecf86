// Energy and search points that come back: a limit that rose while the clock stood still, and a potion's higher limit
// that ended between two recoveries.
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "core/rules.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class RecoveryTest : public RulesTest {
 protected:
  static constexpr Number POTION = 10;  // points the potion adds to the limit

  const std::optional<TimeStamp>& EnergyClock() const {
    return core.Get<Me>().GetPlayer()->tbRecoverStatus.tbEnergyTime;
  }
  TimeStamp After(Number intervals) const {
    return Time::AddTime(now, {.seconds = intervals * PLAYER_ENERGY_RECOVER_INTERVAL});
  }
  void TakePotion(TimeStamp end) {
    OnBoth([&](Core& side) {
      side.Get<Me>().AddAcceleration(PLAYER_ACCELERATION_ADD_ENERGY_LIMIT, PLAYER_ACCELERATION_SOURCE_PORTION, POTION,
                                     end, now);
    });
  }
};

// A full stock whose limit rose stands still until a recovery fills it at once, or a cost of nothing starts its clock.
TEST_F(RecoveryTest, ALimitThatRoseWhileTheClockStoodStillIsFilledAtOnce) {
  Login(NewSave());
  const Number full = base().nMaxEnergy;
  ASSERT_EQ(base().nEnergy, full);
  ASSERT_FALSE(EnergyClock());
  EXPECT_FALSE(Act(action::RECOVER_ENERGY)) << "at the limit";
  TakePotion(After(9));
  EXPECT_TRUE(Act(action::RECOVER_ENERGY));
  EXPECT_EQ(base().nEnergy, full + POTION);
  EXPECT_FALSE(EnergyClock());
  EXPECT_FALSE(Act(action::RECOVER_ENERGY));

  // Search points likewise, after a level-up raised the cash search's maximum from 5 to 6.
  Logout();
  Login(NewSave(R"({"base": {"level": 9}})"));
  ASSERT_EQ(base().tbSearch[PLAYER_SEARCH_MONEY1], 5);
  OnBoth([](Core& side) { side.Get<Me>().AddExp(side.Get<Me>().GetBaseAttrib().nMaxExp); });
  ASSERT_EQ(base().tbMaxSearch[PLAYER_SEARCH_MONEY1], 6);
  EXPECT_TRUE(Act(action::RECOVER_SEARCH, PLAYER_SEARCH_MONEY1));
  EXPECT_EQ(base().tbSearch[PLAYER_SEARCH_MONEY1], 6);
  EXPECT_FALSE(Act(action::RECOVER_SEARCH, PLAYER_SEARCH_MONEY1));
}

// Points that came back while the potion ran fill up to its higher limit, even when it has ended since; the clock stops
// because the stock is at or above today's limit.
TEST_F(RecoveryTest, PointsThatCameBackUnderAPotionFillUpToItsLimit) {
  Login(NewSave());
  const Number full = base().nMaxEnergy;
  TakePotion(After(3));
  OnBoth([&](Core& side) { side.Get<Me>().CostEnergy(0, now); });
  EXPECT_EQ(EnergyClock(), now) << "the potion lifted the limit above the energy held";
  now = After(5);
  EXPECT_TRUE(Act(action::RECOVER_ENERGY));
  EXPECT_EQ(base().nEnergy, full + 5);
  EXPECT_FALSE(EnergyClock());
}

}  // namespace
}  // namespace perlan::core
