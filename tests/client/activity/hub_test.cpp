#include <algorithm>

#include "client/activity/activity.h"
#include "client/activity/pages.h"
#include "client/activity/windows.h"
#include "client/ibshop/windows.h"
#include "client/return_back/return_back.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::SizeIs;

constexpr WindowKey PAGES[] = {UI_EVENTVIEW1,  UI_EVENTVIEW2,  UI_EVENTVIEW3,  UI_EVENTVIEW4,  UI_EVENTVIEW5,
                               UI_EVENTVIEW6,  UI_EVENTVIEW7,  UI_EVENTVIEW8,  UI_EVENTVIEW9,  UI_EVENTVIEW11,
                               UI_EVENTVIEW12, UI_EVENTVIEW13, UI_EVENTVIEW14, UI_EVENTVIEW15, UI_EVENTVIEW16,
                               UI_EVENTVIEW17, UI_EVENTVIEW18, UI_EVENTVIEW19, UI_EVENTPAGER};

class HubJourney : public Journey {
 protected:
  void Enter(const Value& save = PastGuideSave()) {
    Login(save);
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
  }

  std::vector<std::string> Rows() const { return At(UI_ACTIVITY, "TbvEvent").Cells(true); }
  // The row of the entry with that label.
  int RowOf(std::string_view label) const {
    const std::vector<std::string> rows = Rows();
    const auto row =
        std::ranges::find_if(rows, [&](const std::string& cell) { return cell.find(label) != std::string::npos; });
    EXPECT_NE(row, rows.end()) << label;
    return static_cast<int>(row - rows.begin());
  }
  void Select(std::string_view label) { Tap(Text("TbvEvent/", RowOf(label), "/1")); }
  int OpenPages() const {
    return static_cast<int>(std::ranges::count_if(PAGES, [this](WindowKey id) { return IsOpen(id); }));
  }
};

// The pages' callbacks hold the hub, and the hub holds its pages: an app killed with it open still frees it.
TEST_F(HubJourney, AHubOpenWhenTheGameEndsGoesWithIt) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  Tap("BtnActivity");
  ASSERT_TRUE(IsOpen(UI_ACTIVITY)) << Screen();
  const std::weak_ptr<ActivityApi> hub = ui().FindOpenWindow(UI_ACTIVITY);
  ASSERT_FALSE(hub.expired());
  host.Kill();
  EXPECT_TRUE(hub.expired());
  LoginAgain();
  host.Quit();
}

TEST_F(HubJourney, FromTheButtonThroughASaleAndASpendingEventToTheReadingAndClosed) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ASSERT_FALSE(core().Get<core::Activity>().GetEventSetting("time_limited_buy").empty())
      << "sync_event brought the sale";
  ASSERT_FALSE(core().Get<core::Activity>().GetEventSetting("daily_cost").empty());
  Tap("BtnActivity");
  ASSERT_TRUE(IsOpen(UI_ACTIVITY)) << Screen();
  EXPECT_TRUE(At(UI_ACTIVITY, "ImgExActivityNew").IsVisible());

  // Only the entry selected loses its NEW mark; the tab's mark stays while others are new.
  EXPECT_THAT(Rows()[RowOf("限时抢购")], HasSubstr("remind_new_icon"));
  Select("限时抢购");
  EXPECT_THAT(Rows()[RowOf("限时抢购")], Not(HasSubstr("remind_new_icon")));
  EXPECT_THAT(Rows()[RowOf("每日消费")], HasSubstr("remind_new_icon"));
  EXPECT_TRUE(At(UI_ACTIVITY, "ImgExActivityNew").IsVisible());
  const auto type = core().Get<core::Activity>().GetEventType("time_limited_buy");
  ASSERT_TRUE(type);
  EXPECT_FALSE(game().Get<Activity>().IsNewActivity(*type, 1));

  // The cover page leads to the goods, which are bought at their price.
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW7)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW7, "BtnAction"), "去购买");
  Tap("UI_EVENTVIEW7.BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW11)) << Screen();
  EXPECT_FALSE(IsOpen(UI_EVENTVIEW7));
  const Number diamonds = base().Diamonds();
  Tap("GrdGoodsList/0/11");
  EXPECT_EQ(BoxText(), "是否愿意花费99钻石购买薄荷小礼服？");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  Tap("BtnOk");
  EXPECT_EQ(base().Diamonds(), diamonds - 99);
  EXPECT_THAT(Sent("event_action"), SizeIs(1));

  // What was spent today shows on the spending list, and its first reward is claimed.
  Select("每日消费");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW7));
  Tap("UI_EVENTVIEW7.BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW6)) << Screen();
  EXPECT_THAT(Screen(), HasSubstr("×99")) << "what was spent today";
  const int drinks = core().Get<core::Me>().GetItemCount(301);
  Tap("GrdDetail/0/8");
  if (IsOpen(UI_RECVREWARD)) Tap("BtnOk");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(301), drinks + 2) << Screen();

  // The reading tab closes the pages; at 12 o'clock the book is read.
  Tap("PageActivity/2");
  EXPECT_EQ(OpenPages(), 0);
  Wait({.hours = 2});
  Tap("BtnReadBook");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  Tap("BtnOk");
  Tap("BtnReadBook");
  EXPECT_EQ(CloseBox(), "您已经阅读过了，无法重复阅读，请在下次阅读时间再来！");

  Tap("PageActivity/0");
  EXPECT_GT(OpenPages(), 0);
  Tap("UI_ACTIVITY.BtnClose");
  EXPECT_FALSE(IsOpen(UI_ACTIVITY));
  EXPECT_EQ(OpenPages(), 0);
}

