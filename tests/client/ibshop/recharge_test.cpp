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
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "充值福利");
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

// Eight goods fill two rows column by column: the cell in column c and row r holds goods 2c + r + 1 of the list. The
// tag of a goods with an open first bonus is round and counts the bonus with the gift; once paid, only the gift is
// left. The sample double-recharge event doubles goods 6 to 8, whose tag says so over their first bonus, and the sample
// free-order event, of goods 4, shows the mall's badge.
TEST_F(Recharge, TheMallsCellsShowEachGoodsPriceAndTag) {
  LoginAs("standin");
  Open(UI_IBSHOP);
  const standin::Control& grid = At(UI_IBSHOP, "GridMoney2");
  EXPECT_EQ(grid.GridSize(), std::pair(2, 4));
  EXPECT_TRUE(At(UI_IBSHOP, "ImgRechargeFree").IsVisible());
  EXPECT_FALSE(At(UI_IBSHOP, "GridMoney2Test").IsVisible());
  struct Case {
    int cell;
    std::string picture, diamonds, price, tag, tagText;
  };
  const auto check = [&](const Case& each) {
    const std::string where = Text("cell ", each.cell);
    EXPECT_EQ(grid.Layer(each.cell, 1).Picture(), "image/ui/common/normal_prop_bg_base") << where;
    EXPECT_EQ(grid.Layer(each.cell, 2).Picture(), each.picture) << where;
    EXPECT_EQ(grid.Layer(each.cell, 4).Picture(), "image/ui/player/money2_size_2") << where;
    EXPECT_EQ(grid.Layer(each.cell, 5).Words(), each.diamonds) << where;
    EXPECT_EQ(grid.Layer(each.cell, 6).Words(), each.price) << where;
    EXPECT_EQ(grid.Layer(each.cell, 7).Picture(), each.tag) << where;
    EXPECT_EQ(grid.Layer(each.cell, 8).Words(), each.tagText) << where;
  };
  for (const Case& each : {
           Case{0, "image/ui/ibshop/goods_1", "250", "￥25", "image/ui/ibshop/tips", "月卡"},
           Case{4, "image/ui/ibshop/goods_2", "680", "￥68", "image/ui/ibshop/tips", "月卡"},
           Case{1, "image/ui/ibshop/goods_3", "60", "￥6", "image/ui/ibshop/circle_tips", "送\n65钻\n限1次"},
           Case{5, "image/ui/ibshop/goods_4", "300", "￥30", "image/ui/ibshop/circle_tips", "送\n330钻\n限1次"},
           Case{7, "image/ui/ibshop/goods_8", "6480", "￥648", "image/ui/ibshop/circle_tips", "活动\n送12960钻\n限1次"},
       }) {
    check(each);
  }
  Tap("GridMoney2/1");
  Tap("充值");
  DismissRewards();
  check({1, "image/ui/ibshop/goods_3", "60", "￥6", "image/ui/ibshop/tips", "送5"});
}

// The VIP area counts to the next level's threshold, and at the top level says so with a full bar.
TEST_F(Recharge, TheMallsVipAreaCountsToTheNextLevel) {
  LoginAs("standin");
  Open(UI_IBSHOP);
  EXPECT_EQ(TextOf(UI_IBSHOP, "ImgNowVip"), "image/ui/player/vip_icon_0_size_2");
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtVip"), "再充值60钻石就能成为：");
  EXPECT_TRUE(At(UI_IBSHOP, "ImgNextVip").IsVisible());
  EXPECT_EQ(TextOf(UI_IBSHOP, "ImgNextVip"), "image/ui/player/vip_icon_1_size_2");
  EXPECT_EQ(TextOf(UI_IBSHOP, "PrgVip"), "0");
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtPrg"), "0/60");
  Tap("GridMoney2/1");
  Tap("充值");
  DismissRewards();
  EXPECT_EQ(TextOf(UI_IBSHOP, "ImgNowVip"), "image/ui/player/vip_icon_1_size_2");
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtVip"), "再充值240钻石就能成为：");
  EXPECT_EQ(TextOf(UI_IBSHOP, "PrgVip"), "0.2");
}

