// The player's records of one day, read on that day, on the day before (a clock set back) and on the day after.
#include "core/activity/record.h"
#include "core/baby/record.h"
#include "core/bestie/constants.h"
#include "core/bestie/record.h"
#include "core/date/record.h"
#include "core/garden/record.h"
#include "core/relation/record.h"
#include "core/task/record.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class DaysTest : public RulesTest {};

// Most records count only on their own day, read before it or after. The garden's orders, the free wheel turns and a
// series of recharges reset only when their record lies on an earlier day, so a clock set back gives no new day.
TEST_F(DaysTest, ARecordOfOneDayCountsOnTheDaysItsRuleSays) {
  Login();
  const struct {
    const char* name;
    std::function<void(Core&)> record;  // what was done at `now`
    std::function<Value(const Core&, TimeStamp)> read;
    Value earlier, today, later;
  } cases[] = {
      {"vip welfare", [&](Core& side) { side.Get<Me>().SetVipWelfareReward(now, 1); },
       [](const Core& side, TimeStamp time) { return Value(side.Get<Me>().IsGetVipWelfare(time, 1)); }, false, true,
       false},
      {"party show mark", [&](Core& side) { side.Get<Me>().SetBeeShow(now, "002002"); },
       [](const Core& side, TimeStamp time) { return Value(side.Get<Me>().GetBeeShow(time, "002002")); }, false, true,
       false},
      {"tree care", [&](Core& side) { side.Get<Me>().BestieCareTreeAddCount(now, BESTIE_TREE_CARE_TYPE_WATER, 1); },
       [](const Core& side, TimeStamp time) {
         return Value(side.Get<Me>().BestieCareTreeLeftCount(time, BESTIE_TREE_CARE_TYPE_WATER).left);
       },
       3, 2, 3},
      {"friend requests",
       [&](Core& side) {
         side.Get<Me>().GetPlayer()->relation->tbAddFriendTime = now;
         side.Get<Me>().GetPlayer()->relation->tbAddFriendRecord = {{"002002", 1}};
       },
       [](const Core& side, TimeStamp time) { return Value(side.Get<Me>().GetAddFriendRecord(time) != nullptr); },
       false, true, false},
      {"date helpers",
       [&](Core& side) {
         side.Get<Me>().GetPlayer()->date->tbDateSeekHelp = {now, 2, {"002002"}};
       },
       [](const Core& side, TimeStamp time) { return Value(side.Get<Me>().GetDateSeekHelpRecord(time).nSeekHelpNum); },
       0, 2, 0},
      {"task prompt", [&](Core& side) { side.Get<Me>().GetPlayer()->task->tbTaskPromptTime = now; },
       [](const Core& side, TimeStamp time) { return Value(side.Get<Me>().CanUseTaskPrompt(time)); }, false, true,
       false},
      {"garden orders",
       [&](Core& side) {
         side.Get<Me>().GetPlayer()->garden->tbGardenInfo.nOrder = 2;
         side.Get<Me>().GetPlayer()->garden->tbGardenInfo.tbFinishOrderTime = now;
       },
       [](const Core& side, TimeStamp time) { return Value(side.Get<Me>().GetGardenOrderCount(time)); }, 2, 2, 0},
      {"daily activity reward", [&](Core& side) { side.Get<Me>().SetDailyActiveReward(now, 1); },
       [](const Core& side, TimeStamp time) { return Value(side.Get<Me>().IsGetDailyActiveReward(time, 1)); }, false,
       true, false},
      {"free wheel turns",
       [&](Core& side) {
         side.Get<Me>().GetPlayer()->activity->tbCircleDraw[1] = {.tbLastSingleTime = now, .nTodayCount = 1};
       },
       [](const Core& side, TimeStamp time) { return Value(side.Get<Me>().GetFreeCircleDrawCount(time, 1)); }, 1, 1, 2},
      {"free lucky draws",
       [&](Core& side) {
         side.Get<Me>().GetPlayer()->activity->tbCostLucky[1] = {.nTodayUseFreeCount = 1, .tbLastUseFreeTime = now};
       },
       [](const Core& side, TimeStamp time) { return Value(side.Get<Me>().GetCostLuckyFreeCount(1, time)); }, 1, 0, 1},
      {"series recharge",
       [&](Core& side) {
         side.Get<Me>().GetPlayer()->activity->tbSeriesRecharge[1] = {now, 1};
       },
       [](const Core& side, TimeStamp time) { return Value(side.Get<Me>().GetSeriesRechargeDay(1, time).day); }, 1, 1,
       2},
  };
  for (const auto& [name, record, read, earlier, today, later] : cases) {
    OnBoth(record);
    EXPECT_EQ(read(core, Time::AddTime(now, {.days = -1})), earlier) << name;
    EXPECT_EQ(read(core, now), today) << name;
    EXPECT_EQ(read(core, Time::AddTime(now, {.days = 1})), later) << name;
  }
}

// A child's feedings of a day count on into the days before it, and not into the next.
TEST_F(DaysTest, AChildsFeedingsCountOnIntoTheDaysBefore) {
  Login(FullSave());
  OnBoth([&](Core& side) {
    side.Get<Me>().GetPlayer()->baby->tbBabyStatus.at(PLAYER_FEMALE).tbFeed = {1, now, 2, now};
  });
  const auto feedings = [&](Time::Span away) {
    const BabyFeed feed = *core.Get<Me>().GetBabyFeedInfo(PLAYER_FEMALE, Time::AddTime(now, away));
    return std::pair(feed.nMoney1Count, feed.nMoney2Count);
  };
  EXPECT_EQ(feedings({.days = -1}), std::pair(1, 2));
  EXPECT_EQ(feedings({}), std::pair(1, 2));
  EXPECT_EQ(feedings({.days = 1}), std::pair(0, 0));
}

}  // namespace
}  // namespace perlan::core
