// What the controller makes of the pair's record and of the server's answers: who the bestie is, when the tree's new
// level is announced, and what each answer says.
#include <functional>

#include "client/activity/windows.h"
#include "client/bestie/bestie.h"
#include "client/bestie/windows.h"
#include "client/guild/windows.h"
#include "client/item/exchange_window.h"
#include "client/lbs/windows.h"
#include "client/login/login.h"
#include "client/main_screen/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/bestie/bestie.h"
#include "core/bestie/protocol.h"
#include "core/item/constants.h"
#include "core/npc/npc.h"
#include "standin/server/addresses.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"
#include "support/client/scene_choices.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;
using testing::Not;

class BestieRecords : public Journey {
 protected:
  void Tell(std::optional<core::BestieRecord> pair) {
    Receive(core::message::QUERY_BESTIE_INFO, {.bestie_info = std::move(pair), .time = server.Now()});
  }
  static constexpr char PARTNER[] = "002002";
  // Rich, close to the partner, with bestie coins, and paired with her; the tree was cared for just now.
  void EnterWithPair(std::string_view base = "{}") {
    Login(RichSave(Text(R"({"base": )", base, R"(, "relation": {"friendship": [{"account": ")", PARTNER,
                        R"(", "point": 2500}]}, "item": {"inventory": [{"id": )", core::BESTIE_COIN_ITEM,
                        R"(, "count": 100}]}})")));
    Tell(Paired(0));
    ui().CloseOtherWindow();
    Settle();
  }
  core::BestieRecord Paired(Number exp) {
    core::BestieRecord pair = Pair(ACCOUNT, exp);
    pair.tree->care_time = server.Now();
    return pair;
  }
  Number Diamonds() {
    return core().Get<core::Me>().GetBaseAttrib().nMoney2 + core().Get<core::Me>().GetBaseAttrib().nMoney3;
  }
  // The server's answer to the next such request.
  template <class Data, class Result, class Answered>
  void Answer(Action<Data, Result> action, Message<Answered, core::AsyncDropId> message, const Answered& answer) {
    server.On(action, [this, message, answer] { server.Send(message, answer); });
  }
  template <class Data, class Result, class Answered>
  void Answer(Action<Data, Result> action, Message<Answered> message, const Answered& answer) {
    server.On(action, [this, message, answer] { server.Send(message, answer); });
  }
  // A standing pair whose tree has grown so much; level 1 needs 100 points, level 2 another 200.
  static core::BestieRecord Pair(const std::string& own, Number exp) {
    return {.index = Value(7),
            .first = own,
            .second = "002002",
            .tree = core::BestieTree{.exp = exp, .health = 80},
            .player_info = core::BestiePartner{.account = "002002", .name = "小月"}};
  }
};

// A record without "index" is a relation that has ended, whatever accounts it still names.
TEST_F(BestieRecords, AnEndedRecordNamesNoBestieAndTheEntryOpens) {
  Login(PastGuideSave());
  core::BestieRecord ended = Pair(ACCOUNT, 0);
  ended.index = Value();
  Tell(ended);
  EXPECT_FALSE(game().Get<Bestie>().GetBestieAccount());
  EXPECT_EQ(game().Get<Bestie>().GetBestieTreeLevel().level, 0);
  Open(UI_BESTIE);
  EXPECT_TRUE(IsOpen(UI_BESTIE));
  EXPECT_NE(game().Get<Scene>().GetCurrentScene(), core::BESTIE_SCENE);

  Tell(Pair(ACCOUNT, 0));
  EXPECT_EQ(game().Get<Bestie>().GetBestieAccount(), "002002");
  EXPECT_EQ(game().Get<Bestie>().GetBestieTreeLevel(), (core::LevelProgress{1, 0}));
}

// The level last announced is kept across logins, but only for the account whose tree it was.
TEST_F(BestieRecords, TheTreesNewLevelIsAnnouncedOnceAndNeverToAnotherAccount) {
  // The server answers each login with the pair of the role that logs in.
  std::string role = ACCOUNT;
  Number grown = 100;
  server.On(core::action::QUERY_BESTIE_INFO, [this, &role, &grown] {
    server.Send(core::message::QUERY_BESTIE_INFO, {.bestie_info = Pair(role, grown), .time = server.Now()});
  });
  Login(PastGuideSave());
  EXPECT_EQ(TitledBox(host), Titled("", ""));
  // A rise that comes while a box is open waits for the next record.
  ui().Notice("提示", "别的事");
  Tell(Pair(ACCOUNT, 300));
  Tap("确定");
  EXPECT_EQ(TitledBox(host), Titled("", ""));
  Tell(Pair(ACCOUNT, 300));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "闺蜜树");
  EXPECT_EQ(CloseBox(), "恭喜您的庄园等级达到3级");
  Tell(Pair(ACCOUNT, 300));
  EXPECT_EQ(TitledBox(host), Titled("", ""));

  grown = 600;
  Relogin();
  EXPECT_EQ(TitledBox(host), Titled("闺蜜树", "恭喜您的庄园等级达到4级"));
  CloseBox();

  // Another role on the same phone, whose tree stands higher, hears nothing of the first one's level.
  Logout();
  role = "001009";
  grown = 1000;
  server.AddPlayer(role, PastGuideSave());
  game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT,
                                        server.FindAccount(role).value());
  Wait({.seconds = 3});
  ui().CloseWindow(UI_DAILY_SIGNIN);
  ui().CloseWindow(UI_DAILYREWARD);
  ui().CloseWindow(UI_ACTIVITY);
  Settle();
  EXPECT_EQ(TitledBox(host), Titled("", ""));
  EXPECT_EQ(game().Get<Bestie>().GetBestieTreeLevel().level, 5);
}

// A shop cell under its round frame and mask: the goods' picture, its name on a strip, its price in bestie coins and
// diamonds, a baby's costume marked with the child's sex, and a lock with its level above the tree's.
TEST_F(BestieRecords, TheShopCellsUnderTheirTags) {
  EnterWithPair();
  Open(UI_BESTIE_SHOP);
  const auto cell = [](std::string picture, std::string name, std::map<int, std::string> own) {
    std::map<int, std::string> parts{{0, "image/ui/avatar/costume_bg_9sprite"},
                                     {1, std::move(picture)},
                                     {2, "image/ui/common/round_mask_9sprite"},
                                     {3, "image/ui/common/name_shade_9sprite"},
                                     {4, " " + name},
                                     {7, "image/ui/close_friend/bestie_coin_size_2"},
                                     {12, "image/ui/common/round_frame_9sprite"}};
    parts.merge(own);
    return parts;
  };
  const std::map<int, std::string> locked{{13, "image/ui/common/dark_shade_9sprite"}, {14, "image/ui/common/lock"}};
  const auto lockedAt = [&](std::string level, std::map<int, std::string> own) {
    own.insert(locked.begin(), locked.end());
    own[15] = " " + level;
    return own;
  };
  Tap("PageExchange/0");
  const standin::Control& costumes = At(UI_BESTIE_SHOP, "GrdCostume");
  EXPECT_EQ(CellParts(costumes, 0),
            cell("image/avatar/suit/suit_common_26/main", "奶油针织裙",
                 lockedAt("3级", {{8, " 80"}, {9, "image/ui/player/money2_size_2"}, {10, " 20"}})));
  EXPECT_EQ(CellParts(costumes, 1), cell("image/avatar/child_suit/child_suit_719602/main", "草莓公主裙",
                                         lockedAt("4级", {{6, "image/ui/avatar/baby_girl_mark"},
                                                          {8, " 60"},
                                                          {9, "image/ui/player/money2_size_2"},
                                                          {10, " 10"}})));
  Tap("PageExchange/1");
  const standin::Control& stuff = At(UI_BESTIE_SHOP, "GrdStuff");
  EXPECT_EQ(CellParts(stuff, 0), cell("image/ui/item/item_6111_size_2", "有机肥", {{8, " 5"}}));
  EXPECT_EQ(CellParts(stuff, 2), cell("image/ui/item/item_6112_size_2", "营养液",
                                      lockedAt("2级", {{8, " 10"}, {9, "image/ui/player/money2_size_2"}, {10, " 2"}})));
  EXPECT_EQ(TextOf(UI_BESTIE_SHOP, "Image_35"), "image/ui/close_friend/bestie_coin_size_2");
}

// A relation that ended while the shop was open sells nothing: the goods touched says so and sends her away.
TEST_F(BestieRecords, TheShopOfAnEndedRelationSellsNothingAndLeaves) {
  EnterWithPair();
  Open(UI_BESTIE_SHOP);
  Tell(std::nullopt);
  Settle();
  Tap("PageExchange/1");
  Tap("GrdStuff/0");
  EXPECT_EQ(TitledBox(host), Titled("闺蜜", "您的闺蜜关系已经解除，请重新添加闺蜜！"));
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("确定");
  Wait({.seconds = 3});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), core::BESTIE_SEPARATE_GOTO_SCENE);
}

