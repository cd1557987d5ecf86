/*
 * Drives the item buying and sending dialogs through a logged-in client and checks what they show,
 * send and change. A test logs in with a save built for the case, opens a dialog with an item id
 * and a counting callback, taps controls by name, then reads texts, enabled states, sent requests
 * and the player's data. Login has to come before opening, since the holdings and money that limit
 * the count come from the save. Message boxes sit between a tap and its outcome, so a test answers
 * them in the order they appear.
 */
#include "client/item/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char CASH_ICON[] = "image/ui/player/money1_size_1";
constexpr char DIAMOND_ICON[] = "image/ui/player/money2_size_1";

// The buy dialog sells one item at its own price: cotton (1) for 50 cash, silk (2) for 5 diamonds, lace (3) for both
// 100 cash and 2 diamonds, the designer's badge (6), of which one may be held, for 20 diamonds.
class BuyDialog : public Journey {
 protected:
  // Builds the save as JSON text, so items must itself be a JSON array. Cash, bound diamonds and
  // paid diamonds go to money1, money2 and money3, the fields later read back as nMoney1, nMoney2
  // and nMoney3.
  void LoginWith(Number cash, Number bound, Number paid, std::string_view items = "[]") {
    Login(RichSave(Text(R"({"base": {"money1": )", cash, R"(, "money2": )", bound, R"(, "money3": )", paid,
                        R"(}, "item": {"inventory": )", items, "}}")));
  }
  void OpenFor(int itemId) {
    Open(UI_ITEM_BUY, {.nItemId = itemId, .fnCallback = [this] { ++calledBack; }});
  }
  std::string Shown(std::string_view control) const { return TextOf(UI_ITEM_BUY, control); }
  bool Enabled(std::string_view control) const { return At(UI_ITEM_BUY, control).IsEnabled(); }
  // Tells how many of ImgStar1 to ImgStar7 are visible, not which ones.
  int Stars() const {
    int shown = 0;
    for (int star = 1; star <= 7; ++star) shown += At(UI_ITEM_BUY, Text("ImgStar", star)).IsVisible() ? 1 : 0;
    return shown;
  }

  // GoogleTest builds a new fixture for each test, so this starts at 0 every time but adds up over
  // several dialogs opened within one test.
  int calledBack = 0;
};

TEST_F(BuyDialog, ACashPriceCountsWhatTheCashPaysForAndBuysOnConfirmation) {
  LoginWith(120, 0, 0, R"([{"id": 1, "count": 4}])");
  OpenFor(1);
  EXPECT_EQ(Shown("ImgIcon"), "image/ui/item/item_1_size_2");
  EXPECT_EQ(Shown("TxtName"), "棉布");
  EXPECT_EQ(Shown("TxtCount"), "拥有4件");
  EXPECT_EQ(Stars(), 1);
  EXPECT_EQ(Shown("ImgPriceType"), CASH_ICON);
  EXPECT_EQ(Shown("TxtPrice"), "50");
  EXPECT_EQ(Shown("TxtBuyCount"), "1/2") << "120 cash pay for two";
  EXPECT_EQ(Shown("TxtGainHint"), "所需现金：");
  EXPECT_EQ(Shown("ImgGainType"), CASH_ICON);
  EXPECT_EQ(Shown("TxtGain"), "50");
  EXPECT_TRUE(Enabled("BtnInc"));
  EXPECT_TRUE(Enabled("BtnBuy"));

  Tap("BtnInc");
  EXPECT_EQ(Shown("TxtBuyCount"), "2/2");
  EXPECT_EQ(Shown("TxtGain"), "100");
  EXPECT_FALSE(Enabled("BtnInc")) << "no more than the cash pays for";
  // Two taps take the count from 2 through 1 to 0: the dialog opens at 1, yet 0 can be reached and
  // must disable both BtnDec and BtnBuy.
  Tap("BtnDec");
  Tap("BtnDec");
  EXPECT_EQ(Shown("TxtBuyCount"), "0/2");
  EXPECT_EQ(Shown("TxtGain"), "0");
  EXPECT_FALSE(Enabled("BtnDec"));
  EXPECT_FALSE(Enabled("BtnBuy")) << "nothing to buy at a count of 0";
  Tap("BtnMax");
  EXPECT_EQ(Shown("TxtBuyCount"), "2/2");

  Tap("BtnBuy");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买道具");
  EXPECT_EQ(BoxText(), "你确定花费100现金购买2件棉布吗？");
  EXPECT_TRUE(Sent("buy_item").empty()) << "nothing is bought before the player confirms";
  // The first tap accepts the purchase; the tap after the next checks dismisses the result box.
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "获得棉布×2");
  Tap("确定");
  const List sent = Sent("buy_item");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Value(Record{{"id", 1}, {"count", 2}}));
  // The save held 4 and 2 were bought, making 6; 2 at 50 cash each leave 20 of the 120.
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1), 6);
  EXPECT_EQ(base().nMoney1, 20);
  EXPECT_FALSE(IsOpen(UI_ITEM_BUY));
  EXPECT_EQ(calledBack, 1);
}