TEST_F(Recharge, AtTheTopVipLevelTheMallSaysSo) {
  host.app.device.sOemString = "standin";
  Login(RichSave(R"({"base": {"recharge": 120000}})"));
  Open(UI_IBSHOP);
  EXPECT_EQ(TextOf(UI_IBSHOP, "ImgNowVip"), "image/ui/player/vip_icon_10_size_2");
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtVip"), "会员等级已达最高，享受全部特权");
  EXPECT_FALSE(At(UI_IBSHOP, "ImgNextVip").IsVisible());
  EXPECT_EQ(TextOf(UI_IBSHOP, "PrgVip"), "1");
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtPrg"), "120000/100000");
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
  EXPECT_EQ(BoxText(), "您本次充值可以获得额外赠送的钻石哦！（本次充值将获得125钻石）")
      << "the bonus is still to be had";
}

TEST_F(Recharge, TheMakersEditionAsksThePayServiceFirst) {
  LoginAs("brivane");
  BuyGoods3();
  EXPECT_THAT(PackageQuery(), HasSubstr("channel_id=0&package_id=0&gameId=1&oem=%22brivane%22"));
  EXPECT_EQ(host.channel.payments.size(), 1u) << "the service says to pay on the platform";
  EXPECT_EQ(base().nVipLevel, 1);
}

// The pay service has ten seconds to answer, to the end.
TEST_F(Recharge, ThePayPageTakesTheMoneyInsteadOfThePlatform) {
  LoginAs("brivane");
  host.web.ScriptOnce("pkg_list", {.body = R"({"ret": 0, "pay_way": "1"})", .delay = 10});
  BuyGoods3();
  Wait({.seconds = 10});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_TRUE(host.channel.payments.empty());
  bool ordered = false;
  for (const std::string& url : host.web.requested) ordered = ordered || url.find("%22order%22") != std::string::npos;
  EXPECT_TRUE(ordered);
  EXPECT_EQ(base().nVipLevel, 1);
}

// The pay service answers late, after a refusal of the server made the client forget the goods: no pay page opens.
TEST_F(Recharge, APayPageForGoodsForgottenMeanwhileIsNotOrdered) {
  LoginAs("brivane");
  host.web.ScriptOnce("pkg_list", {.body = R"({"ret": 0, "pay_way": "1"})", .delay = 10});
  BuyGoods3();
  Receive(core::message::RECHARGE, {.bill = 7});
  EXPECT_EQ(CloseBox(), "服务器错误：7。请稍后重试！");
  Wait({.seconds = 10});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  for (const std::string& url : host.web.requested) EXPECT_THAT(url, Not(HasSubstr("%22order%22")));
  EXPECT_TRUE(host.channel.payments.empty());
  EXPECT_EQ(base().nVipLevel, 0);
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
  game().Get<IbShop>().Recharge(4);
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
  EXPECT_EQ(BoxText(), "您的角色进入了离线恢复状态，点击确定后重新进入。");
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
  ASSERT_EQ(core().Get<core::Me>().GetItemCount(SILK), 0);
  ASSERT_EQ(core().Get<core::Me>().GetItemCount(GIFT_OF_GOODS_4), 0);
  server.On(core::action::OPEN_RANDOM_BOX, [this] {
    server.Send(core::message::OPEN_RANDOM_BOX, {.item = {{SILK, 3}}, .time = server.Now()});
  });

  host.link.lag = 5;
  Sync();
  server.Send(core::message::PAID, {.list = {{.id = 4, .bill = "B1"}}, .time = server.Now()});
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::OPEN_RANDOM_BOX, {BOX, 1}, Send::Now));
  Wait(Time::Span{.seconds = 10});
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(GIFT_OF_GOODS_4), 1);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(SILK), 3);
  EXPECT_EQ(base().nVipLevel, 2);
  host.link.lag = 0;
  Logout();
  EXPECT_EQ(host.audit.compared, 1);
  EXPECT_THAT(host.audit.differences, testing::IsEmpty());
}

