#include "client/activity/activity.h"
#include "client/activity/windows.h"
#include "client/login/login.h"
#include "client/main_screen/windows.h"
#include "client/reward/windows.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/draw/protocol.h"
#include "core/garden/constants.h"
#include "core/item/item.h"
#include "core/job/settings.h"
#include "core/me/me.h"
#include "standin/server/addresses.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class EventJourney : public Journey {
 protected:
  void Enter() {
    Login(PastGuideSave());
    Wait({.seconds = 2});
  }

  Activity& activity() { return game().Get<Activity>(); }
};

TEST_F(EventJourney, SyncEventBringsEventsAndTheBarCountsWhatCanBeClaimed) {
  Enter();
  ASSERT_FALSE(core().Get<core::Activity>().GetEventSetting("special_event").empty()) << "the login's sync_event";
  const int claimable = activity().RewardActvityNum();
  ASSERT_GT(claimable, 0);
  EXPECT_EQ(claimable, activity().EventHintNum().total + activity().RewardVipNum() + activity().RewardReadNum());
  // The slow refresh comes five seconds after the bar opened.
  Wait({.seconds = 6});
  ASSERT_TRUE(IsOpen(UI_MSGNOTIFY));
  EXPECT_TRUE(At(UI_MSGNOTIFY, "ImgActivityUnread").IsVisible());
  EXPECT_EQ(TextOf(UI_MSGNOTIFY, "TxtActivityUnread"), Text(claimable));
  EXPECT_FALSE(At(UI_MSGNOTIFY, "ImgExActivityNew").IsVisible());
}

// A VIP level claims its daily tickets when the scene is first idle: each right what is still due today, a level
// gained since today's claim the difference.
TEST_F(EventJourney, TheDailyVipTicketsAreClaimedWhenTheSceneIsIdle) {
  // VIP 3 by her recharge; the quick-job tickets of VIP 2 were claimed this morning.
  Login(PastGuideSave(R"({"base": {"recharge": 1000}, "activity": {"get_vip_right_time": [
      {"right": "quick_job_ticket", "time": {"week": 2922, "msec": 266000000}, "vip_level": 2}]}})"));
  Wait({.seconds = 2});
  EXPECT_EQ(Sent("get_vip_right_ticket"), (List{Value("garden_order_ticket"), Value("quick_job_ticket")}));
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_THAT(Screen(),
              HasSubstr(Text(core().Get<core::Item>().GetItemSetting(core::GARDEN_ORDER_REFRESH_TICKET)->name, "×1")));
  Tap("确定");
  EXPECT_THAT(Screen(), HasSubstr(Text(core().Get<core::Item>().GetItemSetting(core::QUICK_JOB_TICKET)->name, "×2")));
  EXPECT_TRUE(game().Get<client::Login>().GetLoginTipsStatus());
}

// VIP 3 by her recharge, her level-2 pack and today's first welfare taken: the badge counts the first-recharge pack and
// the packs of levels 1 and 3, and the welfare of level 3; the level-6 welfare is above her.
TEST_F(EventJourney, TheBadgeCountsThePacksAndTheWelfareStillDue) {
  for (const auto& [taken, hint] : {std::pair{"[]", 2}, std::pair{"[1]", 1}}) {
    Login(PastGuideSave(Text(R"({"base": {"recharge": 1000}, "activity": {"vip_pack": [2],
        "vip_welfare": {"time": {"week": 2922, "msec": 262800000}, "list": )",
                             taken, "}}}")));
    Wait({.seconds = 2});
    EXPECT_EQ(activity().RewardVipNum(), 3);
    const int welfare = *core().Get<core::Activity>().GetEventType("vip_welfare");
    EXPECT_EQ(activity().CheckEventStatus(welfare, "vip_welfare", 1, game().Now())->hint, hint) << taken;
  }
  Login(PastGuideSave(R"({"base": {"recharge": 1}})"));
  Wait({.seconds = 2});
  ASSERT_EQ(core().Get<core::Me>().GetBaseAttrib().nVipLevel, 0);
  EXPECT_EQ(activity().RewardVipNum(), 1) << "the least recharge makes the first-recharge pack due";
  Login(PastGuideSave());
  Wait({.seconds = 2});
  EXPECT_EQ(activity().RewardVipNum(), 0) << "no recharge, no first-recharge pack";
  const int starter = *core().Get<core::Activity>().GetEventType("starter_reward");
  const auto status = activity().CheckEventStatus(starter, "starter_reward", 1, game().Now());
  ASSERT_TRUE(status) << "not taken yet";
  EXPECT_EQ(status->hint, 1);
}

