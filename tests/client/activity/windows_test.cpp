#include "client/activity/windows.h"
#include "client/activity/pages.h"
#include "client/return_back/windows.h"
#include "support/client/window_rows.h"
#include "support/rules/samples.h"

namespace perlan::client {
namespace {

// A page window opened with an entry of its own, in the state that its pages give.
WindowCase PageRow(WindowKey id, std::string state, std::vector<EventPage> pages) {
  return RowOpenedBy(id, std::move(state), [pages](EveryWindow& test) {
    test.Login();
    test.game().Get<Ui>().CloseOtherWindow();
    OpenEventPage(test.game(), std::make_shared<EventEntry>(EventEntry{.sLabel = "活动", .tbPages = pages}), 1);
  });
}
WindowCase PageRow(WindowKey id, std::vector<EventPage> pages) { return PageRow(id, "", std::move(pages)); }

// Ten days back after thirty away.
Value ReturningSave() {
  const Record period{{"start_time", Encode(test::START_TIME)},
                      {"leave_time", Encode(Time::AddTime(test::START_TIME, {.days = -30}))}};
  return test::Patched(test::RichSave(), Record{{"return_back", Record{{"new_return", period}}}});
}

}  // namespace

WINDOW_ROWS(Activity, Row(UI_ACTIVITY, {.upgrade = true}), PageRow(UI_EVENTPAGER, {TextPage{}, TextPage{}}),
            PageRow(UI_EVENTVIEW1, {TextPage{.bShowBtn = true}}),
            // Three amounts for two slots, and an item.
            PageRow(UI_EVENTVIEW1, "RewardOfEachAmountAndAnItem",
                    {TextPage{.sTime = "1月1日-1月7日",
                              .sContent = "登录即可领取",
                              .bShowBtn = true,
                              .sBtnBack = "领取",
                              .bBtnEnable = true,
                              .bShowRank = true,
                              .bShowReward = true,
                              .tbReward = {.energy = 5, .money2 = 20, .money1 = 300, .item_id = 3, .item_count = 2}},
                     TextPage{}}),
            // Cash and a costume; the button of a series sends the player to the third page.
            PageRow(UI_EVENTVIEW1, "RewardOfACostumeInASeries",
                    {TextPage{.nType = "series_login",
                              .bShowBtn = true,
                              .sBtnBack = "去看看",
                              .bBtnEnable = true,
                              .bShowReward = true,
                              .tbReward = {.money1 = 300, .costume = 191012},
                              .bHidePagger = true},
                     TextPage{}, TextPage{.sContent = "第三页"}}),
            PageRow(UI_EVENTVIEW3, {RulesPage{.sBtnBack = "返回"}}), PageRow(UI_EVENTVIEW4, {PicturePage{}}),
            PageRow(UI_EVENTVIEW5, {RechargeRewardPage{.bShowBigImg = true}}), PageRow(UI_EVENTVIEW7, {CoverPage{}}),
            // Lines of their own colours, a button that turns to the second page, and the wheel's free draws.
            PageRow(UI_EVENTVIEW7, "LinesAndFreeDraws",
                    {CoverPage{.sContent = TextLines{{"一行"}, {"两行", "#55AD31"}},
                               .sBtnText = "去转盘",
                               .bBtnEnable = true,
                               .nDrawId = 1},
                     TextPage{.sContent = "第二页"}}),
            PageRow(UI_EVENTVIEW8, {BannerPage{.sBtnAction = "去看看", .nLotteryCount = 3}}),
            // A recharge event that is running, and one whose last day is behind: its mall button only says so.
            PageRow(UI_EVENTVIEW8, "RechargeRunning",
                    {BannerPage{.sTitle = "充值有礼",
                                .sBtnActionLeft = "去充值",
                                .sBtnActionRight = "领取",
                                .nRecharge = true,
                                .tbStartTime = Time::AddTime(test::START_TIME, {.days = -1}),
                                .tbFinishTime = Time::AddTime(test::START_TIME, {.days = 1})}}),
            PageRow(UI_EVENTVIEW8, "RechargeEnded",
                    {BannerPage{.sTitle = "充值有礼",
                                .sBtnActionLeft = "去充值",
                                .sBtnActionRight = "领取",
                                .nRecharge = true,
                                .tbStartTime = Time::AddTime(test::START_TIME, {.days = -7}),
                                .tbFinishTime = Time::AddTime(test::START_TIME, {.days = -1})}}),
            PageRow(UI_EVENTVIEW13, {ReturnRewardPage{}}), PageRow(UI_EVENTVIEW16, {FullPackagePage{}}),
            PageRow(UI_EVENTVIEW17, {LinesPage{.tbContent = {{"一行"}, {"两行", "#55AD31"}}}}),
            Row(UI_EVENT_IMAGE, {.sImage = "image/ui/activity/recharge", .nKind = 2}), Row(UI_EVENT_IMAGE2),
            Row(UI_RETURN), RowOpenedBy(UI_RETURN_MAIL, [](EveryWindow& test) {
              test.Login(ReturningSave());
              test.game().Get<Ui>().CloseOtherWindow();
              test.game().Get<Ui>().OpenWindow(UI_RETURN_MAIL);
            }));

}  // namespace perlan::client
