#include "client/ibshop/ibshop.h"
#include "client/ibshop/windows.h"
#include "client/reward/windows.h"
#include "core/ibshop/protocol.h"
#include "core/item/protocol.h"
#include "core/me/me.h"
#include "core/scene_effect/scene_effect.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// A player who never recharged: VIP level 0, which allows three purchases of cash or energy a day.
class Recharge : public Journey {
 protected:
  explicit Recharge(std::string platform = "pelio") : Journey({.now = START_TIME, .platform = std::move(platform)}) {}

  void LoginAs(std::string_view oem) {
    host.app.device.sOemString = oem;
    Login(RichSave(R"({"base": {"money2": 500, "money3": 100}})"));
  }

  // Goods 3 pays 60 paid diamonds and 5 bound ones, and 60 more the first time: the mall asks first.
  void BuyGoods3() {
    Open(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
    Tap("GridMoney2/1");
    EXPECT_EQ(BoxText(), "您本次充值可以获得额外赠送的钻石哦！（本次充值将获得125钻石）");
    Tap("充值");
  }

  // What a payment and a VIP level bring is shown in pop-ups.
  void DismissRewards() {
    while (IsOpen(UI_RECVREWARD) || IsOpen(UI_BONUS)) Tap(IsOpen(UI_BONUS) ? "BtnContinue" : "UI_RECVREWARD.BtnOk");
  }

  // The pay service was asked how this edition pays, with these keys.
  std::string PackageQuery() {
    for (const std::string& url : host.web.requested) {
      if (url.find("pkg_list") != std::string::npos) return url;
    }
    return "";
  }
};

TEST_F(Recharge, ThePlatformPaysTheBillAndTheVipLevelRises) {
  LoginAs("standin");
  const Number paid = base().nMoney3;
  const Number bound = base().nMoney2;
  BuyGoods3();
  EXPECT_EQ(Sent("recharge").size(), 1u);
  EXPECT_FALSE(IsOpen(UI_WAITING));
  ASSERT_EQ(host.channel.payments.size(), 1u);
  EXPECT_EQ(host.channel.payments[0].product, "钻石60＋65个");
  EXPECT_EQ(host.channel.payments[0].price, 6);
  EXPECT_EQ(PackageQuery(), "") << "this edition pays on the platform at once";
  EXPECT_EQ(base().nMoney3, paid + 60);
  EXPECT_EQ(base().nMoney2, bound + 65);
  EXPECT_EQ(base().nVipLevel, 1);
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtPrg"), "60/300") << "the open mall follows the recharge total";

  Tap("GridMoney2/1");
  EXPECT_EQ(BoxText(), "") << "a first recharge is asked about once";
  EXPECT_EQ(base().nMoney3, paid + 120);
}

TEST_F(Recharge, AFailedPaymentGrantsNothing) {
  LoginAs("standin");
  host.channel.onPaid = nullptr;
  const core::BaseAttrib before = base();
  BuyGoods3();
  EXPECT_EQ(host.channel.payments.size(), 1u);
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(base().nMoney3, before.nMoney3);
  EXPECT_EQ(base().nRecharge, before.nRecharge);
  Tap("GridMoney2/1");
  EXPECT_THAT(BoxText(), HasSubstr("本次充值将获得125钻石")) << "the bonus is still to be had";
}

TEST_F(Recharge, TheMakersEditionAsksThePayServiceFirst) {
  LoginAs("brivane");
  BuyGoods3();
  EXPECT_THAT(PackageQuery(), HasSubstr("channel_id=0&package_id=0&gameId=1&oem=%22brivane%22"));
  EXPECT_EQ(host.channel.payments.size(), 1u) << "the service says to pay on the platform";
  EXPECT_EQ(base().nVipLevel, 1);
}

TEST_F(Recharge, ThePayPageTakesTheMoneyInsteadOfThePlatform) {
  LoginAs("brivane");
  host.web.ScriptOnce("pkg_list", {.body = R"({"ret": 0, "pay_way": "1"})"});
  BuyGoods3();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_TRUE(host.channel.payments.empty());
  bool ordered = false;
  for (const std::string& url : host.web.requested) ordered = ordered || url.find("%22order%22") != std::string::npos;
  EXPECT_TRUE(ordered);
  EXPECT_EQ(base().nVipLevel, 1);
}

TEST_F(Recharge, AFailedPackageQueryIsAnErrorThatLogsOut) {
  LoginAs("brivane");
  host.web.ScriptOnce("pkg_list", {.status = 500});
  BuyGoods3();
  EXPECT_EQ(BoxText(), "网络错误，请稍后重试。错误码：500");
  EXPECT_TRUE(host.channel.payments.empty());
}

TEST_F(Recharge, ASecondRequestBeforeTheBillSendsNothing) {
  LoginAs("standin");
  server.DelayOnce("recharge", 5);
  BuyGoods3();
  game().ibshop.Recharge(4);
  EXPECT_EQ(Sent("recharge").size(), 1u);
  Wait(Time::Span{.seconds = 10});
  EXPECT_EQ(base().nVipLevel, 1);
}

// The link broke while the role was entering the game, and the main screen came up over the notice that says so.
TEST_F(Recharge, ARechargeOverABrokenLinkWaitsForNoBill) {
  LoginAs("standin");
  host.link.Drop();
  Settle();
  BuyGoods3();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_THAT(BoxText(), HasSubstr("离线恢复"));
  EXPECT_TRUE(host.channel.payments.empty());
  EXPECT_GE(host.link.lostActions, 1);
  // The next login starts from the server's save, where the purchase never began.
  CloseBox();
  LoginAgain();
  EXPECT_THAT(Sent("recharge"), testing::IsEmpty());
}

// The server applies the answer to an opened box as it sends it, while the payment notice sent before it waits for the
// client to confirm its credit; the client confirms that as the notice arrives, before the answer does. Each side
// first gains the gift of the recharge and the box's silk in its own order, and both hold the same.
TEST_F(Recharge, ACreditConfirmedWhileAnAnswerCrossesItOnTheLinkLeavesBothHoldingTheSame) {
  constexpr int BOX = 601;
  static constexpr int SILK = 2;
  constexpr int GIFT_OF_GOODS_4 = 602;
  host.app.device.sOemString = "standin";
  Login(RichSave(Text(R"({"item": {"inventory": [{"id": )", BOX, R"(, "count": 1}]}})")));
  ASSERT_EQ(core().me.GetItemCount(SILK), 0);
  ASSERT_EQ(core().me.GetItemCount(GIFT_OF_GOODS_4), 0);
  server.On(core::action::OPEN_RANDOM_BOX, [this] {
    server.Send(core::message::OPEN_RANDOM_BOX, {.item = {{SILK, 3}}, .time = server.Now()});
  });

  host.link.lag = 5;
  Sync();
  server.Send(core::message::PAID, {.list = {{.id = 4, .bill = "B1"}}, .time = server.Now()});
  ASSERT_TRUE(game().client.PostSync(core::action::OPEN_RANDOM_BOX, {BOX, 1}, Send::Now));
  Wait(Time::Span{.seconds = 10});
  EXPECT_EQ(core().me.GetItemCount(GIFT_OF_GOODS_4), 1);
  EXPECT_EQ(core().me.GetItemCount(SILK), 3);
  EXPECT_EQ(base().nVipLevel, 2);
  host.link.lag = 0;
  Logout();
  EXPECT_EQ(host.audit.compared, 1);
  EXPECT_THAT(host.audit.differences, testing::IsEmpty());
}

class NixaRecharge : public Recharge {
 protected:
  NixaRecharge() : Recharge(std::string(core::PLATFORM_NIXA)) {}
};

TEST_F(NixaRecharge, TheSocialAppAsksWithItsEdition) {
  LoginAs("nixa");
  host.web.requested.clear();
  BuyGoods3();
  EXPECT_THAT(PackageQuery(), HasSubstr("channel_id=2&package_id=2&gameId=1&oem=%22nixa%22"));
  EXPECT_EQ(base().nVipLevel, 1);
}

TEST_F(NixaRecharge, AMakersEditionOnTheSocialAppsBranchAsksByItsPackage) {
  LoginAs("brivane.starter");
  host.web.requested.clear();
  BuyGoods3();
  EXPECT_THAT(PackageQuery(), HasSubstr("channel_id=2&package_id=1&gameId=1"));
  EXPECT_THAT(PackageQuery(), Not(HasSubstr("oem")));
  EXPECT_EQ(host.channel.payments.size(), 1u);
}

TEST_F(Recharge, TheOneYuanPackIsBoughtOnceADay) {
  LoginAs("standin");
  Open(UI_CHARGE_ONE, {.nGoodsId = 900});
  Tap("BtnCharge");
  ASSERT_EQ(host.channel.payments.size(), 1u);
  EXPECT_EQ(host.channel.payments[0].product, "钻石10个");
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  EXPECT_EQ(base().nRecharge, 10) << "a one-yuan pack counts ten, whatever it gives";
  Tap("BtnCharge");
  EXPECT_EQ(BoxText(), "一元礼包每日只能购买一次，请明日再来购买。");
  EXPECT_TRUE(IsOpen(UI_CHARGE_ONE));
}

TEST_F(Recharge, AMonthCardWithLongToRunIsNotRequested) {
  LoginAs("standin");
  Open(UI_IBSHOP);
  for (int card = 0; card < 2; ++card) {
    Tap("GridMoney2/0");
    EXPECT_EQ(BoxText(), "");
    DismissRewards();
  }
  Tap("GridMoney2/0");
  EXPECT_EQ(BoxText(), "贵宾卡剩余领取天数还很长哦~学弟学妹不要心急哟~小于60天时再来点我吧！")
      << "a card of 30 days bought twice runs 60";
  EXPECT_EQ(Sent("recharge").size(), 2u);
}

TEST_F(Recharge, CashAndEnergyUnderTheDailyCap) {
  LoginAs("standin");
  Open(UI_IBSHOP, {.nPage = IBSHOP_ENERGY});
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtEnergyNum"), "今日可购买体力次数：3 / 3");
  const Number energy = base().nEnergy;
  Tap("BtnEnergyBuy1");
  EXPECT_EQ(BoxText(), "您确认要花费20钻石购买30体力吗？");
  Tap("购买");
  EXPECT_EQ(BoxText(), "您已经恢复30点体力。");
  Tap("确定");
  EXPECT_EQ(base().nEnergy, energy + 30);

  Tap("BtnMoney1");
  Tap("BtnMoney1Buy5");
  EXPECT_EQ(BoxText(), "购买现金次数不足，充值提升会员等级继续购买！");
  Tap("取消");
  const Number cash = base().nMoney1;
  Tap("BtnMoney1Buy1");
  EXPECT_EQ(BoxText(), "您确认要花费10钻石购买1000现金吗？");
  Tap("购买");
  EXPECT_EQ(BoxText(), "您成功兑换得到1000现金。");
  Tap("确定");
  EXPECT_EQ(base().nMoney1, cash + 1000);
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtMoney1Num"), "今日可购买现金次数：2 / 3");
  // The last purchase of the day is still sold; then the cap refuses.
  for (const char* left : {"1", "0"}) {
    Tap("BtnMoney1Buy1");
    EXPECT_EQ(BoxText(), "您确认要花费10钻石购买1000现金吗？") << left;
    Tap("购买");
    Tap("确定");
    EXPECT_EQ(TextOf(UI_IBSHOP, "TxtMoney1Num"), Text("今日可购买现金次数：", left, " / 3"));
  }
  Tap("BtnMoney1Buy1");
  EXPECT_EQ(BoxText(), "购买现金次数不足，充值提升会员等级继续购买！");
  Tap("取消");
}

TEST_F(Recharge, ASceneEffectIsBoughtWithPaidDiamonds) {
  LoginAs("standin");
  Open(UI_SCENE_EFFECT);
  EXPECT_EQ(TextOf(UI_SCENE_EFFECT, "TxtDuration"), "单次购买可持续1天");
  Tap("购买");
  EXPECT_EQ(BoxText(), "确定要花费60付费钻石购买落樱？(当前拥有100付费钻石)");
  Tap("确定");
  EXPECT_THAT(BoxText(), HasSubstr("您成功购买了“落樱”前往“"));
  EXPECT_FALSE(IsOpen(UI_SCENE_EFFECT));
  EXPECT_EQ(base().nMoney3, 40);
  EXPECT_TRUE(core().scene_effect.GetSceneEffect(game().Now()).tbList.contains(1));
}

TEST_F(Recharge, TheVipPageShowsTheRightsOfTheNextLevel) {
  LoginAs("standin");
  Open(UI_VIPTIPS);
  EXPECT_EQ(TextOf(UI_VIPTIPS, "TxtCondition"), "累计充值60钻石可享受该级特权");
  EXPECT_FALSE(At(UI_VIPTIPS, "BtnVipLeft").IsVisible());
  Tap("BtnVipRight");
  Tap("BtnVipRight");
  EXPECT_THAT(Screen(), HasSubstr("1.享受会员2所有福利"));
}

// The rights are those the game read at its start.
TEST_F(Recharge, TheVipPageShowsTheRightsReadAtStart) {
  LoginAs("standin");
  files.Override("/client/activity/vip_rights_desc.csv", "key,desc\nmax_buy_energy,后来的%d\n");
  Open(UI_VIPTIPS);
  EXPECT_THAT(Screen(), HasSubstr("每日可购买体力"));
  EXPECT_THAT(Screen(), testing::Not(HasSubstr("后来的")));
}

// Each cell holds one right, wrapped at the list's width, and is as tall as its lines.
TEST_F(Recharge, TheVipPageWrapsALongRight) {
  const std::string desc =
      "每日可以购买体力的次数增加到%d次，每次购买都能获得满满的体力，让你在城市里的每一天都更加精彩";
  files.Override("/client/activity/vip_rights_desc.csv", Text("key,desc\nmax_buy_energy,", desc, "\n"));
  LoginAs("standin");
  Open(UI_VIPTIPS);
  const std::vector<std::string> cells = At(UI_VIPTIPS, "TbvVipRightList").Cells();
  ASSERT_EQ(cells.size(), 1u);
  const Number width = 425.0 / 1024;
  const Number line = ui().CalcTextSize(2, "1", width).height;
  std::string joined;
  int lines = 0;
  for (const std::string_view part : Split(cells[0], '\n')) {
    EXPECT_EQ(ui().CalcTextSize(2, part, width).height, line) << part;
    joined += part;
    ++lines;
  }
  EXPECT_GT(lines, 1);
  EXPECT_THAT(joined, testing::StartsWith(Text("1.", desc.substr(0, desc.find("%d")))));
  EXPECT_THAT(joined, testing::EndsWith(desc.substr(desc.find("%d") + 2)));
}

}  // namespace
}  // namespace perlan::client
