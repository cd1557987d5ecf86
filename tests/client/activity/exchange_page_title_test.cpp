#include "client/ui/windows.h"
#include "event_pages.h"

namespace perlan::client {
namespace {

class ExchangePageTitle : public EventPages {};

// An exchange page is headed by its event's name from the event list, and shows the event's item.
TEST_F(ExchangePageTitle, ThePageIsHeadedByItsEventsNameAndShowsItsItem) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1002, "count": 8}]}})"));
  const core::ShopTerms& shop = Shop("time_limited_exchange");
  ExchangePage page{.tbGoods = shop.goods,
                    .nEventItemID = shop.event_item,
                    .sItemIcon = "item_1002",
                    .fnCallback = [](const core::EventGoods&, int) { return true; }};
  const std::shared_ptr<EventEntry> entry = Entry("time_limited_exchange", {TextPage{}, page});
  ASSERT_EQ(entry->sLabel, "奖章兑换");
  OpenPage(UI_EVENTVIEW12, entry, 2);
  EXPECT_EQ(TextOf(UI_EVENTVIEW12, "TxtTitle"), "奖章兑换");
  EXPECT_EQ(TextOf(UI_EVENTVIEW12, "ImgEventItem"), "image/ui/item/item_1002_size_1");
}

}  // namespace
}  // namespace perlan::client
