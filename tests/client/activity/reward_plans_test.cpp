// The plans of the reward-list events, through the hub as a player opens them: the duty lines, the login event's
// refusals, the reward that a collection hands out, and the daily activity's task lines.
#include <algorithm>

#include "client/activity/windows.h"
#include "client/ibshop/windows.h"
#include "client/reward/windows.h"
#include "core/activity/duty.h"
#include "core/me/me.h"
#include "event_pages.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr char DONE[] = "#55AD31";

class RewardPlans : public EventPages {};

// Without a content text the first duty line is "1."; a finished line reads "(完成)", turns green and goes below
// every line still open; a draw line is named after the draw's own family.
TEST_F(RewardPlans, DutyLinesAreNumberedInTheirFinalOrderWithTheFinishedOnesLast) {
  ChangeEvents(
      {{R"("content": "完成下列目标，领取奖励。")", R"("content": "")"}, {R"("duty3_type": 0)", R"("duty3_type": 3)"}});
  Enter();
  Select("新星挑战");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW7)) << Screen();
  EXPECT_THAT(Lines(UI_EVENTVIEW7),
              ElementsAre("1.活动期间内，累计消耗100点体力(0/100)", "2.活动期间内，累计消耗1000现金(0/1000)",
                          "3.活动期间内，累计完成5次金币许愿(0/5)", "4.活动期间内，累计完成3次五星拍摄(0/3)"));
  EXPECT_NE(LineColour(UI_EVENTVIEW7, 0), DONE);

  const TimeStamp now = game().Now();
  // One short of the goal is still open; the goal itself finishes the line.
  OnBoth([&](core::Core& side) { side.me.RecordDuty(now, core::DUTY_CLASS_USE_ENERGY, 99); });
  ui().CloseOtherWindow();
  Select("新星挑战");
  EXPECT_EQ(Lines(UI_EVENTVIEW7).at(0), "1.活动期间内，累计消耗100点体力(99/100)");
  OnBoth([&](core::Core& side) { side.me.RecordDuty(now, core::DUTY_CLASS_USE_ENERGY, 1); });
  ui().CloseOtherWindow();
  Select("新星挑战");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW7)) << Screen();
  EXPECT_THAT(Lines(UI_EVENTVIEW7),
              ElementsAre("1.活动期间内，累计消耗1000现金(0/1000)", "2.活动期间内，累计完成5次金币许愿(0/5)",
                          "3.活动期间内，累计完成3次五星拍摄(0/3)", "4.活动期间内，累计消耗100点体力(完成)"));
  EXPECT_EQ(LineColour(UI_EVENTVIEW7, 3), DONE);
  EXPECT_NE(LineColour(UI_EVENTVIEW7, 0), DONE);
}

// The other kinds of goal, each in its own words: magazines and dates of five stars, the garden's diligence, a draw
// or a lesson without a type of its own, a draw of a type that no draw has, and one named by the draw it belongs to.
TEST_F(RewardPlans, EachKindOfDutyHasItsOwnWords) {
  ChangeEvents({{R"("duty1_class": 1,)", R"("duty1_class": 5,)"},
                {R"("duty2_class": 2,)", R"("duty2_class": 6,)"},
                {R"("duty3_class": 3,)", R"("duty3_class": 7,)"},
                {R"("duty4_class": 4,)", R"("duty4_class": 8,)"},
                {R"("duty4_require": 3,)",
                 R"("duty4_require": 3, "duty5_class": 3, "duty5_require": 2, "duty6_class": 3, "duty6_type": 999,)"
                 R"( "duty6_require": 1, "duty7_class": 3, "duty7_type": 3, "duty7_require": 10,)"}});
  Enter();
  Select("新星挑战");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW7)) << Screen();
  EXPECT_THAT(Lines(UI_EVENTVIEW7),
              ElementsAre("完成下列目标，领取奖励。", "1.活动期间内，累计完成100次五星杂志(0/100)",
                          "2.活动期间内，累计完成1000次五星约会(0/1000)", "3.活动期间内，累计获得5花园辛勤值(0/5)",
                          "4.活动期间内，累计完成3次课程(0/3)", "5.活动期间内，累计完成2次星愿(0/2)",
                          "6.活动期间内，累计完成1次星愿(0/1)", "7.活动期间内，累计完成10次金币许愿(0/10)"));
  ui().CloseOtherWindow();
}

// The frame is held already, so the collection hands out the child's dress, whichever card was pressed.
TEST_F(RewardPlans, ACollectionShowsTheRewardThatTheRuleHandsOut) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1001, "count": 25}, {"id": 1004, "count": 1}]}})"));
  Select("收集幸运星");
  Tap("UI_EVENTVIEW7.BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW6)) << Screen();
  EXPECT_EQ(TextOf(UI_EVENTVIEW6, "ImgItem1"), "image/ui/activity/lucky_star") << "the event's item";
  Tap("GrdDetail/1/8");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "女童小熊T恤") << "the child's dress, by its name";
}

