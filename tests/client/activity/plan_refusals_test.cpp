// The refusals that a plan's own callbacks give before the rule, for a row or a claim that the page itself would not
// have offered: each says why, in a notice of its own, and sends nothing.
#include <memory>

#include "client/activity/plans.h"
#include "core/activity/activity.h"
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
  const std::map<int, core::SeriesRechargeSetting>* days = core().activity.GetSeriesRechargeSetting(1);
  ASSERT_TRUE(days && days->contains(1) && days->contains(2));
  const core::SeriesRechargeSetting first = days->at(1), second = days->at(2);

  EXPECT_FALSE(claims.fnCallback(second));
  EXPECT_EQ(Told(), "提示: 无法领取非对应的天数的奖励！");
  EXPECT_FALSE(claims.fnCallback(first));
  EXPECT_EQ(Told(), "提示: 充值不足！");
  EXPECT_TRUE(Sent("event_action").empty());

  const TimeStamp now = game().Now();
  OnBoth([&](core::Core& side) { side.money_history.UpdateRechargeStatus(3, 1, now); });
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

}  // namespace
}  // namespace perlan::client
