#include "client/activity/windows.h"
#include "client/ibshop/windows.h"
#include "client/login/windows.h"
#include "client/lottery/ui/draw_board.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "core/activity/activity.h"
#include "core/activity/event.h"
#include "core/draw/draw.h"
#include "core/me/me.h"
#include "core/money_history/money_history.h"
#include "core/player/chat_protocol.h"
#include "core/player/mail.h"
#include "support/client/journey.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The lit cells of a plan, in the order they are lit, and when the last one goes out.
std::vector<std::string> Lit(const SpinPlan& plan) {
  std::vector<std::string> lit;
  for (const ActionStep& step : plan.steps) {
    if (step.action == Act::SHOW && step.control.starts_with("ImgShow")) lit.push_back(step.control.substr(7));
  }
  return lit;
}

TEST(SpinPlan, EachStopTakesAtLeastEighteenStepsAndTheLightRestsOnTheLast) {
  EXPECT_EQ(SpinSteps(12, 5, 3), 22) << "10 steps are too few: one round more";
  EXPECT_EQ(SpinSteps(12, 5, 5), 24) << "a stop on the start cell: whole rounds";
  EXPECT_EQ(SpinSteps(14, 2, 1), 27);

  const SpinPlan one = PlanSpins(12, 5, {3});
  EXPECT_EQ(one.endCell, 3);
  const std::vector<std::string> lit = Lit(one);
  ASSERT_THAT(lit, SizeIs(23)) << "22 steps, and the stop shown again at the end";
  EXPECT_EQ(lit.front(), "6");
  EXPECT_EQ(lit.back(), "3");
  const ActionStep& last = one.steps.back();
  EXPECT_EQ(last.control, "ImgShow3");
  EXPECT_EQ(last.action, Act::SHOW) << "the light stays on the last stop";

  // Eighteen steps of 0.03 s growing by 1.01 and 0.01 s take about 2.2 s, and the stop holds 1.5 s with 4 flashes.
  const SpinPlan eighteen = PlanSpins(18, 1, {1});
  const Number end = eighteen.steps.back().delay;
  EXPECT_NEAR(end, 2.20 + 1.5, 0.05);
  // The glitter shows at 0, 2g, 4g and 6g of the last step and hides at g, 3g, 5g and 7g, g being 1.5 / 7 s.
  std::vector<std::pair<Act, Number>> glitter;
  for (const ActionStep& step : eighteen.steps) {
    if (step.control == "ImgReward1") glitter.emplace_back(step.action, step.delay);
  }
  ASSERT_THAT(glitter, SizeIs(8));
  const Number begins = glitter.front().second;
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(glitter[k].first, k % 2 == 0 ? Act::SHOW : Act::HIDE) << k;
    EXPECT_NEAR(glitter[k].second - begins, k * 1.5 / 7, 1e-9) << k;
  }

  const SpinPlan two = PlanSpins(12, 1, {4, 4});
  EXPECT_EQ(two.endCell, 4);
  EXPECT_THAT(Lit(two), SizeIs(27 + 24 + 1)) << "the second spin starts from the first stop";

  const SpinPlan none = PlanSpins(12, 5, {});
  EXPECT_EQ(none.endCell, 5);
  EXPECT_THAT(Lit(none), ElementsAre("5")) << "a result that matches no prize leaves the light where it stood";
}

TEST(DrawBonus, APrizeTurnedIntoAnItemShowsAsThatItem) {
  const std::vector<core::DrawPrize> prizes{
      {.costume_id = 191003},
      {.costume_id = 191003, .exist_item = core::ExistItem{.item = 4, .count = 2}},
      {.item_id = 301, .item_count = 1}};
  const std::vector<BonusEntry> bonus = DrawBonus(prizes);
  ASSERT_THAT(bonus, SizeIs(3));
  EXPECT_EQ(bonus[0].type, BonusType::Costume);
  EXPECT_EQ(bonus[1].type, BonusType::Item);
  EXPECT_EQ(bonus[1].id, 4);
  EXPECT_EQ(bonus[1].count, 2);
  EXPECT_EQ(bonus[2].id, 301);
}

class Draws : public Journey {
 protected:
  void SetUp() override {
    Login(PastGuideSave());
    Wait({.seconds = 2});
  }

  // From the event hub, through the entry's cover page.
  void OpenEvent(std::string_view label) {
    Tap("BtnActivity");
    const std::vector<std::string> rows = At(UI_ACTIVITY, "TbvEvent").Cells(true);
    const auto row =
        std::ranges::find_if(rows, [&](const std::string& cell) { return cell.find(label) != std::string::npos; });
    ASSERT_NE(row, rows.end()) << label;
    Tap(Text("TbvEvent/", row - rows.begin(), "/1"));
    Tap("UI_EVENTVIEW7.BtnAction");
  }

  // Whether a batch sent so far picked the named draw's drop.
  bool Picked(std::string_view draw) const {
    return std::ranges::any_of(server.received, [draw](const ProtocolMessage& message) {
      return message.name == "sync" && std::ranges::any_of(*message.data.AsList(), [draw](const Value& record) {
               return record["name"] == Value("pick_async_drop") && record["data"]["name"] == Value(std::string(draw));
             });
    });
  }

  // The light's run is longer than a tap waits for.
  void Spin(std::string_view button) {
    Tap(button);
    Wait({.seconds = 60});
  }

  void SetDiamonds(Number bound, Number paid) {
    OnBoth([&](core::Core& side) {
      side.Get<core::Me>().CostMoney(0, side.Get<core::Me>().GetBaseAttrib().Diamonds());
      side.Get<core::Me>().AddMoney2(bound);
      side.Get<core::Me>().AddMoney3(paid);
    });
  }
};

