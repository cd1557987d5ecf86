// Every page plan, on the sample events: the hub opens its entry, each page opens in its view with the event's own
// texts, and the buttons lead where they should, to a page or to the window of a draw, a share or the mall.
#include <algorithm>

#include "client/activity/plans.h"
#include "client/activity/windows.h"
#include "client/ibshop/windows.h"
#include "client/item/exchange_window.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "client/share/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// One tap and what must hold right after it. Steps run in order on the state that the one before
// left, so a tap may name a control that only an earlier step brought up. The window is checked at
// each step, a text only when it isn't empty: {"UI_EVENTVIEW4.BtnItem", UI_IBSHOP, ""} asserts the
// mall and nothing about the screen.
struct Step {
  std::string tap;    // empty: the entry's first page, as the hub opens it
  WindowKey asks;     // open, or asked for though it has no class yet
  std::string shows;  // on the screen afterwards
  std::string also;   // and this too
};

// The type must equal a name that EventPlans::PlanNames() gives, since EveryPlanHasACase matches
// on it; it also begins the test's name. The label is looked for within the hub's rows and the
// first row holding it is taken, so it must be a text that no earlier row contains. Several cases
// may share a type, as the three special events do.
struct PlanCase {
  std::string_view type;
  std::string_view label;
  std::vector<Step> steps;
};

// Defined above Period and CASES because the table copies it while it is itself being initialised;
// within one source file such objects are initialised from top to bottom.
const std::string WHOLE = "1月1日至12月31日";

// Without an argument this gives "活动时间：1月1日至12月31日", the line of an event that runs the whole
// sample year; events with other dates or hours pass their own text.
std::string Period(const std::string& text = WHOLE) { return Text("活动时间：", text); }