// Three shoots and the login make the thirty points of the small daily gift, which counts until it is taken.
TEST_F(EventJourney, TheDailyGiftCountsFromItsPointsUntilTaken) {
  for (const auto& [taken, hint] : {std::pair{"[]", 1}, std::pair{"[1]", 0}}) {
    Login(PastGuideSave(Text(R"({"activity": {"daily_active": {"time": {"week": 2922, "msec": 262800000},
        "list": [{"id": 9, "count": 3}], "reward": )",
                             taken, "}}}")));
    Wait({.seconds = 2});
    ASSERT_EQ(core().Get<core::Me>().CountDailyActiveTotalPoint(game().Now()), 30);
    const int daily = *core().Get<core::Activity>().GetEventType("daily_active");
    EXPECT_EQ(activity().CheckEventStatus(daily, "daily_active", 1, game().Now())->hint, hint) << taken;
    Logout();
  }
}

// The role was made today, on the fifth of January: its seventh day after is the twelfth. A placeholder with no digits,
// even an empty one, is the day itself.
TEST_F(EventJourney, ADayPlaceholderCountsFromTheRolesCreation) {
  Enter();
  EXPECT_EQ(activity().EscapeDesc("${7}起"), "1月12日起");
  EXPECT_EQ(activity().EscapeDesc("${DAY}起"), "1月5日起");
  EXPECT_EQ(activity().EscapeDesc("${}起"), "1月5日起");
  EXPECT_EQ(activity().EscapeDesc("${第${7}天"), "${第1月12日天") << "what opens no placeholder is kept";
  EXPECT_EQ(activity().EscapeDateTime("${}")->first, "1月5日");
}

// Each event shown and not yet seen makes the hub's button new, but a web page's link never does.
TEST_F(EventJourney, TheHubIsNewUntilEveryEventButTheWebPagesIsViewed) {
  Enter();
  EXPECT_TRUE(activity().CheckUnViewedActivity());
  for (const core::EventTypeRow& row : core().Get<core::Activity>().GetEventOrder()) {
    const core::EventSet* events = activity().GetEventSetting(row.type, row.name);
    if (!events || row.name == "open_web_page") continue;
    for (const auto& [id, event] : *events) {
      const auto status = activity().CheckEventStatus(row.type, row.name, id, game().Now());
      if (status && status->shown) activity().SaveViewedActivityTable(row.type, id);
    }
  }
  EXPECT_FALSE(activity().CheckUnViewedActivity());
}

// A bubble tapped today stays tapped after a new login; one tapped on an earlier day is fresh again. A pair of the save
// that isn't two numbers is passed over. A row that leaves its bubble's and its bar's directions empty points both up.
TEST_F(EventJourney, TheFestivalBubblesTappedTodayAreKeptAcrossLogins) {
  files.Override("/client/activity/festival_pop/new_year.csv",
                 "id,scene,date,layer,x,y,pop_init_img,pop_finish_img,doing_anmi,pop_dir,progress_dir,desc\n"
                 "1,sh_home,2026-01-05,1,0.4,0.5,lantern,lantern_lit,,,,挂起灯笼\n"
                 "2,sh_home,2026-01-05,1,0.6,0.5,lantern,lantern_lit,,1,1,点亮灯笼\n");
  Enter();
  const std::string key = Text(ACCOUNT, "/festival_pop");
  for (const auto& [week, msec, used] : {std::tuple{2922, 262800000, true}, std::tuple{2922, 172800000, false}}) {
    game().Get<Client>().WriteSave(key, Record{{"time", Record{{"week", week}, {"msec", msec}}},
                                               {"list", List{Value(List{Value("1"), Value(2)}), Value(List{1, 1}),
                                                             Value(List{Value(1), Value("2")})}}});
    Relogin();
    Wait({.seconds = 2});
    const std::vector<FestivalPop> pops = activity().GetFestivalActivitySetting("sh_home");
    ASSERT_EQ(Count(pops), 2) << "the two lanterns of today";
    EXPECT_EQ(pops[0].id, 1);
    EXPECT_EQ(pops[0].used, used) << msec;
    EXPECT_FALSE(pops[1].used);
    EXPECT_EQ(pops[1].pop_init_img, "image/scene/obj/lantern");
    EXPECT_TRUE(pops[1].pop_dir);
    EXPECT_FALSE(pops[0].pop_dir);
    EXPECT_TRUE(pops[1].progress_dir);
    EXPECT_FALSE(pops[0].progress_dir);
    EXPECT_EQ(pops[1].pop_finish_img, "image/scene/obj/lantern_lit");
    EXPECT_EQ(pops[1].desc, "点亮灯笼");
  }
}