// A costume owned already is marked as had, without its name or its prices.
TEST_F(BestieRecords, AnOwnedCostumeIsMarkedInTheShop) {
  Login(RichSave(R"({"costume": {"list": [{"id": 190020}]}})"));
  Tell(Paired(0));
  ui().CloseOtherWindow();
  Settle();
  Open(UI_BESTIE_SHOP);
  Tap("PageExchange/0");
  const std::map<int, std::string> parts = CellParts(At(UI_BESTIE_SHOP, "GrdCostume"), 0);
  EXPECT_EQ(parts.at(1), "image/avatar/suit/suit_common_26/main");
  EXPECT_EQ(parts.at(5), "image/ui/common/acquired");
  for (const int tag : {3, 4, 7, 8, 9, 10}) EXPECT_FALSE(parts.contains(tag)) << tag;
}

// A child's costume owned and a design whose costume is owned are marked as had, like a costume of the player's own.
TEST_F(BestieRecords, OwnedChildsCostumesAndDesignsAreMarkedInTheShop) {
  Login(RichSave(R"({"costume": {"list": [{"id": 220003}]}, "baby": {"costume": [719602]}})"));
  Tell(Paired(0));
  ui().CloseOtherWindow();
  Settle();
  Open(UI_BESTIE_SHOP);
  Tap("PageExchange/0");
  const std::map<int, std::string> child = CellParts(At(UI_BESTIE_SHOP, "GrdCostume"), 1);
  EXPECT_EQ(child.at(1), "image/avatar/child_suit/child_suit_719602/main");
  Tap("PageExchange/2");
  const std::map<int, std::string> design = CellParts(At(UI_BESTIE_SHOP, "GrdDrawing"), 0);
  EXPECT_EQ(design.at(1), "image/ui/item/item_202_size_2");
  for (const auto* parts : {&child, &design}) {
    EXPECT_EQ(parts->at(5), "image/ui/common/acquired");
    for (const int tag : {3, 4, 7, 8, 9, 10}) EXPECT_FALSE(parts->contains(tag)) << tag;
  }
}

// A unique item already held keeps its name and price under the had mark; goods for diamonds alone show that price
// where the coins' would stand; a costume of the house style bears its mark.
TEST_F(BestieRecords, TheShopMarksHeldUniquesHouseStyleAndDiamondPrices) {
  files.AppendTo(
      "/common/item/bestie_item.csv",
      "9860,16,闺蜜相框,只能拥有一个。,item_6111,1,,,,,,,1\n9861,16,闺蜜香薰,只卖钻石。,item_6112,1,,,,,,,\n");
  files.AppendTo("/common/bestie/item_exchange.csv",
                 "9860,,,1,,1,,6101,7,,\n9861,,,1,1,1,,,,,\n,190009,,1,,1,,6101,90,,\n");
  Login(RichSave(R"({"item": {"inventory": [{"id": 9860, "count": 1}]}})"));
  Tell(Paired(0));
  ui().CloseOtherWindow();
  Settle();
  Open(UI_BESTIE_SHOP);
  const auto indexNamed = [this](std::string_view grid, std::string_view name) {
    for (std::size_t index = 0; index < At(UI_BESTIE_SHOP, grid).Cells().size(); ++index) {
      if (CellParts(At(UI_BESTIE_SHOP, grid), static_cast<int>(index))[4] == Text(" ", name))
        return static_cast<int>(index);
    }
    ADD_FAILURE() << "no cell of " << grid << " is named " << name;
    return -1;
  };
  const auto cellNamed = [&](std::string_view grid, std::string_view name) {
    const int index = indexNamed(grid, name);
    return index < 0 ? std::map<int, std::string>{} : CellParts(At(UI_BESTIE_SHOP, grid), index);
  };
  // Where a part of a goods cell stands within it.
  const auto placeOf = [&](std::string_view name, int tag) {
    const int index = indexNamed("GrdStuff", name);
    if (index < 0) return std::pair(-1.0, -1.0);
    const host::Placement placement = At(UI_BESTIE_SHOP, "GrdStuff").Layer(index, tag).placement;
    return std::pair(placement.x, placement.y);
  };
  const std::map<int, std::string> common{{0, "image/ui/avatar/costume_bg_9sprite"},
                                          {2, "image/ui/common/round_mask_9sprite"},
                                          {3, "image/ui/common/name_shade_9sprite"},
                                          {12, "image/ui/common/round_frame_9sprite"}};
  const auto with = [&common](std::map<int, std::string> own) {
    own.insert(common.begin(), common.end());
    return own;
  };
  Tap("PageExchange/1");
  EXPECT_EQ(cellNamed("GrdStuff", "闺蜜相框"), with({{1, "image/ui/item/item_6111_size_2"},
                                                     {4, " 闺蜜相框"},
                                                     {5, "image/ui/common/acquired"},
                                                     {7, "image/ui/close_friend/bestie_coin_size_2"},
                                                     {8, " 7"}}));
  const std::map<int, std::string> diamonds = cellNamed("GrdStuff", "闺蜜香薰");
  EXPECT_EQ(
      diamonds,
      with(
          {{1, "image/ui/item/item_6112_size_2"}, {4, " 闺蜜香薰"}, {9, "image/ui/player/money2_size_2"}, {10, " 1"}}));
  EXPECT_EQ(placeOf("闺蜜香薰", 9), placeOf("闺蜜相框", 7));
  EXPECT_EQ(placeOf("闺蜜香薰", 10), placeOf("闺蜜相框", 8));
  Tap("PageExchange/0");
  EXPECT_EQ(cellNamed("GrdCostume", "高定羽毛礼服"), with({{1, "image/avatar/suit/suit_common_15/main"},
                                                           {4, " 高定羽毛礼服"},
                                                           {6, "image/ui/avatar/perlan_style_mark"},
                                                           {7, "image/ui/close_friend/bestie_coin_size_2"},
                                                           {8, " 90"}}));
}

// Each tab of the shop draws its own goods, also after a tab with more of them: a page is drawn for the list it shows.
TEST_F(BestieRecords, EachShopTabDrawsItsOwnGoodsAfterALongerTab) {
  Login(PastGuideSave());
  Tell(Pair(ACCOUNT, 0));
  Open(UI_BESTIE_SHOP);
  const std::pair<core::ItemType, std::string_view> tabs[] = {{core::ITEM_EXCHANGE_COSTUME, "GrdCostume"},
                                                              {core::ITEM_TYPE_STUFF_ITEM, "GrdStuff"},
                                                              {core::ITEM_TYPE_DESIGN_MAP, "GrdDrawing"}};
  ASSERT_GT(core().Get<core::Bestie>().GetExchangeSetting(core::ITEM_TYPE_STUFF_ITEM).size(),
            core().Get<core::Bestie>().GetExchangeSetting(core::ITEM_TYPE_DESIGN_MAP).size());
  for (const int tab : {1, 2, 0, 1, 0}) {
    Tap(Text("PageExchange/", tab));
    const auto& [kind, grid] = tabs[tab];
    EXPECT_EQ(At(UI_BESTIE_SHOP, grid).Cells().size(), core().Get<core::Bestie>().GetExchangeSetting(kind).size())
        << grid;
  }
}

