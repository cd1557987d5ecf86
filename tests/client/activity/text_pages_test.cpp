// The pager and the text, picture and banner pages, on entries made as the plans make them.
#include "client/ibshop/windows.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "common/time.h"
#include "event_pages.h"

namespace perlan::client {
namespace {

class TextPages : public EventPages {
 protected:
  bool Arrow(std::string_view name) { return IsOpen(UI_EVENTPAGER) && At(UI_EVENTPAGER, name).IsVisible(); }
};

// Page 1 of three shows the right arrow only, page 2 both, page 3 the left only; a single page shows neither.
TEST_F(TextPages, ThePagerShowsTheArrowsThatLeadSomewhere) {
  Enter();
  const auto entry =
      Entry("special_event", {TextPage{.sTime = "一"}, TextPage{.sTime = "二"}, TextPage{.sTime = "三"}});
  OpenPage(UI_EVENTVIEW1, entry, 1);
  EXPECT_FALSE(Arrow("BtnLeft"));
  EXPECT_TRUE(Arrow("BtnRight"));
  Tap("BtnRight");
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtTimeDetail"), "活动时间：二");
  EXPECT_TRUE(Arrow("BtnLeft"));
  EXPECT_TRUE(Arrow("BtnRight"));
  Tap("BtnRight");
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtTimeDetail"), "活动时间：三");
  EXPECT_TRUE(Arrow("BtnLeft"));
  EXPECT_FALSE(Arrow("BtnRight"));
  Tap("BtnLeft");
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtTimeDetail"), "活动时间：二");

  ui().CloseWindow(UI_EVENTVIEW1);
  ui().CloseWindow(UI_EVENTPAGER);
  OpenPage(UI_EVENTVIEW1, Entry("special_event", {TextPage{}}), 1);
  EXPECT_FALSE(Arrow("BtnLeft"));
  EXPECT_FALSE(Arrow("BtnRight"));
  ui().CloseWindow(UI_EVENTPAGER);
  ui().CloseWindow(UI_EVENTVIEW1);
  OpenPage(UI_EVENTVIEW1, Entry("special_event", {TextPage{.bHidePagger = true}}), 1);
  EXPECT_FALSE(IsOpen(UI_EVENTPAGER));
}

// Every page view opened without an entry, or on a page that is not of its kind or is past the entry's last, stays
// closed and brings no pager: there is nothing it could show or act on.
TEST_F(TextPages, AViewWithoutItsPageStaysClosed) {
  Enter();
  const auto refuses = [&](auto view, EventPage own, EventPage other = BoutiquePage{}) {
    const auto ownOnly = Entry("special_event", {std::move(own)});
    const auto otherOnly = Entry("special_event", {std::move(other)});
    for (const EventPageArgs& args : {EventPageArgs{.page = 1}, EventPageArgs{.entry = otherOnly, .page = 1},
                                      EventPageArgs{.entry = ownOnly, .page = 2}}) {
      Open(view, args);
      EXPECT_FALSE(IsOpen(view)) << view.name << " page " << args.page;
      EXPECT_FALSE(IsOpen(UI_EVENTPAGER)) << view.name;
    }
    OpenPage(view, ownOnly, 1);
    ui().CloseOtherWindow();
  };
  refuses(UI_EVENTVIEW1, TextPage{});
  refuses(UI_EVENTVIEW2, MonthCardPage{});
  refuses(UI_EVENTVIEW3, RulesPage{});
  refuses(UI_EVENTVIEW4, PicturePage{});
  refuses(UI_EVENTVIEW5, RechargeRewardPage{});
  refuses(UI_EVENTVIEW6, ProgressPage{.nType = "cumulative_cost"});
  refuses(UI_EVENTVIEW7, CoverPage{});
  refuses(UI_EVENTVIEW8, BannerPage{});
  refuses(UI_EVENTVIEW9, RankingPage{});
  refuses(UI_EVENTVIEW11, GoodsPage{});
  refuses(UI_EVENTVIEW12, ExchangePage{});
  refuses(UI_EVENTVIEW13, ReturnRewardPage{});
  refuses(UI_EVENTVIEW14, BoutiquePage{}, TextPage{});
  refuses(UI_EVENTVIEW15, FundPage{});
  refuses(UI_EVENTVIEW16, FullPackagePage{});
  refuses(UI_EVENTVIEW17, LinesPage{});
  refuses(UI_EVENTVIEW18, RandomBuyPage{.tbSetting = Event("random_buy")});
  refuses(UI_EVENTVIEW19, ClaimListPage{.nType = "series_recharge", .nId = 1});
  Open(UI_EVENTPAGER, {.page = 1});
  EXPECT_FALSE(IsOpen(UI_EVENTPAGER));
}

// A page's large picture is drawn at its view's scale with the magnifier, and opens in the pop-up of its view's kind,
// turned and framed as that kind is; a small one neither shows the magnifier nor opens anything.
TEST_F(TextPages, ALargePictureIsScaledByItsViewAndOpensInItsKindOfPopUp) {
  const std::string image = "image/activity/poster_1";
  const auto opens = [this](auto view, auto page) {
    return [this, view, page](bool large) {
      auto shown = page;
      shown.bShowBigImg = large;
      Open(view, {.entry = Entry("special_event", {shown}), .page = 1});
    };
  };
  struct Case {
    WindowKey view;
    std::function<void(bool)> open;
    std::string picture;
    Number scale, turn;
    host::Size frame;
  };
  const std::vector<Case> cases = {
      {UI_EVENTVIEW4,
       opens(UI_EVENTVIEW4, PicturePage{.sImage = image}),
       "ImgItem",
       0.222222,
       90,
       {1.071857884987, 0.9790933098591549}},
      {UI_EVENTVIEW5,
       opens(UI_EVENTVIEW5, RechargeRewardPage{.sImage = image}),
       "ImgItem",
       0.222222,
       90,
       {1.071857884987, 0.9790933098591549}},
      {UI_EVENTVIEW7,
       opens(UI_EVENTVIEW7, CoverPage{.sImage = image}),
       "ImgShow",
       0.4,
       90,
       {0.97900390625, 0.96549479166666663}},
      {UI_EVENTVIEW8, opens(UI_EVENTVIEW8, BannerPage{.sImage = image}), "ImgPic", 0.54, 0, {0.98, 0.93}},
  };
  Enter();
  for (const Case& c : cases) {
    for (const bool large : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.view.name << (large ? " large" : " small"));
      ui().CloseOtherWindow();
      c.open(large);
      ASSERT_TRUE(IsOpen(c.view));
      EXPECT_EQ(TextOf(c.view, c.picture), image);
      EXPECT_EQ(At(c.view, "ImgSearch").IsVisible(), large);
      EXPECT_EQ(At(c.view, c.picture).scale().x, large ? c.scale : 1);
      Tap(Text(c.view.name, ".BtnItemFrame"));
      ASSERT_EQ(IsOpen(UI_EVENT_IMAGE), large);
      if (!large) continue;
      EXPECT_EQ(TextOf(UI_EVENT_IMAGE, "ImgShow"), image);
      EXPECT_EQ(At(UI_EVENT_IMAGE, "ImgShow").rotation(), c.turn);
      EXPECT_EQ(At(UI_EVENT_IMAGE, "ImgFrame").GetSize().width, c.frame.width);
      EXPECT_EQ(At(UI_EVENT_IMAGE, "ImgFrame").GetSize().height, c.frame.height);
    }
  }
}

// The rules button of a goods, an exchange, a random-buy or a progress page turns back to the entry's first page; an
// entry of one page stays where it is.
TEST_F(TextPages, TheRulesButtonOfAPageTurnsBackToTheFirstPage) {
  const auto opens = [this](auto view, std::string type, auto page) {
    return [this, view, type, page](bool alone) {
      std::vector<EventPage> pages;
      if (!alone) pages.push_back(TextPage{.sTime = "首页"});
      pages.push_back(page);
      Open(view, {.entry = Entry(type, pages), .page = Count(pages)});
    };
  };
  struct Case {
    WindowKey view;
    std::function<void(bool)> open;
    std::string button;
  };
  Enter();
  const std::vector<Case> cases = {
      {UI_EVENTVIEW6, opens(UI_EVENTVIEW6, "cumulative_cost", ProgressPage{.nType = "cumulative_cost"}), "BtnDetail"},
      {UI_EVENTVIEW11,
       opens(UI_EVENTVIEW11, "time_limited_buy",
             GoodsPage{.tbGoods = Shop("time_limited_buy").goods, .sEventType = "time_limited_buy"}),
       "BtnRule"},
      {UI_EVENTVIEW12,
       opens(UI_EVENTVIEW12, "daily_exchange",
             ExchangePage{.tbGoods = Shop("daily_exchange").goods, .nEventItemID = 1001, .bDailyExchange = true}),
       "BtnRule"},
      {UI_EVENTVIEW18,
       opens(UI_EVENTVIEW18, "random_buy", RandomBuyPage{.tbSetting = Event("random_buy"), .bHidePagger = true}),
       "BtnDetail"},
  };
  for (const Case& c : cases) {
    for (const bool alone : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.view.name << (alone ? " alone" : " second"));
      ui().CloseOtherWindow();
      c.open(alone);
      ASSERT_TRUE(IsOpen(c.view));
      if (IsOpen(UI_MSGBOX)) CloseBox();  // the random buy's word on its free draw
      Tap(Text(c.view.name, ".", c.button));
      EXPECT_EQ(IsOpen(c.view), alone);
      EXPECT_EQ(IsOpen(UI_EVENTVIEW1), !alone);
      if (alone) EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "the page is not opened again: " << BoxText();
      if (!alone) EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtTimeDetail"), "活动时间：首页");
    }
  }
}

