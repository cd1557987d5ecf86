#include "client/activity/windows.h"
#include "client/activity/pages.h"
#include "client/return_back/windows.h"
#include "support/client/window_rows.h"
#include "support/rules/samples.h"

namespace perlan::client {
namespace {

// A page window opened with an entry of its own.
WindowCase PageRow(WindowKey id, std::vector<EventPage> pages) {
  return RowOpenedBy(id, [pages](EveryWindow& test) {
    test.Login();
    test.game().ui.CloseOtherWindow();
    OpenEventPage(test.game(), std::make_shared<EventEntry>(EventEntry{.sLabel = "活动", .tbPages = pages}), 1);
  });
}

// Ten days back after thirty away.
Value ReturningSave() {
  const Record period{{"start_time", Encode(test::START_TIME)},
                      {"leave_time", Encode(Time::AddTime(test::START_TIME, {.days = -30}))}};
  return test::Patched(test::RichSave(), Record{{"return_back", Record{{"new_return", period}}}});
}

}  // namespace

WINDOW_ROWS(Activity, Row(UI_ACTIVITY, {.upgrade = true}), PageRow(UI_EVENTPAGER, {TextPage{}, TextPage{}}),
            PageRow(UI_EVENTVIEW1, {TextPage{.bShowBtn = true}}),
            PageRow(UI_EVENTVIEW3, {RulesPage{.sBtnBack = "返回"}}), PageRow(UI_EVENTVIEW4, {PicturePage{}}),
            PageRow(UI_EVENTVIEW5, {RechargeRewardPage{.bShowBigImg = true}}), PageRow(UI_EVENTVIEW7, {CoverPage{}}),
            PageRow(UI_EVENTVIEW8, {BannerPage{.sBtnAction = "去看看", .nLotteryCount = 3}}),
            PageRow(UI_EVENTVIEW13, {ReturnRewardPage{}}), PageRow(UI_EVENTVIEW16, {FullPackagePage{}}),
            PageRow(UI_EVENTVIEW17, {LinesPage{.tbContent = {{"一行"}, {"两行", "#55AD31"}}}}),
            Row(UI_EVENT_IMAGE, {.sImage = "image/ui/activity/recharge", .nKind = 2}), Row(UI_EVENT_IMAGE2),
            Row(UI_RETURN), RowOpenedBy(UI_RETURN_MAIL, [](EveryWindow& test) {
              test.Login(ReturningSave());
              test.game().ui.CloseOtherWindow();
              test.game().ui.OpenWindow(UI_RETURN_MAIL);
            }));

}  // namespace perlan::client