// The server opened no bill and says why by a code, or opened none and says nothing.
TEST_F(Recharge, ABillRefusedByACodeIsShownAndNothingIsPaid) {
  LoginAs("standin");
  struct Case {
    std::optional<std::variant<std::string, int>> bill;
    std::string says;
  };
  for (const Case& refused : {Case{7, "服务器错误：7。请稍后重试！"}, Case{std::nullopt, "服务器错误。请稍后重试！"}}) {
    SCOPED_TRACE(refused.says);
    server.On(core::action::RECHARGE,
              [this, &refused] { server.Send(core::message::RECHARGE, {.bill = refused.bill}); });
    BuyGoods3();
    EXPECT_FALSE(IsOpen(UI_WAITING));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "错误");
    EXPECT_EQ(CloseBox(), refused.says);
    EXPECT_TRUE(host.channel.payments.empty());
    // The refused goods are forgotten: a bill that comes late, unasked, pays nothing.
    Receive(core::message::RECHARGE, {.bill = std::string("B9")});
    EXPECT_TRUE(host.channel.payments.empty());
  }
}

// A bill that no request of this client waits for opens no payment; the wait window goes.
TEST_F(Recharge, ABillThatNoRequestWaitsForPaysNothing) {
  LoginAs("brivane");
  ui().ShowWaiting();
  Receive(core::message::RECHARGE, {.bill = std::string("B9")});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(PackageQuery(), "");
  EXPECT_TRUE(host.channel.payments.empty());
}

// A month card's product names the card with its paid and bound diamonds.
TEST_F(Recharge, AMonthCardIsPaidAsACard) {
  LoginAs("standin");
  Open(UI_IBSHOP);
  Tap("GridMoney2/0");
  ASSERT_EQ(host.channel.payments.size(), 1u);
  EXPECT_EQ(host.channel.payments[0].product, "月卡＆钻石250＋0个");
  EXPECT_EQ(host.channel.payments[0].price, 25);
  // The server sent its bill once; a second one finds no request.
  Receive(core::message::RECHARGE, {.bill = std::string("B9")});
  EXPECT_EQ(host.channel.payments.size(), 1u);
}

// The branch names the pay service's channel, the edition its package; an edition that pays through the maker's
// account asks like the maker's own, except on the trunk branch.
struct RouteCase {
  std::string platform;
  std::string oem;
  std::string query;  // none: paid on the platform at once
};

class RechargeRoute : public Recharge, public testing::WithParamInterface<RouteCase> {
 protected:
  RechargeRoute() : Recharge(GetParam().platform) { host.config.edition.PAY_TO_BRIVANE_LIST = {"partner"}; }
};