// Each answer of the server says what came of the request, under its own title; an application or an acceptance
// refused for no named reason says nothing.
TEST_F(BestieRecords, EachAnswerOfTheServerSaysWhatCameOfIt) {
  EnterWithPair();
  using namespace core::message;
  using enum core::MsgStatus;
  Bestie& bestie = game().Get<Bestie>();
  const core::BestieCare soil{.type = core::BESTIE_TREE_CARE_TYPE_SOIL};
  const core::BestieCare prune{.type = core::BESTIE_TREE_CARE_TYPE_PRUNE};
  const auto apply = [&](core::MsgStatus status) {
    return [&, status] {
      Answer(core::action::BESTIE_APPLY, BESTIE_APPLY, {.nStatus = status});
      ASSERT_TRUE(bestie.BestieApply({.account = PARTNER}));
      EXPECT_TRUE(IsOpen(UI_WAITING)) << "until the answer comes";
    };
  };
  const auto build = [&](core::MsgStatus status) {
    return [&, status] {
      Answer(core::action::BESTIE_BUILD, BESTIE_BUILD, {{.nStatus = status}, "小月"});
      ASSERT_TRUE(bestie.BestieBuild({.account = PARTNER}));
      EXPECT_TRUE(IsOpen(UI_WAITING)) << "until the answer comes";
    };
  };
  const auto plant = [&](core::MsgStatus status) {
    return [&, status] {
      Answer(core::action::BESTIE_PLANT, BESTIE_PLANT, {.nStatus = status});
      ASSERT_TRUE(bestie.BestiePlant());
      EXPECT_TRUE(IsOpen(UI_WAITING)) << "until the answer comes";
    };
  };
  const auto care = [&](core::MsgStatus status, core::BestieCare kind = {}) {
    return [&, status, kind] {
      Answer(core::action::BESTIE_CARE_TREE, BESTIE_CARE_TREE, {{.nStatus = status}, kind});
      ASSERT_TRUE(bestie.BestieCareTree(kind));
      EXPECT_TRUE(IsOpen(UI_WAITING)) << "until the answer comes";
    };
  };
  // With the organic fertilizer in the backpack.
  const auto fertilize = [&](core::MsgStatus status) {
    return [&, status] {
      OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(6111, 1); });
      care(status, {.type = core::BESTIE_TREE_CARE_TYPE_FERTILIZER, .item_id = 6111})();
    };
  };
  const auto rename = [&](core::MsgStatus status) {
    return [&, status] {
      Answer(core::action::BESTIE_CHANGE_NAME, BESTIE_CHANGE_NAME, {.nStatus = status});
      ASSERT_TRUE(bestie.ChangeName("友谊树", 0));
      EXPECT_TRUE(IsOpen(UI_WAITING)) << "until the answer comes";
    };
  };
  const auto buy = [&](core::MsgStatus status, bool gift = false) {
    return [&, status, gift] {
      const core::BestiePurchase order{{.type = core::ITEM_TYPE_STUFF_ITEM, .id = 6111, .count = 1}, gift};
      Answer(core::action::BESTIE_EXCHANGE, BESTIE_EXCHANGE, {{.nStatus = status}, order});
      ASSERT_TRUE(bestie.Exchange(order.type, order.id, order.count, gift));
      EXPECT_TRUE(IsOpen(UI_WAITING)) << "until the answer comes";
    };
  };
  const auto part = [&](core::BestieSeparationAnswer answer, std::optional<int> reply = std::nullopt) {
    return [&, answer, reply] {
      Answer(core::action::DEL_BESTIE, DEL_BESTIE, answer);
      // The answer alone tells how it went.
      EXPECT_FALSE(bestie.DelBestie({.account = PARTNER, .answer = reply}));
      EXPECT_TRUE(IsOpen(UI_WAITING)) << "until the answer comes";
    };
  };
  struct Case {
    std::function<void()> ask;
    std::string title;
    std::string says;
  };
  const Case cases[] = {
      {apply(MSG_STATUS_SUCCESS), "提示", "您的礼物已送出，耐心等待对方的回复吧！"},
      {apply(MSG_STATUS_EXIST_BESTIE), "提示", "您已经有闺蜜了，无需再送礼！"},
      {apply(MSG_STATUS_TARGET_EXIST_BESTIE), "提示", "对方已经有闺蜜了，可以尝试与其他好友成为闺蜜！"},
      {apply(MSG_STATUS_LEVEL_NOT_ENOUGH), "提示", "对方等级不足，可以尝试与其他好友成为闺蜜！"},
      {apply(MSG_STATUS_INVALID_PARAM), "", ""},
      {build(MSG_STATUS_SUCCESS), "提示", "您与小月建立闺蜜关系成功！"},
      {build(MSG_STATUS_EXIST_BESTIE), "提示", "您已经有闺蜜了，无需再与其他人建立闺蜜关系！"},
      {build(MSG_STATUS_TARGET_EXIST_BESTIE), "提示", "对方已经有闺蜜了，可以尝试与其他好友成为闺蜜！"},
      {build(MSG_STATUS_LEVEL_NOT_ENOUGH), "提示", "对方等级不足，可以尝试与其他好友成为闺蜜！"},
      {build(MSG_STATUS_INVALID_PARAM), "", ""},
      {plant(MSG_STATUS_NO_BESTIE), "种闺蜜树", "种树失败，当前没有闺蜜！"},
      {plant(MSG_STATUS_BESTIE_EXIST_TREE), "种闺蜜树", "当前已经种下闺蜜树，无需重复操作！"},
      {plant(MSG_STATUS_INVALID_PARAM), "种闺蜜树", "种树失败，错误码：7！"},
      {care(MSG_STATUS_NO_BESTIE), "闺蜜树养育", "浇水失败，当前没有闺蜜！"},
      {care(MSG_STATUS_BESTIE_NO_TREE, soil), "闺蜜树养育", "松土失败，当前没有闺蜜树！"},
      {care(MSG_STATUS_BESTIE_CARE_TYPE_ERROR, prune), "闺蜜树养育",
       "修剪失败，您的养育方式不对，请换用其他方式养育！"},
      {care(MSG_STATUS_INVALID_PARAM), "闺蜜树养育", "浇水失败，错误码：7！"},
      {fertilize(MSG_STATUS_NO_BESTIE), "闺蜜树养育", "使用有机肥施肥失败，当前没有闺蜜！"},
      {rename(MSG_STATUS_SUCCESS), "闺蜜树改名", "修改成功！"},
      {rename(MSG_STATUS_NO_BESTIE), "闺蜜树改名", "修改失败，当前没有闺蜜树！"},
      {rename(MSG_STATUS_INVALID_PARAM), "闺蜜树改名", "修改失败，您的闺蜜可能修改闺蜜树名，请稍后重试！"},
      {rename(MSG_STATUS_SPACE_TIME_NOT_ENOUGH), "闺蜜树改名", "修改失败，错误码：6！"},
      {buy(MSG_STATUS_SUCCESS, true), "赠送闺蜜礼物", "成功将礼物赠送给了闺蜜！"},
      {buy(MSG_STATUS_NO_BESTIE), "闺蜜商店", "购买失败，当前没有闺蜜！"},
      {buy(MSG_STATUS_LEVEL_NOT_ENOUGH), "闺蜜商店", "购买失败，当前成长度不足，无法购买！"},
      {buy(MSG_STATUS_INVALID_PARAM), "闺蜜商店", "购买失败，错误码：7！"},
      {part({}), "解除关系", "解除请求已经发送，请耐心等待对方回应！"},
      {part({{.nStatus = MSG_STATUS_NO_BESTIE}}), "解除关系", "操作失败，当前没有闺蜜！"},
      {part({{.nStatus = MSG_STATUS_SPACE_TIME_NOT_ENOUGH}}), "解除关系", "操作过于频繁！"},
      {part({{.nStatus = MSG_STATUS_INVALID_PARAM}}), "解除关系", "操作失败，错误码：7！"},
      {part({{}, false, 0}, 0), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    c.ask();
    Settle();
    EXPECT_FALSE(IsOpen(UI_WAITING));
    if (c.says.empty()) {
      EXPECT_FALSE(IsOpen(UI_MSGBOX));
      continue;
    }
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.title);
    EXPECT_EQ(CloseBox(), c.says);
  }
  // A purchase for oneself shows what was bought; a care outside the tree scene shows nothing at all.
  buy(MSG_STATUS_SUCCESS)();
  Settle();
  EXPECT_TRUE(IsOpen(UI_BONUS));
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  ui().CloseWindow(UI_BONUS);
  Answer(core::action::BESTIE_CARE_TREE, BESTIE_CARE_TREE, {{}, {}, 1, 2});
  bestie.BestieCareTree({});
  Wait({.seconds = 3});
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
}

// Pruning suits a health of 21 to 100: outside it, and once the day's two prunings are spent, it is refused here and
// nothing is sent.
TEST_F(BestieRecords, ACareOutsideItsHealthOrItsDailyCountIsRefusedHere) {
  EnterWithPair();
  const core::BestieCare prune{.type = core::BESTIE_TREE_CARE_TYPE_PRUNE};
  const auto pruneAt = [&](Number health) {
    core::BestieRecord pair = Paired(0);
    pair.tree->health = health;
    Tell(pair);
    const size_t sent = Sent(core::action::BESTIE_CARE_TREE.name).size();
    Answer(core::action::BESTIE_CARE_TREE, core::message::BESTIE_CARE_TREE, {{}, prune, 1, 8});
    const bool asked = game().Get<Bestie>().BestieCareTree(prune);
    Settle();
    EXPECT_EQ(Sent(core::action::BESTIE_CARE_TREE.name).size(), sent + (asked ? 1 : 0)) << health;
    return asked;
  };
  for (const auto& [health, suits] : {std::pair{20, false}, {101, false}, {21, true}, {100, true}}) {
    SCOPED_TRACE(health);
    EXPECT_EQ(pruneAt(health), suits);
    if (suits) {
      EXPECT_EQ(TitledBox(host), Titled("", ""));
      continue;
    }
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
    EXPECT_EQ(CloseBox(), "操作失败，当前方式仅适合健康值在不小于21不大于100时使用！");
  }
  EXPECT_FALSE(pruneAt(80)) << "both prunings of the day are spent";
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "次数不足，您可以通过其他方式提高健康值！");
}