// The winter festival runs from 24 December to 15 January: a bubble dated on either of those days shows, one dated the
// day before or the day after does not.
struct FestivalDay {
  Number days;  // after the first login's day
  std::vector<int> shown;
};

class FestivalDays : public Journey, public testing::WithParamInterface<FestivalDay> {
 protected:
  FestivalDays() : Journey({.now = Time::AddTime(START_TIME, {.days = GetParam().days})}) {}
};

TEST_P(FestivalDays, ABubbleShowsFromTheFestivalsFirstDayToItsLast) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  std::vector<int> shown;
  for (const FestivalPop& pop : game().Get<Activity>().GetFestivalActivitySetting("sh_home")) {
    EXPECT_EQ(pop.activity_id, 2) << pop.id;
    shown.push_back(pop.id);
  }
  EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Activity, FestivalDays,
                         testing::Values(FestivalDay{352, {}}, FestivalDay{353, {9801}}, FestivalDay{375, {9802}},
                                         FestivalDay{376, {}}),
                         [](const auto& info) { return Text("Day", info.param.days); });

TEST_F(EventJourney, TheStarterRewardIsGoneOnceTaken) {
  Login(PastGuideSave(R"({"activity": {"starter_reward": true}})"));
  Wait({.seconds = 2});
  const int starter = *core().Get<core::Activity>().GetEventType("starter_reward");
  EXPECT_FALSE(activity().CheckEventStatus(starter, "starter_reward", 1, game().Now()));
}

// With no tickets to claim, the login tips come at once, and only the first time the scene is idle.
TEST_F(EventJourney, TheLoginTipsComeOnceWhenNoTicketIsDue) {
  host.app.device.sOemString = "ravu";
  host.app.version = host.updates.latestApp = "1.2.3";
  Enter();
  EXPECT_THAT(BoxText(), testing::StartsWith("拉芙平台优化升级，您的游戏包版本较低可能出现异常情况"));
  EXPECT_TRUE(Sent("get_vip_right_ticket").empty());
  CloseBox();
  Tap("door/sh_home");
  Wait({.seconds = 2});
  EXPECT_EQ(BoxText(), "");
}

TEST_F(EventJourney, ASecondSyncEventInOneLoginChangesNothing) {
  Enter();
  const size_t before = core().Get<core::Activity>().GetEventSetting("special_event").size();
  Tolerate("sync_event");
  server.SendRaw("sync_event", Json(R"({"special_event": []})"));
  Settle();
  EXPECT_EQ(core().Get<core::Activity>().GetEventSetting("special_event").size(), before);
  EXPECT_THAT(log.warnings, testing::Contains("sync_event: the events of this login have arrived already"));
}

// The events reach the phone once a login, right behind the server's reply to the login on the same link, and the
// server changes its own lists only then. So however slow the link, the phone holds the lists of this login from the
// moment that it holds the player: no buy of hers can cross a list that changed since her last login, though the phone
// keeps the lists of that login until then.
TEST_F(EventJourney, ADailyBuyAfterItsPriceChangedSinceTheLastLoginIsPaidAlike) {
  Enter();
  const int type = *core().Get<core::Activity>().GetEventType("daily_buy");
  const auto price = [&] {
    return core().Get<core::Activity>().GetEventSetting(type, 1)->GetNumber("item2_require_money1");
  };
  ASSERT_EQ(price(), 200);
  Logout();
  Record events = *Json(*host.world.services.settings.GetSetting("/server/events.json")).AsRecord();
  Record sale = *events["daily_buy"].AsList()->at(0).AsRecord();
  sale.Set("item2_require_money1", 300);
  events.Set("daily_buy", List{sale});
  host.world.services.settings.Override("/server/events.json", host.world.services.codecs.WriteJson(events));

  host.link.lag = 5;
  game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT,
                                        server.FindAccount(ACCOUNT).value());
  for (int frame = 0; frame < 1000 && !core().Get<core::Me>().GetPlayer(); ++frame) host.Frame();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer());
  EXPECT_EQ(price(), 300) << "in the first frame in which she could buy";
  const Number cash = core().Get<core::Me>().GetBaseAttrib().nMoney1;
  const core::EventGoods goods{
      .goods = {core::GoodsKind::Item, 602}, .kind = core::OfferKind::DailyItem, .buy_count = 1};
  EXPECT_TRUE(activity().EventAction(type, 1, Encode(goods), true));
  EXPECT_EQ(core().Get<core::Me>().GetBaseAttrib().nMoney1, cash - 300);
  Wait({.seconds = 10});
  host.link.lag = 0;
  EXPECT_THAT(server.problems, testing::IsEmpty());
  Logout();
  EXPECT_THAT(host.audit.differences, testing::IsEmpty());
}

