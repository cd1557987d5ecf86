#include "client/garden/garden.h"
#include "client/garden/windows.h"
#include "client/item/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/garden/constants.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// The tag of the first wanted item's line in a cell of the order board.
constexpr int WANTED = 24;
// The tag of the first of its two reward lines.
constexpr int REWARD = 30;

class OwnGarden : public Journey {
 protected:
  // How many of the action reached the server, without sending the queue first as `Sent` does.
  int Arrived(std::string_view action) const {
    int count = 0;
    for (const ProtocolMessage& message : server.received) {
      if (message.name != "sync") continue;
      for (const Value& record : *message.data.AsList()) count += record["name"] == Value(action);
    }
    return count;
  }
  void Enter(std::string_view changes = "{}") {
    Login(Patched(PastGuideSave(), Json(changes)));
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
    game().Get<Scene>().LoadScene("sh_home_garden");
    Wait({.seconds = 2});
  }
};

TEST_F(OwnGarden, SeedsBoughtInTheShopArePlantedWateredFertilizedAndHarvested) {
  Enter();
  Tap("BtnGardenShop");
  Tap("GrdStuff/0");
  Tap("BtnInc");
  Tap("BtnExchange");
  EXPECT_EQ(BoxText(), "确定花费200现金购买2个雏菊种子吗？");
  Tap("确定");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6201), 2);
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  ui().CloseOtherWindow();
  Settle();
  // Planting from the backpack's seeds, then watering and a fertilizer bought for cash as well.
  Tap("pop/401");
  Tap("种花");
  Tap("种下");
  EXPECT_FALSE(IsOpen(UI_ITEM));
  EXPECT_EQ(Arrived("plant_flower"), 1) << "at once, not with the next batch";
  EXPECT_EQ(Sent("plant_flower"), List{Json(R"({"tub": 1, "garden_seed": 6201})")});
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6201), 1);
  Wait({.seconds = 1});
  EXPECT_TRUE(host.scenes.ShowsImage("seedling"));

  Tap("pop/401");
  Tap("雏菊种子");
  Tap("浇水");
  EXPECT_EQ(Sent("take_care_flower").size(), 1u);
  EXPECT_THAT(Screen(), AllOf(HasSubstr("+5花园经验"), Not(HasSubstr("辛勤值")))) << "watering drops garden experience";

  Tap("drops");
  Open(UI_GARDEN_SHOP, {.nPage = 1});
  Tap("GrdDrawing/0");
  Tap("BtnExchange");
  Tap("确定");
  ui().CloseOtherWindow();
  Settle();
  Tap("pop/401");
  Tap("施肥");
  Tap("使用");
  EXPECT_EQ(Arrived("feed_flower"), 1) << "at once";
  EXPECT_EQ(Sent("feed_flower"), List{Json(R"({"tub": 1, "fertilizer": 6241})")});
  EXPECT_EQ(CloseBox(), "成功使用普通花肥");
  EXPECT_THAT(Screen(), HasSubstr("+3花园经验"));
  Tap("drops");

  // Ten minutes sooner than its hour, the daisy is ripe and its harvest is listed in the bonus pop-up.
  Wait({.seconds = 3000});
  EXPECT_TRUE(host.scenes.ShowsImage("daisy_ripe"));
  Tap("pop/401");
  Tap("收获");
  Settle();
  EXPECT_EQ(Arrived("harvest_flower"), 1) << "at once";
  EXPECT_EQ(Sent("harvest_flower"), List{1});
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_THAT(Screen(), HasSubstr("雏菊"));
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6221), 1);
  ui().CloseOtherWindow();
  Settle();
  Tap("drops");
  EXPECT_GT(core().Get<core::Me>().GetGardenInfo().nExp, 0);
}

// Each record that the server sends which holds a harvested pot, however deep.
void ChangeEveryHarvest(Value& value, const std::function<void(Record&)>& change) {
  if (List* list = value.AsList()) {
    for (Value& each : *list) ChangeEveryHarvest(each, change);
  }
  Record* record = value.AsRecord();
  if (!record) return;
  if (record->Has("flower_id")) return change(*record);
  std::vector<std::string> keys;
  for (const auto& [key, member] : *record) keys.push_back(key);
  for (const std::string& key : keys) ChangeEveryHarvest(*record->Find(key), change);
}