// The last entry of the list may be chosen like any other, and the entry chosen is not chosen again.
TEST_F(HubJourney, TheLastEntryIsChosenLikeAnyOther) {
  Enter();
  Open(UI_ACTIVITY);
  ASSERT_TRUE(IsOpen(UI_ACTIVITY)) << Screen();
  const int last = Count(Rows()) - 1;
  ASSERT_GT(last, 0);
  Tap(Text("TbvEvent/", last, "/1"));
  EXPECT_THAT(Rows()[last], HasSubstr("btn_size_2_hl"));
  EXPECT_THAT(Rows()[0], Not(HasSubstr("btn_size_2_hl")));
  EXPECT_FALSE(CanTap(Text("TbvEvent/", last, "/1"))) << "the entry on show has no button of its own";
  // Back to the first, viewed already: the mark moves with the choice.
  Tap("TbvEvent/0/1");
  EXPECT_THAT(Rows()[0], HasSubstr("btn_size_2_hl"));
  EXPECT_THAT(Rows()[last], Not(HasSubstr("btn_size_2_hl")));
}

TEST_F(HubJourney, TheLotteryRankingOpensOnItsRulesAndTheFestivalEntryOpensNothing) {
  Enter();
  Open(UI_ACTIVITY);
  Select("星愿排行榜");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW1)) << Screen();
  EXPECT_TRUE(At(UI_EVENTVIEW1, "BtnRank").IsVisible());
  EXPECT_FALSE(IsOpen(UI_EVENTPAGER));
  Tap("UI_EVENTVIEW1.BtnRank");
  EXPECT_TRUE(IsOpen(UI_EVENTVIEW9));
  EXPECT_FALSE(IsOpen(UI_EVENTVIEW1));

  Select("节日彩蛋");
  EXPECT_EQ(OpenPages(), 0) << "an entry without pages shows none";
  EXPECT_TRUE(IsOpen(UI_ACTIVITY));
}