// A separation that ended the relation, forced or after the partner's long absence, says so and leaves the scene.
TEST_F(BestieRecords, ASeparationThatEndedTheRelationLeavesTheScene) {
  EnterWithPair();
  struct Case {
    core::BestieSeparationAnswer answer;
    std::string title;
    std::string says;
  };
  const Case cases[] = {
      {{{}, true}, "强制解除", "您已经成功解除闺蜜关系！"},
      {{{}, false, std::nullopt, Value(1)}, "解除关系", "由于对方离线过长，您已经成功解除闺蜜关系！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
    Wait({.seconds = 3});
    ui().CloseWindow(UI_MSGBOX);
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), core::BESTIE_SCENE);
    Answer(core::action::DEL_BESTIE, core::message::DEL_BESTIE, c.answer);
    game().Get<Bestie>().DelBestie({.account = PARTNER, .force = c.answer.force});
    Settle();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.title);
    EXPECT_EQ(CloseBox(), c.says);
    Wait({.seconds = 3});
    EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), core::BESTIE_SEPARATE_GOTO_SCENE);
  }
}

// Goods above the tree's level are locked and refused; goods at its level are sold. The goods go by the level they
// need first, and then by their own.
TEST_F(BestieRecords, TheShopLocksGoodsAboveTheTreesLevel) {
  EnterWithPair();
  for (const int level : {1, 2}) {
    SCOPED_TRACE(level);
    if (level == 2) {
      Tell(Paired(100));
      ui().CloseWindow(UI_MSGBOX);
    }
    Open(UI_BESTIE_SHOP);
    Tap("PageExchange/1");
    const std::vector<std::string> cells = At(UI_BESTIE_SHOP, "GrdStuff").Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_THAT(cells[0], HasSubstr("有机肥"));
    EXPECT_THAT(cells[1], HasSubstr("闺蜜纪念册"));
    EXPECT_THAT(cells[2], HasSubstr("营养液"));
    EXPECT_EQ(cells[2].find("2级") != std::string::npos, level < 2);
    EXPECT_EQ(TextOf(UI_BESTIE_SHOP, "TxtPage"), "1/1");
    EXPECT_FALSE(At(UI_BESTIE_SHOP, "BtnLeft").IsVisible());
    EXPECT_FALSE(At(UI_BESTIE_SHOP, "BtnRight").IsVisible());
    Tap("GrdStuff/2");
    if (level < 2) {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
      EXPECT_EQ(CloseBox(), "需要闺蜜树等级2以上才能购买");
      EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
    } else {
      EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
      EXPECT_FALSE(IsOpen(UI_MSGBOX));
      ui().CloseWindow(UI_ITEM_EXCHANGE);
    }
    ui().CloseWindow(UI_BESTIE_SHOP);
  }
}

// Each care of the menu asks first, with its price and today's count; its tool plays over the tree for two seconds,
// no other care is offered meanwhile, and a second answer ends the first at once.
TEST_F(BestieRecords, TheTreeIsCaredForThroughItsMenu) {
  EnterWithPair();
  game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
  Wait({.seconds = 3});
  ui().CloseWindow(UI_MSGBOX);
  EXPECT_TRUE(host.scenes.ShowsImage("tree_1"));
  // The four cares and the cancel row, soil and pruning with their prices in cash and diamonds.
  Tap("pop/1");
  EXPECT_THAT(SceneChoices(Screen()),
              testing::ElementsAre("浇水 (list/1)", "松土 <money1_size_2 500> (list/2)",
                                   "修剪 <money2_size_2 10> (list/3)", "施肥 (list/4)", "取消 (list/5)"));
  Tap("list/5");
  EXPECT_THAT(SceneChoices(Screen()), testing::IsEmpty());
  EXPECT_EQ(TitledBox(host), Titled("", ""));
  const std::pair<int, std::string_view> confirmations[] = {
      {1, "确定为小树浇水？（今天可浇水次数3/3）"},
      {2, "是否花费500现金给小树松土?（今天可松土次数2/2）"},
      {3, "是否花费10钻石给小树修剪一下?（今天可修剪次数2/2）"},
  };
  for (const auto& [row, text] : confirmations) {
    Tap("pop/1");
    Tap(Text("list/", row));
    EXPECT_EQ(BoxText(), text);
    Tap("取消");
  }
  // The fertilizer is chosen in the backpack, which has none.
  Tap("pop/1");
  Tap("list/4");
  EXPECT_EQ(TitledBox(host), Titled("施肥", "您还没有肥料，是否去购买一些肥料?"));
  Tap("取消");
  EXPECT_TRUE(Sent(core::action::BESTIE_CARE_TREE.name).empty());

  const core::BestieCare prune{.type = core::BESTIE_TREE_CARE_TYPE_PRUNE};
  const core::BestieCare soil{.type = core::BESTIE_TREE_CARE_TYPE_SOIL};
  const Number diamonds = Diamonds();
  Answer(core::action::BESTIE_CARE_TREE, core::message::BESTIE_CARE_TREE, {{}, prune, 1, 8});
  Tap("pop/1");
  Tap("list/3");
  Tap("确定");
  EXPECT_EQ(Diamonds(), diamonds - 10);
  EXPECT_TRUE(host.scenes.ShowsImage("close_friend/rub"));
  Tap("pop/1");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "当前正在修剪，请稍后重试！");
  EXPECT_THAT(SceneChoices(Screen()), testing::IsEmpty());
  Wait({.seconds = 2});
  EXPECT_FALSE(host.scenes.ShowsImage("close_friend/rub"));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "养护");
  EXPECT_EQ(CloseBox(), "修剪增加了30成长值！增加了8健康值!");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(TextOf(UI_RECVREWARD, "TxtDesc"), HasSubstr("×10")) << "the pruning's ten bestie coins";
  ui().CloseWindow(UI_RECVREWARD);

  // Soil that brings no growth, and pruning again before its tool is put away.
  Answer(core::action::BESTIE_CARE_TREE, core::message::BESTIE_CARE_TREE, {{}, soil, 0, 4});
  ASSERT_TRUE(game().Get<Bestie>().BestieCareTree(soil));
  Settle();
  EXPECT_TRUE(host.scenes.ShowsImage("close_friend/chanzi"));
  Answer(core::action::BESTIE_CARE_TREE, core::message::BESTIE_CARE_TREE, {{}, prune, 1, 8});
  ASSERT_TRUE(game().Get<Bestie>().BestieCareTree(prune));
  Settle();
  EXPECT_EQ(TitledBox(host), Titled("养护", "松土！增加了4健康值!"));
  EXPECT_FALSE(host.scenes.ShowsImage("close_friend/chanzi"));
  EXPECT_TRUE(host.scenes.ShowsImage("close_friend/rub"));
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "no coins for a care that brought no growth";

  // A fifth of a loosening is worth a single coin, and that coin is shown.
  Wait({.seconds = 5});
  EXPECT_EQ(CloseBox(), "修剪增加了30成长值！增加了8健康值!");
  ui().CloseWindow(UI_RECVREWARD);
  Answer(core::action::BESTIE_CARE_TREE, core::message::BESTIE_CARE_TREE, {{}, soil, 0.2, 0});
  ASSERT_TRUE(game().Get<Bestie>().BestieCareTree(soil));
  Wait({.seconds = 2});
  EXPECT_EQ(TitledBox(host), Titled("养护", "松土增加了3成长值"));
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "闺蜜币×1");
}

// A tree that the pair's record no longer holds goes from the scene, and the hint to plant one comes in its place.
TEST_F(BestieRecords, ATreeGoneFromTheRecordGoesFromTheScene) {
  EnterWithPair();
  game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
  Wait({.seconds = 3});
  ui().CloseWindow(UI_MSGBOX);
  ASSERT_TRUE(host.scenes.ShowsImage("tree_1"));
  ASSERT_THAT(Screen(), Not(HasSubstr("点击这里种树")));
  core::BestieRecord bare = Paired(0);
  bare.tree.reset();
  Tell(bare);
  Settle();
  EXPECT_FALSE(host.scenes.ShowsImage("tree_1"));
  EXPECT_THAT(Screen(), HasSubstr("点击这里种树"));
}