TEST_F(Draws, TheWheelDrawsFreeThenForDiamondsAndTenAtOnceWithoutTheRun) {
  OpenEvent("幸运转盘");
  ASSERT_TRUE(IsOpen(UI_CIRCLE_DRAW)) << Screen();
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "TxtTitle"), "幸运转盘");
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "BtnBuyOne"), "免费抽取");
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "TxtItemDesc"), "每日免费抽取2次");
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "TxtMoneyMult"), "180") << "20 × 10 × 0.9";
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "TxtBuyMult"), "买10次");
  // A prize's count stands beside it, on the line of its cell.
  EXPECT_THAT(Screen(), HasSubstr("奖品2 (BtnCell2)   棉布 <item_1_size_1>   TxtCount2 ×3\n"));
  // Fourteen prizes: six along the first row, one on each side and six back along the last.
  EXPECT_NEAR(At(UI_CIRCLE_DRAW, "ImgCell1").GetPosition().x, 0.12208588957055215, 1e-9);
  EXPECT_NEAR(At(UI_CIRCLE_DRAW, "ImgCell6").GetPosition().x, 0.8779141104294479, 1e-9);
  EXPECT_NEAR(At(UI_CIRCLE_DRAW, "ImgCell7").GetPosition().y, 0.5, 1e-9);
  EXPECT_NEAR(At(UI_CIRCLE_DRAW, "ImgCell8").GetPosition().y, 0.176, 1e-9);
  EXPECT_NEAR(At(UI_CIRCLE_DRAW, "ImgCell14").GetPosition().x, 0.12208588957055215, 1e-9);
  // Each cell of the ring, evenly spaced: the rows a fifth of the border apart, the sides half its height.
  const host::Point ring[] = {{0.12208588957055215, 0.824}, {0.2732515337423313, 0.824},  {0.42441717791411049, 0.824},
                              {0.57558282208588962, 0.824}, {0.72674846625766876, 0.824}, {0.8779141104294479, 0.824},
                              {0.8779141104294479, 0.5},    {0.8779141104294479, 0.176},  {0.72674846625766876, 0.176},
                              {0.57558282208588962, 0.176}, {0.42441717791411038, 0.176}, {0.27325153374233124, 0.176},
                              {0.12208588957055215, 0.176}, {0.12208588957055215, 0.5}};
  for (int cell = 1; cell <= 14; ++cell) {
    const host::Point at = At(UI_CIRCLE_DRAW, Text("ImgCell", cell)).GetPosition();
    EXPECT_NEAR(at.x, ring[cell - 1].x, 1e-9) << cell;
    EXPECT_NEAR(at.y, ring[cell - 1].y, 1e-9) << cell;
    EXPECT_TRUE(At(UI_CIRCLE_DRAW, Text("ImgCell", cell)).IsVisible()) << cell;
  }

  const Number diamonds = base().Diamonds();
  host.link.lag = 2;
  Tap("BtnBuyOne");
  EXPECT_TRUE(IsOpen(UI_WAITING)) << "while the draw is out";
  host.link.lag = 0;
  Wait({.seconds = 60});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << "sent without a box, and the light has run: " << Screen();
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_FALSE(IsOpen(UI_WAITING));
  ui().CloseWindow(UI_BONUS);
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "TxtItemDesc"), "每日免费抽取1次");
  Spin("BtnBuyOne");
  ui().CloseWindow(UI_BONUS);
  EXPECT_EQ(base().Diamonds(), diamonds) << "both free";

  // No free draw and no free-draw item: diamonds, after a question.
  ASSERT_EQ(core().Get<core::Me>().GetItemCount(1003), 0);
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "TxtMoneyOne"), "20");
  Tap("BtnBuyOne");
  EXPECT_EQ(BoxText(), "是否愿意花费20钻石购买一次？");
  Spin("确定");
  ASSERT_TRUE(IsOpen(UI_BONUS));
  ui().CloseWindow(UI_BONUS);
  EXPECT_EQ(base().Diamonds(), diamonds - 20);

  // Ten at once, opened directly: the pop-up comes without the run.
  Tap("BtnBuyMult");
  EXPECT_EQ(BoxText(), "是否愿意花费180钻石购买10次？");
  Tap("直接开奖");
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  EXPECT_EQ(base().Diamonds(), diamonds - 200);
  ui().CloseWindow(UI_BONUS);

  // While the light runs the screen can't be closed.
  ui().FindOpenWindow(UI_CIRCLE_DRAW)->ShowReward({{.item_id = 301, .item_count = 1}});
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "奖品正在打包，暂时无法关闭");
  CloseBox();
  EXPECT_TRUE(IsOpen(UI_CIRCLE_DRAW));
  Wait({.seconds = 60});
  ui().CloseWindow(UI_BONUS);
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_CIRCLE_DRAW));
  EXPECT_TRUE(IsOpen(UI_ACTIVITY));
}

TEST_F(Draws, TheWheelRefusesWhatThePlayerCantPayAndAPrizeOpensInDetail) {
  OpenEvent("幸运转盘");
  Spin("BtnBuyOne");
  ui().CloseWindow(UI_BONUS);
  Spin("BtnBuyOne");
  ui().CloseWindow(UI_BONUS);
  SetDiamonds(10, 0);
  Tap("BtnBuyOne");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败") << Screen();
  CloseBox();
  EXPECT_THAT(Sent("circle_draw"), SizeIs(2)) << "nothing more was sent";

  // A prize touched takes the light from the cell where the last run stopped.
  const auto lit = [this] {
    std::vector<int> cells;
    for (int cell = 1; cell <= 14; ++cell)
      if (At(UI_CIRCLE_DRAW, Text("ImgShow", cell)).IsVisible()) cells.push_back(cell);
    return cells;
  };
  ASSERT_THAT(lit(), SizeIs(1));
  const int stop = lit()[0];
  for (const int cell : {stop % 12 + 1, 1}) {
    Tap(Text("BtnCell", cell));
    ASSERT_TRUE(IsOpen(UI_EXHIBITION_DETAIL));
    EXPECT_EQ(lit(), std::vector{cell});
    ui().CloseWindow(UI_EXHIBITION_DETAIL);
  }

  // A prize in a count that no cell shows makes no stop, and the light stays on its cell.
  ui().FindOpenWindow(UI_CIRCLE_DRAW)->ShowReward({{.item_id = 301, .item_count = 7}});
  Wait({.seconds = 60});
  EXPECT_TRUE(At(UI_CIRCLE_DRAW, "ImgShow1").IsVisible()) << Screen();
}

