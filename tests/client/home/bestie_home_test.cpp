#include "client/home/home.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/baby/protocol.h"
#include "core/bestie/protocol.h"
#include "core/home/protocol.h"
#include "core/home/settings.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// The besties share a home in which the sofa of position 1 is bought and shown.
class BestieHome : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    Login(PastGuideSave());
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
    ShareHome({{.nPos = 1, .tbStyle = {1}}});
    ASSERT_TRUE(core().Get<core::Me>().GetHomeInfo(core::BESTIE_HOME_ID));
    game().Get<Scene>().LoadScene("close_friend_home");
    Wait({.seconds = 2});
  }

  // The pair's record as the server sends it, with the shared home furnished so.
  void ShareHome(std::vector<core::FurnishedPosition> furniture, bool timed = true) {
    core::HomeInfo home{.nHomeId = core::BESTIE_HOME_ID, .tbFurniture = std::move(furniture)};
    core::BestiePartner bestie{.account = "002002",
                               .name = "小月",
                               .wearing = {150001, 130001},
                               .fame = 3000,
                               .baby = {{.sex = core::PLAYER_MALE, .name = "小宝", .wearing = {168039}}}};
    Receive(core::message::QUERY_BESTIE_INFO, {.bestie_info = core::BestieRecord{.index = Value(1),
                                                                                 .first = ACCOUNT,
                                                                                 .second = "002002",
                                                                                 .home = home,
                                                                                 .apply_del = {{ACCOUNT, server.Now()}},
                                                                                 .player_info = bestie},
                                               .time = timed ? std::optional(server.Now()) : std::nullopt});
  }

  const core::HomeInfo& Shared() const { return *core().Get<core::Me>().GetHomeInfo(core::BESTIE_HOME_ID); }
  bool Shows(std::string_view image) const { return host.scenes.ShowsImage(image); }

  void ChooseSecondSofa() {
    Tap("pop/100");
    Tap("pop/101");
    Tap("list/2");
    ASSERT_TRUE(Shows("style_2"));
    ASSERT_FALSE(Shows("style_1"));
    Tap("确认");
    Tap("确定");
  }
};

TEST_F(BestieHome, AStyleBoughtInTheSharedHomeIsDrawnOnceTheServerSaysSo) {
  EXPECT_TRUE(Shows("style_1"));
  EXPECT_FALSE(CanTap("npc/4301"));
  ChooseSecondSofa();
  Settle();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(Shared().tbFurniture.front().tbStyle, (std::vector<int>{2, 1}));
  EXPECT_TRUE(Shows("style_2"));
  EXPECT_FALSE(Shows("style_1"));
}

// While the server is asked, the preview stands alone at the position; once it agrees, only the new style is drawn.
TEST_F(BestieHome, WhileASharedPurchaseWaitsTheFormerStyleIsNotDrawnUnderThePreview) {
  server.On(core::action::BUY_FURNITURE, [] {});
  ChooseSecondSofa();
  Wait({.seconds = 1});
  EXPECT_TRUE(IsOpen(UI_WAITING));
  EXPECT_EQ(host.scenes.CountImages("style_2"), 1);
  EXPECT_EQ(host.scenes.CountImages("style_1"), 0);
  Receive(core::message::BUY_FURNITURE, {.nStatus = core::MSG_STATUS_SUCCESS, .time = server.Now()});
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(Shared().tbFurniture.front().tbStyle, (std::vector<int>{2, 1}));
  EXPECT_EQ(host.scenes.CountImages("style_2"), 1);
  EXPECT_EQ(host.scenes.CountImages("style_1"), 0);
}

// The other bestie's purchase arrives with the shared record and takes the place of the style shown before.
TEST_F(BestieHome, AStyleTheOtherBestieBoughtReplacesTheOneShown) {
  ShareHome({{.nPos = 1, .tbStyle = {2, 1}}});
  Wait({.seconds = 1});
  EXPECT_EQ(host.scenes.CountImages("style_2"), 1);
  EXPECT_EQ(host.scenes.CountImages("style_1"), 0);
}