TEST_F(HubJourney, TheTabFollowsTheCountsAndTheUpgradeSelectsTheFullPackage) {
  Enter();
  Open(UI_ACTIVITY, {.upgrade = true});
  EXPECT_THAT(Rows()[0], HasSubstr("完整包下载"));
  EXPECT_TRUE(IsOpen(UI_EVENTVIEW16));
  EXPECT_EQ(TextOf(UI_EVENTVIEW16, "BtnAction"), "领奖") << "the full edition";

  // A player without recharge is offered the first recharge and refused its pack.
  Tap("PageActivity/1");
  EXPECT_FALSE(At(UI_ACTIVITY, "WndVipFrame").IsVisible());
  EXPECT_TRUE(At(UI_ACTIVITY, "BtnRechargeBg").IsVisible());
  Tap("TbvVip/0/4");
  EXPECT_EQ(BoxText(), "您还未充值，不能领取首充大礼包，请充值后领取大礼包！");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_ACTIVITY));
  // The recharge leads to the mall's diamonds in the hub's place.
  Tap("BtnRechargeBg");
  ASSERT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_EQ(At(UI_IBSHOP, "PageIbShop").Content(), "0");
  EXPECT_FALSE(IsOpen(UI_ACTIVITY));
}

// Without events to claim the hub opens on the VIP packs if any is due, else on the reading if it is due, else on the
// events all the same.
TEST_F(HubJourney, WithNothingToClaimTheHubOpensOnTheVipPacksTheReadingOrTheEvents) {
  struct Case {
    std::string save;
    Number hours;  // of waiting before the hub opens: the reading is due from the second hour
    std::string tab;
  };
  const std::string taken = R"({"activity": {"starter_reward": true})";
  const Case cases[] = {
      {taken + "}", 0, "0"},
      {taken + "}", 2, "2"},
      {taken + R"(, "base": {"recharge": 1000}})", 2, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.save, " ", c.hours));
    if (host.IsRunning()) host.Kill();
    files.Override("/server/events.json", "{}");
    // Nor any daily welfare for VIPs.
    const std::string welfare = files.GetSetting("/common/activity/vip_welfare.csv").value_or("");
    files.Override("/common/activity/vip_welfare.csv", welfare.substr(0, welfare.find('\n') + 1));
    Enter(PastGuideSave(c.save));
    Wait({.hours = c.hours});
    Open(UI_ACTIVITY);
    ASSERT_EQ(game().Get<Activity>().EventHintNum().total, 0) << Screen();
    EXPECT_EQ(At(UI_ACTIVITY, "PageActivity").Content(), c.tab);
  }
}

// VIP 3 of 1,000 diamonds: the header measures the way to VIP 4, each pack's reward and button look follow its level,
// and each claim says what it gave.
TEST_F(HubJourney, TheVipTabMeasuresTheNextLevelAndEachPackSaysWhatItGave) {
  Enter(PastGuideSave(R"({"base": {"recharge": 1000}})"));
  Open(UI_ACTIVITY);
  Tap("PageActivity/1");
  EXPECT_TRUE(At(UI_ACTIVITY, "WndVipFrame").IsVisible());
  EXPECT_FALSE(At(UI_ACTIVITY, "BtnRechargeBg").IsVisible());
  EXPECT_EQ(TextOf(UI_ACTIVITY, "ImgCurrentVip"), "image/ui/player/vip_icon_3_size_2");
  EXPECT_TRUE(At(UI_ACTIVITY, "ImgNextVip").IsVisible());
  EXPECT_EQ(TextOf(UI_ACTIVITY, "ImgNextVip"), "image/ui/player/vip_icon_4_size_2");
  EXPECT_EQ(TextOf(UI_ACTIVITY, "TxtRechargeTip"), "再充值1000钻石，即获赠会员4大礼包，成为：");
  EXPECT_EQ(TextOf(UI_ACTIVITY, "TxtVipProgress"), "1000/2000");
  EXPECT_EQ(TextOf(UI_ACTIVITY, "PrgVipProgress"), "0.5");
  const auto packs = [this] { return At(UI_ACTIVITY, "TbvVip").Cells(true); };
  std::vector<std::string> rows = packs();
  ASSERT_GE(Count(rows), 5) << Screen();
  EXPECT_THAT(rows[0],
              AllOf(HasSubstr("首充大礼包"), HasSubstr("reward_avatar_icon_size_1"), HasSubstr("btn_size_6_9sprite")));
  EXPECT_THAT(rows[1],
              HasSubstr("money2_size_2 10 image/ui/player/energy_size_2 10 image/ui/player/money1_size_2 1000"))
      << "diamonds, energy, cash";
  EXPECT_THAT(rows[3], AllOf(HasSubstr("item_box_size_1"), HasSubstr("非洲鹦鹉")));
  EXPECT_THAT(rows[0], HasSubstr("任意充值即可领取限定礼服")) << "each pack in its own words";
  EXPECT_THAT(rows[4], AllOf(HasSubstr("会员4大礼包"), HasSubstr("btn_size_4_9sprite 领取"))) << "above her level";

  Tap("TbvVip/1/4");
  EXPECT_EQ(CloseBox(), "恭喜你获得了会员1礼包！");
  Tap("TbvVip/3/4");
  EXPECT_EQ(CloseBox(), "恭喜你获得了会员3礼包！");
  EXPECT_EQ(CloseBox(), "快去上海的家中看看可爱的鹦鹉吧！") << "a pet's second box";
  Tap("TbvVip/0/4");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "领取成功");
  EXPECT_EQ(CloseBox(), "恭喜你获得了跃动的红") << "the costume by its name";
  EXPECT_THAT(packs()[0], HasSubstr("会员1大礼包")) << "the first-recharge pack leaves the list once claimed";
  Tap("TbvVip/2/4");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "a claimed pack does nothing";
  Tap("TbvVip/3/4");
  EXPECT_EQ(BoxText(), "您未达到领取会员礼包条件，请充值提升会员等级领取大礼包！");
  Tap("充值");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_FALSE(IsOpen(UI_ACTIVITY)) << "the mall closes the hub";
}