// One wheel ticket held: after the free draws the button still reads free and names the ticket; then the price.
TEST_F(Draws, TheWheelSpendsItsTicketBeforeDiamondsAndItsCellsFollowWhatThePlayerOwns) {
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(1003, 1); });
  OpenEvent("幸运转盘");
  ASSERT_TRUE(IsOpen(UI_CIRCLE_DRAW)) << Screen();
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "TxtCount2"), "×3");
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "TxtCount4"), " ") << "a single piece shows no count";
  EXPECT_FALSE(At(UI_CIRCLE_DRAW, "ImgGet1").IsVisible());
  for (int draw = 0; draw < 2; ++draw) {
    Spin("BtnBuyOne");
    ui().CloseWindow(UI_BONUS);
  }
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "BtnBuyOne"), "免费抽取");
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "TxtItemDesc"), "消耗转盘券");
  EXPECT_TRUE(At(UI_CIRCLE_DRAW, "ImgItemBg").IsVisible());
  EXPECT_FALSE(At(UI_CIRCLE_DRAW, "PnlBuyOne").IsVisible());
  Spin("BtnBuyOne");
  ASSERT_TRUE(IsOpen(UI_BONUS)) << "sent without a box: " << Screen();
  ui().CloseWindow(UI_BONUS);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1003), 0);
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "BtnBuyOne"), " ");
  EXPECT_FALSE(At(UI_CIRCLE_DRAW, "ImgItemBg").IsVisible());
  EXPECT_TRUE(At(UI_CIRCLE_DRAW, "PnlBuyOne").IsVisible());

  // A prize opened in detail takes the light from the cell that had it.
  const int lit = [&] {
    for (int cell = 1; cell <= 14; ++cell) {
      if (At(UI_CIRCLE_DRAW, Text("ImgShow", cell)).IsVisible()) return cell;
    }
    return 0;
  }();
  const int other = lit == 3 ? 5 : 3;
  Tap(Text("BtnCell", other));
  ASSERT_TRUE(IsOpen(UI_EXHIBITION_DETAIL));
  EXPECT_TRUE(At(UI_CIRCLE_DRAW, Text("ImgShow", other)).IsVisible());
  EXPECT_FALSE(At(UI_CIRCLE_DRAW, Text("ImgShow", lit)).IsVisible());
  ui().CloseWindow(UI_EXHIBITION_DETAIL);

  // A costume won marks its cell once the list is up; the cells can't be opened while the light runs.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(191003); });
  ui().FindOpenWindow(UI_CIRCLE_DRAW)->ShowReward({{.costume_id = 191003}});
  Tap("BtnCell5");
  EXPECT_FALSE(IsOpen(UI_EXHIBITION_DETAIL));
  Wait({.seconds = 60});
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_TRUE(At(UI_CIRCLE_DRAW, "ImgGet1").IsVisible());
  ui().CloseWindow(UI_BONUS);

  // Ten at once that the player can't pay is refused before any question.
  SetDiamonds(100, 0);
  const size_t sent = Sent("circle_draw").size();
  Tap("BtnBuyMult");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败") << Screen();
  CloseBox();
  EXPECT_EQ(Sent("circle_draw").size(), sent);
}

// Holding an ordinary item doesn't mark its cell as won: only a costume or a design map is owned.
TEST_F(Draws, TheWheelMarksNoCellForAnItemThePlayerHolds) {
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(301, 2); });
  OpenEvent("幸运转盘");
  ASSERT_TRUE(IsOpen(UI_CIRCLE_DRAW)) << Screen();
  EXPECT_FALSE(At(UI_CIRCLE_DRAW, "ImgGet4").IsVisible());
}

// A wheel priced in paid diamonds only: its questions show both balances, and bound diamonds don't pay it.
TEST_F(Draws, AWheelOfPaidDiamondsAsksWithBothBalancesAndRefusesBoundOnes) {
  core::EventSetting event;
  event.id = 90;
  event.fields = Record{{"draw_id", 2}, {"label", "钻石转盘"}};
  Open(UI_CIRCLE_DRAW, {.tbSetting = event});
  ASSERT_TRUE(IsOpen(UI_CIRCLE_DRAW)) << Screen();
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "TxtMoneyOne"), "15");
  EXPECT_EQ(TextOf(UI_CIRCLE_DRAW, "TxtMoneyMult"), "128") << "15 × 10 × 0.85, rounded up";
  SetDiamonds(40, 200);
  Tap("BtnBuyOne");
  EXPECT_EQ(BoxText(), "是否愿意花费15付费钻石购买一次？(当前拥有200付费钻石和40免费钻石)");
  Tap("取消");
  Tap("BtnBuyMult");
  EXPECT_EQ(BoxText(), "是否愿意花费128付费钻石购买10次？(当前拥有200付费钻石和40免费钻石)");
  Tap("取消");
  EXPECT_THAT(Sent("circle_draw"), testing::IsEmpty());

  SetDiamonds(500, 10);
  Tap("BtnBuyOne");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败") << Screen();
  CloseBox();
  EXPECT_THAT(Sent("circle_draw"), testing::IsEmpty());
}