TEST_P(RechargeRoute, AsksThePayServiceByChannelAndPackage) {
  LoginAs(GetParam().oem);
  host.web.requested.clear();
  BuyGoods3();
  if (GetParam().query.empty()) {
    EXPECT_EQ(PackageQuery(), "");
  } else {
    EXPECT_THAT(PackageQuery(), HasSubstr(GetParam().query));
  }
  EXPECT_EQ(host.channel.payments.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, RechargeRoute,
    testing::Values(RouteCase{"tovask", "brivane", "channel_id=4&package_id=0&gameId=1&oem=%22brivane%22"},
                    RouteCase{"nixa", "brivane", "channel_id=2&package_id=0&gameId=1&oem=%22brivane%22"},
                    RouteCase{"pelio", "partner", "channel_id=0&package_id=3&gameId=1&oem=%22partner%22"},
                    RouteCase{"tovask", "partner", "channel_id=4&package_id=3&gameId=1&oem=%22partner%22"},
                    RouteCase{"trunk", "partner", ""},
                    RouteCase{"nixa", "tovasknet", "channel_id=2&package_id=1&gameId=1"},
                    RouteCase{"nixa", "developer", "channel_id=2&package_id=3&gameId=1"}),
    [](const auto& info) { return Text(info.param.platform, "_", info.param.oem); });

// The pay service turned the query down: the attempt ends without a word.
TEST_F(Recharge, APackageQueryTurnedDownEndsTheAttemptSilently) {
  LoginAs("brivane");
  host.web.ScriptOnce("pkg_list", {.body = R"({"ret": 3, "pay_way": 0})"});
  BuyGoods3();
  EXPECT_NE(PackageQuery(), "");
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(host.channel.payments.empty());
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

// The pay service has ten seconds to answer, to the end.
TEST_F(NixaRecharge, AMakersEditionOnTheSocialAppsBranchAsksByItsPackage) {
  LoginAs("brivane.starter");
  host.web.requested.clear();
  host.web.ScriptOnce("pkg_list", {.body = R"({"ret": 0, "pay_way": "2"})", .delay = 10});
  BuyGoods3();
  Wait({.seconds = 10});
  EXPECT_THAT(PackageQuery(), HasSubstr("channel_id=2&package_id=1&gameId=1"));
  EXPECT_THAT(PackageQuery(), Not(HasSubstr("oem")));
  EXPECT_EQ(host.channel.payments.size(), 1u);
}

TEST_F(NixaRecharge, APackageQueryLateByAMomentIsAnError) {
  LoginAs("brivane.starter");
  host.web.ScriptOnce("pkg_list", {.body = R"({"ret": 0, "pay_way": "2"})", .delay = 10.0005});
  BuyGoods3();
  Wait({.seconds = 11});
  EXPECT_EQ(BoxText(), Text("网络错误，请稍后重试。错误码：", host::KV_HTTP_INVALID));
  EXPECT_TRUE(host.channel.payments.empty());
}

// Under the store's review the diamond page stands alone, lists the one-yuan packs too and shows the review pictures.
class StoreReviewMall : public Recharge {
 protected:
  StoreReviewMall() : Recharge(std::string(core::PLATFORM_NIXA)) { host.config.pending = true; }
};

// The next order of goods 4 is free, which the review layout does not show.
TEST_F(StoreReviewMall, TheDiamondPageListsEveryGoodsWithItsReviewPicture) {
  host.app.device.sOemString = "nixa";
  Login(RichSave(R"({"activity": {"recharge_free": [{"active_id": 1, "recharge_id": 4, "buy_count": 2,
                                                      "next_free_count": 3}]}})"));
  Open(UI_IBSHOP);
  for (const char* hidden : {"GridMoney2", "BtnMoney2", "BtnMoney1", "BtnEnergy", "BtnVip", "ImgTableViewBg1",
                             "ImgNowVipBg", "ImgNextVipBg", "ImgRechargeFree"}) {
    EXPECT_FALSE(At(UI_IBSHOP, hidden).IsVisible()) << hidden;
  }
  const standin::Control& grid = At(UI_IBSHOP, "GridMoney2Test");
  EXPECT_TRUE(grid.IsVisible());
  EXPECT_TRUE(At(UI_IBSHOP, "ImgFrameTest").IsVisible());
  EXPECT_EQ(grid.GridSize(), std::pair(2, 7)) << "fourteen goods";
  EXPECT_EQ(grid.Layer(0, 2).Picture(), "image/ui/ibshop/goods_1_audit");
  EXPECT_FALSE(grid.Layer(0, 7).object) << "no month-card tag here";
  EXPECT_EQ(grid.Layer(8, 6).Words(), "￥30") << "goods 4, second in its column";
  EXPECT_EQ(grid.Layer(8, 6).Picture(), "");
  // Goods 900, the ninth, stands in column 4 of the first row and counts ten diamonds.
  EXPECT_EQ(grid.Layer(4, 2).Picture(), "image/ui/ibshop/goods_900_audit");
  EXPECT_EQ(grid.Layer(4, 5).Words(), "10");
  EXPECT_EQ(grid.Layer(4, 8).Words(), "送10");

  // Opened on another page, the mall keeps its usual layout, where a one-yuan pack shows a diamond picture.
  Open(UI_IBSHOP, {.nPage = IBSHOP_MONEY1});
  EXPECT_FALSE(At(UI_IBSHOP, "GridMoney2Test").IsVisible());
  EXPECT_FALSE(At(UI_IBSHOP, "ImgFrameTest").IsVisible());
  Tap("BtnMoney2");
  EXPECT_EQ(At(UI_IBSHOP, "GridMoney2").Layer(4, 2).Picture(), "image/ui/ibshop/buy_money2_icon_1");
  EXPECT_EQ(At(UI_IBSHOP, "GridMoney2").Layer(0, 2).Picture(), "image/ui/ibshop/goods_1");
  EXPECT_EQ(At(UI_IBSHOP, "GridMoney2").Layer(8, 6).Picture(), "image/ui/ibshop/luckyfree");

  // The mall of the new review build: no frame, and a picture tag for an open first bonus.
  Open(UI_IBSHOP_SP);
  const standin::Control& alone = At(UI_IBSHOP_SP, "GridMoney2");
  EXPECT_EQ(alone.GridSize(), std::pair(2, 7));
  EXPECT_EQ(alone.Layer(1, 2).Picture(), "image/ui/ibshop/goods_3_audit");
  EXPECT_FALSE(alone.Layer(1, 3).object);
  EXPECT_EQ(alone.Layer(1, 7).Picture(), "image/ui/ibshop/rechagre_double_tag");
  EXPECT_EQ(alone.Layer(4, 5).Words(), "10");
}