// A VIP's recharge button, beside the way to the next level, leads to the mall's diamonds in the hub's place.
TEST_F(HubJourney, AVipsRechargeButtonOpensTheMallInTheHubsPlace) {
  Enter(PastGuideSave(R"({"base": {"recharge": 1000}})"));
  Open(UI_ACTIVITY);
  Tap("PageActivity/1");
  Tap("BtnRecharge");
  ASSERT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_EQ(At(UI_IBSHOP, "PageIbShop").Content(), "0");
  EXPECT_FALSE(IsOpen(UI_ACTIVITY));
}

// A pack's amounts take their slots in the order diamonds, energy, cash, an amount of none taking no slot and an
// amount of one taking its own.
TEST_F(HubJourney, APacksAmountsFillTheirSlotsWithoutGaps) {
  files.Override("/common/activity/vip_packs_female.csv",
                 "vip,reward_money1,reward_money2,reward_energy,pet_id,costume_id,desc\n"
                 "1,1000,10,,,,会员1专属礼包\n2,,,20,,,会员2专属礼包\n3,1,,1,,,会员3专属礼包\n");
  Enter(PastGuideSave(R"({"base": {"recharge": 1000}})"));
  Open(UI_ACTIVITY);
  Tap("PageActivity/1");
  const standin::Control& packs = At(UI_ACTIVITY, "TbvVip");
  ASSERT_EQ(Count(packs.Cells()), 3) << Screen();
  EXPECT_EQ(packs.Layer(0, 7).Picture(), "image/ui/player/money2_size_2");
  EXPECT_EQ(packs.Layer(0, 8).Words(), "10");
  EXPECT_EQ(packs.Layer(0, 9).Picture(), "image/ui/player/money1_size_2");
  EXPECT_EQ(packs.Layer(0, 10).Words(), "1000");
  EXPECT_EQ(packs.Layer(1, 7).Picture(), "image/ui/player/energy_size_2");
  EXPECT_EQ(packs.Layer(1, 8).Words(), "20");
  for (const int tag : {11, 12}) EXPECT_FALSE(packs.Layer(0, tag).object) << tag;
  for (const int tag : {9, 10, 11, 12}) EXPECT_FALSE(packs.Layer(1, tag).object) << tag;
  EXPECT_EQ(packs.Layer(2, 7).Picture(), "image/ui/player/energy_size_2");
  EXPECT_EQ(packs.Layer(2, 8).Words(), "1");
  EXPECT_EQ(packs.Layer(2, 9).Picture(), "image/ui/player/money1_size_2");
  EXPECT_EQ(packs.Layer(2, 10).Words(), "1");
  for (const int tag : {11, 12}) EXPECT_FALSE(packs.Layer(2, tag).object) << tag;
}