// A case's place in this table becomes the number at the end of its test name, so a row put in the
// middle renames the tests after it. A case with only the opening step checks the first page
// alone. A tap names a control by its window, a cell by grid, row and part, or a button by its
// label, as "确定" does.
const PlanCase CASES[] = {
    {"special_event", "首充好礼", {{"", UI_EVENTVIEW4, "游戏运营期间"}, {"UI_EVENTVIEW4.BtnItem", UI_IBSHOP, ""}}},
    {"special_event",
     "月卡福利",
     {{"", UI_EVENTVIEW2, "两项福利可同时享有"}, {"UI_EVENTVIEW2.BtnItem1", UI_IBSHOP, ""}}},
    {"special_event",
     "星愿排行榜",
     {{"", UI_EVENTVIEW1, Period("1月1日至12月24日")},
      {"UI_EVENTVIEW1.BtnRank", UI_EVENTVIEW9, "排行榜"},
      {"UI_EVENTVIEW9.BtnRefresh", UI_MSGBOX, "刷新过于频繁，请稍后再试。"}}},
    {"recharge_reward",
     "充值送礼服",
     {{"", UI_EVENTVIEW5, "再充值300钻石,即可获得"}, {"UI_EVENTVIEW5.BtnItem", UI_IBSHOP, ""}}},
    {"recharge_reward_special", "新人充值礼", {{"", UI_EVENTVIEW5, "去充值"}}},
    {"collect_exchange",
     "收集幸运星",
     {{"", UI_EVENTVIEW7, "去换购"},
      {"UI_EVENTVIEW7.BtnAction", UI_EVENTVIEW6, WHOLE},
      {"UI_EVENTVIEW6.GrdDetail/0/8", UI_MSGBOX, "您收集的材料不足！"}}},
    {"double_accelerate", "周末加速", {{"", UI_EVENTVIEW1, Period("1月1日至12月31日每周周六周日12:00至22:00")}}},
    {"task_event", "宝宝的第一课", {{"", UI_EVENTVIEW1, Period("完成任务前")}}},
    {"announcement", "欢迎来到星城", {{"", UI_EVENTVIEW1, Period()}}},
    {"daily_signin", "每日签到", {{"", UI_EVENTVIEW7, "去签到"}, {"UI_EVENTVIEW7.BtnAction", UI_DAILY_SIGNIN, ""}}},
    {"share_event", "分享有礼", {{"", UI_EVENTVIEW1, "去分享"}, {"UI_EVENTVIEW1.BtnAction", UI_SHARE_EVENT, ""}}},
    {"open_web_page",
     "限时精品",
     {{"", UI_EVENTVIEW8, "查看详情"}, {"UI_EVENTVIEW8.BtnAction", UI_MSGBOX, "会员认证"}}},
    {"lottery_discounts",
     "钻石许愿八折",
     {{"", UI_EVENTVIEW1, Period()}, {"UI_EVENTVIEW1.BtnAction", UI_LUCKYCARD, ""}}},
    {"lottery_chance_up",
     "星愿概率提升",
     {{"", UI_EVENTVIEW8, "去购买"}, {"UI_EVENTVIEW8.BtnAction", UI_LUCKYCARD, ""}}},
    {"time_limited_buy",
     "限时抢购",
     {{"", UI_EVENTVIEW7, "去购买"},
      {"UI_EVENTVIEW7.BtnAction", UI_EVENTVIEW11, "99"},
      {"UI_EVENTVIEW11.GrdGoodsList/0/11", UI_MSGBOX, "是否愿意花费99钻石购买薄荷小礼服？"}}},
    {"time_limited_exchange",
     "奖章兑换",
     {{"", UI_EVENTVIEW1, Period(), "去兑换"},
      {"UI_EVENTVIEW1.BtnAction", UI_EVENTVIEW12, "×0"},
      {"UI_EVENTVIEW12.GrdGoodsList/0/11", UI_MSGBOX, "您的星光奖章不足"}}},
    {"daily_exchange",
     "每日兑换",
     {{"", UI_EVENTVIEW1, Period(), "去兑换"},
      {"UI_EVENTVIEW1.BtnAction", UI_EVENTVIEW12, "每日限兑1个"},
      {"UI_EVENTVIEW12.GrdGoodsList/0/11", UI_MSGBOX, "您的幸运星不足"}}},
    {"cumulative_cost",
     "累计消费",
     {{"", UI_EVENTVIEW7, "去领取"},
      {"UI_EVENTVIEW7.BtnAction", UI_EVENTVIEW6, WHOLE},
      {"UI_EVENTVIEW6.GrdDetail/0/8", UI_MSGBOX, "还未达到领取条件，无法领取。"}}},
    {"daily_cost", "每日消费", {{"", UI_EVENTVIEW7, "去领取"}, {"UI_EVENTVIEW7.BtnAction", UI_EVENTVIEW6, WHOLE}}},
    {"daily_buy",
     "每日特惠",
     {{"", UI_EVENTVIEW1, Period(), "去购买"},
      {"UI_EVENTVIEW1.BtnAction", UI_EVENTVIEW11, "每日限购5个"},
      {"UI_EVENTVIEW11.GrdGoodsList/0/11", UI_ITEM_EXCHANGE, ""}}},
    {"boutique",
     "精品商店",
     {{"", UI_EVENTVIEW14, "下次刷新时间："},
      {"UI_EVENTVIEW14.BtnRefresh", UI_MSGBOX, "确定要花费20钻石刷新精品商店吗？"}}},
    {"fund",
     "成长基金",
     {{"", UI_EVENTVIEW15, "等级需要达到10级"},
      {"UI_EVENTVIEW15.BtnInvest", UI_MSGBOX, "您确定要花费500钻石投资此基金吗？"}}},
    {"time_limited_reward",
     "落樱之约",
     {{"", UI_EVENTVIEW4, Period()}, {"UI_EVENTVIEW4.BtnItem", UI_SCENE_EFFECT, ""}}},
    {"money3_buy",
     "尊享商店",
     {{"", UI_EVENTVIEW7, "去购买"},
      {"UI_EVENTVIEW7.BtnAction", UI_EVENTVIEW11, "限购3个"},
      {"UI_EVENTVIEW11.GrdGoodsList/0/11", UI_MSGBOX, "是否愿意花费200付费钻石购买"}}},
    {"lottery_web_page",
     "充值抽好礼",
     {{"", UI_EVENTVIEW8, "去抽奖", "去充值"}, {"UI_EVENTPAGER.BtnRight", UI_EVENTVIEW1, Period("1月1日至12月24日")}}},
    {"cumulative_lottery", "累计许愿", {{"", UI_EVENTVIEW7, "去领取"}, {"UI_EVENTVIEW7.BtnAction", UI_EVENTVIEW6, ""}}},
    {"duty",
     "新星挑战",
     {{"", UI_EVENTVIEW7, "1.活动期间内，累计消耗100点体力(0/100)"}, {"UI_EVENTVIEW7.BtnAction", UI_EVENTVIEW6, ""}}},
    {"starter_reward", "完整包下载", {{"", UI_EVENTVIEW16, "领奖"}}},
    {"daily_active", "每日好礼", {{"", UI_EVENTVIEW6, "游戏运营期间", "完成每日活跃度任务，换取活跃度大礼"}}},
    {"vip_welfare",
     "会员每日福利",
     {{"", UI_EVENTVIEW19, "会员等级达到1级，每日可领取！"},
      {"UI_EVENTVIEW19.GrdContent/0/19", UI_MSGBOX, "您未达到领取会员礼包条件，请充值提升会员等级领取大礼包！"}}},
    {"circle_draw",
     "幸运转盘",
     {{"", UI_EVENTVIEW7, "去抽奖", "每天可以免费转动两次。"}, {"UI_EVENTVIEW7.BtnAction", UI_CIRCLE_DRAW, ""}}},
    {"jigsaw",
     "海边的午后",
     {{"", UI_EVENTVIEW8, "去拼图"},
      {"UI_EVENTPAGER.BtnRight", UI_EVENTVIEW3, "活动规则"},
      {"UI_EVENTPAGER.BtnLeft", UI_EVENTVIEW8, "去拼图"},
      {"UI_EVENTVIEW8.BtnAction", UI_JIGSAW, "拼图进度:0/12"}}},
    {"garden_star", "花园来客", {{"", UI_EVENTVIEW1, Period()}}},
    {"login_event",
     "登录有礼",
     {{"", UI_EVENTVIEW7, "去领取"},
      {"UI_EVENTVIEW7.BtnAction", UI_EVENTVIEW6, "第一天登陆领取"},
      {"UI_EVENTVIEW6.GrdDetail/0/8", UI_RECVREWARD, ""}}},
    {"recharge_double", "充值双倍", {{"", UI_EVENTVIEW1, "去充值"}, {"UI_EVENTVIEW1.BtnAction", UI_IBSHOP, ""}}},
    {"recharge_free", "充值免单", {{"", UI_EVENTVIEW1, "去充值"}, {"UI_EVENTVIEW1.BtnAction", UI_IBSHOP, ""}}},
    {"single_recharge_reward",
     "单笔充值礼",
     {{"", UI_EVENTVIEW17, ""}, {"UI_EVENTPAGER.BtnRight", UI_EVENTVIEW17, "ps：充值月卡无法享受该福利。"}}},
    {"discount_buy",
     "专属折扣",
     {{"", UI_EVENTVIEW7, "去购买"}, {"UI_EVENTVIEW7.BtnAction", UI_EVENTVIEW11, "折的专属折扣"}}},
    {"random_buy",
     "神秘礼盒",
     {{"", UI_EVENTVIEW7, "免费领取", "每个礼盒里都藏着惊喜。"},
      {"UI_EVENTVIEW7.BtnAction", UI_EVENTVIEW18, "本次免费"},
      {"确定", UI_EVENTVIEW18, "当前无需消耗钻石"},
      {"UI_EVENTVIEW18.GrdDetail/0/8", UI_RECVREWARD, ""}}},
    {"rare_costume_buy",
     "私人飞机特惠",
     {{"", UI_EVENTVIEW7, "去购买"}, {"UI_EVENTVIEW7.BtnAction", UI_EVENTVIEW11, "您还未获得"}}},
    {"cost_lucky",
     "充值抽奖",
     {{"", UI_EVENTVIEW7, "去抽奖", "每充值60钻石获得一次抽奖机会，每天还有一次免费机会。"},
      {"UI_EVENTVIEW7.BtnAction", UI_COST_LUCKY, ""}}},
    {"series_recharge",
     "连续充值",
     {{"", UI_EVENTVIEW8, "去领奖"},
      {"UI_EVENTVIEW8.BtnAction", UI_EVENTVIEW19, "累计第1天充值60钻石可获得（0/60）"},
      {"UI_EVENTVIEW19.GrdContent/0/19", UI_IBSHOP, ""}}},
    // The text page's button leads to the days as well, not to the next page.
    {"series_recharge",
     "连续充值",
     {{"", UI_EVENTVIEW8, "去领奖"},
      {"UI_EVENTPAGER.BtnRight", UI_EVENTVIEW1, "去领奖"},
      {"UI_EVENTVIEW1.BtnAction", UI_EVENTVIEW19, "累计第1天充值60钻石可获得（0/60）"}}},
    {"lottery_time_limit",
     "限时许愿池",
     {{"", UI_EVENTVIEW8, "去购买"}, {"UI_EVENTVIEW8.BtnAction", UI_LUCKYCARD, ""}}},
};