// Changing to another owned style takes the former one's picture away with the change, though the pair's record the
// server sends next no longer lists it.
TEST_F(BestieHome, ChangingToAnotherOwnedStyleTakesTheFormerPictureAway) {
  ShareHome({{.nPos = 1, .tbStyle = {1, 2}}});
  Wait({.seconds = 1});
  ASSERT_TRUE(Shows("style_1"));
  server.On(core::action::CHANGE_FURNITURE, [] {});
  Tap("pop/100");
  Tap("pop/101");
  Tap("list/2");
  ASSERT_EQ(Sent("change_furniture").size(), 1);
  Receive(core::message::CHANGE_FURNITURE,
          {.nStatus = core::MSG_STATUS_SUCCESS,
           .time = server.Now(),
           .home = core::HomeInfo{.nHomeId = core::BESTIE_HOME_ID, .tbFurniture = {{.nPos = 1, .tbStyle = {2}}}}});
  Wait({.seconds = 1});
  EXPECT_EQ(host.scenes.CountImages("style_2"), 1);
  EXPECT_EQ(host.scenes.CountImages("style_1"), 0);
}

// A second change asked while the first waits is refused, and the first one's answer draws the first one's style.
TEST_F(BestieHome, AChangeRefusedWhileAnotherWaitsDoesNotTakeItsAnswer) {
  ShareHome({{.nPos = 1, .tbStyle = {1, 2}}});
  server.On(core::action::CHANGE_FURNITURE, [] {});
  std::vector<int> drawn;
  game().Get<Home>().ChangeFurniture(core::BESTIE_HOME_ID, 1, 2, [&] { drawn.push_back(2); });
  game().Get<Home>().ChangeFurniture(core::BESTIE_HOME_ID, 1, 1, [&] { drawn.push_back(1); });
  EXPECT_EQ(Sent("change_furniture").size(), 1);
  EXPECT_TRUE(IsOpen(UI_WAITING));
  Receive(core::message::CHANGE_FURNITURE, {.nStatus = core::MSG_STATUS_SUCCESS, .time = server.Now()});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(drawn, (std::vector<int>{2}));
}

// A purchase that the server refuses gives the money back, and the scene draws the style that is owned again.
TEST_F(BestieHome, ARefusedPurchaseDrawsTheOwnedStyleAgain) {
  server.On(core::action::BUY_FURNITURE, [this] {
    server.Send(core::message::BUY_FURNITURE, {.nStatus = core::MSG_STATUS_BESTIE_NO_HOME, .time = server.Now()});
  });
  const Number diamonds = base().nMoney2 + base().nMoney3;
  ChooseSecondSofa();
  Settle();
  // Drawn with the refusal, under its box.
  EXPECT_EQ(host.scenes.CountImages("style_1"), 1);
  EXPECT_EQ(host.scenes.CountImages("style_2"), 0);
  EXPECT_EQ(CloseBox(), "您当前没有购买闺蜜小家，不能装饰闺蜜小家！");
  Settle();
  EXPECT_EQ(BoxText(), "") << "that refusal alone";
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds);
  EXPECT_EQ(Shared().tbFurniture.front().tbStyle, (std::vector<int>{1}));
  EXPECT_EQ(host.scenes.CountImages("style_1"), 1);
  EXPECT_EQ(host.scenes.CountImages("style_2"), 0);
}

// A style that the bestie bought while the player looked at it is refused at once, and the style shown comes back in
// place of the preview.
TEST_F(BestieHome, AStyleTheBestieBoughtMeanwhileIsRefusedAndTheShownOneComesBack) {
  Tap("pop/100");
  Tap("pop/101");
  Tap("list/2");
  ShareHome({{.nPos = 1, .tbStyle = {1, 2}}});
  Wait({.seconds = 1});
  ASSERT_EQ(host.scenes.CountImages("style_2"), 1);
  ASSERT_EQ(host.scenes.CountImages("style_1"), 0);
  Tap("确认");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "对方已经购买了该家具，无需重复购买！");
  EXPECT_TRUE(Sent("buy_furniture").empty());
  EXPECT_EQ(host.scenes.CountImages("style_1"), 1);
  EXPECT_EQ(host.scenes.CountImages("style_2"), 0);
}

