// Two friends become besties on two phones, grow their tree, and part.
#include "client/bestie/bestie.h"
#include "client/bestie/two_besties.h"
#include "client/item/exchange_window.h"
#include "client/main_screen/windows.h"
#include "client/msg/windows.h"
#include "client/relation/relation.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/bestie/constants.h"
#include "core/me/me.h"
#include "standin/server/answers/bestie_pairs.h"
#include "standin/server/lobby.h"
#include "support/client/scene_choices.h"

namespace perlan::client {
namespace {

using Besties = BestiePair;

TEST_F(Besties, AnApplicationTakenUpInTheMailboxMakesThePair) {
  a.game().Get<Ui>().OpenWindow(UI_BESTIE);
  SettleBoth();
  ASSERT_TRUE(IsOpen(a, UI_BESTIE)) << a.Screen();
  a.Tap("TbvFriendList/0/16");
  EXPECT_EQ(TitledBox(a), Titled("建立闺蜜", "是否想与小月成为闺蜜？成为闺蜜需消耗1个闺蜜花束"));
  a.Tap("确定");
  ASSERT_TRUE(IsOpen(a, UI_ITEM_EXCHANGE));
  a.Tap("BtnExchange");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("提示", "您的礼物已送出，耐心等待对方的回复吧！"));
  EXPECT_EQ(a.core().Get<core::Me>().GetBaseAttrib().nMoney2 + a.core().Get<core::Me>().GetBaseAttrib().nMoney3,
            10000 - 99);
  a.Tap("确定");

  b.Tap("BtnMsgNotify");
  SettleBoth();
  EXPECT_THAT(b.Screen(), HasSubstr("小星想与你建立闺蜜关系"));
  b.Tap("TbvGamMsgList/0");
  b.Tap("同意");
  ASSERT_TRUE(IsOpen(b, UI_ITEM_EXCHANGE)) << b.Screen();
  b.Tap("BtnExchange");
  SettleBoth();
  EXPECT_EQ(TitledBox(b), Titled("提示", "您与小星建立闺蜜关系成功！"));
  b.Tap("确定");
  for (PlayerPhone* phone : {&a, &b}) {
    const core::BestieRecord* pair = phone->game().Get<Bestie>().GetBestieRecord();
    ASSERT_TRUE(pair);
    EXPECT_FALSE(pair->index.IsNull());
  }
  EXPECT_EQ(a.game().Get<Bestie>().GetBestieAccount(), b.account);
  EXPECT_EQ(b.game().Get<Bestie>().GetBestieAccount(), a.account);
  EXPECT_EQ(TitledBox(a), Titled("闺蜜树", "恭喜您的庄园等级达到1级"));
  a.Tap("确定");
  // The bouquet is hers who accepted; the return gift she bought waits in the applicant's letter.
  EXPECT_EQ(b.core().Get<core::Me>().GetItemCount(core::BESTIE_APPLY_ITEM_ID), core::BESTIE_APPLY_ITEM_COUNT);
  b.game().Get<Ui>().CloseWindow(UI_RECVREWARD);
  b.game().Get<Ui>().CloseWindow(UI_MSG);
  a.Tap("BtnClose");
  a.Tap("BtnMsgNotify");
  SettleBoth();
  TapMail(a, "与您已经成为闺蜜！");
  a.Tap("确定");
  SettleBoth();
  EXPECT_EQ(a.core().Get<core::Me>().GetItemCount(core::BESTIE_BUILD_ITEM_ID), core::BESTIE_BUILD_ITEM_COUNT);
  a.game().Get<Ui>().CloseWindow(UI_RECVREWARD);
  a.game().Get<Ui>().CloseWindow(UI_MSG);