// Bound and paid diamonds pay together; the count is capped at 999, and a player without the money can only leave.
TEST_F(BuyDialog, TheMostIsWhatTheMoneyPaysForUpTo999) {
  // The count is the full text, chosen over most. The price doubles as the expected total, because
  // the dialog opens at a count of 1 whenever anything can be afforded.
  struct Case {
    int item;
    Number cash, bound, paid;
    std::string count, icon, price, hint;
  };
  // Rows sit on either side of a rounding edge: 149 cash at 50 pays for 2, 150 for 3. 49999 gives
  // 999 by division alone, while 1000000 would give 20000 and needs the cap. Diamonds are summed
  // before dividing, so 7+7 pays for 2 at 5 each and 7+8 for 3. The lace row has no diamonds and
  // still offers 2.
  const Case cases[] = {
      {1, 149, 0, 0, "1/2", CASH_ICON, "50", "所需现金："},
      {1, 150, 0, 0, "1/3", CASH_ICON, "50", "所需现金："},
      {1, 50, 0, 0, "1/1", CASH_ICON, "50", "所需现金："},
      {1, 49, 0, 0, "0/0", CASH_ICON, "50", "所需现金："},
      {1, 49999, 0, 0, "1/999", CASH_ICON, "50", "所需现金："},
      {1, 1000000, 0, 0, "1/999", CASH_ICON, "50", "所需现金："},
      {2, 1000, 7, 7, "1/2", DIAMOND_ICON, "5", "所需钻石："},
      {2, 1000, 7, 8, "1/3", DIAMOND_ICON, "5", "所需钻石："},
      {2, 1000, 0, 4, "0/0", DIAMOND_ICON, "5", "所需钻石："},
      {3, 250, 0, 0, "1/2", CASH_ICON, "100", "所需现金："},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(Text(each.item, " with ", each.cash, " cash, ", each.bound, "+", each.paid, " diamonds"));
    LoginWith(each.cash, each.bound, each.paid);
    OpenFor(each.item);
    EXPECT_EQ(Shown("TxtBuyCount"), each.count);
    EXPECT_EQ(Shown("ImgPriceType"), each.icon);
    EXPECT_EQ(Shown("TxtPrice"), each.price);
    EXPECT_EQ(Shown("TxtGainHint"), each.hint);
    EXPECT_EQ(Shown("ImgGainType"), each.icon);
    const bool some = each.count != "0/0";
    EXPECT_EQ(Shown("TxtGain"), some ? each.price : "0");
    EXPECT_EQ(Enabled("BtnBuy"), some);
    EXPECT_EQ(Enabled("BtnDec"), some);
    // An opening count of 1 can grow unless 1 is also the most; "0/0" fails the prefix test, so
    // BtnInc must be disabled there too.
    EXPECT_EQ(Enabled("BtnInc"), each.count.starts_with("1/") && each.count != "1/1");
    // The window is closed and the session ended so that the next row starts from its own save.
    ui().CloseWindow(UI_ITEM_BUY);
    Logout();
  }
}

// Lace costs cash and diamonds: the confirmation names both, and a player short of the diamonds is told so and keeps
// the dialog and its count.
TEST_F(BuyDialog, BothPricesAreAskedForAndAShortageBuysNothing) {
  // 1000 cash covers 10 lace at 100 each, but 3 diamonds cover only one at 2 each, so the shortage
  // shows up on confirming, not in the count.
  LoginWith(1000, 0, 3);
  OpenFor(3);
  EXPECT_EQ(Shown("TxtBuyCount"), "1/10") << "the cash price sets the most";
  Tap("BtnInc");
  Tap("BtnBuy");
  EXPECT_EQ(BoxText(), "你确定花费200现金4钻石购买2件蕾丝吗？");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_ITEM_BUY));
  EXPECT_EQ(Shown("TxtBuyCount"), "2/10");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  while (IsOpen(UI_MSGBOX)) CloseBox();
  EXPECT_TRUE(Sent("buy_item").empty());
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(3), 0);
  EXPECT_EQ(calledBack, 0);

  // Dropping from 2 to 1 lowers the diamond cost from 4 to 2, which the 3 held can pay. The same
  // open dialog then completes the purchase, leaving 900 cash and 1 paid diamond.
  Tap("BtnDec");
  Tap("BtnBuy");
  EXPECT_EQ(BoxText(), "你确定花费100现金2钻石购买1件蕾丝吗？");
  Tap("确定");
  EXPECT_EQ(BoxText(), "获得蕾丝×1");
  Tap("确定");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(3), 1);
  EXPECT_EQ(base().nMoney1, 900);
  EXPECT_EQ(base().nMoney3, 1);
  EXPECT_EQ(calledBack, 1);
}