TEST_F(EventJourney, ThePseudoEventsComeFromTheClient) {
  Enter();
  const auto type = core().Get<core::Activity>().GetEventType("vip_welfare");
  ASSERT_TRUE(type);
  const core::EventSet* events = activity().GetEventSetting(*type, "vip_welfare");
  ASSERT_TRUE(events);
  EXPECT_EQ(events->at(1).GetText("label"), "会员每日福利");
  const auto status = activity().CheckEventStatus(*type, "vip_welfare", 1, game().Now());
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->shown);
}

// Flowers go to the garden star event that runs, one or more at a time; none are no gift and are not sent.
TEST_F(EventJourney, FlowersGoToTheRunningGardenStarEventOneOrMoreAtATime) {
  Login(PastGuideSave(R"({"item": {"inventory": [{"id": 5, "count": 3}]}})"));
  Wait({.seconds = 2});
  EXPECT_FALSE(activity().AddPoint(5, 0));
  EXPECT_FALSE(activity().AddPoint(5, -1));
  EXPECT_TRUE(Sent("event_action").empty());
  EXPECT_TRUE(activity().AddPoint(5, 1));
  EXPECT_EQ(Sent("event_action"), (List{Record{{"type", *core().Get<core::Activity>().GetEventType("garden_star")},
                                               {"id", 1},
                                               {"param", Record{{"item_id", 5}, {"count", 1}}}}}));
}

// The starter edition shows only its own kinds of events: the first two special events, a shop event only when it
// runs its whole period, and the VIP welfare without a hint, whatever the level.
TEST_F(EventJourney, TheStarterEditionShowsOnlyItsOwnEvents) {
  host.app.data.bStarterEdition = true;
  Start();
  Record events = *Json(*files.GetSetting("/server/events.json")).AsRecord();
  Record whole = *events["daily_buy"].AsList()->at(0).AsRecord();
  whole.Set("whole_period", true);
  events.Set("daily_buy", List{whole});
  files.Override("/server/events.json", host.world.services.codecs.WriteJson(events));
  Login(PastGuideSave(R"({"base": {"recharge": 1000}})"));
  Wait({.seconds = 2});
  const auto shown = [&](std::string_view name, int id) {
    const auto status =
        activity().CheckEventStatus(*core().Get<core::Activity>().GetEventType(name), name, id, game().Now());
    return status && status->shown;
  };
  EXPECT_TRUE(shown("special_event", 1));
  EXPECT_TRUE(shown("special_event", 2));
  EXPECT_FALSE(shown("special_event", 3));
  EXPECT_TRUE(shown("daily_buy", 1)) << "whole period";
  EXPECT_FALSE(shown("money3_buy", 1)) << "not its whole period";
  EXPECT_FALSE(shown("time_limited_buy", 1)) << "not its whole period";
  EXPECT_FALSE(shown("series_recharge", 1)) << "not a kind of the starter edition";
  EXPECT_FALSE(shown("jigsaw", 1)) << "not a kind of the starter edition";
  for (const std::string_view kind : {"fund", "announcement", "daily_active", "recharge_reward_special"}) {
    EXPECT_TRUE(shown(kind, 1)) << kind << " is a kind of the starter edition";
  }
  for (const std::string_view kind : {"boutique", "discount_buy", "recharge_reward", "daily_exchange"}) {
    EXPECT_FALSE(shown(kind, 1)) << kind << " is not a kind of the starter edition";
  }
  const int welfare = *core().Get<core::Activity>().GetEventType("vip_welfare");
  EXPECT_EQ(activity().CheckEventStatus(welfare, "vip_welfare", 1, game().Now())->hint, 0);
}