// The opener hears of the closing once, also when a cap box sends the player to a new mall.
TEST_F(Recharge, ClosingTheMallCallsItsOpenerOnce) {
  LoginAs("standin");
  int closed = 0;
  Open(UI_IBSHOP, {.fnCallback = [&closed] { ++closed; }});
  EXPECT_TRUE(At(UI_IBSHOP, "ImgRechargeFree").IsVisible());
  Tap("BtnMoney1");
  EXPECT_FALSE(At(UI_IBSHOP, "ImgRechargeFree").IsVisible()) << "the free-order badge belongs to the diamond page";
  Tap("BtnMoney1Buy5");
  Tap("充值");
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  Tap("BtnClose");
  EXPECT_EQ(closed, 1);
}

TEST_F(Recharge, TheOneYuanPackIsBoughtOnceADay) {
  LoginAs("standin");
  // Any opening ends the main screen's hint, also one that is refused for want of goods.
  EXPECT_FALSE(ui().CheckGuideRecord("charge_one"));
  Open(UI_CHARGE_ONE);
  EXPECT_FALSE(IsOpen(UI_CHARGE_ONE));
  EXPECT_TRUE(ui().CheckGuideRecord("charge_one"));
  Open(UI_CHARGE_ONE, {.nGoodsId = 900});
  EXPECT_EQ(TextOf(UI_CHARGE_ONE, "ImgShow"), "image/ui/ibshop/goods_900");
  Tap("BtnCharge");
  ASSERT_EQ(host.channel.payments.size(), 1u);
  EXPECT_EQ(host.channel.payments[0].product, "钻石10个");
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  EXPECT_EQ(base().nRecharge, 10) << "a one-yuan pack counts ten, whatever it gives";
  Tap("BtnCharge");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示信息");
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
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "月卡购买");
  EXPECT_EQ(BoxText(), "贵宾卡剩余领取天数还很长哦~学弟学妹不要心急哟~小于60天时再来点我吧！")
      << "a card of 30 days bought twice runs 60";
  EXPECT_EQ(Sent("recharge").size(), 2u);
  CloseBox();
  // Every other month card is the diamond card.
  for (int card = 0; card < 2; ++card) {
    Tap("GridMoney2/4");
    DismissRewards();
  }
  Tap("GridMoney2/4");
  EXPECT_EQ(BoxText(), "钻石卡剩余领取天数还很长哦~学弟学妹不要心急哟~小于60天时再来点我吧！");
  EXPECT_EQ(Sent("recharge").size(), 4u);
}