// A harvest's extra rewards follow the flower in the bonus pop-up, each amount above nothing in its own line: an amount
// of 0 or none is left out, and so is an item without a count, and a flower that came to none.
TEST_F(OwnGarden, AHarvestsExtraRewardsFollowTheFlower) {
  struct Case {
    const char* extra;
    std::vector<std::string> listed;
    std::optional<int> flowers;  // the harvest's own count, as the server said it else
  };
  const Case cases[] = {
      {R"({"money1": 50, "energy": 0, "fame": 10, "item_id": 301, "item_count": 2})",
       {"雏菊 ×1", "现金 ×50", "名望 ×10", "能量饮料 ×2"}},
      {R"({"money2": 3, "energy": 2, "exp": 7, "item_id": 301})", {"雏菊 ×1", "钻石 ×3", "体力 ×2", "经验 ×7"}},
      {R"({"money1": 50})", {"现金 ×50"}, 0},
  };
  Enter(R"({"item": {"inventory": [{"id": 6201, "count": 3}]}})");
  // The server rolled no extra: the client was told of one.
  Tolerate("client and server differ");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    Tap("pop/401");
    Tap("种花");
    Tap("种下");
    Wait({.seconds = 3601});
    const Value extra = Json(c.extra);
    host.link.tamper = [extra, flowers = c.flowers](ProtocolMessage& message) {
      ChangeEveryHarvest(message.data, [&](Record& harvest) {
        harvest.Set("extra", extra);
        if (flowers) harvest.Set("flower_count", *flowers);
      });
    };
    Tap("pop/401");
    Tap("收获");
    Settle();
    host.link.tamper = nullptr;
    std::vector<std::string> listed;
    while (IsOpen(UI_BONUS)) {
      listed.push_back(TextOf(UI_BONUS, "TxtBonus"));
      Tap("BtnContinue");
    }
    EXPECT_EQ(listed, c.listed);
    ui().CloseOtherWindow();
    Settle();
    Tap("drops");
  }
}

// The first order is exactly as old as its type's period: the rule still keeps it, and so does its cell, until the next
// redraw finds it run out. The second type has none and is drawn at once; the third has one wanting three flowers.
TEST_F(OwnGarden, OrdersRefreshByThemselvesWhenDueAndForDiamondsOnRequest) {
  Enter(R"({"item": {"inventory": [{"id": 6221, "count": 20}]}})");
  OnBoth([this](core::Core& core) {
    core.Get<core::Me>().SetGardenOrder(1, {.nId = 101, .tbTime = Time::AddTime(game().Now(), {.hours = -2})});
    core.Get<core::Me>().SetGardenOrder(3, {.nId = 302, .tbTime = Time::AddTime(game().Now(), {.hours = -1})});
  });
  ui().OpenWindow(UI_GARDEN_ORDER);
  const std::vector<std::string> cells = At(UI_GARDEN_ORDER, "GrdList").Cells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(At(UI_GARDEN_ORDER, "GrdList").GridSize(), std::pair(1, 3)) << "three to a row";
  // An order wanting three flowers lists all three.
  for (const auto& [line, words] : {std::pair{0, "雏菊 20/5"}, {1, "茉莉花 0/5"}, {2, "白色洋荷花 0/5"}})
    EXPECT_EQ(At(UI_GARDEN_ORDER, "GrdList").Layer(2, WANTED + line).Words(), words) << line;
  EXPECT_THAT(cells[0], HasSubstr("雏菊 20/3"));
  EXPECT_EQ(At(UI_GARDEN_ORDER, "GrdList").Layer(0, WANTED).Colour(), "#55AD31");
  // Cash, garden coin and experience: only the first two rewards have a line.
  EXPECT_EQ(At(UI_GARDEN_ORDER, "GrdList").Layer(0, REWARD).Words(), "×300");
  EXPECT_EQ(At(UI_GARDEN_ORDER, "GrdList").Layer(0, REWARD + 1).Words(), "×5");
  EXPECT_THAT(cells[0], Not(HasSubstr("×10")));
  EXPECT_THAT(cells[0], HasSubstr("刷新倒计时：00:00:00"));
  EXPECT_THAT(TextOf(UI_GARDEN_ORDER, "TxtOrderTips"), HasSubstr("8/8"));
  // The next redraw finds it run out, and its replacement comes.
  Wait({.seconds = 1});
  EXPECT_EQ(Sent("refresh_garden_order"),
            (List{Json(R"({"type": 2, "auto": true})"), Json(R"({"type": 1, "auto": true})")}));
  EXPECT_THAT(At(UI_GARDEN_ORDER, "GrdList").Cells()[0], HasSubstr("刷新倒计时：01:59:"));

  Tap("GrdList/0/17");
  EXPECT_EQ(BoxText(), "确定要完成此订单吗？");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_LT(core().Get<core::Me>().GetItemCount(6221), 20);
  EXPECT_EQ(TextOf(UI_GARDEN_ORDER, "TxtOrderTips"), "今日还可完成订单数 7/8");
  EXPECT_THAT(At(UI_GARDEN_ORDER, "GrdList").Cells()[0], HasSubstr("已完成"));
  ui().CloseWindow(UI_RECVREWARD);
  Tap("GrdList/0/17");
  EXPECT_EQ(CloseBox(), "此订单已经完成，不能重复完成！");

  // Without a ticket the refresh costs the type's diamonds.
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("GrdList/1/18");
  EXPECT_EQ(BoxText(), "确定要花费10钻石刷新订单吗？");
  Tap("确定");
  Settle();
  EXPECT_EQ(BoxText(), "刷新成功！");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 10);
  EXPECT_EQ(Sent("refresh_garden_order").back(), Json(R"({"type": 2})"));
  CloseBox();

  // While a refresh waits for its answer, a second tap on it is answered with a busy box and its cell loads; the other
  // cells don't wait.
  server.DelayOnce("refresh_garden_order", 3);
  Tap("GrdList/1/18");
  Tap("确定");
  Tap("GrdList/1/18");
  EXPECT_EQ(TitledBox(host), Titled("提示", "操作繁忙，请稍后再试！"));
  CloseBox();
  EXPECT_EQ(At(UI_GARDEN_ORDER, "GrdList").Cells(true)[1],
            "image/ui/common/frame_size_4_9sprite image/ui/common/loading");
  Tap("GrdList/2/18");
  EXPECT_EQ(BoxText(), "确定要花费20钻石刷新订单吗？");
  Tap("取消");
  Wait({.seconds = 4});
  EXPECT_EQ(CloseBox(), "刷新成功！");
  Tap("GrdList/1/18");
  EXPECT_EQ(BoxText(), "确定要花费10钻石刷新订单吗？") << "answered, the cell is free again";
}

