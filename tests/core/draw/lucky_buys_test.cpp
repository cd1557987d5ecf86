#include "core/activity/activity_test.h"
#include "core/draw/draw.h"

namespace perlan::core {
namespace {

constexpr int PAID_BOX = 907001;  // 60 paid diamonds a box, never free

using RandomBuyTest = ActivityTest;

// A box without a bound price takes paid diamonds only, and is refused one short of its price.
TEST_F(RandomBuyTest, ABoxWithoutABoundPriceTakesPaidDiamondsOnly) {
  Enter(R"({"base": {"money2": 5000, "money3": 59}})");
  const auto open = [&](int index) { return Cost([&] { return Act(action::RANDOM_BUY, {PAID_BOX, index}); }); };
  EXPECT_FALSE(open(1));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney3(1); });
  EXPECT_EQ(open(1), (Spent{0, 0, 60}));
  Pick(Receive(message::RANDOM_BUY, {MSG_STATUS_SUCCESS, PAID_BOX, 1, {.costume_id = 190005, .init_id = 1}, now}),
       "random_buy");
  EXPECT_EQ(LoggedFields("random_buy"), Json(R"({"costume": 190005, "money2": 0, "money3": 60})"));
  EXPECT_EQ(SpentToday(), 60);
  EXPECT_EQ(core.Get<Draw>().GetRandomBuy(PAID_BOX, 1), 1);

  // An answer that names no goods of the event opens the box on none of them.
  OnBoth([](Core& side) { side.Get<Me>().AddMoney3(60); });
  ASSERT_EQ(open(2), (Spent{0, 0, 60}));
  Pick(Receive(message::RANDOM_BUY, {MSG_STATUS_SUCCESS, PAID_BOX, 2, {.item_id = 301, .item_count = 1}, now}),
       "random_buy");
  EXPECT_EQ(core.Get<Draw>().GetRandomBuy(PAID_BOX, 2), 0);
  EXPECT_FALSE(open(2));
}

// A roll that gave no discount, or a discount of 1, may be tried again; any discount below 1 is the player's for good.
TEST_F(RandomBuyTest, ARollWithoutADiscountMayBeTriedAgain) {
  Enter();
  EXPECT_EQ(core.Get<Activity>().GetBuyDiscount(1), 1) << "the list price before any roll";
  ASSERT_TRUE(Act(action::GET_DISCOUNT_BUY, {1, {}}));
  EXPECT_FALSE(Act(action::GET_DISCOUNT_BUY, {1, {}})) << "pending";
  Receive(message::GET_DISCOUNT_BUY, {1, {}});
  EXPECT_EQ(core.Get<Activity>().GetBuyDiscount(1), 1) << "an answer without a discount";
  ASSERT_TRUE(Act(action::GET_DISCOUNT_BUY, {1, {}}));
  Receive(message::GET_DISCOUNT_BUY, {1, 1});
  EXPECT_EQ(core.Get<Activity>().GetBuyDiscount(1), 1);
  ASSERT_TRUE(Act(action::GET_DISCOUNT_BUY, {1, {}}));
  Receive(message::GET_DISCOUNT_BUY, {1, 0.99});
  EXPECT_FALSE(Act(action::GET_DISCOUNT_BUY, {1, {}}));
  EXPECT_EQ(core.Get<Activity>().GetBuyDiscount(1), 0.99);
}

}  // namespace
}  // namespace perlan::core