// A badge already held can't be bought again: the dialog stays open, and its opener hears nothing.
TEST_F(BuyDialog, ARefusedPurchaseLeavesTheDialogOpen) {
  LoginWith(0, 100, 0, R"([{"id": 6, "count": 1}])");
  OpenFor(6);
  // 100 diamonds at 20 each give 5, so the badge already held doesn't lower the most shown.
  EXPECT_EQ(Shown("TxtBuyCount"), "1/5");
  Tap("BtnBuy");
  EXPECT_EQ(BoxText(), "你确定花费20钻石购买1件设计师徽章吗？");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_ITEM_BUY));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "the refusal shows nothing";
  EXPECT_TRUE(Sent("buy_item").empty());
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6), 1);
  EXPECT_EQ(base().nMoney2, 100);
  EXPECT_EQ(calledBack, 0);
}

// An item that isn't sold, or no item at all, fills nothing in, and buys nothing.
TEST_F(BuyDialog, AnItemThatIsNotSoldFillsNothingIn) {
  // Money is plentiful, so an empty count can't come from a lack of funds. Item 5 is even held
  // twice, yet TxtCount must stay blank for it.
  LoginWith(100000, 1000, 1000, R"([{"id": 5, "count": 2}])");
  for (const int item : {5, 0, 99999}) {
    SCOPED_TRACE(item);
    OpenFor(item);
    EXPECT_EQ(Shown("TxtName"), "");
    EXPECT_EQ(Shown("TxtCount"), "");
    EXPECT_EQ(Shown("TxtPrice"), "");
    EXPECT_EQ(Shown("TxtBuyCount"), "0/0");
    EXPECT_FALSE(Enabled("BtnBuy"));
    // Leaving by BtnReturn closes the dialog without running the callback, which the total after
    // the loop confirms for all three items.
    Tap("BtnReturn");
    EXPECT_FALSE(IsOpen(UI_ITEM_BUY));
  }
  EXPECT_TRUE(Sent("buy_item").empty());
  EXPECT_EQ(calledBack, 0);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// The send dialog gives the flowers that the player holds to the garden's flower event, up to 999 at once.
class SendDialog : public Journey {
 protected:
  std::string Shown(std::string_view control) const { return TextOf(UI_ITEM_SEND, control); }
  bool Enabled(std::string_view control) const { return At(UI_ITEM_SEND, control).IsEnabled(); }
  int calledBack = 0;
};

TEST_F(SendDialog, TheCountGoesUpToTheFlowersHeldAndNoMoreThan999) {
  // One stack lies above the limit of 999 and one below it, so the cap and the holding each get to
  // set the most.
  Login(RichSave(R"({"item": {"inventory": [{"id": 6222, "count": 1200}, {"id": 6221, "count": 2}]}})"));
  Open(UI_ITEM_SEND, {.nItemId = 6222, .fnCallback = [this] { ++calledBack; }});
  EXPECT_EQ(Shown("ImgIcon"), "image/ui/item/item_6222_size_2");
  EXPECT_EQ(Shown("TxtName"), "茉莉花");
  EXPECT_EQ(Shown("TxtCount"), "拥有1200件");
  EXPECT_EQ(Shown("TxtDesc"), "可以送给明星，也可以用来完成订单。");
  EXPECT_EQ(Shown("TxtSellCount"), "1/999");
  Tap("BtnMax");
  EXPECT_EQ(Shown("TxtSellCount"), "999/999");
  EXPECT_FALSE(Enabled("BtnInc"));
  Tap("BtnSend");
  // Sending asks for no confirmation: the box that follows BtnSend already reports the result.
  EXPECT_EQ(CloseBox(), "送花成功");
  const List sent = Sent("event_action");
  ASSERT_EQ(sent.size(), 1u);
  // The size assertion above stops the test before this indexing if no request was sent.
  EXPECT_EQ(*sent[0].AsRecord()->Find("param"), Value(Record{{"item_id", 6222}, {"count", 999}}));

  Open(UI_ITEM_SEND, {.nItemId = 6221, .fnCallback = [this] { ++calledBack; }});
  EXPECT_EQ(Shown("TxtSellCount"), "1/2");
  Tap("BtnInc");
  EXPECT_EQ(Shown("TxtSellCount"), "2/2");
  EXPECT_FALSE(Enabled("BtnInc"));
  Tap("BtnDec");
  Tap("BtnDec");
  EXPECT_EQ(Shown("TxtSellCount"), "0/2");
  EXPECT_FALSE(Enabled("BtnSend")) << "no flowers to give";
  // Back from 0 to 1, so the second send gives one flower and leaves the other.
  Tap("BtnInc");
  Tap("BtnSend");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "送花");
  EXPECT_EQ(BoxText(), "送花成功");
  // The dialog is already gone while its result box has yet to be dismissed.
  EXPECT_FALSE(IsOpen(UI_ITEM_SEND));
  // Both sends ran the callback, one for each dialog opened.
  EXPECT_EQ(calledBack, 2);
}

}  // namespace
}  // namespace perlan::client