// An order that runs out while the list is open loads in its cell, with nothing of the old order, until its
// replacement comes.
TEST_F(OwnGarden, AnOrderThatRunsOutWhileTheListIsOpenLoadsUntilItsReplacementComes) {
  Enter();
  OnBoth([this](core::Core& core) {
    core.Get<core::Me>().SetGardenOrder(1, {.nId = 101, .tbTime = Time::AddTime(game().Now(), {.hours = -2})});
    core.Get<core::Me>().SetGardenOrder(2, {.nId = 201, .tbTime = game().Now()});
    core.Get<core::Me>().SetGardenOrder(3, {.nId = 301, .tbTime = game().Now()});
  });
  server.DelayOnce("refresh_garden_order", 3);
  ui().OpenWindow(UI_GARDEN_ORDER);
  EXPECT_THAT(At(UI_GARDEN_ORDER, "GrdList").Cells()[0], HasSubstr("刷新倒计时：00:00:00"));
  Wait({.seconds = 1});
  EXPECT_EQ(Sent("refresh_garden_order"), List{Json(R"({"type": 1, "auto": true})")});
  EXPECT_EQ(At(UI_GARDEN_ORDER, "GrdList").Cells(true)[0],
            "image/ui/common/frame_size_4_9sprite image/ui/common/loading");
  Wait({.seconds = 3});
  EXPECT_THAT(At(UI_GARDEN_ORDER, "GrdList").Cells()[0], HasSubstr("刷新倒计时：01:59:"));
}