TEST_F(HubJourney, AtTheTopVipLevelTheHeaderMeasuresItsOwnThreshold) {
  Enter(PastGuideSave(R"({"base": {"recharge": 120000}})"));
  Open(UI_ACTIVITY);
  Tap("PageActivity/1");
  EXPECT_EQ(TextOf(UI_ACTIVITY, "TxtRechargeTip"), "您的会员等级已达到最高，享受全部会员特权！");
  EXPECT_FALSE(At(UI_ACTIVITY, "ImgNextVip").IsVisible());
  EXPECT_EQ(TextOf(UI_ACTIVITY, "TxtVipProgress"), "120000/100000");
}

// One diamond to the next level is a threshold like any other: half of it recharged fills half the bar.
TEST_F(HubJourney, TheVipBarMeasuresAThresholdOfOneDiamond) {
  const std::string levels = files.GetSetting("/common/activity/vip_level.csv").value_or("");
  const size_t vip1 = levels.find("\n1,60,");
  ASSERT_NE(vip1, std::string::npos);
  files.Override("/common/activity/vip_level.csv", levels.substr(0, vip1) + "\n1,1," + levels.substr(vip1 + 6));
  Enter(PastGuideSave(R"({"base": {"recharge": 0.5}})"));
  Open(UI_ACTIVITY);
  Tap("PageActivity/1");
  EXPECT_EQ(TextOf(UI_ACTIVITY, "TxtVipProgress"), "0.5/1");
  EXPECT_EQ(TextOf(UI_ACTIVITY, "PrgVipProgress"), "0.5");
}

// The reading windows are 04:00 to 06:00 and 10:00 to 12:00 UTC; the game's day begins at 02:00 UTC.
TEST_F(HubJourney, TheReadButtonSaysWhyItCantReadBeforeBetweenAndAfterTheWindows) {
  Enter();
  Open(UI_ACTIVITY);
  Tap("PageActivity/2");
  EXPECT_EQ(TextOf(UI_ACTIVITY, "TxtEnergy"), "20");
  EXPECT_THAT(
      TextOf(UI_ACTIVITY, "TxtBookTip"),
      testing::StartsWith(
          "读书养性，让气质、性格、涵养都得以升华，使人温文尔雅。\n\n每日的阅读时间为12-14点和18-20点\n今天的读物是 "));
  EXPECT_EQ(At(UI_ACTIVITY, "BtnReadBook").Images().normal, "image/ui/common/btn_size_4_uu_9sprite") << "greyed";
  Tap("BtnReadBook");
  EXPECT_EQ(CloseBox(), "每日中午12点至14点以及晚上18点至20点书屋开放，现在时间未到，请耐心等待");
  Wait({.hours = 2});
  Tap("PageActivity/0");
  Tap("PageActivity/2");
  EXPECT_EQ(At(UI_ACTIVITY, "BtnReadBook").Images().normal, "image/ui/common/btn_size_4_9sprite") << "inside a window";
  Wait({.hours = 8});
  Tap("BtnReadBook");
  EXPECT_EQ(CloseBox(), "非常抱歉今天的阅读时间已过，请明天再来！");
  EXPECT_TRUE(Sent("read_book").empty());
}

// A reading window ends with its last hour: at 06:00 UTC the morning's is over, and the book waits for the evening's.
TEST_F(HubJourney, AtTheEndOfAReadingWindowTheBookWaitsForTheNext) {
  Enter();
  Wait({.hours = 4});
  ASSERT_EQ(Time::BuildTime(core().calendar, game().Now()).nHour, 6);
  Open(UI_ACTIVITY);
  Tap("PageActivity/2");
  Tap("BtnReadBook");
  EXPECT_EQ(CloseBox(), "每日中午12点至14点以及晚上18点至20点书屋开放，现在时间未到，请耐心等待");
  EXPECT_TRUE(Sent("read_book").empty());
}