// Two amounts find a slot each, energy before diamonds, and a third finds none; the goods slot shows the item.
TEST_F(TextPages, TheRewardStripFillsItsTwoSlotsInOrderAndOnlyWithAnEnabledButton) {
  Enter();
  const StripReward reward{.energy = 5, .money2 = 10, .money1 = 300, .item_id = 301, .item_count = 2};
  OpenPage(UI_EVENTVIEW1,
           Entry("share_event", {TextPage{.bShowBtn = true,
                                          .sBtnBack = "去分享",
                                          .bBtnEnable = true,
                                          .bShowReward = true,
                                          .tbReward = reward,
                                          .bHidePagger = true}}),
           1);
  EXPECT_TRUE(At(UI_EVENTVIEW1, "WndReward").IsVisible());
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "ImgReward1"), "image/ui/player/energy_size_2");
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtReward1"), "×5");
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "ImgReward2"), "image/ui/player/money2_size_2");
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtReward2"), "×10");
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtReward"), "能量饮料×2");
  EXPECT_TRUE(At(UI_EVENTVIEW1, "BtnAction").IsEnabled());
  EXPECT_FALSE(At(UI_EVENTVIEW1, "BtnRank").IsVisible());

  ui().CloseWindow(UI_EVENTVIEW1);
  OpenPage(
      UI_EVENTVIEW1,
      Entry("share_event",
            {TextPage{
                .bShowBtn = true, .sBtnBack = "已分享", .bShowReward = true, .tbReward = reward, .bHidePagger = true}}),
      1);
  EXPECT_FALSE(At(UI_EVENTVIEW1, "WndReward").IsVisible()) << "shared already";
  EXPECT_FALSE(At(UI_EVENTVIEW1, "BtnAction").IsEnabled());
  // A costume takes the goods slot, pictured as a costume and named.
  ui().CloseWindow(UI_EVENTVIEW1);
  OpenPage(UI_EVENTVIEW1,
           Entry("share_event", {TextPage{.bShowBtn = true,
                                          .sBtnBack = "去分享",
                                          .bBtnEnable = true,
                                          .bShowReward = true,
                                          .tbReward = {.money1 = 300, .costume = 191012},
                                          .bHidePagger = true}}),
           1);
  EXPECT_TRUE(At(UI_EVENTVIEW1, "ImgReward").IsVisible());
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "ImgReward"), "image/ui/common/reward_avatar_icon_size_1");
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtReward"), "薄荷小礼服");
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtReward1"), "×300");
  EXPECT_FALSE(At(UI_EVENTVIEW1, "ImgReward2").IsVisible());
}