// At the first garden level no order of the third type is open: its cell says so and counts down to the next draw,
// and offers a refresh once the garden has grown into one.
TEST_F(OwnGarden, ATypeWithNoOrderOpenToTheLevelSaysSoUntilTheGardenGrowsIntoOne) {
  Enter();
  ui().OpenWindow(UI_GARDEN_ORDER);
  Settle();
  Wait({.seconds = 1});
  ASSERT_EQ(core().Get<core::Me>().GetGardenLevel().level, 1);
  ASSERT_TRUE(core().Get<core::Me>().GetGardenOrder(3));
  EXPECT_FALSE(core().Get<core::Me>().GetGardenOrder(3)->nId);
  const std::string cell = At(UI_GARDEN_ORDER, "GrdList").Cells(true)[2];
  EXPECT_THAT(cell, HasSubstr("暂无订单"));
  EXPECT_THAT(cell, HasSubstr("刷新倒计时：11:59:"));
  EXPECT_THAT(cell, Not(HasSubstr("loading")));
  EXPECT_THAT(cell, Not(HasSubstr("完成订单")));
  EXPECT_THAT(At(UI_GARDEN_ORDER, "GrdList").Cells(true)[0], HasSubstr("完成订单"));
  EXPECT_THAT(cell, Not(HasSubstr("btn_order_refresh"))) << "a refresh would draw nothing again";
  // A wanted item's counts are red while the player holds fewer than the order wants, and green from there on.
  const auto wanted = [this] { return At(UI_GARDEN_ORDER, "GrdList").Layer(0, WANTED); };
  EXPECT_EQ(wanted().Words(), "雏菊 0/3");
  EXPECT_EQ(wanted().Colour(), "#F8405F");
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(6221, 3); });
  Wait({.seconds = 1});
  EXPECT_EQ(wanted().Words(), "雏菊 3/3");
  EXPECT_EQ(wanted().Colour(), "#55AD31");

  // Grown to the next level, the garden may draw one at once.
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddGardenExp(150); });
  Wait({.seconds = 1});
  ASSERT_EQ(core().Get<core::Me>().GetGardenLevel().level, 2);
  ui().CloseWindow(UI_MSGBOX);  // the level-up notice
  EXPECT_THAT(At(UI_GARDEN_ORDER, "GrdList").Cells(true)[2], HasSubstr("btn_order_refresh"));
  Tap("GrdList/2/18");
  EXPECT_EQ(BoxText(), "确定要花费20钻石刷新订单吗？");
  Tap("确定");
  Settle();
  ui().CloseWindow(UI_MSGBOX);
  Wait({.seconds = 1});
  EXPECT_EQ(core().Get<core::Me>().GetGardenOrder(3)->nId, 301);
  EXPECT_THAT(At(UI_GARDEN_ORDER, "GrdList").Cells(true)[2], HasSubstr("完成订单"));
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// A touch on a cell of the order board, the save it meets and the one box it opens. The orders were drawn an hour ago,
// the one of the first type wanting two daisies and two jasmines.
struct BoardTouch {
  const char* name;
  const char* save;
  const char* tap;
  const char* box;
  const char* tips = "今日还可完成订单数 8/8";
  int tickets = 0;
};

void PrintTo(const BoardTouch& touch, std::ostream* out) { *out << touch.name; }

class OrderBoardTouches : public OwnGarden, public testing::WithParamInterface<BoardTouch> {};

TEST_P(OrderBoardTouches, OpenTheirBox) {
  Value save = Patched(PastGuideSave(), Json(R"({"base": {"money2": 0, "money3": 0}, "garden": {"order": [
      {"type": 1, "id": 103, "time": {"week": 2922, "msec": 266400000}},
      {"type": 2, "id": 201, "time": {"week": 2922, "msec": 266400000}}]}})"));
  Login(Patched(save, Json(GetParam().save)));
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  ui().OpenWindow(UI_GARDEN_ORDER);
  Tap(GetParam().tap);
  EXPECT_EQ(BoxText(), GetParam().box);
  ui().CloseWindow(UI_MSGBOX);
  EXPECT_EQ(BoxText(), "") << "one box, and nothing asked after it";
  EXPECT_EQ(TextOf(UI_GARDEN_ORDER, "TxtOrderTips"), GetParam().tips);
  EXPECT_EQ(TextOf(UI_GARDEN_ORDER, "TxtLeftCount"), Text("当前拥有刷新券：", GetParam().tickets));
  // A ticket held labels the refresh button; without one its diamond price is drawn over it.
  constexpr int REFRESH_ICON = 32;
  const standin::Control& grid = At(UI_GARDEN_ORDER, "GrdList");
  const bool ticket = GetParam().tickets > 0;
  EXPECT_EQ(grid.Layer(1, 18).Words(), ticket ? "刷新" : "");
  EXPECT_EQ(grid.Layer(1, REFRESH_ICON).Picture(), ticket ? "" : "image/ui/player/money2_size_2");
  EXPECT_EQ(grid.Layer(1, REFRESH_ICON + 1).Words(), ticket ? "" : "10");
  EXPECT_EQ(grid.Layer(1, REFRESH_ICON + 2).Picture(), ticket ? "" : "image/ui/common/divider");
  EXPECT_EQ(grid.Layer(1, REFRESH_ICON + 3).Words(), ticket ? "" : "刷新");
  EXPECT_EQ(grid.Layer(1, 22).Picture(), "image/ui/garden/order_type_2") << "the type's own picture";
  EXPECT_EQ(grid.Layer(1, 23).Picture(), "image/ui/garden/garden_excellent_ani");
  EXPECT_EQ(grid.Layer(1, 27).Words(), "完成可获得");
}