// A relation that ended while the tree's menu was open cares for nothing: the row touched says so and sends her away.
TEST_F(BestieRecords, TheMenuOfAnEndedRelationCaresForNothingAndLeaves) {
  EnterWithPair();
  game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
  Wait({.seconds = 3});
  ui().CloseWindow(UI_MSGBOX);
  Tap("pop/1");
  ASSERT_THAT(SceneChoices(Screen()), testing::Contains("浇水 (list/1)"));
  Tell(std::nullopt);
  Settle();
  Tap("list/1");
  EXPECT_THAT(SceneChoices(Screen()), testing::IsEmpty());
  EXPECT_EQ(TitledBox(host), Titled("闺蜜", "您的闺蜜关系已经解除，请重新添加闺蜜！"));
  Tap("确定");
  Wait({.seconds = 3});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), core::BESTIE_SEPARATE_GOTO_SCENE);
  EXPECT_TRUE(Sent(core::action::BESTIE_CARE_TREE.name).empty());
}

// The tree's buttons beside the scene, tapped once the relation has ended, open nothing: they say so and send her away.
TEST_F(BestieRecords, TheSideUnitsTreeButtonsOfAnEndedRelationLeave) {
  EnterWithPair();
  for (const char* button : {"BtnBestieName", "BtnBestieGuide", "BtnHealthTips"}) {
    SCOPED_TRACE(button);
    Tell(Paired(0));
    game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
    Wait({.seconds = 3});
    ui().CloseWindow(UI_MSGBOX);
    ASSERT_TRUE(IsOpen(UI_LEFTUNIT));
    Tell(std::nullopt);
    Settle();
    Tap(Text("UI_LEFTUNIT.", button));
    EXPECT_EQ(TitledBox(host), Titled("闺蜜", "您的闺蜜关系已经解除，请重新添加闺蜜！"));
    EXPECT_FALSE(IsOpen(UI_GUILD_CHANGENAME) || IsOpen(UI_LESSONRULE));
    Tap("确定");
    Wait({.seconds = 3});
    EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), core::BESTIE_SEPARATE_GOTO_SCENE);
  }
}

// The pair's queries and a new name for the tree leave at once, and never wait for the next batch.
TEST_F(BestieRecords, EveryRequestLeavesAtOnce) {
  EnterWithPair();
  Bestie& bestie = game().Get<Bestie>();
  const std::pair<std::string_view, std::function<bool()>> requests[] = {
      {core::action::QUERY_BESTIE_INFO.name, [&] { return bestie.QueryBestieInfo(); }},
      {core::action::QUERY_BESTIE_LIST.name, [&] { return bestie.QueryBestieList(true); }},
      {core::action::BESTIE_CHANGE_NAME.name, [&] { return bestie.ChangeName("小花园", 1); }},
  };
  for (const auto& [name, request] : requests) {
    SCOPED_TRACE(name);
    server.received.clear();
    ASSERT_TRUE(request());
    ASSERT_FALSE(server.received.empty());
    const ProtocolMessage& batch = server.received.back();
    ASSERT_EQ(batch.name, "sync");
    EXPECT_EQ(batch.data.AsList()->back()["name"], Value(name));
    // A new name waits for its answer behind the waiting mark.
    EXPECT_EQ(IsOpen(UI_WAITING), name == core::action::BESTIE_CHANGE_NAME.name);
    Settle();
    ui().CloseOtherWindow();
  }
}

// Each care plays its own tool over the tree for two seconds, and then runs what was held for its end once; a care
// with no tool of its own plays nothing.
TEST_F(BestieRecords, EachCarePlaysItsToolForTwoSeconds) {
  EnterWithPair();
  game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
  Wait({.seconds = 3});
  ui().CloseWindow(UI_MSGBOX);
  const struct {
    core::BestieCareType type;
    const char* tool;
    Number x, y;  // on the tree's layer
  } tools[] = {{core::BESTIE_TREE_CARE_TYPE_WATER, "image/ui/close_friend/sashuihu", 0.58, 0.6},
               {core::BESTIE_TREE_CARE_TYPE_SOIL, "image/ui/close_friend/chanzi", 0.45, 0.2},
               {core::BESTIE_TREE_CARE_TYPE_PRUNE, "image/ui/close_friend/rub", 0.56, 0.7},
               {core::BESTIE_TREE_CARE_TYPE_FERTILIZER, "image/ui/close_friend/elef", 0.42, 0.25}};
  for (const auto& [type, tool, x, y] : tools) {
    SCOPED_TRACE(tool);
    int ended = 0;
    game().Get<Scene>().BestieAnimation(type, [&ended] { ++ended; });
    Wait({.seconds = 1});
    EXPECT_EQ(host.scenes.CountImages(tool), 1);
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.content == tool)
        EXPECT_EQ(std::tuple(thing.spot.layer, thing.spot.x, thing.spot.y), std::tuple(3, x, y));
    }
    EXPECT_EQ(ended, 0);
    Wait({.seconds = 1});
    EXPECT_EQ(host.scenes.CountImages(tool), 0);
    EXPECT_EQ(ended, 1);
  }
  int ended = 0;
  game().Get<Scene>().BestieAnimation(0, [&ended] { ++ended; });
  Wait({.seconds = 3});
  EXPECT_EQ(ended, 0);
  for (const auto& each : tools) EXPECT_EQ(host.scenes.CountImages(each.tool), 0);
}

// Her figure offers her card and the shop. Tapped again and again, she says each of her five lines.
TEST_F(BestieRecords, TheBestieOffersHerCardAndTheShop) {
  EnterWithPair();
  game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
  Wait({.seconds = 3});
  ui().CloseWindow(UI_MSGBOX);
  std::set<std::string> said;
  for (int tap = 0; tap < 40; ++tap) {
    Tap("bestie");
    said.insert(TextOf(UI_CHAT, "TxtChat"));
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), "个人资料");
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect2"), "赠送礼物");
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect3"), "协议解除");
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect4"), "强制解除");
    EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect4"), Text(core::BESTIE_FORECE_SEPARATE_MONEY2));
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect5"), "离开");
    Tap("离开");
  }
  EXPECT_THAT(said, testing::UnorderedElementsAre(
                        "每天早上来看看我们的小树，跟它道声早安吧！", "小树旁边又冒出了杂草，我们一起除草浇水吧。",
                        "能和你一起养一棵闺蜜树，我真的好开心！", "小树一天天长大，就像我们的友谊一样。",
                        "这棵闺蜜树会见证我们的友谊，要好好照顾它哦。"));
  const std::pair<std::string_view, WindowKey> rows[] = {{"个人资料", UI_LBSDETAILINFO}, {"赠送礼物", UI_BESTIE_SHOP}};
  for (const auto& [row, window] : rows) {
    Tap("bestie");
    Tap(row);
    EXPECT_TRUE(IsOpen(window)) << row;
    ui().CloseWindow(window);
    ui().CloseWindow(UI_MSGBOX);  // the card finds no such player on this server
  }
}

// The garden's bestie stands mirrored ("flip" 1 in the scene's settings), and so does her chat marker: the negated
// offset used for mirrored women.
TEST_F(BestieRecords, TheMirroredBestieWearsHerChatMarkerMirrored) {
  EnterWithPair();
  game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
  Wait({.seconds = 3});
  const standin::Scenes::Thing* her = host.scenes.Named("bestie");
  ASSERT_TRUE(her);
  ASSERT_TRUE(her->bubble);
  const core::BubbleAnchor& talk = core::NPC_DEFALUT_TALKPOS[core::PLAYER_FEMALE];
  EXPECT_DOUBLE_EQ(her->bubbleAt.x, -talk.flip_x);
  EXPECT_DOUBLE_EQ(her->bubbleAt.y, talk.y);
}