// Inside a reading window the reading tab's badge counts the book to read, and the book read takes it off.
TEST_F(HubJourney, TheBookReadTakesTheReadingBadgeOff) {
  Enter();
  Wait({.hours = 2});
  Open(UI_ACTIVITY);
  Tap("PageActivity/2");
  EXPECT_TRUE(At(UI_ACTIVITY, "ImgBookUnread").IsVisible());
  EXPECT_EQ(TextOf(UI_ACTIVITY, "TxtBookUnread"), "1");
  Tap("BtnReadBook");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_FALSE(At(UI_ACTIVITY, "ImgBookUnread").IsVisible());
  EXPECT_FALSE(At(UI_ACTIVITY, "TxtBookUnread").IsVisible());
}

// A claim on its page and a free draw that the server answers each take their count off the events tab and their row.
TEST_F(HubJourney, AClaimAndAFreeDrawTakeTheirCountsOffTheTabAndTheirRows) {
  Enter();
  Open(UI_ACTIVITY);
  const auto tab = [this] { return TextOf(UI_ACTIVITY, "TxtExActivityUnread"); };
  const auto hint = [this](std::string_view label) {
    host.windows.ScrollThroughLists();
    return Rows()[RowOf(label)].find("notify_icon_style_1") != std::string::npos;
  };
  const int counted = std::stoi(tab());
  ASSERT_TRUE(hint("完整包下载"));
  ASSERT_TRUE(hint("神秘礼盒"));

  ASSERT_TRUE(IsOpen(UI_EVENTVIEW16)) << "the first entry";
  Tap("UI_EVENTVIEW16.BtnAction");
  Tap("BtnOk");
  EXPECT_EQ(tab(), Text(counted - 1));
  EXPECT_FALSE(hint("完整包下载"));

  Select("神秘礼盒");
  Tap("UI_EVENTVIEW7.BtnAction");
  EXPECT_EQ(CloseBox(), "本次免费");
  Tap("GrdDetail/0/8");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  Tap("BtnOk");
  EXPECT_EQ(tab(), Text(counted - 2));
  EXPECT_FALSE(hint("神秘礼盒"));
}

// The sample events name their pictures as their pages expect them, and the home that a rare costume asks for is one
// whose scene the game has: its notice names it, and the way there leads to it.
TEST_F(HubJourney, TheSampleEventsPicturesAndHomeAreOnesThatTheirPagesFind) {
  Enter();
  Open(UI_ACTIVITY);
  Select("成长基金");
  EXPECT_EQ(TextOf(UI_EVENTVIEW15, "ImgFundTitle"), "image/ui/activity/fund_title");
  for (const auto& [label, icon] : {std::pair{"奖章兑换", "image/ui/item/item_1002_size_1"},
                                    std::pair{"每日兑换", "image/ui/item/item_1001_size_1"}}) {
    Select(label);
    Tap("UI_EVENTVIEW1.BtnAction");
    EXPECT_EQ(TextOf(UI_EVENTVIEW12, "ImgEventItem"), icon) << label;
  }

  Select("私人飞机特惠");
  Tap("UI_EVENTVIEW7.BtnAction");
  EXPECT_EQ(BoxText(), "您还未获得私人飞机，是否前往购买？购买可获得5折优惠");
  Tap("前往购买");
  Wait({.seconds = 10});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "airplane_home");
}

// The scene-effect shop closes itself once it has sold: the time-limited reward that sent the player there offers
// its prize at once.
TEST_F(HubJourney, ATimeLimitedRewardOffersItsPrizeOnceItsEffectIsBought) {
  Enter(PastGuideSave(R"({"base": {"money3": 100}})"));
  Open(UI_ACTIVITY);
  Select("落樱之约");
  EXPECT_EQ(TextOf(UI_EVENTVIEW4, "BtnItem"), "去购买");
  Tap("UI_EVENTVIEW4.BtnItem");
  ASSERT_TRUE(IsOpen(UI_SCENE_EFFECT)) << Screen();
  Tap("TbvEffect/0/5");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "您成功购买了“落樱”前往“公寓”查看");
  EXPECT_FALSE(IsOpen(UI_SCENE_EFFECT));
  EXPECT_EQ(TextOf(UI_EVENTVIEW4, "BtnItem"), "领取");
  Tap("UI_EVENTVIEW4.BtnItem");
  EXPECT_TRUE(IsOpen(UI_BONUS)) << Screen();
}