TEST_F(Draws, TheRechargeLotteryCountsFreeAndEarnedDrawsAndPaysItsAccumulatedRewards) {
  OpenEvent("充值抽奖");
  ASSERT_TRUE(IsOpen(UI_COST_LUCKY)) << Screen();
  EXPECT_EQ(TextOf(UI_COST_LUCKY, "TxtTime"), "活动时间：1月1日至12月31日");
  EXPECT_EQ(TextOf(UI_COST_LUCKY, "TxtCurTimes"), "剩余抽奖机会：1次");
  EXPECT_EQ(TextOf(UI_COST_LUCKY, "TxtNextTime"), "再充值60钻石可获得一次抽奖机会");
  EXPECT_EQ(At(UI_COST_LUCKY, "TbvRewardList").Layer(0, 1).Picture(), "image/ui/common/cell_bg");
  EXPECT_TRUE(At(UI_COST_LUCKY, "BtnBuyOne").IsEnabled());
  EXPECT_FALSE(At(UI_COST_LUCKY, "BtnBuyMult").IsEnabled());
  EXPECT_THAT(At(UI_COST_LUCKY, "TbvRewardList").Cells(true),
              ElementsAre(HasSubstr("0/3"), HasSubstr("0/10"), HasSubstr("0/30")));

  // The cover stands while the draw is out, and its drop is picked with the next batch.
  host.link.lag = 2;
  Tap("BtnBuyOne");
  EXPECT_TRUE(IsOpen(UI_WAITING)) << "while the draw is out";
  host.link.lag = 0;
  Wait({.seconds = 3});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(Picked("cost_lucky"));
  Sync();
  EXPECT_TRUE(Picked("cost_lucky"));
  Wait({.seconds = 60});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  ui().CloseWindow(UI_BONUS);
  EXPECT_FALSE(At(UI_COST_LUCKY, "BtnBuyOne").IsEnabled()) << "the free draw is used";

  // Recharged diamonds earn draws: 660 give eleven, and the line asks for 60 more.
  OnBoth([&](core::Core& side) {
    side.Get<core::Me>().AddMoney3(660);
    side.Get<core::MoneyHistory>().UpdateRechargeStatus(3, 11, game().Now());
  });
  Wait({.seconds = 1});
  EXPECT_EQ(TextOf(UI_COST_LUCKY, "TxtCurTimes"), "剩余抽奖机会：11次");
  EXPECT_EQ(TextOf(UI_COST_LUCKY, "TxtNextTime"), "再充值60钻石可获得一次抽奖机会");
  EXPECT_TRUE(At(UI_COST_LUCKY, "BtnBuyMult").IsEnabled());
  Tap("BtnBuyMult");
  EXPECT_EQ(BoxText(), "您是否愿意消耗10次机会进行10次抽奖");
  Spin("确定");
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  ui().CloseWindow(UI_BONUS);
  EXPECT_EQ(core().Get<core::Me>().GetCostLuckyUseCount(1), 11);

  // Three draws reached and ten: both claimable; a claimed one turns grey and opens the detail.
  const std::vector<std::string> rows = At(UI_COST_LUCKY, "TbvRewardList").Cells(true);
  EXPECT_THAT(rows, ElementsAre(HasSubstr("3/3"), HasSubstr("10/10"), HasSubstr("11/30")));
  const int held = core().Get<core::Me>().GetItemCount(501);
  Tap("TbvRewardList/0/1");
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "裁缝材料包 ×1") << "one of the reward's goods";
  ui().CloseWindow(UI_BONUS);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(501), held + 1);
  EXPECT_EQ(At(UI_COST_LUCKY, "TbvRewardList").Layer(0, 3).Colour(), "#808080") << "redrawn at the claim";
  Tap("TbvRewardList/0/1");
  EXPECT_TRUE(IsOpen(UI_EXHIBITION_DETAIL)) << "claimed once";
  EXPECT_THAT(Sent("get_cost_lucky_acc"), SizeIs(1));
  ui().CloseWindow(UI_EXHIBITION_DETAIL);
  // Claimed in grey, claimable in green, short of its count in red.
  const standin::Control& list = At(UI_COST_LUCKY, "TbvRewardList");
  EXPECT_EQ(list.Layer(0, 3).Colour(), "#808080");
  EXPECT_EQ(list.Layer(1, 3).Colour(), "#7CFC00");
  EXPECT_EQ(list.Layer(2, 3).Colour(), "#F8405F");
  Tap("TbvRewardList/2/1");
  EXPECT_TRUE(IsOpen(UI_EXHIBITION_DETAIL)) << "short of its count";
  ui().CloseWindow(UI_EXHIBITION_DETAIL);
  EXPECT_THAT(Sent("get_cost_lucky_acc"), SizeIs(1));

  // Nine draws left: one at a time only; the tenth opens the multi draw.
  const auto recharge = [&](int bills) {
    OnBoth([&](core::Core& side) {
      side.Get<core::Me>().AddMoney3(60 * bills);
      side.Get<core::MoneyHistory>().UpdateRechargeStatus(3, bills, game().Now());
    });
    Wait({.seconds = 1});
  };
  recharge(8);
  using Runs = std::vector<host::TextRun>;
  EXPECT_EQ(At(UI_COST_LUCKY, "TxtCurTimes").Runs(), (Runs{{"剩余抽奖机会："}, {"9", "#008000"}, {"次"}}));
  EXPECT_EQ(At(UI_COST_LUCKY, "TxtNextTime").Runs(), (Runs{{"再充值"}, {"60", "#FF0000"}, {"钻石可获得一次抽奖机会"}}));
  EXPECT_TRUE(At(UI_COST_LUCKY, "BtnBuyOne").IsEnabled());
  EXPECT_FALSE(At(UI_COST_LUCKY, "BtnBuyMult").IsEnabled());
  recharge(1);
  EXPECT_EQ(At(UI_COST_LUCKY, "TxtCurTimes").Runs(), (Runs{{"剩余抽奖机会："}, {"10", "#008000"}, {"次"}}));
  EXPECT_TRUE(At(UI_COST_LUCKY, "BtnBuyMult").IsEnabled());

  // Thirty draws used reach the last reward exactly: it is claimable.
  Tap("BtnBuyMult");
  Tap("直接开奖");
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  ui().CloseWindow(UI_BONUS);
  recharge(9);
  for (int draw = 0; draw < 9; ++draw) {
    Spin("BtnBuyOne");
    ui().CloseWindow(UI_BONUS);
  }
  ASSERT_EQ(core().Get<core::Me>().GetCostLuckyUseCount(1), 30);
  EXPECT_EQ(list.Layer(2, 3).Words(), "30/30");
  EXPECT_EQ(list.Layer(2, 3).Colour(), "#7CFC00");
}

