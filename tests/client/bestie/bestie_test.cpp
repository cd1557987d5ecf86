// What the controller makes of the pair's record: who the bestie is, and when the tree's new level is announced.
#include "client/bestie/bestie.h"
#include "client/activity/windows.h"
#include "client/bestie/windows.h"
#include "client/login/login.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/bestie/bestie.h"
#include "core/bestie/protocol.h"
#include "core/item/constants.h"
#include "standin/server/addresses.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class BestieRecords : public Journey {
 protected:
  void Tell(std::optional<core::BestieRecord> pair) {
    Receive(core::message::QUERY_BESTIE_INFO, {.bestie_info = std::move(pair), .time = server.Now()});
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
  EXPECT_FALSE(game().bestie.GetBestieAccount());
  EXPECT_EQ(game().bestie.GetBestieTreeLevel().level, 0);
  Open(UI_BESTIE);
  EXPECT_TRUE(IsOpen(UI_BESTIE));
  EXPECT_NE(game().scene.GetCurrentScene(), core::BESTIE_SCENE);

  Tell(Pair(ACCOUNT, 0));
  EXPECT_EQ(game().bestie.GetBestieAccount(), "002002");
  EXPECT_EQ(game().bestie.GetBestieTreeLevel(), (core::LevelProgress{1, 0}));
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
  EXPECT_EQ(BoxText(), "");
  // A rise that comes while a box is open waits for the next record.
  ui().Notice("提示", "别的事");
  Tell(Pair(ACCOUNT, 300));
  Tap("确定");
  EXPECT_EQ(BoxText(), "");
  Tell(Pair(ACCOUNT, 300));
  EXPECT_EQ(CloseBox(), "恭喜您的庄园等级达到3级");
  Tell(Pair(ACCOUNT, 300));
  EXPECT_EQ(BoxText(), "");

  grown = 600;
  Relogin();
  EXPECT_EQ(CloseBox(), "恭喜您的庄园等级达到4级");

  // Another role on the same phone, whose tree stands higher, hears nothing of the first one's level.
  Logout();
  role = "001009";
  grown = 1000;
  server.AddPlayer(role, PastGuideSave());
  game().login.LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT, server.FindAccount(role).value());
  Wait({.seconds = 3});
  ui().CloseWindow(UI_DAILY_SIGNIN);
  ui().CloseWindow(UI_DAILYREWARD);
  ui().CloseWindow(UI_ACTIVITY);
  Settle();
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(game().bestie.GetBestieTreeLevel().level, 5);
}

// Each tab of the shop draws its own goods, also after a tab with more of them: a page is drawn for the list it shows.
TEST_F(BestieRecords, EachShopTabDrawsItsOwnGoodsAfterALongerTab) {
  Login(PastGuideSave());
  Tell(Pair(ACCOUNT, 0));
  Open(UI_BESTIE_SHOP);
  const std::pair<core::ItemType, std::string_view> tabs[] = {{core::ITEM_EXCHANGE_COSTUME, "GrdCostume"},
                                                              {core::ITEM_TYPE_STUFF_ITEM, "GrdStuff"},
                                                              {core::ITEM_TYPE_DESIGN_MAP, "GrdDrawing"}};
  ASSERT_GT(core().bestie.GetExchangeSetting(core::ITEM_TYPE_STUFF_ITEM).size(),
            core().bestie.GetExchangeSetting(core::ITEM_TYPE_DESIGN_MAP).size());
  for (const int tab : {1, 2, 0, 1, 0}) {
    Tap(Text("PageExchange/", tab));
    const auto& [kind, grid] = tabs[tab];
    EXPECT_EQ(At(UI_BESTIE_SHOP, grid).Cells().size(), core().bestie.GetExchangeSetting(kind).size()) << grid;
  }
}

}  // namespace
}  // namespace perlan::client