TEST_F(Recharge, CashAndEnergyUnderTheDailyCap) {
  LoginAs("standin");
  Open(UI_IBSHOP, {.nPage = IBSHOP_ENERGY});
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtEnergyNum"), "今日可购买体力次数：3 / 3");
  // A button that buys more than is left today looks greyed in all its states, and still answers.
  const auto images = [this](std::string_view button) {
    const host::ButtonImages shown = At(UI_IBSHOP, button).Images();
    return Text(shown.normal, " ", shown.down, " ", shown.selected, " ", shown.disabled);
  };
  const std::string BUTTON = "image/ui/common/btn_size_2_9sprite";
  EXPECT_EQ(images("BtnEnergyBuy1"),
            Text(BUTTON, " image/ui/common/btn_size_2_hl_9sprite image/ui/common/btn_size_2_hl_9sprite "));
  const std::string grey = "image/ui/common/btn_size_2_uu_9sprite";
  EXPECT_EQ(images("BtnEnergyBuy5"), Text(grey, " ", grey, " ", grey, " ", grey));
  EXPECT_EQ(images("BtnEnergyBuy10"), Text(grey, " ", grey, " ", grey, " ", grey));
  Tap("BtnEnergyBuy5");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "购买体力次数不足，充值提升会员等级继续购买！");
  Tap("充值");
  EXPECT_EQ(TextOf(UI_IBSHOP, "PageIbShop"), "0") << "the diamonds are offered";
  Tap("BtnEnergy");
  const Number energy = base().nEnergy;
  Tap("BtnEnergyBuy1");
  EXPECT_EQ(BoxText(), "您确认要花费20钻石购买30体力吗？");
  Tap("购买");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "体力恢复");
  EXPECT_EQ(BoxText(), "您已经恢复30点体力。");
  Tap("确定");
  EXPECT_EQ(base().nEnergy, energy + 30);

  // The cash page counts its own purchases from the moment it is shown, and greys its own buttons.
  Tap("BtnMoney1");
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtMoney1Num"), "今日可购买现金次数：3 / 3");
  EXPECT_EQ(At(UI_IBSHOP, "BtnMoney1Buy1").Images().normal, BUTTON);
  EXPECT_EQ(images("BtnMoney1Buy5"), Text(grey, " ", grey, " ", grey, " ", grey));
  Tap("BtnMoney1Buy5");
  EXPECT_EQ(BoxText(), "购买现金次数不足，充值提升会员等级继续购买！");
  Tap("取消");
  const Number cash = base().nMoney1;
  Tap("BtnMoney1Buy1");
  EXPECT_EQ(BoxText(), "您确认要花费10钻石购买1000现金吗？");
  Tap("购买");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "兑换成功");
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
    EXPECT_EQ(At(UI_IBSHOP, "BtnMoney1Buy1").Images().normal, left == std::string_view("1") ? BUTTON : grey);
  }
  Tap("BtnMoney1Buy1");
  EXPECT_EQ(BoxText(), "购买现金次数不足，充值提升会员等级继续购买！");
  Tap("取消");

  // Opened again, each page shows what is left of the day.
  ui().CloseWindow(UI_IBSHOP);
  Open(UI_IBSHOP, {.nPage = IBSHOP_ENERGY});
  EXPECT_EQ(TextOf(UI_IBSHOP, "PageIbShop"), "2");
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtEnergyNum"), "今日可购买体力次数：2 / 3");
  ui().CloseWindow(UI_IBSHOP);
  Open(UI_IBSHOP, {.nPage = IBSHOP_MONEY1});
  EXPECT_EQ(TextOf(UI_IBSHOP, "PageIbShop"), "1");
  EXPECT_EQ(TextOf(UI_IBSHOP, "TxtMoney1Num"), "今日可购买现金次数：0 / 3");
  EXPECT_EQ(At(UI_IBSHOP, "BtnMoney1Buy1").Images().normal, grey);
}

TEST_F(Recharge, ASceneEffectIsBoughtWithPaidDiamonds) {
  LoginAs("standin");
  Open(UI_SCENE_EFFECT);
  EXPECT_EQ(TextOf(UI_SCENE_EFFECT, "TxtDuration"), "单次购买可持续1天");
  Tap("购买");
  EXPECT_EQ(BoxText(), "确定要花费60付费钻石购买落樱？(当前拥有100付费钻石)");
  Tap("确定");
  EXPECT_EQ(BoxText(), "您成功购买了“落樱”前往“公寓”查看");
  EXPECT_FALSE(IsOpen(UI_SCENE_EFFECT));
  EXPECT_EQ(base().nMoney3, 40);
  EXPECT_TRUE(core().Get<core::SceneEffect>().GetSceneEffect(game().Now()).tbList.contains(1));
}