// A recharge that brings no paid diamonds (a pack of goods) still shows within a frame.
TEST_F(Draws, ARechargeWithoutPaidDiamondsShowsWithinAFrame) {
  OpenEvent("充值抽奖");
  ASSERT_TRUE(IsOpen(UI_COST_LUCKY)) << Screen();
  OnBoth([&](core::Core& side) { side.Get<core::MoneyHistory>().UpdateRechargeStatus(3, 2, game().Now()); });
  Wait({.seconds = 1});
  EXPECT_EQ(TextOf(UI_COST_LUCKY, "TxtCurTimes"), "剩余抽奖机会：3次");
  EXPECT_EQ(TextOf(UI_COST_LUCKY, "TxtNextTime"), "再充值60钻石可获得一次抽奖机会");
}

// The mall, as far as the page it was opened on.
class MallPage final : public Window {
 public:
  using Window::Window;

  void OnOpen(const IbShopArgs& args) { opened.push_back(args.nPage); }

  static inline std::vector<IbShopPage> opened;
};

// A draw asked for beyond the draws left (a click that reaches the greyed button) sends nothing and offers the mall's
// diamond page.
TEST_F(Draws, ARechargeDrawBeyondTheDrawsLeftOffersTheDiamondPage) {
  OpenEvent("充值抽奖");
  ASSERT_TRUE(IsOpen(UI_COST_LUCKY)) << Screen();
  Replace<MallPage>(host, UI_IBSHOP);
  MallPage::opened.clear();
  for (const char* answer : {"不了", "去充值"}) {
    const_cast<standin::Control&>(At(UI_COST_LUCKY, "BtnBuyMult")).Press();
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "次数不足");
    EXPECT_EQ(BoxText(), "您当前可抽奖次数不足，充值钻石可获得次数！");
    EXPECT_EQ(MallPage::opened, std::vector<IbShopPage>{});
    Tap(answer);
  }
  EXPECT_EQ(MallPage::opened, std::vector{IBSHOP_MONEY2}) << "only 去充值 opens the mall";
  EXPECT_THAT(Sent("cost_lucky"), testing::IsEmpty());
}

// The offer of the mall stays open once made: the lottery closed under its box and opened again, "去充值" still leads
// there.
TEST_F(Draws, TheRechargeLotterysOfferOfTheMallOutlivesTheLottery) {
  OpenEvent("充值抽奖");
  ASSERT_TRUE(IsOpen(UI_COST_LUCKY)) << Screen();
  const std::optional<int> type = core().Get<core::Activity>().GetEventType("cost_lucky");
  ASSERT_TRUE(type);
  const core::EventSet& events = core().Get<core::Activity>().GetEventSetting(*type);
  ASSERT_FALSE(events.empty());
  const core::EventSetting event = events.begin()->second;
  Replace<MallPage>(host, UI_IBSHOP);
  MallPage::opened.clear();
  const_cast<standin::Control&>(At(UI_COST_LUCKY, "BtnBuyMult")).Press();
  ASSERT_EQ(BoxText(), "您当前可抽奖次数不足，充值钻石可获得次数！");
  ui().CloseWindow(UI_COST_LUCKY);
  ui().OpenWindow(UI_COST_LUCKY, {.tbSetting = event});
  ui().CloseWindow(UI_COST_LUCKY);
  Tap("去充值");
  EXPECT_EQ(MallPage::opened, std::vector{IBSHOP_MONEY2});
}

// An answer that brings no prize shows none, and the wait ends all the same.
TEST_F(Draws, ARechargeDrawAnswerWithoutAPrizeShowsNone) {
  OpenEvent("充值抽奖");
  ASSERT_TRUE(IsOpen(UI_COST_LUCKY)) << Screen();
  ui().ShowWaiting();
  Receive(core::message::COST_LUCKY, {.draw_id = 1, .draw = core::CostLuckyCounters{}});
  Wait({.seconds = 60});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_BONUS)) << Screen();
  EXPECT_TRUE(IsOpen(UI_COST_LUCKY));
}

// A prize outside the board is listed but makes no stop; a costume won marks its cell once the list is up.
TEST_F(Draws, ARechargePrizeOutsideTheBoardMakesNoStopAndAWonCostumeIsMarked) {
  OpenEvent("充值抽奖");
  ASSERT_TRUE(IsOpen(UI_COST_LUCKY)) << Screen();
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(191005); });
  EXPECT_FALSE(At(UI_COST_LUCKY, "ImgGet1").IsVisible());
  ui().FindOpenWindow(UI_COST_LUCKY)
      ->ShowReward({{.costume_id = 191005}, {.item_id = 301, .item_count = 1, .extra = true}});
  Wait({.seconds = 60});
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  EXPECT_TRUE(At(UI_COST_LUCKY, "ImgGet1").IsVisible());
  EXPECT_TRUE(At(UI_COST_LUCKY, "ImgShow1").IsVisible());
  EXPECT_FALSE(At(UI_COST_LUCKY, "ImgShow4").IsVisible()) << "the prize outside the board lit its twin";
  Tap("BtnContinue");
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "能量饮料 ×1");
}

