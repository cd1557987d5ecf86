#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "event_pages.h"

namespace perlan::client {
namespace {

class ExchangeMissingItem : public EventPages {};

// An exchange whose event names an item the item list lacks has nothing to count or to name: its goods do nothing.
TEST_F(ExchangeMissingItem, GoodsOfAnUnknownEventItemDoNothing) {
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

}  // namespace
}  // namespace perlan::client
