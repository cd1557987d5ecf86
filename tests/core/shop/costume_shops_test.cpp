#include "core/shop/shop.h"
#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

constexpr int BOUTIQUE = 1;
constexpr int COUTURE = 2;

class CostumeShopTest : public GoodsTest {};

TEST(SalePriceTest, CountsInWholeHundredthsAndRoundsDown) {
  EXPECT_EQ(SalePrice(999, 0.85), 849);
  EXPECT_EQ(SalePrice(1, 0.8), 0);
  EXPECT_EQ(SalePrice(100, 0.575), 57);
  EXPECT_EQ(SalePrice(100, 0.855), 86);
}

TEST_F(CostumeShopTest, SellsWhatFitsThePlayer) {
  Login();
  EXPECT_EQ(Pay(action::SHOP_BUY, {BOUTIQUE, 1}), Cash(900));
  EXPECT_FALSE(Act(action::SHOP_BUY, {BOUTIQUE, 1})) << "owned";
  EXPECT_FALSE(Act(action::SHOP_BUY, {BOUTIQUE, 9})) << "needs rank 2";
  EXPECT_FALSE(Act(action::SHOP_BUY, {BOUTIQUE, 10})) << "for men";
  EXPECT_FALSE(Act(action::SHOP_BUY, {COUTURE, 1})) << "needs VIP 1";
  EXPECT_FALSE(Act(action::SHOP_BUY, {BOUTIQUE, 0}));
  EXPECT_FALSE(Act(action::SHOP_BUY, {3, 1}));
}

TEST_F(CostumeShopTest, AVipCostumeTakesPaidDiamondsAndTheirTickets) {
  Login(RichSave(R"({"base": {"recharge": 300, "money3": 1000}})"));
  Give(113);
  Give(114);
  EXPECT_EQ(core.shop.GetSaleTicket({.money = MONEY_TYPE_MONEY2, .owned = true, .betterThan = 0.85}).size(), 1u);
  EXPECT_FALSE(Act(action::SHOP_BUY, {COUTURE, 1, 113}));
  EXPECT_EQ(Pay(action::SHOP_BUY, {COUTURE, 1, 114}), (Spent{0, 0, 240}));
  EXPECT_FALSE(Act(action::SHOP_BUY, {COUTURE, 2})) << "849 is more than the paid diamonds left";
}

TEST_F(CostumeShopTest, AReviewerCountsInAShorterList) {
  Login();
  OnBoth([](Core& side) { side.me.GetPlayer()->bAuditor = true; });
  ASSERT_TRUE(Act(action::SHOP_BUY, {BOUTIQUE, 2}));
  EXPECT_TRUE(Owns(150005));
  EXPECT_EQ(core.shop.GetShopSetting().at(BOUTIQUE)[1], 190007);
}

}  // namespace
}  // namespace perlan::core