TEST_F(EventJourney, ViewedEventsAreRememberedAcrossLogins) {
  Enter();
  const auto type = core().Get<core::Activity>().GetEventType("special_event");
  ASSERT_TRUE(type);
  EXPECT_TRUE(activity().IsNewActivity(*type, 1));
  activity().SaveViewedActivityTable(*type, 1);
  Relogin();
  Wait({.seconds = 2});
  EXPECT_FALSE(activity().IsNewActivity(*type, 1));
  EXPECT_TRUE(activity().IsNewActivity(*type, 2));
}

TEST_F(EventJourney, DatesAreShownWithoutLeadingZeros) {
  Enter();
  const auto date = activity().EscapeDateTime("2026-02-01");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->first, "2月1日");
  const CalendarTime today = Time::BuildTime(core().calendar, game().Now());
  EXPECT_EQ(activity().EscapeDesc("从${TODAY}到2026-02-01，${TODAY}"),
            Text("从", today.nMon, "月", today.nDay, "日到2026-02-01，", today.nMon, "月", today.nDay, "日"));
  EXPECT_FALSE(activity().EscapeDateTime("someday"));
}

TEST_F(EventJourney, TheHubOpensByItselfOnceAnHour) {
  Enter();
  ASSERT_FALSE(game().Get<Client>().ReadSave(Text(ACCOUNT, "/notice_time")).IsNull())
      << core().Get<core::Me>().GetGuideInfo();
  ui().CloseWindow(UI_ACTIVITY);
  Relogin({.minutes = 30});
  Wait({.seconds = 2});
  ui().ShowMainUi();
  Settle();
  const Value saved = game().Get<Client>().ReadSave(Text(ACCOUNT, "/notice_time"));
  const TimeStamp first = Decode<TimeStamp>(saved);
  Relogin({.minutes = 40});
  Wait({.seconds = 2});
  ui().ShowMainUi();
  Settle();
  EXPECT_GT(
      Time::CalcTimeStampDiff(Decode<TimeStamp>(game().Get<Client>().ReadSave(Text(ACCOUNT, "/notice_time"))), first),
      3600);
}

// An hour to the millisecond after the last automatic opening is still too soon; a second more is not.
TEST_F(EventJourney, TheHubWaitsAWholeHourAfterItsLastOpening) {
  Enter();
  ui().CloseWindow(UI_ACTIVITY);
  Relogin({.minutes = 30});
  Wait({.seconds = 2});
  ASSERT_FALSE(IsOpen(UI_ACTIVITY));
  const std::string key = Text(ACCOUNT, "/notice_time");
  for (const auto& [since, opens] : {std::pair{3600.0, false}, std::pair{3601.0, true}}) {
    SCOPED_TRACE(since);
    game().Get<Client>().WriteSave(key, Encode(Time::AddTime(game().Now(), {.seconds = -since})));
    ui().ShowMainUi();
    Settle();
    EXPECT_EQ(IsOpen(UI_ACTIVITY), opens);
  }
}
}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class EventAnswers : public Journey {
 protected:
  void SetUp() override {
    Login(PastGuideSave());
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
  }
};

TEST_F(EventAnswers, EachGiftCodeResultHasItsText) {
  const std::pair<core::PresentCodeResult, std::string> cases[] = {
      {core::PRESENT_EXCAHNGE_SUCCESS, "恭喜您兑换成功，请到邮箱内收取奖励！"},
      {core::PRESENT_EXCAHNGE_CODE_NOT_FOUND, "兑换失败，您输入的兑换码错误，请重新输入！"},
      {core::PRESENT_EXCAHNGE_INVALID_CODE, "兑换失败，您输入的兑换码已经使用过，请重新输入！"},
      {core::PRESENT_EXCHANGE_EXCEED_LIMIT, "兑换失败，您输入的兑换码已经超过使用次数，请重新输入！"},
      {core::PRESENT_EXCHANGE_SERVER_ERROR, "兑换失败，请确认兑换码后重新输入！"},
      {static_cast<core::PresentCodeResult>(17), "系统异常，请稍候再试！错误码：17。"},
  };
  for (const auto& [result, text] : cases) {
    Receive(core::message::PRESENT_CODE, result);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "兑换码") << result;
    EXPECT_EQ(BoxText(), text) << result;
    Tap("确定");
  }
}