// The task lines: the heading, then each known task by its id, the finished ones after the rest and green; a task
// of an unknown kind has no line. The starter edition leaves out the gift that it isn't offered.
TEST_F(RewardPlans, TheDailyActivityListsItsTasksByIdWithTheFinishedOnesLast) {
  host.app.data.bStarterEdition = true;
  files.AppendTo("/common/activity/daily_active.csv", "21,unknown,未知,1,5\n");
  Enter();
  Select("每日好礼");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW6)) << Screen();
  EXPECT_EQ(Count(At(UI_EVENTVIEW6, "GrdDetail").Cells()), 2) << "活跃大礼 is not for the starter edition";
  Tap("UI_EVENTVIEW6.BtnDetail");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW17)) << Screen();
  const std::vector<std::string> lines = Lines(UI_EVENTVIEW17);
  ASSERT_EQ(Count(lines), 21) << "the heading and twenty tasks";
  EXPECT_EQ(lines[0], "完成下列目标，可获得相对应的活跃值，活跃值达到一定数目可以换取相应的活跃礼包哦~（每日刷新）");
  EXPECT_EQ(lines[1], "1.每日分享1次，可获得10点活跃值(0/1)");
  EXPECT_EQ(lines[2], "2.每日喂养宝宝2次，可获得5点活跃值(0/2)");
  EXPECT_EQ(lines[6], "6.每日完成3次课程，可获得10点活跃值(0/3)");
  EXPECT_EQ(lines[10], "10.每日领取贵宾卡福利，可获得10点活跃值(0/1)");
  EXPECT_EQ(lines[20], "20.每日登录游戏，可获得10点活跃值(完成)") << "logged in today";
  // Each kind of task in its words, with the count before or inside them, or none.
  EXPECT_THAT(
      std::vector(lines.begin() + 1, lines.end() - 1),
      ElementsAre("1.每日分享1次，可获得10点活跃值(0/1)", "2.每日喂养宝宝2次，可获得5点活跃值(0/2)",
                  "3.每日购买体力1次，可获得10点活跃值(0/1)", "4.每日购买现金1次，可获得10点活跃值(0/1)",
                  "5.每日完成学院星访谈1次，可获得5点活跃值(0/1)", "6.每日完成3次课程，可获得10点活跃值(0/3)",
                  "7.每日完成1次一星以上的约会，可获得10点活跃值(0/1)",
                  "8.每日完成3次一星以上的拍摄，可获得20点活跃值(0/3)", "9.每日种花3次，可获得5点活跃值(0/3)",
                  "10.每日领取贵宾卡福利，可获得10点活跃值(0/1)", "11.每日领取钻石卡福利，可获得10点活跃值(0/1)",
                  "12.每日送礼物1次，可获得5点活跃值(0/1)", "13.每日膜拜3次，可获得5点活跃值(0/3)",
                  "14.每日完成1次宝宝课堂，可获得5点活跃值(0/1)", "15.每日与孩子游玩1次迪斯尼，可获得5点活跃值(0/1)",
                  "16.每日喂养宠物1次，可获得5点活跃值(0/1)", "17.每日完成1次花园订单，可获得5点活跃值(0/1)",
                  "18.每日拍摄2次杂志，可获得10点活跃值(0/2)", "19.每日购买2次星愿，可获得10点活跃值(0/2)"));
  EXPECT_EQ(LineColour(UI_EVENTVIEW17, 20), DONE);
  EXPECT_NE(LineColour(UI_EVENTVIEW17, 1), DONE);
}

// The activity gifts are listed by the points that they need, whatever their ids.
TEST_F(RewardPlans, TheDailyActivityGiftsGoByThePointsTheyNeed) {
  files.Override("/common/activity/daily_active_reward.csv",
                 "id,name,desc,need_point,money1,money2,energy,item_id,item_count,no_starter\n"
                 "1,活跃大礼,活跃值达到100,100,,20,,,,\n2,活跃小礼,活跃值达到30,30,500,,,,,\n"
                 "3,活跃好礼,活跃值达到60,60,,,20,,,\n");
  Enter();
  Select("每日好礼");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW6)) << Screen();
  const std::vector<std::string> cells = At(UI_EVENTVIEW6, "GrdDetail").Cells();
  ASSERT_EQ(Count(cells), 3);
  EXPECT_THAT(cells[0], HasSubstr("活跃值达到30"));
  EXPECT_THAT(cells[1], HasSubstr("活跃值达到60"));
  EXPECT_THAT(cells[2], HasSubstr("活跃值达到100"));
}