// A prize that the rule no longer gives, though the page still offers it (the dress came by another way meanwhile),
// says why, and opens nothing.
TEST_F(HubJourney, ATimeLimitedRewardThatTheRuleRefusesSaysWhy) {
  Enter(PastGuideSave(R"({"base": {"money3": 100}})"));
  Open(UI_ACTIVITY);
  Select("落樱之约");
  Tap("UI_EVENTVIEW4.BtnItem");
  Tap("TbvEffect/0/5");
  Tap("确定");
  CloseBox();
  ASSERT_EQ(TextOf(UI_EVENTVIEW4, "BtnItem"), "领取");
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(191018); });
  Tap("UI_EVENTVIEW4.BtnItem");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "您没有达成条件，无法领奖，请阅读左侧的说明！");
  EXPECT_FALSE(IsOpen(UI_BONUS));
  EXPECT_TRUE(Sent("event_action").empty());
}

TEST_F(HubJourney, ViewedMarksOfBothHubsShareTheirFileWithoutLosingEachOthers) {
  Enter();
  game().Get<Activity>().SaveViewedActivityTable(1, 1);
  game().Get<Return>().SaveViewedActivityTable(2, 7);
  game().Get<Activity>().SaveViewedActivityTable(3, 1);
  const Value saved = game().Get<Client>().ReadSave(Text(ACCOUNT, "/activity"));
  ASSERT_TRUE(saved.AsList());
  for (const char* pair : {"[1, 1]", "[2, 7]", "[3, 1]"})
    EXPECT_THAT(*saved.AsList(), testing::Contains(Json(pair))) << saved;
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// A thirty-day card has its last day on the twenty-ninth after its purchase; on the thirtieth it asks to be renewed,
// and its button leads to the mall's diamonds in place of the hub.
TEST_F(HubJourney, AMonthlyCardShowsItsLastDayAndThenAsksToBeRenewed) {
  struct Case {
    Number daysAgo;
    std::string desc, button;
  };
  for (const Case& c : {Case{29, "已购买，剩余1天", "领 取"}, Case{30, "福利到期，请续购", "去购买"}}) {
    SCOPED_TRACE(c.daysAgo);
    if (host.IsRunning()) host.Kill();
    const Record card{
        {"id", 1}, {"lifetime", 30}, {"start_time", Encode(Time::AddTime(START_TIME, {.days = -c.daysAgo}))}};
    Enter(Patched(PastGuideSave(), Record{{"activity", Record{{"recharge", Record{{"daily_return", List{card}}}}}}}));
    Open(UI_ACTIVITY);
    Select("月卡福利");
    ASSERT_TRUE(IsOpen(UI_EVENTVIEW2)) << Screen();
    EXPECT_EQ(TextOf(UI_EVENTVIEW2, "TxtItemDesc1"), c.desc);
    EXPECT_EQ(TextOf(UI_EVENTVIEW2, "BtnItem1"), c.button);
    EXPECT_TRUE(At(UI_EVENTVIEW2, "BtnItem1").IsEnabled());
  }
  Tap("BtnItem1");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  EXPECT_FALSE(IsOpen(UI_ACTIVITY));
  EXPECT_FALSE(IsOpen(UI_EVENTVIEW2));
}

// A monthly card bought three days ago gives its daily diamonds once, and the claim holds over a new login.
TEST_F(HubJourney, AHeldMonthlyCardIsClaimedOnceADay) {
  const Record card{{"id", 1}, {"lifetime", 30}, {"start_time", Encode(Time::AddTime(START_TIME, {.days = -3}))}};
  Enter(Patched(PastGuideSave(), Record{{"activity", Record{{"recharge", Record{{"daily_return", List{card}}}}}}}));
  Open(UI_ACTIVITY);
  Select("月卡福利");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW2)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW2, "TxtItemDesc1"), "已购买，剩余27天");
  EXPECT_EQ(TextOf(UI_EVENTVIEW2, "BtnItem1"), "领 取");
  EXPECT_EQ(TextOf(UI_EVENTVIEW2, "BtnItem2"), "去购买");

  const Number diamonds = base().nMoney2;
  Tap("BtnItem1");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(base().nMoney2 - diamonds, 30);
  EXPECT_EQ(TextOf(UI_EVENTVIEW2, "BtnItem1"), "已领取");
  EXPECT_FALSE(At(UI_EVENTVIEW2, "BtnItem1").IsEnabled()) << "a claimed card is claimed no more today";
  EXPECT_THAT(Sent("event_action"), SizeIs(1));

  Relogin();
  ui().CloseOtherWindow();
  Open(UI_ACTIVITY);
  Select("月卡福利");
  EXPECT_EQ(TextOf(UI_EVENTVIEW2, "BtnItem1"), "已领取");
  EXPECT_EQ(base().nMoney2 - diamonds, 30);
}

