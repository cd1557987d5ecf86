// What a plan's own pages say, and the refusals that its callbacks give before the rule, for a row or a claim that the
// page itself would not have offered: each says why, in a notice of its own, and sends nothing.
#include <memory>

#include "client/activity/plans.h"
#include "client/reward/windows.h"
#include "core/activity/activity.h"
#include "core/activity/constants.h"
#include "core/money_history/money_history.h"
#include "event_pages.h"

namespace perlan::client {
namespace {

// The hub that a plan's callbacks hold: it only counts what they ask of it.
class CountingHub : public EventHub, public std::enable_shared_from_this<CountingHub> {
 public:
  void RefreshHub() override { ++refreshed; }
  void RefreshHints() override { ++hinted; }
  void ReloadEvent() override {}
  void CloseHub() override {}
  void ShowVipTab() override {}
  std::shared_ptr<EventHub> Self() override { return shared_from_this(); }

  int refreshed = 0;
  int hinted = 0;
};

class PlanRefusals : public EventPages {
 protected:
  std::shared_ptr<CountingHub> hub = std::make_shared<CountingHub>();
  std::unique_ptr<EventPlans> plans;  // which the callbacks hold

  std::vector<EventPage> Pages(EventPlans::Plan plan, std::string_view type) {
    plans = std::make_unique<EventPlans>(game(), *hub);
    const std::shared_ptr<EventEntry> entry = Entry(type, {});
    return (*plans.*plan)(*entry, Event(type));
  }
  // The notice that a refusal opened, title and text, and closed.
  std::string Told() {
    if (!IsOpen(UI_MSGBOX)) return "";
    const std::string title = TextOf(UI_MSGBOX, "TxtTitle");
    return Text(title, ": ", CloseBox());
  }
};

// Day one is due: another day is refused for not being it, day one for want of its sixty diamonds, and once taken
// for having been taken.
TEST_F(PlanRefusals, AConsecutiveRechargeTakesOnlyTheDueDayOnceItsRechargeIsMade) {
  Enter();
  const std::vector<EventPage> pages = Pages(&EventPlans::MakeSeriesRechargePages, "series_recharge");
  ASSERT_EQ(Count(pages), 3);
  const auto& claims = std::get<ClaimListPage>(pages[2]);
  const std::map<int, core::SeriesRechargeSetting>* days = core().Get<core::Activity>().GetSeriesRechargeSetting(1);
  ASSERT_TRUE(days && days->contains(1) && days->contains(2));
  const core::SeriesRechargeSetting first = days->at(1), second = days->at(2);

  EXPECT_FALSE(claims.fnCallback(second));
  EXPECT_EQ(Told(), "提示: 无法领取非对应的天数的奖励！");
  EXPECT_FALSE(claims.fnCallback(first));
  EXPECT_EQ(Told(), "提示: 充值不足！");
  EXPECT_TRUE(Sent("event_action").empty());

  const TimeStamp now = game().Now();
  OnBoth([&](core::Core& side) { side.Get<core::MoneyHistory>().UpdateRechargeStatus(3, 1, now); });
  EXPECT_TRUE(claims.fnCallback(first));
  EXPECT_EQ(Told(), "");
  EXPECT_EQ(Count(Sent("event_action")), 1);
  EXPECT_FALSE(claims.fnCallback(first));
  EXPECT_EQ(Told(), "提示: 奖励已经领取！");
  EXPECT_FALSE(claims.fnCallback(second));
  EXPECT_EQ(Told(), "提示: 无法领取非对应的天数的奖励！") << "tomorrow's day is not due today";
  EXPECT_EQ(Count(Sent("event_action")), 1);
}

// The full package's reward: taken once, it is refused as taken even in the starter edition; not taken, the starter
// edition is told to install the full package first.
// The gift of the day is taken in its order, once: a later one is refused for its condition, today's once taken for
// the day, and the next day yesterday's for having been taken.
TEST_F(PlanRefusals, ALoginGiftIsTakenInItsOrderOnceADay) {
  Enter();
  const std::vector<EventPage> pages = Pages(&EventPlans::MakeLoginEventPages, "login_event");
  const auto list =
      std::ranges::find_if(pages, [](const EventPage& page) { return std::holds_alternative<ProgressPage>(page); });
  ASSERT_NE(list, pages.end());
  const ProgressPage& gifts = std::get<ProgressPage>(*list);
  ASSERT_GE(Count(gifts.tbReward), 2);
  const ProgressReward first = gifts.tbReward[0], second = gifts.tbReward[1];
  ASSERT_EQ(first.order, 1);
  ASSERT_EQ(second.order, 2);

  gifts.fnCallback(second);
  EXPECT_EQ(Told(), "提示: 未满足领取此奖励的条件！");
  EXPECT_TRUE(Sent("event_action").empty());
  gifts.fnCallback(first);
  EXPECT_EQ(Told(), "");
  EXPECT_EQ(Count(Sent("event_action")), 1);
  ui().CloseWindow(UI_RECVREWARD);
  gifts.fnCallback(first);
  EXPECT_EQ(Told(), "提示: 今天的奖励已领取，明天再来吧！");

  Wait({.days = 1});
  gifts.fnCallback(first);
  EXPECT_EQ(Told(), "提示: 此奖励已领取，无法重复领取！");
  EXPECT_EQ(Count(Sent("event_action")), 1);
}

// The daily gift of thirty points is taken with its cash shown, and the hub told; the gift of sixty is refused by the
// rule, and nothing shows.
TEST_F(PlanRefusals, ADailyActivityGiftIsTakenOnlyWithItsPoints) {
  Enter(PastGuideSave(R"({"activity": {"daily_active": {"time": {"week": 2922, "msec": 262800000},
      "list": [{"id": 9, "count": 3}], "reward": []}}})"));
  ASSERT_EQ(core().Get<core::Me>().CountDailyActiveTotalPoint(game().Now()), 30);
  plans = std::make_unique<EventPlans>(game(), *hub);
  // The list is of the daily rewards' settings, not of an event's.
  const ProgressPage gifts = std::get<ProgressPage>(
      plans->MakeDailyActivePages(EventEntry{.nTypeName = "daily_active"}, core::EventSetting{}).at(0));
  ASSERT_GE(Count(gifts.tbReward), 2);
  const Number cash = Cash();
  gifts.fnCallback(gifts.tbReward[1]);
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "sixty points are not reached";
  EXPECT_EQ(hub->refreshed, 0);
  gifts.fnCallback(gifts.tbReward[0]);
  Settle();
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(Screen(), HasSubstr("500"));
  EXPECT_EQ(Cash(), cash + 500);
  EXPECT_EQ(hub->refreshed, 1);
  EXPECT_EQ(Sent("get_daily_active_reward"), List{Value(1)});
}

