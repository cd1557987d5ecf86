// An order row is drawn, and finished, from the garden level it names. The first type holds 101 (weight 60) and 102
// (10 a draw times two) from the start, and 103 (weight 30) from garden level 2, which 100 experience reaches.
#include "garden_fixture.h"

namespace perlan::core {
namespace {

class GardenOrderLevelTest : public GardenTest {
 protected:
  static constexpr int LEVEL_TWO_ORDER = 103;  // two flowers and two roses for 600 cash, 10 coins and 20 experience

  void LoginWithGarden(int exp) { Login(RichSave(Text(R"({"garden": {"exp": )", exp, "}}"))); }
  bool Draw(Number roll) {
    const OrderRefresh request{1, true};
    return Act(action::REFRESH_GARDEN_ORDER, request) && Receive(message::REFRESH_GARDEN_ORDER, {request, now, roll});
  }
  std::optional<int> drawn() const { return core.Get<Me>().GetGardenOrder(1)->nId; }
};

TEST_F(GardenOrderLevelTest, AtItsLevelAnOrderIsDrawnAndFinished) {
  LoginWithGarden(100);
  ASSERT_EQ(core.Get<Me>().GetGardenLevel().level, 2);
  EXPECT_EQ(core.Get<Garden>().GetOrderTotalChance(1, 1), 110);
  ASSERT_TRUE(Draw(81));
  EXPECT_EQ(drawn(), LEVEL_TWO_ORDER);
  Give(FLOWER, 2);
  Give(6222, 2);
  Wait({.hours = 2});
  const Number cash = base().nMoney1;
  ASSERT_TRUE(Act(action::FINISH_GARDEN_ORDER, {LEVEL_TWO_ORDER}));
  EXPECT_EQ(base().nMoney1, cash + 600);
  EXPECT_EQ(core.Get<Me>().GetGardenCoin(), 10);
  EXPECT_EQ(garden().nExp, 120);
  EXPECT_EQ(Held(FLOWER) + Held(6222), 0);
}

TEST_F(GardenOrderLevelTest, ALevelBelowItTheOrderIsLeftOut) {
  LoginWithGarden(99);
  ASSERT_EQ(core.Get<Me>().GetGardenLevel().level, 1);
  EXPECT_EQ(core.Get<Garden>().GetOrderTotalChance(1, 1), 80);
  ASSERT_TRUE(Draw(81));
  EXPECT_EQ(drawn(), 102) << "a roll beyond the total takes the last open row";
}

// An order that a save holds from a higher garden level (the row was raised since) waits for that level.
TEST_F(GardenOrderLevelTest, ASavedOrderAboveTheLevelIsNotFinished) {
  const Record order{{"type", 1}, {"id", LEVEL_TWO_ORDER}, {"time", Encode(now)}, {"times", 1}};
  Login(Patched(RichSave(), Record{{"garden", Record{{"exp", 99}, {"order", List{order}}}}}));
  ASSERT_EQ(drawn(), LEVEL_TWO_ORDER);
  Give(FLOWER, 2);
  Give(6222, 2);
  EXPECT_FALSE(Act(action::FINISH_GARDEN_ORDER, {LEVEL_TWO_ORDER}));
  OnBoth([](Core& side) { side.Get<Me>().AddGardenExp(1); });
  EXPECT_TRUE(Act(action::FINISH_GARDEN_ORDER, {LEVEL_TWO_ORDER}));
}

}  // namespace
}  // namespace perlan::core