// The fund's plan refuses before the rule: a claim before investing, below the row's level or a second time, and an
// investment below the fund's VIP level, which offers the mall.
TEST_F(RewardPlans, TheFundRefusesAClaimBeforeInvestingAndAnInvestmentBelowItsVipLevel) {
  Enter(PastGuideSave(R"({"base": {"level": 30}})"));
  Select("成长基金");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW15)) << Screen();
  Tap("TbvRewardList/0/7");
  EXPECT_EQ(CloseBox(), "还没有投资此基金，请先投资！");
  Tap("BtnInvest");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "会员等级达到2级才能投资！是否需要提升会员等级？");
  Tap("去提升");
  EXPECT_TRUE(IsOpen(UI_IBSHOP)) << "the mall's diamond page";
  EXPECT_TRUE(Sent("event_action").empty());
}

TEST_F(RewardPlans, TheFundRefusesAClaimBelowItsLevelOrTakenAlready) {
  Enter(PastGuideSave(R"({"base": {"recharge": 300, "level": 30}})"));
  Select("成长基金");
  Tap("BtnInvest");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "投资成功！");
  Tap("TbvRewardList/2/7");
  EXPECT_EQ(CloseBox(), "等级不足，请先提升等级！");
  Tap("TbvRewardList/0/7");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  Tap("BtnOk");
  Tap("TbvRewardList/0/7");
  EXPECT_EQ(CloseBox(), "该奖励已经领取，请不要重复领取！");
  EXPECT_EQ(Count(Sent("event_action")), 2) << "the investment and one claim";
}

// An exchange for collected stars tells the hub at once: its count of what is left to claim loses the exchange.
TEST_F(RewardPlans, ACollectionExchangedCountsNoMoreInTheHub) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1001, "count": 12}]}})"));
  Select("收集幸运星");
  const auto unread = [this] {
    return At(UI_ACTIVITY, "TxtExActivityUnread").IsVisible() ? std::stoi(TextOf(UI_ACTIVITY, "TxtExActivityUnread"))
                                                              : 0;
  };
  const int before = unread();
  ASSERT_GT(before, 0);
  Tap("BtnAction");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW6)) << Screen();
  Tap("GrdDetail/0/8");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(core().me.GetItemCount(1001), 2);
  EXPECT_EQ(unread(), before - 1);
}

// The investment costs diamonds alone: a player without cash invests all the same.
TEST_F(RewardPlans, TheFundIsInvestedInWithoutCash) {
  Enter(PastGuideSave(R"({"base": {"recharge": 300, "level": 30, "money1": 0}})"));
  Select("成长基金");
  const Number diamonds = Diamonds();
  Tap("BtnInvest");
  EXPECT_EQ(BoxText(), "您确定要花费500钻石投资此基金吗？");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "投资成功！");
  EXPECT_EQ(Diamonds(), diamonds - 500);
  EXPECT_EQ(Count(Sent("event_action")), 1);
}

// A VIP's daily welfare is claimed once from its row: the row then reads taken, and the hub's count loses it.
TEST_F(RewardPlans, AVipsDailyWelfareIsClaimedAndTheHubCountsItNoMore) {
  Enter(PastGuideSave(R"({"base": {"recharge": 1000}})"));
  Select("会员每日福利");
  ASSERT_TRUE(IsOpen(UI_EVENTVIEW19)) << Screen();
  // Each row's condition sits at its foot on the left, in the page's brown.
  const standin::CellLayer line = At(UI_EVENTVIEW19, "GrdContent").Layer(0, 2);
  EXPECT_EQ(line.Words(), "会员等级达到1级，每日可领取！");
  EXPECT_EQ(line.Colour(), "#BE7D17");
  EXPECT_EQ(line.placement.x, 0.1);
  EXPECT_EQ(line.placement.y, 0.85);
  EXPECT_EQ(line.placement.anchorX, 0);
  const int unread = std::stoi(TextOf(UI_ACTIVITY, "TxtExActivityUnread"));
  const Number cash = Cash();
  Tap("GrdContent/0/19");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(Sent("get_vip_welfare"), List{Value(1)});
  EXPECT_EQ(Cash(), cash + 300);
  // Under the reward already.
  EXPECT_EQ(TextOf(UI_ACTIVITY, "TxtExActivityUnread"), Text(unread - 1));
  EXPECT_EQ(At(UI_EVENTVIEW19, "GrdContent").Layer(0, 19).Words(), "已领取");
  ui().CloseWindow(UI_RECVREWARD);
  EXPECT_EQ(TextOf(UI_ACTIVITY, "TxtExActivityUnread"), Text(unread - 1));
  EXPECT_EQ(At(UI_EVENTVIEW19, "GrdContent").Layer(0, 19).Words(), "已领取");
  EXPECT_EQ(At(UI_EVENTVIEW19, "GrdContent").Layer(1, 19).Words(), "领取");
}

}  // namespace
}  // namespace perlan::client