TEST_F(PlanRefusals, TheFullPackageRewardIsRefusedTakenAndThenToTheStarterEdition) {
  Enter(PastGuideSave(R"({"base": {"level": 15}})"));
  const auto claim = std::get<FullPackagePage>(Pages(&EventPlans::MakeStarterRewardPages, "special_event").at(0));
  const StarterClaim first = claim.fnCallback();
  EXPECT_TRUE(first.accepted);
  EXPECT_EQ(Told(), "");
  EXPECT_EQ(hub->hinted, 1);
  EXPECT_EQ(Count(Sent("get_starter_reward")), 1);

  for (const bool starter : {false, true}) {
    SCOPED_TRACE(starter);
    host.app.data.bStarterEdition = starter;
    const StarterClaim again = claim.fnCallback();
    EXPECT_FALSE(again.accepted);
    EXPECT_FALSE(again.told);
    EXPECT_EQ(Told(), "提示: 您已经领过此奖励，请不要重复领取！");
  }
  EXPECT_EQ(Count(Sent("get_starter_reward")), 1);
  EXPECT_EQ(hub->hinted, 1);
}

TEST_F(PlanRefusals, TheStarterEditionIsToldToInstallTheFullPackageFirst) {
  host.app.data.bStarterEdition = true;
  Enter(PastGuideSave(R"({"base": {"level": 15}})"));
  const auto claim = std::get<FullPackagePage>(Pages(&EventPlans::MakeStarterRewardPages, "special_event").at(0));
  const StarterClaim refused = claim.fnCallback();
  EXPECT_FALSE(refused.accepted);
  EXPECT_FALSE(refused.told);
  EXPECT_EQ(Told(), "提示: 请先安装完整包再来领奖！");
  EXPECT_TRUE(Sent("get_starter_reward").empty());
}