  // Who has a bestie goes to the tree instead, and plants it.
  a.game().Get<Ui>().OpenWindow(UI_BESTIE);
  a.host.Wait(3);
  EXPECT_FALSE(IsOpen(a, UI_BESTIE));
  EXPECT_EQ(a.game().Get<Scene>().GetCurrentScene(), core::BESTIE_SCENE);
  EXPECT_THAT(a.Screen(), HasSubstr("点击这里种树"));
  // The hint in its guide frame beside the pop that offers the planting.
  EXPECT_TRUE(a.host.scenes.ShowsImage("image/ui/guide/guide_frame_bottom_left"));
  ASSERT_EQ(a.host.scenes.pops.size(), 1u);
  EXPECT_EQ(a.host.scenes.pops.begin()->second.images, std::vector<std::string>{"image/ui/close_friend/plant_pop"});
  // Where each stands on the tree's layer: the pop, and next to it the hint's frame with its words on it.
  const auto spotOf = [this](std::string_view content) {
    for (const auto& [id, thing] : a.host.scenes.things) {
      if (thing.content.find(content) != std::string::npos) {
        return std::tuple(thing.spot.layer, thing.spot.x, thing.spot.y);
      }
    }
    ADD_FAILURE() << "nothing shows " << content;
    return std::tuple(0, 0.0, 0.0);
  };
  const host::Spot pop = a.host.scenes.pops.begin()->second.spot;
  EXPECT_EQ(std::tuple(pop.layer, pop.x, pop.y), std::tuple(3, 0.62, 0.55));
  EXPECT_EQ(spotOf("image/ui/guide/guide_frame_bottom_left"), std::tuple(3, 0.72, 0.62));
  EXPECT_EQ(spotOf("点击这里种树"), std::tuple(3, 0.72, 0.62));
  // Without a tree the side panel says so, with no health and five shadows.
  const auto panel = [&](std::string_view control) { return a.host.windows.At(UI_LEFTUNIT.name, control).Content(); };
  EXPECT_EQ(panel("TxtTreeName"), "你们还没有种树");
  EXPECT_EQ(panel("TxtHealth"), "健康值：0");
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(panel(Text("ImgBestieHealth", i)), "image/ui/close_friend/icon_tree_shadow") << i;
  a.Tap("UI_LEFTUNIT.BtnBestieGuide");
  EXPECT_EQ(a.host.windows.At(UI_LESSONRULE.name, "TxtTitle").Content(), "闺蜜树养育指南");
  a.game().Get<Ui>().CloseWindow(UI_LESSONRULE);
  a.Tap("pop/1");
  EXPECT_THAT(a.Screen(), Not(HasSubstr("点击这里种树")));
  EXPECT_FALSE(a.host.scenes.ShowsImage("image/ui/guide/guide_frame_bottom_left"));
  EXPECT_THAT(SceneChoices(a.Screen()), testing::ElementsAre("种树 (list/1)", "取消 (list/2)"));
  int menus = 0;
  for (const auto& [id, thing] : a.host.scenes.things) {
    if (thing.rows.empty()) continue;
    ++menus;
    EXPECT_EQ(std::tuple(thing.spot.layer, thing.spot.x, thing.spot.y), std::tuple(3, 0.66, 0.5));
  }
  EXPECT_EQ(menus, 1);
  a.Tap("list/1");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("种闺蜜树", "小树成功种下，需要您和闺蜜细心照料才能茁壮成长！"));
  a.Tap("确定");
  EXPECT_TRUE(a.host.scenes.ShowsImage("tree_1"));
  EXPECT_EQ(spotOf("tree_1"), std::tuple(3, 0.5, 0.45));
  EXPECT_TRUE(b.game().Get<Bestie>().GetBestieTree());

