#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "event_pages.h"

namespace perlan::client {
namespace {

class ExchangeEventItem : public EventPages {};

// An exchange whose event names an item the item list lacks has nothing to count or to name: its goods do nothing.
TEST_F(ExchangeEventItem, GoodsOfAnUnknownEventItemDoNothing) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1002, "count": 8}]}})"));
  const core::ShopTerms& shop = Shop("time_limited_exchange");
  ExchangePage page{.tbGoods = shop.goods,
                    .nEventItemID = 999999,
                    .sItemIcon = "item_1002",
                    .fnCallback = [](const core::EventGoods&, int) { return true; }};
  OpenPage(UI_EVENTVIEW12, Entry("time_limited_exchange", {TextPage{}, page}), 2);
  Tap("GrdGoodsList/0/11");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_TRUE(Sent("event_action").empty());
}

// Exactly the count the goods ask for is enough; one fewer is short.
TEST_F(ExchangeEventItem, ExactlyTheCountAskedForIsEnough) {
  for (const int held : {6, 5}) {
    SCOPED_TRACE(held);
    Enter(PastGuideSave(Text(R"({"item": {"inventory": [{"id": 1002, "count": )", held, "}]}}")));
    const core::ShopTerms& shop = Shop("time_limited_exchange");
    ExchangePage page{.tbGoods = shop.goods,
                      .nEventItemID = shop.event_item,
                      .sItemIcon = "item_1002",
                      .fnCallback = [](const core::EventGoods&, int) { return true; }};
    OpenPage(UI_EVENTVIEW12, Entry("time_limited_exchange", {TextPage{}, page}), 2);
    Tap("GrdGoodsList/0/11");
    EXPECT_EQ(CloseBox(), held == 6 ? "是否愿意花费6个星光奖章兑换向日葵连衣裙" : "您的星光奖章不足");
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