// A share event's strip shows the item that its terms give, before any amount.
TEST_F(PlanRefusals, AShareEventsStripShowsItsItemBeforeItsAmounts) {
  ChangeEvents({{R"("reward_money1": 500,)", R"("item_id": 301, "item_count": 2, "reward_money1": 500,)"}});
  Enter();
  const auto item = std::get<TextPage>(Pages(&EventPlans::MakeShareEventPages, "share_event").at(0));
  EXPECT_EQ(item.sBtnBack, "去分享");
  EXPECT_TRUE(item.bShowReward);
  EXPECT_EQ(item.tbReward.item_id, 301);
  EXPECT_EQ(item.tbReward.item_count, 2);
  EXPECT_EQ(item.tbReward.money1, 0);
  EXPECT_EQ(item.tbReward.money2, 0);
  EXPECT_TRUE(item.bBtnEnable);
  Logout();

  // Shared within the event's period, the button says so and is off.
  Enter(PastGuideSave(R"({"activity": {"share_event": {"time": {"week": 2922, "msec": 266000000}}}})"));
  const auto shared = std::get<TextPage>(Pages(&EventPlans::MakeShareEventPages, "share_event").at(0));
  EXPECT_EQ(shared.sBtnBack, "已分享");
  EXPECT_FALSE(shared.bBtnEnable);
}

// The chance-up banner counts down the most draws that one of its seven slots asks for, each slot with a costume of
// its own, less the draws made since the event began, never below none.
TEST_F(PlanRefusals, TheChanceUpBannerCountsTheDrawsLeftToItsLongestSlot) {
  constexpr std::string_view SLOT = R"("costume1_id": 191011, "lottery_times1": 10)";
  constexpr std::string_view BEGIN = R"("星愿概率提升", "icon": "icon_lottery", "begin_date": "2025-01-01")";
  const struct {
    std::string_view from, to;
    int drawn;  // since the record's day, 2026-01-04; -1 for none
    int left;
  } cases[] = {
      {SLOT, SLOT, -1, 10},
      {SLOT,
       R"("costume1_id": 191011, "lottery_times1": 10, "costume2_id": 191012, "lottery_times2": 15, )"
       R"("lottery_times3": 30, "costume7_id": 191013, "lottery_times7": 20, "costume8_id": 191014, "lottery_times8": 40)",
       -1, 20},
      {SLOT, SLOT, 4, 6},
      {SLOT, SLOT, 10, 0},
      {SLOT, SLOT, 12, 0},
      {BEGIN, R"("星愿概率提升", "icon": "icon_lottery", "begin_date": "2026-01-04")", 4, 6},
      {BEGIN, R"("星愿概率提升", "icon": "icon_lottery", "begin_date": "2026-01-05")", 4, 10},
  };
  const std::string events = files.GetSetting("/server/events.json").value_or("");
  for (const auto& row : cases) {
    SCOPED_TRACE(Text(row.to, " ", row.drawn));
    ChangeEvents({{row.from, row.to}});
    Enter(row.drawn < 0 ? PastGuideSave()
                        : PastGuideSave(Text(R"({"activity": {"lottery_chance_up": {"count": )", row.drawn,
                                             R"(, "time": {"week": 2922, "msec": 180000000}}}})")));
    const auto banner =
        std::get<BannerPage>(Pages(&EventPlans::MakeLotteryChanceUpEventPages, "lottery_chance_up").at(0));
    EXPECT_EQ(banner.nLotteryCount, row.left);
    Logout();
    files.Override("/server/events.json", events);
  }
}