TEST_F(Recharge, TheVipPageShowsTheRightsOfTheNextLevel) {
  LoginAs("standin");
  Open(UI_VIPTIPS);
  EXPECT_EQ(TextOf(UI_VIPTIPS, "TxtCondition"), "累计充值60钻石可享受该级特权");
  EXPECT_FALSE(At(UI_VIPTIPS, "BtnVipLeft").IsVisible());
  EXPECT_EQ(At(UI_VIPTIPS, "TbvVipRightList").Cells()[0], "1.每日可购买体力4次") << "nothing below level 1";
  Tap("BtnVipRight");
  EXPECT_EQ(At(UI_VIPTIPS, "TbvVipRightList").Cells()[0], "1.享受会员1所有福利");
  Tap("BtnVipRight");
  EXPECT_THAT(Screen(), HasSubstr("1.享受会员2所有福利"));
}

// At the top level the page is the top level's. A right that a level starts is told on that level's page alone; a
// discount is told in tenths, and a level without one leaves no gap in the numbers.
TEST_F(Recharge, TheVipPagesTellEachLevelsRights) {
  host.app.device.sOemString = "standin";
  Login(RichSave(R"({"base": {"recharge": 100000}})"));
  Open(UI_VIPTIPS);
  const auto lines = [this] {
    std::string joined;
    for (const std::string& cell : At(UI_VIPTIPS, "TbvVipRightList").Cells()) joined += cell + "|";
    return joined;
  };
  EXPECT_EQ(TextOf(UI_VIPTIPS, "TxtCondition"), "累计充值100000钻石可享受该级特权");
  EXPECT_EQ(TextOf(UI_VIPTIPS, "ImgVip"), "image/ui/player/vip_icon_10_size_2");
  EXPECT_FALSE(At(UI_VIPTIPS, "BtnVipRight").IsVisible());
  EXPECT_TRUE(At(UI_VIPTIPS, "BtnVipLeft").IsVisible());
  EXPECT_EQ(lines(), "1.享受会员9所有福利|2.每日可购买体力13次|3.每日可购买现金13次|4.购买服饰享受9折优惠|");
  for (int page = 10; page > 5; --page) Tap("BtnVipLeft");
  EXPECT_EQ(lines(), "1.享受会员4所有福利|2.每日可购买体力8次|3.每日可购买现金8次|4.购买服饰享受9.5折优惠|");
  EXPECT_TRUE(At(UI_VIPTIPS, "BtnVipRight").IsVisible());
  Tap("BtnVipLeft");
  EXPECT_EQ(lines(), "1.享受会员3所有福利|2.每日可购买体力7次|3.每日可购买现金7次|4.可以选择与明星一起工作|");
  EXPECT_EQ(TextOf(UI_VIPTIPS, "ImgVip"), "image/ui/player/vip_icon_4_size_2");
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

namespace perlan::client {
namespace {

// Seven goods take four columns, column by column: the last column holds the seventh alone, and the cell under it
// stays empty.
TEST_F(Recharge, AnOddNumberOfGoodsLeavesTheLastCellEmpty) {
  const std::string goods = *files.GetSetting("/common/ibshop/recharge.csv");
  const std::size_t eighth = goods.find("\n8,");
  ASSERT_NE(eighth, std::string::npos);
  files.Override("/common/ibshop/recharge.csv", goods.substr(0, eighth + 1) + goods.substr(goods.find("\n900,") + 1));
  LoginAs("standin");
  Open(UI_IBSHOP);
  const standin::Control& grid = At(UI_IBSHOP, "GridMoney2");
  EXPECT_EQ(grid.GridSize(), std::pair(2, 4));
  EXPECT_EQ(grid.Layer(3, 2).Picture(), "image/ui/ibshop/goods_7");
  EXPECT_EQ(grid.Layer(3, 6).Words(), "￥328");
  EXPECT_EQ(grid.Layer(6, 2).Picture(), "image/ui/ibshop/goods_6");
  EXPECT_FALSE(grid.Layer(7, 2).object) << "no goods under the seventh";
  Tap("GridMoney2/3");
  EXPECT_EQ(BoxText(), "您本次充值可以获得额外赠送的钻石哦！（本次充值将获得9840钻石）")
      << "the seventh goods, whose first bonus the sample event doubles";
}

}  // namespace
}  // namespace perlan::client