// The care log tells each care in its own words under its date, the latest first: the player as "我", the bestie by
// her name, a fertilizer by its name and without a blank.
TEST_F(BestieRecords, TheCareLogTellsEachCareTheLatestFirst) {
  EnterWithPair();
  Open(UI_BESTIE_LOG);
  EXPECT_EQ(TextOf(UI_BESTIE_LOG, "TxtNoMsg"), "这里还是那么清净");
  EXPECT_TRUE(At(UI_BESTIE_LOG, "TxtNoMsg").IsVisible());
  EXPECT_TRUE(At(UI_BESTIE_LOG, "TbvCare").Cells().empty());

  const auto at = [this](std::string_view text) { return Time::MakeTimeFrom8Zone(core().calendar, text).value(); };
  core::BestieRecord pair = Paired(0);
  pair.tree->record = {
      {.account = PARTNER, .add_exp = 10, .add_health = 5, .care_time = at("2026-01-04 08:00:00")},
      {.account = ACCOUNT,
       .type = core::BESTIE_TREE_CARE_TYPE_FERTILIZER,
       .item_id = 6111,
       .add_exp = 5,
       .add_health = 20,
       .care_time = at("2026-01-04 20:30:00")},
      {.account = ACCOUNT,
       .type = core::BESTIE_TREE_CARE_TYPE_PRUNE,
       .add_exp = 30,
       .add_health = 8,
       .care_time = at("2026-01-03 10:00:00")},
      {.account = PARTNER,
       .type = core::BESTIE_TREE_CARE_TYPE_SOIL,
       .add_exp = 15,
       .add_health = 4,
       .care_time = at("2026-01-02 09:00:00")},
  };
  Wait({.seconds = 1});
  Tell(pair);
  constexpr std::string_view GAINED =
      "健康值，小树重新恢复生机。在我们共同的努力下，一定可以帮助小树长成茁壮的参天大树。";
  const std::pair<std::string_view, std::string> rows[] = {
      {"2026-01-04 20:30:00", Text("我为小树使用了有机肥，小树获得5成长值和20", GAINED)},
      {"2026-01-04 08:00:00", Text("小月为小树 浇水，小树获得10成长值和5", GAINED)},
      {"2026-01-03 10:00:00", Text("我为小树 修剪，小树获得30成长值和8", GAINED)},
      {"2026-01-02 09:00:00", Text("小月为小树 松土，小树获得15成长值和4", GAINED)},
  };
  const standin::Control& table = At(UI_BESTIE_LOG, "TbvCare");
  const std::vector<std::string> cells = table.Cells(true);
  ASSERT_EQ(cells.size(), std::size(rows));
  for (std::size_t row = 0; row < cells.size(); ++row) {
    EXPECT_THAT(cells[row], HasSubstr(rows[row].first)) << row;
    EXPECT_THAT(cells[row], HasSubstr(rows[row].second)) << row;
    // A line parts each row from the one above it; the date and the words are in the log's brown.
    EXPECT_EQ(HasText(cells[row], "image/ui/common/line_9sprite"), row > 0) << row;
    const auto placed = [&](int tag) {
      const host::Placement& at = table.Layer(static_cast<int>(row), tag).placement;
      return std::tuple(at.x, at.anchorX, at.anchorY, at.width, at.height, at.scale);
    };
    // The line along the cell's top, as wide as the cell; the date and the words from the left, hanging down, the
    // words broken at six tenths of the width.
    if (row > 0) EXPECT_EQ(placed(1), std::tuple(0.5, 0.5, 1.0, 1.0, 0.0, 1.0)) << row;
    if (row > 0) EXPECT_EQ(table.Layer(static_cast<int>(row), 1).placement.y, 1) << row;
    EXPECT_EQ(placed(2), std::tuple(0.0, 0.0, 1.0, 0.0, 0.0, 1.0)) << row;
    EXPECT_EQ(placed(3), std::tuple(0.0, 0.0, 1.0, 0.6, 0.0, 1.0)) << row;
    for (const int tag : {2, 3}) {
      const auto* text = std::get_if<host::CellText>(table.Layer(static_cast<int>(row), tag).object.get());
      ASSERT_TRUE(text) << row << " " << tag;
      EXPECT_EQ(text->style.color, "#8A5A44") << row << " " << tag;
      EXPECT_EQ(text->style.align, host::Align::LEFT) << row << " " << tag;
      EXPECT_EQ(text->style.font, 1) << row << " " << tag;
    }
  }
  EXPECT_FALSE(At(UI_BESTIE_LOG, "TxtNoMsg").IsVisible());
}

// The album's slots follow the tree's level: locked below their row's level, for sale past the free ones once it is
// reached, and open when the record holds an entry for them; an open slot asks for its lock, whatever its row.
TEST_F(BestieRecords, TheAlbumsSlotsFollowTheTreesLevel) {
  EnterWithPair();
  Tell(Paired(300));
  ui().CloseWindow(UI_MSGBOX);
  ASSERT_EQ(game().Get<Bestie>().GetBestieTreeLevel().level, 3);
  Open(UI_BESTIE_PHOTO);
  std::vector<std::string> cells = At(UI_BESTIE_PHOTO, "GridList").Cells();
  ASSERT_EQ(cells.size(), 12u);
  for (std::size_t slot = 0; slot < cells.size(); ++slot) {
    const std::string_view locked[] = {"", "", "", "庄园等级达到4级解锁", "庄园等级达到6级解锁", "庄园等级达到8级解锁"};
    if (slot < 3) {
      EXPECT_THAT(cells[slot], Not(HasSubstr("解锁"))) << slot;
    } else {
      EXPECT_THAT(cells[slot], HasSubstr(locked[3 + (slot - 3) / 3])) << slot;
    }
  }

  // At level 4 the second row is for sale, but for the slot that the record holds.
  core::BestieRecord pair = Paired(600);
  pair.photo = {{.pos = 4, .name = "旧照"}};
  Tell(pair);
  ui().CloseWindow(UI_MSGBOX);
  cells = At(UI_BESTIE_PHOTO, "GridList").Cells();
  EXPECT_THAT(cells[3], Not(HasSubstr("解锁")));
  EXPECT_THAT(cells[3], HasSubstr("旧照"));
  for (const int slot : {4, 5}) {
    EXPECT_THAT(cells[slot], HasSubstr("30")) << slot;
    EXPECT_THAT(cells[slot], Not(HasSubstr("庄园等级"))) << slot;
  }
  EXPECT_THAT(cells[6], HasSubstr("庄园等级达到6级解锁"));
  Tap("GridList/4/11");
  EXPECT_EQ(TitledBox(host), Titled("提示", "您确定花费30钻石解锁相册位置吗？"));
  Tap("取消");
  Tap("GridList/4/10");
  EXPECT_TRUE(Sent(core::action::UPDATE_BESTIE_PHOTO.name).empty()) << "a slot for sale is bought first";
  Tap("GridList/3/10");
  EXPECT_EQ(Sent(core::action::UPDATE_BESTIE_PHOTO.name).size(), 1u);
}

// A care or a forced separation the player can't pay for is refused before anything is sent.
TEST_F(BestieRecords, WhatThePlayerCantPayForIsNotSent) {
  EnterWithPair(R"({"money1": 100, "money2": 5, "money3": 0})");
  game().Get<Scene>().LoadScene(core::BESTIE_SCENE);
  Wait({.seconds = 3});
  ui().CloseWindow(UI_MSGBOX);
  const std::pair<int, std::string_view> cares[] = {{2, "您的现金不足，无法完成本次支付！"},
                                                    {3, "您的钻石不足，无法完成本次支付！"}};
  for (const auto& [row, shortage] : cares) {
    Tap("pop/1");
    Tap(Text("list/", row));
    Tap("确定");
    EXPECT_EQ(BoxText(), shortage) << row;
    ui().CloseWindow(UI_MSGBOX);
  }
  Tap("bestie");
  Tap("强制解除");
  Tap("解除");
  EXPECT_EQ(TitledBox(host), Titled("支付失败", "您的钻石不足，无法完成本次支付！"));
  EXPECT_TRUE(Sent(core::action::BESTIE_CARE_TREE.name).empty());
  EXPECT_TRUE(Sent(core::action::DEL_BESTIE.name).empty());
}

// A background open to the tree's level shows its price in diamonds when it has any, down to a single diamond, and in
// bestie coins otherwise.
TEST_F(BestieRecords, ABackgroundOfOneDiamondIsPricedInDiamonds) {
  files.Override(
      "/common/bestie/bestie_photo_bg.csv",
      "id,img,show_img,icon,name,desc,bestie_level,money2,bestie_coin\n"
      "1,image/ui/close_friend/bg_lawn,,image/ui/close_friend/bg_lawn_icon,午后草坪,闺蜜树下的阳光正好。,1,,\n"
      "2,image/ui/close_friend/bg_beach,,image/ui/close_friend/bg_beach_icon,夏日海滩,一起去看海吧。,1,1,\n"
      "3,image/ui/close_friend/bg_night,,image/ui/close_friend/bg_night_icon,星空露台,把悄悄话说给星星听。,1,,20\n");
  EnterWithPair();
  Open(UI_BESTIE_PHOTO_BG);
  const standin::Control& list = At(UI_BESTIE_PHOTO_BG, "TbvEffectList");
  for (const auto& [row, icon, price] :
       {std::tuple{1, "image/ui/player/money2_size_2", " 1"}, {2, "image/ui/close_friend/bestie_coin_size_2", " 20"}}) {
    const std::map<int, std::string> parts = CellParts(list, row);
    EXPECT_EQ(parts.at(6), icon) << row;
    EXPECT_EQ(parts.at(7), price) << row;
  }
}