  // A watering plays the can over the tree for two seconds, and then says what it brought.
  a.Tap("pop/1");
  a.Tap("list/1");
  EXPECT_EQ(TitledBox(a), Titled("浇水", "确定为小树浇水？（今天可浇水次数3/3）"));
  a.Tap("确定");
  SettleBoth();
  EXPECT_TRUE(a.host.scenes.ShowsImage("sashuihu"));
  EXPECT_EQ(spotOf("sashuihu"), std::tuple(3, 0.58, 0.6));
  a.Tap("pop/1");
  EXPECT_EQ(TitledBox(a), Titled("提示", "当前正在浇水，请稍后重试！"));
  a.Tap("确定");
  a.host.Wait(2);
  EXPECT_FALSE(a.host.scenes.ShowsImage("sashuihu"));
  EXPECT_EQ(TitledBox(a), Titled("养护", "浇水增加了10成长值！增加了2健康值!"));
  a.Tap("确定");
  a.host.Wait(1);
  EXPECT_TRUE(IsOpen(a, UI_RECVREWARD)) << a.Screen();
  EXPECT_EQ(a.core().Get<core::Me>().GetItemCount(core::BESTIE_COIN_ITEM), 100 + 3);
  EXPECT_EQ(b.game().Get<Bestie>().GetBestieTree()->exp, 10);
  EXPECT_EQ(b.game().Get<Bestie>().GetHealthPoint(), 82);
  // The status panel follows the tree's growth while she stays: 10 of the first level's 100.
  EXPECT_EQ(a.host.windows.At(UI_LEFTBAR.name, "TxtGardenLevel").Content(), "10/100");
  EXPECT_EQ(a.host.windows.At(UI_LEFTBAR.name, "TxtGardenDesc").Content(), "闺蜜庄园（LV 1）");
  a.game().Get<Ui>().CloseWindow(UI_RECVREWARD);
  a.Settle();
  // 82 health is the fourth level of five: four trees lit, the fifth in shadow.
  EXPECT_EQ(a.host.windows.At(UI_LEFTUNIT.name, "TxtHealth").Content(), "健康值：82");
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(a.host.windows.At(UI_LEFTUNIT.name, Text("ImgBestieHealth", i)).Content(),
              i <= 4 ? "image/ui/close_friend/icon_tree" : "image/ui/close_friend/icon_tree_shadow")
        << i;
  }
  a.Tap("UI_LEFTUNIT.BtnHealthTips");
  EXPECT_EQ(TitledBox(a), Titled("闺蜜树产能", "闺蜜树生长良好，产出倍率为100%"));
  a.Tap("确定");

  // The album waits for the tree's second level.
  ASSERT_EQ(a.game().Get<Bestie>().GetBestieTreeLevel().level, 1);
  a.Tap("BtnBestiePhoto");
  EXPECT_EQ(TitledBox(a), Titled("提示", "该功能需要庄园等级达到2级，快去养育小树解锁吧！"));
  a.Tap("确定");
  EXPECT_FALSE(IsOpen(a, UI_BESTIE_PHOTO));

  // Both read the care in the log, each under the name she knows the carer by.
  a.Tap("BtnBestieLog");
  ASSERT_TRUE(IsOpen(a, UI_BESTIE_LOG));
  EXPECT_THAT(a.Screen(), HasSubstr("我为小树 浇水，小树获得10成长值和2健康值，小树重新恢复生机。"));
  a.Tap("BtnClose");
  b.game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
  b.host.Wait(3);
  b.game().Get<Ui>().CloseWindow(UI_MSGBOX);
  b.Tap("BtnBestieLog");
  EXPECT_THAT(b.Screen(), HasSubstr("小星为小树 浇水"));
  b.Tap("BtnClose");

  // The shop sells materials for bestie coins, for the player or as a gift for the bestie.
  a.Tap("BtnBestieShop");
  ASSERT_TRUE(IsOpen(a, UI_BESTIE_SHOP));
  a.Tap("PageExchange/1");
  EXPECT_EQ(TextOf(a, UI_BESTIE_SHOP, "TxtPage"), "1/1");
  EXPECT_EQ(TextOf(a, UI_BESTIE_SHOP, "TxtCount"), "103");
  EXPECT_THAT(a.Screen(), HasSubstr("2级"));
  EXPECT_EQ(At(a, UI_BESTIE_SHOP, "GrdStuff").GridSize(), std::pair(1, 5)) << "five goods a row";
  EXPECT_FALSE(At(a, UI_BESTIE_SHOP, "BtnDrawing").IsVisible());
  a.Tap("GrdStuff/0");
  ASSERT_TRUE(IsOpen(a, UI_ITEM_EXCHANGE)) << a.Screen();
  a.Tap("BtnExchange");
  SettleBoth();
  EXPECT_TRUE(IsOpen(a, UI_BONUS));
  EXPECT_EQ(a.core().Get<core::Me>().GetItemCount(6111), 1);
  EXPECT_EQ(a.core().Get<core::Me>().GetItemCount(core::BESTIE_COIN_ITEM), 103 - 5);
  a.game().Get<Ui>().CloseWindow(UI_BONUS);
  SettleBoth();
  EXPECT_EQ(TextOf(a, UI_BESTIE_SHOP, "TxtCount"), "98") << "the counter rolls down to the coins left";
  a.Tap("GrdStuff/0");
  a.Tap("BtnExtra");
  EXPECT_THAT(Box(a), HasSubstr("”给你的闺蜜“小月”"));
  a.Tap("确定");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("赠送闺蜜礼物", "成功将礼物赠送给了闺蜜！"));
  a.Tap("确定");
  EXPECT_EQ(a.core().Get<core::Me>().GetFriendshipPoint(b.account), 2500 + 5);
  b.Tap("BtnMsgNotify");
  SettleBoth();
  EXPECT_THAT(b.Screen(), HasSubstr("收到来自闺蜜“小星”的一份礼物"));
  b.Tap("TbvGiftMsgList/0");
  b.Tap("领取");
  SettleBoth();
  EXPECT_EQ(b.core().Get<core::Me>().GetItemCount(6111), 1) << "the gift is hers as she takes it";
}