// A consecutive recharge's button opens page 3 over page 1, whose pager stays and still turns the pages.
TEST_F(TextPages, ASeriesPageOpensItsThirdPageOverItself) {
  Enter();
  const auto entry =
      Entry("series_recharge",
            {BannerPage{.nType = "series_recharge", .sBtnAction = "去领奖"},
             TextPage{.nType = "series_recharge", .bShowBtn = true, .sBtnBack = "去领奖", .bBtnEnable = true},
             TextPage{.sTime = "第三页", .bHidePagger = true}});
  OpenPage(UI_EVENTVIEW8, entry, 1);
  Tap("UI_EVENTVIEW8.BtnAction");
  EXPECT_TRUE(IsOpen(UI_EVENTVIEW8)) << "page 1 stays";
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW1));
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtTimeDetail"), "活动时间：第三页");
  EXPECT_TRUE(Arrow("BtnRight"));
  Tap("UI_EVENTPAGER.BtnRight");
  EXPECT_FALSE(IsOpen(UI_EVENTVIEW8));
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW1));
  EXPECT_TRUE(At(UI_EVENTVIEW1, "BtnAction").IsVisible());
  Tap("UI_EVENTVIEW1.BtnAction");
  EXPECT_EQ(TextOf(UI_EVENTVIEW1, "TxtTimeDetail"), "活动时间：第三页") << "page 2 leads to page 3 too";
}