// The backgrounds: a free one is owned and used at once, one above the tree's level is locked with that level, and a
// priced one names its coin price, or its diamonds when it has no coin price, before it is bought.
TEST_F(BestieRecords, BackgroundsAreLockedPricedOrUsed) {
  EnterWithPair();
  std::optional<int> used;
  Open(UI_BESTIE_PHOTO_BG, {.fnCallback = [&used](int background) { used = background; }});
  std::vector<std::string> rows = At(UI_BESTIE_PHOTO_BG, "TbvEffectList").Cells();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[0], HasSubstr("使用"));
  EXPECT_THAT(rows[1], Not(HasSubstr("30")));
  EXPECT_THAT(rows[1], HasSubstr("2"));
  EXPECT_THAT(rows[2], HasSubstr("4"));
  EXPECT_EQ(TextOf(UI_BESTIE_PHOTO_BG, "TxtDesc"), "闺蜜树下的阳光正好。");
  // A touch that the host reports past the last row chooses nothing.
  for (const host::WidgetMessage message : {host::HOST_MSG_TBV_CELL_TOUCHED, host::HOST_MSG_TBV_CELL_BTN_TOUCHED}) {
    ui().OnMessage(
        {.message = message, .window = std::string(UI_BESTIE_PHOTO_BG.name), .control = "TbvEffectList", .id = 3});
    EXPECT_EQ(TextOf(UI_BESTIE_PHOTO_BG, "TxtDesc"), "闺蜜树下的阳光正好。");
    EXPECT_FALSE(IsOpen(UI_MSGBOX));
  }

  // At the beach's level it is for sale; the terrace waits for its own.
  Tell(Paired(100));
  ui().CloseWindow(UI_MSGBOX);
  rows = At(UI_BESTIE_PHOTO_BG, "TbvEffectList").Cells();
  EXPECT_THAT(rows[1], HasSubstr("30"));
  EXPECT_THAT(rows[2], Not(HasSubstr("40")));

  // Taller, the tree lets both be bought: the beach for coins, the terrace shows its diamonds but asks for its coins.
  Wait({.seconds = 1});
  Tell(Paired(1500));
  ui().CloseWindow(UI_MSGBOX);
  rows = At(UI_BESTIE_PHOTO_BG, "TbvEffectList").Cells();
  EXPECT_THAT(rows[1], HasSubstr("30"));
  EXPECT_THAT(rows[2], HasSubstr("40"));
  const std::pair<int, std::string_view> offers[] = {{1, "确定要花费30闺蜜币购买夏日海滩？"},
                                                     {2, "确定要花费20闺蜜币购买星空露台？"}};
  for (const auto& [row, offer] : offers) {
    Tap(Text("TbvEffectList/", row));
    Tap(Text("TbvEffectList/", row, "/5"));
    EXPECT_EQ(BoxText(), offer);
    Tap("取消");
  }
  EXPECT_TRUE(Sent(core::action::BUY_BESTIE_PHOTO_BG.name).empty());
  EXPECT_EQ(TextOf(UI_BESTIE_PHOTO_BG, "TxtDesc"), "把悄悄话说给星星听。");

  Tap("TbvEffectList/0");
  Tap("TbvEffectList/0/8");
  EXPECT_EQ(used, 1);
  EXPECT_FALSE(IsOpen(UI_BESTIE_PHOTO_BG));
}

// A background bought with too few coins says so under its confirmation's title, and nothing is sent; its price
// held exactly is enough.
TEST_F(BestieRecords, ABackgroundNeedsItsCoinsHeld) {
  for (const int coins : {29, 30}) {
    SCOPED_TRACE(coins);
    Login(
        RichSave(Text(R"({"item": {"inventory": [{"id": )", core::BESTIE_COIN_ITEM, R"(, "count": )", coins, "}]}}")));
    Tell(Paired(1500));
    ui().CloseOtherWindow();
    Settle();
    Open(UI_BESTIE_PHOTO_BG);
    Tap("TbvEffectList/1");
    Tap("TbvEffectList/1/5");
    EXPECT_EQ(TitledBox(host), Titled("提示", "确定要花费30闺蜜币购买夏日海滩？"));
    Tap("确定");
    if (coins == 30) {
      EXPECT_EQ(Sent(core::action::BUY_BESTIE_PHOTO_BG.name).size(), 1u);
      continue;
    }
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
    EXPECT_EQ(CloseBox(), "当前闺蜜币不足！");
    EXPECT_TRUE(Sent(core::action::BUY_BESTIE_PHOTO_BG.name).empty());
    EXPECT_FALSE(IsOpen(UI_WAITING));
  }
}

// A new photo has nothing to delete and takes a new name without sending it; a photo on a background the pair doesn't
// own is not saved but offers the backgrounds; leaving gives the lock back once and returns to the album.
TEST_F(BestieRecords, ThePreviewRefusesWhatItCantSave) {
  EnterWithPair();
  Open(UI_BESTIE_PREVIEW, {.photo = std::make_shared<core::BestiePhoto>(core::BestiePhoto{.pos = 2})});
  EXPECT_EQ(TextOf(UI_BESTIE_PREVIEW, "TxtName"), "午后草坪");
  // The two besties stand at their places, unmirrored, at four fifths; there are no children to draw.
  const std::pair<std::string_view, Number> standing[] = {{"Avt1", 0.4}, {"Avt4", 0.55}};
  for (const auto& [figure, x] : standing) {
    const auto [place, scale] = At(UI_BESTIE_PREVIEW, figure).FigurePlace();
    EXPECT_TRUE(At(UI_BESTIE_PREVIEW, figure).IsVisible()) << figure;
    EXPECT_DOUBLE_EQ(place.x, x) << figure;
    EXPECT_DOUBLE_EQ(place.y, 0.1) << figure;
    EXPECT_DOUBLE_EQ(scale.x, 0.8) << figure;
    EXPECT_DOUBLE_EQ(scale.y, 0.8) << figure;
  }
  for (const std::string_view child : {"Avt2", "Avt3", "Avt5", "Avt6"}) {
    EXPECT_FALSE(At(UI_BESTIE_PREVIEW, child).IsVisible()) << child;
  }
  Tap("BtnDelete");
  EXPECT_EQ(TitledBox(host), Titled("提示", "当前位置尚未拍照，无须删除！"));
  CloseBox();
  Tap("ImgNameBg");
  Tap("BtnInputName");
  Type("我们俩");
  Tap("BtnSure");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_BESTIE_PREVIEW, "TxtName"), "我们俩");
  EXPECT_TRUE(Sent(core::action::UPDATE_BESTIE_PHOTO.name).empty());
  Tap("BtnBack");
  EXPECT_TRUE(IsOpen(UI_BESTIE_PHOTO));
  const List released = Sent(core::action::UPDATE_BESTIE_PHOTO.name);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_TRUE(released[0]["no_busy"].IsSet());
  ui().CloseWindow(UI_BESTIE_PHOTO);

  // A saved photo is drawn from its own persons: one mirrored, one hidden.
  Open(UI_BESTIE_PREVIEW,
       {.photo = std::make_shared<core::BestiePhoto>(core::BestiePhoto{
            .pos = 3,
            .bg = 2,
            .person_list = {
                {.account = ACCOUNT, .name = "小星", .x = 0.3, .y = 0.2, .scale = 1.2, .flip = -1, .show = true},
                {.account = PARTNER, .name = "小月", .show = false}}})});
  const auto [place, scale] = At(UI_BESTIE_PREVIEW, "Avt1").FigurePlace();
  EXPECT_DOUBLE_EQ(place.x, 0.3);
  EXPECT_DOUBLE_EQ(place.y, 0.2);
  EXPECT_DOUBLE_EQ(scale.x, -1.2);
  EXPECT_DOUBLE_EQ(scale.y, 1.2);
  EXPECT_FALSE(At(UI_BESTIE_PREVIEW, "Avt2").IsVisible());
  Tap("BtnSure");
  EXPECT_EQ(TitledBox(host), Titled("提示", "您的背景尚未解锁，请先解锁背景"));
  Tap("去解锁");
  EXPECT_TRUE(IsOpen(UI_BESTIE_PHOTO_BG));
  EXPECT_EQ(Sent(core::action::UPDATE_BESTIE_PHOTO.name).size(), 1u) << "only the first release";
}