// Each tab of the shop has a grid of its own, which the phone may draw again while another tab shows.
TEST_F(Besties, AShopTabsGridDrawnAgainLaterStillShowsItsOwnGoods) {
  MakePair();
  a.game().Get<Ui>().OpenWindow(UI_BESTIE_SHOP);
  ASSERT_TRUE(IsOpen(a, UI_BESTIE_SHOP));
  const std::vector<std::string> costumes = a.host.windows.At(UI_BESTIE_SHOP.name, "GrdCostume").Cells();
  ASSERT_THAT(costumes, Not(testing::IsEmpty()));
  a.Tap("PageExchange/1");
  dynamic_cast<host::GridWidget&>(*a.host.windows.FindWidget(UI_BESTIE_SHOP.name, "GrdCostume")).ReloadData();
  EXPECT_EQ(a.host.windows.At(UI_BESTIE_SHOP.name, "GrdCostume").Cells(), costumes);
}

// The name's count is its version: of two renames that cross, the later is refused and costs nothing.
TEST_F(Besties, TheTreeIsRenamedAndARenameThatCrossesTheBestiesIsRefused) {
  MakePair();
  b.Tap("BtnBestieName");
  a.Tap("BtnBestieName");
  a.Tap("BtnInputName");
  ASSERT_EQ(a.driver.Type("友谊树"), std::nullopt);
  a.Tap("BtnSure");
  a.Tap("确定");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("闺蜜树改名", "修改成功！"));
  a.Tap("确定");
  EXPECT_EQ(b.game().Get<Bestie>().GetBestieTree()->name, "友谊树");
  a.host.Wait(1);
  EXPECT_EQ(a.host.windows.At(UI_LEFTUNIT.name, "TxtTreeName").Content(), "友谊树")
      << "the side unit shows the new name";
  b.Tap("BtnInputName");
  ASSERT_EQ(b.driver.Type("姐妹树"), std::nullopt);
  b.Tap("BtnSure");
  b.Tap("确定");
  SettleBoth();
  EXPECT_EQ(TitledBox(b), Titled("闺蜜树改名", "修改失败，您的闺蜜可能修改闺蜜树名，请稍后重试！"));
  EXPECT_EQ(a.game().Get<Bestie>().GetBestieTree()->name, "友谊树");
}

TEST_F(Besties, AskingToPartWaitsForTheAnswerInTheMailboxAndAgainForItsInterval) {
  MakePair();
  a.Tap("bestie");
  a.Tap("协议解除");
  EXPECT_THAT(Box(a), HasSubstr("如果对方已经离线7天，则点击确定后关系直接解除"));
  a.Tap("解除");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("解除关系", "解除请求已经发送，请耐心等待对方回应！"));
  a.Tap("确定");

  // B turns it down; a second request waits a day.
  b.Tap("BtnMsgNotify");
  SettleBoth();
  TapMail(b, "想与你解除闺蜜关系");
  b.Tap("拒绝");
  SettleBoth();
  EXPECT_TRUE(b.game().Get<Bestie>().GetBestieRecord());
  EXPECT_EQ(TitledBox(b), Titled("强制解除", "您已经决绝了解除闺蜜关系！"));
  b.Tap("确定");
  b.Tap("BtnClose");
  a.Tap("bestie");
  a.Tap("协议解除");
  EXPECT_EQ(TextOf(a, UI_MSGBOX, "TxtTitle"), "协议解除");
  EXPECT_THAT(Box(a), HasSubstr("请勿重复操作，下次操作需"));
  EXPECT_THAT(Box(a), testing::EndsWith("后才能操作！"));
  a.Tap("确定");

  a.host.Wait(24 * 3600);
  SettleBoth();
  a.Tap("bestie");
  a.Tap("协议解除");
  EXPECT_EQ(TextOf(a, UI_MSGBOX, "TxtTitle"), "兑换信息");
  EXPECT_EQ(
      Box(a),
      "解除关系将清除除闺蜜币所有闺蜜相关信息，你确定要解除关系？（如果对方已经离线7天，则点击确定后关系直接解除）");
  a.Tap("解除");
  SettleBoth();
  a.Tap("确定");
  b.Tap("BtnMsgNotify");
  SettleBoth();
  TapMail(b, "想与你解除闺蜜关系");
  b.Tap("同意");
  SettleBoth();
  EXPECT_EQ(TitledBox(b), Titled("强制解除", "您已经成功解除闺蜜关系！"));
  b.Tap("确定");
  for (PlayerPhone* phone : {&a, &b}) {
    EXPECT_FALSE(phone->game().Get<Bestie>().GetBestieRecord());
    EXPECT_FALSE(phone->game().Get<Bestie>().GetBestieAccount());
  }
  // The ended relation sends A out of the scene at her next touch.
  a.Tap("pop/1");
  EXPECT_EQ(TextOf(a, UI_MSGBOX, "TxtTitle"), "闺蜜");
  EXPECT_EQ(TitledBox(a), Titled("闺蜜", "您的闺蜜关系已经解除，请重新添加闺蜜！"));
  a.Tap("确定");
  a.host.Wait(3);
  EXPECT_EQ(a.game().Get<Scene>().GetCurrentScene(), core::BESTIE_SEPARATE_GOTO_SCENE);
  // And the entry lists the friends again.
  a.game().Get<Ui>().OpenWindow(UI_BESTIE);
  SettleBoth();
  EXPECT_TRUE(IsOpen(a, UI_BESTIE));
}