// After its finish day the web lottery's left button turns purple and says the event is over; before, it leads to the
// mall's diamond page.
TEST_F(TextPages, ABannerPastItsFinishDayIsOverAndItsLeftButtonSaysSo) {
  Enter();
  const TimeStamp now = game().Now();
  const auto page = [now](Number finishedDaysAgo) {
    return BannerPage{.sBtnActionLeft = "去充值",
                      .sBtnActionRight = "去抽奖",
                      .nRecharge = true,
                      .tbStartTime = Time::AddTime(now, {.days = -10}),
                      .tbFinishTime = Time::AddTime(now, {.days = -finishedDaysAgo})};
  };
  OpenPage(UI_EVENTVIEW8, Entry("lottery_web_page", {page(1)}), 1);
  EXPECT_TRUE(At(UI_EVENTVIEW8, "ImgOver").IsVisible());
  EXPECT_EQ(At(UI_EVENTVIEW8, "BtnActionLeft").Images().normal, "image/ui/common/btn_purple_hl_9sprite");
  EXPECT_FALSE(At(UI_EVENTVIEW8, "BtnAction").IsVisible());
  Tap("BtnActionLeft");
  EXPECT_EQ(CloseBox(), "活动已结束！");
  EXPECT_FALSE(IsOpen(UI_IBSHOP));

  ui().CloseWindow(UI_EVENTVIEW8);
  OpenPage(UI_EVENTVIEW8, Entry("lottery_web_page", {page(0)}), 1);
  EXPECT_FALSE(At(UI_EVENTVIEW8, "ImgOver").IsVisible()) << "the finish day itself is not over";
  Tap("BtnActionLeft");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_TRUE(IsOpen(UI_EVENTVIEW8)) << "the hub's page stays";
}

// While a draw-chance event works the banner counts the draws left; without a count the hint is hidden.
TEST_F(TextPages, TheDrawChanceCounterShowsWhileItsEventWorks) {
  Enter();
  OpenPage(UI_EVENTVIEW8, Entry("lottery_chance_up", {BannerPage{.sBtnAction = "去购买", .nLotteryCount = 7}}), 1);
  EXPECT_EQ(TextOf(UI_EVENTVIEW8, "TxtLeft"), "7");
  EXPECT_TRUE(At(UI_EVENTVIEW8, "TxtLeft").IsVisible());
  EXPECT_EQ(TextOf(UI_EVENTVIEW8, "ImgLeft"), "image/ui/activity/augury_activityt_text_tips");
  EXPECT_FALSE(At(UI_EVENTVIEW8, "ImgRightDown").IsVisible());
  ui().CloseWindow(UI_EVENTVIEW8);
  OpenPage(UI_EVENTVIEW8, Entry("lottery_chance_up", {BannerPage{.sBtnAction = "去购买"}}), 1);
  EXPECT_FALSE(At(UI_EVENTVIEW8, "ImgLeft").IsVisible());
  ui().CloseWindow(UI_EVENTVIEW8);

  // Once its costume is owned the event no longer works: the hint says to get the chance, without a count.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(191011); });
  OpenPage(UI_EVENTVIEW8, Entry("lottery_chance_up", {BannerPage{.sBtnAction = "去购买", .nLotteryCount = 7}}), 1);
  EXPECT_TRUE(At(UI_EVENTVIEW8, "ImgLeft").IsVisible());
  EXPECT_EQ(TextOf(UI_EVENTVIEW8, "ImgLeft"), "image/ui/activity/augury_activityt_get_text_tips");
  EXPECT_FALSE(At(UI_EVENTVIEW8, "TxtLeft").IsVisible());
}

