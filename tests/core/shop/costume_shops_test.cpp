/*
 * Checks what a costume costs and when its purchase is refused, from the rounding of a discounted
 * price to the money spent, the tickets used up and the logged fields. Most tests log a player in
 * and send SHOP_BUY with a shop, a place counted from 1 and sometimes a ticket's item id. Ticket
 * rows are looked up apart from any purchase too, either as a filtered list or as a single row.
 * Purchases change what the player owns and holds, so the lines within a test depend on their
 * order.
 */
#include "core/shop/shop.h"

#include "core/avatar/avatar.h"
#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

constexpr int BOUTIQUE = 1;
constexpr int COUTURE = 2;

class CostumeShopTest : public GoodsTest {};

// The discount becomes whole hundredths before the price is multiplied: 999 at 85 hundredths is
// 849.15, which gives 849.
TEST(SalePriceTest, CountsInWholeHundredthsAndRoundsDown) {
  EXPECT_EQ(SalePrice(999, 0.85), 849);
  // Rounding down can bring a small price to nothing: 0.8 becomes 0.
  EXPECT_EQ(SalePrice(1, 0.8), 0);
  // In doubles 0.575 * 100 falls just short of 57.5, so it counts as 57 hundredths, while 0.855
  // below counts as 86.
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
  EXPECT_EQ(LoggedFields("buy_costume", 0), Json(R"({"costume": 190020, "money1": 900, "money2": 0, "money3": 0})"));
}

TEST_F(CostumeShopTest, AVipCostumeTakesPaidDiamondsAndTheirTickets) {
  Login(RichSave(R"({"base": {"recharge": 300, "money3": 1000}})"));
  Give(113);
  Give(114);
  EXPECT_EQ(core.Get<Shop>().GetSaleTicket({.money = MONEY_TYPE_MONEY2, .owned = true, .betterThan = 0.85}).size(), 1u);
  EXPECT_FALSE(Act(action::SHOP_BUY, {COUTURE, 1, 113}));
  EXPECT_EQ(Pay(action::SHOP_BUY, {COUTURE, 1, 114}), (Spent{0, 0, 240}));
  // The purchase above left 1000 - 240 = 760 paid diamonds.
  EXPECT_FALSE(Act(action::SHOP_BUY, {COUTURE, 2})) << "849 is more than the paid diamonds left";
  EXPECT_EQ(
      LoggedFields("buy_costume", 0),
      Json(
          R"({"cost_item_count": 1, "cost_item_id": 114, "costume": 190009, "money1": 0, "money2": 0, "money3": 240})"));
}

// A ticket is taken when it is of the costume's money and no worse than the VIP discount, an equal one included; any
// other ticket refuses the purchase and stays, though the VIP price alone could be paid.
TEST_F(CostumeShopTest, ATicketAsGoodAsTheVipDiscountIsTakenAndAWorseOneRefuses) {
  constexpr int CASH_90 = 111;
  constexpr int CASH_70 = 112;
  constexpr int DIAMONDS_70 = 114;
  SetVipDiscount(0.7);
  LoginVip(1);
  for (const int ticket : {CASH_90, CASH_70, DIAMONDS_70}) Give(ticket);
  // A copy, so the comparisons below see the amounts from before the refused purchases.
  const BaseAttrib before = base();
  EXPECT_FALSE(Act(action::SHOP_BUY, {BOUTIQUE, 1, CASH_90})) << "worse than the VIP discount";
  EXPECT_FALSE(Act(action::SHOP_BUY, {BOUTIQUE, 2, CASH_70})) << "a cash ticket for a diamond price";
  EXPECT_EQ(base().nMoney1, before.nMoney1);
  EXPECT_EQ(base().nMoney2, before.nMoney2);
  EXPECT_THAT((std::array{Held(CASH_90), Held(CASH_70), Held(DIAMONDS_70)}), testing::ElementsAre(1, 1, 1));

  // The ticket replaces the VIP discount and isn't added to it: 900 at 0.7 is 630, where both
  // together would give 441.
  EXPECT_EQ(Pay(action::SHOP_BUY, {BOUTIQUE, 1, CASH_70}), Cash(630));
  EXPECT_EQ(Pay(action::SHOP_BUY, {BOUTIQUE, 2, DIAMONDS_70}), Bound(56));
  EXPECT_THAT((std::array{Held(CASH_90), Held(CASH_70), Held(DIAMONDS_70)}), testing::ElementsAre(1, 0, 0));
}

TEST_F(CostumeShopTest, SaleTicketsAreFoundByMoneyItemOwnershipAndDiscount) {
  Login();
  EXPECT_EQ(core.Get<Shop>().GetSaleTicket({}).size(), SHOP_SALE_TICKET_LIST.size());
  EXPECT_EQ(core.Get<Shop>().GetSaleTicket({.owned = true, .betterThan = 0.5}).size(), SHOP_SALE_TICKET_LIST.size())
      << "without a money or an item the whole list";
  // One ticket item can have a row for each of several moneys, so the item alone doesn't settle
  // the discount.
  EXPECT_EQ(core.Get<Shop>().GetSaleTicket({.item = 114}).size(), 2u);
  EXPECT_TRUE(core.Get<Shop>().GetSaleTicket({.money = MONEY_TYPE_MONEY3, .owned = true}).empty());
  EXPECT_FALSE(core.Get<Shop>().GetSaleTicket(MONEY_TYPE_MONEY1, 114));

  const SaleTicketInfo* row = core.Get<Shop>().GetSaleTicket(MONEY_TYPE_MONEY3, 114);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->discount, 0.8);
  EXPECT_FALSE(core.Get<Shop>().GetSaleTicket(MONEY_TYPE_MONEY3, 114, true)) << "not held";
  Give(114);
  // Compares pointers: the lookup gives the same row, not an equal copy.
  EXPECT_EQ(core.Get<Shop>().GetSaleTicket(MONEY_TYPE_MONEY3, 114, true), row);
  EXPECT_EQ(core.Get<Shop>().GetSaleTicket(MONEY_TYPE_MONEY3, 114, true, 0.85), row);
  EXPECT_FALSE(core.Get<Shop>().GetSaleTicket(MONEY_TYPE_MONEY3, 114, true, 0.8)) << "only a better discount counts";
  EXPECT_EQ(core.Get<Shop>().GetSaleTicket({.money = MONEY_TYPE_MONEY3, .owned = true}).size(), 1u);
}

TEST_F(CostumeShopTest, AReviewerCountsInAShorterList) {
  Login();
  // Set on both sides, since the flag changes which costume a place number means.
  OnBoth([](Core& side) { side.Get<Me>().GetPlayer()->bAuditor = true; });
  ASSERT_TRUE(Act(action::SHOP_BUY, {BOUTIQUE, 2}));
  EXPECT_TRUE(Owns(150005));
  // Index 1 is place 2 of the full list. The reviewer's count skips 190007, so the same place
  // bought 150005 above.
  EXPECT_EQ(core.Get<Shop>().GetShopSetting().at(BOUTIQUE)[1], 190007);

  // Of the buyable costumes a reviewer sees all but the one under review, in the same order.
  std::vector<int> unreviewed = core.Get<Avatar>().GetBuyableList();
  OnBoth([](Core& side) { side.Get<Me>().GetPlayer()->bAuditor = false; });
  std::vector<int> all = core.Get<Avatar>().GetBuyableList();
  ASSERT_EQ(all.size(), 46u);
  // std::erase keeps the order of the rest, so the comparison below checks order as well as
  // content.
  std::erase(all, 190007);
  EXPECT_EQ(unreviewed, all);
}

}  // namespace
}  // namespace perlan::core