class PlanTable : public Journey, public testing::WithParamInterface<PlanCase> {
 protected:
  // Open, or refused for want of a class, which a later feature gives it.
  bool Asked(WindowKey id) const {
    // The second half compares whole lines, so it depends on the exact wording of the warning,
    // with the window's name in front. It searches all the lines that the log holds at that
    // moment, not only those since the last tap.
    return IsOpen(id) || std::ranges::any_of(log.warnings, [&](const std::string& line) {
             return line == Text(id.name, " does not open: it has no class");
           });
  }
};

// Runs one case from a fresh login: it opens the hub, finds the event's row by its label, selects
// it, then walks through the steps, tapping first and checking afterwards.
TEST_P(PlanTable, OpensEachPageWithItsTextsAndItsButtonsLeadOn) {
  const PlanCase& plan = GetParam();
  Login(PastGuideSave());
  // Windows that have come up by the end of these two seconds are closed before the hub opens, so
  // that they don't lie over it when the steps begin to tap.
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Open(UI_ACTIVITY);
  const std::vector<std::string> rows = At(UI_ACTIVITY, "TbvEvent").Cells(true);
  const auto row = std::ranges::find_if(rows, [&](const std::string& cell) { return HasText(cell, plan.label); });
  // This has to stop the test: with no row found, the index below would point past the last row
  // and the steps would run against another event's page.
  ASSERT_NE(row, rows.end()) << plan.label << "\n" << Screen();
  const int index = static_cast<int>(row - rows.begin());
  // The hub shows its first row's entry by itself, so only a later row is tapped; a label found in
  // the third row gives index 2 and the tap "TbvEvent/2/1".
  if (index != 0) Tap(Text("TbvEvent/", index, "/1"));
  for (const Step& step : plan.steps) {
    SCOPED_TRACE(step.tap);
    if (!step.tap.empty()) Tap(step.tap);
    // These checks don't end the test, so one run reports each step that went wrong; the trace
    // above tells which tap a failure belongs to. An opening step has an empty tap, and so an
    // empty trace.
    EXPECT_TRUE(Asked(step.asks)) << step.asks.name << "\n" << Screen();
    if (!step.shows.empty()) EXPECT_THAT(Screen(), HasSubstr(step.shows));
    if (!step.also.empty()) EXPECT_THAT(Screen(), HasSubstr(step.also));
  }
}

// Fails when a plan is added without a case above. It looks one way only: a case whose type is no
// plan's name passes here.
TEST(PlanTableCases, EveryPlanHasACase) {
  for (const std::string_view name : EventPlans::PlanNames()) {
    EXPECT_TRUE(std::ranges::any_of(CASES, [&](const PlanCase& plan) { return plan.type == name; })) << name;
  }
}

// The index keeps the names unique where a type repeats: the first two cases become
// "special_event_0" and "special_event_1". GoogleTest takes only letters, digits and underscores
// in such a name, hence the replaced hyphens.
INSTANTIATE_TEST_SUITE_P(Plans, PlanTable, testing::ValuesIn(CASES), [](const auto& info) {
  std::string name = Text(info.param.type, "_", info.index);
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace perlan::client