// The wheel's cover page counts the free draws left today on its badge, each frame: a draw made over it counts down
// without reopening the page, and the last one takes the badge away. A cover page of no wheel shows none.
TEST_F(TextPages, TheWheelsCoverCountsItsFreeDrawsDownToNone) {
  Enter();
  const auto badge = [this] {
    const bool point = At(UI_EVENTVIEW7, "ImgTipsPoint").IsVisible();
    EXPECT_EQ(At(UI_EVENTVIEW7, "TxtTipsCount").IsVisible(), point);
    return point ? TextOf(UI_EVENTVIEW7, "TxtTipsCount") : "hidden";
  };
  Select("幸运转盘");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW7)) << Screen();
  EXPECT_EQ(badge(), "2");
  Tap("UI_EVENTVIEW7.BtnAction");
  ASSERT_TRUE(IsOpen(UI_CIRCLE_DRAW)) << Screen();
  for (const std::string_view left : {"1", "hidden"}) {
    Tap("BtnBuyOne");
    Wait({.seconds = 60});
    ui().CloseWindow(UI_BONUS);
    ASSERT_TRUE(IsOpen(UI_EVENTVIEW7)) << Screen();
    EXPECT_EQ(badge(), left);
  }
  ui().CloseWindow(UI_CIRCLE_DRAW);
  ui().CloseWindow(UI_EVENTVIEW7);
  OpenPage(UI_EVENTVIEW7, Entry("random_buy", {CoverPage{.sContent = "礼盒"}}), 1);
  EXPECT_EQ(badge(), "hidden");
}

// The plans give a page its large picture by its event's "show_big_img" setting: set, the view shows the magnifier
// and opens the picture; 0, it shows the picture small.
struct LargePictureCase {
  std::string_view type;
  std::string_view label;
  WindowKey view;
};

const LargePictureCase LARGE_PICTURE_CASES[] = {
    {"time_limited_reward", "落樱之约", UI_EVENTVIEW4}, {"recharge_reward_special", "新人充值礼", UI_EVENTVIEW5},
    {"series_recharge", "连续充值", UI_EVENTVIEW8},     {"daily_signin", "每日签到", UI_EVENTVIEW7},
    {"circle_draw", "幸运转盘", UI_EVENTVIEW7},         {"cost_lucky", "充值抽奖", UI_EVENTVIEW7},
    {"random_buy", "神秘礼盒", UI_EVENTVIEW7},          {"jigsaw", "海边的午后", UI_EVENTVIEW8},
    {"time_limited_buy", "限时抢购", UI_EVENTVIEW7},    {"cumulative_cost", "累计消费", UI_EVENTVIEW7},
};

void PrintTo(const LargePictureCase& plan, std::ostream* out) { *out << plan.type; }

class LargePictures : public EventPages, public testing::WithParamInterface<std::tuple<LargePictureCase, bool>> {};

TEST_P(LargePictures, FollowTheEventsSetting) {
  const auto& [plan, large] = GetParam();
  const std::string label = Text(R"("label": ")", plan.label, R"(")");
  ChangeEvents({{label, Text(label, R"(, "show_big_img": )", large ? 1 : 0)}});
  Enter();
  Select(plan.label);
  ASSERT_TRUE(IsOpen(plan.view)) << Screen();
  EXPECT_EQ(At(plan.view, "ImgSearch").IsVisible(), large);
  Tap(Text(plan.view.name, ".BtnItemFrame"));
  EXPECT_EQ(IsOpen(UI_EVENT_IMAGE), large);
}

INSTANTIATE_TEST_SUITE_P(Plans, LargePictures,
                         testing::Combine(testing::ValuesIn(LARGE_PICTURE_CASES), testing::Bool()),
                         [](const auto& info) {
                           return Text(std::get<0>(info.param).type, std::get<1>(info.param) ? "_large" : "_small");
                         });

}  // namespace
}  // namespace perlan::client
