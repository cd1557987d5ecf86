/*
 * Adds a window case for each of nine event page views, so that each can be opened alone after a
 * login. PageRow looks up the sample event by type and id, lets the row's function build the page
 * from it, wraps that page in an entry of its own and opens the view on it. A row therefore names
 * only the window, the event and the page data its view needs.
 */
#include "client/activity/pages.h"
#include "client/activity/windows.h"
#include "core/activity/activity.h"
#include "core/activity/constants.h"
#include "core/activity/event_terms.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// A view opened as page 1 of an entry of the sample event of that type, with the page that `make` gives.
template <class Args, class Api>
WindowCase PageRow(WindowId<Args, Api> id, std::string_view type, int eventId,
                   EventPage (*make)(const core::View& core, const core::EventSetting& event)) {
  // Everything is captured by value, since the case runs later. The page function is a plain
  // pointer, so the lambdas in the rows can capture nothing and take what they need from the core
  // and the event passed in.
  return RowOpenedBy(id, [id, type, eventId, make](EveryWindow& test) {
    test.Login();
    test.game().Get<Ui>().CloseOtherWindow();
    const core::View& core = test.game().core;
    // Type and id together find the event: "special_event" serves two rows, with id 2 for the
    // month card and 3 for the ranking.
    const core::EventSetting* event = core.Get<core::Activity>().GetEventSetting(type, eventId);
    ASSERT_TRUE(event) << type;
    // The entry is shared with the window, so it can outlive this function.
    auto entry = std::make_shared<EventEntry>();
    entry->nType = core.Get<core::Activity>().GetEventType(type).value_or(0);
    entry->nId = eventId;
    // One page only, and pages are counted from 1, so this is the page opened below.
    entry->tbPages = {make(core, *event)};
    test.game().Get<Ui>().OpenWindow(id, {.entry = entry, .page = 1});
  });
}

// Only for events whose terms are ShopTerms; the rows for time_limited_buy and daily_exchange use
// it.
const std::vector<core::EventGoods>& GoodsOf(const core::EventSetting& event) {
  return event.Terms<core::ShopTerms>().goods;
}

}  // namespace

WINDOW_ROWS(EventPageViews,
            PageRow(UI_EVENTVIEW2, "special_event", 2,
                    [](const core::View&, const core::EventSetting&) -> EventPage {
                      return MonthCardPage{.sBanner = "两项福利可同时享有"};
                    }),
            PageRow(UI_EVENTVIEW6, "cumulative_cost", 1,
                    [](const core::View&, const core::EventSetting&) -> EventPage {
                      return ProgressPage{.nType = "cumulative_cost", .bHidePagger = true};
                    }),
            PageRow(UI_EVENTVIEW9, "special_event", 3,
                    [](const core::View& core, const core::EventSetting&) -> EventPage {
                      // The one row that needs the core, to format the end date that the countdown
                      // reads.
                      return RankingPage{
                          .sTitle = "排行榜",
                          .tbEndTime = core.Get<core::Activity>().FormatDateTime(core::LOTTERY_RANK_END_DATE)};
                    }),
            PageRow(UI_EVENTVIEW11, "time_limited_buy", 1,
                    [](const core::View&, const core::EventSetting& event) -> EventPage {
                      return GoodsPage{.tbGoods = GoodsOf(event), .sEventType = "time_limited_buy"};
                    }),
            PageRow(UI_EVENTVIEW12, "daily_exchange", 1,
                    [](const core::View&, const core::EventSetting& event) -> EventPage {
                      return ExchangePage{.tbGoods = GoodsOf(event), .nEventItemID = 1001, .bDailyExchange = true};
                    }),
            PageRow(UI_EVENTVIEW14, "boutique", 1,
                    [](const core::View&, const core::EventSetting&) -> EventPage { return BoutiquePage{}; }),
            PageRow(UI_EVENTVIEW15, "fund", 1,
                    [](const core::View&, const core::EventSetting& event) -> EventPage {
                      return FundPage{.nFundId = event.id, .tbReward = event.Terms<core::FundTerms>().reward};
                    }),
            PageRow(UI_EVENTVIEW18, "random_buy", 1,
                    [](const core::View&, const core::EventSetting& event) -> EventPage {
                      return RandomBuyPage{.tbSetting = event, .bHidePagger = true};
                    }),
            PageRow(UI_EVENTVIEW19, "series_recharge", 1,
                    [](const core::View&, const core::EventSetting& event) -> EventPage {
                      return ClaimListPage{.nType = "series_recharge", .nId = event.id};
                    }));

}  // namespace perlan::client