INSTANTIATE_TEST_SUITE_P(
    GardenOrders, OrderBoardTouches,
    testing::Values(
        BoardTouch{"TheFirstShortItemIsNamed", R"({"item": {"inventory": [{"id": 6221, "count": 2}]}})", "GrdList/0/17",
                   "茉莉花不足，无法完成订单!"},
        BoardTouch{"TheDaysOrdersUsedUpComeBeforeAFinishedOne",
                   R"({"garden": {"order_num": 9, "finish_order_time": {"week": 2922, "msec": 266400000},
                       "order": [{"type": 1, "id": 103, "time": {"week": 2922, "msec": 266400000}, "finish": true}]}})",
                   "GrdList/0/17", "今天没有订单次数了，明天再来吧！", "今日还可完成订单数 0/8"},
        BoardTouch{"TheDaysLastOrderLeavesNoneToFinish",
                   R"({"garden": {"order_num": 8, "finish_order_time": {"week": 2922, "msec": 266400000}}})",
                   "GrdList/0/17", "今天没有订单次数了，明天再来吧！", "今日还可完成订单数 0/8"},
        BoardTouch{"YesterdaysOrdersLeaveTheFinishedOneToSaySo",
                   R"({"garden": {"order_num": 8, "finish_order_time": {"week": 2922, "msec": 180000000},
                       "order": [{"type": 1, "id": 103, "time": {"week": 2922, "msec": 266400000}, "finish": true}]}})",
                   "GrdList/0/17", "此订单已经完成，不能重复完成！"},
        BoardTouch{"ATicketPaysWhateverTheDiamonds", R"({"item": {"inventory": [{"id": 6261, "count": 1}]}})",
                   "GrdList/1/18", "确定要消耗一个订单刷新券刷新订单吗？", "今日还可完成订单数 8/8", 1},
        BoardTouch{"WithoutATicketTheDiamondsAreCheckedFirst", "{}", "GrdList/1/18",
                   "您的钻石不足，无法完成本次支付！"}),
    [](const auto& info) { return std::string(info.param.name); });

// In the garden the log's time is asked on entering and then once a minute, each time at once: not with the next
// batch, which another request sent at once in between has put off.
TEST_F(OwnGarden, TheLogsTimeIsAskedAtOnceEveryMinute) {
  const auto arrived = [this] { return Arrived("garden_record_time"); };
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  const Number before = host.clock.GetProcessTime();
  game().Get<Scene>().LoadScene("sh_home_garden");
  Wait({.seconds = 2});
  const Number entered = host.clock.GetProcessTime();
  ASSERT_EQ(arrived(), 1);
  Wait({.seconds = 25});
  game().Get<Garden>().SynchronizeFlower();
  Settle();
  while (arrived() == 1 && host.clock.GetProcessTime() < entered + 120) host.Wait(0.25);
  const Number asked = host.clock.GetProcessTime();
  EXPECT_GE(asked, before + 60);
  EXPECT_LE(asked, entered + 61);
}

// The garden's questions, and what is done in another's garden or on a board, leave at once, not with the next batch.
TEST_F(OwnGarden, EachQuestionOfTheGardenLeavesAtOnce) {
  Enter();
  Garden& garden = game().Get<Garden>();
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"sync_flower", [&] { garden.SynchronizeFlower(); }},
      {"query_garden_chat_time", [&] { garden.QueryGardenChatTime(); }},
      {"query_garden_chat", [&] { garden.QueryGardenChat(ACCOUNT); }},
      {"garden_care_list", [&] { garden.QueryGardenCareList(core::GARDEN_CARE_LIST_TYPE_FOLLOW); }},
      {"get_garden_log", [&] { garden.QueryGardenLog(std::string(core::GARDEN_LOG_WATER)); }},
      {"get_garden_rank", [&] { garden.QueryGardenRank(core::GARDEN_RANK_RATE, true); }},
      {"garden_star", [&] { garden.QueryGardenStar(1, false); }},
      {"help_water_flower", [&] { garden.HelpWaterFlower("0200000002", 1); }},
      {"surprise_flower", [&] { garden.GetSurpriseFlower("0200000002", 1, 1); }},
      {"send_garden_chat", [&] { garden.SendGardenChat("你好", ACCOUNT, false, false); }},
      {"clear_garden_chat", [&] { garden.ClearGardenChat(ACCOUNT, 1, false); }},
  };
  for (const auto& [action, ask] : cases) {
    const int before = Arrived(action);
    ask();
    Settle();
    EXPECT_EQ(Arrived(action), before + 1) << action;
  }
}

}  // namespace
}  // namespace perlan::client