// What the pair already owns is refused at once with a word on the bestie's purchase; the server's refusals of a
// waiting request say theirs once the price is back.
TEST_F(BestieHome, RefusalsOfTheSharedHomeTellWhatTheBestieDid) {
  const Number diamonds = base().nMoney2 + base().nMoney3;
  EXPECT_FALSE(game().Get<Home>().BuyHome(core::BESTIE_HOME_ID, core::HOME_MONEY2_BUY));
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(CloseBox(), "您的闺蜜已经购买，无需要重复购买！");
  int done = 0;
  game().Get<Home>().BuyFurniture(core::BESTIE_HOME_ID, 1, 1, [&] { ++done; });
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(CloseBox(), "对方已经购买了该家具，无需重复购买！");

  server.On(core::action::BUY_FURNITURE, [this] {
    server.Send(core::message::BUY_FURNITURE, {.nStatus = core::MSG_STATUS_HAVE_DONE, .time = server.Now()});
  });
  game().Get<Home>().BuyFurniture(core::BESTIE_HOME_ID, 1, 2, [&] { ++done; });
  Settle();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(CloseBox(), "对方已经购买了该家具，无需重复购买！");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds);

  server.On(core::action::BUY_FURNITURE, [] {});
  game().Get<Home>().BuyFurniture(core::BESTIE_HOME_ID, 1, 2, [&] { ++done; });
  game().Get<Home>().BuyFurniture(core::BESTIE_HOME_ID, 1, 3, [&] { ++done; });
  EXPECT_EQ(BoxText(), "") << "a purchase already waits";
  Receive(core::message::BUY_FURNITURE, {.nStatus = core::MSG_STATUS_SUCCESS, .time = server.Now()});
  EXPECT_EQ(done, 1);
  Receive(core::message::BUY_FURNITURE, {.nStatus = core::MSG_STATUS_SUCCESS, .time = server.Now()});
  EXPECT_EQ(done, 1) << "the callback runs once";

  server.On(core::action::CHANGE_FURNITURE, [this] {
    server.Send(core::message::CHANGE_FURNITURE, {.nStatus = core::MSG_STATUS_BESTIE_NO_HOME, .time = server.Now()});
  });
  game().Get<Home>().ChangeFurniture(core::BESTIE_HOME_ID, 1, 1, [&] { ++done; });
  Settle();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(CloseBox(), "您当前没有购买闺蜜小家，不能装饰闺蜜小家！");
  EXPECT_EQ(done, 1);
}

// News of the bestie that came without its time doesn't stand her in the shared home.
TEST_F(BestieHome, NewsWithoutATimeLeavesTheBestieAway) {
  ASSERT_TRUE(CanTap("bestie"));
  ShareHome({{.nPos = 1, .tbStyle = {1}}}, false);
  game().Get<Scene>().LoadScene("close_friend_home");
  Wait({.seconds = 2});
  EXPECT_FALSE(CanTap("bestie"));
  EXPECT_THAT(Screen(), Not(HasSubstr("小月")));
}

// At home the bestie talks of the tree they look after, each time with one of her five lines.
TEST_F(BestieHome, TheBestieSaysEachOfHerLinesAboutTheirTree) {
  const std::set<std::string> lines{
      "我们的闺蜜树今天又长高了一点，要记得一起浇水哦！", "有空就回来看看我们的小树吧，它也想你了。",
      "一起照顾的小树，会把我们的友谊也养得枝繁叶茂。",   "今天轮到谁给闺蜜树松土啦？别偷懒哦~",
      "等小树开花的时候，我们一起在树下拍张合照吧！",
  };
  std::set<std::string> said;
  for (int touch = 0; touch < 100 && said.size() < lines.size(); ++touch) {
    Tap("bestie");
    ASSERT_TRUE(IsOpen(UI_CHAT)) << touch;
    said.insert(TextOf(UI_CHAT, "TxtChat"));
    Tap("离开");
    Settle();
  }
  EXPECT_EQ(said, lines);
}

TEST_F(BestieHome, TheBestieStandsAtHomeWithHerMenuAndAskingAgainToPartMustWait) {
  ASSERT_TRUE(CanTap("bestie"));
  // The player has no children, so neither hers nor the bestie's are drawn.
  EXPECT_EQ(host.scenes.CountFigures(), 2);
  Tap("bestie");
  const std::string menu = Screen();
  for (const char* row : {"个人资料", "赠送礼物", "协议解除", "强制解除", "离开"}) EXPECT_THAT(menu, HasSubstr(row));
  EXPECT_THAT(menu, HasSubstr("强制解除 (BtnSelect4)\n  钻石 <money2_size_2>\n  TxtSelect4 200"));
  // She asked a moment ago: the next request waits a day.
  Tap("协议解除");
  EXPECT_THAT(BoxText(), HasSubstr("请勿重复操作，下次操作需"));
  Tap("确定");
  Tap("bestie");
  Tap("强制解除");
  EXPECT_THAT(BoxText(), HasSubstr("你确定要花费200钻石解除关系？"));
  Tap("不了");
  EXPECT_TRUE(Sent("del_bestie").empty());
}