// The other ended the friendship while the list still showed her: the application is refused without a word, and
// the bouquet's price comes back.
TEST_F(Besties, AnApplicationToOneWhoIsNoLongerAFriendIsPaidBack) {
  a.game().Get<Ui>().OpenWindow(UI_BESTIE);
  SettleBoth();
  ASSERT_TRUE(IsOpen(a, UI_BESTIE)) << a.Screen();
  b.game().Get<Relation>().DirectDelFriend(a.account);
  SettleBoth();
  a.Tap("TbvFriendList/0/16");
  EXPECT_EQ(TitledBox(a), Titled("建立闺蜜", "是否想与小月成为闺蜜？成为闺蜜需消耗1个闺蜜花束"));
  a.Tap("确定");
  ASSERT_TRUE(IsOpen(a, UI_ITEM_EXCHANGE));
  a.Tap("BtnExchange");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("", ""));
  EXPECT_EQ(Diamonds(a), 10000);
  EXPECT_FALSE(a.game().Get<Bestie>().GetBestieRecord());
  EXPECT_EQ(standin::ReadPairs(firstHost.server).applications.size(), 0u);
}

// A request to part ends with the pair it was sent in: answered once the two have paired again, it no longer waits,
// and the new pair stays.
TEST_F(Besties, AnAnswerToARequestToPartOfAnEndedPairIsRefused) {
  MakePair();
  a.Tap("bestie");
  a.Tap("协议解除");
  a.Tap("解除");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("解除关系", "解除请求已经发送，请耐心等待对方回应！"));
  a.Tap("确定");
  a.Tap("bestie");
  a.Tap("强制解除");
  a.Tap("解除");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("强制解除", "您已经成功解除闺蜜关系！"));
  a.Tap("确定");
  a.host.Wait(3);

  MakePair();
  b.Tap("BtnMsgNotify");
  SettleBoth();
  b.Tap("PageMsg/1");
  TapMail(b, "想与你解除闺蜜关系");
  b.Tap("同意");
  SettleBoth();
  EXPECT_EQ(TitledBox(b), Titled("解除关系", "操作失败，错误码：7！"));
  b.Tap("确定");
  for (PlayerPhone* phone : {&a, &b}) EXPECT_TRUE(phone->game().Get<Bestie>().GetBestieRecord());
}