TEST_F(EventAnswers, ADiscountReadsInTenths) {
  for (const auto& [discount, shown] : {std::pair{0.8, "8"}, std::pair{0.85, "85"}}) {
    Receive(core::message::GET_DISCOUNT_BUY, {.id = 1, .discount = discount});
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "专属折扣");
    EXPECT_EQ(BoxText(), Text("恭喜你获得", shown, "折的专属折扣"));
    Tap("确定");
  }
}

// What the rules refuse is not sent: the draws and the jigsaw's requests say so, the shops' requests say nothing.
TEST_F(EventAnswers, ARefusedRequestSendsNothingAndTheDrawsAndTheJigsawSaySo) {
  Activity& activity = game().Get<Activity>();
  const std::pair<std::function<bool()>, bool> cases[] = {
      {[&] { return activity.CircleDraw({.draw_id = 9999}); }, true},
      {[&] { return activity.Jigsaw({.id = 9999}); }, true},
      {[&] { return activity.UpdatePuzzle(9999, 1, 1); }, true},
      {[&] { return activity.JigsawTableChange({.id = 9999}); }, true},
      {[&] { return activity.CostLucky({.draw_id = 9999, .event_id = 9999, .count = 1}); }, true},
      {[&] { return activity.GetDiscountBuy(9999); }, false},
      {[&] { return activity.RandomBuy(9999, 1); }, false},
      {[&] { return activity.RefreshBoutiqueItem(); }, false},
      {[&] { return activity.ExchangePresent(""); }, false},
  };
  int index = 0;
  for (const auto& [request, says] : cases) {
    EXPECT_FALSE(request()) << index;
    EXPECT_FALSE(IsOpen(UI_WAITING)) << index;
    EXPECT_EQ(BoxText(), says ? "操作失败，请重试！" : "") << index;
    if (says) {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示") << index;
      CloseBox();
    }
    ++index;
  }
  for (const char* action : {"circle_draw", "jigsaw", "jigsaw_update_puzzle", "jigsaw_table_change", "cost_lucky",
                             "get_discount_buy", "random_buy", "refresh_boutique_item", "present_code"}) {
    EXPECT_TRUE(Sent(action).empty()) << action;
  }
}

// A draw, a box or a discount asked of the server covers the screen with the wait until its answer comes.
TEST_F(EventAnswers, AnAcceptedRequestWaitsForItsAnswer) {
  Activity& activity = game().Get<Activity>();
  ASSERT_TRUE(core().Get<core::Activity>().GetEventSetting("random_buy", 1));
  ASSERT_TRUE(core().Get<core::Activity>().GetEventSetting("discount_buy", 907001));
  const std::pair<std::string_view, std::function<bool()>> cases[] = {
      {"lucky_cat", [&] { return activity.LuckyCat({}); }},
      {"random_buy", [&] { return activity.RandomBuy(1, 1); }},
      {"get_discount_buy", [&] { return activity.GetDiscountBuy(907001); }},
  };
  for (const auto& [action, request] : cases) {
    host.link.lag = 2;
    ASSERT_TRUE(request()) << action;
    Settle();
    EXPECT_TRUE(IsOpen(UI_WAITING)) << action;
    host.link.lag = 0;
    Wait({.seconds = 3});
    EXPECT_FALSE(IsOpen(UI_WAITING)) << action;
    EXPECT_EQ(Sent(action).size(), 1u) << action;
    ui().CloseOtherWindow();
    Settle();
  }
}

// A renewal of the boutique that the server could not make says so.
TEST_F(EventAnswers, TheBoutiquesRenewalSaysWhetherItWorked) {
  Receive(core::message::REFRESH_BOUTIQUE_ITEM, std::nullopt);
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "精品商店");
  EXPECT_EQ(CloseBox(), "刷新失败！");
  EXPECT_FALSE(game().Get<Activity>().GetBoutiqueInfo());
}

TEST_F(EventAnswers, TheVipPacksListTheirLevelsInOrder) {
  const std::vector<VipAct> packs = game().Get<Activity>().GetVipActList();
  ASSERT_FALSE(packs.empty());
  EXPECT_TRUE(std::ranges::is_sorted(packs, {}, &VipAct::nVipLevel));
  EXPECT_FALSE(game().Get<Activity>().GetVipRightsDesc().empty());
}

}  // namespace
}  // namespace perlan::client