// The special events' own words: the first recharge's offer, the monthly cards' rules and the lottery ladder's.
TEST_F(PlanRefusals, TheSpecialEventsCarryTheirOwnWords) {
  Enter();
  const auto special = [&](int id) {
    plans = std::make_unique<EventPlans>(game(), *hub);
    const std::shared_ptr<EventEntry> entry = Entry("special_event", {}, id);
    return plans->MakeSpecialEventPages(*entry, Event("special_event", id));
  };
  const std::vector<EventPage> first = special(core::SPECIAL_EVENT_FIRST_RECHARGE);
  ASSERT_FALSE(first.empty());
  const auto& offer = std::get<PicturePage>(first[0]);
  EXPECT_EQ(offer.sTime, "游戏运营期间");
  EXPECT_EQ(offer.sContent,
            "想穿上岚姐同款礼服受到众人的膜拜么？想身披‘跃动的红’展现东方女性独有的柔美么？\n"
            "只要成功充值任意金额即送首冲限定服装——跃动的红，充值后，活动界面“充值礼包”领取。");
  EXPECT_EQ(offer.sImage, "image/ui/activity/yuedongdehong");

  const std::vector<EventPage> cards = special(core::SPECIAL_EVENT_MONTH_CARD);
  ASSERT_EQ(Count(cards), 2);
  const auto& rules = std::get<RulesPage>(cards[1]);
  EXPECT_EQ(rules.sBanner, "活动规则");
  EXPECT_EQ(rules.sTime, "运营期间");
  EXPECT_EQ(rules.sContent,
            "1.贵宾卡：购买后立即获得300钻石，之后30天内每天可领取60钻石。\n"
            "2.钻石卡：购买后立即获得980钻石，之后30天内每天可领取300钻石。\n"
            "3.每日返还的钻石需在每天08:00后点击活动图标领取。\n"
            "4.重复购买同一种卡只会增加返还天数，累计不超过89天。\n"
            "5.两种卡的奖励可以同时享有。");

  const std::vector<EventPage> ladder = special(core::SPECIAL_EVENT_LOTTERY_RANK);
  ASSERT_FALSE(ladder.empty());
  const auto& text = std::get<TextPage>(ladder.back());
  EXPECT_EQ(text.sContent,
            "活动期间，每次购买星愿都会累计排行积分，活动结束时按积分排名发放奖励。\n"
            "积分相同时，先达到该积分的玩家排名靠前。\n"
            "奖励将在活动结束后通过邮件发放，请注意查收。");
  EXPECT_TRUE(text.bShowRank);
}

// A web lottery without its days runs for the game's whole life: its banner counts no recharge, and its text page
// says so for its time.
TEST_F(PlanRefusals, AWebLotteryWithoutItsDaysRunsWhileTheGameRuns) {
  Enter();
  plans = std::make_unique<EventPlans>(game(), *hub);
  const std::vector<EventPage> pages =
      plans->MakeLotteryWebPagePages(EventEntry{.nTypeName = "lottery_web_page"}, core::EventSetting{});
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_FALSE(std::get<BannerPage>(pages[0]).nRecharge);
  const auto& text = std::get<TextPage>(pages[1]);
  EXPECT_EQ(text.sTime, "游戏运营期间");
  EXPECT_EQ(text.sBtnBack, "去抽奖");
}

}  // namespace
}  // namespace perlan::client