TEST_F(Draws, TheLuckyCatAsksThenPaysAndRefusesWhenTheDrawsAreUsedUp) {
  Open(UI_LUCKY_CAT);
  ASSERT_TRUE(IsOpen(UI_LUCKY_CAT));
  const core::LuckyCatCount draws = core().Get<core::Me>().GetLuckyCatLeftCount();
  ASSERT_GT(draws.left, 0);
  EXPECT_THAT(TextOf(UI_LUCKY_CAT, "TxtLeftCount"), HasSubstr(Text(draws.left)));
  using Runs = std::vector<host::TextRun>;
  EXPECT_EQ(At(UI_LUCKY_CAT, "TxtLeftCount").Runs(), (Runs{{"您还有"}, {Text(draws.left), "#FF7676"}, {"次招财机会"}}));
  EXPECT_EQ(TextOf(UI_LUCKY_CAT, "TxtReward"), "22-40");
  EXPECT_EQ(TextOf(UI_LUCKY_CAT, "TxtCost"), "20");

  // Short of diamonds: the question comes all the same, and the shortage shows after "确定".
  SetDiamonds(0, 0);
  Tap("BtnCost");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
  CloseBox();
  EXPECT_THAT(Sent("lucky_cat"), SizeIs(0));

  SetDiamonds(100, 100);
  const Number diamonds = base().Diamonds();
  Tap("BtnCost");
  EXPECT_EQ(BoxText(), "你是否确定消耗20钻石进行一次幸运招财？（幸运招财必定获得超值奖励）");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  // The cat's drop is picked with the next batch.
  EXPECT_FALSE(Picked("lucky_cat"));
  Sync();
  EXPECT_TRUE(Picked("lucky_cat"));
  ui().CloseWindow(UI_RECVREWARD);
  EXPECT_GE(base().Diamonds(), diamonds - 20 + 22);
  EXPECT_LE(base().Diamonds(), diamonds - 20 + 40);
  EXPECT_EQ(TextOf(UI_LUCKY_CAT, "TxtCost"), "100") << "the second draw's step";
  EXPECT_EQ(TextOf(UI_LUCKY_CAT, "TxtReward"), "110-180");

  // Every draw of this VIP level used: a higher level gives more.
  ASSERT_EQ(core().Get<core::Me>().GetLuckyCatLeftCount().left, 0);
  EXPECT_EQ(At(UI_LUCKY_CAT, "TxtLeftCount").Runs(), (Runs{{"您还有"}, {"0", "#FF7676"}, {"次招财机会"}}));
  Tap("BtnCost");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "当前次数不足，提升会员等级，可额外获得机会。");
  Tap("去提升");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
}

// The way to a higher VIP level stays open once offered: the cat closed under its box and opened again, "去提升"
// still leads to the mall.
TEST_F(Draws, TheLuckyCatsOfferOfAHigherLevelOutlivesTheCat) {
  const TimeStamp now = game().Now();
  const int left = core().Get<core::Me>().GetLuckyCatLeftCount().left;
  OnBoth([&](core::Core& side) { side.Get<core::Me>().UseLuckyCatCount(left, now); });
  Open(UI_LUCKY_CAT);
  Tap("BtnCost");
  ASSERT_EQ(BoxText(), "当前次数不足，提升会员等级，可额外获得机会。");
  ui().CloseWindow(UI_LUCKY_CAT);
  Open(UI_LUCKY_CAT);
  ui().CloseWindow(UI_LUCKY_CAT);
  Tap("去提升");
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
}

// At the top VIP level no higher level gives more: the last draw is asked as any other, and after it the cat says
// that its draws are used up.
using TopVip = Journey;

TEST_F(TopVip, TheLuckyCatAsksTheLastDrawAndThenSaysTheDrawsAreUsedUp) {
  Login(PastGuideSave(R"({"base": {"recharge": 100000}})"));
  Wait({.seconds = 2});
  ASSERT_EQ(base().nVipLevel, core::PLAYER_VIP_MAX);
  const TimeStamp now = game().Now();
  OnBoth([&](core::Core& side) { side.Get<core::Me>().UseLuckyCatCount(10, now); });
  Open(UI_LUCKY_CAT);
  ASSERT_EQ(core().Get<core::Me>().GetLuckyCatLeftCount().left, 1);
  Tap("BtnCost");
  EXPECT_THAT(BoxText(), testing::StartsWith("你是否确定消耗")) << "one draw left";
  Tap("取消");

  OnBoth([&](core::Core& side) { side.Get<core::Me>().UseLuckyCatCount(1, now); });
  Tap("BtnCost");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "您的招财次数已经用完！");
  CloseBox();
  EXPECT_FALSE(IsOpen(UI_IBSHOP)) << "nothing to go to";
}

// More draws made than the VIP level allows, as when the settings lowered its count: the cat offers none, not fewer.
TEST_F(TopVip, TheLuckyCatOffersNoDrawsWhenMoreWereMadeThanItsLevelAllows) {
  Login(PastGuideSave(R"({"base": {"recharge": 100000}})"));
  Wait({.seconds = 2});
  const int allowed = core().Get<core::Me>().GetLuckyCatLeftCount().left;
  const TimeStamp now = game().Now();
  OnBoth([&](core::Core& side) { side.Get<core::Me>().UseLuckyCatCount(allowed + 2, now); });
  ASSERT_EQ(core().Get<core::Me>().GetLuckyCatLeftCount().left, -2);
  Open(UI_LUCKY_CAT);
  using Runs = std::vector<host::TextRun>;
  EXPECT_EQ(At(UI_LUCKY_CAT, "TxtLeftCount").Runs(), (Runs{{"您还有"}, {"0", "#FF7676"}, {"次招财机会"}}));
}