TEST_F(BestieHome, AForcedSeparationPaysItsDiamondsAndLeavesTheSharedHome) {
  server.On(core::action::DEL_BESTIE, [this] {
    server.Send(core::message::DEL_BESTIE, {{.nStatus = core::MSG_STATUS_SUCCESS, .time = server.Now()}, true});
  });
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("bestie");
  Tap("强制解除");
  Tap("解除");
  Settle();
  EXPECT_EQ(Sent("del_bestie").size(), 1);
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 200);
  EXPECT_EQ(BoxText(), "您已经成功解除闺蜜关系！");
  Tap("确定");
  Wait({.seconds = 5});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_nanjing_road");
}

// A day after her last request she may ask again; here no bestie is found to part from, and the diamonds stay.
TEST_F(BestieHome, ASeparationByAgreementIsAskedOnceADay) {
  Wait({.hours = 25});
  ui().CloseOtherWindow();
  Settle();
  Tap("bestie");
  Tap("协议解除");
  EXPECT_THAT(BoxText(),
              HasSubstr("所有闺蜜相关信息，你确定要解除关系？（如果对方已经离线7天，则点击确定后关系直接解除）"));
  Tap("解除");
  Settle();
  EXPECT_EQ(Sent("del_bestie"), (List{Record{{"account", "002002"}}}));
  EXPECT_EQ(BoxText(), "操作失败，当前没有闺蜜！");
}

// The relation may end while a position's list is open: the style chosen is previewed all the same, and nothing is
// bought.
TEST_F(BestieHome, AStyleChosenAfterTheRelationHasEndedIsPreviewedAndNotSold) {
  const Number diamonds = base().Diamonds();
  Tap("pop/100");
  Tap("pop/101");
  Receive(core::message::QUERY_BESTIE_INFO, {.time = server.Now()});
  ASSERT_FALSE(core().Get<core::Me>().GetHomeInfo(core::BESTIE_HOME_ID));
  Tap("list/2");
  EXPECT_TRUE(Shows("style_2"));
  Tap("确认");
  Tap("确定");
  Settle();
  EXPECT_TRUE(Sent("buy_furniture").empty());
  EXPECT_EQ(base().Diamonds(), diamonds);
}

// Once the relation has ended, a furniture bubble says so and takes the player out.
TEST_F(BestieHome, AFurnitureBubbleAfterTheRelationHasEndedLeavesTheHome) {
  Tap("pop/100");
  Receive(core::message::QUERY_BESTIE_INFO, {.time = server.Now()});
  EXPECT_FALSE(core().Get<core::Me>().GetHomeInfo(core::BESTIE_HOME_ID));
  Tap("pop/101");
  EXPECT_EQ(BoxText(), "您的闺蜜关系已经解除，请重新添加闺蜜！");
  EXPECT_FALSE(CanTap("list/1"));
  Tap("确定");
  Wait({.seconds = 5});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_nanjing_road");
  game().Get<Scene>().LoadScene("close_friend_home");
  Wait({.seconds = 5});
  // Without the relation the home is the seller's again.
  EXPECT_TRUE(CanTap("npc/4301"));
  EXPECT_FALSE(CanTap("bestie"));
}

TEST_F(BestieHome, ARowOfTheBestieAfterTheRelationHasEndedLeavesTheHome) {
  Receive(core::message::QUERY_BESTIE_INFO, {.time = server.Now()});
  Tap("bestie");
  Tap("赠送礼物");
  EXPECT_EQ(BoxText(), "您的闺蜜关系已经解除，请重新添加闺蜜！");
  Tap("确定");
  Wait({.seconds = 5});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_nanjing_road");
}