// A request to part from a former bestie, answered once the player has a new one, is not hers to answer: the new
// pair stays.
TEST_F(Besties, AnAnswerToAFormerBestiesRequestToPartIsRefused) {
  standin::Host thirdHost(firstHost, {.seed = 3});
  thirdHost.channel.auth = "third player";
  PlayerPhone c{thirdHost, "001003"};
  const auto settleAll = [&] {
    SettleBoth();
    thirdHost.Settle();
  };
  MakePair();
  a.Tap("bestie");
  a.Tap("协议解除");
  a.Tap("解除");
  SettleBoth();
  a.Tap("确定");
  a.Tap("bestie");
  a.Tap("强制解除");
  a.Tap("解除");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("强制解除", "您已经成功解除闺蜜关系！"));
  a.Tap("确定");

  c.Login(FriendOf("小云", b.account));
  firstHost.server.lobby().MakeFriends(b.account, c.account);
  settleAll();
  ASSERT_TRUE(c.game().Get<Bestie>().BestieApply({.account = b.account}));
  settleAll();
  c.game().Get<Ui>().CloseWindow(UI_MSGBOX);
  b.game().Get<Ui>().CloseWindow(UI_MSGBOX);
  b.Tap("BtnMsgNotify");
  settleAll();
  TapMail(b, "小云想与你建立闺蜜关系");
  b.Tap("同意");
  b.Tap("BtnExchange");
  settleAll();
  EXPECT_EQ(TitledBox(b), Titled("提示", "您与小云建立闺蜜关系成功！"));
  for (int box = 0; box < 3 && IsOpen(b, UI_MSGBOX); ++box) b.Tap("确定");
  b.game().Get<Ui>().CloseWindow(UI_RECVREWARD);
  ASSERT_EQ(b.game().Get<Bestie>().GetBestieAccount(), c.account);

  b.Tap("PageMsg/1");
  TapMail(b, "想与你解除闺蜜关系");
  b.Tap("同意");
  settleAll();
  EXPECT_EQ(TitledBox(b), Titled("解除关系", "操作失败，错误码：14！"));
  b.Tap("确定");
  EXPECT_EQ(b.game().Get<Bestie>().GetBestieAccount(), c.account);
  EXPECT_EQ(c.game().Get<Bestie>().GetBestieAccount(), b.account);
  c.Logout();
  thirdHost.Quit();
  for (const std::string& fault : FindFaults(thirdHost)) ADD_FAILURE() << fault;
}

// The side unit's tree panel keeps what it showed once the relation has ended under it: the bestie left in the
// scene sees the tree's name, health and level until she leaves.
TEST_F(Besties, TheTreePanelKeepsItsTextsWhenThePairEnds) {
  MakePair();
  const auto panel = [this] {
    std::vector<std::string> shown{b.host.windows.At(UI_LEFTUNIT.name, "TxtTreeName").Content(),
                                   b.host.windows.At(UI_LEFTUNIT.name, "TxtHealth").Content()};
    for (int i = 1; i <= 5; ++i)
      shown.push_back(b.host.windows.At(UI_LEFTUNIT.name, Text("ImgBestieHealth", i)).Content());
    return shown;
  };
  b.host.Wait(1);
  const std::vector<std::string> before = panel();
  ASSERT_EQ(before.at(0), "闺蜜树");
  ASSERT_EQ(before.at(1), "健康值：80");
  a.Tap("bestie");
  a.Tap("强制解除");
  a.Tap("解除");
  SettleBoth();
  ASSERT_FALSE(b.game().Get<Bestie>().GetBestieRecord());
  b.host.Wait(1);
  ASSERT_EQ(b.game().Get<Scene>().GetCurrentScene(), core::BESTIE_SCENE);
  EXPECT_EQ(panel(), before);
}

TEST_F(Besties, PartingForDiamondsOrAfterALongAbsenceIsAtOnce) {
  MakePair();
  const Number diamonds =
      a.core().Get<core::Me>().GetBaseAttrib().nMoney2 + a.core().Get<core::Me>().GetBaseAttrib().nMoney3;
  a.Tap("bestie");
  a.Tap("强制解除");
  EXPECT_EQ(TitledBox(a), Titled("兑换信息", "解除关系将清除除闺蜜币所有闺蜜相关信息，你确定要花费200钻石解除关系？"));
  a.Tap("解除");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("强制解除", "您已经成功解除闺蜜关系！"));
  a.Tap("确定");
  a.host.Wait(3);
  EXPECT_EQ(a.game().Get<Scene>().GetCurrentScene(), core::BESTIE_SEPARATE_GOTO_SCENE);
  EXPECT_EQ(a.core().Get<core::Me>().GetBaseAttrib().nMoney2 + a.core().Get<core::Me>().GetBaseAttrib().nMoney3,
            diamonds - 200);
  EXPECT_FALSE(b.game().Get<Bestie>().GetBestieRecord());

  // Paired again, B stays away for a week: asking is enough.
  MakePair();
  b.Logout();
  a.host.Wait(7 * 24 * 3600);
  a.Tap("bestie");
  a.Tap("协议解除");
  a.Tap("解除");
  SettleBoth();
  EXPECT_EQ(TitledBox(a), Titled("解除关系", "由于对方离线过长，您已经成功解除闺蜜关系！"));
  a.Tap("确定");
  a.host.Wait(3);
  EXPECT_EQ(a.game().Get<Scene>().GetCurrentScene(), core::BESTIE_SEPARATE_GOTO_SCENE);
  a.Logout();
}

}  // namespace
}  // namespace perlan::client