// The position editor shows a person's place and size in whole steps, keeps typed and stepped values within 0 to 100,
// and writes them back only on confirming.
TEST_F(BestieRecords, ThePositionEditorStepsWithinItsRange) {
  EnterWithPair();
  const auto person = std::make_shared<core::PhotoPerson>(core::PhotoPerson{.x = 0.123, .y = 0.1, .scale = 0.777});
  Open(UI_BESTIE_PHOTO_EDIT, {.person = person});
  EXPECT_EQ(TextOf(UI_BESTIE_PHOTO_EDIT, "TxtSellCount1"), "12/100");
  EXPECT_EQ(TextOf(UI_BESTIE_PHOTO_EDIT, "TxtSellCount2"), "10/100");
  EXPECT_EQ(TextOf(UI_BESTIE_PHOTO_EDIT, "TxtSellCount3"), "28/100");
  EXPECT_FALSE(At(UI_BESTIE_PHOTO_EDIT, "ImgOn").IsVisible());
  EXPECT_TRUE(At(UI_BESTIE_PHOTO_EDIT, "ImgOff").IsVisible());
  const std::pair<std::string_view, std::string_view> typed[] = {
      {"150", "100/100"}, {"-5", "0/100"}, {"abc", "0/100"}, {"12.5", "12.5/100"}};
  for (const auto& [text, shown] : typed) {
    Tap("BtnSellCount1");
    Type(text);
    EXPECT_EQ(TextOf(UI_BESTIE_PHOTO_EDIT, "TxtSellCount1"), shown) << text;
  }
  Tap("BtnMin3");
  Tap("BtnDec3");
  EXPECT_EQ(TextOf(UI_BESTIE_PHOTO_EDIT, "TxtSellCount3"), "0/100");
  Tap("BtnMax2");
  Tap("BtnInc2");
  EXPECT_EQ(TextOf(UI_BESTIE_PHOTO_EDIT, "TxtSellCount2"), "100/100");
  Tap("BtnFlip");
  EXPECT_TRUE(At(UI_BESTIE_PHOTO_EDIT, "ImgOn").IsVisible());
  EXPECT_FALSE(At(UI_BESTIE_PHOTO_EDIT, "ImgOff").IsVisible());
  EXPECT_DOUBLE_EQ(person->x, 0.123) << "nothing is written before confirming";
  Tap("BtnOk");
  EXPECT_DOUBLE_EQ(person->x, 0.125);
  EXPECT_DOUBLE_EQ(person->y, 1);
  EXPECT_DOUBLE_EQ(person->scale, 0.5);
  EXPECT_EQ(person->flip, -1);

  // Confirming at once snaps to the steps; leaving changes nothing.
  const auto other = std::make_shared<core::PhotoPerson>(core::PhotoPerson{.x = 0.123, .y = 0.1, .scale = 0.777});
  Open(UI_BESTIE_PHOTO_EDIT, {.person = other});
  Tap("BtnMax1");
  Tap("BtnReturn");
  EXPECT_DOUBLE_EQ(other->x, 0.123);
  Open(UI_BESTIE_PHOTO_EDIT, {.person = other});
  Tap("BtnOk");
  EXPECT_DOUBLE_EQ(other->x, 0.12);
  EXPECT_DOUBLE_EQ(other->scale, 0.78);
}

// A photo that the bestie staged lists the player's own persons first, only those who exist; the dress button is hers
// alone, a hidden person keeps its entry, and the close button hands the same list back.
TEST_F(BestieRecords, TheMembersOfAPhotoStagedByTheBestieListThePlayersOwnFirst) {
  EnterWithPair();
  const auto persons = std::make_shared<std::vector<core::PhotoPerson>>(std::vector<core::PhotoPerson>{
      {.account = PARTNER, .name = "小月", .show = true},
      {.account = PARTNER, .childsex = core::PLAYER_FEMALE, .show = true},
      {.account = PARTNER, .childsex = core::PLAYER_MALE, .name = "月仔", .show = true},
      {.account = ACCOUNT, .name = "小星", .show = true},
      {.account = ACCOUNT, .childsex = core::PLAYER_FEMALE, .name = "星星", .show = true},
      {.account = ACCOUNT, .childsex = core::PLAYER_MALE, .show = true},
  });
  BestiePersonList handed;
  Open(UI_BESTIE_MEMBER,
       {.person_list = persons, .fnCallback = [&handed](const BestiePersonList& list) { handed = list; }});
  const std::vector<std::string> rows = At(UI_BESTIE_MEMBER, "TbvMemberList").Cells();
  const std::string_view order[] = {"小星", "星星", "小月", "月仔"};
  ASSERT_EQ(rows.size(), std::size(order));
  for (std::size_t row = 0; row < rows.size(); ++row) EXPECT_THAT(rows[row], HasSubstr(order[row])) << row;
  const bool dresses[] = {true, true, false, false};
  for (int row = 0; row < 4; ++row) {
    Tap(Text("TbvMemberList/", row));
    EXPECT_EQ(At(UI_BESTIE_MEMBER, "BtnAvatar").IsVisible(), dresses[row]) << row;
    EXPECT_EQ(TextOf(UI_BESTIE_MEMBER, "TxtName"), order[row]);
  }
  Tap("TbvMemberList/3/9");
  EXPECT_FALSE((*persons)[2].show);
  EXPECT_THAT(At(UI_BESTIE_MEMBER, "TbvMemberList").Cells()[3], HasSubstr("显示"));
  Tap("BtnClose");
  EXPECT_EQ(handed, persons);
  EXPECT_EQ(persons->size(), 6u);
}

// Each answer to the album's requests says what came of it under its own title; the answer to a lock release says
// nothing, whatever it reports.
TEST_F(BestieRecords, EachAnswerToTheAlbumSaysWhatCameOfIt) {
  EnterWithPair();
  Tell(Paired(1500));
  ui().CloseWindow(UI_MSGBOX);
  using namespace core::message;
  using enum core::MsgStatus;
  Bestie& bestie = game().Get<Bestie>();
  const auto photo = [&](core::MsgStatus status, core::BestiePhotoEdit request) {
    return [&, status, request] {
      Answer(core::action::UPDATE_BESTIE_PHOTO, UPDATE_BESTIE_PHOTO, {request, status});
      bestie.UpdateBestiePhoto(request);
    };
  };
  const auto slot = [&](core::MsgStatus status) {
    return [&, status] {
      Answer(core::action::BUY_BESTIE_PHOTO_POS, BUY_BESTIE_PHOTO_POS, {.nStatus = status});
      bestie.BuyBestiePhotoPos({.pos = 4});
    };
  };
  const auto background = [&](core::MsgStatus status) {
    return [&, status] {
      Answer(core::action::BUY_BESTIE_PHOTO_BG, BUY_BESTIE_PHOTO_BG, {.nStatus = status});
      game().Get<Client>().PostSync(core::action::BUY_BESTIE_PHOTO_BG, {.id = 3}, Send::Now);
    };
  };
  const core::BestiePhotoEdit lock{.pos = 1, .busy = true};
  const core::BestiePhotoEdit release{.pos = 1, .no_busy = true};
  struct Case {
    std::function<void()> ask;
    std::string title;
    std::string says;
  };
  const Case cases[] = {
      {photo(MSG_STATUS_NO_BESTIE, lock), "拍照", "操作失败，当前没有闺蜜！"},
      {photo(MSG_STATUS_BESTIE_PHOTO_EDITING, lock), "拍照", "操作失败，您的闺蜜正在拍照，请稍后重试！"},
      {photo(MSG_STATUS_BESTIE_PHOTO_NO_POS, lock), "拍照", "操作失败，当前位置尚未解锁！"},
      {photo(MSG_STATUS_BESTIE_NO_POS, lock), "拍照", "操作失败，当前位置尚未拍照！"},
      {photo(MSG_STATUS_INVALID_PARAM, lock), "拍照", "操作失败，错误码：7！"},
      {photo(MSG_STATUS_NO_BESTIE, release), "", ""},
      {photo(MSG_STATUS_SUCCESS, {.pos = 1, .name = "新名字"}), "拍照", "改名成功！用相机去记录与闺蜜的美好瞬间吧！"},
      {slot(MSG_STATUS_SUCCESS), "解锁", "解锁成功！"},
      {slot(MSG_STATUS_NO_BESTIE), "解锁", "操作失败，当前没有闺蜜！"},
      {slot(MSG_STATUS_SERVER_BUSY), "解锁", "操作失败，当前位置已购买！"},
      {slot(MSG_STATUS_LEVEL_NOT_ENOUGH), "解锁", "操作失败，闺蜜树等级不足！"},
      {slot(MSG_STATUS_INVALID_PARAM), "解锁", "操作失败，错误码：7！"},
      {background(MSG_STATUS_SUCCESS), "购买背景", "背景购买成功！"},
      {background(MSG_STATUS_NO_BESTIE), "购买背景", "操作失败，当前没有闺蜜！"},
      {background(MSG_STATUS_SERVER_BUSY), "购买背景", "操作失败，当前背景已购买！"},
      {background(MSG_STATUS_INVALID_PARAM), "购买背景", "操作失败，错误码：7！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    c.ask();
    Settle();
    EXPECT_FALSE(IsOpen(UI_WAITING));
    if (c.says.empty()) {
      EXPECT_FALSE(IsOpen(UI_MSGBOX));
      continue;
    }
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), c.title);
    EXPECT_EQ(CloseBox(), c.says);
  }
}

}  // namespace
}  // namespace perlan::client