TEST_F(Draws, AGiftCodeIsCheckedHereAndThenByTheServerOncePerPlayer) {
  // From the menu, through the own profile and its settings.
  Tap("BtnRightMenu");
  Tap("BtnConfiguration");
  Wait({.seconds = 1});
  Tap("BtnSystemSetting");
  Tap("UI_SYSTEMSETTING.BtnPresentCode");
  ASSERT_TRUE(IsOpen(UI_PRESENTCODE)) << Screen();
  const std::pair<const char*, const char*> faults[] = {
      {"", "您输入的兑换码不能为空，请重新输入"},           {"ABC1234", "您输入的兑换码长度不正确，请重新输入"},
      {"ABC-1234", "您输入的兑换码格式不正确，请重新输入"}, {"兑换码", "您输入的兑换码长度不正确，请重新输入"},
      {"兑换12", "您输入的兑换码格式不正确，请重新输入"},
  };
  for (const auto& [code, text] : faults) {
    if (*code) {
      Tap("BtnPresentCode");
      Type(code);
    }
    Tap("BtnOk");
    EXPECT_EQ(BoxText(), text) << code;
    CloseBox();
    EXPECT_EQ(TextOf(UI_PRESENTCODE, "TxtPresentCodeEdit"), "");
  }
  // The refused code went with its text: sending again sends nothing.
  Tap("BtnOk");
  EXPECT_EQ(CloseBox(), "您输入的兑换码不能为空，请重新输入");
  EXPECT_THAT(Sent("present_code"), SizeIs(0));

  Tap("BtnPresentCode");
  Type("WRONG123");
  Tap("BtnOk");
  EXPECT_EQ(BoxText(), "兑换失败，您输入的兑换码错误，请重新输入！");
  CloseBox();
  EXPECT_TRUE(IsOpen(UI_PRESENTCODE)) << "for another try";
  EXPECT_FALSE(IsOpen(UI_WAITING));
  // Every digit is of the form: the server judges this one.
  Tap("BtnPresentCode");
  Type("zzzz9999");
  Tap("BtnOk");
  EXPECT_EQ(CloseBox(), "兑换失败，您输入的兑换码错误，请重新输入！");
  // The first and last letters of both cases and the first digit are of the form too.
  Tap("BtnPresentCode");
  Type("AZaz0AZa");
  Tap("BtnOk");
  EXPECT_EQ(CloseBox(), "兑换失败，您输入的兑换码错误，请重新输入！");
  EXPECT_THAT(Sent("present_code"), SizeIs(3));

  Tap("BtnPresentCode");
  Type("PERLAN88");
  Tap("BtnOk");
  EXPECT_EQ(BoxText(), "恭喜您兑换成功，请到邮箱内收取奖励！");
  CloseBox();
  EXPECT_FALSE(IsOpen(UI_PRESENTCODE));
  // The gift waits in the mailbox, as the box says.
  const std::vector<core::MailRecord> mail = host.lobby().ReadSocial(ACCOUNT).mail;
  const auto gift = std::ranges::find(mail, "兑换码奖励", &core::MailRecord::title);
  ASSERT_NE(gift, mail.end());
  EXPECT_EQ(gift->type, core::MSG_TYPE_SYSTEM_NOTICE);
  ASSERT_TRUE(gift->reward);
  EXPECT_EQ(gift->reward->money2, 88);

  Open(UI_PRESENTCODE);
  Tap("BtnPresentCode");
  Type("PERLAN88");
  Tap("BtnOk");
  EXPECT_EQ(BoxText(), "兑换失败，您输入的兑换码已经使用过，请重新输入！");
  CloseBox();
  // Cancelling closes it and sends nothing more.
  const int sent = Count(Sent("present_code"));
  Tap("BtnCancel");
  EXPECT_FALSE(IsOpen(UI_PRESENTCODE));
  EXPECT_EQ(Count(Sent("present_code")), sent);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

using testing::Contains;

// A wheel of three prizes shows three cells: the others, to the last of the ring, are hidden and put off the board.
class ThreePrizeDraws : public Draws {
 protected:
  void SetUp() override {
    std::string rows =
        "id,pos,chance,item_id,item_count,costume_id,sure_count\n1,1,10,1,3,,\n1,2,10,2,2,,\n1,3,10,4,1,,\n";
    for (int pos = 1; pos <= 14; ++pos) rows += Text("2,", pos, ",10,1,3,,\n");
    files.Override("/common/activity/circle_draw_reward.csv", rows);
    Draws::SetUp();
  }
};

TEST_F(ThreePrizeDraws, TheWheelHidesTheCellsItHasNoPrizeFor) {
  OpenEvent("幸运转盘");
  ASSERT_TRUE(IsOpen(UI_CIRCLE_DRAW)) << Screen();
  for (int cell = 1; cell <= 14; ++cell) {
    SCOPED_TRACE(cell);
    const standin::Control& image = At(UI_CIRCLE_DRAW, Text("ImgCell", cell));
    EXPECT_EQ(image.IsVisible(), cell <= 3);
    // Three cells make a ring of two columns and two rows: two along the first row, the third below the second.
    const host::Point ring[] = {{0.12208588957055215, 0.824}, {0.8779141104294479, 0.824}, {0.8779141104294479, 0.176}};
    if (cell <= 3) {
      EXPECT_NEAR(image.GetPosition().x, ring[cell - 1].x, 1e-9);
      EXPECT_NEAR(image.GetPosition().y, ring[cell - 1].y, 1e-9);
    }
    if (cell > 3) {
      EXPECT_EQ(image.GetPosition().x, -1);
      EXPECT_EQ(image.GetPosition().y, -1);
    }
  }
}

// Up to six prizes the ring runs along the two rows alone; from seven on it takes a cell on each short edge, between
// the rows.
struct Ring {
  int prizes;
  std::vector<host::Point> places;
};

class RingsOfPrizes : public Draws, public testing::WithParamInterface<Ring> {
 protected:
  void SetUp() override {
    std::string rows = "id,pos,chance,item_id,item_count,costume_id,sure_count\n";
    for (int pos = 1; pos <= GetParam().prizes; ++pos) rows += Text("1,", pos, ",10,1,", pos, ",,\n");
    for (int pos = 1; pos <= 14; ++pos) rows += Text("2,", pos, ",10,1,3,,\n");
    files.Override("/common/activity/circle_draw_reward.csv", rows);
    Draws::SetUp();
  }
};

TEST_P(RingsOfPrizes, EachCellHasItsPlaceOnTheRing) {
  OpenEvent("幸运转盘");
  ASSERT_TRUE(IsOpen(UI_CIRCLE_DRAW)) << Screen();
  const std::vector<host::Point>& places = GetParam().places;
  for (int cell = 1; cell <= Count(places); ++cell) {
    SCOPED_TRACE(cell);
    const standin::Control& image = At(UI_CIRCLE_DRAW, Text("ImgCell", cell));
    EXPECT_TRUE(image.IsVisible());
    EXPECT_NEAR(image.GetPosition().x, places[cell - 1].x, 1e-9);
    EXPECT_NEAR(image.GetPosition().y, places[cell - 1].y, 1e-9);
  }
  EXPECT_FALSE(At(UI_CIRCLE_DRAW, Text("ImgCell", Count(places) + 1)).IsVisible());
}

constexpr Number LEFT = 0.12208588957055215, RIGHT = 0.8779141104294479, MIDDLE = (LEFT + RIGHT) / 2;
constexpr Number FIRST = 0.824, LAST = 0.176, BETWEEN = (FIRST + LAST) / 2;
INSTANTIATE_TEST_SUITE_P(
    Draws, RingsOfPrizes,
    testing::Values(Ring{6,
                         {{LEFT, FIRST}, {MIDDLE, FIRST}, {RIGHT, FIRST}, {RIGHT, LAST}, {MIDDLE, LAST}, {LEFT, LAST}}},
                    Ring{7,
                         {{LEFT, FIRST},
                          {MIDDLE, FIRST},
                          {RIGHT, FIRST},
                          {RIGHT, BETWEEN},
                          {RIGHT, LAST},
                          {MIDDLE, LAST},
                          {LEFT, LAST}}}));

// The recharge lottery's second reward is a photo frame: its icon is drawn smaller than the others.
class FramedAccumulatedReward : public Draws {
 protected:
  void SetUp() override {
    files.Override("/common/activity/cost_lucky_acc_reward.csv",
                   "id,index,count,item_id\n1,1,3,501\n1,2,10,909001\n1,3,30,307\n");
    Draws::SetUp();
  }
};

TEST_F(FramedAccumulatedReward, APhotoFrameIconIsScaledDown) {
  OpenEvent("充值抽奖");
  ASSERT_TRUE(IsOpen(UI_COST_LUCKY)) << Screen();
  const standin::Control& list = At(UI_COST_LUCKY, "TbvRewardList");
  const Number scales[] = {1, 0.6, 1};
  for (int row = 0; row < 3; ++row) EXPECT_DOUBLE_EQ(list.Layer(row, 2).placement.scale, scales[row]) << row;
  EXPECT_EQ(list.Layer(1, 2).Picture(), "frame_starlight_size_1") << "the frame's own picture";
}

// Every prize of the recharge lottery comes once only: an item won is marked on its cell as soon as the light stops.
class OnceOnlyRechargePrizes : public Draws {
 protected:
  void SetUp() override {
    std::string rows = "id,pos,chance,item_id,item_count,costume_id,sure_count,no_repeat\n";
    const std::pair<int, int> items[] = {{1, 3}, {2, 2}, {301, 1}, {3, 2},   {602, 1},  {251, 1},
                                         {4, 1}, {1, 6}, {302, 1}, {501, 1}, {1001, 5}, {2, 4}};
    for (int pos = 1; pos <= Count(items); ++pos)
      rows += Text("1,", pos, ",10,", items[pos - 1].first, ",", items[pos - 1].second, ",,,1\n");
    files.Override("/common/activity/cost_lucky_reward.csv", rows);
    Draws::SetUp();
  }
};

TEST_F(OnceOnlyRechargePrizes, AnItemWonOnceOnlyIsMarkedOnItsCell) {
  OpenEvent("充值抽奖");
  ASSERT_TRUE(IsOpen(UI_COST_LUCKY)) << Screen();
  for (int cell = 1; cell <= 12; ++cell) ASSERT_FALSE(At(UI_COST_LUCKY, Text("ImgGet", cell)).IsVisible()) << cell;
  Spin("BtnBuyOne");
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  const auto& won = core().Get<core::Me>().GetCostLuckyInfo(1).tbGetRewardList;
  ASSERT_EQ(won.size(), 1u);
  for (int cell = 1; cell <= 12; ++cell)
    EXPECT_EQ(At(UI_COST_LUCKY, Text("ImgGet", cell)).IsVisible(), won.contains(cell)) << cell;
}

class DrawSettings : public Journey {};

struct BrokenBoard {
  const char* file;
  const char* rows;
  const char* fault;
};

class BrokenBoards : public Journey, public testing::WithParamInterface<BrokenBoard> {};

TEST_P(BrokenBoards, StopTheStart) {
  files.Override(GetParam().file, GetParam().rows);
  Tolerate(GetParam().fault);
  Start();
  EXPECT_THAT(FindFaults(host), Contains(testing::EndsWith(GetParam().fault)));
  EXPECT_FALSE(IsOpen(UI_LOGIN)) << Screen();
  EndsUncompared("nobody logs in");
}

INSTANTIATE_TEST_SUITE_P(
    Lottery, BrokenBoards,
    testing::Values(
        BrokenBoard{"/common/activity/circle_draw_reward.csv",
                    "id,pos,chance,item_id,item_count,costume_id,sure_count\n1,1,10,1,3,,\n1,2,10,2,2,,\n",
                    "抽奖列表必须大于2"},
        BrokenBoard{"/common/activity/circle_draw_reward.csv",
                    "id,pos,chance,item_id,item_count,costume_id,sure_count\n1,1,10,1,3,,\n1,2,10,2,2,,\n1,3,10,,,"
                    "999999,\n",
                    "环形抽奖 不存在ID：999999"},
        BrokenBoard{"/common/activity/cost_lucky_reward.csv",
                    "id,pos,chance,item_id,item_count,costume_id,sure_count,no_repeat\n1,1,10,1,3,,,\n",
                    "抽奖列表必须为12"},
        BrokenBoard{"/common/activity/cost_lucky_reward.csv",
                    "id,pos,chance,item_id,item_count,costume_id,sure_count,no_repeat\n"
                    "1,1,10,,,999999,,\n1,2,10,1,3,,,\n1,3,10,1,3,,,\n1,4,10,1,3,,,\n1,5,10,1,3,,,\n"
                    "1,6,10,1,3,,,\n1,7,10,1,3,,,\n1,8,10,1,3,,,\n1,9,10,1,3,,,\n1,10,10,1,3,,,\n"
                    "1,11,10,1,3,,,\n1,12,10,1,3,,,\n",
                    "充值抽奖 不存在ID：999999"},
        BrokenBoard{"/client/item/astro_desc.csv", "id,desc\n1,热情的白羊座今天运气不错。\n99,无人的星座。\n",
                    "/client/item/astro_desc.csv:3: id: no such sign"}));

TEST_F(DrawSettings, AnEventThatNamesNoLotteryIsNotShown) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  core::EventSetting event = *core().Get<core::Activity>().GetEventSetting("cost_lucky", 1);
  event.fields.Set("set_id", 77);
  Tolerate("没有对应ID为 77 的抽奖配置");
  Open(UI_COST_LUCKY, {.tbSetting = event});
  EXPECT_FALSE(IsOpen(UI_COST_LUCKY));
}

}  // namespace
}  // namespace perlan::client