// A card's day is claimed once its last claim is today or later (a clock set back): it is offered again only when
// that claim lies on an earlier day.
TEST_F(HubJourney, AMonthlyCardClaimedTodayOrLaterIsNotOfferedAgain) {
  struct Case {
    Number claimedDaysAgo;
    std::string button;
    bool enabled;
  };
  for (const Case& c : {Case{1, "领 取", true}, Case{0, "已领取", false}, Case{-1, "已领取", false}}) {
    SCOPED_TRACE(c.claimedDaysAgo);
    if (host.IsRunning()) host.Kill();
    const Record card{{"id", 1},
                      {"lifetime", 30},
                      {"start_time", Encode(Time::AddTime(START_TIME, {.days = -3}))},
                      {"return_time", Encode(Time::AddTime(START_TIME, {.days = -c.claimedDaysAgo}))}};
    Enter(Patched(PastGuideSave(), Record{{"activity", Record{{"recharge", Record{{"daily_return", List{card}}}}}}}));
    Open(UI_ACTIVITY);
    Select("月卡福利");
    ASSERT_TRUE(IsOpen(UI_EVENTVIEW2)) << Screen();
    EXPECT_EQ(TextOf(UI_EVENTVIEW2, "BtnItem1"), c.button);
    EXPECT_EQ(At(UI_EVENTVIEW2, "BtnItem1").IsEnabled(), c.enabled);
    EXPECT_EQ(TextOf(UI_EVENTVIEW2, "TxtItemDesc1"), "已购买，剩余27天");
  }
}

// The hot mark stands only on a hot event that works now; the merged web entry carries its first event's.
TEST_F(HubJourney, TheHotMarkStandsOnlyOnAHotEventThatWorks) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  Tap("BtnActivity");
  ASSERT_TRUE(IsOpen(UI_ACTIVITY)) << Screen();
  for (const auto& [label, hot] :
       {std::pair("首充好礼", true), std::pair("限时精品", false), std::pair("限时抢购", false)}) {
    EXPECT_EQ(HasText(Rows()[RowOf(label)], "image/ui/activity/activity_hot_text"), hot) << label;
  }
}

// A page view opened without a page of its own kind stays closed.
TEST_F(HubJourney, AViewOpenedWithoutAPageOfItsKindStaysClosed) {
  Enter();
  auto entry = std::make_shared<EventEntry>();
  entry->tbPages = {GoodsPage{}};
  for (const EventPageArgs& args :
       {EventPageArgs{}, EventPageArgs{.entry = entry, .page = 1}, EventPageArgs{.entry = entry, .page = 2}}) {
    ui().OpenWindow(UI_EVENTVIEW3, args);
    Settle();
    EXPECT_FALSE(IsOpen(UI_EVENTVIEW3)) << args.page;
  }
}

}  // namespace
}  // namespace perlan::client