// A grown child of the player's stands beside the bestie's child; a baby of hers stays in the crib.
TEST_F(BestieHome, WithAGrownChildBothBestiesChildrenAreDrawn) {
  Logout();
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 30, "growup": true,
                                                                    "wearing": [168039], "sort": 1}},
                                                       {"base": {"name": "小豆", "sex": 2, "level": 12, "sort": 2}}]})"));
  Login(save);
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  core::HomeInfo home{.nHomeId = core::BESTIE_HOME_ID};
  core::BestiePartner bestie{
      .account = "002002", .name = "小月", .baby = {{.sex = core::PLAYER_MALE, .wearing = {168039}}}};
  Receive(core::message::QUERY_BESTIE_INFO,
          {.bestie_info = core::BestieRecord{.index = Value(1), .home = home, .player_info = bestie},
           .time = server.Now()});
  game().Get<Scene>().LoadScene("close_friend_home");
  Wait({.seconds = 2});
  // The player, the bestie, her daughter and the bestie's son; her son, still a baby, lies in his crib alone.
  EXPECT_TRUE(host.scenes.Named("npc/282")) << Screen();
  EXPECT_EQ(host.scenes.CountFigures(), 5);
  // Each at her place: her daughter at the girls', the bestie's son at the bestie's boys', the baby in the crib.
  std::multiset<std::string> places;
  for (const auto& [id, thing] : host.scenes.things) {
    if (thing.kind == standin::Scenes::Kind::Figure && thing.enabled)
      places.insert(Text(thing.spot.layer, " ", thing.spot.x, " ", thing.spot.y));
  }
  EXPECT_EQ(places, (std::multiset<std::string>{"4 0.3 0.1", "4 0.6 0.1", "3 0.2 0.2", "3 0.85 0.2", "3 0.5 0.2"}));

  // Her daughter's outfit changed draws the children anew: the bestie's son, whom her record no longer holds, goes.
  bestie.baby.clear();
  Receive(core::message::QUERY_BESTIE_INFO,
          {.bestie_info = core::BestieRecord{.index = Value(1), .home = home, .player_info = bestie},
           .time = server.Now()});
  Wait({.seconds = 1});
  ASSERT_EQ(host.scenes.CountFigures(), 5);
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::DRESS_UP_BABY, {.sex = core::PLAYER_FEMALE}, Send::Now));
  Wait({.seconds = 1});
  EXPECT_EQ(host.scenes.CountFigures(), 4);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class SharedHomeSeller : public Journey {};

// The shared home is sold behind the waiting window; without a bestie the server refuses and the diamonds come back.
TEST_F(SharedHomeSeller, WithoutABestieTheSharedHomeIsNotSoldAndItsPriceComesBack) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  game().Get<Scene>().LoadScene("close_friend_home");
  Wait({.seconds = 2});
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("npc/4301");
  Tap("钻石购买");
  Settle();
  EXPECT_EQ(Sent("buy_home").size(), 1);
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(BoxText(), "您还没有闺蜜，无法购买闺蜜小家！");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds);
  EXPECT_FALSE(core().Get<core::Me>().GetHomeInfo(core::BESTIE_HOME_ID));
  Tap("确定");
  EXPECT_TRUE(CanTap("npc/4301"));
}

// The bestie bought the home first: the server says so and the diamonds come back.
TEST_F(SharedHomeSeller, WhenTheBestieBoughtTheHomeFirstThePriceComesBack) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  server.On(core::action::BUY_HOME, [this] {
    server.Send(core::message::BUY_HOME, {.nStatus = core::MSG_STATUS_HAVE_DONE, .time = server.Now()});
  });
  const Number diamonds = base().nMoney2 + base().nMoney3;
  EXPECT_TRUE(game().Get<Home>().BuyHome(core::BESTIE_HOME_ID, core::HOME_MONEY2_BUY));
  EXPECT_TRUE(IsOpen(UI_WAITING));
  Settle();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(CloseBox(), "您的闺蜜已经购买，无需要重复购买！");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds);
}

// A second purchase asked while the first waits is refused without a word: the pair doesn't own the home yet.
TEST_F(SharedHomeSeller, ASecondPurchaseWhileTheFirstWaitsIsRefusedInSilence) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  server.On(core::action::BUY_HOME, [] {});
  ASSERT_TRUE(game().Get<Home>().BuyHome(core::BESTIE_HOME_ID, core::HOME_MONEY2_BUY));
  EXPECT_FALSE(game().Get<Home>().BuyHome(core::BESTIE_HOME_ID, core::HOME_MONEY2_BUY));
  Settle();
  EXPECT_EQ(BoxText(), "");
  EXPECT_TRUE(IsOpen(UI_WAITING));
  EXPECT_EQ(Sent("buy_home").size(), 1);
}

}  // namespace
}  // namespace perlan::client
